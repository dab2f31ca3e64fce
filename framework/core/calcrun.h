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
#include "framework/core/grade.h"

#include <functional>
#include <optional>
#include <vector>

namespace tes::calc {

// The run's surface is the engine's.
using RunSurface = Surface;

// The palette picture for a result's shown value (Keep: the icon stays).
using PictureRule = std::function<Picture(double value, const Values &)>;

struct IconRow {
    QString icon;
    QString label;
    PictureRule grade;
};

// Picture rules: below lo is Below, lo..hi inclusive Normal, above hi Above.
PictureRule range(double lo, double hi);
PictureRule always(Picture picture);
// By the sex chosen at the time of the icon pass.
PictureRule bySex(PictureRule male, PictureRule female, PictureRule none);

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
// the grades of its icon and its hint. Its formula is the run's output that
// writes its label (writerOf: one step writes each label). The icon's
// picture and the hint's lines both come from the grades: a grade holds where
// a value lies, the picture it shows there and the hint lines it stands for;
// lines that say more than a grade are the row's notes, after the grades'
// lines.

// The picture rule of an indicator's icon from its grades: no sex chosen
// for grades by sex gives `noSex`, no grade holding `otherwise`.
PictureRule pictureRule(const GradeTable &scale);

// The common normal range, from the numbers as the hint writes them:
// Below under `lo`, Normal from `lo` to `hi` inclusive, Above over `hi`; the
// Normal grade's line "Норма: <lo>-<hi><unit>" (`unit` with its own leading
// space, if any).
GradeTable normalRange(const QString &lo, const QString &hi, const QString &unit);
// The same grades with a hint line of another form.
GradeTable normalRange(double lo, double hi, const QString &line);
// One picture whatever the value.
GradeTable onePicture(Picture picture);

struct Indicator {
    QString label = {};
    QString caption = {};
    QString icon = {}; // empty: none
    // The frame or block of the result page it sits in, in row order.
    QString block = {};
    // The unit of its value where its caption does not state it (the copy
    // writes it after the value).
    QString unit = {};
    GradeTable scale = {}; // the grades of its icon and hint
    QStringList notes = {};

    // The hint of its icon: the grades' lines, then the notes, one per line.
    QString hint() const;
    // Its normal range as the hint states it: the lines of the bands that
    // show the normal picture (empty: none stated).
    QString normal() const;
    // Its row of the icon pass (only for an icon whose scale grades).
    IconRow iconRow() const;
};

// The step that writes `label` (null: none does).
const Step *writerOf(const std::vector<Step> &steps, const QString &label);

// The icon rows of the indicators whose icons are graded, in their order.
std::vector<IconRow> iconRows(const std::vector<Indicator> &indicators);

// Runs the steps, then the icon pass. Raises the first error after the run
// has finished as described above.
void run(const CalcRun &calcRun, Surface &surface);

} // namespace tes::calc
