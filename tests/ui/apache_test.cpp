// The APACHE II and APACHE III pages of the severity scales screen, driven
// through their widgets: the sums "Расчет" shows from what the pages show,
// the Glasgow field of APACHE II and its messages, the acid-base grid,
// diagnosis factors and outcome bands of APACHE III, the Calculate/Again
// cycle and closing and reopening the screen.

#include "screens/scales/apache_names.h"
#include "tests/ui/ui_fixture.h"

#include <QListWidget>

namespace tes::test {
namespace {

namespace a2 = scales::names::apache2;
namespace a3 = scales::names::apache3;

// The not-an-integer message, with the Glasgow text in place of %1 exactly as typed, blanks
// included.
const QString kNotInteger = QStringLiteral("'%1' is not a valid integer value.");
// Shown when the Glasgow field is empty; the sum is still computed, the score counting as 15,
// which adds nothing.
const QString kGlasgowMissing = QStringLiteral("Вы не указали баллы по шкале ком Глазго, было присвоено 15 баллов!");
// Shown for a whole number outside 3-15.
const QString kGlasgowRange = QStringLiteral("Введите баллы по шкале ком Глазго от 3 до 15!");

// One choice: the selector's object name and the item text to pick in it.
struct Pick {
    QString selector;
    QString item;
};

// Each test opens the severity scales screen with Russian settings, so sums and items use the
// comma.
class Apache : public ::testing::Test {
protected:
    // Declared before form, so the locale is in force when the screen opens: members are
    // initialised in declaration order.
    LocaleScope russian{QLocale(QLocale::Russian)};
    QDialog *form = open(Screen::scales);

    // Picks in order; a later pick on the same selector replaces the earlier one.
    void pickAll(const std::vector<Pick> &picks)
    {
        for (const Pick &p : picks)
            pick(form, p.selector, p.item);
    }
    // Tests the button's own hidden flag, so it answers the same whether or not its window is on
    // screen.
    bool shown(const QString &button) { return !find<QWidget>(form, button)->isHidden(); }
    QListWidget *list(const QString &name) { return find<QListWidget>(form, name); }
};

// APACHE II.

class Apache2 : public Apache {
protected:
    // Every APACHE II test starts on its page.
    void SetUp() override { showPage(form, a2::page); }
    // The user types the Glasgow score and presses "Расчет".
    void calculate(const QString &glasgow)
    {
        type(form, a2::glasgow, glasgow);
        press(form, a2::calculate);
    }
};

// One APACHE II case: what to pick, the Glasgow text typed and the sum "Расчет" must then show.
struct Apache2Case {
    const char *name;
    std::vector<Pick> picks;
    QString glasgow;
    QString shows;
};
void PrintTo(const Apache2Case &c, std::ostream *os) { *os << c.name; }

class Apache2Sums : public Apache2, public ::testing::WithParamInterface<Apache2Case> {};

// A valid calculation shows the sum and no message, and swaps Calculate for Again.
TEST_P(Apache2Sums, ShowsTheSumOfWhatThePageShows)
{
    const Apache2Case &c = GetParam();
    // Catches every message shown while it lives.
    MessageCatcher messages;
    pickAll(c.picks);
    calculate(c.glasgow);
    EXPECT_EQ(textOf(form, a2::points), c.shows);
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.join(" | ").toStdString();
    EXPECT_FALSE(shown(a2::calculate));
    EXPECT_TRUE(shown(a2::again));
}

// Glasgow adds 15 minus the typed score, read as a whole number, so " 7 ", "+7" and "07" all give
// 15 − 7 = 8. Age "65-74" alone scores 5. With a pH chosen, the bicarbonate adds nothing; alone,
// its band counts: ">= 52" gives 4 and "18-21,9" gives 2.
const Apache2Case kApache2Cases[] = {
    // 6 + 4 + (15 - 3).
    {"OldFeverishComatose", {{a2::age, "Более 75"}, {a2::temperature, "> 41"}}, "3", "22"},
    {"Age65To74ScoresFive", {{a2::age, "65-74"}}, "15", "5"},
    {"FullyConsciousAddsNothing", {}, "15", "0"},
    {"GlasgowBlanksAroundIgnored", {}, " 7 ", "8"},
    {"GlasgowPlusSign", {}, "+7", "8"},
    {"GlasgowLeadingZero", {}, "07", "8"},
    // The bicarbonate stands in for a missing pH only.
    {"PhAndBicarbonateCountThePh", {{a2::ph, "7,6-7,69"}, {a2::bicarbonate, "<15"}}, "15", "3"},
    {"NormalPhAndBicarbonateCountNothing", {{a2::ph, "7,33-7,49"}, {a2::bicarbonate, ">= 52"}}, "15", "0"},
    {"BicarbonateTopBandAlone", {{a2::bicarbonate, ">= 52"}}, "15", "4"},
    {"BicarbonateAlone", {{a2::bicarbonate, "18-21,9"}}, "15", "2"},
    {"WorstOfEverything",
     {{a2::age, "Более 75"},
      {a2::chronic, "Иммунодефицит"},
      {a2::temperature, "< 29,9"},
      {a2::meanPressure, "> 160"},
      {a2::heartRate, "< 39"},
      {a2::respiratoryRate, "> 50"},
      {a2::oxygenation, "< 55"},
      {a2::sodium, "< 110"},
      {a2::potassium, "> 7"},
      {a2::creatinine, "> 3,5"},
      {a2::ph, "< 7,15"},
      {a2::bicarbonate, ">= 52"},
      {a2::haematocrit, "< 20"},
      {a2::leucocytes, "> 40"}},
     "3",
     "67"},
    {"MiddleItems",
     {{a2::age, "55-64"},
      {a2::chronic, "Хронический диализ"},
      {a2::temperature, "38,5-38,9"},
      {a2::meanPressure, "50-69"},
      {a2::heartRate, "40-54"},
      {a2::respiratoryRate, "6-9"},
      {a2::oxygenation, "61-70"},
      {a2::sodium, "155-159"},
      {a2::potassium, "2,5-2,9"},
      {a2::creatinine, "< 0,6"},
      {a2::haematocrit, "46-49,9"},
      {a2::leucocytes, "1-2,9"},
      {a2::bicarbonate, "15-17,9"}},
     "14",
     "30"},
};

INSTANTIATE_TEST_SUITE_P(ScalesScreen, Apache2Sums, ::testing::ValuesIn(kApache2Cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Any severe chronic disease scores 5, whichever of the five it is.
TEST_F(Apache2, EachChronicDiseaseScoresFive)
{
    // The five severe diseases, each expected to add 5 with Glasgow 15.
    const QStringList diseases = {
        "Цирроз печени, подтвержденный биопсией", "ИБС, стенокардия напряжения IV функциональный класс",
        "Тяжелая хроническая обструктивная болезнь легких", "Хронический диализ", "Иммунодефицит"};
    // Equal counts mean no disease in the selector goes untried.
    ASSERT_EQ(find<QComboBox>(form, a2::chronic)->count(), diseases.size());
    for (const QString &disease : diseases) {
        SCOPED_TRACE(disease.toStdString());
        pick(form, a2::chronic, disease);
        calculate("15");
        EXPECT_EQ(textOf(form, a2::points), "5");
        // Again brings Calculate back, since a calculation hides it, and clears the choice before
        // the next disease.
        press(form, a2::again);
    }
}

TEST_F(Apache2, EmptyGlasgowFieldIsToldAndCountsNothing)
{
    MessageCatcher messages;
    pickAll({{a2::age, "Более 75"}, {a2::chronic, "Иммунодефицит"}});
    // Nothing typed: the message shows, and age over 75 and the disease give 6 + 5 = 11.
    press(form, a2::calculate);
    EXPECT_EQ(messages.messages, QStringList{kGlasgowMissing});
    EXPECT_EQ(textOf(form, a2::points), "11");
    EXPECT_TRUE(shown(a2::again));
}

// A Glasgow text that is no score 3-15 is shown as an error and changes
// nothing: the user corrects it and calculates with the same choices.
TEST_F(Apache2, WrongGlasgowTextChangesNothing)
{
    // Fractions, letters and blanks are not integers; 16, 2, -2 and 0 are integers outside 3-15.
    const std::pair<QString, QString> cases[] = {
        {"1,5", kNotInteger.arg("1,5")},
        {"abc", kNotInteger.arg("abc")},
        {"   ", kNotInteger.arg("   ")},
        {"16", kGlasgowRange},
        {"2", kGlasgowRange},
        {"-2", kGlasgowRange},
        {"0", kGlasgowRange},
    };
    pickAll({{a2::age, "Более 75"}, {a2::temperature, "> 41"}});
    for (const auto &[text, message] : cases) {
        SCOPED_TRACE(text.toStdString());
        // Made for each case, so each sees only the message of its own attempt.
        MessageCatcher messages;
        calculate(text);
        EXPECT_EQ(messages.messages, QStringList{message});
        // A refused text leaves the sum empty and Calculate in place, and keeps the typed text and
        // both choices.
        EXPECT_EQ(textOf(form, a2::points), QString());
        EXPECT_TRUE(shown(a2::calculate));
        EXPECT_FALSE(shown(a2::again));
        EXPECT_EQ(textOf(form, a2::glasgow), text);
        EXPECT_EQ(textOf(form, a2::age), "Более 75");
        EXPECT_EQ(textOf(form, a2::temperature), "> 41");
    }
    // The same choices then give 6 + 4 + (15 − 14) = 11.
    calculate("14");
    EXPECT_EQ(textOf(form, a2::points), "11");
}

// Each selector counts its current choice once; Again restores the prompts,
// empties the field and the sum, and what was chosen meanwhile is gone.
TEST_F(Apache2, CountsWhatThePageShowsAndAgainStartsOver)
{
    // Only the last pick on each selector counts: the sum 6 is the "> 41" temperature's 4 plus
    // what heart rate "70-109" and age "45-54" add, not "> 180" or "Более 75".
    pickAll({{a2::temperature, "> 41"},
             {a2::temperature, "> 41"},
             {a2::heartRate, "> 180"},
             {a2::heartRate, "70-109"},
             {a2::age, "Более 75"},
             {a2::age, "45-54"}});
    calculate("15");
    EXPECT_EQ(textOf(form, a2::points), "6");

    // Chosen after the calculation; Again discards it with the rest.
    pick(form, a2::chronic, "Иммунодефицит"); // while "Еще раз!" shows
    press(form, a2::again);
    EXPECT_TRUE(shown(a2::calculate));
    EXPECT_FALSE(shown(a2::again));
    EXPECT_EQ(textOf(form, a2::points), QString());
    EXPECT_EQ(textOf(form, a2::glasgow), QString());
    // After Again, the age and chronic selectors show empty text while the others show their
    // prompts, and chronic has no current item.
    EXPECT_EQ(textOf(form, a2::age), QString());
    EXPECT_EQ(textOf(form, a2::chronic), QString());
    EXPECT_EQ(textOf(form, a2::temperature), "Температура:");
    EXPECT_EQ(textOf(form, a2::heartRate), "ЧСС в мин.:");
    EXPECT_EQ(textOf(form, a2::leucocytes), "Число лейкоцитов (х10*9\\л):");
    EXPECT_EQ(find<QComboBox>(form, a2::chronic)->currentIndex(), -1);

    // With nothing chosen the sum is 0; the "> 41" temperature alone then gives 4.
    calculate("15");
    EXPECT_EQ(textOf(form, a2::points), "0");
    press(form, a2::again);
    pick(form, a2::temperature, "> 41");
    calculate("15");
    EXPECT_EQ(textOf(form, a2::points), "4");
}

TEST_F(Apache2, SurvivesClosingAndReopening)
{
    pickAll({{a2::age, "Более 75"}, {a2::ph, "< 7,15"}});
    calculate("9");
    // 6 for the age, 4 for "< 7,15" and 15 − 9 = 6 from Glasgow.
    EXPECT_EQ(textOf(form, a2::points), "16");
    // Closing only hides the form: after show() the sum, texts, choices and buttons are as they
    // were.
    form->close();
    ASSERT_TRUE(form->isHidden());
    form->show();
    EXPECT_EQ(textOf(form, a2::points), "16");
    EXPECT_EQ(textOf(form, a2::glasgow), "9");
    EXPECT_EQ(textOf(form, a2::age), "Более 75");
    EXPECT_EQ(textOf(form, a2::ph), "< 7,15");
    EXPECT_TRUE(shown(a2::again));
    EXPECT_FALSE(shown(a2::calculate));
    press(form, a2::again);
    // Again still works after reopening and restores the pH prompt.
    EXPECT_EQ(textOf(form, a2::ph), "рН артериальной крови:");
}

// APACHE III.

class Apache3 : public Apache {
protected:
    void SetUp() override { showPage(form, a3::page); }
    void calculate() { press(form, a3::calculate); }
    void again() { press(form, a3::again); }
    // The user ticks a category row, as only an enabled list lets them.
    void tickCategory(const QString &name, int row)
    {
        // The list's own tab is shown first, as a user must switch to it.
        showPage(form, name == a3::nonOperated ? a3::nonOperatedTab : a3::operatedTab);
        // A tick locks both lists, so a second tick without Again fails here; an ASSERT in a
        // helper ends only the helper.
        ASSERT_TRUE(list(name)->isEnabled()) << name.toStdString() << " is locked";
        tickRow(form, name, row);
    }
    void expectResult(const QString &points, const QString &mortality, const QString &stay)
    {
        EXPECT_EQ(textOf(form, a3::points), points);
        EXPECT_EQ(textOf(form, a3::mortality), mortality);
        EXPECT_EQ(textOf(form, a3::stay), stay);
    }
};

// 24 + 23 + 48 = 95 points.
const std::vector<Pick> kBase95 = {
    {a3::age, "85 и выше"}, {a3::chronic, "ВИЧ"}, {a3::decerebration, "Нет открывания глаз"}};
// A copy of picks with more appended; the base lists stay unchanged.
std::vector<Pick> with(std::vector<Pick> picks, const std::vector<Pick> &more)
{
    picks.insert(picks.end(), more.begin(), more.end());
    return picks;
}
// 95 + 5 for heart rate "40-49" = 100, the base of the factor cases, where the sum shows the
// factor times 100.
const std::vector<Pick> kBase100 = with(kBase95, {{a3::heartRate, "40-49"}});

// The acid-base points, by pH row and pCO2 column in their item order.
TEST_F(Apache3, AcidBaseGridByPhRowAndPco2Column)
{
    // grid[r][c] is the points for ph[r] with pco2[c]; each cell is picked, calculated and cleared
    // with Again before the next.
    const int grid[7][7] = {
        {12, 12, 12, 12, 12, 12, 4}, {9, 9, 6, 6, 3, 3, 2},    {9, 9, 0, 0, 0, 1, 1},    {5, 5, 0, 0, 0, 1, 1},
        {5, 5, 0, 2, 2, 12, 12},     {3, 3, 3, 3, 12, 12, 12}, {0, 3, 3, 3, 12, 12, 12},
    };
    // Item texts in the selectors' order, matching the grid's rows and columns.
    const QStringList ph = {"< 7,19", "7,20-7,29", "7,30-7,34", "7,35-7,44", "7,45-7,49", "7,50-7,59", "> 7,60"};
    const QStringList pco2 = {"< 25", "25-29", "30-34", "35-39", "40-44", "45-49", "> 49"};
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            SCOPED_TRACE(ph[r].toStdString() + " / " + pco2[c].toStdString());
            pick(form, a3::ph, ph[r]);
            pick(form, a3::pco2, pco2[c]);
            calculate();
            EXPECT_EQ(textOf(form, a3::points), QString::number(grid[r][c]));
            again();
        }
    // Either alone gives no acid-base points.
    pick(form, a3::ph, "< 7,19");
    // A sum of 0 shows no mortality and no stay.
    calculate();
    expectResult("0", QString(), QString());
    again();
    pick(form, a3::pco2, "< 25");
    calculate();
    expectResult("0", QString(), QString());
}

// One APACHE III case; row -1 ticks nothing, and empty mortality and stay are what a sum of 0
// shows.
struct Apache3Case {
    const char *name;
    std::vector<Pick> picks;
    QString list = {}; // a category row ticked
    int row = -1;
    QString points;
    QString mortality = {};
    QString stay = {};
};
void PrintTo(const Apache3Case &c, std::ostream *os) { *os << c.name; }

class Apache3Results : public Apache3, public ::testing::WithParamInterface<Apache3Case> {};

TEST_P(Apache3Results, SumFactorAndOutcome)
{
    const Apache3Case &c = GetParam();
    pickAll(c.picks);
    // A row is ticked only when the case names one.
    if (c.row >= 0)
        tickCategory(c.list, c.row);
    calculate();
    expectResult(c.points, c.mortality, c.stay);
    EXPECT_TRUE(shown(a3::again));
    EXPECT_FALSE(shown(a3::calculate));
}

// The ticked row's factor multiplies the sum before the bands apply: 40 × 1,2 = 48 in cardiogenic
// shock, 100 × 1,78 = 178 for operated row 6, and 9 × 1,1 = 9,9, where temperature "35,0-35,9"
// gives 2 and rate "12-13" gives 7. Non-zero sums up to 10 share the first outcome band, 11 to 20
// the second; above 120, mortality is "100%" and stay "-".
const Apache3Case kApache3Cases[] = {
    {.name = "NothingChosen", .picks = {}, .points = "0"},
    {.name = "TenIsTheFirstBand",
     .picks = {{a3::chronic, "Иммунодефицит"}},
     .points = "10",
     .mortality = "1,5-2%",
     .stay = "3,8-3,9"},
    {.name = "ElevenIsTheSecond",
     .picks = {{a3::chronic, "Метастазы рака"}},
     .points = "11",
     .mortality = "2,5-4%",
     .stay = "4,0-4,1"},
    {.name = "Twenty",
     .picks = {{a3::age, "70-74"}, {a3::meanPressure, "100-119"}},
     .points = "20",
     .mortality = "2,5-4%",
     .stay = "4,0-4,1"},
    {.name = "TwentyOne",
     .picks = {{a3::age, "70-74"}, {a3::bilirubin, "34-50"}},
     .points = "21",
     .mortality = "6-7%",
     .stay = "4,4-4,6"},
    {.name = "AgeWithAcidBase",
     .picks = {{a3::age, "85 и выше"}, {a3::ph, "< 7,19"}, {a3::pco2, "> 49"}},
     .points = "28",
     .mortality = "6-7%",
     .stay = "4,4-4,6"},
    {.name = "Forty",
     .picks = {{a3::age, "85 и выше"}, {a3::painLocalisation, "Нет открывания глаз"}},
     .points = "40",
     .mortality = "8-9%",
     .stay = "5,1-5,3"},
    {.name = "FortyInCardiogenicShock",
     .picks = {{a3::age, "85 и выше"}, {a3::painLocalisation, "Нет открывания глаз"}},
     .list = a3::nonOperated,
     .row = 1,
     .points = "48",
     .mortality = "22,5-24%",
     .stay = "6,0-6,2"},
    {.name = "Hundred", .picks = kBase100, .points = "100", .mortality = "71-75%", .stay = "8,7-8,8"},
    // 100 × 1,1 is exactly 110, in the band up to 110.
    {.name = "HundredTimesOnePointOne",
     .picks = kBase100,
     .list = a3::nonOperated,
     .row = 11,
     .points = "110",
     .mortality = "75-86%",
     .stay = "7,8-8,1"},
    {.name = "NineTimesOnePointOne",
     .picks = {{a3::temperature, "35,0-35,9"}, {a3::respiratoryRate, "12-13"}},
     .list = a3::nonOperated,
     .row = 11,
     .points = "9,9",
     .mortality = "1,5-2%",
     .stay = "3,8-3,9"},
    {.name = "TenTimesOnePointOne",
     .picks = {{a3::chronic, "Иммунодефицит"}},
     .list = a3::nonOperated,
     .row = 11,
     .points = "11",
     .mortality = "2,5-4%",
     .stay = "4,0-4,1"},
    {.name = "HundredTwenty",
     .picks = with(kBase95, {{a3::diuresis, "< 400"}, {a3::meanPressure, "> 139"}}),
     .points = "120",
     .mortality = "86-89%",
     .stay = "5,8-6,1"},
    {.name = "HundredTwentyOne",
     .picks = with(kBase95, {{a3::diuresis, "< 400"}, {a3::urea, "14,3-28,4"}}),
     .points = "121",
     .mortality = "100%",
     .stay = "-"},
    // The operated patients' list.
    {.name = "OperatedFactor",
     .picks = kBase100,
     .list = a3::operated,
     .row = 6,
     .points = "178",
     .mortality = "100%",
     .stay = "-"},
    // The bands added at the top of three lists.
    {.name = "AaDo2TopBand", .picks = {{a3::aado2, "> 499"}}, .points = "14", .mortality = "2,5-4%", .stay = "4,0-4,1"},
    {.name = "CreatinineTopBand",
     .picks = {{a3::creatinine, "> 172"}},
     .points = "7",
     .mortality = "1,5-2%",
     .stay = "3,8-3,9"},
    {.name = "AlbuminTopBand",
     .picks = {{a3::albumin, "> 44"}},
     .points = "4",
     .mortality = "1,5-2%",
     .stay = "3,8-3,9"},
    // Temperature: up to 39,9 scores nothing, above it 4.
    {.name = "Temperature39_9",
     .picks = {{a3::chronic, "Иммунодефицит"}, {a3::temperature, "36,0-39,9"}},
     .points = "10",
     .mortality = "1,5-2%",
     .stay = "3,8-3,9"},
    {.name = "Temperature40",
     .picks = {{a3::chronic, "Иммунодефицит"}, {a3::temperature, "> 39,9"}},
     .points = "14",
     .mortality = "2,5-4%",
     .stay = "4,0-4,1"},
    // A ventilated patient breathing 6-12 a minute scores nothing.
    {.name = "VentilatedRate6To12",
     .picks = {{a3::chronic, "Иммунодефицит"}, {a3::respiratoryRate, "На ИВЛ, ЧДД 6-12"}},
     .points = "10",
     .mortality = "1,5-2%",
     .stay = "3,8-3,9"},
    // Oxygenation: a chosen A-aDO2 takes the place of the PaO2.
    {.name = "PaO2Alone", .picks = {{a3::pao2, "< 50"}}, .points = "15", .mortality = "2,5-4%", .stay = "4,0-4,1"},
    {.name = "AaDo2WithPaO2CountsTheAaDo2",
     .picks = {{a3::pao2, "< 50"}, {a3::aado2, "100-249"}},
     .points = "7",
     .mortality = "1,5-2%",
     .stay = "3,8-3,9"},
    {.name = "PaO2AfterAaDo2CountsTheAaDo2",
     .picks = {{a3::aado2, "250-349"}, {a3::pao2, "50-69"}},
     .points = "9",
     .mortality = "1,5-2%",
     .stay = "3,8-3,9"},
    {.name = "NormalAaDo2WithLowPaO2",
     .picks = {{a3::chronic, "Иммунодефицит"}, {a3::pao2, "< 50"}, {a3::aado2, "< 100"}},
     .points = "10",
     .mortality = "1,5-2%",
     .stay = "3,8-3,9"},
};

INSTANTIATE_TEST_SUITE_P(ScalesScreen, Apache3Results, ::testing::ValuesIn(kApache3Cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The rows in the published score's bands and the program's units: each
// selector's prompt, and each item alone (with "Иммунодефицит", 10 points)
// scoring its points, in list order.
TEST_F(Apache3, PublishedRowsInTheProgramsUnits)
{
    struct Row {
        QString selector;
        QString prompt;
        std::vector<std::pair<QString, int>> items;
    };
    // Each item's points in the selector's item order; every item is scored with "Иммунодефицит"
    // (10) added, so "< 33" must show 30.
    const Row rows[] = {
        {a3::temperature,
         "Температура:",
         {{"< 33", 20},
          {"33-33,4", 16},
          {"33,5-33,9", 13},
          {"34,0-34,9", 8},
          {"35,0-35,9", 2},
          {"36,0-39,9", 0},
          {"> 39,9", 4}}},
        {a3::respiratoryRate,
         "ЧДД:",
         {{"< 6", 17},
          {"6-11", 8},
          {"12-13", 7},
          {"14-24", 0},
          {"25-34", 6},
          {"35-39", 9},
          {"40-49", 11},
          {"> 49", 18},
          {"На ИВЛ, ЧДД 6-12", 0}}},
        {a3::aado2,
         "AaDO2 при FiO2≥0,5:",
         {{"< 100", 0}, {"100-249", 7}, {"250-349", 9}, {"350-499", 11}, {"> 499", 14}}},
        {a3::bilirubin,
         "Билирубин (мкмоль\\л):",
         {{"< 34", 0}, {"34-50", 5}, {"51-85", 6}, {"86-136", 8}, {"> 136", 16}}},
        {a3::albumin, "Альбумин (г\\л):", {{"< 20", 11}, {"20-24", 6}, {"25-44", 0}, {"> 44", 4}}},
        {a3::urea,
         "Мочевина (ммоль\\л):",
         {{"< 6", 0}, {"6-6,9", 2}, {"7-14,2", 7}, {"14,3-28,4", 11}, {"> 28,4", 12}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.prompt.toStdString());
        EXPECT_EQ(textOf(form, row.selector), row.prompt);
        auto *selector = find<QComboBox>(form, row.selector);
        // The counts must match exactly, so an item added or lost fails here.
        ASSERT_EQ(selector->count(), static_cast<int>(row.items.size()));
        for (int i = 0; i < selector->count(); ++i) {
            const auto &[item, points] = row.items[static_cast<std::size_t>(i)];
            SCOPED_TRACE(item.toStdString());
            EXPECT_EQ(selector->itemText(i), item);
            pickAll({{a3::chronic, "Иммунодефицит"}, {row.selector, item}});
            calculate();
            EXPECT_EQ(textOf(form, a3::points), QString::number(10 + points));
            // Again clears both picks before the next item.
            again();
        }
        // After the last Again the selector shows its prompt again.
        EXPECT_EQ(textOf(form, row.selector), row.prompt);
    }
}

// A fractional sum in the separator of the regional settings.
TEST_F(Apache3, FractionalSumInBothSeparators)
{
    // Each LocaleScope lives for one pass of the loop, so C settings hold only for the second. 10
    // × 1,24 = 12,4 shows in the locale's separator, while the mortality and stay texts keep the
    // comma in both.
    for (const auto &[language, shows] : {std::pair{QLocale::Russian, "12,4"}, std::pair{QLocale::C, "12.4"}}) {
        LocaleScope locale{QLocale(language)};
        pick(form, a3::chronic, "Иммунодефицит");
        tickCategory(a3::nonOperated, 2); // "Остановка сердца" 1,24
        calculate();
        expectResult(shows, "2,5-4%", "4,0-4,1");
        again();
    }
}

// Each category row's factor applies at its place in its list.
TEST_F(Apache3, FactorsOfBothLists)
{
    struct Row {
        QString list;
        int row;
        QString text;
        QString shows; // with 100 points
    };
    // With the 100-point base the sum is the factor times 100: "146" for 1,46, and "100" for a row
    // whose factor is 1.
    const Row rows[] = {
        {a3::nonOperated, 1, "Кардиогенный шок", "120"},   {a3::nonOperated, 29, "Другие болезни ЖКТ", "100"},
        {a3::nonOperated, 40, "Немочевой сепсис", "118"},  {a3::nonOperated, 53, "ЗАБОЛЕВАНИЯ ПОЧЕК", "118"},
        {a3::nonOperated, 54, "ПРОЧАЯ ПАТОЛОГИЯ", "146"},  {a3::operated, 9, "Респираторные инфекции", "100"},
        {a3::operated, 21, "Другие болезни ЖКТ", "164"},   {a3::operated, 36, "Ампутация матки", "128"},
        {a3::operated, 38, "Переломы конечностей", "119"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text.toStdString());
        // The row's text is checked first, so a shifted list fails on the name rather than only on
        // the sum.
        EXPECT_EQ(list(r.list)->item(r.row)->text(), r.text);
        pickAll(kBase100);
        tickCategory(r.list, r.row);
        calculate();
        EXPECT_EQ(textOf(form, a3::points), r.shows);
        again();
    }
}

// Headings are greyed and cannot be ticked, at their places in the lists.
TEST_F(Apache3, CategoryHeadings)
{
    // Heading rows of each list, counted from 0.
    const std::pair<QString, std::vector<int>> lists[] = {
        {a3::nonOperated, {0, 10, 22, 30, 39, 42, 45, 50}},
        {a3::operated, {0, 8, 13, 22, 29, 32, 35, 37}},
    };
    // 55 rows in the non-operated list and 39 in the operated one, headings included.
    EXPECT_EQ(list(a3::nonOperated)->count(), 55);
    EXPECT_EQ(list(a3::operated)->count(), 39);
    for (const auto &[name, headings] : lists) {
        std::vector<int> greyed;
        for (int row = 0; row < list(name)->count(); ++row)
            if (!(list(name)->item(row)->flags() & Qt::ItemIsEnabled))
                greyed.push_back(row);
        EXPECT_EQ(greyed, headings) << name.toStdString();
    }
    // The last heading of each list, checked by its text.
    EXPECT_EQ(list(a3::nonOperated)->item(50)->text(), "ЗАБОЛЕВАНИЯ КРОВИ:");
    EXPECT_EQ(list(a3::operated)->item(37)->text(), "ОРТОПЕДИЯ:");
}

// Only a ticked row's factor counts: a row merely selected, on either tab,
// gives none. A tick locks both lists until Again, which clears the ticks.
TEST_F(Apache3, OnlyOneTickedRowCounts)
{
    pickAll(kBase100);
    // Selecting a row does not tick it, so the sum stays at the 100 of the picks.
    list(a3::nonOperated)->setCurrentRow(1); // selected, not ticked
    calculate();
    EXPECT_EQ(textOf(form, a3::points), "100");
    again();

    pickAll(kBase100);
    // This row's 1,78 factor gives 178, and the tick locks both lists at once.
    tickCategory(a3::operated, 6); // "Каротидная эндартерэктомия" 1,78
    EXPECT_FALSE(list(a3::nonOperated)->isEnabled());
    EXPECT_FALSE(list(a3::operated)->isEnabled());
    calculate();
    EXPECT_EQ(textOf(form, a3::points), "178");

    // Again unlocks both lists and clears the tick and the picks; the same picks without a tick
    // give 100 again.
    again();
    EXPECT_TRUE(list(a3::nonOperated)->isEnabled());
    EXPECT_TRUE(list(a3::operated)->isEnabled());
    EXPECT_EQ(list(a3::operated)->item(6)->checkState(), Qt::Unchecked);
    pickAll(kBase100);
    calculate();
    EXPECT_EQ(textOf(form, a3::points), "100");
}

// Each selector counts its current choice once; Again restores the prompts
// and empties the results, and what was chosen meanwhile is gone.
TEST_F(Apache3, CountsWhatThePageShowsAndAgainStartsOver)
{
    // Age twice and glucose last at "< 2,2": with 24 for the age, as in kBase95, the glucose adds
    // 32 − 24 = 8, not the points of "> 19,4".
    pickAll({{a3::age, "85 и выше"}, {a3::age, "85 и выше"}, {a3::glucose, "> 19,4"}, {a3::glucose, "< 2,2"}});
    calculate();
    expectResult("32", "8-9%", "5,1-5,3");
    // Picked after the calculation, then discarded by Again.
    pickAll({{a3::chronic, "ВИЧ"}, {a3::ph, "< 7,19"}, {a3::pco2, "< 25"}});
    again();
    expectResult(QString(), QString(), QString());
    EXPECT_EQ(textOf(form, a3::age), "Возраст:");
    EXPECT_EQ(textOf(form, a3::chronic), "Хроническая патология:");
    EXPECT_EQ(textOf(form, a3::ph), "рН:");
    EXPECT_EQ(textOf(form, a3::pco2), "рСО2 (мм.рт.ст.):");
    EXPECT_EQ(textOf(form, a3::glucose), "Глюкоза:");
    // With nothing left chosen, the sum is 0 with no outcome.
    calculate();
    expectResult("0", QString(), QString());
}

TEST_F(Apache3, SurvivesClosingAndReopening)
{
    pickAll(kBase100);
    tickCategory(a3::operated, 6);
    calculate();
    form->close();
    ASSERT_TRUE(form->isHidden());
    form->show();
    // Closing and showing again keeps the result, the pick, the tick and the lock until Again.
    expectResult("178", "100%", "-");
    EXPECT_EQ(textOf(form, a3::age), "85 и выше");
    EXPECT_EQ(list(a3::operated)->item(6)->checkState(), Qt::Checked);
    EXPECT_FALSE(list(a3::operated)->isEnabled());
    EXPECT_TRUE(shown(a3::again));
    again();
    EXPECT_TRUE(list(a3::operated)->isEnabled());
    EXPECT_EQ(textOf(form, a3::age), "Возраст:");
}

} // namespace
} // namespace tes::test
