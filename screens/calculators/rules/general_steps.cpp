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
using calc::normalRange;
using calc::onePicture;
using calc::Picture;
using calc::Step;
using calc::step;
using calc::Values;

namespace {

// Potassium in a 7,5% potassium chloride solution, mmol/ml.
constexpr double kPotassiumChlorideMmolPerMl = 1.0;

// One list shared by the mean cell haemoglobin and mean cell volume indicators, so both show the
// same notes.
const QStringList kRedCellSizeNotes = {
    "Увеличение: Полицитемия вызванная тканевой гипоксией, шунтирование крови справа-налево",
    "Снижение: Анемия, острая и хроническая кровопотеря, феохромоцитома, постельный режим, голодание, хроническая "
    "азотемия"};

} // namespace

// Steps are pushed in page order, not by number: 36 follows 9, 59 to 70 follow 12, and 13 to 20
// come last. A step's fourth argument names labels that earlier steps wrote. For example, step 3
// reads idealWeight from step 1, and step 8 reads bodySurface and strokeVolume from steps 2 and 7.
// Each of those producers must stay ahead of its reader. Within one step the outputs run in list
// order, so a later output may read an earlier one. Step 10 is the only step passing true and the
// only one that calls v.male().
std::vector<Step> generalSteps()
{
    std::vector<Step> steps;

    // Frame "Антропометрические данные:"
    steps.push_back(step(1, {names::height}, false, {}, {{names::idealWeight, general(), [](const Values &v) {
                                                              // For a height of 170 cm: (170 − 100) − (170 − 160)
                                                              // / 4 = 70 − 2.5 = 67.5 kg.
                                                              const double height = v(names::height);
                                                              return (height - 100) - (height - 160) / 4;
                                                          }}}));
    // The body surface is first written as a general text, then overwritten
    // with the square root of that text.
    steps.push_back(
        step(2, {names::weight, names::height}, false, {},
             {{names::bodySurface, general(),
               [](const Values &v) {
                   // For 70 kg and 170 cm, the first output gives 70 × 170 / 3600 = 3.306. The
                   // second output replaces that with its square root, about 1.82 m².
                   const double weight = v(names::weight);
                   return weight * v(names::height) / 3600;
               }},
              {names::bodySurface, fixed(5, 2), [](const Values &v) { return fsqrt(v(names::bodySurface)); }},
              {names::bodyMassIndex, fixed(5, 1), [](const Values &v) {
                   const double weight = v(names::weight);
                   const double height = v(names::height);
                   // The height in metres, squared: 170 cm gives 2.89. A weight of 70 kg then
                   // gives an index of 70 / 2.89 ≈ 24.2.
                   const double h = height * height / 10000;
                   return fdiv(weight, h);
               }}}));
    // The first output writes the gap in kg and the second replaces it with that gap as a
    // percentage of the ideal weight. For an ideal weight of 67.5 kg and a weight of 60 kg: 7.5
    // kg, then 7.5 / 67.5 × 100 ≈ 11.1 %. A weight above the ideal gives a negative value.
    steps.push_back(
        step(3, {names::weight}, false, {names::idealWeight},
             {{names::weightLoss, general(), [](const Values &v) { return v(names::idealWeight) - v(names::weight); }},
              {names::weightLoss, fixed(5, 1),
               [](const Values &v) { return fdiv(v(names::weightLoss), v(names::idealWeight)) * 100; }}}));

    // Frame "Сердечно-сосудистая система:"
    steps.push_back(step(4, {names::diastolicPressure, names::systolicPressure}, false, {},
                         {{names::meanPressure, fixed(6, 1),
                           [](const Values &v) {
                               // Diastolic plus a third of the pulse pressure: 120/80 gives 80 +
                               // 40 / 3 ≈ 93.3.
                               const double diastolic = v(names::diastolicPressure);
                               const double d = (v(names::systolicPressure) - diastolic) / 3;
                               return diastolic + d;
                           }},
                          {names::pulsePressure, fixed(5, 1), [](const Values &v) {
                               // Systolic minus diastolic: 120/80 gives 40. Step 7 reads this
                               // label, so step 4 must run before it.
                               const double diastolic = v(names::diastolicPressure);
                               return v(names::systolicPressure) - diastolic;
                           }}}));
    steps.push_back(step(5, {names::pulse, names::systolicPressure}, false, {},
                         {{names::shockIndex, fixed(4, 1), [](const Values &v) {
                               // Pulse over systolic: a pulse of 90 at 120 mm Hg gives 0.75, which
                               // the icon grades against its 0.8 threshold.
                               const double pulse = v(names::pulse);
                               return fdiv(pulse, v(names::systolicPressure));
                           }}}));
    steps.push_back(step(6, {names::pulse, names::diastolicPressure}, false, {},
                         {{names::kerdoIndex, fixed(4, 1), [](const Values &v) {
                               // (1 − diastolic / pulse) × 100. A diastolic of 70 with a pulse of
                               // 80 gives 12.5. A diastolic equal to the pulse gives 0, and a
                               // diastolic above the pulse gives a negative value.
                               const double diastolic = v(names::diastolicPressure);
                               return (1 - fdiv(diastolic, v(names::pulse))) * 100;
                           }}}));
    steps.push_back(step(7, {names::age, names::diastolicPressure}, false, {names::pulsePressure},
                         {{names::strokeVolume, fixed(5, 1), [](const Values &v) {
                               // 100 + PP / 2 − 0.6 × diastolic − 0.6 × age. PP 40, diastolic 80
                               // and age 40 give 100 + 20 − 48 − 24 = 48 ml.
                               const double halfPulsePressure = v(names::pulsePressure) / 2;
                               const double diastolicTerm = v(names::diastolicPressure) * 0.6;
                               const double ageTerm = v(names::age) * 0.6;
                               return ((100 + halfPulsePressure) - diastolicTerm) - ageTerm;
                           }}}));
    steps.push_back(step(8, {}, false, {names::bodySurface, names::strokeVolume},
                         {{names::strokeIndex, fixed(5, 1), [](const Values &v) {
                               // Stroke volume over body surface, both from earlier steps: 48 /
                               // 1.82 ≈ 26.4.
                               const double strokeVolume = v(names::strokeVolume);
                               return fdiv(strokeVolume, v(names::bodySurface));
                           }}}));
    steps.push_back(
        step(9, {names::pulse}, false, {names::strokeVolume}, {{names::minuteVolume, fixed(5, 1), [](const Values &v) {
                                                                    // Pulse times stroke volume, with ml turned into l
                                                                    // by dividing by 1000: 80 × 48 / 1000 = 3.84 l/min.
                                                                    const double pulse = v(names::pulse);
                                                                    return pulse * v(names::strokeVolume) / 1000;
                                                                }}}));
    steps.push_back(step(36, {names::systolicPressure, names::haemoglobin, names::pulse, names::respiratoryRate}, false,
                         {}, {{names::compensationCoefficient, fixed(5, 1), [](const Values &v) {
                                   // (Hb × systolic) / (respiratory rate × pulse). Hb 140,
                                   // systolic 120, rate 16 and pulse 80 give 16800 / 1280 ≈ 13.1,
                                   // which the icon shows as normal since it is above 11.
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
                               // The constants are the reference Hb and red cell count of each
                               // sex. A man with Hb 148 and 4.5 red cells gives exactly 1.0, as
                               // does a woman with Hb 130 and 4.0. When v.male() is false, the
                               // second formula applies.
                               const double haemoglobin = v(names::haemoglobin);
                               const double redCells = v(names::redCells);
                               return v.male() ? fdiv(haemoglobin * 4.5, redCells * 148)
                                               : fdiv(haemoglobin * 4, redCells * 130);
                           }},
                          {names::cellHaemoglobin, fixed(4, 1), [](const Values &v) {
                               // Hb 140 over 4.5 red cells gives about 31.1 pg.
                               const double haemoglobin = v(names::haemoglobin);
                               return fdiv(haemoglobin, v(names::redCells));
                           }}}));
    steps.push_back(step(11, {names::haematocrit, names::redCells}, false, {},
                         {{names::cellVolume, fixed(5, 1), [](const Values &v) {
                               // Haematocrit in percent times 10 over the red cells: 42 × 10 / 4.5
                               // ≈ 93.3 fl.
                               const double haematocrit = v(names::haematocrit);
                               return fdiv(haematocrit * 10, v(names::redCells));
                           }}}));
    steps.push_back(step(12, {names::haematocrit, names::haemoglobin}, false, {},
                         {{names::cellHaemoglobinConcentration, fixed(4, 1), [](const Values &v) {
                               // Hb times 10 over haematocrit: 140 × 10 / 42 ≈ 33.3.
                               const double haemoglobin = v(names::haemoglobin);
                               return fdiv(haemoglobin * 10, v(names::haematocrit));
                           }}}));
    steps.push_back(step(59, {names::indirectBilirubin, names::haemoglobin}, false, {},
                         {{names::lorieCoefficient, fixed(5, 1), [](const Values &v) {
                               // Hb over indirect bilirubin: 140 / 12 ≈ 11.7, inside the 8 to 18.6
                               // range.
                               const double haemoglobin = v(names::haemoglobin);
                               return fdiv(haemoglobin, v(names::indirectBilirubin));
                           }}}));
    steps.push_back(step(60, {names::ast, names::alt, names::gldh}, false, {},
                         {{names::schmidtCoefficient, fixed(5, 1), [](const Values &v) {
                               // (ALT + AST) / GLDH. The inputs are listed as AST, ALT, GLDH, but
                               // ALT is read first, which decides which bad field the message
                               // names.
                               const double alt = v(names::alt);
                               const double ast = v(names::ast);
                               return fdiv(alt + ast, v(names::gldh));
                           }}}));
    steps.push_back(
        step(61, {names::ast, names::alt}, false, {}, {{names::ritisCoefficient, fixed(5, 1), [](const Values &v) {
                                                            // AST over ALT: 30 / 25 = 1.2.
                                                            const double ast = v(names::ast);
                                                            return fdiv(ast, v(names::alt));
                                                        }}}));
    steps.push_back(
        step(64,
             {names::myelocytes, names::juvenileNeutrophils, names::bandNeutrophils, names::segmentedNeutrophils,
              names::plasmaCells, names::monocytes, names::lymphocytes, names::eosinophils},
             false, {}, {{names::leucocyteIntoxicationIndex, fixed(5, 1), [](const Values &v) {
                              // The numerator weighs the neutrophil forms 1, 2, 3 and 4 from
                              // segmented to myelocytes. The +1 terms keep zero plasma cells or
                              // eosinophils from zeroing a factor. With segmented 60, band 3,
                              // lymphocytes 30, monocytes 5, eosinophils 2 and the rest 0: a = 1 ×
                              // 66 = 66, b = 3 × 35 = 105, giving about 0.63.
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
                              // (band + juvenile + monocytes) / segmented: (3 + 0 + 5) / 60 ≈
                              // 0.13, which the icon shows as normal since it is at most 0.3.
                              const double band = v(names::bandNeutrophils);
                              const double juvenile = v(names::juvenileNeutrophils);
                              const double monocytes = v(names::monocytes);
                              return fdiv(band + (juvenile + monocytes), v(names::segmentedNeutrophils));
                          }}}));
    steps.push_back(
        step(66, {names::eosinophils, names::basophils, names::neutrophils, names::monocytes, names::lymphocytes},
             false, {}, {{names::leucocyteShiftIndex, fixed(5, 1), [](const Values &v) {
                              // (neutrophils + basophils + eosinophils) / (lymphocytes +
                              // monocytes): (63 + 0 + 2) / 35 ≈ 1.86, inside the 1.5 to 2.5 range.
                              const double neutrophils = v(names::neutrophils);
                              const double basophils = v(names::basophils);
                              const double eosinophils = v(names::eosinophils);
                              const double lymphocytes = v(names::lymphocytes);
                              return fdiv(neutrophils + (basophils + eosinophils), lymphocytes + v(names::monocytes));
                          }}}));
    // Counts and rates without a coefficient show "-".
    steps.push_back(step(67, {names::sedimentationRate, names::whiteCells}, false, {names::leucocyteIntoxicationIndex},
                         {{names::haematologicIntoxicationIndex, fixed(5, 1), [](const Values &v) {
                               // Both coefficients are looked up before the index from step 64 is
                               // read. v.noValue() is reached before either optional is
                               // dereferenced whenever one of them is empty.
                               const std::optional<double> kL = leucocyteCoefficient(v(names::whiteCells));
                               const std::optional<double> kE = sedimentationCoefficient(v(names::sedimentationRate));
                               const double index = v(names::leucocyteIntoxicationIndex);
                               if (!kL || !kE)
                                   v.noValue();
                               return index * *kL * *kE;
                           }}}));
    steps.push_back(step(68, {names::lymphocytes, names::neutrophils}, false, {},
                         {{names::lymphocyteIndex, fixed(5, 2), [](const Values &v) {
                               // Lymphocytes over neutrophils: 30 / 63 ≈ 0.48.
                               const double lymphocytes = v(names::lymphocytes);
                               return fdiv(lymphocytes, v(names::neutrophils));
                           }}}));
    steps.push_back(step(69, {names::neutrophils, names::monocytes}, false, {},
                         {{names::nonspecificToSpecific, fixed(5, 1), [](const Values &v) {
                               // Neutrophils over monocytes: 63 / 5 = 12.6.
                               const double neutrophils = v(names::neutrophils);
                               return fdiv(neutrophils, v(names::monocytes));
                           }}}));
    // No eosinophils: the ratio has no value ("-"); no lymphocytes: 0.
    steps.push_back(step(70, {names::lymphocytes, names::eosinophils}, false, {},
                         {{names::delayedToImmediate, fixed(5, 1), [](const Values &v) {
                               // Unlike the other ratios, this uses the "/" operator directly, not
                               // fdiv, so the zero check on eosinophils is what keeps the division
                               // from running on zero. For example, 30 / 2 = 15.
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
                               // A target of 4.5 mmol/l: 70 kg at K 3.5 gives 70 × 1.0 × 0.4 = 28
                               // mmol, and 28 ml of 7.5% KCl. K 5.0 gives −14, an excess, for
                               // which no KCl is proposed.
                               const double weight = v(names::weight);
                               return weight * (4.5 - v(names::potassium)) * 0.4;
                           }},
                          {names::potassiumChloride, fixed(3, 1),
                           [](const Values &v) {
                               // Reads the deficit that the first output of this same step wrote,
                               // so the two outputs must keep this order.
                               const double deficit = v(names::potassiumDeficit);
                               return doseFor(deficit, deficit / kPotassiumChlorideMmolPerMl);
                           }},
                          // Glucose moves potassium into the cells: above 4,2 only.
                          {names::glucoseForPotassium, fixed(6, 1), [](const Values &v) {
                               // The gate is the excess over 4.2, not the deficit. 70 kg at K 5.2
                               // gives an excess of 1.0 and 70 × (1.0 / 0.25) × 0.2 × 10 = 560 ml
                               // of 10% glucose. At K 3.5 the excess is negative and no glucose is
                               // proposed.
                               const double weight = v(names::weight);
                               const double excess = v(names::potassium) - 4.2;
                               return doseFor(excess, weight * (excess / 0.25) * 0.2 * 10);
                           }}}));
    steps.push_back(step(14, {names::sodium, names::weight}, false, {},
                         {{names::sodiumDeficit, fixed(3, 1),
                           [](const Values &v) {
                               // A target of 142 mmol/l: 70 kg at Na 132 gives 70 × 10 × 0.2 = 140
                               // mmol.
                               const double weight = v(names::weight);
                               return weight * (142 - v(names::sodium)) * 0.2;
                           }},
                          {names::sodiumChloride10, fixed(3, 1), [](const Values &v) {
                               // Computed from the unscaled lack rather than from sodiumDeficit,
                               // whose sign is the same, so both are gated alike. 70 kg at Na 132
                               // gives a lack of 700 and 700 × 0.12 = 84 ml.
                               const double weight = v(names::weight);
                               const double lack = weight * (142 - v(names::sodium));
                               return doseFor(lack, lack * 0.12);
                           }}}));
    steps.push_back(step(15, {names::calcium, names::totalProtein}, false, {},
                         {{names::ionisedCalcium, fixed(4, 1), [](const Values &v) {
                               // Ca × 97.2 / (total protein + 116.7): Ca 2.4 with protein 70 gives
                               // 233.28 / 186.7 ≈ 1.25, inside 1.1 to 1.3.
                               const double calcium = v(names::calcium);
                               return fdiv(calcium * 97.2, v(names::totalProtein) + 116.7);
                           }}}));
    steps.push_back(step(16, {names::chloride, names::weight}, false, {},
                         {{names::chlorideDeficit, fixed(5, 1),
                           [](const Values &v) {
                               // A target of 100 mmol/l: 70 kg at Cl 90 gives 70 × 10 × 0.27 = 189
                               // mmol.
                               const double weight = v(names::weight);
                               return weight * (100 - v(names::chloride)) * 0.27;
                           }},
                          {names::sodiumChloride09, fixed(5, 1), [](const Values &v) {
                               // 0.9% sodium chloride carries 154 mmol of chloride per litre, so
                               // 189 mmol needs about 1.23 l, matching the litres in the caption.
                               const double deficit = v(names::chlorideDeficit);
                               return doseFor(deficit, deficit / 154);
                           }}}));
    // Chloride is given in alkalosis: a base excess above 0.
    steps.push_back(step(18, {names::weight}, false, {names::baseExcess},
                         {{names::chlorideNeed, fixed(4, 1), [](const Values &v) {
                               // The base excess is read as a label from the fourth argument, not
                               // from this step's own fields. Weight 70 and base excess 5 give 70
                               // × 5 × 0.3 = 105 mmol, and a base excess of 0 or below proposes
                               // none.
                               const double weight = v(names::weight);
                               const double baseExcess = v(names::baseExcess);
                               return doseFor(baseExcess, weight * baseExcess * 0.3);
                           }}}));
    steps.push_back(step(19, {names::sodium, names::glucose, names::urea}, false, {},
                         {{names::plasmaOsmolarity, fixed(5, 1), [](const Values &v) {
                               // urea + glucose + 1.86 × Na + 9: Na 140, glucose 5 and urea 5 give
                               // 5 + 5 + 260.4 + 9 = 279.4, just under the 280 to 293 range.
                               const double urea = v(names::urea);
                               const double glucose = v(names::glucose);
                               return (urea + (glucose + v(names::sodium) * 1.86)) + 9;
                           }}}));
    steps.push_back(step(20, {names::sodium}, false, {}, {{names::aldosterone, fixed(5, 2), [](const Values &v) {
                                                               // A quadratic in sodium, 0.08 Na² − 20.55 Na +
                                                               // 1407.53. Na 140 gives 1568 − 2877 + 1407.53 =
                                                               // 98.53, above the 40 to 90 range.
                                                               const double sodium = v(names::sodium);
                                                               return sodium * (sodium * 0.08) +
                                                                      (1407.53 - sodium * 20.55);
                                                           }}}));
    return steps;
}

// Each indicator's .label is the label a step writes, and .block is the frame it is shown in. The
// list is grouped by frame, not by step number: the electrolyte deficits and solutions come after
// aldosterone, and ionised calcium comes last. The deficit and solution entries have no icon, so
// resultHints in calculation.cpp gives them no hint, and they carry no scale.
std::vector<calc::Indicator> generalIndicators()
{
    // The body mass index scale is the only one here with .bySex set; its .female ranges hold for
    // a woman and .noSex names a separate picture. A man with index 24.2 falls in fromUpTo(20.7,
    // 26.5) and is shown as normal. A woman at 26.0 falls in fromUpTo(25.9, 27.4) and is shown as
    // borderline. With the step examples above, a shock index of 0.75 is normal and a compensation
    // coefficient of 13.1 is normal.
    return {
        {.label = names::idealWeight,
         .caption = "Нормальная масса тела:",
         .icon = names::idealWeightIcon,
         .block = names::anthropometryFrame,
         .unit = "кг",
         .scale = onePicture(Picture::Normal),
         .notes = {"Определение по формуле Лоренса"}},
        {.label = names::bodySurface,
         .caption = "Площадь поверхности тела:",
         .icon = names::bodySurfaceIcon,
         .block = names::anthropometryFrame,
         .unit = "м2",
         .scale = onePicture(Picture::Info),
         .notes = {"У мужчин в среднем 1.9!", "У женщин в среднем 1.6"}},
        // The shown texts and the thresholds differ: the text calls 26.4 (a woman 25.8) both normal and
        // borderline, and 27.8 (27.3) both borderline and overweight; the icon turns borderline at 26.5
        // (25.9) and overweight at 27.9 (27.4), and tells overweight from obesity apart not at all.
        {.label = names::bodyMassIndex,
         .caption = "Индекс массы тела:",
         .icon = names::bodyMassIndexIcon,
         .block = names::anthropometryFrame,
         .scale = {.grades = {{.picture = Picture::Below,
                               .where = below(20.7),
                               .female = below(19.1),
                               .lines = {"Масса тела снижена (М: менее 20.7) (Ж: менее 19.1)"}},
                              {.picture = Picture::Normal,
                               .where = fromUpTo(20.7, 26.5),
                               .female = fromUpTo(19.1, 25.9),
                               .lines = {"Идеальный вес (М: 20.7-26.4) (Ж: 19.1-25.8)"}},
                              {.picture = Picture::Borderline,
                               .where = fromUpTo(26.5, 27.9),
                               .female = fromUpTo(25.9, 27.4),
                               .lines = {"Пограничные значения (М: 26.4-27.8) (Ж: 25.8-27.3)"}},
                              {.picture = Picture::Above,
                               .where = atLeast(27.9),
                               .female = atLeast(27.4),
                               .lines = {"Избыточный вес (М: 27.8-31.1) (Ж: 27.3-32.3)",
                                         "Ожирение (М: более 31.1) (Ж: более 32.3)"}}},
                   .bySex = true,
                   .noSex = Picture::Info}},
        {.label = names::weightLoss,
         .caption = "Процент потери массы тела:",
         .icon = names::weightLossIcon,
         .block = names::anthropometryFrame,
         .unit = "%",
         .scale = onePicture(Picture::Info),
         .notes = {"Отрицательное значение - нет потери!"}},
        {.label = names::meanPressure,
         .caption = "Среднее АД.:",
         .icon = names::meanPressureIcon,
         .block = names::circulationFrame,
         .unit = "мм.рт.ст.",
         .scale = normalRange("70", "105", " мм.рт.ст.")},
        {.label = names::pulsePressure,
         .caption = "Пульсовое давление:",
         .icon = names::pulsePressureIcon,
         .block = names::circulationFrame,
         .unit = "мм.рт.ст.",
         .scale = normalRange("40", "60", " мм.рт.ст.")},
        // The shown text and the threshold differ: the text gives 0.5 as the norm, the icon shows normal up to
        // 0.8 inclusive. The blood loss lines are notes: the icon does not grade them.
        {.label = names::shockIndex,
         .caption = "Шоковый индекс:",
         .icon = names::shockIndexIcon,
         .block = names::circulationFrame,
         .scale = {.grades = {{.picture = Picture::Normal, .where = atMost(0.8), .lines = {"Норма: 0.5"}},
                              {.picture = Picture::Above, .where = above(0.8)}}},
         .notes = {"0.8: Объем кровопотери - 0.5 л.; Дефицит ОЦК - 10% ",
                   "0.9-1.2: Объем кровопотери - 1л; Дефицит ОЦК - 25% ",
                   "1.3-1.5: Объем кровопотери - 1.5 л.; Дефицит ОЦК - 30%",
                   "1.6-2.0: Объем кровопотери - 2 л.; Дефицит ОЦК - 40%"}},
        // "Норма (+5)-(+7)" is a note: the icon shows the information picture for any value.
        {.label = names::kerdoIndex,
         .caption = "Индекс Кердо:",
         .icon = names::kerdoIndexIcon,
         .block = names::circulationFrame,
         .scale = onePicture(Picture::Info),
         .notes = {"Норма (+5)-(+7)", "Положительное значение - преобладание симпатического тонуса нервной системы",
                   "Отрицательное значение - преобладание парасимпатического тонуса нервной системы"}},
        {.label = names::strokeVolume,
         .caption = "Ударный объем (мл):",
         .icon = names::strokeVolumeIcon,
         .block = names::circulationFrame,
         .scale = normalRange("55", "90", " мл."),
         .notes = {"Увеличение - брадисистолия, активация симпато-адреналовой системы, увеличение преднагрузки, "
                   "снижение постнагрузки!",
                   "Уменьшение - тахикардия более 120 в мин., увеличение постнагрузки, снижение преднагрузки, ОИМ, "
                   "стеноз аортального и митр."}},
        {.label = names::strokeIndex,
         .caption = "Ударный индекс (мл\\м2):",
         .icon = names::strokeIndexIcon,
         .block = names::circulationFrame,
         .scale = normalRange("30", "65", " ")},
        {.label = names::minuteVolume,
         .caption = "Минутный V сердца (л\\мин):",
         .icon = names::minuteVolumeIcon,
         .block = names::circulationFrame,
         .scale = normalRange("4", "6", " л\\мин"),
         .notes =
             {"Увеличение: гиповолемия, гипоксия легк. ст. или гиперкапния, тахикардия до 120, повышение метаболизма, "
              "гипертиреоз, гипертермия",
              "Уменьшение: острая кровопотеря более 25% ОЦК, ОИМ, брадикардия, снижение метаболизма, шок 3-4 степени"}},
        // The notes' grades (10-9 down to 3-2) and the threshold differ: the icon shows normal above 11 and
        // below at 11 and under.
        {.label = names::compensationCoefficient,
         .caption = "Коэффициент компенсации:",
         .icon = names::compensationCoefficientIcon,
         .block = names::circulationFrame,
         .scale = {.grades = {{.picture = Picture::Normal, .where = above(11)},
                              {.picture = Picture::Below, .where = atMost(11)}}},
         .notes = {"КК-характеризует степень напряжения компенсаторных механизмов, направленных на решение задачи "
                   "жизнеобеспечения, т.е обеспечение тканей и клеток О2",
                   "КК=10-9; Деф.ОЦК-9,5-14,7%", "КК=8-6; Деф.ОЦК-18,6-26,1%", "КК=5-4; Деф.ОЦК-32,8-39,9%",
                   "КК=3-2; Деф.ОЦК-43,9-49,6%"}},
        {.label = names::colourIndex,
         .caption = "Цветной показатель:",
         .icon = names::colourIndexIcon,
         .block = names::bloodIndicesFrame,
         .scale = normalRange("0.86", "1.05", " ")},
        {.label = names::cellHaemoglobin,
         .caption = "Среднее содержание Hb в Er:",
         .icon = names::cellHaemoglobinIcon,
         .block = names::bloodIndicesFrame,
         .unit = "пг",
         .scale = normalRange("27", "33", " пг."),
         .notes = kRedCellSizeNotes},
        {.label = names::cellVolume,
         .caption = "Средний объем эритроцита:",
         .icon = names::cellVolumeIcon,
         .block = names::bloodIndicesFrame,
         .unit = "фл",
         .scale = normalRange("80", "100", " фл."),
         .notes = kRedCellSizeNotes},
        {.label = names::cellHaemoglobinConcentration,
         .caption = "Средняя концентрация Hb в Er:",
         .icon = names::cellHaemoglobinConcentrationIcon,
         .block = names::bloodIndicesFrame,
         .unit = "%",
         .scale = normalRange("32.6", "37.0", " %Hb в Er"),
         .notes = {"Увеличение: наследственный сфероцитоз", "Уменьшение: Железодефицитная анемия!"}},
        {.label = names::lorieCoefficient,
         .caption = "Коэф. Лорие:",
         .icon = names::lorieCoefficientIcon,
         .block = names::bloodIndicesFrame,
         .scale = normalRange("8", "18.6", ""),
         .notes = {"Используется для дифф. диагностики внесосудистого и сосудистого гемолиза!",
                   "Уменьшение: гемолитическая анемия"}},
        // The notes' ranges (5-10 … more than 50) and the thresholds differ: the icon marks only a value above
        // 0.9 or exactly 0; any other value blanks it, so no earlier picture stays beside it.
        {.label = names::schmidtCoefficient,
         .caption = "Коэф. F.W.Schmidt:",
         .icon = names::schmidtCoefficientIcon,
         .block = names::bloodIndicesFrame,
         .scale = {.grades = {{.picture = Picture::Above, .where = above(0.9)},
                              {.picture = Picture::Normal, .where = exactly(0)}}},
         .notes = {"5-10: метастазы в печень!", "10-30: механическая желтуха!", "30-50: цирроз печени!",
                   "Более 50: гепатит!"}},
        {.label = names::ritisCoefficient,
         .caption = "Коэф. Ритиса:",
         .icon = names::ritisCoefficientIcon,
         .block = names::bloodIndicesFrame,
         .scale = normalRange("0.91", "1.75", ""),
         .notes = {"Более 1.46: в сочетании с соответствующей клинической картиной указывает на ОИМ!",
                   "Менее 1.33: Поражение печени!"}},
        {.label = names::leucocyteIntoxicationIndex,
         .caption = "Лейкоцит. индекс интоксикац.:",
         .icon = names::leucocyteIntoxicationIndexIcon,
         .block = names::bloodIndicesFrame,
         .scale = normalRange("0.3", "1.5", "")},
        // The shown text and the threshold differ: the text gives "до 0.1" as the norm, the icon shows normal up
        // to 0.3 inclusive (graded against the shown, rounded value).
        {.label = names::nuclearIntoxicationIndex,
         .caption = "Ядерный индекс интоксикации:",
         .icon = names::nuclearIntoxicationIndexIcon,
         .block = names::bloodIndicesFrame,
         .scale = {.grades = {{.picture = Picture::Normal, .where = atMost(0.3), .lines = {"Норма: до 0.1"}},
                              {.picture = Picture::Above, .where = above(0.3)}}},
         .notes = {"0.3-1.0: состояние больного средней степени тяжести", "Более 1.0: тяжелое состояние больного"}},
        {.label = names::leucocyteShiftIndex,
         .caption = "Индекс сдвига лейкоцитов:",
         .icon = names::leucocyteShiftIndexIcon,
         .block = names::bloodIndicesFrame,
         .scale = normalRange("1.5", "2.5", ""),
         .notes = {"Увеличение в 1.5-2 раза при остром инфаркте миокарда указывает на неблагоприятный исход!"}},
        {.label = names::haematologicIntoxicationIndex,
         .caption = "Гематолог. показатель интокс.:",
         .icon = names::haematologicIntoxicationIndexIcon,
         .block = names::bloodIndicesFrame,
         .scale = normalRange("0.6", "0.8", "")},
        {.label = names::lymphocyteIndex,
         .caption = "Лимфоцитарный индекс:",
         .icon = names::lymphocyteIndexIcon,
         .block = names::bloodIndicesFrame,
         .scale = normalRange("0.52", "0.62", "")},
        {.label = names::nonspecificToSpecific,
         .caption = "Неспецифическ\\специф.защита:",
         .icon = names::nonspecificToSpecificIcon,
         .block = names::bloodIndicesFrame,
         .scale = normalRange("9.5", "11.5", "")},
        {.label = names::delayedToImmediate,
         .caption = "Чувствит. замедл.\\немедл. типа:",
         .icon = names::delayedToImmediateIcon,
         .block = names::bloodIndicesFrame,
         .scale = normalRange("13", "23", "")},
        {.label = names::plasmaOsmolarity,
         .caption = "Осмолярность плазмы (мосм\\кг\\Н2О):",
         .icon = names::plasmaOsmolarityIcon,
         .block = names::electrolyteResultsFrame,
         .scale = normalRange("280", "293", ""),
         .notes = {"Увеличение: гипернатриемия, гипергликемия, гиперосмотическая некетонемическая кома, диабетический "
                   "кетоацидоз, алкогольная интоксикация, уремия, метаболический ацидоз",
                   "Снижение: гипонатриемия, водная интоксикация, недостаточность коры надпоч."}},
        {.label = names::aldosterone,
         .caption = "Концентрация альдостерона (пг\\мл):",
         .icon = names::aldosteroneIcon,
         .block = names::electrolyteResultsFrame,
         .scale = normalRange("40", "90", "")},
        {.label = names::potassiumDeficit, .caption = "Дефицит К плазмы (ммоль):", .block = names::potassiumFrame},
        {.label = names::potassiumChloride,
         .caption = "Коррекция гипокалиемии 7,5% KCL (мл):",
         .block = names::potassiumFrame},
        {.label = names::glucoseForPotassium,
         .caption = "Кол-во 10% глюкозы для перемещения К в клетки:",
         .block = names::potassiumFrame},
        {.label = names::sodiumDeficit, .caption = "Дефицит Na плазмы (ммоль\\л):", .block = names::sodiumFrame},
        {.label = names::sodiumChloride10,
         .caption = "Кол-во мл. 10% NaCL для коррекции гипонатриемии:",
         .block = names::sodiumFrame},
        {.label = names::chlorideDeficit, .caption = "Дефицит CL (ммоль):", .block = names::chlorideFrame},
        {.label = names::sodiumChloride09,
         .caption = "Кол-во 0,9% NaCL для коррекции гипохлоремии (л.):",
         .block = names::chlorideFrame},
        {.label = names::chlorideNeed, .caption = "Необходимое кол-во CL (ммоль):", .block = names::chlorideFrame},
        {.label = names::ionisedCalcium,
         .caption = "Кальций ионизированный (ммоль\\л):",
         .icon = names::ionisedCalciumIcon,
         .block = names::calciumFrame,
         .scale = normalRange("1.1", "1.3", " ммоль\\л"),
         .notes = {"Увеличение: применение диуретиков, ацидоз, феохромоцитома, длительный постельный режим, избыточное "
                   "введение кальция, ОПН",
                   "Снижение: алкалоз, противосудорожные средства, гормоны, гемотрансфузии, гипоальбуминемия, острый "
                   "панкреатит"}},
    };
}

} // namespace tes::calculators
