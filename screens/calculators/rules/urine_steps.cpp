// Rows of the calculation run for the page "Моча:": urine osmolality,
// clearances, water fractions, antidiuretic hormone and aldosterone, sodium
// and potassium handling, with the ranges of their icons.
//
// Two values recur: the minute diuresis v = daily volume / 24 / 60 (ml/min)
// and the urine concentration of a daily amount, U(X) = X / daily volume ×
// 1000 (mmol/l). Fields are read in the order the formulas name them.

#include "screens/calculators/rules/calculation.h"
#include "screens/calculators/rules/indicators.h"

#include "framework/core/errors.h"

namespace tes::calculators {

using calc::fixed;
using calc::Picture;
using calc::range;
using calc::Step;
using calc::step;
using calc::Values;

namespace {

// Expected daily urinary creatinine per kg of ideal weight, mmol.
constexpr double kMaleCreatinineMmolPerKg = 0.20;
constexpr double kFemaleCreatinineMmolPerKg = 0.16;

// Minute diuresis, ml/min.
double minuteDiuresis(const Values &v) { return v(names::urineVolume) / 24 / 60; }

// Urine concentration of an amount typed per day, mmol/l.
double concentration(const Values &v, const QString &dailyAmount)
{
    const double amount = v(dailyAmount);
    return fdiv(amount, v(names::urineVolume)) * 1000;
}

} // namespace

std::vector<Step> urineSteps()
{
    std::vector<Step> steps;

    // The specific gravity's points: 1018 and 1,018 both give 18.
    const auto points = [](const Values &v) {
        const std::optional<double> g = gravityPoints(v(names::urineGravity));
        if (!g)
            v.noValue();
        return *g;
    };
    steps.push_back(
        step(46, {names::urineGravity}, false, {},
             {{names::urineOsmolality, fixed(5, 1), [points](const Values &v) { return points(v) * 33.3; }},
              {names::urineOsmoticPressure, fixed(6, 1), [points](const Values &v) { return points(v) * 75.59; }}}));
    steps.push_back(step(47, {names::urineCreatinine, names::urineVolume, names::creatinine}, false, {},
                         {{names::endogenousCreatinineClearance, fixed(5, 1), [](const Values &v) {
                               const double urineCreatinine = concentration(v, names::urineCreatinine);
                               const double diuresis = minuteDiuresis(v);
                               return fdiv(urineCreatinine * diuresis, v(names::creatinine));
                           }}}));
    steps.push_back(step(48, {names::age}, false, {names::endogenousCreatinineClearance, names::bodySurface},
                         {{names::glomerularFiltration, fixed(5, 1), [](const Values &v) {
                               const double clearance = v(names::endogenousCreatinineClearance);
                               const double perSurface = fdiv(clearance * 1.73, v(names::bodySurface));
                               return fdiv(perSurface * 115, 173 - v(names::age));
                           }}}));
    // Urea clearance by the minute diuresis: plain above 2 ml/min, by its
    // square root from 0,35, at 0,35 below.
    steps.push_back(step(49, {names::urineVolume, names::urea, names::urineUrea}, false, {},
                         {{names::ureaClearance, fixed(5, 1), [](const Values &v) {
                               const double urineUrea = v(names::urineUrea);
                               const double r = fdiv(urineUrea, v(names::urea));
                               const double diuresis = minuteDiuresis(v);
                               if (diuresis >= 2)
                                   return r * diuresis;
                               if (diuresis >= 0.35)
                                   return fsqrt(diuresis) * r;
                               return r * 0.35;
                           }}}));
    steps.push_back(step(50, {names::urineVolume, names::urineCreatinine, names::creatinine}, false, {},
                         {{names::waterReabsorbedFraction, fixed(5, 1),
                           [](const Values &v) {
                               const double creatinine = v(names::creatinine);
                               return (1 - fdiv(creatinine, concentration(v, names::urineCreatinine))) * 100;
                           }},
                          {names::waterExcretedFraction, fixed(5, 1), [](const Values &v) {
                               const double creatinine = v(names::creatinine);
                               return fdiv(creatinine, concentration(v, names::urineCreatinine)) * 100;
                           }}}));
    steps.push_back(step(51, {}, false, {names::urineOsmolality, names::plasmaOsmolarity},
                         {{names::concentrationCoefficient, fixed(5, 1), [](const Values &v) {
                               const double urine = v(names::urineOsmolality);
                               return fdiv(urine, v(names::plasmaOsmolarity));
                           }}}));
    steps.push_back(step(52, {names::urineVolume}, false, {names::urineOsmolality, names::plasmaOsmolarity},
                         {{names::osmoticClearance, fixed(5, 1), [](const Values &v) {
                               const double urine = v(names::urineOsmolality);
                               const double diuresis = minuteDiuresis(v);
                               return fdiv(urine * diuresis, v(names::plasmaOsmolarity));
                           }}}));
    steps.push_back(step(53, {names::urineVolume}, false, {names::osmoticClearance},
                         {{names::freeWaterClearance, fixed(5, 1),
                           [](const Values &v) { return minuteDiuresis(v) - v(names::osmoticClearance); }},
                          {names::reabsorbedWater, fixed(5, 1), [](const Values &v) {
                               const double osmotic = v(names::osmoticClearance);
                               return osmotic - minuteDiuresis(v);
                           }}}));
    steps.push_back(step(54, {}, false, {names::plasmaOsmolarity},
                         {{names::antidiureticHormone, fixed(5, 1),
                           [](const Values &v) { return v(names::plasmaOsmolarity) * 0.0282 - 8.41; }}}));
    steps.push_back(step(55, {names::urineSodium, names::sodium, names::urineVolume}, false, {},
                         {{names::sodiumClearance, fixed(5, 1),
                           [](const Values &v) {
                               const double urineSodium = concentration(v, names::urineSodium);
                               const double ratio = fdiv(urineSodium, v(names::sodium));
                               return ratio * minuteDiuresis(v);
                           }},
                          {names::sodiumFreeWaterClearance, fixed(5, 1), [](const Values &v) {
                               const double urineSodium = concentration(v, names::urineSodium);
                               const double sodium = v(names::sodium);
                               return fdiv(urineSodium - sodium, sodium) * minuteDiuresis(v);
                           }}}));
    // The excretion fractions in %.
    steps.push_back(
        step(56, {names::urineVolume, names::urineSodium, names::sodium, names::creatinine, names::urineCreatinine},
             false, {}, {{names::sodiumExcretionFraction, fixed(5, 2), [](const Values &v) {
                              const double creatinine = v(names::creatinine);
                              const double urineSodium = concentration(v, names::urineSodium);
                              const double sodiumRatio = fdiv(urineSodium, v(names::sodium));
                              return fdiv(creatinine * sodiumRatio, concentration(v, names::urineCreatinine)) * 100;
                          }}}));
    // The potassium clearance in ml/min, as that of sodium.
    steps.push_back(step(57, {names::urineVolume, names::urinePotassium, names::potassium}, false, {},
                         {{names::potassiumClearance, fixed(5, 1), [](const Values &v) {
                               const double urinePotassium = concentration(v, names::urinePotassium);
                               const double ratio = fdiv(urinePotassium, v(names::potassium));
                               return ratio * minuteDiuresis(v);
                           }}}));
    steps.push_back(step(
        58, {names::urineVolume, names::urinePotassium, names::potassium, names::creatinine, names::urineCreatinine},
        false, {}, {{names::potassiumExcretionFraction, fixed(5, 1), [](const Values &v) {
                         const double creatinine = v(names::creatinine);
                         const double urinePotassium = concentration(v, names::urinePotassium);
                         const double potassiumRatio = fdiv(urinePotassium, v(names::potassium));
                         return fdiv(creatinine * potassiumRatio, concentration(v, names::urineCreatinine)) * 100;
                     }}}));
    // The daily creatinine over the one expected for the ideal weight of the
    // patient's height (as shown): 0,20 mmol/kg a day for a man, 0,16 for a
    // woman.
    steps.push_back(step(62, {names::urineCreatinine}, true, {names::idealWeight},
                         {{names::creatinineHeightIndex, fixed(5, 1), [](const Values &v) {
                               const double urineCreatinine = v(names::urineCreatinine);
                               const double perKg = v.male() ? kMaleCreatinineMmolPerKg : kFemaleCreatinineMmolPerKg;
                               return fdiv(urineCreatinine, v(names::idealWeight) * perKg) * 100;
                           }}}));
    steps.push_back(step(63, {names::urineSodium, names::urineVolume}, false, {},
                         {{names::urineAldosterone, fixed(5, 1), [](const Values &v) {
                               const double u = concentration(v, names::urineSodium);
                               return (0.112 * u + 107.138) - u * u * 0.0002;
                           }}}));
    return steps;
}

std::vector<calc::IconRow> urineIcons()
{
    const calc::Grade info = calc::always(Picture::Info);
    return {
        {names::urineOsmolalityIcon, names::urineOsmolality, range(830, 870)},
        {names::urineOsmoticPressureIcon, names::urineOsmoticPressure, range(1889, 1963)},
        {names::endogenousCreatinineClearanceIcon, names::endogenousCreatinineClearance, range(80, 160)},
        {names::glomerularFiltrationIcon, names::glomerularFiltration, range(80, 120)},
        {names::concentrationCoefficientIcon, names::concentrationCoefficient,
         [](double value, const Values &) { return value < 3 ? Picture::Below : Picture::Normal; }},
        {names::potassiumClearanceIcon, names::potassiumClearance, range(5, 15)},
        {names::potassiumExcretionFractionIcon, names::potassiumExcretionFraction, range(4, 19)},
        {names::urineAldosteroneIcon, names::urineAldosterone, range(110, 130)},
        {names::osmoticClearanceIcon, names::osmoticClearance, info},
        {names::freeWaterClearanceIcon, names::freeWaterClearance, info},
        {names::sodiumClearanceIcon, names::sodiumClearance, info},
        {names::sodiumFreeWaterClearanceIcon, names::sodiumFreeWaterClearance, info},
        {names::sodiumExcretionFractionIcon, names::sodiumExcretionFraction, info},
    };
}

} // namespace tes::calculators
