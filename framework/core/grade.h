#pragma once
// Grades: what a value says by where it lies. One grade holds on an interval
// of values and says, there, what every reader of it needs: the text a label
// shows (a score's class, a verdict), the look or colour it gives that label,
// the picture a result's icon shows, and the hint lines it stands for. A
// graded table is the grades of one value, the first that holds applying:
//   - a score page's total writing a text into a label, in a colour
//     (kit::PageDef::grades: the table names the label and how it shows);
//   - a formula result's verdict, a text into a label of its own and a look
//     for the value (kit::FormulaResult::verdict);
//   - a calculator result's normal range, the picture of its icon and the
//     lines of its hint (calc::Indicator::scale).
//
// Example: the three classes of a total, the last in red.
//   GradeTable{.label = "Label3",
//              .grades = {{.where = atMost(3), .text = "I класс"},
//                         {.where = between(4, 9), .text = "II класс"},
//                         {.where = atLeast(10), .text = "III класс", .colour = 0xFF0000}}}

#include "framework/core/calc.h"
#include "framework/core/look.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace tes {

// Where a grade holds: from `from` to `to`, each end included or not.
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

// One grade: where it holds and what it says there. A member left out says
// nothing of its kind.
struct Grade {
    calc::Picture picture = calc::Picture::Blank; // the picture of the value's icon
    Interval where = {};
    QString text = {};                                  // the text its table's label shows
    std::optional<Look> look = std::nullopt;            // the look it gives the graded value's label
    std::optional<std::uint32_t> colour = std::nullopt; // the text colour of its table's label (0xRRGGBB)
    // Where it holds for a woman, when the sexes differ (GradeTable::bySex).
    std::optional<Interval> female = std::nullopt;
    QStringList lines = {}; // the hint lines it stands for
};

// The grades of one value, the first that holds applying.
struct GradeTable {
    // The label the grade's text is written into (empty: none).
    QString label = {};
    std::vector<Grade> grades = {};

    // How a score page shows the label: in a framed group when named or
    // captioned, a wide label on a row of its own under the other results,
    // its text centred, its look.
    QString group = {};
    QString caption = {};
    bool ownRow = false;
    bool centred = false;
    Look look = Look::result;

    // An icon's picture when no grade holds.
    calc::Picture otherwise = calc::Picture::Blank;
    // Grades by sex: a man's `where`, a woman's `female` (else `where`);
    // `noSex` the picture when no sex is chosen.
    bool bySex = false;
    calc::Picture noSex = calc::Picture::Blank;
    // The value graded, from the shown one (e.g. per kilogram of weight).
    std::function<double(double shown, const calc::Values &)> of = {};

    bool graded() const { return !grades.empty(); }
    // The first grade holding `value` (a woman's when `female`); null: none.
    const Grade *gradeOf(double value, bool female = false) const;
    // The grades' hint lines, grade by grade.
    QStringList lines() const;
};

} // namespace tes
