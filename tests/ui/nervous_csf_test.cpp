// The cerebrospinal fluid page of the nervous system screen, driven through
// its widgets: votes, the leading conclusion, the percent panel, Again, and
// the screen's side buttons and hints.

#include "framework/widgets/screen.h"
#include "tests/ui/ui_fixture.h"

#include <QLineEdit>
#include <QTabWidget>

namespace tes::test {
namespace {

const QStringList kValues = {"Label120", "Label121", "Label122", "Label123", "Label124"};
const QStringList kBars = {"ProgressBar14", "ProgressBar15", "ProgressBar16", "ProgressBar17", "ProgressBar18"};

class CsfPage : public ::testing::Test {
protected:
    QWidget *form = open(Screen::nervous);
    MessageCatcher catcher;

    void SetUp() override { showPage(form, "TabSheet3"); }

    void chooseAll(int position)
    {
        for (int i = 1; i <= 10; ++i)
            choose(form, QStringLiteral("ComboBox%1").arg(i), position);
    }
    QStringList shown() const { return textsOf(form, kValues); }
    QList<int> bars() const { return barsOf(form, kBars); }
    QString conclusion() const { return textOf(form, "Label34"); }
};

TEST_F(CsfPage, StartsWithPromptsAndEmptyResults)
{
    auto *colour = find<QComboBox>(form, "ComboBox1");
    EXPECT_EQ(colour->currentText(), "Цвет и прозрачность:");
    EXPECT_EQ(colour->currentIndex(), -1);
    EXPECT_EQ(find<QComboBox>(form, "ComboBox3")->currentText(),
              "Скорость вытекания ликвора из павильона иглы (кап\\мин):");
    EXPECT_EQ(conclusion(), QString(98, u' '));
    EXPECT_EQ(shown(), QStringList(5, QString()));
    EXPECT_EQ(bars(), QList<int>(5, 0));
    EXPECT_FALSE(find<QPushButton>(form, "BitBtn5")->isHidden());
    EXPECT_TRUE(find<QPushButton>(form, "BitBtn6")->isHidden());
    EXPECT_EQ(textOf(form, "Label119"), "Субарахноидальное кровоизлияние:");
}

TEST_F(CsfPage, FirstItemEverywhereIsMeningism)
{
    chooseAll(0);
    press(form, "BitBtn5");
    EXPECT_EQ(conclusion(), QString(38, u' ') + "Менингизм");
    EXPECT_EQ(shown(), QStringList({"76", "15", "0", "0", "7"}));
    EXPECT_EQ(bars(), QList<int>({76, 15, 0, 0, 7}));
    EXPECT_TRUE(find<QPushButton>(form, "BitBtn5")->isHidden());
    EXPECT_FALSE(find<QPushButton>(form, "BitBtn6")->isHidden());
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// Each condition can lead, with its own number of leading spaces.
TEST_F(CsfPage, EachConclusionWithItsCentringSpaces)
{
    struct Case {
        std::vector<std::pair<int, int>> picks; // selector, position
        QString text;
    };
    const Case cases[] = {
        {{{1, 1}, {3, 1}, {5, 1}}, QString(28, u' ') + "Менингит. Серозный вирусный"},
        {{{1, 2}, {4, 2}, {6, 2}}, QString(26, u' ') + "Менингит. Серозный бактериальный"},
        {{{1, 3}, {3, 3}, {6, 3}}, QString(27, u' ') + "Менингит. Гнойный бактериальный"},
        {{{1, 4}, {5, 4}, {9, 4}}, QString(27, u' ') + "Субарахноидальное кровоизлияние"},
    };
    for (const Case &c : cases) {
        for (auto [selector, position] : c.picks)
            choose(form, QStringLiteral("ComboBox%1").arg(selector), position);
        press(form, "BitBtn5");
        EXPECT_EQ(conclusion(), c.text);
        press(form, "BitBtn6");
    }
}

TEST_F(CsfPage, TieWritesNoConclusionButShowsShares)
{
    choose(form, "ComboBox8", 0); // sugar 2,7-3,3: meningism and serous viral
    press(form, "BitBtn5");
    EXPECT_EQ(conclusion(), QString(98, u' '));
    EXPECT_EQ(shown(), QStringList({"50", "50", "0", "0", "0"}));

    // After Again, a three-way tie leaves the emptied label empty.
    press(form, "BitBtn6");
    chooseAll(0);
    press(form, "BitBtn5");
    press(form, "BitBtn6");
    choose(form, "ComboBox2", 1); // serous viral and purulent
    choose(form, "ComboBox1", 4); // haemorrhage
    press(form, "BitBtn5");
    EXPECT_EQ(conclusion(), QString());
    EXPECT_EQ(shown(), QStringList({"0", "33", "0", "33", "33"}));
}

TEST_F(CsfPage, EmptyTallyShowsTheErrorAndKeepsThePanel)
{
    chooseAll(0);
    press(form, "BitBtn5");
    press(form, "BitBtn6");
    press(form, "BitBtn5"); // Again restored every prompt: nothing is counted
    ASSERT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_FALSE(find<QPushButton>(form, "BitBtn6")->isHidden());
    EXPECT_EQ(shown(), QStringList(5, QString()));
    EXPECT_EQ(conclusion(), QString());
    press(form, "BitBtn6");
    choose(form, "ComboBox1", 0);
    press(form, "BitBtn5");
    EXPECT_EQ(conclusion(), QString(38, u' ') + "Менингизм");
    EXPECT_EQ(shown(), QStringList({"100", "0", "0", "0", "0"}));
    EXPECT_EQ(catcher.messages.size(), 1);
}

// A selector counts the item it shows, once: a changed choice replaces the
// earlier one, stepping through the list counts only where it stops, and
// typed text counts nothing.
TEST_F(CsfPage, SelectorCountsOnlyItsCurrentChoice)
{
    choose(form, "ComboBox1", 1);
    choose(form, "ComboBox1", 2);
    choose(form, "ComboBox1", 2);
    press(form, "BitBtn5");
    EXPECT_EQ(conclusion(), QString(26, u' ') + "Менингит. Серозный бактериальный");
    EXPECT_EQ(shown(), QStringList({"0", "0", "100", "0", "0"}));
    press(form, "BitBtn6");

    auto *pressure = find<QComboBox>(form, "ComboBox2");
    pressure->setFocus();
    QTest::keyClick(pressure, Qt::Key_Down); // 200-250
    QTest::keyClick(pressure, Qt::Key_Down); // 250-300
    QTest::keyClick(pressure, Qt::Key_Down); // 300-500
    QTest::keyClick(pressure, Qt::Key_Up);   // back to 250-300
    EXPECT_EQ(pressure->currentText(), "250-300");
    auto *colour = find<QComboBox>(form, "ComboBox1");
    choose(form, "ComboBox1", 4);
    QTest::keyClick(colour->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    typeText(colour->lineEdit(), "Ксанто");
    EXPECT_EQ(colour->currentText(), "Ксанто");
    press(form, "BitBtn5");
    EXPECT_EQ(shown(), QStringList({"0", "50", "0", "50", "0"}));
    EXPECT_EQ(bars(), QList<int>({0, 50, 0, 50, 0}));
}

TEST_F(CsfPage, ReturnInASelectorAddsNoItemAndPressesNothing)
{
    auto *colour = find<QComboBox>(form, "ComboBox1");
    colour->setFocus();
    QTest::keyClick(colour, Qt::Key_Return);
    EXPECT_EQ(colour->count(), 5);
    EXPECT_EQ(colour->currentText(), "Цвет и прозрачность:");
    EXPECT_FALSE(find<QPushButton>(form, "BitBtn5")->isHidden());
}

TEST_F(CsfPage, AgainRestoresPromptsAndEmptiesResults)
{
    chooseAll(0);
    press(form, "BitBtn5");
    EXPECT_EQ(find<QComboBox>(form, "ComboBox10")->currentText(), "Выраженное облегчение");
    press(form, "BitBtn6");
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(find<QComboBox>(form, QStringLiteral("ComboBox%1").arg(i))->currentIndex(), -1);
    EXPECT_EQ(find<QComboBox>(form, "ComboBox10")->currentText(), "Положительный эффект от пункции:");
    EXPECT_EQ(conclusion(), QString());
    EXPECT_EQ(shown(), QStringList(5, QString()));
    EXPECT_EQ(bars(), QList<int>(5, 0));
    EXPECT_FALSE(find<QPushButton>(form, "BitBtn5")->isHidden());
    // The same item chosen again after the reset counts again.
    choose(form, "ComboBox9", 4);
    press(form, "BitBtn5");
    EXPECT_EQ(conclusion(), QString(27, u' ') + "Субарахноидальное кровоизлияние");
}

TEST_F(CsfPage, StateSurvivesClosingAndReopening)
{
    QDialog &screen = *screens().form(Screen::nervous);
    press(&screen, "BitBtn1");
    showPage(form, "TabSheet3");
    choose(form, "ComboBox1", 3);
    choose(form, "ComboBox6", 3);
    screen.close();
    EXPECT_FALSE(screen.isVisible());
    screen.show();
    EXPECT_EQ(find<QTabWidget>(form, "PageControl1")->currentWidget()->objectName(), "TabSheet3");
    EXPECT_EQ(find<QComboBox>(form, "ComboBox1")->currentText(), "Белесоватый или зеленоватый, мутный.");
    choose(form, "ComboBox7", 3); // purulent and haemorrhage
    press(form, "BitBtn5");
    EXPECT_EQ(conclusion(), QString(27, u' ') + "Менингит. Гнойный бактериальный");
    EXPECT_EQ(shown(), QStringList({"0", "0", "0", "75", "25"}));
    screen.close();
    screen.show();
    EXPECT_EQ(shown(), QStringList({"0", "0", "0", "75", "25"}));
    EXPECT_FALSE(find<QPushButton>(form, "BitBtn6")->isHidden());
    screen.close();
}

TEST(NervousScreen, SideButtonsShowTheirGroupAndKeepItsActivePage)
{
    QDialog &screen = *open(Screen::nervous);
    EXPECT_EQ(screen.windowTitle(), "Нервная система:");
    const QStringList groups = {"PageControl1", "PageControl2", "PageControl3", "PageControl4"};
    auto visibleGroups = [&] {
        QStringList out;
        for (const QString &g : groups)
            if (find<QTabWidget>(&screen, g)->isVisible())
                out << g;
        return out;
    };
    EXPECT_EQ(visibleGroups(), QStringList({"PageControl1"}));
    auto *first = find<QTabWidget>(&screen, "PageControl1");
    EXPECT_EQ(first->currentWidget()->objectName(), "TabSheet1");
    showPage(&screen, "TabSheet3");
    press(&screen, "BitBtn2");
    EXPECT_EQ(visibleGroups(), QStringList({"PageControl2"}));
    showPage(&screen, "TabSheet9");
    press(&screen, "BitBtn4");
    EXPECT_EQ(visibleGroups(), QStringList({"PageControl4"}));
    press(&screen, "BitBtn3");
    EXPECT_EQ(visibleGroups(), QStringList({"PageControl3"}));
    press(&screen, "BitBtn2");
    EXPECT_EQ(find<QTabWidget>(&screen, "PageControl2")->currentWidget()->objectName(), "TabSheet9");
    press(&screen, "BitBtn1");
    EXPECT_EQ(visibleGroups(), QStringList({"PageControl1"}));
    EXPECT_EQ(first->currentWidget()->objectName(), "TabSheet3");
    screen.close();
}

TEST(NervousScreen, AllSixteenTabsInOrder)
{
    QDialog &screen = *screens().form(Screen::nervous);
    const std::vector<std::pair<QString, QStringList>> expected = {
        {"PageControl1",
         {"Определение уровня поражения спинного мозга", "Поражение периферической н.с.",
          "Поражение спиного мозга на разных уровнях", "Исследование ликвора"}},
        {"PageControl2",
         {"7 градаций состояния сознания:", "Шкала ком Глазго:", "Критерии смерти мозга:", "Состояния зрачков:",
          "Признаки вклинения:", "Транстенториальное вклинение:"}},
        {"PageControl3",
         {"Ганноверский код политравм:", "Определение прогноза ЧМТ:", "Причины смерти с сочетанной ЧМТ:",
          "Сдавление головного мозга:"}},
        {"PageControl4", {"Диагностика инсультов:", "Диагностика характера мозгового инсульта:"}},
    };
    for (const auto &[group, captions] : expected) {
        auto *tabs = find<QTabWidget>(&screen, group);
        QStringList actual;
        for (int i = 0; i < tabs->count(); ++i)
            actual << tabs->tabText(i);
        EXPECT_EQ(actual, captions) << group.toStdString();
    }
    QStringList buttons;
    for (const char *b : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"})
        buttons << find<QPushButton>(&screen, b)->text();
    EXPECT_EQ(buttons, QStringList({"Диагностика", "Сознание", "Травма ЦНС", "ОНМК"}));
}

TEST(NervousScreen, FocusIntoTheFindingsSwitchesHintsOn)
{
    QDialog &screen = *screens().form(Screen::nervous);
    auto *pressure = find<QComboBox>(&screen, "ComboBox2");
    EXPECT_TRUE(pressure->toolTip().isEmpty());
    screen.show();
    press(&screen, "BitBtn1");
    showPage(&screen, "TabSheet3");
    screen.activateWindow();
    pressure->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(static_cast<SectionScreen &>(screen).hintsOn());
    EXPECT_EQ(pressure->toolTip(), "70-200");
    EXPECT_EQ(find<QComboBox>(&screen, "ComboBox9")->toolTip(), "отрицательная");
    screen.close();
}

} // namespace
} // namespace tes::test
