#pragma once
// Building the screens as start-up does, in start-up's order.

#include "framework/core/screen_id.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tes {

class TForm1;
class TForm12;
struct FinderIndex;
struct FinderTarget;

// A place the finder shows is lit this long, in these colours (a contrast of
// about 19:1).
inline constexpr int kFinderLitMs = 2000;
inline const QColor kFinderLitBackground{255, 255, 128};
inline const QColor kFinderLitText{0, 0, 0};
// The property a lit indicator carries while lit.
inline constexpr char kFinderLit[] = "finderLit";

struct Screens {
    std::unique_ptr<TForm1> form1;
    // Every other window but the splash, each built once, when first needed
    // or in start-up's idle turns.
    std::map<Screen, std::unique_ptr<QDialog>> forms;

    // The screen, built now if it is not yet.
    QDialog *form(Screen screen);
    TForm12 &calculators();
    // Builds every screen not built yet, in start-up's order, each prepared
    // for its first showing as start-up's idle turns do.
    void buildAll();
    // Prepares a screen built but not shown yet for its first showing.
    void prepare(QDialog *screen);

    // Opens a screen modally over the ones open, as the main menu and the
    // side buttons do.
    void openModal(Screen screen);
    // How a modal window runs: exec by default; tests show it instead and
    // go on.
    std::function<void(QDialog *)> runModal;
    // The screens open, the one opened from the main menu first.
    std::vector<QDialog *> openScreens();

    // The quick finder over `over`, its field holding `typed`.
    void find(QWidget *over, const QString &typed = {});
    // The finder's index of every place, built (with every screen) at first
    // use.
    const FinderIndex &finderIndex();
    // Shows a place as the user's clicks would: the screens that are open
    // and not on its way closed, the ones on its way opened, its group and
    // tab shown, the focus on its first input or its indicator lit.
    void goTo(const FinderTarget &target);

    Screens();
    ~Screens();

private:
    void openFrom(std::vector<Screen> chain, std::size_t next, const FinderTarget &target);
    void showPlace(const FinderTarget &target);
    std::vector<QPointer<QDialog>> opened_;
    int execDepth_ = 0;
    QPointer<QDialog> finder_;
    std::unique_ptr<FinderIndex> finderIndex_;
    std::unique_ptr<QObject> finderKeys_;

public:
    Screens(const Screens &) = delete;
    Screens &operator=(const Screens &) = delete;
};

// Creates the main menu, wired to every section screen; the screens are
// built when first needed. Needs a QApplication.
std::unique_ptr<Screens> buildScreens();

// Start-up as the program runs it: the main menu is built and shown first
// (`menuShown` runs once it is on screen); the section screens follow, each
// built in one turn of the event loop and prepared for its first showing in
// the next, so the menu answers a click at once (`ready` runs after the
// last).
std::unique_ptr<Screens> startUp(std::function<void()> menuShown = {}, std::function<void()> ready = {});

// Application-wide settings made at start: the title, the numeric locale of
// the C library.
void initApplication();

} // namespace tes
