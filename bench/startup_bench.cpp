// Start-up and page timings, headless (offscreen). Run:
//   build/release-bench/bench/tesmaryn_bench
// Baseline for comparison: a bare QMainWindow shown and closed.

#include "app/startup.h"
#include "app/tform1.h"
#include "framework/widgets/errordisplay.h"
#include "screens/calculators/tform12.h"
#include "screens/nervous/tform2.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void BareWindow(benchmark::State &state)
{
    for (auto _ : state) {
        QMainWindow w;
        w.show();
        QApplication::processEvents();
        w.close();
    }
}
BENCHMARK(BareWindow)->Unit(benchmark::kMillisecond);

// Every screen built as start-up does, and the main menu shown.
void StartUp(benchmark::State &state)
{
    for (auto _ : state) {
        auto screens = tes::buildScreens();
        screens->form1->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(screens.get());
        screens->form1->hide();
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

// One Calculate on the cerebrospinal fluid page, then Again.
void CsfCalculate(benchmark::State &state)
{
    auto screens = tes::buildScreens();
    tes::TForm2 &form = screens->form2();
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
    tes::TForm12 &form = screens->form12();
    tes::calculators::fillAllInputsForBench(form);
    for (auto _ : state)
        form.BitBtn1Click();
}
BENCHMARK(CalculationRun)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tes::initApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
