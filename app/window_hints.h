#pragma once
// What a window asks of the window manager beyond Qt's window flags.

#include <QMargins>
#include <cstdint>
#include <optional>

class QWidget;
struct xcb_connection_t;

namespace tes {

// The window keeps its title bar and border, but asks for no buttons on it
// (no minimise, maximise or close) and no resizing: on X11 through the Motif
// hints every window manager reads, written whenever the window is shown.
// Elsewhere the window flags say the same.
void askForNoTitleButtons(QWidget *window);

// The frame the window manager puts around `window` (its title bar and
// border), asked of it before the window is first shown where it answers
// (the _NET_FRAME_EXTENTS of X11 window managers), in the window's own
// pixels; none elsewhere.
std::optional<QMargins> frameExtents(QWidget *window);

// Whether a window manager runs on the X display of `connection` whose root
// window is `root`: the root's _NET_SUPPORTING_WM_CHECK names a window that
// names itself in the same property.
bool windowManagerRuns(xcb_connection_t *connection, std::uint32_t root);

} // namespace tes
