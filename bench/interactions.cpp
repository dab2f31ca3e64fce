// Interaction latency, headless (offscreen): for each thing a user does once
// the program runs, the time from the input event delivered to the window
// until the frame it causes is painted. Run: tesmaryn_bench --interactions[=N]

#include "bench/interactions.h"

#include "app/main_menu.h"
#include "app/screen_table.h"
#include "app/startup.h"
#include "framework/widgets/errordisplay.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/calculators_screen.h"
#include "screens/nervous/nervous_names.h"
#include "screens/scales/live_names.h"
#include "screens/scales/scales_names.h"
#include "tools/sample_patient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace tes::bench {

double cpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BenchApplication::watch(QWidget *window)
{
    window_ = window;
    depth_ = 0;
    painted_ = false;
    frames_ = 0;
}

bool BenchApplication::notify(QObject *receiver, QEvent *event)
{
    if (!window_)
        return QApplication::notify(receiver, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && receiver->isWidgetType() && static_cast<QWidget *>(receiver)->window() == window_)
        painted_ = true;
    const bool windowEvent = type != QEvent::Paint &&
                             (receiver == window_ || (receiver->isWindowType() && receiver == window_->windowHandle()));
    depth_ += windowEvent;
    const bool accepted = QApplication::notify(receiver, event);
    if (windowEvent && --depth_ == 0 && painted_) {
        painted_ = false;
        lastFrame_ = Clock::now();
        lastFrameCpu_ = cpuMilliseconds();
        ++frames_;
    }
    return accepted;
}

namespace {

using Clock = BenchApplication::Clock;

// A window is done painting once it has drawn no frame for this long.
constexpr auto kQuiet = std::chrono::milliseconds(40);
constexpr auto kGiveUp = std::chrono::seconds(3);
constexpr double kFrame = 1000.0 / 60.0;

struct Interaction {
    std::string name;
    QWidget *window;                       // the window whose frame ends the measurement
    std::function<void(int)> prepare = {}; // before repetition i, not timed
    std::function<void(int)> act;          // the user's input for repetition i
    std::function<void()> finish = {};     // once the frame is painted (closes a modal screen)
};

// Median and maximum of one measure over the repetitions.
struct Spread {
    double median = NAN;
    double max = NAN;
};

struct Row {
    std::string name;
    Spread wall; // input until the frame is painted
    Spread cpu;  // processor time the program spent on it
};

struct Once {
    double wall = NAN;
    double cpu = NAN;
};

// Lets the program settle: every posted event handled, every pending frame
// painted.
void settle() { QTest::qWait(30); }

// The measured part, apart for a profiler: the input, then the event loop
// until the frame is painted.
[[gnu::noinline]] void inputUntilPainted(const Interaction &what, int i, QEventLoop &loop, const bool &done)
{
    what.act(i);
    if (!done)
        loop.exec();
}

// One repetition: from the input until the window's last frame.
Once timeOnce(BenchApplication &app, const Interaction &what, int i)
{
    if (what.prepare)
        what.prepare(i);
    settle();
    QEventLoop loop;
    QTimer poll;
    bool done = false;
    Clock::time_point start;
    poll.setInterval(1);
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        const bool painted = app.frames() > 0 && now - app.lastFrame() >= kQuiet;
        if (!painted && now - start < kGiveUp)
            return;
        poll.stop();
        done = true;
        if (what.finish)
            what.finish(); // a modal screen's exec() returns
        loop.quit();
    });
    app.watch(what.window);
    poll.start();
    const double cpuStart = cpuMilliseconds();
    start = Clock::now();
    inputUntilPainted(what, i, loop, done);
    const Once once{std::chrono::duration<double, std::milli>(app.lastFrame() - start).count(),
                    app.lastFrameCpu() - cpuStart};
    const bool painted = app.frames() > 0;
    app.watch(nullptr);
    return painted ? once : Once{};
}

Spread spread(std::vector<double> values)
{
    if (std::any_of(values.begin(), values.end(), [](double v) { return std::isnan(v); }))
        return {}; // a repetition painted nothing: shown as "-"
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
}

Row measure(BenchApplication &app, const Interaction &what, int repetitions)
{
    std::vector<double> wall, cpu;
    for (int i = 0; i < repetitions; ++i) {
        const Once once = timeOnce(app, what, i);
        if (i == 0) { // the first time apart: what a user meets first
            const std::string first = what.name + " (first)";
            CALLGRIND_DUMP_STATS_AT(first.c_str());
        }
        wall.push_back(once.wall);
        cpu.push_back(once.cpu);
    }
    // Under callgrind (--collect-atstart=no
    // --toggle-collect='*inputUntilPainted*'), each interaction's costs go
    // to a file of their own.
    CALLGRIND_DUMP_STATS_AT(what.name.c_str());
    return {what.name, spread(wall), spread(cpu)};
}

template <class T> T *child(QWidget *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(root->objectName()));
    return found;
}

// Input as the window system delivers it: to the window, at a point of it.
QWindow *windowOf(QWidget *control, QPoint at, QPoint *inWindow)
{
    QWindow *window = control->window()->windowHandle();
    if (!window)
        qFatal("%s is not on screen", qPrintable(control->objectName()));
    *inWindow = control->mapTo(control->window(), at);
    return window;
}

void click(QWidget *control, QPoint at)
{
    QPoint point;
    QWindow *window = windowOf(control, at, &point);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
}
void click(QWidget *control) { click(control, control->rect().center()); }

void moveOnto(QWidget *control)
{
    QPoint point;
    QWindow *window = windowOf(control, control->rect().center(), &point);
    QTest::mouseMove(window, point);
}

void key(QWidget *focused, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QPoint point;
    QTest::keyClick(windowOf(focused, {}, &point), key, modifiers);
}

// Every selector of `names` set to its first item, as a user's picks would.
void pickFirst(QWidget *form, const QStringList &names)
{
    for (const QString &name : names) {
        auto *combo = child<QComboBox>(form, name);
        combo->setCurrentIndex(0);
        emit combo->activated(0);
    }
}

// Alternately the next and the previous item of a focused selector.
std::function<void(int)> stepSelector(QComboBox *combo)
{
    return [combo](int i) { key(combo, i % 2 ? Qt::Key_Up : Qt::Key_Down); };
}

// `text` padded with spaces to `width` characters.
std::string padded(const std::string &text, int width)
{
    const int length = static_cast<int>(QString::fromStdString(text).size());
    return text + std::string(static_cast<std::size_t>(std::max(0, width - length)), ' ');
}

std::string fmt(double ms)
{
    if (std::isnan(ms))
        return "     -";
    char text[32];
    std::snprintf(text, sizeof text, "%6.1f", ms);
    return text;
}

} // namespace

int interactions(BenchApplication &app, int repetitions, const QString &only)
{
    initApplication();
    // A blinking text cursor repaints its window by itself; the bench counts
    // only the frames an input causes.
    QApplication::setCursorFlashTime(0);
    QStringList messages;
    setErrorSink([&](const QString &message) { messages << message; });

    // The program as a user finds it: the main menu on screen, every screen
    // built in start-up's idle turns.
    auto screens = buildScreens();
    TForm1 &menu = *screens->form1;
    menu.show();
    screens->buildAll();
    settle();

    namespace nv = nervous::names;
    namespace sc = scales::names;
    namespace cn = calculators::names;
    std::vector<Interaction> list;
    // The floor: a bare dialog of a screen's size, opened by a menu button
    // as a screen is.
    QDialog bare;
    const ScreenEntry &first = screenTable().front();
    bare.setFixedSize(screens->form(first.screen)->size());
    // The first screen's menu button opens it for the while, as it opens
    // its screen.
    const std::string bareName =
        "open a bare QDialog " + std::to_string(bare.width()) + "x" + std::to_string(bare.height()) + " (floor)";
    list.push_back({.name = bareName,
                    .window = &bare,
                    .prepare = [&](int) { menu.setScreen(first.menuButton, [&bare] { bare.exec(); }); },
                    .act = [&](int) { click(child<QPushButton>(&menu, first.menuButton)); },
                    .finish =
                        [&] {
                            bare.reject();
                            menu.setScreen(first.menuButton, [&, id = first.screen] { screens->openModal(id); });
                        }});
    // Each section screen from its menu button (About comes last).
    for (const ScreenEntry &entry : screenTable()) {
        QDialog *form = screens->form(entry.screen);
        if (entry.menuButton.isEmpty() || entry.screen == Screen::about)
            continue;
        list.push_back(
            {.name = "open " + form->objectName().toStdString() + " (" + form->windowTitle().toStdString() + ")",
             .window = form,
             .act = [&menu, button = entry.menuButton](int) { click(child<QPushButton>(&menu, button)); },
             .finish = [form] { form->reject(); }});
    }

    // The screens shown (not modal: the bench goes on), as a user keeps one
    // open and works in it.
    QDialog *nervous = screens->form(Screen::nervous);
    QDialog *scales = screens->form(Screen::scales);
    TForm12 &calcs = screens->calculators();
    const auto showOnly = [&](QDialog *form) {
        for (QDialog *f : {nervous, scales, static_cast<QDialog *>(&calcs)})
            if (f != form)
                f->close(); // as its close box does
        if (form)
            form->show();
    };

    // Switching tabs: every page of the scales screen in turn. The screen
    // shows its tabs in rows of buttons (its own tab bar hidden), so the
    // keys go to the page shown, as they do when the user works on it.
    auto *scalePages = child<QTabWidget>(scales, sc::pages);
    list.push_back({.name = "switch a tab (Ctrl+Tab through the scales pages)",
                    .window = scales,
                    .prepare =
                        [&](int) {
                            showOnly(scales);
                            scalePages->currentWidget()->setFocus();
                        },
                    .act = [&](int) { key(scalePages->currentWidget(), Qt::Key_Tab, Qt::ControlModifier); }});

    // Side buttons: each page group of the nervous system screen in turn.
    const QStringList sideButtons = {nv::consciousnessButton, nv::traumaButton, nv::strokeButton,
                                     nv::diagnosticsButton};
    list.push_back({.name = "show a side-button group (nervous system)",
                    .window = nervous,
                    .prepare = [&](int) { showOnly(nervous); },
                    .act = [&](int i) { click(child<QPushButton>(nervous, sideButtons[i % 4])); }});

    // A live score page: SOFA's Glasgow selector, one item down or up.
    auto *sofaGlasgow = child<QComboBox>(scales, sc::sofa::glasgow);
    list.push_back(
        {.name = "pick an item on SOFA (live total)",
         .window = scales,
         .prepare =
             [&](int) {
                 showOnly(scales);
                 child<QTabWidget>(scales, sc::pages)->setCurrentWidget(child<QWidget>(scales, sc::sofa::page));
                 sofaGlasgow->setFocus();
             },
         .act = stepSelector(sofaGlasgow)});

    // A tally page: the cerebrospinal fluid page.
    const auto showCsf = [&] {
        showOnly(nervous);
        child<QPushButton>(nervous, nv::diagnosticsButton)->click();
        child<QTabWidget>(nervous, nv::diagnosticsGroup)->setCurrentWidget(child<QWidget>(nervous, nv::csfPage));
    };
    const QStringList csfSelectors = {nv::csfColour,      nv::csfPressure,      nv::csfFlow,    nv::csfCytosis,
                                      nv::csfLymphocytes, nv::csfNeutrophils,   nv::csfProtein, nv::csfSugar,
                                      nv::csfPandy,       nv::csfPunctureEffect};
    auto *csfColour = child<QComboBox>(nervous, nv::csfColour);
    list.push_back({.name = "pick an item on a tally page (CSF)",
                    .window = nervous,
                    .prepare =
                        [&](int) {
                            showCsf();
                            csfColour->setFocus();
                        },
                    .act = stepSelector(csfColour)});

    // Ticking a box: the Goldman criteria.
    list.push_back(
        {.name = "tick a box (Goldman)",
         .window = scales,
         .prepare =
             [&](int) {
                 showOnly(scales);
                 child<QTabWidget>(scales, sc::pages)->setCurrentWidget(child<QWidget>(scales, sc::goldmanPage));
             },
         .act = [&](int) { click(child<QCheckBox>(scales, sc::goldmanAge)); }});

    // "Расчет" and "Еще раз!" of a page, each measured apart: before
    // Calculate the page shows its prompts and then picks; before Again, a
    // result.
    const auto addCycle = [&](const std::string &page, std::function<void()> show, QStringList selectors,
                              const QString &calcName, const QString &againName) {
        auto *calc = child<QPushButton>(nervous, calcName);
        auto *again = child<QPushButton>(nervous, againName);
        const auto pick = [=] { pickFirst(nervous, selectors); };
        list.push_back({.name = "\"Расчет\" on " + page,
                        .window = nervous,
                        .prepare =
                            [=](int) {
                                show();
                                if (again->isVisible())
                                    again->click();
                                pick();
                            },
                        .act = [=](int) { click(calc); }});
        list.push_back({.name = "\"Еще раз!\" on " + page,
                        .window = nervous,
                        .prepare =
                            [=](int) {
                                show();
                                if (calc->isVisible()) {
                                    pick();
                                    calc->click();
                                }
                            },
                        .act = [=](int) { click(again); }});
    };
    addCycle("a tally page (CSF)", showCsf, csfSelectors, nv::csfCalc, nv::csfAgain);
    addCycle(
        "a score page (Glasgow)",
        [&] {
            showOnly(nervous);
            child<QPushButton>(nervous, nv::consciousnessButton)->click();
            child<QTabWidget>(nervous, nv::consciousnessGroup)
                ->setCurrentWidget(child<QWidget>(nervous, nv::glasgowPage));
        },
        {nv::glasgowEyes, nv::glasgowVerbal, nv::glasgowMotor}, nv::glasgowCalc, nv::glasgowAgain);

    // The calculators' full run and its clearing, every field filled.
    auto *calcInputs = child<QTabWidget>(&calcs, cn::bloodAndUrinePages);
    QWidget *inputPage = child<QWidget>(&calcs, cn::inputPage);
    const auto showInputs = [&] {
        showOnly(&calcs);
        child<QTabWidget>(&calcs, cn::pages)->setCurrentIndex(0);
        calcInputs->setCurrentWidget(inputPage);
    };
    // Both buttons on the input page, every field filled.
    const auto onFilledInputs = [&](const std::string &name, const QString &button) {
        list.push_back({.name = name,
                        .window = &calcs,
                        .prepare =
                            [&](int) {
                                showInputs();
                                calculators::fillSamplePatient(calcs);
                            },
                        .act = [&, button](int) { click(child<QPushButton>(&calcs, button)); }});
    };
    onFilledInputs("\"Расчет\" on the calculators (full run)", cn::calculate);
    onFilledInputs("\"Очистить!\" on the calculators", cn::clear);

    // One character typed into a calculator field.
    auto *weight = child<QLineEdit>(&calcs, cn::weight);
    list.push_back({.name = "type a character into a calculator field",
                    .window = &calcs,
                    .prepare =
                        [&](int) {
                            showInputs();
                            weight->setFocus();
                            weight->setText("7");
                            weight->end(false);
                        },
                    .act = [&](int) { key(weight, Qt::Key_0); }});

    // Hovering the items of a reference list, one after another.
    const QStringList spinalItems = {nv::upperCervicalItem, nv::cervicalEnlargementItem,
                                     nv::thoracicItem,      nv::lumbarEnlargementItem,
                                     nv::conusItem,         nv::caudaEquinaItem};
    list.push_back({.name = "hover a reference item (spinal levels)",
                    .window = nervous,
                    .prepare =
                        [&](int) {
                            showOnly(nervous);
                            child<QPushButton>(nervous, nv::diagnosticsButton)->click();
                            child<QTabWidget>(nervous, nv::diagnosticsGroup)
                                ->setCurrentWidget(child<QWidget>(nervous, nv::spinalLevelsPage));
                        },
                    .act = [&](int i) { moveOnto(child<QWidget>(nervous, spinalItems[i % spinalItems.size()])); }});

    // About, from the main menu.
    QDialog *about = screens->form(Screen::about);
    const auto aboutEntry = std::find_if(screenTable().begin(), screenTable().end(),
                                         [](const ScreenEntry &entry) { return entry.screen == Screen::about; });
    list.push_back({.name = "open About",
                    .window = about,
                    .prepare = [&](int) { showOnly(nullptr); },
                    .act = [&](int) { click(child<QPushButton>(&menu, aboutEntry->menuButton)); },
                    .finish = [about] { about->reject(); }});

    std::vector<Row> rows;
    for (const Interaction &what : list) {
        if (!only.isEmpty() && !QString::fromStdString(what.name).contains(only) && &what != &list.front())
            continue;
        rows.push_back(measure(app, what, repetitions));
        std::fprintf(stderr, ".");
    }
    std::fprintf(stderr, "\n");
    setErrorSink({});

    std::printf("%s  wall-clock median / max   processor median / max\n",
                padded("interaction (" + std::to_string(repetitions) + " times), input until its frame is painted", 66)
                    .c_str());
    for (const Row &r : rows)
        std::printf("%s %s %s ms     %s %s ms\n", padded(r.name, 66).c_str(), fmt(r.wall.median).c_str(),
                    fmt(r.wall.max).c_str(), fmt(r.cpu.median).c_str(), fmt(r.cpu.max).c_str());
    // The summary: the slowest interaction, how many miss one frame, and
    // the slowest opening against the bare dialog's.
    const Row &floor = rows.front();
    const Row *worst = &floor;
    int over = 0;
    double worstOpening = 0;
    for (const Row &r : rows) {
        over += !(r.wall.max <= kFrame);
        if (!(r.wall.max <= worst->wall.max))
            worst = &r;
        if (&r != &floor && r.name.rfind("open Form", 0) == 0)
            worstOpening = std::max(worstOpening, r.wall.median / floor.wall.median);
    }
    std::printf("summary: slowest %s ms at most (%s); %d of %zu over one frame (%.1f ms)", fmt(worst->wall.max).c_str(),
                worst->name.c_str(), over, rows.size(), kFrame);
    if (worstOpening > 0)
        std::printf("; opening a screen at most %.1fx the bare dialog (medians)", worstOpening);
    std::printf("\n");
    if (!messages.isEmpty())
        std::printf("messages shown: %s\n", qPrintable(messages.join(" | ")));
    return 0;
}

} // namespace tes::bench
