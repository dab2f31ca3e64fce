#pragma once
// The keyboard, application-wide: the control that has the focus wears a
// ring that shows on every background the program uses, Enter presses a
// focused button as Space does, and Tab leaves a text box as any control.

#include <QColor>
#include <Qt>

class QWidget;

namespace tes {

// The ring's two colours: a bright band outside, a dark line inside it, so
// that one of them stands out on any background.
inline const QColor kFocusBand{255, 160, 0};
inline const QColor kFocusLine{0, 0, 0};
inline constexpr int kFocusBandWidth = 2;
// How far the ring reaches out round a control that draws no box of its own
// (a label, check box or radio item), or in over any other control's edge.
inline constexpr int kFocusRingWidth = kFocusBandWidth + 1;

// Installs the ring and the Enter key on the application; once is enough
// (later calls do nothing).
void installKeyboardAccess();

// Gives `control` the focus (as setFocus), and tells the field of its
// window that had it, where that one was only told so by its dialog being
// shown, that it no longer has it (so it shows no cursor).
void giveFocus(QWidget *control, Qt::FocusReason reason);

// The focus on the first control of `page` (firstControl), or, on a page
// without one, on the row of tabs of its tab control: Tab and Ctrl+Tab work
// at once.
void focusFirstControl(QWidget *page);

// Every showing of `screen` (a section screen) gives the focus to the first
// control of the page it shows, the current page of its visible page group.
void focusFirstControlOnShow(QWidget *screen);

// Whether `w` is the ring itself (a child of the focused control or of its
// parent while it wears it), not a control of the page.
bool isFocusRing(const QWidget *w);

} // namespace tes
