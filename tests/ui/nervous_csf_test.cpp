// The cerebrospinal fluid page of the nervous system screen, driven through
// its widgets: votes, the leading conclusion, the percent panel, Again, and
// the screen's side buttons and hints.

#include "app/screen_table.h"
#include "framework/widgets/screen.h"
#include "tests/ui/pages/nervous.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

namespace tes::test {
namespace {
namespace n = nervous::names;

// Fixture: the Csf page object drives the cerebrospinal fluid page, and the catcher collects every
// message shown during the test.
class CsfPage : public ::testing::Test {
protected:
    pages::Csf csf;
    MessageCatcher catcher;
};

TEST_F(CsfPage, StartsWithPromptsAndEmptyResults)
{
    // Selectors open with no current item (index -1) and show their prompt as the current text.
    auto *colour = csf.selector(n::csfColour);
    EXPECT_EQ(colour->currentText(), "Цвет и прозрачность:");
    EXPECT_EQ(colour->currentIndex(), -1);
    EXPECT_EQ(csf.selector(n::csfFlow)->currentText(), "Скорость вытекания ликвора из павильона иглы (кап\\мин):");
    // The conclusion starts as 98 spaces, while after Again it is an empty string, so the two
    // states can be told apart.
    EXPECT_EQ(csf.conclusion(), QString(98, u' '));
    EXPECT_EQ(csf.shares(), QStringList(5, QString()));
    EXPECT_EQ(csf.bars(), QList<int>(5, 0));
    EXPECT_TRUE(csf.offersCalculate());
    EXPECT_FALSE(csf.offersAgain());
    EXPECT_EQ(csf.text(n::csfShareCaptions[4]), "Субарахноидальное кровоизлияние:");
}

TEST_F(CsfPage, FirstItemEverywhereIsMeningism)
{
    // chooseAll(0) picks item 0 on every finding selector.
    csf.chooseAll(0);
    csf.calculate();
    EXPECT_EQ(csf.conclusion(), QString(38, u' ') + "Менингизм");
    // The shares 76, 15 and 7 sum to 98, so the percentages are not forced to add up to 100.
    EXPECT_EQ(csf.shares(), QStringList({"76", "15", "0", "0", "7"}));
    EXPECT_EQ(csf.bars(), QList<int>({76, 15, 0, 0, 7}));
    EXPECT_FALSE(csf.offersCalculate());
    EXPECT_TRUE(csf.offersAgain());
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// Each condition can lead, with its own number of leading spaces.
TEST_F(CsfPage, EachConclusionWithItsCentringSpaces)
{
    struct Case {
        std::vector<std::pair<int, int>> picks; // selector, position
        QString text;
    };
    // Picks number the selectors from 1, turned into findings[selector - 1], and give each
    // selector's item position.
    const Case cases[] = {
        {{{1, 1}, {3, 1}, {5, 1}}, QString(28, u' ') + "Менингит. Серозный вирусный"},
        {{{1, 2}, {4, 2}, {6, 2}}, QString(26, u' ') + "Менингит. Серозный бактериальный"},
        {{{1, 3}, {3, 3}, {6, 3}}, QString(27, u' ') + "Менингит. Гнойный бактериальный"},
        {{{1, 4}, {5, 4}, {9, 4}}, QString(27, u' ') + "Субарахноидальное кровоизлияние"},
    };
    for (const Case &c : cases) {
        for (auto [selector, position] : c.picks)
            csf.choose(csf.findings[selector - 1], position);
        csf.calculate();
        EXPECT_EQ(csf.conclusion(), c.text);
        // Again between cases clears every choice, so each case counts only its own three picks.
        csf.again();
    }
}

// The conclusion box keeps the width it opens with: on the first Calculate,
// after Again and with every conclusion.
TEST(CsfPageFresh, TheConclusionBoxKeepsItsWidth)
{
    for (const ScreenEntry &entry : screenTable()) {
        if (entry.screen != Screen::nervous)
            continue;
        // A fresh screen made by the table's factory is used instead of the shared one, so the
        // width read is the one the screen opens with.
        const std::unique_ptr<QDialog> form = entry.make(); // as the program starts
        form->show();
        showPage(form.get(), n::csfPage);
        auto *box = find<QWidget>(form.get(), n::csfResultGroup);
        const int width = box->width();
        ASSERT_EQ(textOf(form.get(), n::csfResult), QString(98, u' '));
        for (int position : {0, 1, 2, 3, 4}) {
            for (const QString &finding : pages::Csf::findings)
                choose(form.get(), finding, std::min(position, find<QComboBox>(form.get(), finding)->count() - 1));
            press(form.get(), n::csfCalc);
            // Processing events lets the layout react to the new text before the width is read.
            QApplication::processEvents();
            EXPECT_EQ(box->width(), width) << "with the findings' item " << position;
            press(form.get(), n::csfAgain);
            QApplication::processEvents();
            EXPECT_EQ(box->width(), width) << "after Again";
        }
        form->hide();
    }
}

TEST_F(CsfPage, TieWritesNoConclusionButShowsShares)
{
    // Sugar item 0 gives one vote each to two conditions, a 50/50 tie. The tie writes no
    // conclusion, so the label keeps its opening 98 spaces.
    csf.choose(n::csfSugar, 0); // sugar 2,7-3,3: meningism and serous viral
    csf.calculate();
    EXPECT_EQ(csf.conclusion(), QString(98, u' '));
    EXPECT_EQ(csf.shares(), QStringList({"50", "50", "0", "0", "0"}));

    // After Again, a three-way tie leaves the emptied label empty.
    csf.again();
    // A Calculate followed by Again empties the label. The following three-way tie, one vote each
    // and 33 percent apiece, leaves it empty rather than writing the spaces back.
    csf.chooseAll(0);
    csf.calculate();
    csf.again();
    csf.choose(n::csfPressure, 1); // serous viral and purulent
    csf.choose(n::csfColour, 4);   // haemorrhage
    csf.calculate();
    EXPECT_EQ(csf.conclusion(), QString());
    EXPECT_EQ(csf.shares(), QStringList({"0", "33", "0", "33", "33"}));
}

TEST_F(CsfPage, EmptyTallyShowsTheErrorAndKeepsThePanel)
{
    csf.chooseAll(0);
    csf.calculate();
    csf.again();
    csf.calculate(); // Again restored every prompt: nothing is counted
    // With nothing counted, Calculate shows the error message but still offers Again, with blank
    // shares and an empty conclusion.
    ASSERT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_TRUE(csf.offersAgain());
    EXPECT_EQ(csf.shares(), QStringList(5, QString()));
    EXPECT_EQ(csf.conclusion(), QString());
    csf.again();
    // After Again a single choice counts normally: colour item 0 alone gives meningism 100, and no
    // second message appears.
    csf.choose(n::csfColour, 0);
    csf.calculate();
    EXPECT_EQ(csf.conclusion(), QString(38, u' ') + "Менингизм");
    EXPECT_EQ(csf.shares(), QStringList({"100", "0", "0", "0", "0"}));
    EXPECT_EQ(catcher.messages.size(), 1);
}

// A selector counts the item it shows, once: a changed choice replaces the
// earlier one, stepping through the list counts only where it stops, and
// typed text counts nothing.
TEST_F(CsfPage, SelectorCountsOnlyItsCurrentChoice)
{
    // Item 1 followed by item 2 twice counts item 2 once, so bacterial serous meningitis takes the
    // whole 100.
    csf.choose(n::csfColour, 1);
    csf.choose(n::csfColour, 2);
    csf.choose(n::csfColour, 2);
    csf.calculate();
    EXPECT_EQ(csf.conclusion(), QString(26, u' ') + "Менингит. Серозный бактериальный");
    EXPECT_EQ(csf.shares(), QStringList({"0", "0", "100", "0", "0"}));
    csf.again();

    auto *pressure = csf.selector(n::csfPressure);
    pressure->setFocus();
    QTest::keyClick(pressure, Qt::Key_Down); // 200-250
    QTest::keyClick(pressure, Qt::Key_Down); // 250-300
    QTest::keyClick(pressure, Qt::Key_Down); // 300-500
    QTest::keyClick(pressure, Qt::Key_Up);   // back to 250-300
    EXPECT_EQ(pressure->currentText(), "250-300");
    auto *colour = csf.selector(n::csfColour);
    csf.choose(n::csfColour, 4);
    // Typing over colour's chosen item takes away its vote, so the haemorrhage share ends at 0.
    // The two 50s come from the pressure item that the arrow keys stopped on.
    QTest::keyClick(colour->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    typeText(colour->lineEdit(), "Ксанто");
    EXPECT_EQ(colour->currentText(), "Ксанто");
    csf.calculate();
    EXPECT_EQ(csf.shares(), QStringList({"0", "50", "0", "50", "0"}));
    EXPECT_EQ(csf.bars(), QList<int>({0, 50, 0, 50, 0}));
}

TEST_F(CsfPage, ReturnInASelectorAddsNoItemAndPressesNothing)
{
    auto *colour = csf.selector(n::csfColour);
    colour->setFocus();
    QTest::keyClick(colour, Qt::Key_Return);
    // Return in an editable selector adds no item, so the count stays 5 with the prompt shown, and
    // Calculate is still offered rather than pressed.
    EXPECT_EQ(colour->count(), 5);
    EXPECT_EQ(colour->currentText(), "Цвет и прозрачность:");
    EXPECT_TRUE(csf.offersCalculate());
}

TEST_F(CsfPage, AgainRestoresPromptsAndEmptiesResults)
{
    csf.chooseAll(0);
    csf.calculate();
    // After calculating, each selector still shows its chosen item's text.
    EXPECT_EQ(csf.selector(n::csfPunctureEffect)->currentText(), "Выраженное облегчение");
    csf.again();
    for (const QString &finding : csf.findings)
        EXPECT_EQ(csf.selector(finding)->currentIndex(), -1);
    EXPECT_EQ(csf.selector(n::csfPunctureEffect)->currentText(), "Положительный эффект от пункции:");
    EXPECT_EQ(csf.conclusion(), QString());
    EXPECT_EQ(csf.shares(), QStringList(5, QString()));
    EXPECT_EQ(csf.bars(), QList<int>(5, 0));
    EXPECT_TRUE(csf.offersCalculate());
    // The same item chosen again after the reset counts again.
    csf.choose(n::csfPandy, 4);
    csf.calculate();
    EXPECT_EQ(csf.conclusion(), QString(27, u' ') + "Субарахноидальное кровоизлияние");
}

TEST_F(CsfPage, StateSurvivesClosingAndReopening)
{
    QDialog &screen = *csf.form;
    // The diagnostics side button is pressed first so that the group holding the CSF page is the
    // one shown.
    csf.press(n::diagnosticsButton);
    csf.show(n::csfPage);
    csf.choose(n::csfColour, 3);
    csf.choose(n::csfNeutrophils, 3);
    screen.close();
    EXPECT_FALSE(screen.isVisible());
    screen.show();
    // Reopening shows the same group page, with the choices kept.
    EXPECT_EQ(csf.pageShown(n::diagnosticsGroup), n::csfPage);
    EXPECT_EQ(csf.selector(n::csfColour)->currentText(), "Белесоватый или зеленоватый, мутный.");
    csf.choose(n::csfProtein, 3); // purulent and haemorrhage
    csf.calculate();
    EXPECT_EQ(csf.conclusion(), QString(27, u' ') + "Менингит. Гнойный бактериальный");
    // 75 and 25 are three votes to one out of four: colour, neutrophils and protein go to
    // purulent, and protein also to haemorrhage.
    EXPECT_EQ(csf.shares(), QStringList({"0", "0", "0", "75", "25"}));
    // reopen keeps the calculated panel, and Again is still offered.
    csf.reopen();
    EXPECT_EQ(csf.shares(), QStringList({"0", "0", "0", "75", "25"}));
    EXPECT_TRUE(csf.offersAgain());
    screen.close();
}

TEST(NervousScreen, SideButtonsShowTheirGroupAndKeepItsActivePage)
{
    const pages::Nervous screen;
    EXPECT_EQ(screen.form->windowTitle(), "Нервная система:");
    EXPECT_EQ(screen.visibleGroups(), QStringList({n::diagnosticsGroup}));
    EXPECT_EQ(screen.pageShown(n::diagnosticsGroup), n::cordLevelPage);
    screen.show(n::csfPage);
    // Each side button shows only its own group. Returning to a group shows the page last shown
    // there: herniation for consciousness, CSF for diagnostics.
    screen.press(n::consciousnessButton);
    EXPECT_EQ(screen.visibleGroups(), QStringList({n::consciousnessGroup}));
    screen.show(n::herniationPage);
    screen.press(n::strokeButton);
    EXPECT_EQ(screen.visibleGroups(), QStringList({n::strokeGroup}));
    screen.press(n::traumaButton);
    EXPECT_EQ(screen.visibleGroups(), QStringList({n::traumaGroup}));
    screen.press(n::consciousnessButton);
    EXPECT_EQ(screen.pageShown(n::consciousnessGroup), n::herniationPage);
    screen.press(n::diagnosticsButton);
    EXPECT_EQ(screen.visibleGroups(), QStringList({n::diagnosticsGroup}));
    EXPECT_EQ(screen.pageShown(n::diagnosticsGroup), n::csfPage);
    screen.close();
}

TEST(NervousScreen, AllSixteenTabsInOrder)
{
    // Unopened builds the screen without showing it, which is enough for reading tab captions and
    // button texts.
    const pages::Nervous screen{pages::OpenScreen::Unopened{}};
    const std::vector<std::pair<QString, QStringList>> expected = {
        {n::diagnosticsGroup,
         {"Определение уровня поражения спинного мозга", "Поражение периферической н.с.",
          "Поражение спинного мозга на разных уровнях", "Исследование ликвора"}},
        {n::consciousnessGroup,
         {"7 градаций состояния сознания:", "Шкала ком Глазго:", "Критерии смерти мозга:", "Состояния зрачков:",
          "Признаки вклинения:", "Транстенториальное вклинение:"}},
        {n::traumaGroup,
         {"Ганноверский код политравм:", "Определение прогноза ЧМТ:", "Причины смерти с сочетанной ЧМТ:",
          "Сдавление головного мозга:"}},
        {n::strokeGroup, {"Диагностика инсультов:", "Диагностика характера мозгового инсульта:"}},
    };
    for (const auto &[group, captions] : expected) {
        auto *tabs = screen.control<QTabWidget>(group);
        QStringList actual;
        for (int i = 0; i < tabs->count(); ++i)
            actual << tabs->tabText(i);
        EXPECT_EQ(actual, captions) << group.toStdString();
    }
    EXPECT_EQ(screen.texts(screen.sideButtons), QStringList({"Диагностика", "Сознание", "Травма ЦНС", "ОНМК"}));
}

TEST(NervousScreen, FocusIntoTheFindingsSwitchesHintsOn)
{
    const pages::Nervous screen{pages::OpenScreen::Unopened{}};
    auto *pressure = screen.selector(n::csfPressure);
    // Tooltips stay empty until focus enters the findings.
    EXPECT_TRUE(pressure->toolTip().isEmpty());
    screen.form->show();
    screen.press(n::diagnosticsButton);
    screen.show(n::csfPage);
    // The window is activated so that setFocus gives real focus and the screen receives the focus
    // change that turns hints on.
    screen.form->activateWindow();
    pressure->setFocus();
    QApplication::processEvents();
    // With hints on, each selector's tooltip shows a hint for its values, such as the pressure
    // range.
    EXPECT_TRUE(static_cast<SectionScreen &>(*screen.form).hintsOn());
    EXPECT_EQ(pressure->toolTip(), "70-200");
    EXPECT_EQ(screen.selector(n::csfPandy)->toolTip(), "отрицательная");
    screen.close();
}

} // namespace
} // namespace tes::test
