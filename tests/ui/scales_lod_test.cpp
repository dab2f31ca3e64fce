// The LOD page (live total and mortality, "Очистить") and the mechanical
// trauma page (signed points on "Считать"); neither page's points reach the
// other.

#include "screens/scales/scales_names.h"
#include "tests/ui/ui_fixture.h"

namespace tes::test {
namespace {

namespace n = tes::scales::names;

class Lod : public ::testing::Test {
protected:
    void SetUp() override { showPage(form, n::lodPage); }
    QDialog *form = open(Screen::scales);

    std::pair<QString, QString> shown() const { return {textOf(form, n::lodTotal), textOf(form, n::lodMortality)}; }
};

using Shown = std::pair<QString, QString>;

struct LodCase {
    int total;
    const char *mortality;
    std::vector<std::pair<const QString &, const char *>> picks;
};

TEST_F(Lod, EveryTotalWithItsMortality)
{
    using namespace n;
    const LodCase cases[] = {
        {0, "3,2%", {{lodGlasgow, "14-15"}}},
        {1, "4,8%", {{lodUrea, "6,0-9,9"}}},
        {2, "7,1%", {{lodSystolic, "70-89"}, {lodHeartRate, "> 140"}}},
        {3, "10,4%", {{lodSystolic, "> 270"}}},
        {4, "15,0%", {{lodHeartRate, "> 140"}, {lodCreatinine, "141 и более"}}},
        {5, "21,1%", {{lodCreatinine, "141 и более"}, {lodPaO2FiO2, "150 и более"}, {lodLeucocytes, "50 и более"}}},
        {6, "28,9%", {{lodPaO2FiO2, "Менее 150"}, {lodLeucocytes, "Менее 1,0"}}},
        {7,
         "38,1%",
         {{lodLeucocytes, "Менее 1,0"},
          {lodPlatelets, "Менее 50"},
          {lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"},
          {lodGlasgow, "9-13"}}},
        {8,
         "48,4%",
         {{lodPlatelets, "Менее 50"},
          {lodBilirubin, "Более 34,2"},
          {lodProthrombin, "3 и более"},
          {lodGlasgow, "3-5"}}},
        {9,
         "58,7%",
         {{lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"},
          {lodGlasgow, "3-5"},
          {lodUrea, "6,0-9,9"},
          {lodSystolic, "70-89"}}},
        {10,
         "68,3%",
         {{lodProthrombin, "3 и более"}, {lodGlasgow, "3-5"}, {lodUrea, "10,0-19,9"}, {lodSystolic, "70-89"}}},
        {11, "76,6%", {{lodGlasgow, "3-5"}, {lodUrea, "20 и более"}, {lodSystolic, "240-269"}}},
        {12,
         "83,2%",
         {{lodUrea, "20 и более"}, {lodDiuresis, "Менее 0,5 л."}, {lodSystolic, "70-89"}, {lodHeartRate, "> 140"}}},
        {13,
         "88,3%",
         {{lodDiuresis, "Менее 0,5 л."},
          {lodSystolic, "< 40"},
          {lodHeartRate, "> 140"},
          {lodCreatinine, "106-140"},
          {lodPaO2FiO2, "150 и более"}}},
        {14,
         "92,0%",
         {{lodSystolic, "< 40"}, {lodHeartRate, "< 30"}, {lodCreatinine, "141 и более"}, {lodPaO2FiO2, "150 и более"}}},
        {15,
         "94,6%",
         {{lodHeartRate, "< 30"},
          {lodCreatinine, "141 и более"},
          {lodPaO2FiO2, "Менее 150"},
          {lodLeucocytes, "Менее 1,0"},
          {lodPlatelets, "Менее 50"}}},
        {16,
         "96,3%",
         {{lodCreatinine, "141 и более"},
          {lodPaO2FiO2, "Менее 150"},
          {lodLeucocytes, "Менее 1,0"},
          {lodPlatelets, "Менее 50"},
          {lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"},
          {lodGlasgow, "6-8"},
          {lodUrea, "6,0-9,9"}}},
        {17,
         "97,6%",
         {{lodPaO2FiO2, "Менее 150"},
          {lodLeucocytes, "Менее 1,0"},
          {lodPlatelets, "Менее 50"},
          {lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"},
          {lodGlasgow, "3-5"},
          {lodUrea, "10,0-19,9"}}},
        {18,
         "98,4%",
         {{lodLeucocytes, "Менее 1,0"},
          {lodPlatelets, "Менее 50"},
          {lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"},
          {lodGlasgow, "3-5"},
          {lodUrea, "20 и более"},
          {lodSystolic, "70-89"},
          {lodHeartRate, "> 140"}}},
        {19,
         "98,9%",
         {{lodPlatelets, "Менее 50"},
          {lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"},
          {lodGlasgow, "3-5"},
          {lodUrea, "20 и более"},
          {lodDiuresis, "Менее 0,5 л."},
          {lodSystolic, "70-89"}}},
        {20,
         "99,3%",
         {{lodBilirubin, "Более 34,2"},
          {lodProthrombin, "Менее 25%"},
          {lodGlasgow, "3-5"},
          {lodUrea, "20 и более"},
          {lodDiuresis, "Менее 0,5 л."},
          {lodSystolic, "> 270"}}},
        {21,
         "99,5%",
         {{lodProthrombin, "Менее 25%"},
          {lodGlasgow, "3-5"},
          {lodUrea, "20 и более"},
          {lodDiuresis, "Менее 0,5 л."},
          {lodSystolic, "< 40"}}},
        {22,
         "99,7%",
         {{lodGlasgow, "3-5"},
          {lodUrea, "20 и более"},
          {lodDiuresis, "Менее 0,5 л."},
          {lodSystolic, "< 40"},
          {lodHeartRate, "> 140"},
          {lodCreatinine, "106-140"}}},
        {23,
         "100%",
         {{lodUrea, "20 и более"},
          {lodDiuresis, "Менее 0,5 л."},
          {lodSystolic, "< 40"},
          {lodHeartRate, "< 30"},
          {lodCreatinine, "141 и более"}}},
        {24,
         "100%",
         {{lodDiuresis, "Менее 0,5 л."},
          {lodSystolic, "< 40"},
          {lodHeartRate, "< 30"},
          {lodCreatinine, "141 и более"},
          {lodPaO2FiO2, "Менее 150"},
          {lodLeucocytes, "Менее 1,0"}}},
    };
    for (const LodCase &c : cases) {
        SCOPED_TRACE(c.total);
        press(form, lodReset);
        for (const auto &[selector, item] : c.picks)
            pick(form, selector, item);
        EXPECT_EQ(shown(), Shown(QString::number(c.total), c.mortality));
    }
}

TEST_F(Lod, ProthrombinTimeThreeSecondsOrMoreAboveStandardScores)
{
    pick(form, n::lodProthrombin, "Менее 3");
    EXPECT_EQ(shown(), Shown("0", "3,2%"));
    pick(form, n::lodProthrombin, "3 и более");
    EXPECT_EQ(shown(), Shown("1", "4,8%"));
    pick(form, n::lodProthrombin, "Менее 25%");
    EXPECT_EQ(shown(), Shown("1", "4,8%"));
}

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

class Trauma : public ::testing::Test {
protected:
    void SetUp() override { showPage(form, n::traumaPage); }
    QDialog *form = open(Screen::scales);
};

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
        press(form, n::traumaAgain);
        EXPECT_EQ(textOf(form, n::traumaPoints), "");
    }
}

TEST_F(Trauma, AgainRestoresThePromptsAndDropsChoicesMadeWhileShowing)
{
    pick(form, n::traumaConsciousness, "Ясное");
    press(form, n::traumaCalc);
    EXPECT_EQ(textOf(form, n::traumaPoints), "4");
    EXPECT_TRUE(find<QPushButton>(form, n::traumaCalc)->isHidden());
    pick(form, n::traumaAge, "более 50 лет"); // while the result shows
    press(form, n::traumaAgain);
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
    QDialog *form = open(Screen::scales);
    showPage(form, n::lodPage);
    pick(form, n::lodGlasgow, "3-5");
    showPage(form, n::traumaPage);
    pick(form, n::traumaConsciousness, "Ясное");
    press(form, n::traumaCalc);
    EXPECT_EQ(textOf(form, n::traumaPoints), "4");

    showPage(form, n::lodPage);
    EXPECT_EQ(textOf(form, n::lodTotal), "5");
    pick(form, n::lodHeartRate, "> 140");
    EXPECT_EQ(textOf(form, n::lodTotal), "6");
    EXPECT_EQ(textOf(form, n::lodMortality), "28,9%");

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
    EXPECT_EQ(textOf(form, n::traumaPoints), "-5");
}

} // namespace
} // namespace tes::test
