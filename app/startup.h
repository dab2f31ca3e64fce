#pragma once
// Building the screens as start-up does, in start-up's order.

#include "framework/core/screen_id.h"

#include <QDialog>
#include <functional>
#include <map>
#include <memory>

namespace tes {

class TForm1;
class TForm12;

struct Screens {
    std::unique_ptr<TForm1> form1;
    // Every other window but the splash, each built once, when first needed
    // or in start-up's idle turns.
    std::map<Screen, std::unique_ptr<QDialog>> forms;

    // The screen, built now if it is not yet.
    QDialog *form(Screen screen);
    TForm12 &calculators();
    // Builds every screen not built yet, in start-up's order.
    void buildAll();

    Screens();
    ~Screens();
    Screens(const Screens &) = delete;
    Screens &operator=(const Screens &) = delete;
};

// Creates the main menu, wired to every section screen; the screens are
// built when first needed. Needs a QApplication.
std::unique_ptr<Screens> buildScreens();

// Start-up as the program runs it: the main menu is built and shown first
// (`menuShown` runs once it is on screen); the section screens follow, one
// in each turn of the event loop, so the menu answers a click at once
// (`ready` runs after the last).
std::unique_ptr<Screens> startUp(std::function<void()> menuShown = {}, std::function<void()> ready = {});

// Application-wide settings made at start: the title, the numeric locale of
// the C library.
void initApplication();

} // namespace tes
