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
using calc::normalRange;
using calc::onePicture;
using calc::Picture;
using calc::Step;
using calc::step;
using calc::Values;

namespace {

// Expected daily urinary creatinine per kg of ideal weight, mmol.
constexpr double kMaleCreatinineMmolPerKg = 0.20;
// Used by step 62 through v.male(), the only step here that depends on sex.
constexpr double kFemaleCreatinineMmolPerKg = 0.16;

// Minute diuresis, ml/min.
double minuteDiuresis(const Values &v) { return v(names::urineVolume) / 24 / 60; }

// Urine concentration of an amount typed per day, mmol/l.
double concentration(const Values &v, const QString &dailyAmount)
{
    // Bound first because the order in which C++ evaluates the arguments of fdiv is not fixed.
    // This keeps the daily amount read before the volume, in the order the formulas name them.
    const double amount = v(dailyAmount);
    // For example, CrU 12 mmol/day and Д 1500 ml give 12 / 1500 × 1000 = 8 mmol/l.
    return fdiv(amount, v(names::urineVolume)) * 1000;
}

} // namespace

// Each step gets a number, the fields it reads, a flag that is true only for step 62 (the one
// calling v.male()), the earlier results it reads, and its outputs. The steps follow the order of
// notations() for this page.
std::vector<Step> urineSteps()
{
    std::vector<Step> steps;

    // The specific gravity's points: 1018 and 1,018 both give 18.
    const auto points = [](const Values &v) {
        // gravityPoints accepts both the 1018 and 1,018 forms and gives no value for anything
        // else.
        const std::optional<double> g = gravityPoints(v(names::urineGravity));
        if (!g)
            v.noValue();
        return *g;
    };
    // Both outputs scale the same gravity points. 1018 gives 18 × 33,3 = 599,4 and 18 × 75,59 =
    // 1360,62, matching the two notations for this result.
    steps.push_back(
        step(46, {names::urineGravity}, false, {},
             {{names::urineOsmolality, fixed(5, 1), [points](const Values &v) { return points(v) * 33.3; }},
              {names::urineOsmoticPressure, fixed(6, 1), [points](const Values &v) { return points(v) * 75.59; }}}));
    // U × v / P. For example, CrU 12, Д 1440 and Cr 0,1 give U ≈ 8,333, v = 1 and ≈ 83,3 ml/min.
    steps.push_back(step(47, {names::urineCreatinine, names::urineVolume, names::creatinine}, false, {},
                         {{names::endogenousCreatinineClearance, fixed(5, 1), [](const Values &v) {
                               const double urineCreatinine = concentration(v, names::urineCreatinine);
                               const double diuresis = minuteDiuresis(v);
                               return fdiv(urineCreatinine * diuresis, v(names::creatinine));
                           }}}));
    // Reads the clearance from step 47 and the body surface from the general page's steps. Ccr
    // 83,3, ППТ 1,8 and age 40 give 83,3 × 1,73 / 1,8 ≈ 80,06, then × 115 / 133 ≈ 69,2.
    steps.push_back(step(48, {names::age}, false, {names::endogenousCreatinineClearance, names::bodySurface},
                         {{names::glomerularFiltration, fixed(5, 1), [](const Values &v) {
                               const double clearance = v(names::endogenousCreatinineClearance);
                               // Corrects the clearance to a surface of 1,73 m² before the age
                               // factor.
                               const double perSurface = fdiv(clearance * 1.73, v(names::bodySurface));
                               return fdiv(perSurface * 115, 173 - v(names::age));
                           }}}));
    // Urea clearance by the minute diuresis: plain above 2 ml/min, by its
    // square root from 0,35, at 0,35 below.
    steps.push_back(step(49, {names::urineVolume, names::urea, names::urineUrea}, false, {},
                         {{names::ureaClearance, fixed(5, 1), [](const Values &v) {
                               // Each value is bound in its own statement so that UreaU, Urea and
                               // Д are read in that order.
                               const double urineUrea = v(names::urineUrea);
                               const double r = fdiv(urineUrea, v(names::urea));
                               const double diuresis = minuteDiuresis(v);
                               // With Д 4320, v is 3 and the plain form applies.
                               if (diuresis >= 2)
                                   return r * diuresis;
                               // With Д 720, v is 0,5, so the result is about 0,707 × r.
                               if (diuresis >= 0.35)
                                   return fsqrt(diuresis) * r;
                               // Below 0,35 ml/min the factor stays at 0,35: Д 360 (0,25 ml/min)
                               // still gives 0,35 × r.
                               return r * 0.35;
                           }}}));
    // The two fractions add up to 100. For example, Cr 0,1 against a urine concentration of 8,333
    // gives 1,2 % excreted and 98,8 % reabsorbed.
    steps.push_back(step(50, {names::urineVolume, names::urineCreatinine, names::creatinine}, false, {},
                         {{names::waterReabsorbedFraction, fixed(5, 1),
                           [](const Values &v) {
                               // Read before the concentration, matching the order "Cr / (CrU / Д
                               // × 1000)" of the notation.
                               const double creatinine = v(names::creatinine);
                               return (1 - fdiv(creatinine, concentration(v, names::urineCreatinine))) * 100;
                           }},
                          {names::waterExcretedFraction, fixed(5, 1), [](const Values &v) {
                               const double creatinine = v(names::creatinine);
                               return fdiv(creatinine, concentration(v, names::urineCreatinine)) * 100;
                           }}}));
    // Reads no field, only the urine osmolality from step 46 and the plasma osmolarity from the
    // general page.
    steps.push_back(step(51, {}, false, {names::urineOsmolality, names::plasmaOsmolarity},
                         {{names::concentrationCoefficient, fixed(5, 1), [](const Values &v) {
                               const double urine = v(names::urineOsmolality);
                               return fdiv(urine, v(names::plasmaOsmolarity));
                           }}}));
    // ОсмМ × v / ОсмП, with the minute diuresis taken from the field and the two osmotic values
    // taken from earlier results.
    steps.push_back(step(52, {names::urineVolume}, false, {names::urineOsmolality, names::plasmaOsmolarity},
                         {{names::osmoticClearance, fixed(5, 1), [](const Values &v) {
                               const double urine = v(names::urineOsmolality);
                               const double diuresis = minuteDiuresis(v);
                               return fdiv(urine * diuresis, v(names::plasmaOsmolarity));
                           }}}));
    // The two outputs are negatives of each other. With v = 1 and Сосм 2,1, the first is −1,1 and
    // the second 1,1.
    steps.push_back(step(53, {names::urineVolume}, false, {names::osmoticClearance},
                         {{names::freeWaterClearance, fixed(5, 1),
                           [](const Values &v) { return minuteDiuresis(v) - v(names::osmoticClearance); }},
                          {names::reabsorbedWater, fixed(5, 1), [](const Values &v) {
                               const double osmotic = v(names::osmoticClearance);
                               return osmotic - minuteDiuresis(v);
                           }}}));
    // A linear estimate from the plasma osmolarity only, so the step reads no field.
    steps.push_back(step(54, {}, false, {names::plasmaOsmolarity},
                         {{names::antidiureticHormone, fixed(5, 1),
                           [](const Values &v) { return v(names::plasmaOsmolarity) * 0.0282 - 8.41; }}}));
    steps.push_back(step(55, {names::urineSodium, names::sodium, names::urineVolume}, false, {},
                         {{names::sodiumClearance, fixed(5, 1),
                           [](const Values &v) {
                               // The urine sodium concentration over the plasma one, times v. Both
                               // outputs compute the concentration again and read each field in
                               // the formula's order.
                               const double urineSodium = concentration(v, names::urineSodium);
                               const double ratio = fdiv(urineSodium, v(names::sodium));
                               return ratio * minuteDiuresis(v);
                           }},
                          {names::sodiumFreeWaterClearance, fixed(5, 1), [](const Values &v) {
                               const double urineSodium = concentration(v, names::urineSodium);
                               const double sodium = v(names::sodium);
                               // (U − P) / P × v. It is negative when the urine sodium
                               // concentration is below the plasma one.
                               return fdiv(urineSodium - sodium, sodium) * minuteDiuresis(v);
                           }}}));
    // The excretion fractions in %.
    steps.push_back(
        step(56, {names::urineVolume, names::urineSodium, names::sodium, names::creatinine, names::urineCreatinine},
             false, {}, {{names::sodiumExcretionFraction, fixed(5, 2), [](const Values &v) {
                              // Read first to follow the notation "Cr × (NaU / Д × 1000 / Na) /
                              // (CrU / Д × 1000) × 100". Of all the outputs here, only this one is
                              // written with fixed(5, 2).
                              const double creatinine = v(names::creatinine);
                              const double urineSodium = concentration(v, names::urineSodium);
                              const double sodiumRatio = fdiv(urineSodium, v(names::sodium));
                              return fdiv(creatinine * sodiumRatio, concentration(v, names::urineCreatinine)) * 100;
                          }}}));
    // The potassium clearance in ml/min, as that of sodium.
    steps.push_back(step(57, {names::urineVolume, names::urinePotassium, names::potassium}, false, {},
                         {{names::potassiumClearance, fixed(5, 1), [](const Values &v) {
                               // The same scheme as the sodium clearance, with potassium values.
                               const double urinePotassium = concentration(v, names::urinePotassium);
                               const double ratio = fdiv(urinePotassium, v(names::potassium));
                               return ratio * minuteDiuresis(v);
                           }}}));
    steps.push_back(step(
        58, {names::urineVolume, names::urinePotassium, names::potassium, names::creatinine, names::urineCreatinine},
        false, {}, {{names::potassiumExcretionFraction, fixed(5, 1), [](const Values &v) {
                         // Same order and formula as the sodium excretion fraction, with potassium
                         // in place of sodium.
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
                               // For a man with НМТ 65 and CrU 12: 12 / (65 × 0,20) × 100 ≈ 92,3
                               // %.
                               const double urineCreatinine = v(names::urineCreatinine);
                               const double perKg = v.male() ? kMaleCreatinineMmolPerKg : kFemaleCreatinineMmolPerKg;
                               return fdiv(urineCreatinine, v(names::idealWeight) * perKg) * 100;
                           }}}));
    steps.push_back(step(63, {names::urineSodium, names::urineVolume}, false, {},
                         {{names::urineAldosterone, fixed(5, 1), [](const Values &v) {
                               // The concentration is computed once and used twice. NaU 150 with Д
                               // 1500 gives u = 100, and 11,2 + 107,138 − 2 = 116,338.
                               const double u = concentration(v, names::urineSodium);
                               return (0.112 * u + 107.138) - u * u * 0.0002;
                           }}}));
    return steps;
}

// One indicator for each output above, each tied to the same results frame. A scale made with
// normalRange takes its bounds and unit suffix as text, and onePicture gives a single picture for
// every value.
std::vector<calc::Indicator> urineIndicators()
{
    // Listed in the order in which the steps write their outputs.
    return {
        {.label = names::urineOsmolality,
         .caption = "Осмотическая концентрация мочи (U осм) мосм\\кг Н2О:",
         .icon = names::urineOsmolalityIcon,
         .block = names::urineResultsFrame,
         .scale = normalRange("830", "870", " мосм\\кг Н2О")},
        {.label = names::urineOsmoticPressure,
         .caption = "Осмолярное давление мочи (U осм) кПа:",
         .icon = names::urineOsmoticPressureIcon,
         .block = names::urineResultsFrame,
         .scale = normalRange("1889", "1963", " кПа")},
        {.label = names::endogenousCreatinineClearance,
         .caption = "Клиренс эндогенного креатинина (C creat) мл\\мин:",
         .icon = names::endogenousCreatinineClearanceIcon,
         .block = names::urineResultsFrame,
         .scale = normalRange("80", "160", " мл\\мин")},
        {.label = names::glomerularFiltration,
         .caption = "Клубочковая фильтрация (мл\\мин):",
         .icon = names::glomerularFiltrationIcon,
         .block = names::urineResultsFrame,
         .scale = normalRange("80", "120", " мл\\мин")},
        {.label = names::ureaClearance,
         .caption = "Клиренс мочевины:",
         .icon = names::ureaClearanceIcon,
         .block = names::urineResultsFrame},
        {.label = names::waterReabsorbedFraction,
         .caption = "Реабсорбируемая фракция воды (%):",
         .icon = names::waterReabsorbedFractionIcon,
         .block = names::urineResultsFrame},
        {.label = names::waterExcretedFraction,
         .caption = "Экскретируемая фракция воды (%):",
         .icon = names::waterExcretedFractionIcon,
         .block = names::urineResultsFrame},
        // The lower grades of the notes (below 2, 1.0, 0.5) are not the icon's: it shows below under 3.
        {.label = names::concentrationCoefficient,
         .caption = "Концентрационный коэффициент:",
         .icon = names::concentrationCoefficientIcon,
         .block = names::urineResultsFrame,
         .scale = {.grades = {{.picture = Picture::Normal, .where = atLeast(3), .lines = {"Норма: 3.0"}},
                              {.picture = Picture::Below, .where = below(3)}}},
         .notes = {"Интегральная характеристика концентрационной функции почек",
                   "менее 2: снижение концентрационной функц. почек",
                   "1.0: при олиго- или анурии - тяжелая почечная недостаточность", "0.5: - гипергидратация"}},
        {.label = names::osmoticClearance,
         .caption = "Осмотический клиренс:",
         .icon = names::osmoticClearanceIcon,
         .block = names::urineResultsFrame,
         .scale = onePicture(Picture::Info),
         .notes = {"Количественное выражение объема плазмы, очищаемого почкой от осмотически активных веществ"}},
        {.label = names::freeWaterClearance,
         .caption = "Клиренс осмотически свободной воды:",
         .icon = names::freeWaterClearanceIcon,
         .block = names::urineResultsFrame,
         .scale = onePicture(Picture::Info),
         .notes = {"Количественный критерий водовыделительной способности почек",
                   "Отрицательная величина указывает на реабсорбцию данного количества свободной воды и поступление ее "
                   "во внутрисосудистое русло!"}},
        {.label = names::reabsorbedWater,
         .caption = "Объем реабсорбируемой воды:",
         .icon = names::reabsorbedWaterIcon,
         .block = names::urineResultsFrame},
        {.label = names::antidiureticHormone,
         .caption = "Концентрация антидиуретического гормона (АДГ):",
         .icon = names::antidiureticHormoneIcon,
         .block = names::urineResultsFrame},
        {.label = names::sodiumClearance,
         .caption = "Клиренс натрия (мл\\мин):",
         .icon = names::sodiumClearanceIcon,
         .block = names::urineResultsFrame,
         .scale = onePicture(Picture::Info),
         .notes = {"Характеризует объем жидкости с концентрацией натрия, равной его уровню в плазме крови, который "
                   "экскретируется почкой"}},
        {.label = names::sodiumFreeWaterClearance,
         .caption = "Клиренс безнатриевой воды (мл\\мин):",
         .icon = names::sodiumFreeWaterClearanceIcon,
         .block = names::urineResultsFrame,
         .scale = onePicture(Picture::Info),
         .notes = {"Отражает участие натрийуретической функции почек в поддержании эффективного осмотического давления",
                   "Может быть как положительным, так и отрицательным!"}},
        // "Норма: менее 1%" is a note: the icon shows the information picture for any value.
        {.label = names::sodiumExcretionFraction,
         .caption = "Фракционная экскреция натрия (%):",
         .icon = names::sodiumExcretionFractionIcon,
         .block = names::urineResultsFrame,
         .scale = onePicture(Picture::Info),
         .notes = {"Норма: менее 1%", "Повышение: острый канальцевый некроз: неолигурическая ОПН - до 2.3%, олиго- и "
                                      "анурическая ОПН - 3.5% и выше! "}},
        {.label = names::potassiumClearance,
         .caption = "Клиренс калия (мл\\мин):",
         .icon = names::potassiumClearanceIcon,
         .block = names::urineResultsFrame,
         .scale = normalRange("5", "15", " мл\\мин")},
        {.label = names::potassiumExcretionFraction,
         .caption = "Фракционная экскреция калия (%):",
         .icon = names::potassiumExcretionFractionIcon,
         .block = names::urineResultsFrame,
         .scale = normalRange("4", "19", "%")},
        {.label = names::creatinineHeightIndex,
         .caption = "Креатинино-ростовый индекс (%):",
         .icon = names::creatinineHeightIndexIcon,
         .block = names::urineResultsFrame},
        {.label = names::urineAldosterone,
         .caption = "Альдостерон мочи (пг\\мл):",
         .icon = names::urineAldosteroneIcon,
         .block = names::urineResultsFrame,
         .scale = normalRange("110", "130", " пг\\мл.")},
    };
}

} // namespace tes::calculators
