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

// Runs the steps, then the icon pass. Raises the first error after the run
// has finished as described above.
void run(const CalcRun &calcRun, Surface &surface);

} // namespace tes::calc
