#pragma once
// Lookup tables and conversions of the calculation run that need no screen:
// the leucocyte and sedimentation coefficients of the haematologic
// intoxication index, the points of a urine specific gravity, and the rule
// for the volumes of solutions the run proposes to give.

#include <optional>

namespace tes::calculators {

// kL for a white cell count (10^9/l) by the inclusive ranges 1–2 … 28,1–29;
// none between the ranges and outside them.
std::optional<double> leucocyteCoefficient(double whiteCells);

// kE for a sedimentation rate (mm/h): 5 or less, 6–15 … 61–65; none between
// the ranges and above 65.
std::optional<double> sedimentationCoefficient(double rate);

// The points g of a specific gravity typed as 1018 or 1,018: x − 1000 for
// 1000 ≤ x < 1100, (x − 1) × 1000 rounded to a whole for 1 ≤ x < 1,1; none
// for any other number.
std::optional<double> gravityPoints(double gravity);

// A volume or amount of a solution to give: `dose` while what it corrects is
// there (`need` above 0), else 0. Never a negative volume: a deficit below 0
// is an excess, and the solution is not given.
double doseFor(double need, double dose);

} // namespace tes::calculators
