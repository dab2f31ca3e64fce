#pragma once
// A page group whose tabs wrap onto several rows: its own tab bar is hidden
// and rows of tab buttons above its pages take its place. The pages, their
// captions and the current page stay the group's own.

class QTabWidget;

namespace tes {

// Replaces the tab bar of `tabs` (already laid out in its parent) with rows
// of at most `perRow` tab buttons.
void wrapTabs(QTabWidget *tabs, int perRow);

} // namespace tes
