// Every counting page of the nervous system screen owns its counters: votes
// chosen and not yet calculated on one page, or a total calculated on
// another, never reach a third page's result, in whatever order the pages
// are calculated.

#include "screens/nervous/nervous_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCheckBox>
#include <QTabWidget>

#include <algorithm>
#include <functional>

namespace tes::test {
namespace {
namespace names = nervous::names;

// One counting page of the nervous screen: how to make its choices without calculating, its
// Calculate button, and the label texts expected once it has calculated.
struct CountingPage {
    QString name;
    std::function<void(QDialog *)> choose;          // findings chosen, nothing calculated
    QString calc;                                   // its Calculate button
    std::vector<std::pair<QString, QString>> shows; // label, text once calculated
};

std::vector<CountingPage> countingPages()
{
    // picks turns a list of selector and position pairs into a chooser. The list is captured by
    // value, so the returned function still holds it after countingPages returns.
    auto picks = [](std::vector<std::pair<QString, int>> list) {
        return [list](QDialog *form) {
            for (const auto &[selector, position] : list)
                choose(form, selector, position);
        };
    };
    // Each page's picks lead to one known result. For example, Glasgow with all three selectors on
    // item 0 totals 15, and the trauma score with five selectors on item 0 totals 14.
    return {
        {names::csfPage,
         picks({{names::csfColour, 1}}),
         names::csfCalc,
         {{names::csfResult, spaces(28) + "Менингит. Серозный вирусный"},
          {names::csfShares[0], "0"},
          {names::csfShares[1], "100"}}},
        {names::herniationPage,
         picks({{names::herniationPupilSize, 1}}),
         names::herniationCalc,
         {{names::herniationResult, spaces(17) + "Вклинение в вырезку намета мозжечка. Мезэнцефальная стадия."},
          {names::herniationShares[0], "0"},
          {names::herniationShares[1], "100"}}},
        {names::transtentorialPage,
         picks({{names::transtentorialBreathing, 1}}),
         names::transtentorialCalc,
         {{names::transtentorialResult, spaces(15) + "Поздняя диэнцефальная стадия!"},
          {names::transtentorialShares[0], "0"},
          {names::transtentorialShares[1], "100"}}},
        {names::glasgowPage,
         picks({{names::glasgowEyes, 0}, {names::glasgowVerbal, 0}, {names::glasgowMotor, 0}}),
         names::glasgowCalc,
         {{names::glasgowTotal, "15"}, {names::glasgowGrade, "Сознание ясное!"}}},
        {names::polytraumaPage,
         picks({{names::polytraumaSkull, 2}, {names::polytraumaAge, 8}}),
         names::polytraumaCalc,
         {{names::polytraumaGrade, "II"}, {names::polytraumaTotal, "33"}, {names::polytraumaMortality, "до 25%"}}},
        {names::traumaScorePage,
         picks({{names::traumaRespiratoryRate, 0},
                {names::traumaRespiratoryDepth, 0},
                {names::traumaBloodPressure, 0},
                {names::traumaCapillaryRefill, 0},
                {names::traumaGlasgow, 0}}),
         names::traumaCalc,
         {{names::traumaTotal, "14"}, {names::traumaSurvival, "95%"}}},
        {names::compressionPage,
         picks({{names::compressionConsciousness, 4}, {names::compressionPulseRate, 0}}), // -8 -6
         names::compressionCalc,
         {{names::compressionResult, "Сдавление мозга. Необходима экстренная хирургическая помощь!"}}},
        {names::strokePage,
         picks({{names::strokeAge, 2}}),
         names::strokeCalc,
         {{names::strokeResult, spaces(6) + "Ишемический инсульт. Тромбоз сосудов мозга."},
          {names::strokeShares[0], "0"},
          {names::strokeShares[2], "100"}}},
        {names::strokeCharacterPage,
         [](QDialog *form) { tick(form, names::characterGradualOnset); },
         names::characterCalc,
         {{names::characterShares[0], "0"}, {names::characterShares[1], "100"}}},
    };
}

// A true parameter reverses the page order, so a counter that leaks into a later page, or into an
// earlier one, fails in one of the two runs.
class OwnCounters : public ::testing::TestWithParam<bool> {};

TEST_P(OwnCounters, EveryPageShowsOnlyWhatItCounted)
{
    QDialog *form = open(Screen::nervous);
    MessageCatcher catcher;
    std::vector<CountingPage> pages = countingPages();
    if (GetParam())
        std::reverse(pages.begin(), pages.end());
    // The first pass only makes choices, so every page holds pending votes while the others
    // calculate.
    for (const CountingPage &page : pages) {
        showPage(form, page.name);
        page.choose(form);
    }
    // The second pass calculates each page in turn, and each must show exactly the texts its own
    // choices give.
    for (const CountingPage &page : pages) {
        showPage(form, page.name);
        press(form, page.calc);
        for (const auto &[label, text] : page.shows)
            EXPECT_EQ(textOf(form, label), text) << page.name.toStdString() << " " << label.toStdString();
    }
    // Neither pass may raise a message, so no page divides an empty tally.
    EXPECT_TRUE(catcher.messages.isEmpty());
    form->close();
}
INSTANTIATE_TEST_SUITE_P(Nervous, OwnCounters, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "LastPageFirst" : "FirstPageFirst"; });

// A calculated Glasgow total is no vote on the herniation pages, and brain
// compression points chosen but not calculated reach no other page.
TEST(NervousCounters, ScoresAreNoVotesElsewhere)
{
    QDialog *form = open(Screen::nervous);
    MessageCatcher catcher;
    // Glasgow is calculated, and compression points are chosen without calculating. Neither may
    // add to the transtentorial votes, whose result must match the breathing choice on its own, as
    // in OwnCounters.
    showPage(form, names::glasgowPage);
    choose(form, names::glasgowEyes, 0);
    choose(form, names::glasgowVerbal, 0);
    choose(form, names::glasgowMotor, 0);
    press(form, names::glasgowCalc);
    showPage(form, names::compressionPage);
    choose(form, names::compressionUnconsciousness, 2); // -8, not calculated
    showPage(form, names::transtentorialPage);
    pick(form, names::transtentorialBreathing, "Дыхание Чейна-Стокса.");
    press(form, names::transtentorialCalc);
    EXPECT_EQ(textOf(form, names::transtentorialResult), spaces(15) + "Поздняя диэнцефальная стадия!");
    EXPECT_EQ(textOf(form, names::transtentorialShares[0]), "0");
    EXPECT_EQ(textOf(form, names::transtentorialShares[1]), "100");
    showPage(form, names::csfPage);
    // The CSF page has nothing chosen, so its tally must be empty. The error message and the blank
    // share show that none of the other pages' votes or scores reached it.
    press(form, names::csfCalc); // nothing chosen here
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_EQ(textOf(form, names::csfShares[0]), QString());
    form->close();
}

TEST(NervousCounters, PagesKeepTheirStateWhenTheScreenIsClosed)
{
    QDialog *form = open(Screen::nervous);
    showPage(form, names::glasgowPage);
    // Eyes on item 1 gives a total of 14, one less than the 15 that all three selectors on item 0
    // give.
    choose(form, names::glasgowEyes, 1);
    choose(form, names::glasgowVerbal, 0);
    choose(form, names::glasgowMotor, 0);
    press(form, names::glasgowCalc);
    showPage(form, names::compressionPage);
    choose(form, names::compressionConsciousness, 4); // -8
    tick(form, names::compressionSwallowing);         // -9
    showPage(form, names::strokeCharacterPage);
    tick(form, names::characterBloodInCsf);
    // Closing only hides the dialog; showing it again brings back the same object with every
    // page's state.
    form->close();
    form->show();
    // The stroke group still shows the character page, and its tick is kept.
    EXPECT_EQ(find<QTabWidget>(form, names::strokeGroup)->currentWidget()->objectName(), names::strokeCharacterPage);
    EXPECT_TRUE(find<QCheckBox>(form, names::characterBloodInCsf)->isChecked());
    EXPECT_EQ(textOf(form, names::glasgowTotal), "14");
    EXPECT_EQ(textOf(form, names::glasgowGrade), spaces(5) + "Оглушение!");
    // The Again button is still shown because the calculated Glasgow result was kept.
    EXPECT_FALSE(find<QPushButton>(form, names::glasgowAgain)->isHidden());
    showPage(form, names::compressionPage);
    // The compression points chosen before closing, -8 and -9, are still counted when Calculate is
    // pressed after reopening.
    press(form, names::compressionCalc);
    EXPECT_EQ(textOf(form, names::compressionResult), "Сдавление мозга. Необходима экстренная хирургическая помощь!");
    form->close();
}

} // namespace
} // namespace tes::test
