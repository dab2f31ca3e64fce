// The head and polytrauma pages of the nervous system screen: the Hannover
// polytrauma code, the trauma score, the causes of death and the express
// diagnosis of brain compression.

#include "screens/nervous/nervous_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCheckBox>

#include <utility>
#include <vector>

namespace tes::test {
namespace {
namespace names = nervous::names;

using Picks = std::vector<std::pair<QString, int>>; // selector, item position

// This page has no MessageCatcher. results reads grade, total and mortality as one list, so each
// case compares all three at once.
class Polytrauma : public ::testing::Test {
protected:
    QDialog *form = open(Screen::nervous);
    void SetUp() override { showPage(form, names::polytraumaPage); }
    void TearDown() override { form->close(); }
    QStringList results() const
    {
        return {textOf(form, names::polytraumaGrade), textOf(form, names::polytraumaTotal),
                textOf(form, names::polytraumaMortality)};
    }
};

TEST_F(Polytrauma, GradesAtTheirBoundaries)
{
    struct Case {
        Picks picks;
        QStringList shown; // grade, total, mortality
    };
    const Case cases[] = {
        {{}, {"I", "0", "до 10%"}},
        {{{names::polytraumaSkull, 2}, {names::polytraumaChest, 4}}, {"I", "19", "до 10%"}},
        {{{names::polytraumaSkull, 2}, {names::polytraumaChest, 4}, {names::polytraumaAge, 2}}, {"II", "20", "до 25%"}},
        {{{names::polytraumaSkull, 2}, {names::polytraumaAge, 8}}, {"II", "33", "до 25%"}},
        {{{names::polytraumaSkull, 2}, {names::polytraumaChest, 6}, {names::polytraumaAbdomen, 0}},
         {"II", "34", "до 25%"}},
        {{{names::polytraumaSkull, 2},
          {names::polytraumaChest, 6},
          {names::polytraumaAbdomen, 0},
          {names::polytraumaAge, 2}},
         {"III", "35", "до 50%"}},
        {{{names::polytraumaSkull, 2},
          {names::polytraumaChest, 6},
          {names::polytraumaAbdomen, 1},
          {names::polytraumaAge, 5}},
         {"III", "48", "до 50%"}},
        {{{names::polytraumaSkull, 2},
          {names::polytraumaChest, 6},
          {names::polytraumaAbdomen, 1},
          {names::polytraumaPelvis, 0},
          {names::polytraumaAge, 4}},
         {"IV", "49", "до 75%"}},
        {{{names::polytraumaSkull, 2},
          {names::polytraumaChest, 6},
          {names::polytraumaAbdomen, 3},
          {names::polytraumaPelvis, 3},
          {names::polytraumaLimbs, 8},
          {names::polytraumaAge, 8}},
         {"IV", "91", "до 75%"}},
    };
    // Picks are applied in list order. Again after each case must empty the three results and the
    // skull selector, so no pick carries into the next case.
    for (const Case &c : cases) {
        for (const auto &[selector, position] : c.picks)
            choose(form, selector, position);
        press(form, names::polytraumaCalc);
        EXPECT_EQ(results(), c.shown);
        EXPECT_TRUE(hidden(form, names::polytraumaCalc));
        press(form, names::polytraumaAgain);
        EXPECT_EQ(results(), QStringList(3, QString()));
        // The skull selector's text is empty after Again, so this page has no prompt to put back.
        EXPECT_EQ(textOf(form, names::polytraumaSkull), QString());
    }
}

// Choosing limbs at 0 and then at 4 counts only the second item's 2 points, not 12 + 2. The three
// result groups must have the results widget as their direct parent.
TEST_F(Polytrauma, LaterChoiceReplacesTheEarlierAndGroupsHoldTheResults)
{
    choose(form, names::polytraumaLimbs, 0); // 12
    choose(form, names::polytraumaLimbs, 4); // 2
    press(form, names::polytraumaCalc);
    EXPECT_EQ(results(), QStringList({"I", "2", "до 10%"}));
    EXPECT_EQ(textOf(form, names::polytraumaResults), "Классификация градаций тяжести:");
    auto *grades = find<QWidget>(form, names::polytraumaResults);
    for (const QString &group :
         {names::polytraumaGradeGroup, names::polytraumaTotalGroup, names::polytraumaMortalityGroup})
        EXPECT_EQ(find<QWidget>(form, group)->parentWidget(), grades);
}

class TraumaScore : public ::testing::Test {
protected:
    QDialog *form = open(Screen::nervous);
    // selectors lists the five selectors in the same order as the points table.
    const QStringList selectors = {names::traumaRespiratoryRate, names::traumaRespiratoryDepth,
                                   names::traumaBloodPressure, names::traumaCapillaryRefill, names::traumaGlasgow};
    void SetUp() override { showPage(form, names::traumaScorePage); }
    void TearDown() override { form->close(); }
};

// For each total from 1 to 16, the test finds a combination of items with that sum, sets it, and
// checks the survival text shown.
TEST_F(TraumaScore, SurvivalForEveryTotal)
{
    // The points of each selector's items, as the page lists them.
    const std::vector<std::vector<int>> points = {{2, 3, 4, 1, 0}, {1, 0}, {4, 3, 2, 1, 0}, {2, 1, 0}, {5, 4, 3, 2, 1}};
    const QStringList survival = {"0%",  "0%",  "1%",  "2%",  "4%",  "7%",  "12%", "22%",
                                  "37%", "55%", "71%", "83%", "91%", "95%", "98%", "99%"}; // totals 1 to 16
    for (int total = 1; total <= 16; ++total) {
        // The first choice of items that adds up to the total.
        std::vector<int> at(5, 0);
        bool found = false;
        // The bound 5 × 2 × 5 × 3 × 5 = 750 is the product of the selectors' item counts, which is
        // the number of combinations.
        for (int n = 0; n < 5 * 2 * 5 * 3 * 5 && !found; ++n) {
            int rest = n, sum = 0;
            for (std::size_t s = 0; s < 5; ++s) {
                // n is read as a mixed-radix number whose digits, taken modulo each selector's
                // item count, are the item positions. For example, n = 7 gives positions 2, 1, 0,
                // 0, 0 and points 4 + 0 + 4 + 2 + 5 = 15.
                at[s] = rest % static_cast<int>(points[s].size());
                rest /= static_cast<int>(points[s].size());
                sum += points[s][static_cast<std::size_t>(at[s])];
            }
            found = sum == total;
        }
        // The streamed total names the sum for which no combination was found.
        ASSERT_TRUE(found) << total;
        for (int s = 0; s < 5; ++s)
            choose(form, selectors[s], at[static_cast<std::size_t>(s)]);
        press(form, names::traumaCalc);
        EXPECT_EQ(textOf(form, names::traumaTotal), QString::number(total));
        EXPECT_EQ(textOf(form, names::traumaSurvival), survival[total - 1]) << total;
        press(form, names::traumaAgain);
        EXPECT_EQ(textOf(form, names::traumaTotal), QString());
        EXPECT_EQ(textOf(form, names::traumaSurvival), QString());
    }
}

// Position 0 everywhere gives 2 + 1 + 4 + 2 + 5 = 14, with survival 95%. With the Glasgow selector
// left empty, nothing is written and Calculate still hides.
TEST_F(TraumaScore, FirstItemsGiveFourteenAndAnIncompletePageWritesNothing)
{
    for (const QString &selector : selectors)
        choose(form, selector, 0);
    press(form, names::traumaCalc);
    EXPECT_EQ(textOf(form, names::traumaTotal), "14");
    EXPECT_EQ(textOf(form, names::traumaSurvival), "95%");
    EXPECT_TRUE(hidden(form, names::traumaCalc));
    press(form, names::traumaAgain);

    for (const QString &selector : selectors.mid(0, 4))
        choose(form, selector, 0);
    press(form, names::traumaCalc);
    EXPECT_EQ(textOf(form, names::traumaTotal), QString());
    EXPECT_EQ(textOf(form, names::traumaSurvival), QString());
    EXPECT_TRUE(hidden(form, names::traumaCalc));
}

// This test has no fixture class, so it shows the page and closes the form itself. Each time item
// rewrites all four cause labels and blanks the ones it does not use, as the fourth label under
// "до 3 часов." shows.
TEST(DeathCauses, EachTimeShowsItsCauses)
{
    QDialog *form = open(Screen::nervous);
    showPage(form, names::deathCausesPage);
    // The prompt carries ten leading spaces as part of its text.
    EXPECT_EQ(textOf(form, names::deathTime), QString(10, u' ') + "Укажите время смерти:");
    auto causes = [&] {
        QStringList out;
        for (const QString &label : names::deathCauses)
            out << textOf(form, label);
        return out;
    };
    EXPECT_EQ(causes(), QStringList(4, QString()));
    pick(form, names::deathTime, "от 3 до 24 часов.");
    EXPECT_EQ(causes(), QStringList({"Шок и кровопотеря - 58%", "Отек и дислокация головного мозга - 16,2%",
                                     "Сердечно-сосудистая недостаточность - 9,6%", "Пневмония, интоксикация - 16,2%"}));
    pick(form, names::deathTime, "до 3 часов.");
    EXPECT_EQ(causes(), QStringList({"Шок и кровопотеря - 92,5%", "Отек и дислокация головного мозга - 5%",
                                     "Сердечно-сосудистая недостаточность - 2,5%", ""}));
    pick(form, names::deathTime, "от 1 до 3 суток.");
    EXPECT_EQ(causes(),
              QStringList({"Отек и дислокация головного мозга - 34,5%", "Сердечно-сосудистая недостаточность - 2,5%",
                           "Пневмония, интоксикация - 37,9%", "Прочие (ТЭЛА, ЖЭ, и др.) - 13,8%"}));
    pick(form, names::deathTime, "от 3 суток и более.");
    const QStringList late = {"Отек и дислокация головного мозга - 7,2%", "Пневмония, интоксикация - 72,7%",
                              "Прочие (ТЭЛА, ЖЭ, и др.) - 20,1%", ""};
    EXPECT_EQ(causes(), late);
    type(form, names::deathTime, "неделя"); // no item: nothing is written
    EXPECT_EQ(causes(), late);
    form->close();
}

// The three result texts are members, so each case can name the one it expects.
class Compression : public ::testing::Test {
protected:
    QDialog *form = open(Screen::nervous);
    const QString compressed = "Сдавление мозга. Необходима экстренная хирургическая помощь!";
    const QString unclear = "Неясная клиническая картина. Госпитализация в нейрохирургическое отделение";
    const QString absent = "Отсутствие сдавления. Госпитализация в неврологическое отделение.";
    void SetUp() override { showPage(form, names::compressionPage); }
    void TearDown() override { form->close(); }
};

// Each case sums the points of its picks and ticked boxes, as the trailing comments give them. A
// sum of −14 or lower (−8 −6, −5 −9, −7 −9) gives compression, −13 to 13 gives an unclear picture
// (−13, 0, 7, 13), and 14 gives absence.
TEST_F(Compression, ThresholdsWithTheCheckBoxes)
{
    struct Case {
        Picks picks;
        QStringList ticks;
        QString grade;
    };
    // thirteen sits one point below the absence threshold.
    const Picks thirteen = {{names::compressionAlcohol, 1},         // +3
                            {names::compressionUnconsciousness, 0}, // +2
                            {names::compressionConsciousness, 0},   // +3
                            {names::compressionParesis, 2}};        // +5
    // fourteen is a copy, so pushing the psyche pick leaves thirteen unchanged at 13.
    Picks fourteen = thirteen;
    fourteen.push_back({names::compressionPsyche, 0}); // +1
    const Case cases[] = {
        {{{names::compressionConsciousness, 4}, {names::compressionPulseRate, 0}}, {}, compressed}, // -8 -6
        {{{names::compressionPulseRate, 0}}, {names::compressionLucidInterval}, unclear},           // -6 -7
        {{{names::compressionConsciousness, 3}}, {names::compressionSwallowing}, compressed},       // -5 -9
        {thirteen, {}, unclear},
        {fourteen, {}, absent},
        {fourteen, {names::compressionCyanosis}, unclear},                                 // 14 - 7
        {{}, {names::compressionLucidInterval, names::compressionSwallowing}, compressed}, // -7 -9
        {{}, {}, unclear},
    };
    // Picks come first, then ticks, then Calculate. Again must clear both the picks and the boxes
    // before the next case, or the points would add up across cases.
    for (const Case &c : cases) {
        for (const auto &[selector, position] : c.picks)
            choose(form, selector, position);
        for (const QString &box : c.ticks)
            tick(form, box);
        press(form, names::compressionCalc);
        EXPECT_EQ(textOf(form, names::compressionResult), c.grade);
        EXPECT_TRUE(hidden(form, names::compressionCalc));
        press(form, names::compressionAgain);
        EXPECT_EQ(textOf(form, names::compressionResult), QString());
    }
}

TEST_F(Compression, AChangedChoiceReplacesItsPoints)
{
    choose(form, names::compressionConsciousness, 4); // -8
    choose(form, names::compressionPupilReaction, 1); // -2
    choose(form, names::compressionMotorReflexes, 3); // -1
    choose(form, names::compressionAlcohol, 1);       // +3, then
    choose(form, names::compressionAlcohol, 2);       // -3 in its place: -14
    press(form, names::compressionCalc);
    // Had the +3 from alcohol item 1 stayed, the sum would be −8 − 2 − 1 + 3 = −8, and the result
    // would be unclear.
    EXPECT_EQ(textOf(form, names::compressionResult), compressed);
}

// A Calculate leaves the boxes ticked. Again then writes each selector's prompt back as its text,
// leaves no item selected, unticks the boxes and shows Calculate again.
TEST_F(Compression, AgainRestoresThePromptsAndClearsTheBoxes)
{
    EXPECT_EQ(textOf(form, names::compressionPulseDisorder), "Нарушения пульса:");
    EXPECT_EQ(textOf(form, names::compressionHeading), "Экспресс-диагностика сдавления головного мозга:");
    choose(form, names::compressionPulseDisorder, 1);
    choose(form, names::compressionAlcohol, 0);
    tick(form, names::compressionCyanosis);
    press(form, names::compressionCalc);
    EXPECT_EQ(textOf(form, names::compressionResult), unclear);
    EXPECT_TRUE(find<QCheckBox>(form, names::compressionCyanosis)->isChecked());
    press(form, names::compressionAgain);
    EXPECT_EQ(textOf(form, names::compressionPulseDisorder), "Нарушение пульса:");
    EXPECT_EQ(textOf(form, names::compressionAlcohol), "Алкогольное опьянение:");
    EXPECT_EQ(find<QComboBox>(form, names::compressionAlcohol)->currentIndex(), -1);
    EXPECT_FALSE(find<QCheckBox>(form, names::compressionCyanosis)->isChecked());
    EXPECT_FALSE(hidden(form, names::compressionCalc));
}

} // namespace
} // namespace tes::test
