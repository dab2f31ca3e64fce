// The ВПХ-СП page (live total graded into mortality, complications and
// condition) and the Goldman criteria page (points and risk class on
// "Расчет", grouped criteria counted once).

#include "screens/scales/scales_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCheckBox>

namespace tes::test {
namespace {

namespace n = tes::scales::names;

using Shown = std::vector<QString>;

// Each test gets its own scales dialog, opened when the fixture is constructed, so it already
// exists when SetUp switches it to the ВПХ-СП page.
class VphSp : public ::testing::Test {
protected:
    void SetUp() override { showPage(form, n::vphPage); }
    QDialog *form = open(Screen::scales);

    // Total, mortality, complications, condition.
    Shown shown() const
    {
        return {textOf(form, n::vphTotal), textOf(form, n::vphMortality), textOf(form, n::vphComplications),
                textOf(form, n::vphCondition)};
    }
};

// Each grade holds mortality, complications and condition but no total; with() puts the total in
// front so the four values match the order shown() returns.
const Shown kSatisfactory = {"0%", "0%", "Удовлетворительное"};
const Shown kModerate = {"<3%", "<35%", "Средней тяжести"};
const Shown kSevere = {"до 38%", "до 66%", "Тяжелое"};
const Shown kVerySevere = {"до 84%", "до 90%", "Крайне тяжелое"};
const Shown kCritical = {"100%", "-", "Критическое"};

// Prepends the total to a grade, so with("85", kCritical) gives {"85", "100%", "-",
// "Критическое"}.
Shown with(const char *total, const Shown &grade)
{
    Shown all{total};
    all.insert(all.end(), grade.begin(), grade.end());
    return all;
}

// A step owns neither its selector nor its grade; both refer to namespace-level constants that
// outlive the steps array.
struct VphStep {
    const QString &selector;
    const char *item;
    const char *total;
    const Shown &grade;
};

// The steps run in order on one page, and each pick replaces that selector's earlier item, so the
// total moves by the difference in worth. Turning the skin from "Обычные" (1) to "Синюшные" takes
// 12 to 13, so "Синюшные" is worth 2. The totals 12/13, 19/21, 31/32 and 43/44 sit on either side
// of a grade change, and several of those changes are crossed back down as well.
TEST_F(VphSp, BandBoundaries)
{
    using namespace n;
    const VphStep steps[] = {
        // Every first item is worth 1.
        {vphSkin, "Обычные", "1", kSatisfactory},
        {vphBreathing, "Нормальное", "2", kSatisfactory},
        {vphAuscultation, "Отчетливое дыхание", "3", kSatisfactory},
        {vphSpeech, "Нормальный", "4", kSatisfactory},
        {vphPain, "Сохранена", "5", kSatisfactory},
        {vphReflexes, "Сохранен", "6", kSatisfactory},
        {vphPupils, "Нормальные", "7", kSatisfactory},
        {vphPulseRhythm, "Нет аритмии", "8", kSatisfactory},
        {vphPulseRate, "60-80", "9", kSatisfactory},
        {vphSystolic, "101-140", "10", kSatisfactory},
        {vphBloodLoss, "Менее 500", "11", kSatisfactory},
        {vphPeristalsis, "Отчетливые", "12", kSatisfactory},
        // Across each boundary, both ways.
        {vphSkin, "Синюшные", "13", kModerate},
        {vphSkin, "Обычные", "12", kSatisfactory},
        {vphBreathing, "Частое (более 25 в минуту)", "16", kModerate},
        {vphPulseRate, "101-140", "19", kModerate},
        {vphPeristalsis, "Ослабленные ", "21", kSevere},
        {vphPeristalsis, "Отчетливые", "19", kModerate},
        {vphAuscultation, "Ослабленное дыхание", "21", kSevere},
        {vphPupils, "Узкие", "22", kSevere},
        {vphPupils, "Нормальные", "21", kSevere},
        {vphPulseRhythm, "Есть аритмия", "28", kSevere},
        {vphSpeech, "Нарушен", "30", kSevere},
        {vphSkin, "Синюшные", "31", kSevere},
        {vphPupils, "Узкие", "32", kVerySevere},
        {vphReflexes, "Отсутствует", "39", kVerySevere},
        {vphSystolic, "70-89", "42", kVerySevere},
        {vphSystolic, "60-69", "43", kVerySevere},
        {vphPupils, "Анизокория", "45", kCritical},
        {vphSkin, "Обычные", "44", kCritical},
        {vphPupils, "Узкие", "42", kVerySevere},
    };
    // Before any pick, all four fields are blank rather than showing "0".
    EXPECT_EQ(shown(), Shown({"", "", "", ""}));
    for (const VphStep &step : steps) {
        SCOPED_TRACE(step.item);
        pick(form, step.selector, step.item);
        EXPECT_EQ(shown(), with(step.total, step.grade));
    }
}

// The twelve worst items add up to 85. After the reset, "2001-3000" alone gives 6, so nothing
// chosen before the reset is still counted.
TEST_F(VphSp, WorstOfEverySelectorAndReset)
{
    using namespace n;
    const std::pair<const QString &, const char *> worst[] = {
        {vphSkin, "Серые"},         {vphBreathing, "Патологическое"}, {vphAuscultation, "Отсутствие дыхания"},
        {vphSpeech, "Отсутствует"}, {vphPain, "Отсутствует"},         {vphReflexes, "Отсутствует"},
        {vphPupils, "Широкие"},     {vphPulseRhythm, "Есть аритмия"}, {vphPulseRate, "Не определяется"},
        {vphSystolic, "Менее 40"},  {vphBloodLoss, "Более 3000"},     {vphPeristalsis, "Отсутствуют"},
    };
    for (const auto &[selector, item] : worst)
        pick(form, selector, item);
    EXPECT_EQ(shown(), with("85", kCritical));
    press(form, vphReset);
    EXPECT_EQ(shown(), Shown({"", "", "", ""}));
    for (const auto &[selector, item] : worst) {
        EXPECT_EQ(textOf(form, selector), "");
        // An index of -1 means no item is selected at all, not that the first item is selected.
        EXPECT_EQ(find<QComboBox>(form, selector)->currentIndex(), -1);
    }
    pick(form, vphBloodLoss, "2001-3000");
    EXPECT_EQ(shown(), with("6", kSatisfactory));
}

// Fixture for the Goldman page, where nothing is scored until "Расчет" is pressed.
class Goldman : public ::testing::Test {
protected:
    void SetUp() override { showPage(form, n::goldmanPage); }
    QDialog *form = open(Screen::scales);

    Shown calculate(const std::vector<QString> &boxes)
    {
        for (const QString &box : boxes)
            tick(form, box);
        press(form, n::goldmanCalc);
        Shown result{textOf(form, n::goldmanPoints), textOf(form, n::goldmanClass), textOf(form, n::goldmanRisk)};
        // Pressing "Again" unticks every box (see AgainUnticksAndEmpties), so each call starts
        // from a blank page. Without it, the boxes of earlier cases would add to later ones and
        // the calc button would stay hidden.
        press(form, n::goldmanAgain);
        return result;
    }
};

const char *const kNoRisk = "Нет риска кардиальных осложнений";
const char *const kLowRisk = "Малый риск кардиальных осложнений";
const char *const kHighRisk = "Высокий риск кардиальных осложнений";
const char *const kVital = "Оперативное вмешательство по жизненным показаниям";

TEST_F(Goldman, ClassBoundaries)
{
    using namespace n;
    struct Case {
        std::vector<QString> boxes;
        Shown shows;
    } cases[] = {
        {{}, {"0", "I класс", kNoRisk}},
        {{goldmanAge}, {"5", "I класс", kNoRisk}},
        {{goldmanAorticStenosis, goldmanLaparotomy}, {"6", "II класс", kLowRisk}},
        {{goldmanAge, goldmanEctopicRhythm}, {"12", "II класс", kLowRisk}},
        {{goldmanInfarction, goldmanAorticStenosis}, {"13", "III класс", kHighRisk}},
        {{goldmanAge, goldmanInfarction}, {"15", "III класс", kHighRisk}},
        {{goldmanInfarction, goldmanGallop, goldmanEmergency}, {"25", "III класс", kHighRisk}},
        {{goldmanAge, goldmanInfarction, goldmanGallop}, {"26", "IV класс", kVital}},
        // Ectopic rhythm and ventricular extrasystoles are two criteria of 7 points each.
        {{goldmanEctopicRhythm, goldmanVentricularExtrasystoles}, {"14", "III класс", kHighRisk}},
        {{goldmanEctopicRhythm, goldmanVentricularExtrasystoles, goldmanBloodGases, goldmanUrea, goldmanBedridden},
         {"17", "III класс", kHighRisk}},
        {{goldmanAge, goldmanInfarction, goldmanGallop, goldmanAorticStenosis, goldmanEctopicRhythm,
          goldmanVentricularExtrasystoles, goldmanBloodGases, goldmanPotassium, goldmanUrea, goldmanTransaminase,
          goldmanLiverDisease, goldmanBedridden, goldmanLaparotomy, goldmanThoracotomy, goldmanEmergency},
         {"53", "IV класс", kVital}},
    };
    for (const Case &c : cases) {
        // Failures are labelled by the expected points, which differ from case to case.
        SCOPED_TRACE(c.shows[0].toStdString());
        EXPECT_EQ(calculate(c.boxes), c.shows);
    }
}

// The six boxes from blood gases to bedridden give 3 together however many are ticked, and
// laparotomy with thoracotomy gives 3 once. With every box ticked that makes 5 + 10 + 11 + 3 + 7 +
// 7 + 3 + 3 + 4 = 53.
TEST_F(Goldman, GroupedCriteriaCountOnce)
{
    using namespace n;
    struct Case {
        std::vector<QString> boxes;
        const char *points;
    } cases[] = {
        {{goldmanEctopicRhythm}, "7"},
        {{goldmanVentricularExtrasystoles}, "7"},
        {{goldmanEctopicRhythm, goldmanVentricularExtrasystoles}, "14"},
        {{goldmanUrea}, "3"},
        {{goldmanBloodGases, goldmanTransaminase, goldmanBedridden}, "3"},
        {{goldmanBloodGases, goldmanPotassium, goldmanUrea, goldmanTransaminase, goldmanLiverDisease, goldmanBedridden},
         "3"},
        {{goldmanLaparotomy}, "3"},
        {{goldmanThoracotomy}, "3"},
        {{goldmanLaparotomy, goldmanThoracotomy}, "3"},
        {{goldmanAorticStenosis}, "3"},
        {{goldmanEmergency}, "4"},
        {{goldmanAge, goldmanInfarction, goldmanGallop, goldmanAorticStenosis, goldmanEctopicRhythm,
          goldmanVentricularExtrasystoles, goldmanBloodGases, goldmanPotassium, goldmanUrea, goldmanTransaminase,
          goldmanLiverDisease, goldmanBedridden, goldmanLaparotomy, goldmanThoracotomy, goldmanEmergency},
         "53"},
    };
    for (const Case &c : cases) {
        // front() needs every case here to tick at least one box; on an empty list it would be
        // undefined.
        SCOPED_TRACE(c.boxes.front().toStdString());
        EXPECT_EQ(calculate(c.boxes).front(), c.points);
    }
}

// Points are read only on "Расчет". A box ticked while the result shows leaves 15 (age 5 +
// infarction 10) in place, and "Again" clears it along with the others, so the next press gives 0.
TEST_F(Goldman, AgainUnticksAndEmpties)
{
    using namespace n;
    tick(form, goldmanAge);
    tick(form, goldmanInfarction);
    press(form, goldmanCalc);
    // While the result shows, the calc button is hidden; "Again" hides itself once pressed.
    EXPECT_TRUE(find<QPushButton>(form, goldmanCalc)->isHidden());
    tick(form, goldmanGallop); // while the result shows: read at the next "Расчет" only
    EXPECT_EQ(textOf(form, goldmanPoints), "15");
    press(form, goldmanAgain);
    EXPECT_TRUE(find<QPushButton>(form, goldmanAgain)->isHidden());
    for (const QString &name : {goldmanPoints, goldmanClass, goldmanRisk})
        EXPECT_EQ(textOf(form, name), "");
    for (const QString &box : {goldmanAge, goldmanInfarction, goldmanGallop})
        EXPECT_FALSE(find<QCheckBox>(form, box)->isChecked());
    press(form, goldmanCalc);
    EXPECT_EQ(textOf(form, goldmanPoints), "0");
}

} // namespace
} // namespace tes::test
