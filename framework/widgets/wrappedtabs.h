#pragma once
// A page group whose tabs wrap onto several rows: its own tab bar is hidden
// and rows of tab buttons above its pages take its place. The pages, their
// captions and the current page stay the group's own.

class QTabWidget;
class QWidget;

namespace tes {

// Replaces the tab bar of `tabs` (already laid out in its parent) with rows
// of at most `perRow` tab buttons.
void wrapTabs(QTabWidget *tabs, int perRow);

// Where the tabs of `tabs` need more than `width` points on one row: rows of
// as many as fit, each as wide as the widest tab.
bool wrapTabsWiderThan(QTabWidget *tabs, int width); // true: wrapped

// The same once `tabs` is laid out: the first time its tabs need more room
// than it has (a group inside a page, whose width its page decides).
void wrapTabsWhenTheyOverflow(QTabWidget *tabs);

// The control that stands for the tabs of `tabs` on screen: its tab bar, or
// where its tabs wrap, the tab button of its current page.
QWidget *tabRowControl(QTabWidget *tabs);

// The group whose wrapped rows of tabs hold `w` (null when none does).
QTabWidget *groupOfTabButton(const QWidget *w);

} // namespace tes
