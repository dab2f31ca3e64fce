// The calculators screen driven through its widgets: the input page, the
// calculation run on the page "ОЦК и белковый обмен:" with its icons, errors
// on bad input, "Очистить!", the McClure-Aldrich selector and the screen's
// activation.

#include "framework/widgets/calcclick.h"
#include "framework/widgets/calcrun_widgets.h"
#include "framework/widgets/textbox.h"
#include "screens/calculators/calc_data.h"
#include "screens/calculators/calc_names.h"
#include "screens/calculators/calculators_screen.h"
#include "screens/nervous/nervous_names.h"
#include "tests/ui/pages/calculators.h"
#include "tests/ui/ui_fixture.h"
#include "tools/sample_patient.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <optional>

namespace tes::test {
namespace {

namespace names = calculators::names;

// Every input but the respiratory rate carries this tooltip under the Russian settings. Two tests
// build the other expected tips by replacing "через запятую" in it, so that phrase must stay in
// the text exactly as written.
const QString kHint = "Если нет данных 0 не вводить, оставить пустым! Дробные числа вводить через запятую!!!";

// Every result label the run writes on "ОЦК и белковый обмен:".
const QStringList kBloodVolumeLabels = {names::bufferBases,
                                        names::baseExcess,
                                        names::totalWater,
                                        names::extracellularWater,
                                        names::normalWater,
                                        names::actualWater,
                                        names::waterDeficit,
                                        names::intracellularWater,
                                        names::bloodVolumeShare,
                                        names::bloodVolume,
                                        names::redCellVolume,
                                        names::redCellLoss,
                                        names::plasmaVolume,
                                        names::dueBloodVolume,
                                        names::bloodVolumeDeficit,
                                        names::bloodLossByHaematocrit,
                                        names::bloodLossByHaemoglobin,
                                        names::globularVolume,
                                        names::haematocritByRedCells,
                                        names::plasmaDeficit,
                                        names::proteinByHaematocrit,
                                        names::albuminByHaematocrit,
                                        names::proteinByRedCells,
                                        names::albuminByRedCells,
                                        names::oncoticPressure,
                                        names::albuminVolume,
                                        names::proteinVolume,
                                        names::nativePlasmaVolume,
                                        names::creatinineClearance,
                                        names::standardBicarbonate,
                                        names::bicarbonate84ByBaseExcess,
                                        names::bicarbonate5ByBaseExcess,
                                        names::bicarbonate84ByBicarbonate};
// Its graded icons.
const QStringList kGradedIcons = {
    names::redCellVolumeIcon,     names::haematocritByRedCellsIcon, names::proteinByHaematocritIcon,
    names::proteinByRedCellsIcon, names::albuminByHaematocritIcon,  names::albuminByRedCellsIcon,
    names::oncoticPressureIcon,   names::creatinineClearanceIcon,   names::bufferBasesIcon,
    names::baseExcessIcon,        names::standardBicarbonateIcon};
// Icons of panels that never get a picture.
const QStringList kPlainIcons = {names::dueBloodVolumeIcon,   names::bloodVolumeIcon,    names::bloodVolumeDeficitIcon,
                                 names::bloodVolumeShareIcon, names::globularVolumeIcon, names::plasmaVolumeIcon,
                                 names::redCellLossIcon};
// Names of the palette images on "Общие + ОАК + БХ:". pictureOf returns one of these names, or ""
// when an icon has no picture. The first five must hold distinct pictures, while the blank and
// empty entries hold none. The clear test skips every name in this list when it checks that all
// images were emptied.
const QStringList kPalette = {names::normalPicture, names::abovePicture, names::belowPicture, names::borderlinePicture,
                              names::infoPicture,   names::blankPicture, names::emptyPicture};

// Every input field on "Исходные данные:". Several tests walk this list to check tooltips, to
// empty every field, to check that clearing leaves the fields in place, and to test the click that
// empties a field.
const QStringList kInputs = {names::age,
                             names::weight,
                             names::height,
                             names::pulse,
                             names::systolicPressure,
                             names::diastolicPressure,
                             names::respiratoryRate,
                             names::haematocrit,
                             names::haemoglobin,
                             names::redCells,
                             names::myelocytes,
                             names::bandNeutrophils,
                             names::juvenileNeutrophils,
                             names::segmentedNeutrophils,
                             names::lymphocytes,
                             names::eosinophils,
                             names::plasmaCells,
                             names::monocytes,
                             names::basophils,
                             names::sedimentationRate,
                             names::neutrophils,
                             names::whiteCells,
                             names::urea,
                             names::creatinine,
                             names::glucose,
                             names::totalProtein,
                             names::bilirubin,
                             names::albumin,
                             names::directBilirubin,
                             names::amylase,
                             names::indirectBilirubin,
                             names::potassium,
                             names::alt,
                             names::calcium,
                             names::ast,
                             names::sodium,
                             names::gldh,
                             names::magnesium,
                             names::chloride,
                             names::urineVolume,
                             names::urineGravity,
                             names::urineCreatinine,
                             names::urinePotassium,
                             names::urineSodium,
                             names::urineUrea};

using Sex = CalculatorsScreen::Sex;

// Russian settings, pinned before the screen is built.
struct RussianSettings {
    // Held as a base of the fixture, so the Russian locale is in force for the fixture's whole
    // life.
    LocaleScope locale{QLocale(QLocale::Russian)};
};

// Bases are built in the order listed, so RussianSettings sets the locale before CalculatorsScreen
// builds the form. If RussianSettings were listed after CalculatorsScreen, the screen would read
// the default locale, and both the hint's separator and the "," in the expected numbers could
// differ. The tests call form, calculate, type, text and pictureOf through the CalculatorsScreen
// base.
class Calculators : public ::testing::Test, protected RussianSettings, public CalculatorsScreen {};

TEST_F(Calculators, ScreenPagesAndInputPage)
{
    // The object name, title and exact pixel size are pinned, so any change to the form's geometry
    // fails here.
    EXPECT_EQ(form->objectName(), "Form12");
    EXPECT_EQ(form->windowTitle(), "Калькуляторы:");
    EXPECT_EQ(form->size(), QSize(1016, 717));

    // The outer tab widget holds exactly two pages, in this order: blood and urine first, infusion
    // rates second.
    auto *outer = find<QTabWidget>(form, names::pages);
    ASSERT_EQ(outer->count(), 2);
    EXPECT_EQ(outer->widget(0)->objectName(), names::bloodAndUrinePage);
    EXPECT_EQ(outer->tabText(0), "Расчеты крови и мочи + антропометрические:");
    EXPECT_EQ(outer->widget(1)->objectName(), names::infusionRatesPage);
    EXPECT_EQ(outer->tabText(1), "Расчет инфузии:");
    // The inner tab widget sits on the blood-and-urine page, and its four pages are checked by
    // index against their names and tab captions.
    auto *inner = find<QTabWidget>(form, names::bloodAndUrinePages);
    ASSERT_EQ(inner->count(), 4);
    const QStringList innerPages = {names::inputPage, names::generalPage, names::bloodVolumePage, names::urinePage};
    const QStringList captions = {"Исходные данные:", "Общие + ОАК + БХ:", "ОЦК и белковый обмен:", "Моча:"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(inner->widget(i)->objectName(), innerPages[i]);
        EXPECT_EQ(inner->tabText(i), captions[i]);
    }
    EXPECT_EQ(find<QPushButton>(form, names::calculate)->text(), "Расчет");
    EXPECT_EQ(find<QPushButton>(form, names::clear)->text(), "Очистить!");

    // Every input sits on the input page and carries the hint, but the
    // respiratory rate.
    auto *inputPage = find<QWidget>(form, names::inputPage);
    // The field is looked up on the whole form, then isAncestorOf proves it lives on the input
    // page and not on a result page.
    for (const QString &name : kInputs) {
        auto *edit = find<QLineEdit>(form, name);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(inputPage->isAncestorOf(edit)) << name.toStdString();
        // The respiratory rate is the one input with no tooltip, so its expected value is an empty
        // QString.
        EXPECT_EQ(edit->toolTip(), name == names::respiratoryRate ? QString() : kHint) << name.toStdString();
    }
    struct Caption {
        QString control;
        const char *text;
    };
    // Captions are named after their control plus "Caption". The "\\" in a literal is one
    // backslash in the shown text, so "г\\л" appears to the user as г\л.
    for (const Caption &c :
         {Caption{names::redCells + "Caption", "Эритроциты (без множителя) "},
          Caption{names::haemoglobin + "Caption", "Гемоглобин (г\\л):"},
          Caption{names::sedimentationRate + "Caption", "СОЭ (мм\\ч):"},
          Caption{names::urineCreatinine + "Caption", "Креатинин (ммоль\\сут.):"},
          Caption{names::amylase + "Caption", "Амилаза Ед\\л:"}, Caption{names::respiratoryRate + "Caption", "ЧДД:"}})
        EXPECT_EQ(textOf(form, c.control), c.text);
    // The group boxes are found under the input page, so each frame must be a descendant of that
    // page, not only of the form.
    for (const Caption &c :
         {Caption{names::generalDataFrame, "Общие данные и анализы:"}, Caption{names::bloodCountFrame, "Кровь:"},
          Caption{names::biochemistryFrame, "Биохимия крови:"}, Caption{names::electrolytesFrame, "Электролиты:"},
          Caption{names::urineFrame, "Моча:"}, Caption{names::sex, "Пол:"}})
        EXPECT_EQ(find<QGroupBox>(inputPage, c.control)->title(), c.text);
    // The electrolytes frame is nested inside the biochemistry frame instead of sitting beside it.
    EXPECT_TRUE(find<QGroupBox>(form, names::electrolytesFrame)->parentWidget() ==
                find<QGroupBox>(form, names::biochemistryFrame));
    // The radio items are named after the sex group with "Item" and an index: Item0 is male, Item1
    // is female.
    EXPECT_EQ(find<QRadioButton>(form, names::sex + "Item0")->text(), "Мужской");
    EXPECT_EQ(find<QRadioButton>(form, names::sex + "Item1")->text(), "Женский");
}

// The run finds its fields, labels and icons by name: each name once.
TEST_F(Calculators, ControlNamesAreUnique)
{
    QStringList names;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        // Kind-and-number names and the captions named after them.
        static const QRegularExpression kNamed("^[A-Za-z]+\\d+");
        if (kNamed.match(w->objectName()).hasMatch())
            names << w->objectName();
    }
    QStringList twice;
    // A name repeated three times still enters twice only once, so a failure lists each clash a
    // single time.
    for (const QString &name : names) {
        if (names.count(name) > 1 && !twice.contains(name))
            twice << name;
    }
    // Comparing against an empty list makes a failure print the duplicated names themselves.
    EXPECT_EQ(twice, QStringList());
}

TEST_F(Calculators, BloodVolumePageLabelsAndPalette)
{
    // Labels and icons are looked up under "ОЦК и белковый обмен:" alone, so each of them has to
    // live on that page.
    auto *page = find<QWidget>(form, names::bloodVolumePage);
    for (const QString &label : kBloodVolumeLabels)
        EXPECT_NE(find<QLabel>(page, label), nullptr);
    for (const QString &icon : kGradedIcons + kPlainIcons)
        EXPECT_NE(find<ImageBox>(page, icon), nullptr);
    struct Caption {
        QString control;
        const char *text;
    };
    // The infusion-volume and dehydration captions of the McClure-Aldrich frame are checked here
    // as well, because that frame sits on this page.
    for (const Caption &c : {Caption{names::plasmaDeficit + "Caption", "Дефицит плазмы по Ht(%) в % (исходное 100%):"},
                             Caption{names::oncoticPressure + "Caption", "Коллоид.-онкотическое давление (мм.рт.ст.):"},
                             Caption{names::bicarbonate84ByBaseExcess + "Caption", "V (8,4% NaHCO3) по ВЕ мл.:"},
                             Caption{names::totalWater + "Caption", "V общей воды организма (л.):"},
                             Caption{names::blisterInfusionVolume + "Caption", "V инфузии в сутки (мл\\кг):"},
                             Caption{names::dehydrationDegree + "Caption", "Степень дегидратации:"},
                             Caption{names::bicarbonateHeading, "Необходимое количество бикарбоната натрия:"}})
        EXPECT_EQ(textOf(page, c.control), c.text);
    for (const Caption &c :
         {Caption{names::bloodVolumeFrame, "Кровь:"}, Caption{names::proteinFrame, "Белковый обмен:"},
          Caption{names::proteinDeficitFrame, "Коррекция дефицита общего белка:"},
          Caption{names::acidBaseFrame, "КЩС:"}, Caption{names::waterFrame, "Водный обмен:"},
          Caption{names::mcClureAldrichFrame, "Проба Мак Клюра-Олдриджа:"}})
        EXPECT_EQ(find<QGroupBox>(page, c.control)->title(), c.text);

    // The palette lives hidden on "Общие + ОАК + БХ:", five distinct
    // pictures and two empty ones.
    auto *general = find<QWidget>(form, names::generalPage);
    // The images collected so far, used to prove that no two palette pictures are pixel-for-pixel
    // equal.
    QList<QImage> pictures;
    for (const QString &name : kPalette) {
        auto *image = find<ImageBox>(general, name);
        ASSERT_NE(image, nullptr);
        // Every palette entry, including the blank and empty ones, is a 16 by 16 image.
        EXPECT_EQ(image->size(), QSize(16, 16));
        // The blank and empty entries must have no picture, and they skip the hidden and
        // distinctness checks. Only the blank one is checked as hidden afterwards; the empty one
        // is not.
        if (name == names::blankPicture || name == names::emptyPicture) {
            EXPECT_FALSE(image->hasPicture()) << name.toStdString();
            continue;
        }
        EXPECT_TRUE(image->isHidden()) << name.toStdString();
        ASSERT_TRUE(image->hasPicture()) << name.toStdString();
        // QImage equality compares pixels, so two copies of the same icon loaded into different
        // boxes still count as equal and fail this check.
        EXPECT_FALSE(pictures.contains(image->pixmap().toImage())) << name.toStdString();
        pictures << image->pixmap().toImage();
    }
    EXPECT_TRUE(find<ImageBox>(general, names::blankPicture)->isHidden());
}

// With every field empty: the run shows "Общие + ОАК + БХ:", every result
// is "-", and the icons that had pictures beside the earlier results are
// blank; nothing is reported.
TEST_F(Calculators, EveryFieldEmpty)
{
    // A full run first gives the icons pictures. The assertion proves one of them has a picture,
    // so the later check that icons are blank shows they were actually cleared.
    calculators::fillSamplePatient(*form);
    calculate();
    ASSERT_EQ(pictureOf(names::redCellVolumeIcon), names::normalPicture);
    // The input page is shown before typing. The check on the current page after the run then
    // shows that calculate itself switched to the general page.
    showPage(form, names::inputPage);
    for (const QString &name : kInputs)
        type(name, "");
    calculate();
    EXPECT_EQ(currentInnerPage()->objectName(), names::generalPage);
    for (const QString &label : kBloodVolumeLabels)
        EXPECT_EQ(text(label), "-") << label.toStdString();
    for (const QString &icon : kGradedIcons + kPlainIcons)
        EXPECT_EQ(pictureOf(icon), "") << icon.toStdString();
    // An all-empty form is not an error: the run writes "-" everywhere and reports nothing.
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// Weight and height alone: every result of this page needs a sex or other
// data, so all show "-", also those whose formula needs only the weight.
TEST_F(Calculators, WeightAndHeightOnly)
{
    // typeAll takes pairs of a field name and its text. All other fields stay empty, and no sex is
    // chosen.
    typeAll({{names::weight, "70"}, {names::height, "175"}});
    calculate();
    for (const QString &label : kBloodVolumeLabels)
        EXPECT_EQ(text(label), "-") << label.toStdString();
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// A full run with every field filled computes every result without a message.
TEST_F(Calculators, EveryFieldFilled)
{
    // The sample patient fills every field and chooses a sex, so every result can be computed.
    calculators::fillSamplePatient(*form);
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    for (const QString &label : kBloodVolumeLabels)
        EXPECT_NE(text(label), "-") << label.toStdString();
    // Graded icons always get a picture on a full run. The icons in kPlainIcons stay empty even
    // with every value present.
    for (const QString &icon : kGradedIcons)
        EXPECT_NE(pictureOf(icon), "") << icon.toStdString();
    for (const QString &icon : kPlainIcons)
        EXPECT_EQ(pictureOf(icon), "") << icon.toStdString();
}

// The same cases with a comma and with a point as the regional separator.
class CalculatorsBothSeparators : public CalculatorsEitherSeparator {
protected:
    // The number text with the separator that is not the regional one.
    QString other(QString t) const { return t.replace(sep(), sep() == u',' ? u'.' : u','); }
};

// Registers the parameterised tests of CalculatorsBothSeparators, so each TEST_P below runs under
// each regional separator.
TES_BOTH_SEPARATORS(CalculatorsBothSeparators);

// The input tip names the separator the program reads numbers with, as the
// user's regional settings give it when the screen is built: "через запятую"
// with a comma, "через точку" with a point; a number typed as it says is read.
TEST_P(CalculatorsBothSeparators, InputTipNamesTheSeparatorNumbersAreReadWith)
{
    // With a point separator the tip says "через точку", with a comma it keeps kHint as written.
    const QString tip = sep() == u',' ? kHint : QString(kHint).replace("через запятую", "через точку");
    for (const QString &name : kInputs)
        EXPECT_EQ(hintOf(name), name == names::respiratoryRate ? QString() : tip) << name.toStdString();
    // num rewrites the comma-written literal with the current separator, so the weight is typed as
    // the tip asks. The read weight then lets the body surface be computed.
    typeAll({{names::height, "175"}, {names::weight, num("70,5")}});
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    EXPECT_EQ(text(names::idealWeight), num("71,25"));
    EXPECT_NE(text(names::bodySurface), "-");
}

// Settings whose separator is neither a comma nor a point: the tip quotes it.
TEST(CalculatorsOtherSettings, InputTipQuotesTheSeparator)
{
    // Egyptian Arabic settings give a decimal point that is neither ',' nor '.'. The two
    // assertions guard that, because otherwise the test would not reach the quoted form of the
    // tip.
    LocaleScope arabic{QLocale(QLocale::Arabic, QLocale::Egypt)};
    const QChar sep = QLocale().decimalPoint().at(0);
    ASSERT_NE(sep, u',');
    ASSERT_NE(sep, u'.');
    // The screen is built only after the locale scope is in force, so it reads the Arabic
    // separator when it sets its tips.
    CalculatorsScreen calc;
    EXPECT_EQ(calc.hintOf(names::weight),
              QString(kHint).replace("через запятую", QStringLiteral("через «%1»").arg(sep)));
}

// Weight 70, haematocrit 42, male.
TEST_P(CalculatorsBothSeparators, BloodVolumeOfAMan)
{
    typeAll({{names::weight, "70"}, {names::haematocrit, "42"}});
    chooseSex(Sex::Male);
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    // The expected values agree with each other: 5036,0 × 0,42 = 2115,1 red cells, 5036,0 − 2115,1
    // = 2920,9 plasma, 5250,0 − 5036,0 = 214,0 deficit, and 43,0 − 16,80 = 26,20 intracellular
    // water. Without haemoglobin, the haemoglobin-based loss and the globular volume show "-".
    expectShown({{names::bloodVolumeShare, "13,9"},
                 {names::bloodVolume, "5036,0"},
                 {names::redCellVolume, "2115,1"},
                 {names::redCellLoss, "0,0"},
                 {names::plasmaVolume, "2920,9"},
                 {names::dueBloodVolume, "5250,0"},
                 {names::bloodVolumeDeficit, "214,0"},
                 {names::bloodLossByHaematocrit, "0,0"},
                 {names::plasmaDeficit, "-0%"},
                 {names::totalWater, "43,0"},
                 {names::extracellularWater, "16,80"},
                 {names::normalWater, "42,0"},
                 {names::intracellularWater, "26,20"},
                 {names::proteinByHaematocrit, "70,6"},
                 {names::albuminByHaematocrit, "39,9"},
                 {names::bloodLossByHaemoglobin, "-"},
                 {names::globularVolume, "-"}});
    // 2115,1 ml over 70 kg is 30.2 ml/kg: within 24–34.
    EXPECT_EQ(pictureOf(names::redCellVolumeIcon), names::normalPicture);
    // Only the weight, haematocrit and sex are given, so the creatinine clearance cannot be
    // computed and its icon stays empty.
    EXPECT_EQ(pictureOf(names::proteinByHaematocritIcon), names::normalPicture);
    EXPECT_EQ(pictureOf(names::creatinineClearanceIcon), "");
}

TEST_P(CalculatorsBothSeparators, PlasmaDeficitSignAndWomanValues)
{
    typeAll({{names::weight, "70"}, {names::haematocrit, "30"}});
    chooseSex(Sex::Male);
    calculate();
    // A haematocrit of 30 gives a positive plasma deficit written with a "+" sign. Its share,
    // 16,3, is higher than the 13,9 at 42.
    expectShown({{names::plasmaDeficit, "+69%"}, {names::bloodVolumeShare, "16,3"}, {names::bloodVolume, "4294,5"}});

    // The sex is switched between runs without clearing, so the woman's norms replace the man's:
    // due volume 4900,0 instead of 5250,0, and total water 37,0 instead of 43,0.
    chooseSex(Sex::Female);
    type(names::haematocrit, "38");
    calculate();
    // 38 is the woman's normal haematocrit: nothing lost, a deficit of 0.
    expectShown({{names::plasmaDeficit, "-0%"},
                 {names::dueBloodVolume, "4900,0"},
                 {names::bloodLossByHaematocrit, "0,0"},
                 {names::totalWater, "37,0"}});
}

TEST_P(CalculatorsBothSeparators, AcidBaseAndBicarbonate)
{
    typeAll({{names::sodium, "140"}, {names::chloride, "100"}});
    calculate();
    // The buffer bases are sodium minus chloride, 140 − 100 = 40,0, and the base excess is 40,0 −
    // 42 = −2,0. The 8,4% dose needs the weight, so it shows "-" until the weight is typed.
    expectShown({{names::bufferBases, "40,0"},
                 {names::baseExcess, "-2,0"},
                 {names::standardBicarbonate, "22,50"},
                 {names::bicarbonate84ByBaseExcess, "-"}});
    type(names::weight, "70");
    calculate();
    // With weight 70: 70 × 2 / 3 = 46,7 ml of 8,4% and 70 × 2 / 2 = 70,0 of 5%. By the standard
    // bicarbonate, 70 × 0,2 × (24 − 22,50) = 21,0.
    expectShown({{names::bufferBases, "40,0"},
                 {names::baseExcess, "-2,0"},
                 {names::standardBicarbonate, "22,50"},
                 {names::bicarbonate84ByBaseExcess, "46,7"},
                 {names::bicarbonate5ByBaseExcess, "70,0"},
                 {names::bicarbonate84ByBicarbonate, "21,0"}});
    EXPECT_EQ(pictureOf(names::bufferBasesIcon), names::normalPicture);
    EXPECT_EQ(pictureOf(names::baseExcessIcon), names::normalPicture);
    EXPECT_EQ(pictureOf(names::standardBicarbonateIcon), names::normalPicture);
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// Bicarbonate is proposed only in acidosis: by the base excess while it is
// below 0 (weight × |BE| / 3 of 8,4%, / 2 of 5%), by the standard bicarbonate
// while it is below 24; chloride (general page) only in alkalosis. Weight 70,
// chloride 100.
TEST_P(CalculatorsBothSeparators, AlkaliAndChlorideOnlyWhereTheyCorrect)
{
    // One row per sodium value, with the expected shown results as written with a comma. Each row
    // is typed over the previous one, and the same weight and chloride stay in place for all rows.
    const struct {
        const char *sodium, *baseExcess, *standardBicarbonate, *by84, *by5, *bySb, *chlorideNeed;
    } cases[] = {
        {"140", "-2,0", "22,50", "46,7", "70,0", "21,0", "0,0"},
        {"141,5", "-0,5", "23,84", "11,7", "17,5", "2,2", "0,0"},
        {"141,7", "-0,3", "24,02", "7,0", "10,5", "0,0", "0,0"},
        {"142", "0,0", "24,29", "0,0", "0,0", "0,0", "0,0"},
        {"150", "8,0", "31,46", "0,0", "0,0", "0,0", "168,0"},
    };
    // A standard bicarbonate of 24,02 is above 24, so the row for sodium 141,7 still doses by the
    // negative base excess but gives 0,0 by the standard bicarbonate. A base excess of 8 gives 70
    // × 8 × 0,3 = 168,0 of chloride.
    typeAll({{names::weight, "70"}, {names::chloride, "100"}});
    for (const auto &c : cases) {
        type(names::sodium, num(c.sodium));
        calculate();
        expectShown({{names::baseExcess, c.baseExcess},
                     {names::standardBicarbonate, c.standardBicarbonate},
                     {names::bicarbonate84ByBaseExcess, c.by84},
                     {names::bicarbonate5ByBaseExcess, c.by5},
                     {names::bicarbonate84ByBicarbonate, c.bySb},
                     {names::chlorideNeed, c.chlorideNeed}});
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// The standard bicarbonate is normal from 22 to 26, as its hint says: a base
// excess of 0 gives 24,29.
TEST_P(CalculatorsBothSeparators, StandardBicarbonateRange)
{
    // The sodium values sit just either side of the 22 and 26 limits, and each row gives the
    // standard bicarbonate and the picture expected for it. 21,96 and 26,08 fall outside the
    // limits; 22,05 and 25,99 fall inside them.
    const struct {
        const char *sodium, *shown;
        QString picture;
    } cases[] = {
        {"139,4", "21,96", names::belowPicture}, {"139,5", "22,05", names::normalPicture},
        {"142", "24,29", names::normalPicture},  {"143,9", "25,99", names::normalPicture},
        {"144", "26,08", names::abovePicture},
    };
    type(names::chloride, "100");
    for (const auto &c : cases) {
        type(names::sodium, num(c.sodium));
        calculate();
        EXPECT_EQ(text(names::standardBicarbonate), num(c.shown)) << c.sodium;
        EXPECT_EQ(pictureOf(names::standardBicarbonateIcon), c.picture) << c.sodium;
    }
    // The icon hints are set when the form is activated, so FormActivate must run before the hint
    // can be read.
    form->FormActivate();
    EXPECT_EQ(hintOf(names::standardBicarbonateIcon), "Норма: 22-26 ммоль\\л.");
}

// The base excess reads the buffer bases as shown: 40,05 shows as 40,1.
TEST_P(CalculatorsBothSeparators, BaseExcessReadsTheRoundedBufferBases)
{
    typeAll({{names::sodium, num("140,05")}, {names::chloride, "100"}});
    calculate();
    // 140,05 − 100 = 40,05 shows as 40,1. The base excess is 40,1 − 42 = −1,9 and not −1,95, so it
    // is computed from the rounded value.
    expectShown({{names::bufferBases, "40,1"}, {names::baseExcess, "-1,9"}, {names::standardBicarbonate, "22,59"}});
}

TEST_P(CalculatorsBothSeparators, WaterAndCreatinineClearance)
{
    typeAll({{names::weight, "70"}, {names::sodium, "150"}, {names::age, "40"}, {names::creatinine, num("0,1")}});
    calculate();
    // Actual water is 42 × 142 / 150 = 39,76, shown as 39,8, and the deficit is 42 − 39,76 = 2,24.
    // No sex is chosen, so the clearance shows "-".
    expectShown({{names::actualWater, "39,8"}, {names::waterDeficit, "2,24"}, {names::creatinineClearance, "-"}});
    chooseSex(Sex::Male);
    calculate();
    // The same data give 85,9 for a man and 73,1 for a woman. Only the woman's value falls below
    // the norm, so only her icon shows belowPicture.
    expectShown({{names::creatinineClearance, "85,9"}});
    EXPECT_EQ(pictureOf(names::creatinineClearanceIcon), names::normalPicture);
    chooseSex(Sex::Female);
    calculate();
    expectShown({{names::creatinineClearance, "73,1"}});
    EXPECT_EQ(pictureOf(names::creatinineClearanceIcon), names::belowPicture);
}

// The water deficit is normal water minus actual water: positive when water
// is lacking (sodium above 142), negative for an excess. Weight 70, man.
TEST_P(CalculatorsBothSeparators, WaterDeficitIsNormalMinusActualWater)
{
    // At sodium 130 the actual water is 42 × 142 / 130 = 45,88, shown as 45,9, and the deficit is
    // 42 − 45,88 = −3,88. At 142 the two are equal and the deficit is 0,00. Each deficit is taken
    // from the unrounded actual water.
    const struct {
        const char *sodium, *actual, *deficit;
    } cases[] = {
        {"150", "39,8", "2,24"},
        {"130", "45,9", "-3,88"},
        {"142", "42,0", "0,00"},
        {"137,5", "43,4", "-1,37"},
    };
    type(names::weight, "70");
    chooseSex(Sex::Male);
    for (const auto &c : cases) {
        type(names::sodium, num(c.sodium));
        calculate();
        expectShown({{names::normalWater, "42,0"}, {names::actualWater, c.actual}, {names::waterDeficit, c.deficit}});
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// The haematocrit is read as a number and looked up at the nearest whole
// value; outside 15–90 the share shows "-", and so do the volumes built on it.
TEST_P(CalculatorsBothSeparators, HaematocritTable)
{
    // Each entry pairs a typed haematocrit (label) with the share expected (text). 45,5 and 45,4
    // fall on either side of the 45/46 boundary. 14,9 and 90,1 show "-" even though they round to
    // 15 and 90, so the 15–90 bounds are checked before rounding. Whole shares such as "10" are
    // shown without a decimal part.
    const Shown cases[] = {
        {"45,5", "13,7"}, {"45,4", "13,8"}, {"15", "19,3"}, {"90", "7,8"}, {"67", "10"},  {"68", "9,9"},
        {"69", "9,8"},    {"72", "9,6"},    {"77", "9,1"},  {"78", "9"},   {"87", "8"},   {"88", "7,9"},
        {"37", "15"},     {"14", "-"},      {"91", "-"},    {"14,9", "-"}, {"90,1", "-"},
    };
    type(names::weight, "70");
    chooseSex(Sex::Male);
    for (const Shown &c : cases) {
        type(names::haematocrit, num(c.label));
        calculate();
        EXPECT_EQ(text(names::bloodVolumeShare), num(c.text)) << c.label.toStdString();
        // Only a "-" share also checks the volumes that depend on it. Valid rows check just the
        // share.
        if (QString(c.text) == "-") {
            EXPECT_EQ(text(names::bloodVolume), "-") << c.label.toStdString();
            EXPECT_EQ(text(names::bloodVolumeDeficit), "-") << c.label.toStdString();
        }
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// The share of blood volume falls as the haematocrit rises: no entry of the
// table is above the one before it.
TEST(HaematocritShare, NeverGrowsWithTheHaematocrit)
{
    // The loop starts at 16 so that haematocrit − 1 is never below 15, the table's first entry.
    // Both values must exist before they are compared.
    for (int haematocrit = 16; haematocrit <= 90; ++haematocrit) {
        const std::optional<double> share = calculators::bloodVolumeShare(haematocrit);
        const std::optional<double> before = calculators::bloodVolumeShare(haematocrit - 1);
        ASSERT_TRUE(share && before) << haematocrit;
        EXPECT_LE(*share, *before) << haematocrit;
    }
}

// A number written with the other separator stops the run at the first step
// that reads it; that step and every later one show "-", the earlier ones
// their new values, and the icons are graded all the same.
TEST_P(CalculatorsBothSeparators, OtherSeparatorInTheWeight)
{
    // Sodium, chloride and height are written normally. Only the weight uses the other separator,
    // so only the weight can stop the run.
    typeAll({{names::sodium, "140"},
             {names::chloride, "100"},
             {names::height, "175"},
             {names::weight, other(num("70,5"))}});
    chooseSex(Sex::Male);
    calculate();
    // The run reports exactly one error, worded as "'<text>' is not a valid floating point value."
    // with the text exactly as typed.
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0], "'" + other(num("70,5")) + "' is not a valid floating point value.");
    // Step 1 needs only the height; step 2 reads the weight first.
    expectShown({{names::idealWeight, "71,25"}, {names::bodySurface, "-"}});
    // The ideal weight was computed before the failing step, so its icon is still graded.
    EXPECT_EQ(pictureOf(names::idealWeightIcon), names::normalPicture);
    for (const QString &label : kBloodVolumeLabels)
        EXPECT_EQ(text(label), "-") << label.toStdString();
    // The acid–base steps come after the weight step, so they show "-" even though sodium and
    // chloride are valid, and their icons are blank.
    EXPECT_EQ(pictureOf(names::bufferBasesIcon), "");
    EXPECT_EQ(pictureOf(names::standardBicarbonateIcon), "");

    // Messages are cleared first so that the check after the corrected run sees only what that run
    // reports.
    catcher.messages.clear();
    type(names::weight, num("70,5"));
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    expectShown({{names::normalWater, "42,3"}, {names::standardBicarbonate, "22,50"}});
}

// A zero creatinine divides by zero at step 42: the earlier results stand,
// step 42 and every later one show "-" (old results included), and icons
// beside "-" are blank.
TEST_P(CalculatorsBothSeparators, ZeroInADividingField)
{
    // The sample patient is calculated once so that results and pictures exist. The later checks
    // then show that old results after the failing step are replaced by "-".
    calculators::fillSamplePatient(*form);
    calculate();
    ASSERT_TRUE(catcher.messages.isEmpty());
    ASSERT_EQ(pictureOf(names::creatinineClearanceIcon), names::normalPicture);
    ASSERT_NE(text(names::bicarbonate84ByBicarbonate), "-");

    type(names::creatinine, "0");
    calculate();
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0], "Floating point division by zero.");
    // Results computed before step 42 still show their values, and their icons keep their grades.
    // nativePlasmaVolume shows 0,0 and not "-", so it is computed before step 42.
    expectShown({{names::bufferBases, "40,0"}, {names::nativePlasmaVolume, "0,0"}, {names::oncoticPressure, "23,1"}});
    for (const QString &label :
         {names::creatinineClearance, names::standardBicarbonate, names::bicarbonate84ByBaseExcess,
          names::bicarbonate5ByBaseExcess, names::bicarbonate84ByBicarbonate})
        EXPECT_EQ(text(label), "-") << label.toStdString();
    EXPECT_EQ(pictureOf(names::creatinineClearanceIcon), "");
    EXPECT_EQ(pictureOf(names::standardBicarbonateIcon), "");
    EXPECT_EQ(pictureOf(names::bufferBasesIcon), names::normalPicture);
    EXPECT_EQ(pictureOf(names::oncoticPressureIcon), names::normalPicture);
}

TEST_P(CalculatorsBothSeparators, ZeroSodiumStopsTheWaterSteps)
{
    // Sodium 0 gives buffer bases of 0 − 100 = −100,0, which grades both acid–base icons as below.
    // The total water comes before the division by sodium and still shows 43,0.
    typeAll({{names::weight, "70"}, {names::sodium, "0"}, {names::chloride, "100"}, {names::haematocrit, "42"}});
    chooseSex(Sex::Male);
    calculate();
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0], "Floating point division by zero.");
    // The division by sodium stops the water step and every later step. The blood volume share
    // shows "-" even though the haematocrit of 42 is valid.
    expectShown({{names::bufferBases, "-100,0"},
                 {names::totalWater, "43,0"},
                 {names::actualWater, "-"},
                 {names::bloodVolumeShare, "-"}});
    EXPECT_EQ(pictureOf(names::bufferBasesIcon), names::belowPicture);
    EXPECT_EQ(pictureOf(names::baseExcessIcon), names::belowPicture);
}

// A weight of 0 (with no height, so no body surface of 0 to divide by)
// leaves every step computable, but the red cells per kilogram of the icon
// pass divide 0 by 0: that icon is blank, the others are graded, and the
// message comes after the pass.
TEST_P(CalculatorsBothSeparators, IconThatDividesByAZeroWeight)
{
    // The first run grades the red-cell icon, so the blank icon after the zero-weight run proves
    // the picture was taken away.
    calculators::fillSamplePatient(*form);
    calculate();
    ASSERT_EQ(pictureOf(names::redCellVolumeIcon), names::normalPicture);
    type(names::weight, "0");
    // The height is emptied so that no body surface of 0 is computed and later divided by.
    type(names::height, "");
    calculate();
    // The whole message list is compared, so the single error is reported once after the icon pass
    // and not once per icon.
    EXPECT_EQ(catcher.messages, QStringList{"Invalid floating point operation."});
    expectShown(
        {{names::bloodVolume, "0,0"}, {names::redCellVolume, "0,0"}, {names::bicarbonate84ByBicarbonate, "0,0"}});
    EXPECT_EQ(pictureOf(names::redCellVolumeIcon), "");
    EXPECT_EQ(pictureOf(names::proteinByHaematocritIcon), names::normalPicture);
    EXPECT_EQ(pictureOf(names::standardBicarbonateIcon), names::normalPicture);
}

// Icons at the limits of their ranges, as the shown values compare.
TEST_F(Calculators, IconsAtTheirLimits)
{
    // The sodium typed with chloride fixed at 100, and the pictures expected for the buffer-bases
    // and base-excess icons.
    struct Case {
        const char *sodium;
        QString icon49; // buffer bases 40–60
        QString icon50; // base excess −3 to 2,5
    };
    const Case cases[] = {
        {"139", names::belowPicture, names::normalPicture},    // 39,0 and -3,0
        {"138,9", names::belowPicture, names::belowPicture},   // 38,9 and -3,1
        {"140", names::normalPicture, names::normalPicture},   // 40,0 and -2,0
        {"144,5", names::normalPicture, names::normalPicture}, // 44,5 and 2,5
        {"144,6", names::normalPicture, names::abovePicture},  // 44,6 and 2,6
        {"160", names::normalPicture, names::abovePicture},    // 60,0
        {"160,1", names::abovePicture, names::abovePicture},   // 60,1
    };
    // This is a TEST_F under the Russian settings, so sodium is typed with a comma directly,
    // without num.
    type(names::chloride, "100");
    for (const Case &c : cases) {
        // The limits are inclusive: 39,0/−3,0 and 44,5/2,5 are still normal for the base excess,
        // and 60,0 is still normal for the buffer bases. One step past each limit changes the
        // picture.
        type(names::sodium, c.sodium);
        calculate();
        EXPECT_EQ(pictureOf(names::bufferBasesIcon), c.icon49) << c.sodium;
        EXPECT_EQ(pictureOf(names::baseExcessIcon), c.icon50) << c.sodium;
    }
}

// The haematocrit from the red cells is graded by the sex chosen; without a
// sex its icon keeps its picture (blank after "Очистить!").
TEST_F(Calculators, HaematocritIconBySex)
{
    // Five red cells give a haematocrit of 50,0. That is normal for a man and above the norm for a
    // woman.
    type(names::redCells, "5");
    chooseSex(Sex::Male);
    calculate();
    EXPECT_EQ(text(names::haematocritByRedCells), "50,0");
    EXPECT_EQ(pictureOf(names::haematocritByRedCellsIcon), names::normalPicture);
    chooseSex(Sex::Female);
    calculate();
    EXPECT_EQ(pictureOf(names::haematocritByRedCellsIcon), names::abovePicture);
    // Three red cells give 30,0, which is below the woman's range.
    type(names::redCells, "3");
    calculate();
    EXPECT_EQ(pictureOf(names::haematocritByRedCellsIcon), names::belowPicture);
    // No sex chosen: no range to judge by, so the earlier patient's picture
    // does not stay beside the new value.
    chooseSex(Sex::None);
    calculate();
    EXPECT_EQ(text(names::haematocritByRedCells), "30,0");
    EXPECT_EQ(pictureOf(names::haematocritByRedCellsIcon), "");
    // The "Очистить!" press empties every field and the sex choice. The next run then starts with
    // no sex and no earlier picture.
    press(form, names::clear); // every field empty
    type(names::redCells, "4,5");
    calculate();
    EXPECT_EQ(text(names::haematocritByRedCells), "45,0");
    EXPECT_EQ(pictureOf(names::haematocritByRedCellsIcon), "");
}

TEST_F(Calculators, ClickIntoTheFirstSixFieldsEmptiesThem)
{
    // Each input is typed and then clicked in turn. Only the age, weight, height, pressures and
    // pulse are emptied by the click; every other field keeps its "12".
    for (const QString &name : kInputs) {
        auto *edit = find<QLineEdit>(form, name);
        type(name, "12");
        QTest::mouseClick(edit, Qt::LeftButton);
        const bool empties =
            QStringList{names::age,  names::weight, names::height, names::systolicPressure, names::diastolicPressure,
                        names::pulse}
                .contains(name);
        EXPECT_EQ(edit->text(), empties ? "" : "12") << name.toStdString();
    }
}

TEST_F(Calculators, ClearEmptiesFieldsIconsAndSexButKeepsResults)
{
    calculators::fillSamplePatient(*form);
    calculate();
    // Index 3 of the McClure-Aldrich selector is "20 мин", which gives 80 and "II СТЕПЕНЬ!". Those
    // values are checked after clearing to show the selector survives the clear.
    choose(form, names::blisterTime, 3);
    const QStringList infusionFields = {names::mcgKgMinDrugMg, names::mcgKgMinSolventMl, names::mcgKgMinWeight,
                                        names::mcgKgMinRate,   names::volumeMl,          names::volumeHours};
    // The infusion fields are filled only if they exist. The check after the clear then asserts
    // that every one of them is present.
    for (const QString &name : infusionFields) {
        if (form->findChild<QLineEdit *>(name))
            type(name, "5");
    }
    // The blood-volume results are saved so the test can prove that clearing leaves them
    // unchanged.
    QStringList before;
    for (const QString &label : kBloodVolumeLabels)
        before << text(label);

    press(form, names::clear);
    for (QLineEdit *edit : form->findChildren<QLineEdit *>()) {
        // The edit line inside an editable combo box holds the selector's text, which clearing
        // keeps, so it is skipped.
        if (!qobject_cast<QComboBox *>(edit->parentWidget())) {
            EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
        }
    }
    for (const QString &name : kInputs + infusionFields)
        EXPECT_NE(form->findChild<QLineEdit *>(name), nullptr) << name.toStdString();
    // Every image outside the palette loses its picture, while the five picture entries of the
    // palette keep theirs.
    for (ImageBox *image : form->findChildren<ImageBox *>()) {
        if (!kPalette.contains(image->objectName())) {
            EXPECT_FALSE(image->hasPicture()) << image->objectName().toStdString();
        }
    }
    for (const QString &name :
         {names::normalPicture, names::abovePicture, names::belowPicture, names::borderlinePicture, names::infoPicture})
        EXPECT_TRUE(find<ImageBox>(form, name)->hasPicture());
    EXPECT_FALSE(find<QRadioButton>(form, names::sex + "Item0")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(form, names::sex + "Item1")->isChecked());
    QStringList after;
    for (const QString &label : kBloodVolumeLabels)
        after << text(label);
    EXPECT_EQ(after, before);
    EXPECT_EQ(find<QComboBox>(form, names::blisterTime)->currentText(), "20 мин");
    EXPECT_EQ(text(names::blisterInfusionVolume), "80");
    EXPECT_EQ(text(names::dehydrationDegree), "II СТЕПЕНЬ!");

    // The sex can be chosen again after it was cleared.
    chooseSex(Sex::Female);
    EXPECT_TRUE(find<QRadioButton>(form, names::sex + "Item1")->isChecked());
}

TEST_F(Calculators, McClureAldrichAnswersAtOnce)
{
    auto *combo = find<QComboBox>(form, names::blisterTime);
    // The infusion volume (label) and dehydration degree (text) expected for each selector index,
    // in the order of the items list.
    const Shown volumes[] = {{"140", "III СТЕПЕНЬ!"}, {"120", "III СТЕПЕНЬ!"}, {"100", "III СТЕПЕНЬ!"},
                             {"80", "II СТЕПЕНЬ!"},   {"70", "II СТЕПЕНЬ!"},   {"60", "I СТЕПЕНЬ!"},
                             {"55", "I СТЕПЕНЬ!"},    {"50", "I СТЕПЕНЬ!"}};
    const QStringList items = {"5 мин", "10 мин", "15 мин", "20 мин", "25 мин", "30 мин", "35 мин", "40 мин"};
    ASSERT_EQ(combo->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(combo->itemText(i), items[i]);
        // Choosing an item fills both labels immediately, without pressing "Расчет".
        choose(form, names::blisterTime, i);
        EXPECT_EQ(text(names::blisterInfusionVolume), volumes[i].label);
        EXPECT_EQ(text(names::dehydrationDegree), volumes[i].text);
    }
    // Typing is no choice: the labels stay.
    choose(form, names::blisterTime, 4);
    // Typing into the combo's edit line changes its text but is not a selection, so neither label
    // changes. A run afterwards also leaves the volume as it was.
    QTest::keyClicks(combo->lineEdit(), "x");
    EXPECT_EQ(text(names::blisterInfusionVolume), "70");
    EXPECT_EQ(text(names::dehydrationDegree), "II СТЕПЕНЬ!");
    calculate();
    EXPECT_EQ(text(names::blisterInfusionVolume), "70");
}

TEST_F(Calculators, ActivationSetsWhiteHintsForTenSecondsAndIconHints)
{
    // Activation sets the global tooltip colour and the hint time of 10000 ms.
    form->FormActivate();
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(Qt::white));
    EXPECT_EQ(find<QLineEdit>(form, names::haematocrit)->toolTipDuration(), 10000);
    // The nervous screen is reached through screens(), and it shows that activating this form also
    // set the hint time on another form.
    EXPECT_EQ(find<QWidget>(form, names::baseExcessIcon)->toolTipDuration(), 10000);
    // The hint time holds on the other screens too.
    EXPECT_EQ(find<QWidget>(screens().form(Screen::nervous), nervous::names::csfColour)->toolTipDuration(), 10000);

    EXPECT_EQ(find<QWidget>(form, names::redCellVolumeIcon)->toolTip(), "Норма: 24-34 мл\\кг.");
    EXPECT_EQ(find<QWidget>(form, names::baseExcessIcon)->toolTip(), "Норма: -3-(+2.5)");
    EXPECT_EQ(find<QWidget>(form, names::creatinineClearanceIcon)->toolTip(),
              "Норма: 80-160 мл\\мин.\nПоказатель используется для определения дозы антибиотиков при почечной "
              "недостаточности!");
    // The protein icons by red cells and by haematocrit share one hint text.
    EXPECT_EQ(find<QWidget>(form, names::proteinByRedCellsIcon)->toolTip(),
              find<QWidget>(form, names::proteinByHaematocritIcon)->toolTip());
    EXPECT_TRUE(find<QWidget>(form, names::albuminByRedCellsIcon)
                    ->toolTip()
                    .startsWith("Норма: 30-55г\\л.\nПовышение: избыточное"));
    EXPECT_TRUE(find<QWidget>(form, names::blisterTime)->toolTip().startsWith("Норма: 45-60 мин.\nВ область передней"));
    EXPECT_TRUE(find<QWidget>(form, names::bloodVolumeIcon)->toolTip().startsWith("Увеличение: гипергидратация"));
    // The due blood volume icon has no hint, even after activation.
    EXPECT_EQ(find<QWidget>(form, names::dueBloodVolumeIcon)->toolTip(), "");
}

// Showing the screen activates it, which sets the hint colour and time.
TEST_F(Calculators, ShowingTheScreenActivatesIt)
{
    // The tooltip colour and the hint time are first set to other values, so the checks below can
    // only pass if showing the form activated it.
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    QToolTip::setPalette(tips);
    auto *edit = find<QLineEdit>(form, names::age);
    edit->setToolTipDuration(-1);
    form->show();
    form->activateWindow();
    // The wait lets the activation event be delivered before the colour and time are read.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(Qt::white));
    EXPECT_EQ(edit->toolTipDuration(), 10000);
    // The form is hidden again so it does not stay on screen after the test.
    form->hide();
}

// ---------------------------------------------------------------------------
// The calculation engine bound to widgets, as the infusion calculators use
// it: a selector and a radio group as choices, edit fields and labels
// written, text box lines appended, fields emptied by a click.

class EngineOnWidgets : public ::testing::Test {
protected:
    // The fields are created and named in order, and the weight starts out showing its prompt. The
    // age selector starts with no item chosen, so the required-choice check fails until a test
    // picks an age.
    EngineOnWidgets()
    {
        auto *layout = new QVBoxLayout(&page);
        for (const char *name : {"Weight", "Rate", "Result"}) {
            auto *edit = new QLineEdit;
            edit->setObjectName(name);
            layout->addWidget(edit);
        }
        find<QLineEdit>(&page, "Weight")->setText(kPrompt);
        total->setObjectName("Total");
        layout->addWidget(total);
        age->setObjectName("Age");
        age->addItems({"1 год", "4 года"});
        age->setCurrentIndex(-1);
        layout->addWidget(age);
        auto *group = new QGroupBox("Пол:");
        group->setObjectName("Group");
        auto *groupLayout = new QVBoxLayout(group);
        for (const char *item : {"Мужской", "Женский"}) {
            auto *radio = new QRadioButton(item);
            // Each radio is named from the layout's count before it is added, giving "Sex0" for
            // Мужской and "Sex1" for Женский.
            radio->setObjectName(QStringLiteral("Sex%1").arg(groupLayout->count()));
            groupLayout->addWidget(radio);
        }
        layout->addWidget(group);
        memo->setObjectName("Memo");
        layout->addWidget(memo);
        page.resize(300, 400);
        // The weight is emptied by a click only while it shows kPrompt, and the rate is emptied by
        // any left click. The result field is not registered and never empties.
        installClickToEmpty(&page, {{.field = "Weight", .prompt = kPrompt}, {.field = "Rate"}});
        page.show();
    }

    // "Расчет": the age must be chosen; whole-number weight; results into
    // an edit field, a label and lines of the box.
    calc::Press calculation() const
    {
        // The checks run in order: the required age first, then the whole-number weight, and only
        // then is the memo emptied. A failure in either check leaves the old memo line in place.
        calc::Press p;
        p.required = {{"Age", "Выберите возраст!"}};
        p.integersFirst = {"Weight"};
        p.clears = {"Memo"};
        p.sexChoice = "Group";
        // Result is weight × 100 for the first age and × 90 otherwise: 10 × 100 = 1000. Total is
        // 10 × 20 + 1300 = 1500, followed by "мл." with no space. The rate line is 10 × 20,0 / 4 =
        // 50,0. A step that fails stops the steps after it but keeps what earlier steps wrote.
        p.steps = {calc::unguarded(
            {calc::set("Result", calc::integer(),
                       [](calc::Values &v) {
                           return calc::intResult(v.integer("Weight") * (v.choice("Age") == 0 ? 100 : 90));
                       }),
             calc::set("Total", calc::inText("", calc::integer(), "мл."),
                       [](calc::Values &v) { return calc::intResult(v.integer("Weight") * 20 + 1300); }),
             calc::line("Memo", "Назначение:"),
             calc::line("Memo", calc::inText("Скорость - ", calc::fixed(5, 1), " мл/час"),
                        [](calc::Values &v) { return tes::fdiv(v.integer("Weight") * 20.0, v("Rate")); }),
             calc::line("Memo", [](calc::Values &v) { return v.male() ? "Мужчина" : "Не мужчина"; })})};
        return p;
    }
    void calculate()
    {
        // The press reads and writes the page's widgets through this surface. Its errors end up in
        // catcher.messages, which the tests check.
        WidgetSurface surface(&page);
        runHandler([&] { calc::press(calculation(), surface); });
    }
    // An empty memo gives an empty list, so the tests can compare it with QStringList().
    QStringList lines() const { return memo->toPlainText().isEmpty() ? QStringList() : linesOf(memo); }
    QLineEdit *edit(const char *name) { return find<QLineEdit>(&page, name); }

    static inline const QString kPrompt = QStringLiteral("Масса тела:");
    MessageCatcher catcher;
    // Declared before page, so the widgets are built under the Russian locale. Their output, such
    // as "50,0", uses a comma.
    LocaleScope locale{QLocale(QLocale::Russian)};
    QWidget page;
    // These are declared after page because they need it as their parent. The page owns and
    // deletes them.
    QLabel *total = new QLabel(&page);
    QComboBox *age = new QComboBox(&page);
    QPlainTextEdit *memo = new QPlainTextEdit(&page);
};

TEST_F(EngineOnWidgets, RequiredChoiceThenWholeNumbersIntoFieldsLabelsAndLines)
{
    memo->setPlainText("старая строка");
    type(&page, "Rate", "4");
    calculate();
    EXPECT_EQ(catcher.messages, QStringList{"Выберите возраст!"});
    // The required age is missing, so nothing runs: the old line stays and the result stays empty.
    EXPECT_EQ(lines(), QStringList{"старая строка"});
    EXPECT_EQ(edit("Result")->text(), "");

    // The prompt is still in the weight field: no whole number.
    catcher.messages.clear();
    choose(&page, "Age", 0);
    calculate();
    // The prompt is still in the weight field when it is read as a whole number, and the message
    // quotes that text.
    EXPECT_EQ(catcher.messages, QStringList{"'Масса тела:' is not a valid integer value."});
    EXPECT_EQ(lines(), QStringList{"старая строка"});

    catcher.messages.clear();
    type(&page, "Weight", "10");
    press(&page, "Sex0");
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    EXPECT_EQ(edit("Result")->text(), "1000");
    // The label gets the formatted text, with the suffix written directly after the number.
    EXPECT_EQ(total->text(), "1500мл.");
    EXPECT_EQ(lines(), (QStringList{"Назначение:", "Скорость - 50,0 мл/час", "Мужчина"}));

    // Another press empties the box first; the second radio item is no man.
    choose(&page, "Age", 1);
    press(&page, "Sex1");
    calculate();
    // The second age item changes the factor to 90 (10 × 90 = 900). The memo is emptied before the
    // new lines are written.
    EXPECT_EQ(edit("Result")->text(), "900");
    EXPECT_EQ(lines(), (QStringList{"Назначение:", "Скорость - 50,0 мл/час", "Не мужчина"}));
}

TEST_F(EngineOnWidgets, AnErrorKeepsWhatWasWrittenBeforeIt)
{
    choose(&page, "Age", 0);
    type(&page, "Weight", "10");
    type(&page, "Rate", "0");
    calculate();
    // A rate of 0 makes the division fail at the rate line. Result and "Назначение:" were written
    // before that line and stay.
    EXPECT_EQ(catcher.messages, QStringList{"Floating point division by zero."});
    EXPECT_EQ(edit("Result")->text(), "1000");
    EXPECT_EQ(lines(), QStringList{"Назначение:"});

    catcher.messages.clear();
    type(&page, "Weight", "30000000");
    type(&page, "Rate", "1");
    calculate();
    // 30000000 × 100 overflows a 32-bit int at the first step, so Result keeps the 1000 from the
    // earlier run. The memo, emptied before the steps, stays empty.
    EXPECT_EQ(catcher.messages, QStringList{"Integer overflow."});
    EXPECT_EQ(edit("Result")->text(), "1000");
    EXPECT_EQ(lines(), QStringList());
}

TEST_F(EngineOnWidgets, ClickEmptiesAFieldAlwaysOrOnlyWhileItShowsItsPrompt)
{
    // The field starts with its prompt, so the first left click empties it. Once "70" has been
    // typed, a click leaves the field alone.
    QTest::mouseClick(edit("Weight"), Qt::LeftButton);
    EXPECT_EQ(edit("Weight")->text(), "");
    type(&page, "Weight", "70");
    QTest::mouseClick(edit("Weight"), Qt::LeftButton);
    EXPECT_EQ(edit("Weight")->text(), "70");
    type(&page, "Rate", "12");
    // A right click does not empty the field; only a left click does.
    QTest::mouseClick(edit("Rate"), Qt::RightButton);
    EXPECT_EQ(edit("Rate")->text(), "12");
    QTest::mouseClick(edit("Rate"), Qt::LeftButton);
    EXPECT_EQ(edit("Rate")->text(), "");
    type(&page, "Result", "5");
    // The result field was not registered for emptying, so a click leaves its text.
    QTest::mouseClick(edit("Result"), Qt::LeftButton);
    EXPECT_EQ(edit("Result")->text(), "5");
}

} // namespace
} // namespace tes::test
