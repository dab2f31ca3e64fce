// The patients' records' speed with a full store: 1,000 patients, 50,000
// entries. Times a save (written through to the disk), listing the patients,
// a patient's entries, a course, and what opening the records window reads,
// each as the median, the 95th percentile and the maximum of its runs.
//
//   tesmaryn_records_bench [FOLDER]
//
// FOLDER keeps the filled store between runs (filled when empty); without
// it the store is made in a temporary folder and removed.

#include "framework/core/records.h"
#include "framework/core/records_export.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <sqlite3.h>

namespace tes::records {

// Filling 50,000 entries one transaction each, each written through to the
// disk, would take many minutes: the filling goes without waiting for the
// disk, the timed saves wait as the program does.
struct StoreTestAccess {
    // Switches the store's SQLite connection between FULL, where each commit waits until the disk
    // has the data, and OFF, where it does not; the setting holds only for this connection.
    static void waitForTheDisk(Store &store, bool wait)
    {
        sqlite3_exec(store.connection(), wait ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF", nullptr,
                     nullptr, nullptr);
    }
};

} // namespace tes::records

namespace {

using namespace tes::records;

// With kEntriesEach this fills 1,000 × 50 = 50,000 entries, as the opening comment promises.
constexpr int kPatients = 1000;
constexpr int kEntriesEach = 50;

struct Page {
    const char *key;
    const char *title;
    int inputs;
    bool total;
};
// Each patient's entries cycle through these pages by i % 4, so of 50 entries the first two pages
// get 13 each and the last two 12 each.
const Page kPages[] = {
    {"scales/sofa", "Шкалы — SOFA", 7, true},
    {"scales/apache2", "Шкалы — APACHE II", 14, true},
    {"scales/glasgow", "Шкалы — Глазго", 3, true},
    {"calculators/lab", "Калькуляторы — Расчеты", 12, false},
};

// Builds one entry of `page`: one choice input per declared input, then either a total with its
// two results or six lab results, all from `random`, so a fixed seed gives the same entries.
Entry entryOf(const Page &page, const QDateTime &at, std::mt19937 &random)
{
    Entry e{.page = page.key, .title = page.title, .at = at};
    for (int i = 0; i < page.inputs; ++i)
        e.inputs.push_back({.control = QStringLiteral("ComboBox%1").arg(100 + i),
                            .kind = Input::Kind::choice,
                            .text = QStringLiteral("Вариант ответа %1").arg(random() % 5),
                            .item = int(random() % 5)});
    // Drawn for every page, even one without a total, so the random sequence advances the same way
    // for each kind of page.
    const int total = int(random() % 20);
    if (page.total) {
        e.total = total;
        e.results.push_back(
            {.name = "Сумма баллов:", .text = QString::number(total), .value = double(total), .unit = "баллы"});
        // A total of 7 gives "28 %"; this result has a text and a unit but no value.
        e.results.push_back({.name = "Летальность:", .text = QStringLiteral("%1 %").arg(total * 4), .unit = "%"});
    } else {
        // The text and the value each draw their own number, so they usually differ.
        for (const char *name : {"Клиренс креатинина", "ИМТ", "Осмолярность", "Дефицит воды", "ОЦК", "Натрий"})
            e.results.push_back({.name = name,
                                 .text = QString::number(50 + random() % 100),
                                 .value = double(50 + random() % 100),
                                 .unit = "ед."});
    }
    return e;
}

struct Figures {
    double median = 0, p95 = 0, max = 0;
};

// Runs `work` `runs` times and sorts the times; the median is the upper middle (index 30 of 60),
// and the 95th percentile is index min(size-1, size*95/100): 57 of 60, 28 of 30, 95 of 100.
Figures timed(int runs, const std::function<void(int run)> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work(i);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back()};
}

void print(const char *what, const Figures &f, double goal)
{
    std::printf("%-44s %8.2f %8.2f %8.2f ms", what, f.median, f.p95, f.max);
    // Only the median is held against the goal; a goal of 0 prints no verdict.
    if (goal > 0)
        std::printf("   goal %5.1f ms: %s", goal, f.median <= goal ? "met" : "MISSED");
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    // Without FOLDER the store goes in the temporary folder, which is removed when `temporary`
    // goes out of scope at exit.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    std::mt19937 random(33);
    const QDateTime admission(QDate(2024, 1, 1), QTime(8, 0));

    {
        Store store(folder);
        if (!store.isOpen()) {
            std::fprintf(stderr, "%s\n", qPrintable(store.problem()->message()));
            return 1;
        }
        // Fills only an empty store, so a kept FOLDER is filled once and reused by later runs.
        if (store.patients().empty()) {
            QElapsedTimer t;
            t.start();
            StoreTestAccess::waitForTheDisk(store, false);
            for (int p = 0; p < kPatients; ++p) {
                // Four beds to a ward: p = 9 gives ward 2, bed 1.
                const qint64 id = store.createPatient(QStringLiteral("Палата %1, койка %2").arg(p / 4).arg(p % 4));
                // Admissions spread over 300 days; entries come six hours apart, so 50 of them
                // span 294 hours.
                const QDateTime start = admission.addDays(p % 300);
                for (int i = 0; i < kEntriesEach; ++i)
                    store.addEntry(id, entryOf(kPages[i % 4], start.addSecs(3600 * 6 * i), random));
            }
            std::printf("filled %d patients, %d entries in %.1f s\n", kPatients, kPatients * kEntriesEach,
                        double(t.elapsed()) / 1000);
        }
    }

    std::printf("%-44s %8s %8s %8s\n", "", "median", "95th", "max");
    print("open the store (checks the whole file)", timed(5, [&](int) { Store store(folder); }), 0);

    Store store(folder);
    const std::vector<Patient> patients = store.patients();
    std::vector<qint64> ids;
    for (const Patient &p : patients)
        ids.push_back(p.id);
    std::shuffle(ids.begin(), ids.end(), random);
    // Cycles through the shuffled ids, so successive runs read different patients rather than one
    // that stays cached.
    const auto patient = [&](int run) { return ids[std::size_t(run) % ids.size()]; };

    print(
        "save an entry (APACHE II, 14 inputs)",
        timed(60,
              [&](int run) { store.addEntry(patient(run), entryOf(kPages[1], QDateTime::currentDateTime(), random)); }),
        10);
    print("list the patients", timed(30, [&](int) { store.patients(); }), 0);
    print("a patient's entries", timed(100, [&](int run) { store.entries(patient(run)); }), 0);
    print("open the records window (patients, entries)",
          timed(30,
                [&](int run) {
                    store.patients();
                    // Uses the store's current patient when it has one, else a shuffled one, as
                    // the window would.
                    const qint64 current = store.currentPatient().value_or(patient(run));
                    store.entries(current);
                    store.charted(current);
                    store.totals(current, "scales/sofa");
                }),
          100);
    // The 16.7 ms goal is one frame at 60 Hz, the same frame as in the interaction bench.
    print("a course of totals (SOFA)", timed(100, [&](int run) { store.totals(patient(run), "scales/sofa"); }), 16.7);
    print("a course of a result (creatinine clearance)",
          timed(100, [&](int run) { store.course(patient(run), "calculators/lab", "Клиренс креатинина"); }), 16.7);
    print("a patient's entries as CSV",
          timed(30,
                [&](int run) {
                    const qint64 p = patient(run);
                    csv(QStringLiteral("Палата"), store.entries(p));
                }),
          0);
    return 0;
}
