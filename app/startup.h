#pragma once
// Building every screen as start-up does, in start-up's order.

#include <QDialog>
#include <functional>
#include <map>
#include <memory>

namespace tes {

class TForm1;
class TForm2;
class TForm10;
class TForm12;
class TForm13;

struct Screens {
    std::unique_ptr<TForm1> form1;
    // Form2 .. Form13 (no Form11: the splash lives only during start-up).
    std::map<int, std::unique_ptr<QDialog>> forms;

    QDialog *form(int number) const { return forms.at(number).get(); }
    TForm2 &form2() const;
    TForm10 &form10() const;
    TForm12 &form12() const;

    Screens();
    ~Screens();
    Screens(const Screens &) = delete;
    Screens &operator=(const Screens &) = delete;
};

// Creates the main menu and every section screen once, in start-up's order,
// every screen but the main menu hidden. Needs a QApplication.
std::unique_ptr<Screens> buildScreens();

// Start-up as the program runs it: the main menu is built and shown first
// (`menuShown` runs once it is on screen); the section screens follow, in
// the same order, in the event loop's first turn, before any input reaches
// the menu (`ready` runs after them).
std::unique_ptr<Screens> startUp(std::function<void()> menuShown = {}, std::function<void()> ready = {});

// Application-wide settings made at start: the title, the numeric locale of
// the C library.
void initApplication();

} // namespace tes
