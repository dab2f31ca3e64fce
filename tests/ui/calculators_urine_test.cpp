// The page "Моча:" of the calculators screen: urine osmolality from the
// specific gravity, clearances with the minute diuresis of the daily volume,
// water fractions, sodium and potassium handling, each result with its icon
// (blank beside "-") and hint.

#include "tests/ui/pages/calculators.h"
#include "tools/sample_patient.h"

#include <QGridLayout>
#include <QGroupBox>

namespace tes::test {
namespace {

namespace names = calculators::names;

// Tests the urine page of the calculators form: each TEST_P types patient values through the base
// fixture's helpers, runs calculate(), and compares the shown texts, icon pictures and hints,
// while `catcher` collects any error message the run raised. The three lists drive most loops:
// every result label in kUrineLabels has one icon, and that icon is in kGradedIcons or in
// kPlainIcons. kPatient is the full input set. The expected numbers use a comma and are traced
// through the formulas in the comments below.
const QStringList kUrineLabels = {names::urineOsmolality,
                                  names::urineOsmoticPressure,
                                  names::endogenousCreatinineClearance,
                                  names::glomerularFiltration,
                                  names::ureaClearance,
                                  names::waterReabsorbedFraction,
                                  names::waterExcretedFraction,
                                  names::concentrationCoefficient,
                                  names::osmoticClearance,
                                  names::freeWaterClearance,
                                  names::reabsorbedWater,
                                  names::antidiureticHormone,
                                  names::sodiumClearance,
                                  names::sodiumFreeWaterClearance,
                                  names::sodiumExcretionFraction,
                                  names::potassiumClearance,
                                  names::potassiumExcretionFraction,
                                  names::creatinineHeightIndex,
                                  names::urineAldosterone};
// Icons that get a hint and, after the full run, a picture; the 13 here are exactly the 13 checked
// by expectPictures in AllIndicatorsWithTwoMillilitresPerMinute.
const QStringList kGradedIcons = {names::urineOsmolalityIcon,
                                  names::urineOsmoticPressureIcon,
                                  names::endogenousCreatinineClearanceIcon,
                                  names::glomerularFiltrationIcon,
                                  names::concentrationCoefficientIcon,
                                  names::potassiumClearanceIcon,
                                  names::potassiumExcretionFractionIcon,
                                  names::urineAldosteroneIcon,
                                  names::osmoticClearanceIcon,
                                  names::freeWaterClearanceIcon,
                                  names::sodiumClearanceIcon,
                                  names::sodiumFreeWaterClearanceIcon,
                                  names::sodiumExcretionFractionIcon};
// Icons that never get a picture and carry no hint.
const QStringList kPlainIcons = {names::ureaClearanceIcon,         names::waterReabsorbedFractionIcon,
                                 names::waterExcretedFractionIcon, names::reabsorbedWaterIcon,
                                 names::antidiureticHormoneIcon,   names::creatinineHeightIndexIcon};

// Picture names that pictureOf() results are compared with; an icon without a picture reads as "".
const QString kNormal = names::normalPicture;
const QString kAbove = names::abovePicture;
const QString kBelow = names::belowPicture;
// kInfo is what the osmotic, free water and sodium icons show in the full run instead of a normal,
// above or below grade.
const QString kInfo = names::infoPicture;

// A day of urine and the plasma values the page reads. A volume of 2880 ml
// is a minute diuresis of 2 ml/min.
const std::vector<std::pair<QString, QString>> kPatient = {{names::urineVolume, "2880"},
                                                           {names::urineGravity, "1018"},
                                                           {names::urineCreatinine, "14,4"},
                                                           {names::urinePotassium, "72"},
                                                           {names::urineSodium, "288"},
                                                           {names::urineUrea, "300"},
                                                           {names::creatinine, "0,1"},
                                                           {names::urea, "5"},
                                                           {names::glucose, "5"},
                                                           {names::sodium, "140"},
                                                           {names::potassium, "5"},
                                                           {names::weight, "70"},
                                                           {names::height, "175"},
                                                           {names::age, "40"}};

// Adds nothing to the base: form, catcher and the type, calculate, text and picture helpers come
// from CalculatorsEitherSeparator, and TES_BOTH_SEPARATORS instantiates every TEST_P below under
// the base's parameter.
class CalculatorsUrine : public CalculatorsEitherSeparator {};

TES_BOTH_SEPARATORS(CalculatorsUrine);

// Layout only, then hints: no values are typed here.
TEST_P(CalculatorsUrine, PageFramePanelsAndHints)
{
    auto *page = find<QWidget>(form, names::urinePage);
    auto *frame = find<QGroupBox>(page, "GroupBoxUrineResults");
    // Every later check dereferences the frame, so a missing frame stops the test here.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Расчетные  данные для оценки мочевыводящей системы:");
    for (const QString &label : kUrineLabels) {
        // A label that is not found also fails here, because isAncestorOf returns false for a null
        // widget.
        EXPECT_TRUE(frame->isAncestorOf(find<QLabel>(page, label))) << label.toStdString();
        // Each result label has a partner label named with the "Caption" suffix.
        EXPECT_NE(find<QLabel>(page, label + "Caption"), nullptr);
    }
    for (const QString &icon : kGradedIcons + kPlainIcons)
        EXPECT_TRUE(frame->isAncestorOf(find<ImageBox>(page, icon))) << icon.toStdString();
    // The doubled backslash in these literals is one backslash on screen.
    for (const Shown &c :
         {Shown{names::urineOsmolality + "Caption", "Осмотическая концентрация мочи (U осм) мосм\\кг Н2О:"},
          Shown{names::endogenousCreatinineClearance + "Caption", "Клиренс эндогенного креатинина (C creat) мл\\мин:"},
          Shown{names::antidiureticHormone + "Caption", "Концентрация антидиуретического гормона (АДГ):"},
          Shown{names::sodiumExcretionFraction + "Caption", "Фракционная экскреция натрия (%):"},
          Shown{names::potassiumClearance + "Caption", "Клиренс калия (мл\\мин):"},
          Shown{names::urineAldosterone + "Caption", "Альдостерон мочи (пг\\мл):"}})
        EXPECT_EQ(textOf(page, c.label), c.text);

    // The hints are read only after activation; the checks below rely on FormActivate to set them.
    form->FormActivate();
    EXPECT_EQ(hintOf(names::urineOsmolalityIcon), "Норма: 830-870 мосм\\кг Н2О");
    EXPECT_EQ(hintOf(names::potassiumClearanceIcon), "Норма: 5-15 мл\\мин");
    EXPECT_EQ(hintOf(names::urineAldosteroneIcon), "Норма: 110-130 пг\\мл.");
    // The trailing space and the "\n" breaks are part of the expected hint and must match exactly.
    EXPECT_EQ(hintOf(names::sodiumExcretionFractionIcon),
              "Норма: менее 1%\nПовышение: острый канальцевый некроз: неолигурическая ОПН - до 2.3%, олиго- и "
              "анурическая ОПН - 3.5% и выше! ");
    EXPECT_EQ(hintOf(names::concentrationCoefficientIcon),
              "Норма: 3.0\nИнтегральная характеристика концентрационной функции почек\nменее 2: снижение "
              "концентрационной функц. почек\n1.0: при олиго- или анурии - тяжелая почечная недостаточность\n0.5: - "
              "гипергидратация");
    // Graded icons are only checked for some hint; the five exact texts above are the ones pinned.
    for (const QString &icon : kGradedIcons)
        EXPECT_FALSE(hintOf(icon).isEmpty()) << icon.toStdString();
    // Plain icons must carry an empty hint, not just a short one.
    for (const QString &icon : kPlainIcons)
        EXPECT_EQ(hintOf(icon), "") << icon.toStdString();
}

// A day of 2880 ml: the minute diuresis is 2 ml/min. The potassium
// clearance uses it as the sodium clearance does, and both excretion
// fractions are in %.
TEST_P(CalculatorsUrine, AllIndicatorsWithTwoMillilitresPerMinute)
{
    // All 14 inputs are entered before one calculate().
    typeNum(kPatient);
    calculate();
    // A complete input set must raise no message at all.
    EXPECT_TRUE(catcher.messages.isEmpty());
    // Worked traces: the urine creatinine is 14,4 / 2,88 = 5 mmol/l, so its clearance is 5 / 0,1 ×
    // 2 = 100,0. Urea: 300 / 5 × 2 = 120,0. Water excreted: 2 / 100 = 2,0 %, reabsorbed 98,0.
    // Osmolality: 18 points × 33,3 = 599,4; pressure: 599,4 × 2,27 = 1360,6. Concentration: 599,4
    // / 279,4 = 2,1; osmotic clearance: 2,1 × 2 = 4,3. Sodium: 288 / 2,88 = 100 mmol/l, 100 / 140
    // × 2 = 1,43, so 1,4 and 1,43 %. Potassium: 72 / 2,88 = 25, 25 / 5 × 2 = 10,0, and 10 / 100 =
    // 10,0 %.
    expectShown({{names::bodySurface, "1,84"},
                 {names::plasmaOsmolarity, "279,4"},
                 {names::urineOsmolality, "599,4"},
                 {names::urineOsmoticPressure, "1360,6"},
                 {names::endogenousCreatinineClearance, "100,0"},
                 {names::glomerularFiltration, "81,3"},
                 {names::ureaClearance, "120,0"},
                 {names::waterReabsorbedFraction, "98,0"},
                 {names::waterExcretedFraction, "2,0"},
                 {names::concentrationCoefficient, "2,1"},
                 {names::osmoticClearance, "4,3"},
                 // Built on the shown 4,3, not on 4,29.
                 {names::freeWaterClearance, "-2,3"},
                 {names::reabsorbedWater, "2,3"},
                 {names::antidiureticHormone, "-0,5"},
                 {names::sodiumClearance, "1,4"},
                 {names::sodiumFreeWaterClearance, "-0,6"},
                 {names::sodiumExcretionFraction, "1,43"},
                 {names::potassiumClearance, "10,0"},
                 {names::potassiumExcretionFraction, "10,0"},
                 // No sex chosen: no expected creatinine to compare with.
                 {names::creatinineHeightIndex, "-"},
                 {names::urineAldosterone, "116,3"}});
    // The grades agree with the hints: 599,4 is below 830-870, 2,1 is below 3,0, potassium 10,0
    // lies in 5-15 and aldosterone 116,3 in 110-130.
    expectPictures({{names::urineOsmolalityIcon, kBelow},
                    {names::urineOsmoticPressureIcon, kBelow},
                    {names::endogenousCreatinineClearanceIcon, kNormal},
                    {names::glomerularFiltrationIcon, kNormal},
                    {names::concentrationCoefficientIcon, kBelow},
                    {names::osmoticClearanceIcon, kInfo},
                    {names::freeWaterClearanceIcon, kInfo},
                    {names::sodiumClearanceIcon, kInfo},
                    {names::sodiumFreeWaterClearanceIcon, kInfo},
                    {names::sodiumExcretionFractionIcon, kInfo},
                    {names::potassiumClearanceIcon, kNormal},
                    {names::potassiumExcretionFractionIcon, kNormal},
                    {names::urineAldosteroneIcon, kNormal}});
    // Even a full run leaves the plain icons blank.
    for (const QString &icon : kPlainIcons)
        EXPECT_EQ(pictureOf(icon), "") << icon.toStdString();
}

// 1440 ml is 1 ml/min: a urine creatinine of 14,4 mmol a day is 10 mmol/l.
TEST_P(CalculatorsUrine, OneMillilitrePerMinute)
{
    // Only the volume changes from the full set, so every difference from the 2 ml/min test comes
    // from v = 1.
    typeNum(kPatient);
    type(names::urineVolume, "1440");
    calculate();
    // The clearance stays 100,0 because concentration and minute volume scale together: 14,4 /
    // 1,44 = 10 mmol/l, and 10 / 0,1 × 1 = 100. The water fractions halve to 1,0 and 99,0; urea
    // becomes 60 × 1 = 60,0.
    expectShown({{names::endogenousCreatinineClearance, "100,0"},
                 {names::waterExcretedFraction, "1,0"},
                 {names::waterReabsorbedFraction, "99,0"},
                 {names::glomerularFiltration, "81,3"},
                 {names::ureaClearance, "60,0"},
                 {names::potassiumClearance, "10,0"},
                 {names::potassiumExcretionFraction, "10,0"}});
}

// The urea clearance by the minute diuresis: r × v from 2 ml/min, √v × r
// from 0,35, r × 0,35 below (r = 300 / 5 = 60).
TEST_P(CalculatorsUrine, UreaClearanceBranches)
{
    typeNum(kPatient);
    // The pairs straddle each boundary. 2879 ml is just under 2 ml/min: √1,9993 × 60 = 84,8. 720
    // ml is 0,5: √0,5 × 60 = 42,4. 504 ml is 0,35: √0,35 × 60 = 35,5. 503 ml falls below 0,35, and
    // 360 ml (0,25) gives the same constant 60 × 0,35 = 21,0.
    const Shown cases[] = {{"2880", "120,0"}, {"2879", "84,8"}, {"1440", "60,0"}, {"720", "42,4"},
                           {"504", "35,5"},   {"503", "21,0"},  {"360", "21,0"}};
    // One calculate() per volume on the same form, so each case also shows that a new run replaces
    // the previous result.
    for (const Shown &c : cases) {
        type(names::urineVolume, c.label);
        calculate();
        EXPECT_EQ(text(names::ureaClearance), num(c.text)) << c.label.toStdString();
    }
}

// The creatinine-height index compares the daily creatinine with the one
// expected for the ideal weight of the height (shown 75 for 180 cm, 71,25 for
// 175 cm): 0,20 mmol/kg a day for a man, 0,16 for a woman.
TEST_P(CalculatorsUrine, CreatinineHeightIndexBySexAndHeight)
{
    // `shown` is the expected index in percent, or "-".
    struct Case {
        const char *height;
        Sex sex;
        const char *creatinine;
        const char *shown;
    };
    // Traces: 75 × 0,20 = 15, and 10 / 15 = 66,7. 75 × 0,16 = 12, and 10 / 12 = 83,3. 71,25 × 0,20
    // = 14,25, and 14,4 / 14,25 = 101,1. 71,25 × 0,16 = 11,4, and 5,7 / 11,4 = 50,0. A zero
    // creatinine still gives 0,0, while no sex, no height or no creatinine gives "-".
    const Case cases[] = {
        {"180", Sex::Male, "10", "66,7"},    {"180", Sex::Female, "10", "83,3"}, {"175", Sex::Male, "14,4", "101,1"},
        {"175", Sex::Female, "5,7", "50,0"}, {"180", Sex::Male, "0", "0,0"},     {"180", Sex::None, "10", "-"},
        {"", Sex::Male, "10", "-"},          {"180", Sex::Male, "", "-"},
    };
    for (const Case &c : cases) {
        typeNum({{names::height, c.height}, {names::urineCreatinine, c.creatinine}});
        chooseSex(c.sex);
        calculate();
        EXPECT_EQ(text(names::creatinineHeightIndex), num(c.shown)) << c.height << " " << c.creatinine;
        // The index never gets a picture, whatever its value.
        EXPECT_EQ(pictureOf(names::creatinineHeightIndexIcon), "") << c.height << " " << c.creatinine;
    }
    // Empty height or creatinine only yields "-" and raises no message.
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// The specific gravity is read as one number: 1018 and 1,018 both give 18
// points; other numbers show "-"; a text that is no number stops the run.
TEST_P(CalculatorsUrine, SpecificGravity)
{
    struct Case {
        const char *typed;
        const char *osmolality;
        const char *pressure;
        QString picture;
    };
    // 25 and 26 points (832,5 and 865,8) fall inside the 830-870 norm, and 27 points (899,1) is
    // above it. 1,1 shows "-" just as 1100 does, while 1099,5 still counts as 99,5 points, so the
    // upper limit is 1100 itself. 999 is below the range.
    const Case cases[] = {
        {"1,018", "599,4", "1360,6", kBelow},
        {"1018", "599,4", "1360,6", kBelow},
        {"1,025", "832,5", "1889,8", kNormal},
        {"1026", "865,8", "1965,3", kNormal},
        {"1027", "899,1", "2040,9", kAbove},
        {"1100", "-", "-", ""},
        {"999", "-", "-", ""},
        {"1,1", "-", "-", ""},
        {"1099,5", "3313,4", "7521,2", kAbove},
    };
    for (const Case &c : cases) {
        type(names::urineGravity, num(c.typed));
        calculate();
        // Out-of-range gravities show "-" silently; only unparseable text raises a message.
        EXPECT_TRUE(catcher.messages.isEmpty()) << c.typed;
        EXPECT_EQ(text(names::urineOsmolality), num(c.osmolality)) << c.typed;
        EXPECT_EQ(text(names::urineOsmoticPressure), num(c.pressure)) << c.typed;
        // A gravity that shows "-" also clears the osmolality icon.
        EXPECT_EQ(pictureOf(names::urineOsmolalityIcon), c.picture) << c.typed;
    }

    // The height is entered so that the ideal weight shows that values not built on the gravity
    // are still computed.
    typeNum({{names::height, "175"},
             {names::urineGravity, "1018"},
             {names::urineVolume, "1440"},
             {names::urineCreatinine, "13"}});
    calculate();
    // Makes sure the icon has a picture, so the blank icon at the end is a real change.
    ASSERT_EQ(pictureOf(names::urineOsmolalityIcon), kBelow);
    // The letter looks like a zero but is not a digit, so the conversion fails.
    type(names::urineGravity, "1О18"); // a Cyrillic О
    calculate();
    EXPECT_EQ(catcher.messages, QStringList{"'1О18' is not a valid floating point value."});
    // The ideal weight 71,25 and its icon still show, while both gravity values show "-".
    expectShown({{names::idealWeight, "71,25"},
                 {names::urineOsmolality, "-"},
                 {names::urineOsmoticPressure, "-"},
                 {names::creatinineHeightIndex, "-"}});
    EXPECT_EQ(pictureOf(names::idealWeightIcon), kNormal);
    EXPECT_EQ(pictureOf(names::urineOsmolalityIcon), "");
}

// A zero daily volume divides by zero at step 47: the osmolality of step 46
// stands, step 47 and every later step show "-" (the general page's liver
// and leucocyte indices too), and their icons are blank.
TEST_P(CalculatorsUrine, ZeroDailyVolume)
{
    // Starts from the complete sample so that every urine value has a number and an icon before
    // the zero is typed.
    calculators::fillSamplePatient(*form);
    calculate();
    ASSERT_TRUE(catcher.messages.isEmpty());
    // Gives the later blank potassium icon something to lose.
    ASSERT_EQ(pictureOf(names::potassiumClearanceIcon), kNormal);
    type(names::urineVolume, "0");
    calculate();
    // The division fault is reported once as a message and does not abort the test.
    EXPECT_EQ(catcher.messages, QStringList{"Floating point division by zero."});
    expectShown({{names::urineOsmolality, "599,4"},
                 {names::endogenousCreatinineClearance, "-"},
                 {names::potassiumClearance, "-"},
                 {names::urineAldosterone, "-"},
                 {names::lorieCoefficient, "-"},
                 {names::delayedToImmediate, "-"}});
    // The osmolality icon keeps its grade along with its value; icons of results that turned to
    // "-" lose their picture.
    expectPictures(
        {{names::urineOsmolalityIcon, kBelow}, {names::potassiumClearanceIcon, ""}, {names::lorieCoefficientIcon, ""}});
}

TEST_P(CalculatorsUrine, EveryFieldEmpty)
{
    // The sample patient first fills every label with a number, so "-" afterwards can only come
    // from the clear.
    calculators::fillSamplePatient(*form);
    calculate();
    ASSERT_TRUE(catcher.messages.isEmpty());
    // The ASSERT stops here if the sample leaves some result empty, since the check after the
    // clear would then prove nothing.
    for (const QString &label : kUrineLabels)
        ASSERT_NE(text(label), "-") << label.toStdString();
    // The clear button on the form empties the inputs; a new calculate() is needed to refresh the
    // results.
    press(form, names::clear);
    calculate();
    for (const QString &label : kUrineLabels)
        EXPECT_EQ(text(label), "-") << label.toStdString();
    for (const QString &icon : kGradedIcons + kPlainIcons)
        EXPECT_EQ(pictureOf(icon), "") << icon.toStdString();
    // A run with no input at all is not an error: every result shows "-" and no message is raised.
    EXPECT_TRUE(catcher.messages.isEmpty());
}

} // namespace
} // namespace tes::test
