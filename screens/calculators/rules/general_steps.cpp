// Rows of the calculation run for the page "Общие + ОАК + БХ:":
// anthropometrics, circulation, red cell indices, liver enzyme ratios,
// leucocyte intoxication indices, electrolyte deficits and their corrections,
// plasma osmolarity and aldosterone, with the ranges of their icons.
//
// Fields are read into locals in the order the formulas name them, so the
// first bad text in that order is the one the message names.

#include "screens/calculators/rules/calculation.h"
#include "screens/calculators/rules/indicators.h"

#include "framework/core/errors.h"

namespace tes::calculators {

using calc::fixed;
using calc::general;
using calc::Picture;
using calc::range;
using calc::Step;
using calc::step;
using calc::Values;

namespace {

// Potassium in a 7,5% potassium chloride solution, mmol/ml.
constexpr double kPotassiumChlorideMmolPerMl = 1.0;

// A grade by thresholds of its own: `above` when the value exceeds `limit`,
// else `atOrBelow`.
calc::Grade overLimit(double limit, Picture above, Picture atOrBelow)
{
    return [=](double value, const Values &) { return value > limit ? above : atOrBelow; };
}

// The body mass index of one sex: below, normal, borderline, above.
calc::Grade bodyMassIndexBands(double normalFrom, double borderlineFrom, double aboveFrom)
{
    return [=](double value, const Values &) {
        if (value < normalFrom)
            return Picture::Below;
        if (value < borderlineFrom)
            return Picture::Normal;
        if (value < aboveFrom)
            return Picture::Borderline;
        return Picture::Above;
    };
}

// The Schmidt coefficient marks only a value above 0,9 or exactly 0; any
// other value blanks the icon, so no earlier picture stays beside it.
Picture gradeSchmidt(double value, const Values &)
{
    if (value > 0.9)
        return Picture::Above;
    if (value == 0)
        return Picture::Normal;
    return Picture::Blank;
}

} // namespace

std::vector<Step> generalSteps()
{
    std::vector<Step> steps;

    // Frame "Антропометрические данные:"
    steps.push_back(step(1, {names::height}, false, {}, {{names::idealWeight, general(), [](const Values &v) {
                                                              const double height = v(names::height);
                                                              return (height - 100) - (height - 160) / 4;
                                                          }}}));
    // The body surface is first written as a general text, then overwritten
    // with the square root of that text.
    steps.push_back(
        step(2, {names::weight, names::height}, false, {},
             {{names::bodySurface, general(),
               [](const Values &v) {
                   const double weight = v(names::weight);
                   return weight * v(names::height) / 3600;
               }},
              {names::bodySurface, fixed(5, 2), [](const Values &v) { return fsqrt(v(names::bodySurface)); }},
              {names::bodyMassIndex, fixed(5, 1), [](const Values &v) {
                   const double weight = v(names::weight);
                   const double height = v(names::height);
                   const double h = height * height / 10000;
                   return fdiv(weight, h);
               }}}));
    steps.push_back(
        step(3, {names::weight}, false, {names::idealWeight},
             {{names::weightLoss, general(), [](const Values &v) { return v(names::idealWeight) - v(names::weight); }},
              {names::weightLoss, fixed(5, 1),
               [](const Values &v) { return fdiv(v(names::weightLoss), v(names::idealWeight)) * 100; }}}));

    // Frame "Сердечно-сосудистая система:"
    steps.push_back(step(4, {names::diastolicPressure, names::systolicPressure}, false, {},
                         {{names::meanPressure, fixed(6, 1),
                           [](const Values &v) {
                               const double diastolic = v(names::diastolicPressure);
                               const double d = (v(names::systolicPressure) - diastolic) / 3;
                               return diastolic + d;
                           }},
                          {names::pulsePressure, fixed(5, 1), [](const Values &v) {
                               const double diastolic = v(names::diastolicPressure);
                               return v(names::systolicPressure) - diastolic;
                           }}}));
    steps.push_back(step(5, {names::pulse, names::systolicPressure}, false, {},
                         {{names::shockIndex, fixed(4, 1), [](const Values &v) {
                               const double pulse = v(names::pulse);
                               return fdiv(pulse, v(names::systolicPressure));
                           }}}));
    steps.push_back(step(6, {names::pulse, names::diastolicPressure}, false, {},
                         {{names::kerdoIndex, fixed(4, 1), [](const Values &v) {
                               const double diastolic = v(names::diastolicPressure);
                               return (1 - fdiv(diastolic, v(names::pulse))) * 100;
                           }}}));
    steps.push_back(step(7, {names::age, names::diastolicPressure}, false, {names::pulsePressure},
                         {{names::strokeVolume, fixed(5, 1), [](const Values &v) {
                               const double halfPulsePressure = v(names::pulsePressure) / 2;
                               const double diastolicTerm = v(names::diastolicPressure) * 0.6;
                               const double ageTerm = v(names::age) * 0.6;
                               return ((100 + halfPulsePressure) - diastolicTerm) - ageTerm;
                           }}}));
    steps.push_back(step(8, {}, false, {names::bodySurface, names::strokeVolume},
                         {{names::strokeIndex, fixed(5, 1), [](const Values &v) {
                               const double strokeVolume = v(names::strokeVolume);
                               return fdiv(strokeVolume, v(names::bodySurface));
                           }}}));
    steps.push_back(
        step(9, {names::pulse}, false, {names::strokeVolume}, {{names::minuteVolume, fixed(5, 1), [](const Values &v) {
                                                                    const double pulse = v(names::pulse);
                                                                    return pulse * v(names::strokeVolume) / 1000;
                                                                }}}));
    steps.push_back(step(36, {names::systolicPressure, names::haemoglobin, names::pulse, names::respiratoryRate}, false,
                         {}, {{names::compensationCoefficient, fixed(5, 1), [](const Values &v) {
                                   const double haemoglobin = v(names::haemoglobin);
                                   const double systolic = v(names::systolicPressure);
                                   const double rate = v(names::respiratoryRate);
                                   const double pulse = v(names::pulse);
                                   return fdiv(haemoglobin * systolic, rate * pulse);
                               }}}));

    // Right-hand frame "Кровь:". The mean haemoglobin content of a red cell
    // is Hb (g/l) over the red cells (10^12/l), in pg.
    steps.push_back(step(10, {names::haemoglobin, names::redCells}, true, {},
                         {{names::colourIndex, fixed(4, 2),
                           [](const Values &v) {
                               const double haemoglobin = v(names::haemoglobin);
                               const double redCells = v(names::redCells);
                               return v.male() ? fdiv(haemoglobin * 4.5, redCells * 148)
                                               : fdiv(haemoglobin * 4, redCells * 130);
                           }},
                          {names::cellHaemoglobin, fixed(4, 1), [](const Values &v) {
                               const double haemoglobin = v(names::haemoglobin);
                               return fdiv(haemoglobin, v(names::redCells));
                           }}}));
    steps.push_back(step(11, {names::haematocrit, names::redCells}, false, {},
                         {{names::cellVolume, fixed(5, 1), [](const Values &v) {
                               const double haematocrit = v(names::haematocrit);
                               return fdiv(haematocrit * 10, v(names::redCells));
                           }}}));
    steps.push_back(step(12, {names::haematocrit, names::haemoglobin}, false, {},
                         {{names::cellHaemoglobinConcentration, fixed(4, 1), [](const Values &v) {
                               const double haemoglobin = v(names::haemoglobin);
                               return fdiv(haemoglobin * 10, v(names::haematocrit));
                           }}}));
    steps.push_back(step(59, {names::indirectBilirubin, names::haemoglobin}, false, {},
                         {{names::lorieCoefficient, fixed(5, 1), [](const Values &v) {
                               const double haemoglobin = v(names::haemoglobin);
                               return fdiv(haemoglobin, v(names::indirectBilirubin));
                           }}}));
    steps.push_back(step(60, {names::ast, names::alt, names::gldh}, false, {},
                         {{names::schmidtCoefficient, fixed(5, 1), [](const Values &v) {
                               const double alt = v(names::alt);
                               const double ast = v(names::ast);
                               return fdiv(alt + ast, v(names::gldh));
                           }}}));
    steps.push_back(
        step(61, {names::ast, names::alt}, false, {}, {{names::ritisCoefficient, fixed(5, 1), [](const Values &v) {
                                                            const double ast = v(names::ast);
                                                            return fdiv(ast, v(names::alt));
                                                        }}}));
    steps.push_back(
        step(64,
             {names::myelocytes, names::juvenileNeutrophils, names::bandNeutrophils, names::segmentedNeutrophils,
              names::plasmaCells, names::monocytes, names::lymphocytes, names::eosinophils},
             false, {}, {{names::leucocyteIntoxicationIndex, fixed(5, 1), [](const Values &v) {
                              const double plasmaCells = v(names::plasmaCells);
                              const double segmented = v(names::segmentedNeutrophils);
                              const double band = v(names::bandNeutrophils);
                              const double juvenile = v(names::juvenileNeutrophils);
                              const double myelocytes = v(names::myelocytes);
                              const double a =
                                  (plasmaCells + 1) * (segmented + (band * 2 + (juvenile * 3 + myelocytes * 4)));
                              const double eosinophils = v(names::eosinophils);
                              const double lymphocytes = v(names::lymphocytes);
                              const double b = (eosinophils + 1) * (lymphocytes + v(names::monocytes));
                              return fdiv(a, b);
                          }}}));
    steps.push_back(
        step(65, {names::monocytes, names::juvenileNeutrophils, names::bandNeutrophils, names::segmentedNeutrophils},
             false, {}, {{names::nuclearIntoxicationIndex, fixed(5, 2), [](const Values &v) {
                              const double band = v(names::bandNeutrophils);
                              const double juvenile = v(names::juvenileNeutrophils);
                              const double monocytes = v(names::monocytes);
                              return fdiv(band + (juvenile + monocytes), v(names::segmentedNeutrophils));
                          }}}));
    steps.push_back(
        step(66, {names::eosinophils, names::basophils, names::neutrophils, names::monocytes, names::lymphocytes},
             false, {}, {{names::leucocyteShiftIndex, fixed(5, 1), [](const Values &v) {
                              const double neutrophils = v(names::neutrophils);
                              const double basophils = v(names::basophils);
                              const double eosinophils = v(names::eosinophils);
                              const double lymphocytes = v(names::lymphocytes);
                              return fdiv(neutrophils + (basophils + eosinophils), lymphocytes + v(names::monocytes));
                          }}}));
    // Counts and rates without a coefficient show "-".
    steps.push_back(step(67, {names::sedimentationRate, names::whiteCells}, false, {names::leucocyteIntoxicationIndex},
                         {{names::haematologicIntoxicationIndex, fixed(5, 1), [](const Values &v) {
                               const std::optional<double> kL = leucocyteCoefficient(v(names::whiteCells));
                               const std::optional<double> kE = sedimentationCoefficient(v(names::sedimentationRate));
                               const double index = v(names::leucocyteIntoxicationIndex);
                               if (!kL || !kE)
                                   v.noValue();
                               return index * *kL * *kE;
                           }}}));
    steps.push_back(step(68, {names::lymphocytes, names::neutrophils}, false, {},
                         {{names::lymphocyteIndex, fixed(5, 2), [](const Values &v) {
                               const double lymphocytes = v(names::lymphocytes);
                               return fdiv(lymphocytes, v(names::neutrophils));
                           }}}));
    steps.push_back(step(69, {names::neutrophils, names::monocytes}, false, {},
                         {{names::nonspecificToSpecific, fixed(5, 1), [](const Values &v) {
                               const double neutrophils = v(names::neutrophils);
                               return fdiv(neutrophils, v(names::monocytes));
                           }}}));
    // No eosinophils: the ratio has no value ("-"); no lymphocytes: 0.
    steps.push_back(step(70, {names::lymphocytes, names::eosinophils}, false, {},
                         {{names::delayedToImmediate, fixed(5, 1), [](const Values &v) {
                               const double lymphocytes = v(names::lymphocytes);
                               const double eosinophils = v(names::eosinophils);
                               if (eosinophils == 0)
                                   v.noValue();
                               return lymphocytes / eosinophils;
                           }}}));

    // Bottom frame "Кровь:". A deficit keeps its sign (below 0 an excess);
    // the solution that corrects it is proposed only while it is there.
    // 7,5% KCl holds 1,0 mmol of potassium per ml.
    steps.push_back(step(13, {names::potassium, names::weight}, false, {},
                         {{names::potassiumDeficit, fixed(3, 1),
                           [](const Values &v) {
                               const double weight = v(names::weight);
                               return weight * (4.5 - v(names::potassium)) * 0.4;
                           }},
                          {names::potassiumChloride, fixed(3, 1),
                           [](const Values &v) {
                               const double deficit = v(names::potassiumDeficit);
                               return doseFor(deficit, deficit / kPotassiumChlorideMmolPerMl);
                           }},
                          // Glucose moves potassium into the cells: above 4,2 only.
                          {names::glucoseForPotassium, fixed(6, 1), [](const Values &v) {
                               const double weight = v(names::weight);
                               const double excess = v(names::potassium) - 4.2;
                               return doseFor(excess, weight * (excess / 0.25) * 0.2 * 10);
                           }}}));
    steps.push_back(step(14, {names::sodium, names::weight}, false, {},
                         {{names::sodiumDeficit, fixed(3, 1),
                           [](const Values &v) {
                               const double weight = v(names::weight);
                               return weight * (142 - v(names::sodium)) * 0.2;
                           }},
                          {names::sodiumChloride10, fixed(3, 1), [](const Values &v) {
                               const double weight = v(names::weight);
                               const double lack = weight * (142 - v(names::sodium));
                               return doseFor(lack, lack * 0.12);
                           }}}));
    steps.push_back(step(15, {names::calcium, names::totalProtein}, false, {},
                         {{names::ionisedCalcium, fixed(4, 1), [](const Values &v) {
                               const double calcium = v(names::calcium);
                               return fdiv(calcium * 97.2, v(names::totalProtein) + 116.7);
                           }}}));
    steps.push_back(step(16, {names::chloride, names::weight}, false, {},
                         {{names::chlorideDeficit, fixed(5, 1),
                           [](const Values &v) {
                               const double weight = v(names::weight);
                               return weight * (100 - v(names::chloride)) * 0.27;
                           }},
                          {names::sodiumChloride09, fixed(5, 1), [](const Values &v) {
                               const double deficit = v(names::chlorideDeficit);
                               return doseFor(deficit, deficit / 154);
                           }}}));
    // Chloride is given in alkalosis: a base excess above 0.
    steps.push_back(step(18, {names::weight}, false, {names::baseExcess},
                         {{names::chlorideNeed, fixed(4, 1), [](const Values &v) {
                               const double weight = v(names::weight);
                               const double baseExcess = v(names::baseExcess);
                               return doseFor(baseExcess, weight * baseExcess * 0.3);
                           }}}));
    steps.push_back(step(19, {names::sodium, names::glucose, names::urea}, false, {},
                         {{names::plasmaOsmolarity, fixed(5, 1), [](const Values &v) {
                               const double urea = v(names::urea);
                               const double glucose = v(names::glucose);
                               return (urea + (glucose + v(names::sodium) * 1.86)) + 9;
                           }}}));
    steps.push_back(step(20, {names::sodium}, false, {}, {{names::aldosterone, fixed(5, 2), [](const Values &v) {
                                                               const double sodium = v(names::sodium);
                                                               return sodium * (sodium * 0.08) +
                                                                      (1407.53 - sodium * 20.55);
                                                           }}}));
    return steps;
}

std::vector<calc::IconRow> generalIcons()
{
    return {
        {names::idealWeightIcon, names::idealWeight, calc::always(Picture::Normal)},
        {names::bodyMassIndexIcon, names::bodyMassIndex,
         calc::bySex(bodyMassIndexBands(20.7, 26.5, 27.9), bodyMassIndexBands(19.1, 25.9, 27.4),
                     calc::always(Picture::Info))},
        {names::weightLossIcon, names::weightLoss, calc::always(Picture::Info)},
        {names::bodySurfaceIcon, names::bodySurface, calc::always(Picture::Info)},
        {names::meanPressureIcon, names::meanPressure, range(70, 105)},
        {names::pulsePressureIcon, names::pulsePressure, range(40, 60)},
        {names::strokeVolumeIcon, names::strokeVolume, range(55, 90)},
        {names::strokeIndexIcon, names::strokeIndex, range(30, 65)},
        {names::minuteVolumeIcon, names::minuteVolume, range(4, 6)},
        {names::shockIndexIcon, names::shockIndex, overLimit(0.8, Picture::Above, Picture::Normal)},
        {names::kerdoIndexIcon, names::kerdoIndex, calc::always(Picture::Info)},
        {names::compensationCoefficientIcon, names::compensationCoefficient,
         overLimit(11, Picture::Normal, Picture::Below)},
        {names::colourIndexIcon, names::colourIndex, range(0.86, 1.05)},
        {names::cellHaemoglobinIcon, names::cellHaemoglobin, range(27, 33)},
        {names::cellVolumeIcon, names::cellVolume, range(80, 100)},
        {names::cellHaemoglobinConcentrationIcon, names::cellHaemoglobinConcentration, range(32.6, 37)},
        {names::lorieCoefficientIcon, names::lorieCoefficient, range(8, 18.6)},
        {names::schmidtCoefficientIcon, names::schmidtCoefficient, gradeSchmidt},
        {names::ritisCoefficientIcon, names::ritisCoefficient, range(0.91, 1.75)},
        {names::leucocyteIntoxicationIndexIcon, names::leucocyteIntoxicationIndex, range(0.3, 1.5)},
        {names::leucocyteShiftIndexIcon, names::leucocyteShiftIndex, range(1.5, 2.5)},
        {names::haematologicIntoxicationIndexIcon, names::haematologicIntoxicationIndex, range(0.6, 0.8)},
        {names::lymphocyteIndexIcon, names::lymphocyteIndex, range(0.52, 0.62)},
        {names::nonspecificToSpecificIcon, names::nonspecificToSpecific, range(9.5, 11.5)},
        {names::delayedToImmediateIcon, names::delayedToImmediate, range(13, 23)},
        {names::nuclearIntoxicationIndexIcon, names::nuclearIntoxicationIndex,
         overLimit(0.3, Picture::Above, Picture::Normal)},
        {names::ionisedCalciumIcon, names::ionisedCalcium, range(1.1, 1.3)},
        {names::plasmaOsmolarityIcon, names::plasmaOsmolarity, range(280, 293)},
        {names::aldosteroneIcon, names::aldosterone, range(40, 90)},
    };
}

} // namespace tes::calculators
