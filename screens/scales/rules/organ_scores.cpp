#include "screens/scales/rules/organ_scores.h"

#include "framework/core/errors.h"
#include "screens/scales/scales_names.h"

namespace tes::scales {

double meanPressure(double systolic, double diastolic)
{
    return checked(diastolic + checked(systolic - diastolic) / 3);
}

double pressureAdjustedHeartRate(double systolic, double diastolic, double pulse, double cvp)
{
    return checked(fdiv(pulse, meanPressure(systolic, diastolic)) * cvp);
}

namespace {
double logistic(double x)
{
    const double e = fexp(x);
    return e / (1 + e);
}
} // namespace

double odinDeathPercent(long long coefficientHundredths)
{
    return logistic(static_cast<double>(coefficientHundredths - 359) / 100) * 100;
}

double lodMortalityPercent(long long score) { return logistic(-3.4043 + 0.4173 * static_cast<double>(score)) * 100; }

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

std::vector<kit::Band> lodMortalityBands()
{
    // The published equation, rounded once to one decimal.
    return {
        {.low = 0, .high = 0, .text = "3,2%"},    {.low = 1, .high = 1, .text = "4,8%"},
        {.low = 2, .high = 2, .text = "7,1%"},    {.low = 3, .high = 3, .text = "10,4%"},
        {.low = 4, .high = 4, .text = "15,0%"},   {.low = 5, .high = 5, .text = "21,1%"},
        {.low = 6, .high = 6, .text = "28,9%"},   {.low = 7, .high = 7, .text = "38,1%"},
        {.low = 8, .high = 8, .text = "48,4%"},   {.low = 9, .high = 9, .text = "58,7%"},
        {.low = 10, .high = 10, .text = "68,3%"}, {.low = 11, .high = 11, .text = "76,6%"},
        {.low = 12, .high = 12, .text = "83,2%"}, {.low = 13, .high = 13, .text = "88,3%"},
        {.low = 14, .high = 14, .text = "92,0%"}, {.low = 15, .high = 15, .text = "94,6%"},
        {.low = 16, .high = 16, .text = "96,3%"}, {.low = 17, .high = 17, .text = "97,6%"},
        {.low = 18, .high = 18, .text = "98,4%"}, {.low = 19, .high = 19, .text = "98,9%"},
        {.low = 20, .high = 20, .text = "99,3%"}, {.low = 21, .high = 21, .text = "99,5%"},
        {.low = 22, .high = 22, .text = "99,7%"},
    };
}

} // namespace tes::scales
