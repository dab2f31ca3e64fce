/*
 * Scans fixed tables of inclusive bands to turn a white cell count or a sedimentation rate into a
 * coefficient. It also turns a specific gravity typed in either form into points. Each lookup
 * yields no value when nothing matches, and doseFor zeroes a dose whose need is not above 0.
 */
#include "screens/calculators/rules/indicators.h"

#include <cmath>
#include <limits>

namespace tes::calculators {

namespace {

// Neighbouring leucocyte bands leave gaps such as 2 to 2.1, so a value like 2.05 falls in no band.
struct Band {
    double from; // inclusive
    double to;   // inclusive
    double coefficient;
};

// Lets the first sedimentation band take every rate up to 5, negative ones included.
constexpr double kNoLowerLimit = -std::numeric_limits<double>::infinity();

// White cell count → kL.
constexpr Band kLeucocyteBands[] = {
    {.from = 1, .to = 2, .coefficient = 0.2},     {.from = 2.1, .to = 3, .coefficient = 0.4},
    {.from = 3.1, .to = 4, .coefficient = 0.6},   {.from = 4.1, .to = 5, .coefficient = 0.8},
    {.from = 5.1, .to = 8, .coefficient = 1.0},   {.from = 8.1, .to = 9, .coefficient = 1.1},
    {.from = 9.1, .to = 10, .coefficient = 1.2},  {.from = 10.1, .to = 11, .coefficient = 1.3},
    {.from = 11.1, .to = 12, .coefficient = 1.4}, {.from = 12.1, .to = 13, .coefficient = 1.5},
    {.from = 13.1, .to = 14, .coefficient = 1.6}, {.from = 14.1, .to = 15, .coefficient = 1.7},
    {.from = 15.1, .to = 16, .coefficient = 1.8}, {.from = 16.1, .to = 17, .coefficient = 1.9},
    {.from = 17.1, .to = 18, .coefficient = 2.0}, {.from = 18.1, .to = 19, .coefficient = 2.1},
    {.from = 19.1, .to = 20, .coefficient = 2.4}, {.from = 20.1, .to = 21, .coefficient = 2.6},
    {.from = 21.1, .to = 22, .coefficient = 2.8}, {.from = 22.1, .to = 23, .coefficient = 2.9},
    {.from = 23.1, .to = 24, .coefficient = 3.0}, {.from = 24.1, .to = 25, .coefficient = 3.2},
    {.from = 25.1, .to = 26, .coefficient = 3.4}, {.from = 26.1, .to = 27, .coefficient = 3.6},
    {.from = 27.1, .to = 28, .coefficient = 3.8}, {.from = 28.1, .to = 29, .coefficient = 4.0},
};

// Sedimentation rate → kE.
constexpr Band kSedimentationBands[] = {
    {.from = kNoLowerLimit, .to = 5, .coefficient = 0.9}, {.from = 6, .to = 15, .coefficient = 1.0},
    {.from = 16, .to = 20, .coefficient = 1.1},           {.from = 21, .to = 25, .coefficient = 1.2},
    {.from = 26, .to = 30, .coefficient = 1.3},           {.from = 31, .to = 35, .coefficient = 1.5},
    {.from = 36, .to = 40, .coefficient = 1.7},           {.from = 41, .to = 45, .coefficient = 1.9},
    {.from = 46, .to = 50, .coefficient = 2.1},           {.from = 51, .to = 55, .coefficient = 2.3},
    {.from = 56, .to = 60, .coefficient = 2.5},           {.from = 61, .to = 65, .coefficient = 2.7},
};

// The bands are tested in order; a later match replaces an earlier one.
template <std::size_t N> std::optional<double> lookUp(const Band (&bands)[N], double value)
{
    // Stays empty when no band holds the value, which the callers pass on as no coefficient.
    std::optional<double> found;
    for (const Band &band : bands) {
        // Both ends count: 8 gives 1.0 from 5.1–8, 8.1 gives 1.1, and 8.05 gives none.
        if (value >= band.from && value <= band.to)
            found = band.coefficient;
    }
    return found;
}

} // namespace

std::optional<double> leucocyteCoefficient(double whiteCells) { return lookUp(kLeucocyteBands, whiteCells); }

std::optional<double> sedimentationCoefficient(double rate) { return lookUp(kSedimentationBands, rate); }

std::optional<double> gravityPoints(double gravity)
{
    if (gravity >= 1000 && gravity < 1100)
        return gravity - 1000;
    // Rounded to a whole so that 1,018 gives the same 18 as 1018; anything from 1,1 up to below
    // 1000 gives none.
    if (gravity >= 1 && gravity < 1.1)
        return std::round((gravity - 1) * 1000);
    return std::nullopt;
}

// A need of exactly 0 also gives 0, and so does NaN, because the comparison is then false.
double doseFor(double need, double dose) { return need > 0 ? dose : 0; }

} // namespace tes::calculators
