// The LOD page (live total and mortality, "Очистить") and the mechanical
// trauma page (signed points on "Считать"); neither page's points reach the
// other.

#include "tests/ui/pages/scales.h"

namespace tes::test {
namespace {

namespace n = tes::scales::names;

// Fixture that drives the LOD page through the pages::Scales helper, which shows the page before
// each test.
class Lod : public ::testing::Test {
protected:
    void SetUp() override { scales.show(pages::lod.page); }
    const pages::Scales scales;
    // Must stay declared after scales, because members are initialised in declaration order and
    // this one reads scales.form.
    QDialog *form = scales.form;

    // The total and the mortality.
    std::pair<QString, QString> shown() const { return {scales.total(pages::lod), scales.text(n::lodMortality)}; }
};

using Shown = std::pair<QString, QString>;

// One case holds the expected total, its mortality text and the picks that should produce it; the
// picks refer to name constants and are applied in order.
struct LodCase {
    int total;
    const char *mortality;
    std::vector<std::pair<const QString &, const char *>> picks;
};

// Each organ scores its worst variable and the six organs add up, 0 to 22;
// every total with its mortality.
TEST_F(Lod, EveryTotalWithItsMortality)
{
    using namespace n;
    // Totals run from 0 to 22, each with its own mortality. Two heart variables do not add: in
    // case 3, "> 270" with "> 140" gives 3. Case 4 shows "> 140" alone is 1: 1 plus creatinine 3
    // makes 4, because the kidney absorbs urea's 1.
    const LodCase cases[] = {
        {0, "3,2%", {{lodGlasgow, "14-15"}}},
        {1, "4,8%", {{lodUrea, "6,0-9,9"}, {lodCreatinine, "106-140"}}},
        {2, "7,1%", {{lodSystolic, "70-89"}, {lodHeartRate, "> 140"}, {lodBilirubin, "Более 34,2"}}},
        {3, "10,4%", {{lodSystolic, "> 270"}, {lodHeartRate, "> 140"}}},
        {4, "15,0%", {{lodHeartRate, "> 140"}, {lodCreatinine, "141 и более"}, {lodUrea, "6,0-9,9"}}},
        // The kidney scores its worst variable, 5, not 5 + 5 + 3.
        {5, "21,1%", {{lodDiuresis, "Менее 0,5 л."}, {lodUrea, "20 и более"}, {lodCreatinine, "141 и более"}}},
        {6, "28,9%", {{lodPaO2FiO2, "Менее 150"}, {lodLeucocytes, "Менее 1,0"}, {lodPlatelets, "Менее 50"}}},
        {7,
         "38,1%",
         {{lodLeucocytes, "Менее 1,0"},
          {lodPlatelets, "Менее 50"},
          {lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"},
          {lodGlasgow, "6-8"}}},
        {8, "48,4%", {{lodGlasgow, "3-5"}, {lodSystolic, "> 270"}, {lodHeartRate, "> 140"}}},
        {9,
         "58,7%",
         {{lodGlasgow, "3-5"}, {lodUrea, "10,0-19,9"}, {lodCreatinine, "106-140"}, {lodBilirubin, "Более 34,2"}}},
        {10, "68,3%", {{lodGlasgow, "3-5"}, {lodHeartRate, "< 30"}, {lodSystolic, "70-89"}}},
        {11, "76,6%", {{lodGlasgow, "3-5"}, {lodUrea, "20 и более"}, {lodSystolic, "240-269"}}},
        {12,
         "83,2%",
         {{lodUrea, "20 и более"},
          {lodDiuresis, "Менее 0,5 л."},
          {lodSystolic, "70-89"},
          {lodHeartRate, "> 140"},
          {lodGlasgow, "6-8"},
          {lodPaO2FiO2, "Менее 150"}}},
        {13,
         "88,3%",
         {{lodDiuresis, "Менее 0,5 л."},
          {lodSystolic, "< 40"},
          {lodHeartRate, "> 140"},
          {lodCreatinine, "106-140"},
          {lodPaO2FiO2, "150 и более"},
          {lodLeucocytes, "50 и более"},
          {lodPlatelets, "Менее 50"},
          {lodProthrombin, "Менее 25%"}}},
        {14,
         "92,0%",
         {{lodSystolic, "< 40"},
          {lodHeartRate, "< 30"},
          {lodUrea, "20 и более"},
          {lodCreatinine, "141 и более"},
          {lodGlasgow, "6-8"},
          {lodPlatelets, "Менее 50"}}},
        {15,
         "94,6%",
         {{lodHeartRate, "< 30"},
          {lodCreatinine, "141 и более"},
          {lodPaO2FiO2, "Менее 150"},
          {lodLeucocytes, "Менее 1,0"},
          {lodPlatelets, "Менее 50"},
          {lodGlasgow, "9-13"}}},
        {16,
         "96,3%",
         {{lodCreatinine, "141 и более"},
          {lodPaO2FiO2, "Менее 150"},
          {lodLeucocytes, "Менее 1,0"},
          {lodPlatelets, "Менее 50"},
          {lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"},
          {lodGlasgow, "6-8"},
          {lodUrea, "6,0-9,9"},
          {lodSystolic, "40-69"}}},
        {17,
         "97,6%",
         {{lodPaO2FiO2, "Менее 150"},
          {lodLeucocytes, "Менее 1,0"},
          {lodPlatelets, "Менее 50"},
          {lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"},
          {lodGlasgow, "3-5"},
          {lodUrea, "20 и более"},
          {lodCreatinine, "106-140"}}},
        {18,
         "98,4%",
         {{lodLeucocytes, "Менее 1,0"},
          {lodPlatelets, "Менее 50"},
          {lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"},
          {lodGlasgow, "3-5"},
          {lodUrea, "20 и более"},
          {lodDiuresis, "0,5-0,74 л."},
          {lodSystolic, "40-69"},
          {lodHeartRate, "> 140"},
          {lodPaO2FiO2, "150 и более"}}},
        {19,
         "98,9%",
         {{lodGlasgow, "3-5"},
          {lodHeartRate, "< 30"},
          {lodSystolic, "< 40"},
          {lodUrea, "20 и более"},
          {lodDiuresis, "Менее 0,5 л."},
          {lodPaO2FiO2, "Менее 150"},
          {lodBilirubin, "Более 34,2"},
          {lodLeucocytes, "2,5-49,9"},
          {lodPlatelets, "50 и более"}}},
        {20,
         "99,3%",
         {{lodGlasgow, "3-5"},
          {lodSystolic, "< 40"},
          {lodUrea, "20 и более"},
          {lodPaO2FiO2, "Менее 150"},
          {lodLeucocytes, "1,0-2,4"},
          {lodPlatelets, "Менее 50"},
          {lodProthrombin, "3 и более"}}},
        {21,
         "99,5%",
         {{lodGlasgow, "3-5"},
          {lodHeartRate, "< 30"},
          {lodDiuresis, "Менее 0,5 л."},
          {lodPaO2FiO2, "Менее 150"},
          {lodLeucocytes, "Менее 1,0"},
          {lodBilirubin, "Менее 34,2"},
          {lodProthrombin, "Менее 3"}}},
        // Every variable at its worst.
        {22,
         "99,7%",
         {{lodGlasgow, "3-5"},
          {lodHeartRate, "< 30"},
          {lodSystolic, "< 40"},
          {lodUrea, "20 и более"},
          {lodCreatinine, "141 и более"},
          {lodDiuresis, "Менее 0,5 л."},
          {lodPaO2FiO2, "Менее 150"},
          {lodLeucocytes, "Менее 1,0"},
          {lodPlatelets, "Менее 50"},
          {lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"}}},
    };
    for (const LodCase &c : cases) {
        SCOPED_TRACE(c.total);
        // startOver blanks the page before each case so one total's picks never carry into the
        // next; without it the totals would pile up.
        scales.startOver(pages::lod);
        for (const auto &[selector, item] : c.picks)
            scales.pick(selector, item);
        // Once a choice is made, even a zero total appears as "0", as case 0 shows with Glasgow
        // "14-15".
        EXPECT_EQ(shown(), Shown(QString::number(c.total), c.mortality));
    }
}

// A better variable never lowers its organ below the worst one; changing the
// worst lets the next worst score; the six organs add up.
TEST_F(Lod, EachOrganScoresItsWorstVariable)
{
    struct Step {
        const QString &selector;
        const char *item;
        Shown shows;
    };
    // The steps share the one page set up by SetUp, so each total is the sum of every organ's
    // current worst. The step comments name the groups: urea, creatinine and diuresis; heart rate
    // and systolic; leucocytes and platelets; bilirubin and prothrombin.
    const Step steps[] = {
        {n::lodUrea, "20 и более", {"5", "21,1%"}},
        {n::lodCreatinine, "141 и более", {"5", "21,1%"}},
        {n::lodDiuresis, "Менее 0,5 л.", {"5", "21,1%"}},
        {n::lodUrea, "< 6", {"5", "21,1%"}},              // the diuresis is still 5
        {n::lodDiuresis, "0,75-9,99 л.", {"3", "10,4%"}}, // now the creatinine's 3
        {n::lodHeartRate, "> 140", {"4", "15,0%"}},
        {n::lodSystolic, "40-69", {"6", "28,9%"}}, // the heart scores 3, not 1 + 3
        {n::lodHeartRate, "< 30", {"8", "48,4%"}},
        {n::lodLeucocytes, "1,0-2,4", {"9", "58,7%"}},
        {n::lodPlatelets, "Менее 50", {"9", "58,7%"}}, // the blood scores 1, not 1 + 1
        {n::lodBilirubin, "Более 34,2", {"10", "68,3%"}},
        {n::lodProthrombin, "Менее 25%", {"10", "68,3%"}}, // the liver scores 1, not 1 + 1
        {n::lodCreatinine, "Менее 106", {"7", "38,1%"}},   // the kidney normal
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.item);
        scales.pick(step.selector, step.item);
        // The last step drops 10 to 7: urea "< 6" and diuresis "0,75-9,99 л." score 0, so with
        // creatinine "Менее 106" the whole kidney falls from 3 to 0.
        EXPECT_EQ(shown(), step.shows);
    }
}

// Uses the free pick on the fixture's form, the same dialog the helper drives. "Менее 3" scores 0
// and "3 и более" scores 1. "Менее 25%" also scores 1, replacing the earlier item rather than
// adding to it.
TEST_F(Lod, ProthrombinTimeThreeSecondsOrMoreAboveStandardScores)
{
    pick(form, n::lodProthrombin, "Менее 3");
    EXPECT_EQ(shown(), Shown("0", "3,2%"));
    pick(form, n::lodProthrombin, "3 и более");
    EXPECT_EQ(shown(), Shown("1", "4,8%"));
    pick(form, n::lodProthrombin, "Менее 25%");
    EXPECT_EQ(shown(), Shown("1", "4,8%"));
}

// Glasgow "3-5" is worth 5, and picking it again keeps 5; heart rate "< 30" adds another 5. After
// the reset, urea "10,0-19,9" alone gives 3, so the reset also dropped the choices behind the old
// total.
TEST_F(Lod, SameChoiceTwiceCountsOnceAndResetBlanksThePage)
{
    pick(form, n::lodGlasgow, "3-5");
    pick(form, n::lodGlasgow, "3-5");
    EXPECT_EQ(shown(), Shown("5", "21,1%"));
    pick(form, n::lodHeartRate, "< 30");
    EXPECT_EQ(shown(), Shown("10", "68,3%"));
    press(form, n::lodReset);
    EXPECT_EQ(shown(), Shown("", ""));
    for (const QString &selector : {n::lodGlasgow, n::lodHeartRate}) {
        EXPECT_EQ(textOf(form, selector), "");
        EXPECT_EQ(find<QComboBox>(form, selector)->currentIndex(), -1);
    }
    pick(form, n::lodUrea, "10,0-19,9");
    EXPECT_EQ(shown(), Shown("3", "10,4%"));
}

// Fixture for the mechanical trauma page, where points appear only when "Считать" is pressed.
class Trauma : public ::testing::Test {
protected:
    void SetUp() override { showPage(form, n::traumaPage); }
    QDialog *form = open(Screen::scales);
};

// Points are signed. Consciousness "Ясное" alone is 4 and "Отсутствует" alone is -5 (see the other
// tests), so in the second case the other three choices add up to -19. The empty case still shows
// "0".
TEST_F(Trauma, SignedPointsSummedOnCalculate)
{
    struct Case {
        std::vector<std::pair<const QString &, const char *>> picks;
        const char *points;
    } cases[] = {
        {{{n::traumaConsciousness, "Ясное"},
          {n::traumaSystolic, "120"},
          {n::traumaHeartRate, "99-80"},
          {n::traumaAge, "31-40"},
          {n::traumaRegions, "2 области"},
          {n::traumaCombination, "ЧМТ+грудь, ЧМТ+живот, ЧМТ+конечности"}},
         "18"},
        {{{n::traumaConsciousness, "Отсутствует"},
          {n::traumaSystolic, "<59"},
          {n::traumaHeartRate, "<59"},
          {n::traumaAge, "более 50 лет"}},
         "-24"},
        {{{n::traumaConsciousness, "Спутанное"},
          {n::traumaSystolic, "79-60"},
          {n::traumaHeartRate, "120"},
          {n::traumaAge, "до 20 лет"},
          {n::traumaRegions, "3 области"},
          {n::traumaCombination, "Закрытые изолированные травмы груди или живота"}},
         "-16"},
        {{{n::traumaHeartRate, "119-100"},
          {n::traumaHeartRate, "79-60"}, // replaces the earlier choice
          {n::traumaRegions, "4 и более"},
          {n::traumaCombination, "Прочая изолированная травма"}},
         "-1"},
        {{}, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.points);
        for (const auto &[selector, item] : c.picks)
            pick(form, selector, item);
        press(form, n::traumaCalc);
        EXPECT_EQ(textOf(form, n::traumaPoints), c.points);
        // "Again" empties the points and clears the choices, so each case starts from nothing; the
        // expected "" proves the first half.
        press(form, n::traumaAgain);
        EXPECT_EQ(textOf(form, n::traumaPoints), "");
    }
}

// A choice made while the result shows is not kept. After "Again", every selector shows its prompt
// again, and "Считать" gives 0 instead of counting the age.
TEST_F(Trauma, AgainRestoresThePromptsAndDropsChoicesMadeWhileShowing)
{
    pick(form, n::traumaConsciousness, "Ясное");
    press(form, n::traumaCalc);
    EXPECT_EQ(textOf(form, n::traumaPoints), "4");
    EXPECT_TRUE(find<QPushButton>(form, n::traumaCalc)->isHidden());
    pick(form, n::traumaAge, "более 50 лет"); // while the result shows
    press(form, n::traumaAgain);
    // After "Again", each selector's text is its prompt rather than an item.
    const std::pair<QString, QString> prompts[] = {
        {n::traumaConsciousness, "Состояние сознания:"},    {n::traumaSystolic, "Систолическое артериальное давление:"},
        {n::traumaHeartRate, "ЧСС при поступлении:"},       {n::traumaAge, "Возраст пострадавшего:"},
        {n::traumaRegions, "Число поврежденных областей:"}, {n::traumaCombination, "Сочетания поврежденных областей:"},
    };
    for (const auto &[selector, prompt] : prompts)
        EXPECT_EQ(textOf(form, selector), prompt);
    press(form, n::traumaCalc);
    EXPECT_EQ(textOf(form, n::traumaPoints), "0");
}

// LOD points never reach the trauma result, nor trauma points the LOD total.
TEST(LodAndTrauma, EachPageHasItsOwnTotal)
{
    // No fixture: the test opens its own dialog because it moves between both pages.
    QDialog *form = open(Screen::scales);
    showPage(form, n::lodPage);
    pick(form, n::lodGlasgow, "3-5");
    showPage(form, n::traumaPage);
    pick(form, n::traumaConsciousness, "Ясное");
    press(form, n::traumaCalc);
    EXPECT_EQ(textOf(form, n::traumaPoints), "4");

    showPage(form, n::lodPage);
    // Glasgow "3-5" (5) survives the trip to the trauma page and back, and the trauma page's 4 is
    // not added to it.
    EXPECT_EQ(textOf(form, n::lodTotal), "5");
    pick(form, n::lodHeartRate, "> 140");
    EXPECT_EQ(textOf(form, n::lodTotal), "6");
    EXPECT_EQ(textOf(form, n::lodMortality), "28,9%");

    // Both pages are cleared here. The trauma choice "Отсутствует" (-5) is then made before LOD
    // Glasgow "14-15" (0), and each page shows only its own value.
    press(form, n::lodReset);
    showPage(form, n::traumaPage);
    press(form, n::traumaAgain);
    pick(form, n::traumaConsciousness, "Отсутствует");
    showPage(form, n::lodPage);
    pick(form, n::lodGlasgow, "14-15");
    EXPECT_EQ(textOf(form, n::lodTotal), "0");
    EXPECT_EQ(textOf(form, n::lodMortality), "3,2%");
    showPage(form, n::traumaPage);
    press(form, n::traumaCalc);
    // The trauma points are read at "Считать", after the LOD pick made in between, and still hold
    // only their own -5.
    EXPECT_EQ(textOf(form, n::traumaPoints), "-5");
}

} // namespace
} // namespace tes::test
