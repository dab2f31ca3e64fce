#include "app/startup.h"

#include "app/screen_table.h"
#include "app/tform1.h"
#include "framework/widgets/accessibility.h"
#include "framework/widgets/errordisplay.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/calculators/calculators_screen.h"

#include <QApplication>
#include <QTimer>
#include <clocale>

namespace tes {

Screens::Screens() = default;
Screens::~Screens()
{
    setScreenOpener({});
    forms.clear();
    form1.reset();
}

QDialog *Screens::form(Screen id)
{
    auto found = forms.find(id);
    if (found != forms.end())
        return found->second.get();
    for (const ScreenEntry &entry : screenTable()) {
        if (entry.screen != id)
            continue;
        QDialog *screen = (forms[id] = entry.make()).get();
        // The hint time is application-wide once set: a screen built later
        // takes it too.
        applyHintTime(screen);
        // A screen reader names every input after its caption; Tab follows
        // each page's layout.
        nameInputs(screen);
        orderTabsOfPages(screen);
        return screen;
    }
    return nullptr;
}

TForm12 &Screens::calculators() { return static_cast<TForm12 &>(*form(Screen::calculators)); }

void Screens::buildAll()
{
    for (const ScreenEntry &entry : screenTable())
        form(entry.screen);
}

void initApplication()
{
    QApplication::setApplicationName(kAppTitle);
    QApplication::setApplicationDisplayName(kAppTitle);
    // Number texts are the program's own; keep the C library's at "C".
    std::setlocale(LC_NUMERIC, "C");
}

namespace {
std::unique_ptr<Screens> withMenu()
{
    auto s = std::make_unique<Screens>();
    s->form1 = std::make_unique<TForm1>();
    Screens *raw = s.get();
    for (const ScreenEntry &entry : screenTable())
        if (!entry.menuButton.isEmpty())
            s->form1->setScreen(entry.menuButton, [raw, id = entry.screen] { return raw->form(id); });
    // A side button opens another screen modally on top of its own.
    setScreenOpener([raw](Screen id, QWidget *) {
        if (QDialog *screen = raw->form(id))
            screen->exec();
    });
    return s;
}

// Builds the screens still missing, one in each turn of the event loop.
void buildInTurns(Screens *s, std::size_t next, std::function<void()> ready)
{
    const auto &table = screenTable();
    if (next >= table.size()) {
        if (ready)
            ready();
        return;
    }
    s->form(table[next].screen);
    QTimer::singleShot(0, s->form1.get(),
                       [s, next, ready = std::move(ready)]() mutable { buildInTurns(s, next + 1, std::move(ready)); });
}
} // namespace

std::unique_ptr<Screens> buildScreens() { return withMenu(); }

std::unique_ptr<Screens> startUp(std::function<void()> menuShown, std::function<void()> ready)
{
    auto s = withMenu();
    s->form1->show();
    QApplication::processEvents();
    if (menuShown)
        menuShown();
    QTimer::singleShot(0, s->form1.get(),
                       [raw = s.get(), ready = std::move(ready)]() mutable { buildInTurns(raw, 0, std::move(ready)); });
    return s;
}

} // namespace tes
