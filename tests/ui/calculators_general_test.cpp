// The page "Общие + ОАК + БХ:" of the calculators screen: anthropometrics,
// circulation, red cell indices, liver ratios, leucocyte indices with their
// coefficient tables, electrolytes, osmolarity and aldosterone, each result
// with its icon and hint; results built on shown, rounded texts; a bad field
// in the middle of the run.

#include "tests/ui/pages/calculators.h"
#include "tools/sample_patient.h"

#include <QGroupBox>
#include <QTabWidget>

namespace tes::test {
namespace {

namespace names = calculators::names;

// Every result label of the page.
const QStringList kGeneralLabels = {names::idealWeight,
                                    names::bodySurface,
                                    names::bodyMassIndex,
                                    names::weightLoss,
                                    names::meanPressure,
                                    names::pulsePressure,
                                    names::shockIndex,
                                    names::kerdoIndex,
                                    names::strokeVolume,
                                    names::strokeIndex,
                                    names::minuteVolume,
                                    names::compensationCoefficient,
                                    names::colourIndex,
                                    names::cellHaemoglobin,
                                    names::cellVolume,
                                    names::cellHaemoglobinConcentration,
                                    names::lorieCoefficient,
                                    names::schmidtCoefficient,
                                    names::ritisCoefficient,
                                    names::leucocyteIntoxicationIndex,
                                    names::nuclearIntoxicationIndex,
                                    names::leucocyteShiftIndex,
                                    names::haematologicIntoxicationIndex,
                                    names::lymphocyteIndex,
                                    names::nonspecificToSpecific,
                                    names::delayedToImmediate,
                                    names::potassiumDeficit,
                                    names::potassiumChloride,
                                    names::glucoseForPotassium,
                                    names::sodiumDeficit,
                                    names::sodiumChloride10,
                                    names::ionisedCalcium,
                                    names::chlorideDeficit,
                                    names::sodiumChloride09,
                                    names::chlorideNeed,
                                    names::plasmaOsmolarity,
                                    names::aldosterone};
// Its icons.
const QStringList kGeneralIcons = {names::idealWeightIcon,         names::bodyMassIndexIcon,
                                   names::weightLossIcon,          names::bodySurfaceIcon,
                                   names::meanPressureIcon,        names::pulsePressureIcon,
                                   names::strokeVolumeIcon,        names::strokeIndexIcon,
                                   names::minuteVolumeIcon,        names::shockIndexIcon,
                                   names::kerdoIndexIcon,          names::compensationCoefficientIcon,
                                   names::colourIndexIcon,         names::cellHaemoglobinIcon,
                                   names::cellVolumeIcon,          names::cellHaemoglobinConcentrationIcon,
                                   names::lorieCoefficientIcon,    names::schmidtCoefficientIcon,
                                   names::ritisCoefficientIcon,    names::leucocyteIntoxicationIndexIcon,
                                   names::leucocyteShiftIndexIcon, names::haematologicIntoxicationIndexIcon,
                                   names::lymphocyteIndexIcon,     names::nonspecificToSpecificIcon,
                                   names::delayedToImmediateIcon,  names::nuclearIntoxicationIndexIcon,
                                   names::ionisedCalciumIcon,      names::plasmaOsmolarityIcon,
                                   names::aldosteroneIcon};

// pictureOf returns the picture name an icon shows; the expectations below compare against these
// names and use "" for an icon left without a picture.
const QString kNormal = names::normalPicture;
const QString kAbove = names::abovePicture;
const QString kBelow = names::belowPicture;
const QString kBorderline = names::borderlinePicture;
const QString kInfo = names::infoPicture;

// A leucocyte formula whose intoxication index is 10: (9 + 1) × (56 + 2 × 2)
// over (1 + 1) × (24 + 6).
const std::vector<std::pair<QString, QString>> kLeucocyteFormula = {
    {names::myelocytes, "0"},      {names::juvenileNeutrophils, "0"},
    {names::bandNeutrophils, "2"}, {names::segmentedNeutrophils, "56"},
    {names::plasmaCells, "9"},     {names::monocytes, "6"},
    {names::lymphocytes, "24"},    {names::eosinophils, "1"},
    {names::basophils, "0"},       {names::neutrophils, "58"}};

// Each test builds its own calculators screen through the CalculatorsScreen base, which supplies
// the typing, calculate, text, pictureOf and catcher helpers used below.
class CalculatorsGeneral : public ::testing::Test, public CalculatorsScreen {
protected:
    // Results are expected with a decimal comma, as in "71,25", under this Russian locale, which
    // is also in force when BadFieldMidRun types "5.0". Bases are constructed before members, so
    // the screen is built before the scope takes hold, while every typing and calculation happens
    // after.
    LocaleScope locale{QLocale(QLocale::Russian)};

    // Uses EXPECT, not ASSERT, so every mismatching label is reported in one run, each tagged with
    // its name.
    void expectShown(std::initializer_list<Shown> shown)
    {
        for (const Shown &s : shown)
            EXPECT_EQ(text(s.label), s.text) << s.label.toStdString();
    }
    // Same for icons: the picture compared may be "" where the icon must be blank.
    void expectPictures(std::initializer_list<Pictured> pictured)
    {
        for (const Pictured &p : pictured)
            EXPECT_EQ(pictureOf(p.icon), p.picture) << p.icon.toStdString();
    }
};

TEST_F(CalculatorsGeneral, PageFramesCaptionsAndIcons)
{
    auto *page = find<QWidget>(form, names::generalPage);
    // Every result label comes with a caption label named after it with the suffix Caption.
    for (const QString &label : kGeneralLabels) {
        EXPECT_NE(find<QLabel>(page, label), nullptr);
        EXPECT_NE(find<QLabel>(page, label + "Caption"), nullptr);
    }
    for (const QString &icon : kGeneralIcons)
        EXPECT_NE(find<ImageBox>(page, icon), nullptr);
    // The doubled backslashes are C++ escapes; each caption shows a single backslash.
    for (const Shown &c :
         {Shown{names::idealWeight + "Caption", "Нормальная масса тела:"},
          Shown{names::meanPressure + "Caption", "Среднее АД.:"},
          Shown{names::strokeIndex + "Caption", "Ударный индекс (мл\\м2):"},
          Shown{names::cellHaemoglobin + "Caption", "Среднее содержание Hb в Er:"},
          Shown{names::schmidtCoefficient + "Caption", "Коэф. F.W.Schmidt:"},
          Shown{names::nonspecificToSpecific + "Caption", "Неспецифическ\\специф.защита:"},
          Shown{names::delayedToImmediate + "Caption", "Чувствит. замедл.\\немедл. типа:"},
          Shown{names::potassiumChloride + "Caption", "Коррекция гипокалиемии 7,5% KCL (мл):"},
          Shown{names::sodiumChloride10 + "Caption", "Кол-во мл. 10% NaCL для коррекции гипонатриемии:"},
          Shown{names::sodiumChloride09 + "Caption", "Кол-во 0,9% NaCL для коррекции гипохлоремии (л.):"},
          Shown{names::plasmaOsmolarity + "Caption", "Осмолярность плазмы (мосм\\кг\\Н2О):"},
          Shown{names::compensationCoefficient + "Caption", "Коэффициент компенсации:"}})
        EXPECT_EQ(textOf(page, c.label), c.text);
    // parent names the frame or page that must contain the frame called name.
    struct Frame {
        QString name;
        const char *caption;
        QString parent;
    };
    // Two distinct frames share the caption "Кровь:", so they are told apart only by name.
    for (const Frame &f : {Frame{names::generalResultsFrame, "Общие данные:", names::generalPage},
                           Frame{names::anthropometryFrame, "Антропометрические данные:", names::generalResultsFrame},
                           Frame{names::circulationFrame, "Сердечно-сосудистая система:", names::generalResultsFrame},
                           Frame{names::bloodIndicesFrame, "Кровь:", names::generalPage},
                           Frame{names::electrolyteResultsFrame, "Кровь:", names::generalPage},
                           Frame{names::potassiumFrame, "Калий:", names::electrolyteResultsFrame},
                           Frame{names::sodiumFrame, "Натрий:", names::electrolyteResultsFrame},
                           Frame{names::chlorideFrame, "Хлор:", names::electrolyteResultsFrame},
                           Frame{names::calciumFrame, "Кальций:", names::electrolyteResultsFrame}}) {
        auto *box = find<QGroupBox>(page, f.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->title(), f.caption);
        // The page is the object searched, so when the expected parent is the page itself it is
        // taken directly instead of being looked up beneath itself.
        QWidget *parent = page->objectName() == f.parent ? page : find<QWidget>(page, f.parent);
        EXPECT_TRUE(parent->isAncestorOf(box)) << f.name.toStdString();
    }
    // Results of the calcium and chloride groups must sit inside their own frames, not merely on
    // the page.
    EXPECT_TRUE(find<QGroupBox>(page, names::calciumFrame)->isAncestorOf(find<QLabel>(page, names::ionisedCalcium)));
    EXPECT_TRUE(find<QGroupBox>(page, names::chlorideFrame)->isAncestorOf(find<QLabel>(page, names::chlorideNeed)));
    // The electrolyte corrections carry no icon.
    EXPECT_EQ(form->findChild<ImageBox *>("Image74"), nullptr);
}

// The anthropometric and circulation results of a woman of 30, 175 cm,
// 79,4 kg, 110 over 70, pulse 89.
TEST_F(CalculatorsGeneral, AnthropometricsAndCirculation)
{
    // The shown results fit these inputs: body mass index 79,4 / 1,75² = 25,9; mean pressure 70 +
    // 40 / 3 = 83,3; shock index 89 / 110 = 0,8; Kerdo index (1 − 70 / 89) × 100 = 21,3; stroke
    // volume 100 + 0,5 × 40 − 0,6 × 70 − 0,6 × 30 = 60,0; minute volume 60 × 89 / 1000 = 5,3.
    typeAll({{names::height, "175"},
             {names::weight, "79,4"},
             {names::systolicPressure, "110"},
             {names::diastolicPressure, "70"},
             {names::pulse, "89"},
             {names::age, "30"}});
    // Female is chosen so the index of 25,9 grades as borderline.
    chooseSex(Sex::Female);
    calculate();
    // No message may be raised, and the calculator stays on the general inner page after the run.
    EXPECT_TRUE(catcher.messages.isEmpty());
    EXPECT_EQ(currentInnerPage()->objectName(), names::generalPage);
    // The stroke index 30,6 is 60 divided by the shown body surface 1,96; the unrounded 1,9646
    // would give 30,5. Nothing is typed for the blood count or the respiratory rate, so the
    // compensation coefficient and the colour index read "-".
    expectShown({{names::idealWeight, "71,25"},
                 {names::bodySurface, "1,96"},
                 {names::bodyMassIndex, "25,9"},
                 {names::weightLoss, "-11,4"},
                 {names::meanPressure, "83,3"},
                 {names::pulsePressure, "40,0"},
                 {names::shockIndex, "0,8"},
                 {names::kerdoIndex, "21,3"},
                 {names::strokeVolume, "60,0"},
                 {names::strokeIndex, "30,6"},
                 {names::minuteVolume, "5,3"},
                 {names::compensationCoefficient, "-"},
                 {names::colourIndex, "-"}});
    // A result shown as "-" has its icon blanked rather than graded.
    expectPictures({{names::idealWeightIcon, kNormal},
                    {names::bodySurfaceIcon, kInfo},
                    {names::bodyMassIndexIcon, kBorderline},
                    {names::weightLossIcon, kInfo},
                    {names::meanPressureIcon, kNormal},
                    {names::pulsePressureIcon, kNormal},
                    {names::shockIndexIcon, kNormal},
                    {names::kerdoIndexIcon, kInfo},
                    {names::strokeVolumeIcon, kNormal},
                    {names::strokeIndexIcon, kNormal},
                    {names::minuteVolumeIcon, kNormal},
                    {names::compensationCoefficientIcon, ""},
                    {names::colourIndexIcon, ""}});

    // The same index is normal for a man; with no sex it is information.
    chooseSex(Sex::Male);
    // Only the sex changes between these runs; the inputs typed above are kept.
    calculate();
    EXPECT_EQ(pictureOf(names::bodyMassIndexIcon), kNormal);
    chooseSex(Sex::None);
    calculate();
    // Without a sex the index is still computed; only its grade falls back to the information
    // picture.
    EXPECT_EQ(text(names::bodyMassIndex), "25,9");
    EXPECT_EQ(pictureOf(names::bodyMassIndexIcon), kInfo);
}

// The body surface is the root of the general text of weight × height /
// 3600; the weight loss divides the shown difference by the shown normal
// weight; the stroke volume reads the shown pulse pressure.
TEST_F(CalculatorsGeneral, ResultsBuiltOnShownTexts)
{
    // Only height and weight are typed: body surface √(70 × 175 / 3600) = 1,84, index 70 / 1,75² =
    // 22,9 and weight loss (71,25 − 70) / 71,25 = 1,8 %. The mean pressure lacks its inputs and
    // reads "-".
    typeAll({{names::height, "175"}, {names::weight, "70"}});
    calculate();
    expectShown({{names::idealWeight, "71,25"},
                 {names::bodySurface, "1,84"},
                 {names::bodyMassIndex, "22,9"},
                 {names::weightLoss, "1,8"},
                 {names::meanPressure, "-"}});

    // The ideal weights of 71,25 at 175 cm and 52,5 at 150 cm both fit 0,75 × height − 60.
    type(names::height, "150");
    calculate();
    EXPECT_EQ(text(names::idealWeight), "52,5");

    // Stroke volume 100 + 0,5 × 40 − 0,6 × 80 − 0,6 × 40 = 48,0, which grades as below; mean
    // pressure 80 + 40 / 3 = 93,3.
    typeAll({{names::systolicPressure, "120"}, {names::diastolicPressure, "80"}, {names::age, "40"}});
    calculate();
    expectShown({{names::meanPressure, "93,3"}, {names::pulsePressure, "40,0"}, {names::strokeVolume, "48,0"}});
    EXPECT_EQ(pictureOf(names::strokeVolumeIcon), kBelow);

    // 57 × 0,45 × 0,4 = 10,26 shows as 10,3; the KCl volume reads 10,3
    // (1 mmol per ml of 7,5% KCl).
    typeAll({{names::weight, "57"}, {names::potassium, "4,05"}});
    // The potassium deficit here is 0,4 × weight × (4,5 − potassium), and no glucose is proposed
    // at or below 4,2.
    calculate();
    expectShown(
        {{names::potassiumDeficit, "10,3"}, {names::potassiumChloride, "10,3"}, {names::glucoseForPotassium, "0,0"}});

    // 0,4 × 70 × 1,5 = 42,0; the KCl volume equals the deficit at 1 mmol per ml.
    typeAll({{names::weight, "70"}, {names::potassium, "3"}});
    calculate();
    expectShown(
        {{names::potassiumDeficit, "42,0"}, {names::potassiumChloride, "42,0"}, {names::glucoseForPotassium, "0,0"}});
}

// Three significant digits: past them the number is written in scientific
// form, and a result built on it reads that form back.
TEST_F(CalculatorsGeneral, ScientificForms)
{
    // Sodium deficit 0,2 × 100 × (142 − 50) = 1840 is past three significant digits, so it shows
    // as 1,84E3. The 10 % NaCl volume, 0,6 of that deficit, is 1104 and shows as 1,1E3.
    typeAll({{names::weight, "100"}, {names::sodium, "50"}});
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    expectShown({{names::sodiumDeficit, "1,84E3"}, {names::sodiumChloride10, "1,1E3"}});

    // At 130 the deficit is 0,2 × 100 × 12 = 240 and the volume 0,6 × 240 = 144, both within three
    // digits and shown in plain form.
    type(names::sodium, "130");
    calculate();
    expectShown({{names::sodiumDeficit, "240,0"}, {names::sodiumChloride10, "144,0"}});

    // 1236 shows as 1,24E3; the KCl volume reads it back as 1240 and shows
    // it in the same form.
    typeAll({{names::weight, "1000"}, {names::potassium, "1,41"}});
    // 0,4 × 1000 × (4,5 − 1,41) = 1236; the run must read the scientific text back without raising
    // a message.
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    expectShown({{names::potassiumDeficit, "1,24E3"},
                 {names::potassiumChloride, "1,24E3"},
                 {names::glucoseForPotassium, "0,0"}});
}

// Height 100 cm makes the index equal to the weight, so each row probes one edge of a band. For a
// man: below under 20,7, normal to 26,4, borderline from 26,5 to 27,8, above from 27,9. For a
// woman: below under 19,1, normal to 25,8, borderline from 25,9 to 27,3, above from 27,4.
TEST_F(CalculatorsGeneral, BodyMassIndexBandsBySex)
{
    struct Case {
        const char *weight; // height 100 cm: the index is the weight
        QString male;
        QString female;
    };
    const Case cases[] = {
        {"19", kBelow, kBelow},         {"19,1", kBelow, kNormal},          {"20,6", kBelow, kNormal},
        {"20,7", kNormal, kNormal},     {"25,8", kNormal, kNormal},         {"25,9", kNormal, kBorderline},
        {"26,4", kNormal, kBorderline}, {"26,5", kBorderline, kBorderline}, {"27,3", kBorderline, kBorderline},
        {"27,4", kBorderline, kAbove},  {"27,8", kBorderline, kAbove},      {"27,9", kAbove, kAbove},
    };
    // Typed once; only the weight and the sex change in the loop.
    type(names::height, "100");
    for (const Case &c : cases) {
        type(names::weight, c.weight);
        chooseSex(Sex::Male);
        calculate();
        // The index shows one decimal, so a whole weight such as "19" is expected as "19,0".
        EXPECT_EQ(text(names::bodyMassIndex), c.weight + QString(QString(c.weight).contains(',') ? "" : ",0"));
        EXPECT_EQ(pictureOf(names::bodyMassIndexIcon), c.male) << c.weight;
        chooseSex(Sex::Female);
        calculate();
        EXPECT_EQ(pictureOf(names::bodyMassIndexIcon), c.female) << c.weight;
    }
}

TEST_F(CalculatorsGeneral, ShockIndexAndCompensationCoefficientLimits)
{
    // Shock index is pulse / systolic: 80 / 100 = 0,8 is normal, and 90 / 100 = 0,9 is above.
    typeAll({{names::systolicPressure, "100"}, {names::pulse, "80"}});
    calculate();
    EXPECT_EQ(text(names::shockIndex), "0,8");
    EXPECT_EQ(pictureOf(names::shockIndexIcon), kNormal);
    type(names::pulse, "90");
    calculate();
    EXPECT_EQ(text(names::shockIndex), "0,9");
    EXPECT_EQ(pictureOf(names::shockIndexIcon), kAbove);

    // (Hb × systolic) / (rate × pulse): 13,1 above 11, 11,0 not.
    typeAll({{names::haemoglobin, "140"},
             {names::systolicPressure, "120"},
             {names::respiratoryRate, "16"},
             {names::pulse, "80"}});
    calculate();
    EXPECT_EQ(text(names::compensationCoefficient), "13,1");
    EXPECT_EQ(pictureOf(names::compensationCoefficientIcon), kNormal);
    // 110 × 100 / (10 × 100) = 11,0, which is not above 11 and grades as below.
    typeAll({{names::haemoglobin, "110"},
             {names::systolicPressure, "100"},
             {names::respiratoryRate, "10"},
             {names::pulse, "100"}});
    calculate();
    EXPECT_EQ(text(names::compensationCoefficient), "11,0");
    EXPECT_EQ(pictureOf(names::compensationCoefficientIcon), kBelow);
    // Emptying one input makes the coefficient "-" and blanks the icon that graded below a moment
    // ago.
    type(names::respiratoryRate, "");
    calculate();
    EXPECT_EQ(text(names::compensationCoefficient), "-");
    EXPECT_EQ(pictureOf(names::compensationCoefficientIcon), "");
}

// The mean haemoglobin content of a red cell is Hb / Er in pg, graded
// 27–33; like the colour index it needs a sex.
TEST_F(CalculatorsGeneral, RedCellIndices)
{
    // Mean cell haemoglobin is 140 / 4,5 = 31,1, mean cell volume 42 / 4,5 × 10 = 93,3 and
    // concentration 140 / 42 × 10 = 33,3. Of these results only the colour index differs between
    // man and woman: 0,95 against 0,96.
    typeAll({{names::haemoglobin, "140"}, {names::redCells, "4,5"}, {names::haematocrit, "42"}});
    chooseSex(Sex::Male);
    calculate();
    expectShown({{names::colourIndex, "0,95"},
                 {names::cellHaemoglobin, "31,1"},
                 {names::cellVolume, "93,3"},
                 {names::cellHaemoglobinConcentration, "33,3"}});
    expectPictures({{names::colourIndexIcon, kNormal},
                    {names::cellHaemoglobinIcon, kNormal},
                    {names::cellVolumeIcon, kNormal},
                    {names::cellHaemoglobinConcentrationIcon, kNormal}});
    chooseSex(Sex::Female);
    calculate();
    expectShown({{names::colourIndex, "0,96"}, {names::cellHaemoglobin, "31,1"}});

    // 150 / 4,5 = 33,3 lies above 27–33, and 120 / 4,5 = 26,7 lies below it.
    type(names::haemoglobin, "150");
    calculate();
    EXPECT_EQ(text(names::cellHaemoglobin), "33,3");
    EXPECT_EQ(pictureOf(names::cellHaemoglobinIcon), kAbove);
    type(names::haemoglobin, "120");
    calculate();
    EXPECT_EQ(text(names::cellHaemoglobin), "26,7");
    EXPECT_EQ(pictureOf(names::cellHaemoglobinIcon), kBelow);

    // Without a sex, the colour index and the cell haemoglobin read "-" with blank icons. The cell
    // volume, which needs no sex, is still shown and graded.
    chooseSex(Sex::None);
    calculate();
    expectShown({{names::colourIndex, "-"}, {names::cellHaemoglobin, "-"}, {names::cellVolume, "93,3"}});
    expectPictures({{names::colourIndexIcon, ""}, {names::cellHaemoglobinIcon, ""}, {names::cellVolumeIcon, kNormal}});
}

// The Schmidt coefficient marks a value above 0,9 or exactly 0; any other
// value blanks its icon instead of leaving the earlier picture.
TEST_F(CalculatorsGeneral, LiverRatiosAndSchmidtIcon)
{
    // De Ritis 25 / 30 = 0,8 grades below, and Schmidt (30 + 25) / 5 = 11,0 grades above.
    typeAll({{names::indirectBilirubin, "14"},
             {names::haemoglobin, "140"},
             {names::alt, "30"},
             {names::ast, "25"},
             {names::gldh, "5"}});
    calculate();
    expectShown(
        {{names::lorieCoefficient, "10,0"}, {names::schmidtCoefficient, "11,0"}, {names::ritisCoefficient, "0,8"}});
    expectPictures({{names::lorieCoefficientIcon, kNormal},
                    {names::schmidtCoefficientIcon, kAbove},
                    {names::ritisCoefficientIcon, kBelow}});
    // Each value that is neither above 0,9 nor 0 follows one above 0,9.
    struct Case {
        const char *alt;
        const char *ast;
        const char *gldh;
        const char *shown;
        QString picture;
    };
    // Schmidt values traced: 55 / 110 = 0,5, 55 / 5 = 11,0, 45 / 50 = 0,9 (not above 0,9, so
    // blank), 58 / 60 = 1,0, 60 / 100 = 0,6, and 0,2 / 100, shown as 0,0 and graded as normal.
    const Case cases[] = {
        {"30", "25", "110", "0,5", ""},    {"30", "25", "5", "11,0", kAbove}, {"30", "15", "50", "0,9", ""},
        {"30", "28", "60", "1,0", kAbove}, {"40", "20", "100", "0,6", ""},    {"0,1", "0,1", "100", "0,0", kNormal},
    };
    for (const Case &c : cases) {
        typeAll({{names::alt, c.alt}, {names::ast, c.ast}, {names::gldh, c.gldh}});
        calculate();
        EXPECT_EQ(text(names::schmidtCoefficient), c.shown);
        EXPECT_EQ(pictureOf(names::schmidtCoefficientIcon), c.picture) << c.shown;
    }
    // The last case leaves AST and ALT at 0,1 each, so De Ritis is 0,1 / 0,1 = 1,0 and normal.
    EXPECT_EQ(text(names::ritisCoefficient), "1,0");
    EXPECT_EQ(pictureOf(names::ritisCoefficientIcon), kNormal);
}

TEST_F(CalculatorsGeneral, LeucocyteIndices)
{
    typeAll(kLeucocyteFormula);
    typeAll({{names::whiteCells, "7"}, {names::sedimentationRate, "10"}});
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    // These fit the formula: nuclear index (6 + 0 + 2) / 56 = 0,14, lymphocyte index 24 / 58 =
    // 0,41, neutrophils to monocytes 58 / 6 = 9,7, and lymphocytes to eosinophils 24 / 1 = 24,0.
    expectShown({{names::leucocyteIntoxicationIndex, "10,0"},
                 {names::nuclearIntoxicationIndex, "0,14"},
                 {names::leucocyteShiftIndex, "2,0"},
                 {names::haematologicIntoxicationIndex, "10,0"},
                 {names::lymphocyteIndex, "0,41"},
                 {names::nonspecificToSpecific, "9,7"},
                 {names::delayedToImmediate, "24,0"}});
    expectPictures({{names::leucocyteIntoxicationIndexIcon, kAbove},
                    {names::nuclearIntoxicationIndexIcon, kNormal},
                    {names::leucocyteShiftIndexIcon, kNormal},
                    {names::haematologicIntoxicationIndexIcon, kAbove},
                    {names::lymphocyteIndexIcon, kBelow},
                    {names::nonspecificToSpecificIcon, kNormal},
                    {names::delayedToImmediateIcon, kAbove}});

    // The nuclear index is graded "0,3 or less" against what it shows.
    typeAll({{names::bandNeutrophils, "10"}, {names::monocytes, "6,8"}});
    // (6,8 + 10) / 56 = 0,300 shows as 0,30 and is normal.
    calculate();
    EXPECT_EQ(text(names::nuclearIntoxicationIndex), "0,30");
    EXPECT_EQ(pictureOf(names::nuclearIntoxicationIndexIcon), kNormal);
    type(names::monocytes, "7");
    calculate();
    // 17 / 56 is a little over 0,3, yet it shows 0,30 and stays normal.
    EXPECT_EQ(text(names::nuclearIntoxicationIndex), "0,30");
    EXPECT_EQ(pictureOf(names::nuclearIntoxicationIndexIcon), kNormal);
    type(names::monocytes, "7,3");
    calculate();
    // (7,3 + 10) / 56 ≈ 0,309 shows 0,31, above 0,3.
    EXPECT_EQ(text(names::nuclearIntoxicationIndex), "0,31");
    EXPECT_EQ(pictureOf(names::nuclearIntoxicationIndexIcon), kAbove);
}

// The haematologic index is the leucocyte index (10 here) × kL × kE; a count
// or a rate without a coefficient shows "-" and blanks the icon.
TEST_F(CalculatorsGeneral, HaematologicIndexCoefficientsAtTheirLimits)
{
    struct Case {
        const char *whiteCells;
        const char *rate;
        const char *shown;
    };
    // With the rate fixed at 10, each shown value divided by the index 10 gives the coefficient
    // product for that white count: 0,2, 0,4, 0,8, 1,0, 1,1, 1,4, 2,4 and 4,0. With white cells at
    // 7 the rate rows give 0,9, 1,0, 1,1, 1,5 and 2,7. Values between two bands (2,05 and 5,5) and
    // values past the ends (0,9, 29,1 and 66) have no coefficient.
    const Case cases[] = {
        {"0,9", "10", "-"},     {"1", "10", "2,0"},    {"2", "10", "2,0"},  {"2,05", "10", "-"},   {"2,1", "10", "4,0"},
        {"5", "10", "8,0"},     {"5,1", "10", "10,0"}, {"8", "10", "10,0"}, {"8,1", "10", "11,0"}, {"12", "10", "14,0"},
        {"19,1", "10", "24,0"}, {"29", "10", "40,0"},  {"29,1", "10", "-"}, {"7", "4", "9,0"},     {"7", "5", "9,0"},
        {"7", "5,5", "-"},      {"7", "6", "10,0"},    {"7", "16", "11,0"}, {"7", "31", "15,0"},   {"7", "65", "27,0"},
        {"7", "66", "-"},
    };
    // Typed once; each case changes only the white cells and the rate, so the leucocyte index
    // stays 10.
    typeAll(kLeucocyteFormula);
    for (const Case &c : cases) {
        typeAll({{names::whiteCells, c.whiteCells}, {names::sedimentationRate, c.rate}});
        calculate();
        EXPECT_EQ(text(names::haematologicIntoxicationIndex), c.shown) << c.whiteCells << " " << c.rate;
        // Every graded case here is above; a "-" must blank the icon rather than leave the
        // previous case's picture.
        EXPECT_EQ(pictureOf(names::haematologicIntoxicationIndexIcon), QString(c.shown) == "-" ? "" : kAbove)
            << c.whiteCells << " " << c.rate;
    }
    EXPECT_TRUE(catcher.messages.isEmpty());

    // Within 0,6–0,8: an index of 0,8 with kL 1,0 and kE 1,0.
    typeAll({{names::plasmaCells, "0"},
             {names::segmentedNeutrophils, "44"},
             {names::whiteCells, "7"},
             {names::sedimentationRate, "10"}});
    // With no plasma cells and 44 segmented, the index is (0 + 1) × (44 + 2 × 2) / ((1 + 1) × (24
    // + 6)) = 48 / 60 = 0,8. The haematologic index repeats it at coefficients of 1,0.
    calculate();
    EXPECT_EQ(text(names::leucocyteIntoxicationIndex), "0,8");
    EXPECT_EQ(text(names::haematologicIntoxicationIndex), "0,8");
    EXPECT_EQ(pictureOf(names::haematologicIntoxicationIndexIcon), kNormal);
}

// No eosinophils: the delayed to immediate ratio has no value; no
// lymphocytes: it is 0. The earlier patient's ratio never stays.
TEST_F(CalculatorsGeneral, DelayedToImmediateRatioWithZeroes)
{
    // A real ratio of 24,0 is shown first, so each later "-" proves the earlier value was
    // replaced.
    typeAll(kLeucocyteFormula);
    calculate();
    ASSERT_EQ(text(names::delayedToImmediate), "24,0");
    // "0", "0,0" and "-0" must each be taken as zero, while the lymphocyte index stays 0,41
    // throughout.
    for (const char *zero : {"0", "0,0", "-0"}) {
        type(names::eosinophils, zero);
        calculate();
        EXPECT_EQ(text(names::delayedToImmediate), "-") << zero;
        EXPECT_EQ(pictureOf(names::delayedToImmediateIcon), "") << zero;
        EXPECT_EQ(text(names::lymphocyteIndex), "0,41") << zero;
        // Eosinophils go back to 1 and the run repeats, so the next zero again replaces a shown
        // 24,0.
        type(names::eosinophils, "1");
        calculate();
    }
    for (const char *zero : {"0", "0,0"}) {
        // With eosinophils at 1 the ratio becomes 0 / 1 = 0,0, graded below, and the lymphocyte
        // index becomes 0 / 58 = 0,00.
        type(names::lymphocytes, zero);
        calculate();
        EXPECT_EQ(text(names::delayedToImmediate), "0,0") << zero;
        EXPECT_EQ(text(names::lymphocyteIndex), "0,00") << zero;
        EXPECT_EQ(pictureOf(names::delayedToImmediateIcon), kBelow) << zero;
    }
    // Both counts are zero here: the missing eosinophils decide, and the ratio has no value.
    type(names::eosinophils, "0");
    calculate();
    EXPECT_EQ(text(names::delayedToImmediate), "-");
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_F(CalculatorsGeneral, ElectrolytesOsmolarityAndAldosterone)
{
    // Sodium deficit 0,2 × 70 × (142 − 140) = 28,0, with 10 % NaCl 0,12 × 70 × 2 = 16,8. Chloride
    // deficit 0,27 × 70 × (100 − 95) = 94,5, with 0,9 % NaCl 94,5 / 154 = 0,6 l. Chloride need 0,3
    // × 70 × 3,0 = 63,0. Potassium is not typed, so its deficit reads "-".
    typeAll({{names::weight, "70"},
             {names::sodium, "140"},
             {names::chloride, "95"},
             {names::urea, "5"},
             {names::glucose, "5"},
             {names::calcium, "2,4"},
             {names::totalProtein, "70"}});
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    // The chloride need reads the base excess of the blood volume page
    // (140 − 95 − 42 = 3,0).
    expectShown({{names::sodiumDeficit, "28,0"},
                 {names::sodiumChloride10, "16,8"},
                 {names::chlorideDeficit, "94,5"},
                 {names::sodiumChloride09, "0,6"},
                 {names::baseExcess, "3,0"},
                 {names::chlorideNeed, "63,0"},
                 {names::ionisedCalcium, "1,2"},
                 {names::plasmaOsmolarity, "279,4"},
                 {names::aldosterone, "98,53"},
                 {names::potassiumDeficit, "-"}});
    // Osmolarity 1,86 × 140 + 5 + 5 + 9 = 279,4 grades below. The same sum gives 260,8 at 130 and
    // 290,6 at 146, the last one normal.
    expectPictures({{names::ionisedCalciumIcon, kNormal},
                    {names::plasmaOsmolarityIcon, kBelow},
                    {names::aldosteroneIcon, kAbove}});

    // Only sodium and calcium change and the other inputs stay typed; aldosterone drops by 10,5
    // for 10 mmol/l less sodium.
    typeAll({{names::sodium, "130"}, {names::calcium, "2"}});
    calculate();
    expectShown({{names::ionisedCalcium, "1,0"}, {names::plasmaOsmolarity, "260,8"}, {names::aldosterone, "88,03"}});
    expectPictures({{names::ionisedCalciumIcon, kBelow}, {names::aldosteroneIcon, kNormal}});

    // Calcium 2,6 yields ionised calcium 1,4, above the 1.1–1.3 range its hint gives.
    typeAll({{names::sodium, "146"}, {names::calcium, "2,6"}});
    calculate();
    expectShown({{names::ionisedCalcium, "1,4"}, {names::plasmaOsmolarity, "290,6"}});
    expectPictures({{names::ionisedCalciumIcon, kAbove}, {names::plasmaOsmolarityIcon, kNormal}});
}

// With every field empty every result of the page is "-" and every icon
// blank, also those that had pictures.
TEST_F(CalculatorsGeneral, EveryFieldEmpty)
{
    // The sample patient first fills every field, so each general result holds a value before the
    // clear; the ASSERTs stop the test if that premise fails.
    calculators::fillSamplePatient(*form);
    calculate();
    ASSERT_TRUE(catcher.messages.isEmpty());
    for (const QString &label : kGeneralLabels)
        ASSERT_NE(text(label), "-") << label.toStdString();
    ASSERT_EQ(pictureOf(names::idealWeightIcon), kNormal);
    // The clear button empties the fields. The next run must then overwrite each earlier result
    // with "-" and each picture with "", including the ideal weight's normal picture.
    press(form, names::clear);
    calculate();
    for (const QString &label : kGeneralLabels)
        EXPECT_EQ(text(label), "-") << label.toStdString();
    for (const QString &icon : kGeneralIcons)
        EXPECT_EQ(pictureOf(icon), "") << icon.toStdString();
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// A bad field read first at step 19 (the urea): steps 1 to 18 show their
// results, step 19 and every later step "-", the icon pass grades what is
// shown and blanks the rest, and the message comes last.
TEST_F(CalculatorsGeneral, BadFieldMidRun)
{
    // The sample run must grade plasma osmolarity below, so the blank expected after the failing
    // run shows that the earlier picture was removed.
    calculators::fillSamplePatient(*form);
    calculate();
    ASSERT_TRUE(catcher.messages.isEmpty());
    ASSERT_EQ(pictureOf(names::plasmaOsmolarityIcon), kBelow);
    // A point is not the decimal separator of the Russian locale in force, so "5.0" fails to read
    // as urea.
    type(names::urea, "5.0");
    calculate();
    // Exactly one message is raised for the whole run.
    EXPECT_EQ(catcher.messages, QStringList{"'5.0' is not a valid floating point value."});
    // Labels computed before the urea, such as ideal weight, ionised calcium, buffer bases and
    // chloride need, keep fresh values. Those at or after it read "-", including labels outside
    // kGeneralLabels.
    expectShown({{names::idealWeight, "71,25"},
                 {names::ionisedCalcium, "1,2"},
                 {names::bufferBases, "40,0"},
                 {names::chlorideNeed, "0,0"},
                 {names::plasmaOsmolarity, "-"},
                 {names::aldosterone, "-"},
                 {names::totalWater, "-"},
                 {names::compensationCoefficient, "-"},
                 {names::urineOsmolality, "-"},
                 {names::delayedToImmediate, "-"}});
    expectPictures({{names::idealWeightIcon, kNormal},
                    {names::ionisedCalciumIcon, kNormal},
                    {names::bufferBasesIcon, kNormal},
                    {names::plasmaOsmolarityIcon, ""},
                    {names::compensationCoefficientIcon, ""},
                    {names::urineOsmolalityIcon, ""},
                    {names::delayedToImmediateIcon, ""}});
}

TEST_F(CalculatorsGeneral, IconHints)
{
    // Hints are read after FormActivate has run on the form.
    form->FormActivate();
    EXPECT_EQ(hintOf(names::idealWeightIcon), "Определение по формуле Лоренса");
    // Hint texts are compared exactly, including the points used as decimal separators and any
    // trailing spaces.
    EXPECT_EQ(hintOf(names::bodyMassIndexIcon),
              "Масса тела снижена (М: менее 20.7) (Ж: менее 19.1)\nИдеальный вес (М: 20.7-26.4) (Ж: "
              "19.1-25.8)\nПограничные значения (М: 26.4-27.8) (Ж: 25.8-27.3)\nИзбыточный вес (М: 27.8-31.1) (Ж: "
              "27.3-32.3)\nОжирение (М: более 31.1) (Ж: более 32.3)");
    EXPECT_EQ(hintOf(names::strokeIndexIcon), "Норма: 30-65 ");
    EXPECT_EQ(hintOf(names::colourIndexIcon), "Норма: 0.86-1.05 ");
    EXPECT_EQ(hintOf(names::delayedToImmediateIcon), "Норма: 13-23");
    EXPECT_EQ(hintOf(names::ritisCoefficientIcon),
              "Норма: 0.91-1.75\nБолее 1.46: в сочетании с соответствующей клинической картиной указывает на ОИМ!\n"
              "Менее 1.33: Поражение печени!");
    EXPECT_EQ(hintOf(names::shockIndexIcon),
              "Норма: 0.5\n0.8: Объем кровопотери - 0.5 л.; Дефицит ОЦК - 10% \n0.9-1.2: Объем кровопотери - 1л; "
              "Дефицит ОЦК - 25% \n1.3-1.5: Объем кровопотери - 1.5 л.; Дефицит ОЦК - 30%\n1.6-2.0: Объем "
              "кровопотери - 2 л.; Дефицит ОЦК - 40%");
    EXPECT_EQ(hintOf(names::schmidtCoefficientIcon),
              "5-10: метастазы в печень!\n10-30: механическая желтуха!\n30-50: цирроз печени!\nБолее 50: гепатит!");
    // The ionised calcium's range, as its icon grades it.
    EXPECT_TRUE(hintOf(names::ionisedCalciumIcon).startsWith("Норма: 1.1-1.3 ммоль\\л\nУвеличение: применение"));
    // The mean cell haemoglobin's, in picograms as it is computed and graded.
    EXPECT_TRUE(hintOf(names::cellHaemoglobinIcon).startsWith("Норма: 27-33 пг.\nУвеличение: Полицитемия"));
    // The compensation coefficient hint has five lines, checked by count and by its last line.
    EXPECT_EQ(hintOf(names::compensationCoefficientIcon).split('\n').size(), 5);
    EXPECT_TRUE(hintOf(names::compensationCoefficientIcon).endsWith("\nКК=3-2; Деф.ОЦК-43,9-49,6%"));
    // No icon on the page may be left without a hint.
    for (const QString &icon : kGeneralIcons)
        EXPECT_FALSE(hintOf(icon).isEmpty()) << icon.toStdString();
}

// ---------------------------------------------------------------------------
// Corrections of the electrolytes and the ratios graded as their hints say,
// with a comma and with a point.

class CalculatorsGeneralCorrections : public CalculatorsEitherSeparator {};

// Registers this suite so each TEST_P runs with both decimal separators, a comma and a point.
TES_BOTH_SEPARATORS(CalculatorsGeneralCorrections);

// A deficit keeps its sign (below 0 an excess); the solution that corrects
// it is proposed only while there is something to correct, else 0,0. 7,5%
// KCl holds 1 mmol per ml; glucose moves potassium into the cells above 4,2.
TEST_P(CalculatorsGeneralCorrections, PotassiumChlorideAndGlucose)
{
    // Deficit is 0,4 × 70 × (4,5 − potassium): 42,0, 25,2, 8,4, 5,6, 0,0 and −14,0 down the rows.
    // The KCl volume copies a positive deficit and is 0,0 otherwise. Glucose is (potassium − 4,2)
    // × 560, giving 56,0, 168,0 and 448,0 above 4,2.
    const struct {
        const char *potassium, *deficit, *chloride, *glucose;
    } cases[] = {
        {"3", "42,0", "42,0", "0,0"},  {"3,6", "25,2", "25,2", "0,0"}, {"4,2", "8,4", "8,4", "0,0"},
        {"4,3", "5,6", "5,6", "56,0"}, {"4,5", "0,0", "0,0", "168,0"}, {"5", "-14,0", "0,0", "448,0"},
    };
    // Weight is typed once; each case replaces only the potassium.
    type(names::weight, "70");
    for (const auto &c : cases) {
        // Inputs and expected texts go through num, since the section runs with both separators.
        type(names::potassium, num(c.potassium));
        calculate();
        EXPECT_EQ(text(names::potassiumDeficit), num(c.deficit)) << c.potassium;
        EXPECT_EQ(text(names::potassiumChloride), num(c.chloride)) << c.potassium;
        EXPECT_EQ(text(names::glucoseForPotassium), num(c.glucose)) << c.potassium;
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_P(CalculatorsGeneralCorrections, SodiumAndChlorideSolutions)
{
    // Sodium rows: deficit 0,2 × 70 × (142 − Na), and 10 % NaCl is 0,6 of a positive deficit; 168
    // × 0,6 = 100,8 shows at three significant digits as 101,0. Chloride rows: deficit 0,27 × 70 ×
    // (100 − Cl), and 0,9 % NaCl is deficit / 154 litres, e.g. 143,6 / 154 = 0,9.
    const struct {
        QString field;
        const char *value;
        QString deficitLabel;
        const char *deficit;
        QString solutionLabel;
        const char *solution;
    } cases[] = {
        // 10% NaCl: 0,12 ml per kg and mmol/l of sodium lacking.
        {names::sodium, "130", names::sodiumDeficit, "168,0", names::sodiumChloride10, "101,0"},
        {names::sodium, "139,5", names::sodiumDeficit, "35,0", names::sodiumChloride10, "21,0"},
        {names::sodium, "142", names::sodiumDeficit, "0,0", names::sodiumChloride10, "0,0"},
        {names::sodium, "150", names::sodiumDeficit, "-112,0", names::sodiumChloride10, "0,0"},
        // 0,9% NaCl in litres: 154 mmol of chloride per litre.
        {names::chloride, "90", names::chlorideDeficit, "189,0", names::sodiumChloride09, "1,2"},
        {names::chloride, "92,4", names::chlorideDeficit, "143,6", names::sodiumChloride09, "0,9"},
        {names::chloride, "100", names::chlorideDeficit, "0,0", names::sodiumChloride09, "0,0"},
        {names::chloride, "110", names::chlorideDeficit, "-189,0", names::sodiumChloride09, "0,0"},
    };
    type(names::weight, "70");
    for (const auto &c : cases) {
        // Both electrolytes are emptied before the case's own field is typed, so each case starts
        // with only that field filled.
        typeNum({{names::sodium, ""}, {names::chloride, ""}, {c.field, c.value}});
        calculate();
        EXPECT_EQ(text(c.deficitLabel), num(c.deficit)) << c.value;
        EXPECT_EQ(text(c.solutionLabel), num(c.solution)) << c.value;
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// The De Ritis ratio is normal from 0.91 to 1.75 and the lymphocyte to
// eosinophil ratio from 13 to 23, as their hints state (IconHints); the
// shown value is graded.
TEST_P(CalculatorsGeneralCorrections, RatiosGradedByTheRangesOfTheirHints)
{
    // Each ratio is numerator / 1, so the rows probe the edges by their shown text: 0,9 falls
    // below 0,91, 1,7 stays normal, 1,8 exceeds 1,75, 12,9 is below 13 and 23,1 above 23.
    const struct {
        QString numeratorField;
        const char *numerator;
        QString denominatorField, label, icon;
        const char *shown;
        QString picture;
    } cases[] = {
        {names::ast, "0,9", names::alt, names::ritisCoefficient, names::ritisCoefficientIcon, "0,9", kBelow},
        {names::ast, "1", names::alt, names::ritisCoefficient, names::ritisCoefficientIcon, "1,0", kNormal},
        {names::ast, "1,2", names::alt, names::ritisCoefficient, names::ritisCoefficientIcon, "1,2", kNormal},
        {names::ast, "1,7", names::alt, names::ritisCoefficient, names::ritisCoefficientIcon, "1,7", kNormal},
        {names::ast, "1,8", names::alt, names::ritisCoefficient, names::ritisCoefficientIcon, "1,8", kAbove},
        {names::lymphocytes, "9", names::eosinophils, names::delayedToImmediate, names::delayedToImmediateIcon, "9,0",
         kBelow},
        {names::lymphocytes, "12,9", names::eosinophils, names::delayedToImmediate, names::delayedToImmediateIcon,
         "12,9", kBelow},
        {names::lymphocytes, "13", names::eosinophils, names::delayedToImmediate, names::delayedToImmediateIcon, "13,0",
         kNormal},
        {names::lymphocytes, "23", names::eosinophils, names::delayedToImmediate, names::delayedToImmediateIcon, "23,0",
         kNormal},
        {names::lymphocytes, "23,1", names::eosinophils, names::delayedToImmediate, names::delayedToImmediateIcon,
         "23,1", kAbove},
    };
    for (const auto &c : cases) {
        // The denominator is 1 in every case, so the ratio equals the typed numerator.
        typeNum({{c.numeratorField, c.numerator}, {c.denominatorField, "1"}});
        calculate();
        EXPECT_EQ(text(c.label), num(c.shown)) << c.numerator;
        EXPECT_EQ(pictureOf(c.icon), c.picture) << c.numerator;
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

} // namespace
} // namespace tes::test
