#pragma once
// Tab controls that repaint only when their parts move.

class QWidget;

namespace tes {

// Every tab control below `root` stops repainting itself whole when a
// control on one of its pages changes size: QTabWidget answers each layout
// request by placing its tab bar and page area again and repainting all of
// itself, though they seldom move. Where they stay, only the request's size
// hint news travels on, and the changed control repaints alone.
void steadyTabs(QWidget *root);

} // namespace tes
