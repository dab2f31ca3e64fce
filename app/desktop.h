#pragma once
// The program as the desktop sees it: its application id (the name of its
// desktop entry and of its icon), its icon on every window, and top-level
// windows centred on the desktop whenever they are shown.

#include <QIcon>
#include <QRect>

class QWidget;

namespace tes {

inline constexpr char kAppId[] = "org.tesmaryn.Tesmaryn";

// The program's icon in every size it ships (16 to 256 points).
QIcon appIcon();

// Sets the desktop file name and the window icon, and centres every
// parentless top-level window (splash, main menu, section screens, About) on
// the desktop each time it is shown, a section screen taller than the
// desktop fitted into it. Needs a QApplication; calling it again
// changes nothing.
void setUpDesktop();

// Where a window of `size` stands centred on `available`: a window larger
// than the area keeps its top-left corner (and title bar) inside it.
QRect centredIn(const QRect &available, const QSize &size);

// Moves `window`, with its frame, to the centre of its screen's available
// area; a section screen taller than that area first fits into it, scrolling.
void placeCentred(QWidget *window);

} // namespace tes
