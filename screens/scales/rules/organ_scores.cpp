/*
 * Computes the organ-dysfunction formulas. Mean pressure feeds the pressure-adjusted heart rate,
 * and one shared logistic turns ODIN's coefficient sum and LOD's score into percentages. Fixed
 * tables list LOD's organ groups and its mortality text for each total.
 */
#include "screens/scales/rules/organ_scores.h"

#include "framework/core/errors.h"
#include "screens/scales/scales_names.h"

namespace tes::scales {

// 120/80 gives 80 + 40 / 3 = 93,33.
double meanPressure(double systolic, double diastolic)
{
    return checked(diastolic + checked(systolic - diastolic) / 3);
}

double pressureAdjustedHeartRate(double systolic, double diastolic, double pulse, double cvp)
{
    return checked(fdiv(pulse, meanPressure(systolic, diastolic)) * cvp);
}

namespace {
// e^x / (1 + e^x), which equals 1 / (1 + e^−x).
double logistic(double x)
{
    const double e = fexp(x);
    return e / (1 + e);
}
} // namespace

// 359 is 3.59 in hundredths and is subtracted before the division; a sum of 227 gives −1,32 and
// about 21,1%.
double odinDeathPercent(long long coefficientHundredths)
{
    return logistic(static_cast<double>(coefficientHundredths - 359) / 100) * 100;
}

// Score 0 gives a logit of −3,4043 and 3,2%, and score 10 gives 0,7687 and 68,3%, matching
// lodMortalityBands.
double lodMortalityPercent(long long score) { return logistic(-3.4043 + 0.4173 * static_cast<double>(score)) * 100; }

// The six groups hold 1, 2, 3, 1, 2 and 2 inputs, eleven in all.
std::vector<kit::InputGroup> lodOrgans()
{
    using namespace names;
    return {
        {.name = "Неврологическая система", .inputs = {lodGlasgow}},
        {.name = "Сердечно-сосудистая система", .inputs = {lodHeartRate, lodSystolic}},
        {.name = "Почки", .inputs = {lodUrea, lodCreatinine, lodDiuresis}},
        {.name = "Легкие", .inputs = {lodPaO2FiO2}},
        {.name = "Кровь", .inputs = {lodLeucocytes, lodPlatelets}},
        {.name = "Печень", .inputs = {lodBilirubin, lodProthrombin}},
    };
}

// There are 23 exact bands, for totals 0 to 22; a total outside that range matches none.
std::vector<Grade> lodMortalityBands()
{
    // The published equation, rounded once to one decimal.
    return {
        {.where = exactly(0), .text = "3,2%"},   {.where = exactly(1), .text = "4,8%"},
        {.where = exactly(2), .text = "7,1%"},   {.where = exactly(3), .text = "10,4%"},
        {.where = exactly(4), .text = "15,0%"},  {.where = exactly(5), .text = "21,1%"},
        {.where = exactly(6), .text = "28,9%"},  {.where = exactly(7), .text = "38,1%"},
        {.where = exactly(8), .text = "48,4%"},  {.where = exactly(9), .text = "58,7%"},
        {.where = exactly(10), .text = "68,3%"}, {.where = exactly(11), .text = "76,6%"},
        {.where = exactly(12), .text = "83,2%"}, {.where = exactly(13), .text = "88,3%"},
        {.where = exactly(14), .text = "92,0%"}, {.where = exactly(15), .text = "94,6%"},
        {.where = exactly(16), .text = "96,3%"}, {.where = exactly(17), .text = "97,6%"},
        {.where = exactly(18), .text = "98,4%"}, {.where = exactly(19), .text = "98,9%"},
        {.where = exactly(20), .text = "99,3%"}, {.where = exactly(21), .text = "99,5%"},
        {.where = exactly(22), .text = "99,7%"},
    };
}

} // namespace tes::scales
