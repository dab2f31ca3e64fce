// Start-up and page timings, headless (offscreen). Run:
//   bench/tesmaryn_bench                 in-process benchmarks
//   bench/startup.py bench/tesmaryn_bench whole-process start-up against a bare window
//   bench/tesmaryn_bench --interactions  each interaction until its frame is painted
//   bench/tesmaryn_bench --menu-pictures app/menu_pictures  the main menu's button pictures, drawn

#include "app/icons.h"
#include "app/screen_table.h"
#include "app/startup.h"
#include "app/main_menu.h"
#include "bench/interactions.h"
#include "framework/widgets/errordisplay.h"
#include "screens/calculators/calculators_screen.h"
#include "tools/sample_patient.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every screen built as start-up does, and the main menu shown.
void BuildAllScreens(benchmark::State &state)
{
    for (auto _ : state) {
        auto screens = tes::buildScreens();
        screens->buildAll();
        screens->form1->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(screens.get());
        screens->form1->hide();
    }
}
BENCHMARK(BuildAllScreens)->Unit(benchmark::kMillisecond);

// One Calculate on the cerebrospinal fluid page, then Again.
void CsfCalculate(benchmark::State &state)
{
    auto screens = tes::buildScreens();
    QDialog &form = *screens->form(tes::Screen::nervous);
    auto *calc = form.findChild<QPushButton *>("BitBtn5");
    auto *again = form.findChild<QPushButton *>("BitBtn6");
    for (auto _ : state) {
        for (int i = 1; i <= 10; ++i)
            form.findChild<QComboBox *>(QStringLiteral("ComboBox%1").arg(i))->setCurrentIndex(0);
        calc->click();
        again->click();
    }
}
BENCHMARK(CsfCalculate)->Unit(benchmark::kMicrosecond);

// One full calculation run with every field filled.
void CalculationRun(benchmark::State &state)
{
    auto screens = tes::buildScreens();
    tes::TForm12 &form = screens->calculators();
    tes::calculators::fillSamplePatient(form);
    for (auto _ : state)
        form.BitBtn1Click();
}
BENCHMARK(CalculationRun)->Unit(benchmark::kMicrosecond);

} // namespace

// One whole start-up in this process, as the program runs it: "shown" is
// printed once the window is on screen, "answers" once the event loop turns
// with the window on screen (a click would be handled now), "ready" once
// every screen is built; then the process ends.
// "--once=bare": a bare QMainWindow; "--once=text": one that shows a line of
// text; "--once=tesmaryn": the program.
int once(const std::string &what)
{
    const auto say = [](const char *word) {
        // Under callgrind, the costs until each word go to a file of their own.
        CALLGRIND_DUMP_STATS_AT(word);
        std::puts(word);
        std::fflush(stdout);
    };
    std::unique_ptr<QWidget> window;
    std::unique_ptr<tes::Screens> screens;
    const auto ready = [&] {
        say("ready");
        QCoreApplication::exit(0);
    };
    if (what == "bare" || what == "text") {
        auto bare = std::make_unique<QMainWindow>();
        // "text": the same window drawing one line of text, the first text
        // a program draws (fonts found and loaded, glyphs drawn).
        if (what == "text")
            bare->setCentralWidget(new QLabel(QStringLiteral("Tesmaryn 1.0.3")));
        window = std::move(bare);
        window->show();
        QApplication::processEvents();
        say("shown");
        QTimer::singleShot(0, qApp, [&] {
            say("answers");
            ready();
        });
    } else {
        tes::initApplication();
        // The first turn of the event loop, queued before the screens' idle
        // building begins: a click waits at most one screen's build after it.
        screens = tes::startUp(
            [&] {
                say("shown");
                QTimer::singleShot(0, qApp, [&] { say("answers"); });
            },
            ready);
    }
    return QApplication::exec();
}

// The first opening of each section screen: built and shown, in a program
// just started (median of several starts). Prints one line a screen.
int openings()
{
    tes::initApplication();
    constexpr int kRuns = 9;
    std::map<tes::Screen, std::vector<double>> times;
    for (int run = 0; run < kRuns; ++run) {
        auto screens = tes::buildScreens();
        screens->form1->show();
        QApplication::processEvents();
        for (const tes::ScreenEntry &entry : tes::screenTable()) {
            const tes::Screen n = entry.screen;
            QElapsedTimer clock;
            clock.start();
            QDialog *form = screens->form(n);
            form->show();
            QApplication::processEvents();
            times[n].push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            form->hide();
        }
    }
    // The same after start-up has built every screen in its idle turns: what
    // a user who opens a screen sees.
    std::map<tes::Screen, std::vector<double>> shown;
    for (int run = 0; run < kRuns; ++run) {
        auto screens = tes::buildScreens();
        screens->form1->show();
        screens->buildAll();
        QApplication::processEvents();
        for (const tes::ScreenEntry &entry : tes::screenTable()) {
            QDialog *form = screens->form(entry.screen);
            QElapsedTimer clock;
            clock.start();
            form->show();
            QApplication::processEvents();
            shown[entry.screen].push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            form->hide();
        }
    }
    std::puts("first opening of each screen, median of 9 starts: built and shown / shown after idle building");
    for (auto &[n, t] : times) {
        std::sort(t.begin(), t.end());
        std::sort(shown[n].begin(), shown[n].end());
        std::printf("%-15s %6.1f ms  %6.1f ms\n", tes::screenKey(n), t[t.size() / 2], shown[n][shown[n].size() / 2]);
    }
    return 0;
}

// Writes the main menu's button pictures, drawn, into `folder` (the program
// stores them in app/menu_pictures).
int menuPictures(const QString &folder)
{
    for (const QString &name : tes::menuIconNames()) {
        QFile file(QDir(folder).filePath(name + ".rgba"));
        if (!file.open(QIODevice::WriteOnly) || file.write(tes::menuPicturePixels(name)) < 0)
            return 1;
    }
    return 0;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tes::bench::BenchApplication app(argc, argv);
    if (argc > 1 && std::string(argv[1]).rfind("--once=", 0) == 0)
        return once(std::string(argv[1]).substr(7));
    if (argc > 1 && std::string(argv[1]) == "--openings")
        return openings();
    if (argc > 2 && std::string(argv[1]) == "--menu-pictures")
        return menuPictures(QString::fromLocal8Bit(argv[2]));
    if (argc > 1 && std::string(argv[1]).rfind("--interactions", 0) == 0) {
        const std::string arg = argv[1];
        const int repetitions = arg.size() > 15 ? std::max(20, std::stoi(arg.substr(15))) : 20;
        return tes::bench::interactions(app, repetitions, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    }
    tes::initApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
