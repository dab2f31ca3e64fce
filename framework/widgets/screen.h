#pragma once
// A section screen: a fixed-size dialog with a close box that only hides it,
// an optional left panel of side buttons, and page groups (tab controls)
// stacked on one another, of which the side buttons show one at a time.

#include <QDialog>
#include <QPointer>
#include <vector>

class QGridLayout;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QVBoxLayout;

namespace tes {

// The left panel's width, and the room the page groups leave around them
// (their area's margins and their frame).
inline constexpr int kPanelWidth = 105;
inline constexpr int kGroupAreaMargins = 12;

class SectionScreen : public QDialog {
    Q_OBJECT
public:
    // `withPanel`: the left panel `Panel1` (side buttons or a plain strip).
    SectionScreen(const QString &objectName, const QString &caption, QSize clientSize, bool withPanel,
                  QWidget *parent = nullptr);

    // A page group; the first one added is the visible one at start.
    QTabWidget *addPageGroup(const QString &objectName);
    // A tab page of a group, named `TabSheetN`; returns the page to fill.
    QWidget *addPage(QTabWidget *group, const QString &objectName, const QString &caption);
    // A side button in the left panel; its handler shows a group (showGroup)
    // or opens another screen. A button that shows `group` looks pressed
    // while its group is the one shown.
    QPushButton *addSideButton(const QString &objectName, const QString &caption, QTabWidget *group = nullptr);

    // Every side button's caption in one font size: the smallest any of them
    // needs to be read whole.
    void evenSideButtonFonts();

    // The area that holds the page groups, where the screen names it.
    void nameGroupArea(const QString &objectName);

    // Side button press: its group visible, every other group hidden, in order;
    // the group's side button pressed, every other one raised.
    void showGroup(QTabWidget *group);

    // The window's own size, its client area as declared.
    QSize clientSize() const { return clientSize_; }
    // Fits the window into `room` (the desktop's free area less the window's
    // frame): a window taller than the room shows its client area, whole and
    // at its own size, in a scroll area as large as the room allows; one that
    // fits keeps its own size. The window manager never cuts it off.
    void fitInto(QSize room);

    // The screen's hint display: hints are given to their controls only once
    // it is on, and nothing switches it off again.
    void addHint(QWidget *control, const QString &hint);
    void setHintsOn();
    bool hintsOn() const { return hintsOn_; }
    // Switch hints on when the keyboard focus enters `group`.
    void hintsOnFocusInto(QWidget *group);

protected:
    bool event(QEvent *event) override;

private:
    QSize clientSize_;
    QScrollArea *scroll_ = nullptr; // made when the window first needs it
    QWidget *panel_ = nullptr;
    QVBoxLayout *panelLayout_ = nullptr;
    QWidget *groupHost_ = nullptr;
    QGridLayout *groupArea_ = nullptr;
    std::vector<QTabWidget *> groups_;
    std::vector<std::pair<QPushButton *, QTabWidget *>> sideButtons_;
    std::vector<std::pair<QPointer<QWidget>, QString>> hints_;
    bool hintsOn_ = false;
};

// The time a hint stays visible, application-wide: set on every control
// there is, and remembered for screens built later (applyHintTime).
void setHintTime(int milliseconds);
// A screen built after the hint time was set takes it too.
void applyHintTime(QWidget *screen);

// Does ahead, on a window not shown yet, what its first showing does besides
// painting its frame: every control polished by the style and laid out where
// it will show (the pages behind other pages wait for their own showing),
// the glyphs of its texts and the style's pictures drawn once. The first
// opening then costs little more than the next.
void prepareFirstShow(QWidget *window);

// Disables a push button's dialog default behaviour (Return in a selector
// must not press it).
void plainButton(QPushButton *button);

} // namespace tes
