#pragma once
// The calculation run of the calculators screen, as data on the calculation
// engine (calc.h).
//
// A run is a list of steps. Each step names the fields that must be filled,
// whether a sex must be chosen and the earlier results that must show a
// number; when all that holds, its outputs are computed and written in order,
// each output reading the texts on screen as they are at that moment (so a
// result built on another reads the other's shown, rounded text, even within
// one step). When a guard fails, every label of the step shows "-".
//
// After the steps, the icon pass gives each result icon the palette picture
// of the range its result lies in; an icon beside a result that shows "-" or
// nothing is blanked.
//
// An error at step k (a bad field, a division by zero) turns step k and every
// later step into "-", the icon pass still runs, and the error is raised
// afterwards for the caller to show.

#include "framework/core/calc.h"

#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace tes::calc {

// The run's surface is the engine's.
using RunSurface = Surface;

// The palette picture for a result's shown value (Keep: the icon stays).
using Grade = std::function<Picture(double value, const Values &)>;

struct IconRow {
    QString icon;
    QString label;
    Grade grade;
};

// Grading helpers: below lo is Below, lo..hi inclusive Normal, above hi Above.
Grade range(double lo, double hi);
Grade always(Picture picture);
// By the sex chosen at the time of the icon pass.
Grade bySex(Grade male, Grade female, Grade none);

struct CalcRun {
    std::vector<Step> steps; // in the run's order
    std::vector<IconRow> icons;
    QString sexChoice; // the radio group of the sex (Values::sex, Step::needsSex)

    // Adds the rows of one page; steps keep the order of their numbers.
    void add(std::vector<Step> moreSteps, std::vector<IconRow> moreIcons);
};

// ---- Indicators ----
//
// A result of the run declared as one row: its label and caption, its icon,
// the step that writes it, the bands of its icon and its hint. The icon's
// picture and the hint's lines both come from the bands: a band holds where
// a value lies, the picture it shows there and the hint lines it stands for;
// lines that say more than a band are the row's notes, after the bands'
// lines.

// Where a band holds: from `from` to `to`, each end included or not.
struct Interval {
    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();
    bool fromIncluded = true;
    bool toIncluded = true;

    bool holds(double value) const;
};
Interval below(double limit);            // value < limit
Interval atMost(double limit);           // value ≤ limit
Interval above(double limit);            // value > limit
Interval atLeast(double limit);          // value ≥ limit
Interval between(double lo, double hi);  // lo ≤ value ≤ hi
Interval fromUpTo(double lo, double hi); // lo ≤ value < hi
Interval exactly(double value);
Interval anyValue();

struct Band {
    Picture picture = Picture::Blank;
    Interval where = {};
    // Where it holds for a woman, when the sexes differ (see Scale::bySex).
    std::optional<Interval> female = {};
    QStringList lines = {}; // the hint lines it stands for
};

// The bands of an icon. The first band that holds gives the picture;
// `otherwise` when none does. No bands: the icon is never graded.
struct Scale {
    std::vector<Band> bands = {};
    Picture otherwise = Picture::Blank;
    // Bands by sex: a man's `where`, a woman's `female` (else `where`);
    // `noSex` when no sex is chosen.
    bool bySex = false;
    Picture noSex = Picture::Blank;
    // The value graded, from the shown one (e.g. per kilogram of weight).
    std::function<double(double shown, const Values &)> of = {};

    bool graded() const { return !bands.empty(); }
    Grade grade() const;
    // The bands' hint lines, band by band.
    QStringList lines() const;
};

// The common normal range, from the numbers as the hint writes them:
// Below under `lo`, Normal from `lo` to `hi` inclusive, Above over `hi`; the
// Normal band's line "Норма: <lo>-<hi><unit>" (`unit` with its own leading
// space, if any).
Scale normalRange(const QString &lo, const QString &hi, const QString &unit);
// The same bands with a hint line of another form.
Scale normalRange(double lo, double hi, const QString &line);
// One picture whatever the value.
Scale onePicture(Picture picture);

struct Indicator {
    QString label = {};
    QString caption = {};
    QString icon = {}; // empty: none
    int step = 0;      // the step of the run that writes the label
    // The frame or block of the result page it sits in, in row order.
    QString block = {};
    // The unit of its value where its caption does not state it (the copy
    // writes it after the value).
    QString unit = {};
    Scale scale = {};
    QStringList notes = {};

    // The hint of its icon: the bands' lines, then the notes, one per line.
    QString hint() const;
    // Its normal range as the hint states it: the lines of the bands that
    // show the normal picture (empty: none stated).
    QString normal() const;
    // Its row of the icon pass (only for an icon whose scale grades).
    IconRow iconRow() const;
};

// The icon rows of the indicators whose icons are graded, in their order.
std::vector<IconRow> iconRows(const std::vector<Indicator> &indicators);

// Runs the steps, then the icon pass. Raises the first error after the run
// has finished as described above.
void run(const CalcRun &calcRun, Surface &surface);

} // namespace tes::calc
