// Rows of the calculation run for the page "ОЦК и белковый обмен:": blood
// volume and its deficits, protein estimates, creatinine clearance, acid-base
// values and body water, with the ranges of their icons.
//
// Fields are read into locals in the order the formulas name them, so the
// first bad text in that order is the one the message names.

#include "screens/calculators/calc_data.h"

#include "framework/core/errors.h"

#include <array>
#include <cmath>

namespace tes::calculators {

using calc::fixed;
using calc::Output;
using calc::Picture;
using calc::range;
using calc::Step;
using calc::step;
using calc::Values;

namespace {

// Weight share of blood volume for the whole haematocrits 15 to 90. The table
// is not monotonic (67 → 10.0, 68 → 10.9; 77 → 10.1, 78 → 9.0; 87 → 7.0,
// 88 → 7.9): these are its values.
constexpr int kFirstHaematocrit = 15;
// The 76 entries cover the whole haematocrits 15 to 90, one per unit, with 15 at index 0.
constexpr std::array<double, 76> kShareByHaematocrit = {
    /* 15 */ 19.3, 19.1, 18.9, 18.7, 18.5,
    /* 20 */ 18.3, 18.1, 17.9, 17.7, 17.5, 17.3, 17.1, 16.9, 16.7, 16.5,
    /* 30 */ 16.3, 16.1, 15.9, 15.7, 15.5, 15.3, 15.2, 15.0, 14.7, 14.5,
    /* 40 */ 14.3, 14.0, 13.9, 13.8, 13.8, 13.8, 13.7, 13.7, 13.6, 13.5,
    /* 50 */ 13.4, 13.3, 13.3, 13.2, 13.1, 13.0, 12.7, 12.4, 12.1, 11.8,
    /* 60 */ 11.5, 11.2, 10.9, 10.7, 10.5, 10.3, 10.1, 10.0, 10.9, 10.8,
    /* 70 */ 10.7, 10.7, 10.6, 10.5, 10.4, 10.3, 10.2, 10.1, 9.0,  8.9,
    /* 80 */ 8.7,  8.6,  8.5,  8.4,  8.3,  8.2,  8.1,  7.0,  7.9,  7.9,
    /* 90 */ 7.8,
};

// The plasma deficit by haematocrit: the normal share of cells over that of
// plasma, for each sex.
constexpr double kCellsOverPlasmaMale = 42.0 / 58.0;
constexpr double kCellsOverPlasmaFemale = 38.0 / 62.0;

// Creatinine typed in mmol/l to mg/dl: 88.4 µmol/l per mg/dl.
constexpr double kMicromolPerMgDl = 88.4;

} // namespace

std::optional<double> bloodVolumeShare(double haematocrit)
{
    // The last haematocrit the table holds is 15 + 76 − 1 = 90.
    const double last = kFirstHaematocrit + static_cast<double>(kShareByHaematocrit.size()) - 1;
    // The bounds are checked on the typed value before rounding, so 14.9 has no share although it
    // would round to 15, while 90.4 passes.
    if (haematocrit < kFirstHaematocrit || haematocrit > last)
        return std::nullopt;
    // The nearest whole haematocrit, as an offset from 15: 40.6 rounds to 41, which is index 26
    // with share 14.0.
    const auto index = static_cast<std::size_t>(std::lround(haematocrit) - kFirstHaematocrit);
    return kShareByHaematocrit[index];
}

// Each step takes a number, a list of input fields, a flag, a list of results of earlier steps,
// and its outputs, each with a label, a format and a formula. Every step whose formula reads
// v.male() passes true as the flag, and the others pass false. A result written earlier in the
// same step, such as Label128 or Label103, is read without being listed.
std::vector<Step> bloodVolumeSteps()
{
    std::vector<Step> steps;

    // Frame "КЩС:" — buffer bases and base excess (the chloride need of the
    // general page reads the base excess).
    steps.push_back(step(17, {"Edit29", "Edit31"}, false, {},
                         {{"Label128", fixed(4, 1),
                           [](const Values &v) {
                               // Label128 is Edit29 less Edit31, for example 140 − 100 = 40.
                               // Label130 then reads it from this same step and subtracts 42,
                               // giving −2, so the two outputs must stay in this order.
                               const double sodium = v("Edit29");
                               return sodium - v("Edit31");
                           }},
                          {"Label130", fixed(3, 1), [](const Values &v) { return v("Label128") - 42; }}}));

    // Frame "Водный обмен:"
    steps.push_back(
        step(21, {"Edit2"}, true, {},
             {{"Label72", fixed(5, 1),
               [](const Values &v) { return v.male() ? v("Edit2") * 0.611 + 0.251 : v("Edit2") * 0.511 + 1.244; }},
              {"Label80", fixed(5, 2),
               [](const Values &v) { return v.male() ? v("Edit2") * 0.135 + 7.35 : v("Edit2") * 0.135 + 5.27; }},
              {"Label74", fixed(5, 1), [](const Values &v) { return v("Edit2") * 0.6; }}}));
    steps.push_back(step(22, {"Edit2", "Edit29"}, false, {},
                         {{"Label76", fixed(4, 1),
                           [](const Values &v) {
                               // With Edit2 = 70 and Edit29 = 150: d = 42, and Label76 = 142 × 42
                               // / 150 ≈ 39.8.
                               const double d = v("Edit2") * 0.6;
                               return fdiv(142 * d, v("Edit29"));
                           }},
                          {"Label78", fixed(5, 2), [](const Values &v) {
                               // With the same values, Label78 = −42 × (1 − 142/150) ≈ −2.24. An
                               // Edit29 below 142 makes Label78 positive.
                               const double e = 1 - fdiv(142, v("Edit29"));
                               return (v("Edit2") * 0.6 * e) * (-1);
                           }}}));
    // This step reads only earlier results, so its field list is empty. Label82 is Label72 less
    // Label80 from step 21.
    steps.push_back(step(23, {}, false, {"Label72", "Label80"},
                         {{"Label82", fixed(5, 2), [](const Values &v) { return v("Label72") - v("Label80"); }}}));

    // Frame "Кровь:"
    steps.push_back(step(24, {"Edit7"}, false, {}, {{"Label153", calc::general(), [](const Values &v) {
                                                         // A haematocrit outside 15 to 90 has no share and
                                                         // goes to v.noValue().
                                                         const std::optional<double> share =
                                                             bloodVolumeShare(v("Edit7"));
                                                         if (!share)
                                                             v.noValue();
                                                         return *share;
                                                     }}}));
    steps.push_back(step(25, {"Edit2", "Edit7"}, false, {"Label153"}, {{"Label91", fixed(5, 1), [](const Values &v) {
                                                                            // Weight over the share, times 1000: 70 kg at
                                                                            // haematocrit 40 (share 14.3) gives about 4895.1 in
                                                                            // Label91, which steps 26, 27, 28 and 30 read.
                                                                            const double weight = v("Edit2");
                                                                            return fdiv(weight, v("Label153")) * 1000;
                                                                        }}}));
    steps.push_back(step(26, {"Edit7"}, false, {"Label91"}, {{"Label95", fixed(6, 1), [](const Values &v) {
                                                                  // Haematocrit × Label91 / 100: 40 × 4895.1 / 100 ≈
                                                                  // 1958.0. Icon Image40 judges this value per
                                                                  // kilogram: 1958.0 / 70 ≈ 28.0, inside 24 to 34.
                                                                  const double haematocrit = v("Edit7");
                                                                  return haematocrit * v("Label91") * 10 / 1000;
                                                              }}}));
    steps.push_back(step(27, {"Edit7"}, true, {"Label91"}, {{"Label97", fixed(5, 1), [](const Values &v) {
                                                                 // Label91 at the sex's normal haematocrit (42 or 38)
                                                                 // less Label91 at the typed one, over 100. For a
                                                                 // male at 40: 4895.1 × (42 − 40) / 100 ≈ 97.9. A
                                                                 // haematocrit above the normal gives a negative
                                                                 // value.
                                                                 const double u = v("Label91") * (v.male() ? 42 : 38);
                                                                 const double haematocrit = v("Edit7");
                                                                 const double actual = haematocrit * v("Label91");
                                                                 return (u - actual) * 10 / 1000;
                                                             }}}));
    // Label91 less Label95: 4895.1 − 1958.0 = 2937.1.
    steps.push_back(step(28, {"Edit2"}, false, {"Label91", "Label95"},
                         {{"Label93", fixed(5, 1), [](const Values &v) { return v("Label91") - v("Label95"); }}}));
    steps.push_back(step(29, {"Edit2"}, true, {}, {{"Label85", fixed(5, 1), [](const Values &v) {
                                                        // 70 kg gives 5250 for a male and 4900 otherwise.
                                                        return v("Edit2") * (v.male() ? 75 : 70);
                                                    }}}));
    // Label85 less Label91, positive when Label91 falls below it: 5250 − 4895.1 = 354.9.
    steps.push_back(step(30, {}, false, {"Label91", "Label85"},
                         {{"Label89", fixed(5, 1), [](const Values &v) { return v("Label85") - v("Label91"); }}}));
    steps.push_back(step(31, {"Edit7"}, true, {"Label85"}, {{"Label99", fixed(5, 1), [](const Values &v) {
                                                                 const double normal = v.male() ? 42 : 38;
                                                                 const double haematocrit = v("Edit7");
                                                                 // The haematocrit's shortfall from its normal, as a
                                                                 // share of Label85. A male at 35 with 5250 gives 7 /
                                                                 // 42 × 5250 = 875.
                                                                 return (normal - haematocrit) * v("Label85") / normal;
                                                             }}}));
    steps.push_back(step(32, {"Edit8"}, true, {"Label85"}, {{"Label101", fixed(5, 1), [](const Values &v) {
                                                                 const double normal = v.male() ? 130 : 120;
                                                                 const double haemoglobin = v("Edit8");
                                                                 // The same with haemoglobin against 130 or 120. A
                                                                 // male at 100 with 5250 gives 30 / 130 × 5250 ≈
                                                                 // 1211.5.
                                                                 return (normal - haemoglobin) * v("Label85") / normal;
                                                             }}}));
    steps.push_back(step(33, {"Edit7", "Edit8", "Edit2"}, false, {},
                         {{"Label87", fixed(5, 2), [](const Values &v) {
                               const double haemoglobin = v("Edit8");
                               const double haematocrit = v("Edit7");
                               const double weight = v("Edit2");
                               return (haemoglobin * 0.345 / 10 + (haematocrit * 0.615 + 11.08)) - weight * 0.254;
                           }}}));
    steps.push_back(
        step(34, {"Edit9"}, false, {}, {{"Label105", fixed(5, 1), [](const Values &v) { return v("Edit9") * 10; }}}));
    // The plasma deficit is first written as a whole number and read back.
    steps.push_back(
        step(35, {"Edit7"}, true, {},
             {{"Label103", fixed(5, 0),
               [](const Values &v) {
                   // k × (100 − Ht) / Ht is exactly 1 at the sex's normal haematocrit: male 42
                   // gives 42/58 × 58/42 = 1. Label103 is then first 100 and is shown as 0%, while
                   // a lower haematocrit gives more than 100.
                   const double k = v.male() ? kCellsOverPlasmaMale : kCellsOverPlasmaFemale;
                   const double haematocrit = v("Edit7");
                   const double r = fdiv(100 - haematocrit, haematocrit);
                   return k * r * 100;
               }},
              {"Label103", calc::signedGeneral("%"), [](const Values &v) { return v("Label103") - 100; }}}));

    // Frame "Белковый обмен:"
    steps.push_back(step(37, {"Edit7"}, false, {},
                         {{"Label109", fixed(5, 1),
                           [](const Values &v) {
                               // At haematocrit 40: Label109 = 12 + 8.8 + 48.13 ≈ 68.9 and
                               // Label119 = 21.2 + 19.8 − 1.92 ≈ 39.1. Both fall inside their
                               // icons' ranges (60 to 78, 30 to 55).
                               const double ht = v("Edit7");
                               return ht * ht * 0.0075 + (ht * 0.22 + 48.13);
                           }},
                          {"Label119", fixed(5, 1), [](const Values &v) {
                               const double ht = v("Edit7");
                               return (ht * 0.53 + 19.8) - ht * ht * 0.0012;
                           }}}));
    steps.push_back(step(38, {"Edit9"}, false, {},
                         {{"Label111", fixed(5, 1),
                           [](const Values &v) {
                               // With Edit9 = 4: Label111 = 13.84 + 0.244 + 53.2 ≈ 67.3 and
                               // Label121 = 0.64 + 20.76 + 18.5 = 39.9.
                               const double er = v("Edit9");
                               return er * er * 0.865 + (er * 0.061 + 53.2);
                           }},
                          {"Label121", fixed(5, 1), [](const Values &v) {
                               const double er = v("Edit9");
                               return er * er * 0.04 + (er * 5.19 + 18.5);
                           }}}));
    // Edit25 = 70 gives 23.1, inside its icon's range of 21 to 25.
    steps.push_back(step(39, {"Edit25"}, false, {},
                         {{"Label113", fixed(5, 1), [](const Values &v) { return v("Edit25") * 0.33; }}}));
    // Frame "Коррекция дефицита общего белка:": albumin and protein volumes
    // use the albumin, the plasma volume the total protein.
    steps.push_back(step(40, {"Edit2", "Edit26"}, false, {},
                         {{"Label115", fixed(5, 1),
                           [](const Values &v) {
                               const double albumin = v("Edit26");
                               // With 70 kg (3360 after × 48) and albumin 30: Label115 = 10 × 3360
                               // / 100 = 336 and Label117 = 10 × 3360 / 40 = 840. Label117 is
                               // always 2.5 times Label115, and an albumin above 40 makes both
                               // negative.
                               return (40 - albumin) * (v("Edit2") * 48) / 100;
                           }},
                          {"Label117", fixed(5, 1), [](const Values &v) {
                               const double albumin = v("Edit26");
                               return (40 - albumin) * (v("Edit2") * 48) / 40;
                           }}}));
    steps.push_back(step(41, {"Edit2", "Edit25"}, false, {}, {{"Label125", fixed(5, 1), [](const Values &v) {
                                                                   const double protein = v("Edit25");
                                                                   // 70 kg with total protein 60 gives 10 × 3360 / 60 =
                                                                   // 560. A protein above 70 makes it negative.
                                                                   return (70 - protein) * (v("Edit2") * 48) / 60;
                                                               }}}));
    // Creatinine clearance (Cockcroft-Gault) with the creatinine in mg/dl.
    steps.push_back(step(42, {"Edit2", "Edit1", "Edit24"}, true, {},
                         {{"Label123", fixed(5, 1), [](const Values &v) {
                               // Edit24 × 1000 / 88.4 turns mmol/l into mg/dl: 0.1 gives about
                               // 1.131.
                               const double q = v("Edit24") * 1000 / kMicromolPerMgDl;
                               const double weight = v("Edit2");
                               // With 70 kg, Edit1 = 40 and that creatinine: 70 × 100 / (72 ×
                               // 1.131) ≈ 85.9. When v.male() is false the result is 0.85 of that,
                               // about 73.1.
                               const double clearance = fdiv(weight * (140 - v("Edit1")), 72 * q);
                               return v.male() ? clearance : clearance * 0.85;
                           }}}));

    // Frame "КЩС:" — standard bicarbonate and the sodium bicarbonate doses.
    steps.push_back(step(43, {}, false, {"Label130"},
                         {{"Label132", fixed(5, 2), [](const Values &v) { return v("Label130") * 0.8963 + 24.29; }}}));
    // With 70 kg and Label130 = −2: Label134 = 70 × −2 / 3 ≈ −46.7 and Label136 = 70 × −2 / 2 =
    // −70.0. Both keep the sign of Label130.
    steps.push_back(step(44, {"Edit2"}, false, {"Label130"},
                         {{"Label134", fixed(5, 1),
                           [](const Values &v) {
                               const double weight = v("Edit2");
                               return weight * v("Label130") / 3;
                           }},
                          {"Label136", fixed(5, 1), [](const Values &v) {
                               const double weight = v("Edit2");
                               return weight * v("Label130") / 2;
                           }}}));
    steps.push_back(step(45, {"Edit2"}, false, {"Label132"}, {{"Label138", fixed(5, 1), [](const Values &v) {
                                                                   const double weight = v("Edit2");
                                                                   // −(24 − Label132) is Label132 − 24. With Label130 =
                                                                   // −2, step 43 gives about 22.50, and 70 × (22.50 −
                                                                   // 24) × 0.2 ≈ −21.0.
                                                                   return weight * (-(24 - v("Label132"))) * 0.2;
                                                               }}}));
    return steps;
}

// Each row pairs an image with the result it judges and a rule that picks its picture from that
// value. Image40 divides Label95 by Edit2 before its range. Image42 passes calc::bySex two ranges
// and a rule that always keeps the picture.
std::vector<calc::IconRow> bloodVolumeIcons()
{
    return {
        // Circulating red cells per kilogram.
        {"Image40", "Label95", [](double value, const Values &v) { return range(24, 34)(fdiv(value, v("Edit2")), v); }},
        {"Image42", "Label105", calc::bySex(range(42, 52), range(38, 46), calc::always(Picture::Keep))},
        {"Image43", "Label109", range(60, 78)},
        {"Image45", "Label119", range(30, 55)},
        {"Image47", "Label113", range(21, 25)},
        {"Image46", "Label121", range(30, 55)},
        {"Image44", "Label111", range(60, 78)},
        {"Image48", "Label123", range(80, 160)},
        {"Image49", "Label128", range(40, 60)},
        {"Image50", "Label130", range(-3, 2.5)},
        {"Image51", "Label132", range(25, 28)},
    };
}

} // namespace tes::calculators
