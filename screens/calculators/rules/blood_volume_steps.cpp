// Rows of the calculation run for the page "ОЦК и белковый обмен:": blood
// volume and its deficits, protein estimates, creatinine clearance, acid-base
// values and body water, with the ranges of their icons.
//
// Fields are read into locals in the order the formulas name them, so the
// first bad text in that order is the one the message names.

#include "screens/calculators/rules/calculation.h"
#include "screens/calculators/rules/indicators.h"

#include "framework/core/errors.h"

#include <array>
#include <cmath>

namespace tes::calculators {

using calc::fixed;
using calc::normalRange;
using calc::Output;
using calc::Picture;
using calc::Step;
using calc::step;
using calc::Values;

namespace {

// Weight share of blood volume for the whole haematocrits 15 to 90; it never
// grows with the haematocrit.
constexpr int kFirstHaematocrit = 15;
// The index is the whole haematocrit minus 15, so 76 entries cover 15 to 90 inclusive. Each row
// comment marks the haematocrit of the row's first entry; for example, the row marked 40 starts at
// index 25 with 14.3.
constexpr std::array<double, 76> kShareByHaematocrit = {
    /* 15 */ 19.3, 19.1, 18.9, 18.7, 18.5,
    /* 20 */ 18.3, 18.1, 17.9, 17.7, 17.5, 17.3, 17.1, 16.9, 16.7, 16.5,
    /* 30 */ 16.3, 16.1, 15.9, 15.7, 15.5, 15.3, 15.2, 15.0, 14.7, 14.5,
    /* 40 */ 14.3, 14.0, 13.9, 13.8, 13.8, 13.8, 13.7, 13.7, 13.6, 13.5,
    /* 50 */ 13.4, 13.3, 13.3, 13.2, 13.1, 13.0, 12.7, 12.4, 12.1, 11.8,
    /* 60 */ 11.5, 11.2, 10.9, 10.7, 10.5, 10.3, 10.1, 10.0, 9.9,  9.8,
    /* 70 */ 9.7,  9.7,  9.6,  9.5,  9.4,  9.3,  9.2,  9.1,  9.0,  8.9,
    /* 80 */ 8.7,  8.6,  8.5,  8.4,  8.3,  8.2,  8.1,  8.0,  7.9,  7.9,
    /* 90 */ 7.8,
};

// The plasma deficit by haematocrit: the normal share of cells over that of
// plasma, for each sex.
constexpr double kCellsOverPlasmaMale = 42.0 / 58.0;
// 38/62 ≈ 0.613, against 42/58 ≈ 0.724 for men. The plasma deficit step picks one of the two by
// v.male().
constexpr double kCellsOverPlasmaFemale = 38.0 / 62.0;

// Creatinine typed in mmol/l to mg/dl: 88.4 µmol/l per mg/dl.
constexpr double kMicromolPerMgDl = 88.4;

// Shared by both total protein estimates, by Ht and by Er, so the two indicators show the same
// notes.
const QStringList kTotalProteinNotes = {
    "Повышение: гипериммуноглобулинемия, активный хронический гепатит, эксикоз",
    "Уменьшение: потеря белка (сепсис, ожоги, гастроэнтеропатия, нефротический синдром), снижение синтеза белка (тяж. "
    "белковая недостаточность, хр. заболевания печени)"};
// Shared in the same way by the two albumin estimates.
const QStringList kAlbuminNotes = {
    "Повышение: избыточное введение альбумина",
    "Снижение: снижение синтеза и повышение катаболизма альбуминов (эндогенная интоксикация, тяж. инфекции, "
    "панкреатит, диффузные поражения печени, кахексия, кишеч. непроходимость), потери альбумина"};

// A scale graded on the value per kilogram of the weight typed.
GradeTable perKilogram(GradeTable scale)
{
    // Only the value fed to the grades changes. Example: 1958 ml of red cells at 70 kg is graded
    // as 1958/70 ≈ 28.0, inside the 24 to 34 range given below.
    scale.of = [](double value, const Values &v) { return fdiv(value, v(names::weight)); };
    return scale;
}

} // namespace

// Gives the table entry for a typed haematocrit, or nullopt outside the table; step 24 turns
// nullopt into no value.
std::optional<double> bloodVolumeShare(double haematocrit)
{
    // 15 + 76 − 1 = 90. Because the bound comes from the table size, adding entries widens the
    // accepted range.
    const double last = kFirstHaematocrit + static_cast<double>(kShareByHaematocrit.size()) - 1;
    // The range test uses the value as typed, and rounding happens after it. So 14.7 gives no
    // share, 15.3 gives index 0 (19.3) and 90 gives index 75 (7.8).
    if (haematocrit < kFirstHaematocrit || haematocrit > last)
        return std::nullopt;
    // lround rounds halves away from zero: 40.5 → 41 → index 26 → 14.0, and 40.4 → 40 → index 25 →
    // 14.3. The test above keeps the index within 0 to 75.
    const auto index = static_cast<std::size_t>(std::lround(haematocrit) - kFirstHaematocrit);
    return kShareByHaematocrit[index];
}

// Each step carries a number, the fields it reads, a flag, the earlier outputs it needs and its
// own outputs in order. The flag is true on exactly the steps whose formulas call v.male(). A
// later output of a step may read an earlier one of the same step, as baseExcess reads bufferBases
// and the second plasmaDeficit reads the first.
std::vector<Step> bloodVolumeSteps()
{
    std::vector<Step> steps;

    // Frame "КЩС:" — buffer bases and base excess (the chloride need of the
    // general page reads the base excess).
    steps.push_back(
        step(17, {names::sodium, names::chloride}, false, {},
             {{names::bufferBases, fixed(4, 1),
               [](const Values &v) {
                   // Sodium goes into a local first so that a bad sodium is the one reported even
                   // when chloride is bad too; the operand order of a bare subtraction is
                   // unspecified in C++. Example: Na 140 and Cl 100 give BB 40 and BE 40 − 42 =
                   // −2.
                   const double sodium = v(names::sodium);
                   return sodium - v(names::chloride);
               }},
              {names::baseExcess, fixed(3, 1), [](const Values &v) { return v(names::bufferBases) - 42; }}}));

    // Frame "Водный обмен:"
    steps.push_back(step(
        21, {names::weight}, true, {},
        {{names::totalWater, fixed(5, 1),
          [](const Values &v) {
              // Example: a 70 kg man gets 70*0.611 + 0.251 = 43.021, shown as 43.0; a 70 kg woman
              // gets 70*0.511 + 1.244 = 37.014.
              return v.male() ? v(names::weight) * 0.611 + 0.251 : v(names::weight) * 0.511 + 1.244;
          }},
         {names::extracellularWater, fixed(5, 2),
          [](const Values &v) { return v.male() ? v(names::weight) * 0.135 + 7.35 : v(names::weight) * 0.135 + 5.27; }},
         {names::normalWater, fixed(5, 1), [](const Values &v) { return v(names::weight) * 0.6; }}}));
    steps.push_back(step(22, {names::weight, names::sodium}, false, {},
                         {{names::actualWater, fixed(4, 1),
                           [](const Values &v) {
                               // With 70 kg and Na 150: d = 42 and 142*42/150 = 39.76. Na 142
                               // gives back d exactly.
                               const double d = v(names::weight) * 0.6;
                               return fdiv(142 * d, v(names::sodium));
                           }},
                          // Normal water minus actual water: negative is an excess.
                          {names::waterDeficit, fixed(5, 2), [](const Values &v) {
                               // For 70 kg and Na 150: e = 1 − 142/150 ≈ 0.0533, so the deficit is
                               // about 2.24. Any sodium below 142 makes e, and so the result,
                               // negative.
                               const double e = 1 - fdiv(142, v(names::sodium));
                               return v(names::weight) * 0.6 * e;
                           }}}));
    // Uses only outputs of step 21, so it reads no fields of its own.
    steps.push_back(step(23, {}, false, {names::totalWater, names::extracellularWater},
                         {{names::intracellularWater, fixed(5, 2),
                           [](const Values &v) { return v(names::totalWater) - v(names::extracellularWater); }}}));

    // Frame "Кровь:"
    steps.push_back(step(24, {names::haematocrit}, false, {},
                         {{names::bloodVolumeShare, calc::general(), [](const Values &v) {
                               // For a haematocrit outside 15 to 90, v.noValue() is called before
                               // the dereference below.
                               const std::optional<double> share = bloodVolumeShare(v(names::haematocrit));
                               if (!share)
                                   v.noValue();
                               return *share;
                           }}}));
    steps.push_back(step(25, {names::weight, names::haematocrit}, false, {names::bloodVolumeShare},
                         {{names::bloodVolume, fixed(5, 1), [](const Values &v) {
                               const double weight = v(names::weight);
                               // Weight goes into a local before the share is read, keeping the
                               // reading order of the fields. 70 kg at Ht 40 (share 14.3) gives
                               // 70/14.3*1000 ≈ 4895.1.
                               return fdiv(weight, v(names::bloodVolumeShare)) * 1000;
                           }}}));
    steps.push_back(step(26, {names::haematocrit}, false, {names::bloodVolume},
                         {{names::redCellVolume, fixed(6, 1), [](const Values &v) {
                               const double haematocrit = v(names::haematocrit);
                               // Ht 40 with a blood volume of 4895.1: 40*4895.1*10/1000 ≈ 1958.0.
                               return haematocrit * v(names::bloodVolume) * 10 / 1000;
                           }}}));
    steps.push_back(step(27, {names::haematocrit}, true, {names::bloodVolume},
                         {{names::redCellLoss, fixed(5, 1), [](const Values &v) {
                               // u uses the sex's normal haematocrit, 42 or 38, in place of the
                               // measured one. A man at Ht 40 with 4895.1 ml gives (42 −
                               // 40)*4895.1*10/1000 ≈ 97.9; a haematocrit above the normal gives a
                               // negative result.
                               const double u = v(names::bloodVolume) * (v.male() ? 42 : 38);
                               const double haematocrit = v(names::haematocrit);
                               const double actual = haematocrit * v(names::bloodVolume);
                               return (u - actual) * 10 / 1000;
                           }}}));
    steps.push_back(step(28, {names::weight}, false, {names::bloodVolume, names::redCellVolume},
                         {{names::plasmaVolume, fixed(5, 1),
                           [](const Values &v) { return v(names::bloodVolume) - v(names::redCellVolume); }}}));
    steps.push_back(step(29, {names::weight}, true, {}, {{names::dueBloodVolume, fixed(5, 1), [](const Values &v) {
                                                              // 70 kg gives 5250 for a man and 4900 for a woman.
                                                              return v(names::weight) * (v.male() ? 75 : 70);
                                                          }}}));
    // Positive when the actual volume is below the due one: 5250 − 4895.1 = 354.9.
    steps.push_back(step(30, {}, false, {names::bloodVolume, names::dueBloodVolume},
                         {{names::bloodVolumeDeficit, fixed(5, 1),
                           [](const Values &v) { return v(names::dueBloodVolume) - v(names::bloodVolume); }}}));
    steps.push_back(step(31, {names::haematocrit}, true, {names::dueBloodVolume},
                         {{names::bloodLossByHaematocrit, fixed(5, 1), [](const Values &v) {
                               const double normal = v.male() ? 42 : 38;
                               const double haematocrit = v(names::haematocrit);
                               // A man at Ht 40 with a due volume of 5250: (42 − 40)*5250/42 =
                               // 250.
                               return (normal - haematocrit) * v(names::dueBloodVolume) / normal;
                           }}}));
    steps.push_back(step(32, {names::haemoglobin}, true, {names::dueBloodVolume},
                         {{names::bloodLossByHaemoglobin, fixed(5, 1), [](const Values &v) {
                               const double normal = v.male() ? 130 : 120;
                               const double haemoglobin = v(names::haemoglobin);
                               // A man at Hb 120 with a due volume of 5250: (130 − 120)*5250/130 ≈
                               // 403.8.
                               return (normal - haemoglobin) * v(names::dueBloodVolume) / normal;
                           }}}));
    steps.push_back(step(33, {names::haematocrit, names::haemoglobin, names::weight}, false, {},
                         {{names::globularVolume, fixed(5, 2), [](const Values &v) {
                               // The locals fix the reading order to haemoglobin, then
                               // haematocrit, then weight, which is the order in which a bad text
                               // is reported.
                               const double haemoglobin = v(names::haemoglobin);
                               const double haematocrit = v(names::haematocrit);
                               const double weight = v(names::weight);
                               return (haemoglobin * 0.345 / 10 + (haematocrit * 0.615 + 11.08)) - weight * 0.254;
                           }}}));
    // The red cell count is typed without its multiplier, so 4.5 gives 45.
    steps.push_back(
        step(34, {names::redCells}, false, {},
             {{names::haematocritByRedCells, fixed(5, 1), [](const Values &v) { return v(names::redCells) * 10; }}}));
    // The plasma deficit is first written as a whole number and read back.
    steps.push_back(step(35, {names::haematocrit}, true, {},
                         {{names::plasmaDeficit, fixed(5, 0),
                           [](const Values &v) {
                               // A man at Ht 40: r = 60/40 = 1.5 and 0.724*1.5*100 ≈ 108.6,
                               // written as 109. The second output then reads 109 back and gives
                               // 9. At Ht 42 a man gets exactly 100 and 0.
                               const double k = v.male() ? kCellsOverPlasmaMale : kCellsOverPlasmaFemale;
                               const double haematocrit = v(names::haematocrit);
                               const double r = fdiv(100 - haematocrit, haematocrit);
                               return k * r * 100;
                           }},
                          {names::plasmaDeficit, calc::signedGeneral("%"),
                           [](const Values &v) { return v(names::plasmaDeficit) - 100; }}}));

    // Frame "Белковый обмен:"
    steps.push_back(step(37, {names::haematocrit}, false, {},
                         {{names::proteinByHaematocrit, fixed(5, 1),
                           [](const Values &v) {
                               // Ht 40: 1600*0.0075 + (8.8 + 48.13) = 68.93, shown as 68.9. The
                               // albumin formula below gives 41 − 1.92 = 39.08.
                               const double ht = v(names::haematocrit);
                               return ht * ht * 0.0075 + (ht * 0.22 + 48.13);
                           }},
                          {names::albuminByHaematocrit, fixed(5, 1), [](const Values &v) {
                               const double ht = v(names::haematocrit);
                               return (ht * 0.53 + 19.8) - ht * ht * 0.0012;
                           }}}));
    steps.push_back(step(38, {names::redCells}, false, {},
                         {{names::proteinByRedCells, fixed(5, 1),
                           [](const Values &v) {
                               // Er 4.5: 20.25*0.865 + 0.2745 + 53.2 ≈ 70.99 total protein.
                               // Albumin is 0.81 + 23.355 + 18.5 ≈ 42.67.
                               const double er = v(names::redCells);
                               return er * er * 0.865 + (er * 0.061 + 53.2);
                           }},
                          {names::albuminByRedCells, fixed(5, 1), [](const Values &v) {
                               const double er = v(names::redCells);
                               return er * er * 0.04 + (er * 5.19 + 18.5);
                           }}}));
    // A total protein of 70 gives 23.1.
    steps.push_back(
        step(39, {names::totalProtein}, false, {},
             {{names::oncoticPressure, fixed(5, 1), [](const Values &v) { return v(names::totalProtein) * 0.33; }}}));
    // Frame "Коррекция дефицита общего белка:": albumin and protein volumes
    // use the albumin, the plasma volume the total protein.
    steps.push_back(step(40, {names::weight, names::albumin}, false, {},
                         {{names::albuminVolume, fixed(5, 1),
                           [](const Values &v) {
                               // Both volumes share (40 − albumin)*weight*48 and differ only in
                               // the divisor. Albumin 30 at 70 kg gives 10*3360, so 336 here and
                               // 840 below; an albumin above 40 makes both negative.
                               const double albumin = v(names::albumin);
                               return (40 - albumin) * (v(names::weight) * 48) / 100;
                           }},
                          {names::proteinVolume, fixed(5, 1), [](const Values &v) {
                               const double albumin = v(names::albumin);
                               return (40 - albumin) * (v(names::weight) * 48) / 40;
                           }}}));
    steps.push_back(step(41, {names::weight, names::totalProtein}, false, {},
                         {{names::nativePlasmaVolume, fixed(5, 1), [](const Values &v) {
                               // Protein 60 at 70 kg: 10*3360/60 = 560. A protein above 70 gives a
                               // negative volume.
                               const double protein = v(names::totalProtein);
                               return (70 - protein) * (v(names::weight) * 48) / 60;
                           }}}));
    // Creatinine clearance (Cockcroft-Gault) with the creatinine in mg/dl.
    steps.push_back(step(42, {names::weight, names::age, names::creatinine}, true, {},
                         {{names::creatinineClearance, fixed(5, 1), [](const Values &v) {
                               // The creatinine field is in mmol/l: ×1000 gives µmol/l, and
                               // dividing by 88.4 gives mg/dl, so 0.1 mmol/l becomes ≈ 1.131. At
                               // 70 kg and age 40 that gives 7000/(72*1.131) ≈ 85.9 for a man, and
                               // times 0.85 ≈ 73.0 for a woman.
                               const double q = v(names::creatinine) * 1000 / kMicromolPerMgDl;
                               const double weight = v(names::weight);
                               const double clearance = fdiv(weight * (140 - v(names::age)), 72 * q);
                               return v.male() ? clearance : clearance * 0.85;
                           }}}));

    // Frame "КЩС:" — standard bicarbonate and the sodium bicarbonate doses.
    steps.push_back(step(43, {}, false, {names::baseExcess},
                         {{names::standardBicarbonate, fixed(5, 2),
                           [](const Values &v) { return v(names::baseExcess) * 0.8963 + 24.29; }}}));
    // Bicarbonate is given only in acidosis: a base excess below 0, a
    // standard bicarbonate below 24; otherwise the volume is 0.
    steps.push_back(step(44, {names::weight}, false, {names::baseExcess},
                         {{names::bicarbonate84ByBaseExcess, fixed(5, 1),
                           [](const Values &v) {
                               // doseFor takes the deficit first, and −BE is positive only below
                               // 0. Weight 70 with BE −6 gives 70*6/3 = 140 ml of 8.4% and 70*6/2
                               // = 210 ml of 5%.
                               const double weight = v(names::weight);
                               const double baseExcess = v(names::baseExcess);
                               return doseFor(-baseExcess, weight * -baseExcess / 3);
                           }},
                          {names::bicarbonate5ByBaseExcess, fixed(5, 1), [](const Values &v) {
                               const double weight = v(names::weight);
                               const double baseExcess = v(names::baseExcess);
                               return doseFor(-baseExcess, weight * -baseExcess / 2);
                           }}}));
    steps.push_back(step(45, {names::weight}, false, {names::standardBicarbonate},
                         {{names::bicarbonate84ByBicarbonate, fixed(5, 1), [](const Values &v) {
                               const double weight = v(names::weight);
                               // SB 20 gives a lack of 4 and 70*4*0.2 = 56 ml at 70 kg. An SB of
                               // 24 or more leaves the lack at 0 or below.
                               const double lack = 24 - v(names::standardBicarbonate);
                               return doseFor(lack, weight * lack * 0.2);
                           }}}));
    return steps;
}

// Each indicator ties an output label to its caption and its frame (block). An icon is given only
// where the row has one, and a scale only where the value is graded. normalRange appears with
// string bounds and a unit suffix, and once with numeric bounds and a full hint text.
std::vector<calc::Indicator> bloodVolumeIndicators()
{
    return {
        {.label = names::bloodVolumeShare,
         .caption = "Весовая часть ОЦК по гематокриту:",
         .icon = names::bloodVolumeShareIcon,
         .block = names::bloodVolumeFrame},
        {.label = names::bloodVolume,
         .caption = "ОЦК фактически (мл):",
         .icon = names::bloodVolumeIcon,
         .block = names::bloodVolumeFrame,
         .notes = {"Увеличение: гипергидратация, хр. сердечная недостаточность, почечная недостаточность, гипертермия, "
                   "гиперальдостеронизм, эндо- и экзотоксикозы, беременность",
                   "Уменьшение: шок различного генеза, крово- и плазмопотеря, дегидратация, диарея, тяжелая рвота"}},
        {.label = names::redCellVolume,
         .caption = "Объем циркулирующих эритроцитов (мл):",
         .icon = names::redCellVolumeIcon,
         .block = names::bloodVolumeFrame,
         .scale = perKilogram(normalRange("24", "34", " мл\\кг."))},
        {.label = names::redCellLoss,
         .caption = "Объем потерянных эритроцитов (мл):",
         .icon = names::redCellLossIcon,
         .block = names::bloodVolumeFrame},
        {.label = names::plasmaVolume,
         .caption = "Объем плазмы (мл):",
         .icon = names::plasmaVolumeIcon,
         .block = names::bloodVolumeFrame},
        {.label = names::dueBloodVolume,
         .caption = "Должный ОЦК (мл):",
         .icon = names::dueBloodVolumeIcon,
         .block = names::bloodVolumeFrame},
        {.label = names::bloodVolumeDeficit,
         .caption = "Дефицит ОЦК (мл):",
         .icon = names::bloodVolumeDeficitIcon,
         .block = names::bloodVolumeFrame},
        {.label = names::bloodLossByHaematocrit,
         .caption = "Объем кровопотери по Ht (мл):",
         .block = names::bloodVolumeFrame},
        {.label = names::bloodLossByHaemoglobin,
         .caption = "Объем кровопотери по Hb (мл):",
         .block = names::bloodVolumeFrame},
        {.label = names::globularVolume,
         .caption = "Глобулярный объем (мл\\кг):",
         .icon = names::globularVolumeIcon,
         .block = names::bloodVolumeFrame},
        // No sex chosen: no range to judge by, the icon is blanked.
        {.label = names::haematocritByRedCells,
         .caption = "Гематокрит (%):",
         .icon = names::haematocritByRedCellsIcon,
         .block = names::bloodVolumeFrame,
         .scale = {.grades = {{.picture = Picture::Below, .where = below(42), .female = below(38)},
                              {.picture = Picture::Normal,
                               .where = between(42, 52),
                               .female = between(38, 46),
                               .lines = {"Норма: (М: 42-52%) (Ж: 38-46%)"}},
                              {.picture = Picture::Above, .where = above(52), .female = above(46)}},
                   .bySex = true},
         .notes = {"Повышение: гипогидратация, тахипноэ, ИВЛ, плазморея, диуретики, восполнение кровопотери избыточным "
                   "кол-вом эритроцитар. массы",
                   "Уменьшение: ОПН, избыточная инфузия коллоидных и кристаллоидных р-ов, управляемая гемодилюция"}},
        {.label = names::plasmaDeficit,
         .caption = "Дефицит плазмы по Ht(%) в % (исходное 100%):",
         .block = names::bloodVolumeFrame},
        {.label = names::proteinByHaematocrit,
         .caption = "Общий белок по Ht (г\\л):",
         .icon = names::proteinByHaematocritIcon,
         .block = names::proteinFrame,
         .scale = normalRange("60", "78", "г\\л."),
         .notes = kTotalProteinNotes},
        {.label = names::albuminByHaematocrit,
         .caption = "Альбумин по Ht (г\\л):",
         .icon = names::albuminByHaematocritIcon,
         .block = names::proteinFrame,
         .scale = normalRange("30", "55", "г\\л."),
         .notes = kAlbuminNotes},
        {.label = names::proteinByRedCells,
         .caption = "Общий белок по Er (г\\л):",
         .icon = names::proteinByRedCellsIcon,
         .block = names::proteinFrame,
         .scale = normalRange("60", "78", "г\\л."),
         .notes = kTotalProteinNotes},
        {.label = names::albuminByRedCells,
         .caption = "Альбумин по Er (г\\л):",
         .icon = names::albuminByRedCellsIcon,
         .block = names::proteinFrame,
         .scale = normalRange("30", "55", "г\\л."),
         .notes = kAlbuminNotes},
        {.label = names::oncoticPressure,
         .caption = "Коллоид.-онкотическое давление (мм.рт.ст.):",
         .icon = names::oncoticPressureIcon,
         .block = names::proteinFrame,
         .scale = normalRange("21", "25", " мм.рт.ст.")},
        {.label = names::creatinineClearance,
         .caption = "Клиренс креатинина (мл\\мин):",
         .icon = names::creatinineClearanceIcon,
         .block = names::proteinFrame,
         .scale = normalRange("80", "160", " мл\\мин."),
         .notes = {"Показатель используется для определения дозы антибиотиков при почечной недостаточности!"}},
        {.label = names::albuminVolume, .caption = "Объем альбумина 10% (мл):", .block = names::proteinDeficitFrame},
        {.label = names::proteinVolume, .caption = "Объем протеина (мл):", .block = names::proteinDeficitFrame},
        {.label = names::nativePlasmaVolume,
         .caption = "Объем нативной плазмы (мл):",
         .block = names::proteinDeficitFrame},
        {.label = names::bufferBases,
         .caption = "Буферные системы - ВВ (ммоль\\л):",
         .icon = names::bufferBasesIcon,
         .block = names::acidBaseFrame,
         .scale = normalRange("40", "60", " ммоль\\л.")},
        // The hint writes the upper end as "(+2.5)".
        {.label = names::baseExcess,
         .caption = "Избыток оснований - ВЕ (ммоль\\л):",
         .icon = names::baseExcessIcon,
         .block = names::acidBaseFrame,
         .scale = normalRange(-3, 2.5, "Норма: -3-(+2.5)")},
        {.label = names::standardBicarbonate,
         .caption = "Стандартный бикарбонат - SB (ммоль\\л):",
         .icon = names::standardBicarbonateIcon,
         .block = names::acidBaseFrame,
         .scale = normalRange("22", "26", " ммоль\\л.")},
        {.label = names::bicarbonate84ByBaseExcess,
         .caption = "V (8,4% NaHCO3) по ВЕ мл.:",
         .block = names::bicarbonateHeading},
        {.label = names::bicarbonate5ByBaseExcess,
         .caption = "V (5% NaHCO3) по ВЕ мл.:",
         .block = names::bicarbonateHeading},
        {.label = names::bicarbonate84ByBicarbonate,
         .caption = "V (8,4% NaHCO3) по SB мл.:",
         .block = names::bicarbonateHeading},
        {.label = names::totalWater, .caption = "V общей воды организма (л.):", .block = names::waterFrame},
        {.label = names::extracellularWater, .caption = "V внеклеточной воды (л):", .block = names::waterFrame},
        {.label = names::normalWater,
         .caption = "Нормальное содержание воды в организме (л):",
         .block = names::waterFrame},
        {.label = names::actualWater,
         .caption = "Фактическое содержание воды в организме (л):",
         .block = names::waterFrame},
        {.label = names::waterDeficit, .caption = "Дефицит воды (л):", .block = names::waterFrame},
        {.label = names::intracellularWater, .caption = "V внутриклеточной воды (л):", .block = names::waterFrame},
    };
}

} // namespace tes::calculators
