// The calculators screen driven through its widgets: the input page, the
// calculation run on the page "ОЦК и белковый обмен:" with its icons, errors
// on bad input, "Очистить!", the McClure-Aldrich selector and the screen's
// activation.

#include "framework/widgets/calcrun_widgets.h"
#include "screens/calculators/tform12.h"
#include "tests/ui/ui_fixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolTip>

namespace tes::test {
namespace {

const QString kHint = "Если нет данных 0 не вводить, оставить пустым! Дробные числа вводить через запятую!!!";

// Every result label the run writes on "ОЦК и белковый обмен:".
const QStringList kBloodVolumeLabels = {
    "Label128", "Label130", "Label72",  "Label80",  "Label74",  "Label76",  "Label78",  "Label82",  "Label153",
    "Label91",  "Label95",  "Label97",  "Label93",  "Label85",  "Label89",  "Label99",  "Label101", "Label87",
    "Label105", "Label103", "Label109", "Label119", "Label111", "Label121", "Label113", "Label115", "Label117",
    "Label125", "Label123", "Label132", "Label134", "Label136", "Label138"};
// Its graded icons.
const QStringList kGradedIcons = {"Image40", "Image42", "Image43", "Image44", "Image45", "Image46",
                                  "Image47", "Image48", "Image49", "Image50", "Image51"};
// Icons of panels that never get a picture.
const QStringList kPlainIcons = {"Image34", "Image35", "Image36", "Image37", "Image38", "Image39", "Image41"};
const QStringList kPalette = {"Image5", "Image6", "Image7", "Image8", "Image9", "Image71", "Image72"};

const QStringList kInputs = {"Edit1",  "Edit2",  "Edit3",  "Edit6",  "Edit4",  "Edit5",  "Edit49", "Edit7",  "Edit8",
                             "Edit9",  "Edit34", "Edit38", "Edit35", "Edit39", "Edit36", "Edit40", "Edit37", "Edit41",
                             "Edit42", "Edit44", "Edit43", "Edit45", "Edit16", "Edit24", "Edit17", "Edit25", "Edit18",
                             "Edit26", "Edit19", "Edit32", "Edit20", "Edit27", "Edit21", "Edit28", "Edit22", "Edit29",
                             "Edit23", "Edit30", "Edit31", "Edit10", "Edit11", "Edit13", "Edit14", "Edit15", "Edit33"};

enum class Sex { None, Male, Female };

class Calculators : public ::testing::Test {
protected:
    TForm12 *form = &screens().form12();
    MessageCatcher catcher;
    LocaleScope locale{QLocale(QLocale::Russian)};

    void SetUp() override { press(form, "BitBtn2"); }

    void type(const QString &field, const QString &text) { find<QLineEdit>(form, field)->setText(text); }
    void typeAll(const std::vector<std::pair<QString, QString>> &values)
    {
        for (const auto &[field, text] : values)
            type(field, text);
    }
    void chooseSex(Sex sex)
    {
        if (sex == Sex::None) {
            press(form, "BitBtn2");
            return;
        }
        find<QRadioButton>(form, sex == Sex::Male ? "RadioGroup1Item0" : "RadioGroup1Item1")->click();
    }
    void calculate() { press(form, "BitBtn1"); }
    QString text(const QString &label) const { return textOf(form, label); }

    // The palette image whose picture the icon shows, "" when it shows none.
    QString pictureOf(const QString &icon) const
    {
        auto *box = find<ImageBox>(form, icon);
        if (!box || !box->hasPicture())
            return {};
        const QImage shown = box->pixmap().toImage();
        for (const char *name : {"Image5", "Image6", "Image7", "Image8", "Image9"}) {
            if (find<ImageBox>(form, name)->pixmap().toImage() == shown)
                return name;
        }
        return "?";
    }
    QWidget *currentInnerPage() const { return find<QTabWidget>(form, "PageControl2")->currentWidget(); }
};

TEST_F(Calculators, ScreenPagesAndInputPage)
{
    EXPECT_EQ(form->objectName(), "Form12");
    EXPECT_EQ(form->windowTitle(), "Калькуляторы:");
    EXPECT_EQ(form->size(), QSize(1016, 717));

    auto *outer = find<QTabWidget>(form, "PageControl1");
    ASSERT_EQ(outer->count(), 2);
    EXPECT_EQ(outer->widget(0)->objectName(), "TabSheet1");
    EXPECT_EQ(outer->tabText(0), "Расчеты крови и мочи + антропометрические:");
    EXPECT_EQ(outer->widget(1)->objectName(), "TabSheet2");
    EXPECT_EQ(outer->tabText(1), "Расчет инфузии:");
    auto *inner = find<QTabWidget>(form, "PageControl2");
    ASSERT_EQ(inner->count(), 4);
    const QStringList names = {"TabSheet3", "TabSheet4", "TabSheet5", "TabSheet6"};
    const QStringList captions = {"Исходные данные:", "Общие + ОАК + БХ:", "ОЦК и белковый обмен:", "Моча:"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(inner->widget(i)->objectName(), names[i]);
        EXPECT_EQ(inner->tabText(i), captions[i]);
    }
    EXPECT_EQ(find<QPushButton>(form, "BitBtn1")->text(), "Расчет");
    EXPECT_EQ(find<QPushButton>(form, "BitBtn2")->text(), "Очистить!");

    // Every input sits on the input page and carries the hint, but the
    // respiratory rate.
    auto *inputPage = find<QWidget>(form, "TabSheet3");
    for (const QString &name : kInputs) {
        auto *edit = find<QLineEdit>(form, name);
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(inputPage->isAncestorOf(edit)) << name.toStdString();
        EXPECT_EQ(edit->toolTip(), name == "Edit49" ? QString() : kHint) << name.toStdString();
    }
    struct Caption {
        const char *control;
        const char *text;
    };
    for (const Caption &c :
         {Caption{"Edit9Caption", "Эритроциты (без множителя) "}, Caption{"Edit8Caption", "Гемоглобин (г\\л):"},
          Caption{"Edit44Caption", "СОЭ (мм\\ч):"}, Caption{"Edit13Caption", "Креатинин (ммоль\\сут.):"},
          Caption{"Edit32Caption", "Амилаза Ед\\л:"}, Caption{"Edit49Caption", "ЧДД:"}})
        EXPECT_EQ(textOf(form, c.control), c.text);
    for (const Caption &c : {Caption{"GroupBox1", "Общие данные и анализы:"}, Caption{"GroupBox2", "Кровь:"},
                             Caption{"GroupBox3", "Биохимия крови:"}, Caption{"GroupBox4", "Электролиты:"},
                             Caption{"GroupBox5", "Моча:"}, Caption{"RadioGroup1", "Пол:"}})
        EXPECT_EQ(find<QGroupBox>(inputPage, c.control)->title(), c.text);
    EXPECT_TRUE(find<QGroupBox>(form, "GroupBox4")->parentWidget() == find<QGroupBox>(form, "GroupBox3"));
    EXPECT_EQ(find<QRadioButton>(form, "RadioGroup1Item0")->text(), "Мужской");
    EXPECT_EQ(find<QRadioButton>(form, "RadioGroup1Item1")->text(), "Женский");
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
    for (const QString &name : names) {
        if (names.count(name) > 1 && !twice.contains(name))
            twice << name;
    }
    EXPECT_EQ(twice, QStringList());
}

TEST_F(Calculators, BloodVolumePageLabelsAndPalette)
{
    auto *page = find<QWidget>(form, "TabSheet5");
    for (const QString &label : kBloodVolumeLabels)
        EXPECT_NE(find<QLabel>(page, label), nullptr);
    for (const QString &icon : kGradedIcons + kPlainIcons)
        EXPECT_NE(find<ImageBox>(page, icon), nullptr);
    struct Caption {
        const char *control;
        const char *text;
    };
    for (const Caption &c : {Caption{"Label103Caption", "Дефицит плазмы по Ht(%) в % (исходное 100%):"},
                             Caption{"Label113Caption", "Коллоид.-онкотическое давление (мм.рт.ст.):"},
                             Caption{"Label134Caption", "V (8,4% NaHCO3) по ВЕ мл.:"},
                             Caption{"Label72Caption", "V общей воды организма (л.):"},
                             Caption{"Label107Caption", "V инфузии в сутки (мл\\кг):"},
                             Caption{"Label140Caption", "Степень дегидратации:"},
                             Caption{"LabelBicarbonateHeading", "Необходимое количество бикарбоната натрия:"}})
        EXPECT_EQ(textOf(page, c.control), c.text);
    for (const Caption &c :
         {Caption{"GroupBox6", "Кровь:"}, Caption{"GroupBox7", "Белковый обмен:"},
          Caption{"GroupBox8", "Коррекция дефицита общего белка:"}, Caption{"GroupBox9", "КЩС:"},
          Caption{"GroupBox10", "Водный обмен:"}, Caption{"GroupBox11", "Проба Мак Клюра-Олдриджа:"}})
        EXPECT_EQ(find<QGroupBox>(page, c.control)->title(), c.text);

    // The palette lives hidden on "Общие + ОАК + БХ:", five distinct
    // pictures and two empty ones.
    auto *general = find<QWidget>(form, "TabSheet4");
    QList<QImage> pictures;
    for (const QString &name : kPalette) {
        auto *image = find<ImageBox>(general, name);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), QSize(16, 16));
        if (name == "Image71" || name == "Image72") {
            EXPECT_FALSE(image->hasPicture()) << name.toStdString();
            continue;
        }
        EXPECT_TRUE(image->isHidden()) << name.toStdString();
        ASSERT_TRUE(image->hasPicture()) << name.toStdString();
        EXPECT_FALSE(pictures.contains(image->pixmap().toImage())) << name.toStdString();
        pictures << image->pixmap().toImage();
    }
    EXPECT_TRUE(find<ImageBox>(general, "Image71")->isHidden());
}

// With every field empty: the run shows "Общие + ОАК + БХ:", every result
// is "-", and the icons that had pictures beside the earlier results are
// blank; nothing is reported.
TEST_F(Calculators, EveryFieldEmpty)
{
    calculators::fillAllInputsForBench(*form);
    calculate();
    ASSERT_EQ(pictureOf("Image40"), "Image5");
    find<QTabWidget>(form, "PageControl2")->setCurrentIndex(0);
    for (const QString &name : kInputs)
        type(name, "");
    calculate();
    EXPECT_EQ(currentInnerPage()->objectName(), "TabSheet4");
    for (const QString &label : kBloodVolumeLabels)
        EXPECT_EQ(text(label), "-") << label.toStdString();
    for (const QString &icon : kGradedIcons + kPlainIcons)
        EXPECT_EQ(pictureOf(icon), "") << icon.toStdString();
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// Weight and height alone: every result of this page needs a sex or other
// data, so all show "-", also those whose formula needs only the weight.
TEST_F(Calculators, WeightAndHeightOnly)
{
    typeAll({{"Edit2", "70"}, {"Edit3", "175"}});
    calculate();
    for (const QString &label : kBloodVolumeLabels)
        EXPECT_EQ(text(label), "-") << label.toStdString();
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// A full run with every field filled computes every result without a message.
TEST_F(Calculators, EveryFieldFilled)
{
    calculators::fillAllInputsForBench(*form);
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    for (const QString &label : kBloodVolumeLabels)
        EXPECT_NE(text(label), "-") << label.toStdString();
    for (const QString &icon : kGradedIcons)
        EXPECT_NE(pictureOf(icon), "") << icon.toStdString();
    for (const QString &icon : kPlainIcons)
        EXPECT_EQ(pictureOf(icon), "") << icon.toStdString();
}

struct Shown {
    const char *label;
    const char *text;
};

// The same cases with a comma and with a point as the regional separator.
class CalculatorsBothSeparators : public Calculators, public ::testing::WithParamInterface<QLocale::Language> {
protected:
    CalculatorsBothSeparators() { QLocale::setDefault(QLocale(GetParam())); }
    // A number text with the regional separator ("13,9" → "13.9").
    static QString num(QString t) { return t.replace(u',', QLocale().decimalPoint()); }
    static QString other(QString t)
    {
        return t.replace(QLocale().decimalPoint(), QLocale().decimalPoint() == "," ? "." : ",");
    }
    void expectShown(std::initializer_list<Shown> shown)
    {
        for (const Shown &s : shown)
            EXPECT_EQ(text(s.label), num(s.text)) << s.label;
    }
};

INSTANTIATE_TEST_SUITE_P(Separators, CalculatorsBothSeparators, ::testing::Values(QLocale::Russian, QLocale::English),
                         [](const auto &info) { return info.param == QLocale::Russian ? "Comma" : "Point"; });

// Weight 70, haematocrit 42, male.
TEST_P(CalculatorsBothSeparators, BloodVolumeOfAMan)
{
    typeAll({{"Edit2", "70"}, {"Edit7", "42"}});
    chooseSex(Sex::Male);
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    expectShown({{"Label153", "13,9"},
                 {"Label91", "5036,0"},
                 {"Label95", "2115,1"},
                 {"Label97", "0,0"},
                 {"Label93", "2920,9"},
                 {"Label85", "5250,0"},
                 {"Label89", "214,0"},
                 {"Label99", "0,0"},
                 {"Label103", "-0%"},
                 {"Label72", "43,0"},
                 {"Label80", "16,80"},
                 {"Label74", "42,0"},
                 {"Label82", "26,20"},
                 {"Label109", "70,6"},
                 {"Label119", "39,9"},
                 {"Label101", "-"},
                 {"Label87", "-"}});
    // 2115,1 ml over 70 kg is 30.2 ml/kg: within 24–34.
    EXPECT_EQ(pictureOf("Image40"), "Image5");
    EXPECT_EQ(pictureOf("Image43"), "Image5");
    EXPECT_EQ(pictureOf("Image48"), "");
}

TEST_P(CalculatorsBothSeparators, PlasmaDeficitSignAndWomanValues)
{
    typeAll({{"Edit2", "70"}, {"Edit7", "30"}});
    chooseSex(Sex::Male);
    calculate();
    expectShown({{"Label103", "+69%"}, {"Label153", "16,3"}, {"Label91", "4294,5"}});

    chooseSex(Sex::Female);
    type("Edit7", "38");
    calculate();
    // 38 is the woman's normal haematocrit: nothing lost, a deficit of 0.
    expectShown({{"Label103", "-0%"}, {"Label85", "4900,0"}, {"Label99", "0,0"}, {"Label72", "37,0"}});
}

TEST_P(CalculatorsBothSeparators, AcidBaseAndBicarbonate)
{
    typeAll({{"Edit29", "140"}, {"Edit31", "100"}});
    calculate();
    expectShown({{"Label128", "40,0"}, {"Label130", "-2,0"}, {"Label132", "22,50"}, {"Label134", "-"}});
    type("Edit2", "70");
    calculate();
    expectShown({{"Label128", "40,0"},
                 {"Label130", "-2,0"},
                 {"Label132", "22,50"},
                 {"Label134", "-46,7"},
                 {"Label136", "-70,0"},
                 {"Label138", "-21,0"}});
    EXPECT_EQ(pictureOf("Image49"), "Image5");
    EXPECT_EQ(pictureOf("Image50"), "Image5");
    EXPECT_EQ(pictureOf("Image51"), "Image7");
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// The base excess reads the buffer bases as shown: 40,05 shows as 40,1.
TEST_P(CalculatorsBothSeparators, BaseExcessReadsTheRoundedBufferBases)
{
    typeAll({{"Edit29", num("140,05")}, {"Edit31", "100"}});
    calculate();
    expectShown({{"Label128", "40,1"}, {"Label130", "-1,9"}, {"Label132", "22,59"}});
}

TEST_P(CalculatorsBothSeparators, WaterAndCreatinineClearance)
{
    typeAll({{"Edit2", "70"}, {"Edit29", "150"}, {"Edit1", "40"}, {"Edit24", num("0,1")}});
    calculate();
    expectShown({{"Label76", "39,8"}, {"Label78", "-2,24"}, {"Label123", "-"}});
    chooseSex(Sex::Male);
    calculate();
    expectShown({{"Label123", "85,9"}});
    EXPECT_EQ(pictureOf("Image48"), "Image5");
    chooseSex(Sex::Female);
    calculate();
    expectShown({{"Label123", "73,1"}});
    EXPECT_EQ(pictureOf("Image48"), "Image7");
}

// The haematocrit is read as a number and looked up at the nearest whole
// value; outside 15–90 the share shows "-", and so do the volumes built on it.
TEST_P(CalculatorsBothSeparators, HaematocritTable)
{
    const Shown cases[] = {
        {"45,5", "13,7"}, {"45,4", "13,8"}, {"15", "19,3"}, {"90", "7,8"}, {"67", "10"},
        {"68", "10,9"},   {"77", "10,1"},   {"78", "9"},    {"87", "7"},   {"88", "7,9"},
        {"37", "15"},     {"14", "-"},      {"91", "-"},    {"14,9", "-"}, {"90,1", "-"},
    };
    type("Edit2", "70");
    chooseSex(Sex::Male);
    for (const Shown &c : cases) {
        type("Edit7", num(c.label));
        calculate();
        EXPECT_EQ(text("Label153"), num(c.text)) << c.label;
        if (QString(c.text) == "-") {
            EXPECT_EQ(text("Label91"), "-") << c.label;
            EXPECT_EQ(text("Label89"), "-") << c.label;
        }
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// A number written with the other separator stops the run at the first step
// that reads it; that step and every later one show "-", the earlier ones
// their new values, and the icons are graded all the same.
TEST_P(CalculatorsBothSeparators, OtherSeparatorInTheWeight)
{
    typeAll({{"Edit29", "140"}, {"Edit31", "100"}, {"Edit2", other(num("70,5"))}});
    chooseSex(Sex::Male);
    calculate();
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0], "'" + other(num("70,5")) + "' is not a valid floating point value.");
    expectShown({{"Label128", "40,0"}, {"Label130", "-2,0"}});
    for (const QString &label : kBloodVolumeLabels.mid(2))
        EXPECT_EQ(text(label), "-") << label.toStdString();
    EXPECT_EQ(pictureOf("Image49"), "Image5");
    EXPECT_EQ(pictureOf("Image51"), "");

    catcher.messages.clear();
    type("Edit2", num("70,5"));
    calculate();
    EXPECT_TRUE(catcher.messages.isEmpty());
    expectShown({{"Label74", "42,3"}, {"Label132", "22,50"}});
}

// A zero creatinine divides by zero at step 42: the earlier results stand,
// step 42 and every later one show "-" (old results included), and icons
// beside "-" are blank.
TEST_P(CalculatorsBothSeparators, ZeroInADividingField)
{
    calculators::fillAllInputsForBench(*form);
    calculate();
    ASSERT_TRUE(catcher.messages.isEmpty());
    ASSERT_EQ(pictureOf("Image48"), "Image5");
    ASSERT_NE(text("Label138"), "-");

    type("Edit24", "0");
    calculate();
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0], "Floating point division by zero.");
    expectShown({{"Label128", "40,0"}, {"Label125", "0,0"}, {"Label113", "23,1"}});
    for (const char *label : {"Label123", "Label132", "Label134", "Label136", "Label138"})
        EXPECT_EQ(text(label), "-") << label;
    EXPECT_EQ(pictureOf("Image48"), "");
    EXPECT_EQ(pictureOf("Image51"), "");
    EXPECT_EQ(pictureOf("Image49"), "Image5");
    EXPECT_EQ(pictureOf("Image47"), "Image5");
}

TEST_P(CalculatorsBothSeparators, ZeroSodiumStopsTheWaterSteps)
{
    typeAll({{"Edit2", "70"}, {"Edit29", "0"}, {"Edit31", "100"}, {"Edit7", "42"}});
    chooseSex(Sex::Male);
    calculate();
    ASSERT_EQ(catcher.messages.size(), 1);
    EXPECT_EQ(catcher.messages[0], "Floating point division by zero.");
    expectShown({{"Label128", "-100,0"}, {"Label72", "43,0"}, {"Label76", "-"}, {"Label153", "-"}});
    EXPECT_EQ(pictureOf("Image49"), "Image7");
    EXPECT_EQ(pictureOf("Image50"), "Image7");
}

// A weight of 0 leaves every step computable, but the red cells per
// kilogram of the icon pass divide 0 by 0: that icon is blank, the others
// are graded, and the message comes after the pass.
TEST_P(CalculatorsBothSeparators, IconThatDividesByAZeroWeight)
{
    calculators::fillAllInputsForBench(*form);
    calculate();
    ASSERT_EQ(pictureOf("Image40"), "Image5");
    type("Edit2", "0");
    calculate();
    EXPECT_EQ(catcher.messages, QStringList{"Invalid floating point operation."});
    expectShown({{"Label91", "0,0"}, {"Label95", "0,0"}, {"Label138", "0,0"}});
    EXPECT_EQ(pictureOf("Image40"), "");
    EXPECT_EQ(pictureOf("Image43"), "Image5");
    EXPECT_EQ(pictureOf("Image51"), "Image7");
}

// Icons at the limits of their ranges, as the shown values compare.
TEST_F(Calculators, IconsAtTheirLimits)
{
    struct Case {
        const char *sodium;
        const char *icon49; // buffer bases 40–60
        const char *icon50; // base excess −3 to 2,5
    };
    const Case cases[] = {
        {"139", "Image7", "Image5"},   // 39,0 and -3,0
        {"138,9", "Image7", "Image7"}, // 38,9 and -3,1
        {"140", "Image5", "Image5"},   // 40,0 and -2,0
        {"144,5", "Image5", "Image5"}, // 44,5 and 2,5
        {"144,6", "Image5", "Image6"}, // 44,6 and 2,6
        {"160", "Image5", "Image6"},   // 60,0
        {"160,1", "Image6", "Image6"}, // 60,1
    };
    type("Edit31", "100");
    for (const Case &c : cases) {
        type("Edit29", c.sodium);
        calculate();
        EXPECT_EQ(pictureOf("Image49"), c.icon49) << c.sodium;
        EXPECT_EQ(pictureOf("Image50"), c.icon50) << c.sodium;
    }
}

// The haematocrit from the red cells is graded by the sex chosen; without a
// sex its icon keeps its picture (blank after "Очистить!").
TEST_F(Calculators, HaematocritIconBySex)
{
    type("Edit9", "5");
    chooseSex(Sex::Male);
    calculate();
    EXPECT_EQ(text("Label105"), "50,0");
    EXPECT_EQ(pictureOf("Image42"), "Image5");
    chooseSex(Sex::Female);
    calculate();
    EXPECT_EQ(pictureOf("Image42"), "Image6");
    type("Edit9", "3");
    calculate();
    EXPECT_EQ(pictureOf("Image42"), "Image7");
    chooseSex(Sex::None);
    type("Edit9", "4,5");
    calculate();
    EXPECT_EQ(text("Label105"), "45,0");
    EXPECT_EQ(pictureOf("Image42"), "");
}

TEST_F(Calculators, ClickIntoTheFirstSixFieldsEmptiesThem)
{
    for (const QString &name : kInputs) {
        auto *edit = find<QLineEdit>(form, name);
        edit->setText("12");
        QTest::mouseClick(edit, Qt::LeftButton);
        const bool empties = QStringList{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}.contains(name);
        EXPECT_EQ(edit->text(), empties ? "" : "12") << name.toStdString();
    }
}

TEST_F(Calculators, ClearEmptiesFieldsIconsAndSexButKeepsResults)
{
    calculators::fillAllInputsForBench(*form);
    calculate();
    choose(form, "ComboBox1", 3);
    const QStringList infusionFields = {"Edit12", "Edit46", "Edit47", "Edit48", "Edit50", "Edit51"};
    for (const QString &name : infusionFields) {
        if (auto *edit = form->findChild<QLineEdit *>(name))
            edit->setText("5");
    }
    QStringList before;
    for (const QString &label : kBloodVolumeLabels)
        before << text(label);

    press(form, "BitBtn2");
    for (QLineEdit *edit : form->findChildren<QLineEdit *>()) {
        if (!qobject_cast<QComboBox *>(edit->parentWidget())) {
            EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
        }
    }
    for (const QString &name : kInputs + infusionFields)
        EXPECT_NE(form->findChild<QLineEdit *>(name), nullptr) << name.toStdString();
    for (ImageBox *image : form->findChildren<ImageBox *>()) {
        if (!kPalette.contains(image->objectName())) {
            EXPECT_FALSE(image->hasPicture()) << image->objectName().toStdString();
        }
    }
    for (const char *name : {"Image5", "Image6", "Image7", "Image8", "Image9"})
        EXPECT_TRUE(find<ImageBox>(form, name)->hasPicture());
    EXPECT_FALSE(find<QRadioButton>(form, "RadioGroup1Item0")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(form, "RadioGroup1Item1")->isChecked());
    QStringList after;
    for (const QString &label : kBloodVolumeLabels)
        after << text(label);
    EXPECT_EQ(after, before);
    EXPECT_EQ(find<QComboBox>(form, "ComboBox1")->currentText(), "20 мин");
    EXPECT_EQ(text("Label107"), "80");
    EXPECT_EQ(text("Label140"), "II СТЕПЕНЬ!");

    // The sex can be chosen again after it was cleared.
    chooseSex(Sex::Female);
    EXPECT_TRUE(find<QRadioButton>(form, "RadioGroup1Item1")->isChecked());
}

TEST_F(Calculators, McClureAldrichAnswersAtOnce)
{
    auto *combo = find<QComboBox>(form, "ComboBox1");
    const Shown volumes[] = {{"140", "III СТЕПЕНЬ!"}, {"120", "III СТЕПЕНЬ!"}, {"100", "III СТЕПЕНЬ!"},
                             {"80", "II СТЕПЕНЬ!"},   {"70", "II СТЕПЕНЬ!"},   {"60", "I СТЕПЕНЬ!"},
                             {"55", "I СТЕПЕНЬ!"},    {"50", "I СТЕПЕНЬ!"}};
    const QStringList items = {"5 мин", "10 мин", "15 мин", "20 мин", "25 мин", "30 мин", "35 мин", "40 мин"};
    ASSERT_EQ(combo->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(combo->itemText(i), items[i]);
        choose(form, "ComboBox1", i);
        EXPECT_EQ(text("Label107"), volumes[i].label);
        EXPECT_EQ(text("Label140"), volumes[i].text);
    }
    // Typing is no choice: the labels stay.
    choose(form, "ComboBox1", 4);
    QTest::keyClicks(combo->lineEdit(), "x");
    EXPECT_EQ(text("Label107"), "70");
    EXPECT_EQ(text("Label140"), "II СТЕПЕНЬ!");
    calculate();
    EXPECT_EQ(text("Label107"), "70");
}

TEST_F(Calculators, ActivationSetsWhiteHintsForTenSecondsAndIconHints)
{
    form->FormActivate();
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(Qt::white));
    EXPECT_EQ(find<QLineEdit>(form, "Edit7")->toolTipDuration(), 10000);
    EXPECT_EQ(find<QWidget>(form, "Image50")->toolTipDuration(), 10000);
    // The hint time holds on the other screens too.
    EXPECT_EQ(find<QWidget>(screens().form(2), "ComboBox1")->toolTipDuration(), 10000);

    EXPECT_EQ(find<QWidget>(form, "Image40")->toolTip(), "Норма: 24-34 мл\\кг.");
    EXPECT_EQ(find<QWidget>(form, "Image50")->toolTip(), "Норма: -3-(+2.5)");
    EXPECT_EQ(find<QWidget>(form, "Image48")->toolTip(),
              "Норма: 80-160 мл\\мин.\nПоказатель используется для определения дозы антибиотиков при почечной "
              "недостаточности!");
    EXPECT_EQ(find<QWidget>(form, "Image44")->toolTip(), find<QWidget>(form, "Image43")->toolTip());
    EXPECT_TRUE(find<QWidget>(form, "Image46")->toolTip().startsWith("Норма: 30-55г\\л.\nПовышение: избыточное"));
    EXPECT_TRUE(find<QWidget>(form, "ComboBox1")->toolTip().startsWith("Норма: 45-60 мин.\nВ область передней"));
    EXPECT_TRUE(find<QWidget>(form, "Image35")->toolTip().startsWith("Увеличение: гипергидратация"));
    EXPECT_EQ(find<QWidget>(form, "Image34")->toolTip(), "");
}

// Showing the screen activates it, which sets the hint colour and time.
TEST_F(Calculators, ShowingTheScreenActivatesIt)
{
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    QToolTip::setPalette(tips);
    auto *edit = find<QLineEdit>(form, "Edit1");
    edit->setToolTipDuration(-1);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(Qt::white));
    EXPECT_EQ(edit->toolTipDuration(), 10000);
    form->hide();
}

} // namespace
} // namespace tes::test
