// The urinary screen driven through its widgets: five two-way kidney
// differentials (two of them on one page) and the four forms of chronic
// glomerulonephritis, each section counting only its own selectors.

#include "screens/urinary/urinary_names.h"
#include "tests/ui/ui_fixture.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>

#include <map>

namespace tes::test {
namespace {

namespace n = kidney::names;

struct Section {
    const char *id;
    QString page, calc, again, result;
    QStringList selectors;
    QString firstConclusion, secondConclusion;
};
void PrintTo(const Section &s, std::ostream *os) { *os << s.id; }

const Section kSections[] = {
    {"Exacerbation", n::exacerbationPage, n::exacerbationCalc, n::exacerbationAgain, n::exacerbationResult,
     combos(1, 10), spaces(18) + "Острый гломерулонефрит!", "Обострение хронического гломерулонефрита!"},
    {"Pyelonephritis", n::pyelonephritisPage, n::pyelonephritisCalc, n::pyelonephritisAgain, n::pyelonephritisResult,
     combos(11, 20), "Острый гломерулонефрит!", spaces(4) + "Острый пиелонефрит!"},
    {"RenalFailure", n::failureStasisPage, n::renalFailureCalc, n::renalFailureAgain, n::renalFailureResult,
     combos(21, 29), spaces(9) + "Острый гломерулонефрит!", "Острая почечная недостаточность!"},
    {"Stasis", n::failureStasisPage, n::stasisCalc, n::stasisAgain, n::stasisResult, combos(30, 34),
     "Острый гломерулонефрит!", spaces(7) + "Застойная почка!"},
    {"Chronic", n::chronicPage, n::chronicCalc, n::chronicAgain, n::chronicResult, combos(46, 60),
     "Хронический гломерулонефрит!", spaces(4) + "Хронический пиелонефрит!"},
};

class KidneySection : public ::testing::TestWithParam<Section> {
protected:
    QDialog *form = open(Screen::urinary);
    MessageCatcher catcher;
    const Section &s = GetParam();

    void SetUp() override { showPage(form, s.page); }
    void vote(int first, int second)
    {
        for (int i = 0; i < first; ++i)
            choose(form, s.selectors[i], 0);
        for (int i = first; i < first + second; ++i)
            choose(form, s.selectors[i], 1);
    }
    QString conclusion() const { return textOf(form, s.result); }
    bool calcShown() const { return !find<QPushButton>(form, s.calc)->isHidden(); }
    bool againShown() const { return !find<QPushButton>(form, s.again)->isHidden(); }
};

// Each conclusion with its leading spaces; a tie and an empty tally write
// nothing but still swap the buttons.
TEST_P(KidneySection, StrictLeaderWritesItsConclusion)
{
    EXPECT_EQ(textOf(form, s.calc), "Расчет");
    EXPECT_TRUE(calcShown());
    EXPECT_FALSE(againShown());
    EXPECT_EQ(conclusion(), "");

    vote(2, 1);
    press(form, s.calc);
    EXPECT_EQ(conclusion(), s.firstConclusion);
    EXPECT_EQ(textOf(form, s.selectors[0]), find<QComboBox>(form, s.selectors[0])->itemText(0)); // still chosen
    EXPECT_FALSE(calcShown());
    EXPECT_TRUE(againShown());
    press(form, s.again);
    EXPECT_EQ(conclusion(), "");

    vote(1, 2);
    press(form, s.calc);
    EXPECT_EQ(conclusion(), s.secondConclusion);
    press(form, s.again);

    vote(2, 2);
    press(form, s.calc);
    EXPECT_EQ(conclusion(), "");
    EXPECT_TRUE(againShown());
    press(form, s.again);

    press(form, s.calc);
    EXPECT_EQ(conclusion(), "");
    EXPECT_TRUE(againShown());
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// "Нет" then "Есть" in one selector: only the choice shown counts.
TEST_P(KidneySection, AnotherItemInTheSameSelectorReplacesTheFirst)
{
    choose(form, s.selectors[0], 0);
    choose(form, s.selectors[0], 1);
    press(form, s.calc);
    EXPECT_EQ(conclusion(), s.secondConclusion);
}

// Again restores the prompts; choices made while the result showed go
// with them.
TEST_P(KidneySection, AgainForgetsChoicesMadeWhileTheResultShowed)
{
    const QString prompt = textOf(form, s.selectors[1]);
    vote(2, 1);
    press(form, s.calc);
    choose(form, s.selectors[1], 1);
    choose(form, s.selectors[2], 1);
    press(form, s.again);
    EXPECT_EQ(textOf(form, s.selectors[1]), prompt);
    EXPECT_EQ(find<QComboBox>(form, s.selectors[1])->currentIndex(), -1);
    EXPECT_TRUE(calcShown());
    press(form, s.calc);
    EXPECT_EQ(conclusion(), "");
}

TEST_P(KidneySection, ResultSurvivesClosingAndReopening)
{
    vote(1, 2);
    press(form, s.calc);
    form->close();
    EXPECT_EQ(open(Screen::urinary), form);
    EXPECT_EQ(conclusion(), s.secondConclusion);
    EXPECT_TRUE(againShown());
}

INSTANTIATE_TEST_SUITE_P(Sections, KidneySection, ::testing::ValuesIn(kSections),
                         [](const auto &info) { return std::string(info.param.id); });

class Urinary : public ::testing::Test {
protected:
    QDialog *form = open(Screen::urinary);
    MessageCatcher catcher;
};

TEST_F(Urinary, ScreenTabsAndTitles)
{
    EXPECT_EQ(form->windowTitle(), "Мочевыделительная система:");
    auto *tabs = find<QTabWidget>(form, n::pages);
    EXPECT_EQ(tabs->currentWidget()->objectName(), n::exacerbationPage);
    EXPECT_EQ(tabs->tabText(0), "Острый и хрон. гломерулонефрит");
    EXPECT_EQ(tabs->tabText(1), "Острый гломерулонефрит и пиелонефрит");
    EXPECT_EQ(tabs->tabText(2), "острый гломерулонефрит, ОПН, \"застояная почка\"");
    EXPECT_EQ(tabs->tabText(3), "Формы хр. гломерулонефрита:");
    EXPECT_EQ(tabs->tabText(4), "Хр. гломерулонефрит и хр. пиелонефрит");
    EXPECT_EQ(textOf(form, n::exacerbationTitle),
              " Дифференциальный диагноз острого и обострения хронического гломерулонефрита: ");
    EXPECT_EQ(textOf(form, n::renalFailureTitle),
              " Дифференциальный диагноз острого гломерулонефрита и острой почечной недостаточности: ");
    EXPECT_EQ(textOf(form, n::stasisSigns),
              spaces(18) + "Дифференциальный диагноз острого гломерулонефрита и \"застойной почки\":" + spaces(19));
    EXPECT_EQ(textOf(form, n::chronicTitle),
              "Дифференциальная диагностика хронического гломерилонефрита и хронического пиелонефрита:");
    EXPECT_EQ(textOf(form, "ComboBox1"), "Хронологическая связь со стрептококковой инфекцией");
    EXPECT_EQ(find<QComboBox>(form, "ComboBox14")->itemText(0), "Да ");
}

// The five tab captions wrap onto two rows of tab buttons, all visible at once.
TEST_F(Urinary, TabsWrapOntoTwoRows)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    auto *tabs = find<QTabWidget>(form, n::pages);
    std::map<QString, QToolButton *> buttons;
    for (QToolButton *b : form->findChildren<QToolButton *>())
        if (b->isVisible())
            buttons[b->text()] = b;
    for (int i = 0; i < tabs->count(); ++i)
        ASSERT_TRUE(buttons.count(tabs->tabText(i))) << tabs->tabText(i).toStdString();
    QToolButton *forms = buttons["Формы хр. гломерулонефрита:"];
    QToolButton *first = buttons["Острый и хрон. гломерулонефрит"];
    EXPECT_GT(forms->y(), first->y()); // on the second row
    EXPECT_TRUE(first->isChecked());
    QTest::mouseClick(forms, Qt::LeftButton);
    EXPECT_EQ(tabs->currentWidget()->objectName(), n::formsPage);
    EXPECT_TRUE(forms->isChecked());
    showPage(form, n::chronicPage);
    EXPECT_TRUE(buttons["Хр. гломерулонефрит и хр. пиелонефрит"]->isChecked());
    EXPECT_FALSE(forms->isChecked());
}

// The restored prompt of ComboBox19 differs from its first one.
TEST_F(Urinary, AgainRestoresTheAlteredPromptOfTheUrineCombinations)
{
    showPage(form, n::pyelonephritisPage);
    EXPECT_EQ(textOf(form, "ComboBox19"), "Сочетания патологических проявлений в моче:");
    choose(form, "ComboBox19", 0);
    press(form, n::pyelonephritisCalc);
    EXPECT_EQ(textOf(form, n::pyelonephritisResult), "Острый гломерулонефрит!");
    press(form, n::pyelonephritisAgain);
    EXPECT_EQ(textOf(form, "ComboBox19"), "Сочетание патологических проявлений в моче:");
    EXPECT_EQ(textOf(form, "ComboBox20"), "УЗИ почек:");
}

// Choices on one section are not votes of another: the sections that shared
// one pair of counters each count their own.
TEST_F(Urinary, EachSectionCountsOnlyItsOwnSelectors)
{
    showPage(form, n::exacerbationPage);
    choose(form, "ComboBox1", 1);
    choose(form, "ComboBox2", 1);
    showPage(form, n::chronicPage);
    press(form, n::chronicCalc);
    EXPECT_EQ(textOf(form, n::chronicResult), "");
    showPage(form, n::failureStasisPage);
    press(form, n::renalFailureCalc);
    press(form, n::stasisCalc);
    EXPECT_EQ(textOf(form, n::renalFailureResult), "");
    EXPECT_EQ(textOf(form, n::stasisResult), "");
    showPage(form, n::exacerbationPage);
    press(form, n::exacerbationCalc);
    EXPECT_EQ(textOf(form, n::exacerbationResult), "Обострение хронического гломерулонефрита!");

    // The two sections of one page do not mix either.
    showPage(form, n::failureStasisPage);
    press(form, n::renalFailureAgain);
    press(form, n::stasisAgain);
    choose(form, "ComboBox30", 1);
    press(form, n::renalFailureCalc);
    EXPECT_EQ(textOf(form, n::renalFailureResult), "");
    press(form, n::stasisCalc);
    EXPECT_EQ(textOf(form, n::stasisResult), spaces(7) + "Застойная почка!");
    EXPECT_TRUE(catcher.messages.isEmpty());
}

class ChronicForms : public Urinary {
protected:
    void SetUp() override { showPage(form, n::formsPage); }
    void calculate(const std::vector<std::pair<QString, QString>> &picks)
    {
        for (const auto &[selector, item] : picks)
            pick(form, selector, item);
        press(form, n::formsCalc);
    }
    QString conclusion() const { return textOf(form, n::formsResult); }
};

TEST_F(ChronicForms, EachFormWinsWithAStrictMaximum)
{
    const struct {
        std::vector<std::pair<QString, QString>> picks;
        QString conclusion;
    } cases[] = {
        {{{"ComboBox36", "Периодическая пастозность"}}, spaces(6) + "Латентная форма хронического гломерулонефрита!"},
        {{{"ComboBox35", "Выражена"}, {"ComboBox43", "Истинная"}},
         "Гипертоническая форма хронического гломерулонефрита!"},
        {{{"ComboBox42", "Значительная"}, {"ComboBox39", "Все виды цилиндров"}},
         spaces(2) + "Нефротическая форма хронического гломерулонефрита!"},
        {{{"ComboBox45", "Олигурия и недостаточность концентрационной функции почек "}},
         spaces(6) + "Смешанная форма хронического гломерулонефрита!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.conclusion.toStdString());
        calculate(c.picks);
        EXPECT_EQ(conclusion(), c.conclusion);
        press(form, n::formsAgain);
        EXPECT_EQ(conclusion(), "");
    }
}

// Only a strict maximum writes: a pair tied at the top, and all four tied,
// write nothing, whichever form comes first.
TEST_F(ChronicForms, TiesAtTheTopWriteNothing)
{
    const std::vector<std::pair<QString, QString>> ties[] = {
        {{"ComboBox35", "Выражена"}},                               // H 1, M 1
        {{"ComboBox37", "Микрогематурия"}},                         // L 1, N 1: latent comes first
        {{"ComboBox38", "Умеренная "}, {"ComboBox41", "Выражена"}}, // all four 1
        {{"ComboBox37", "Микрогематурия"}, {"ComboBox38", "Умеренная "}, {"ComboBox44", "Нейроретинит"}}, // L 2, H 2
    };
    for (const auto &picks : ties) {
        calculate(picks);
        EXPECT_EQ(conclusion(), "") << picks.front().first.toStdString();
        EXPECT_FALSE(find<QPushButton>(form, n::formsAgain)->isHidden());
        press(form, n::formsAgain);
    }
}

TEST_F(ChronicForms, PagesOwnCountersAreNotTouchedByOtherSections)
{
    showPage(form, n::exacerbationPage);
    choose(form, "ComboBox1", 0);
    showPage(form, n::formsPage);
    calculate({{"ComboBox43", "Выражена"}});
    EXPECT_EQ(conclusion(), spaces(6) + "Смешанная форма хронического гломерулонефрита!");
    EXPECT_EQ(textOf(form, n::formsTitle), "Диагностика основных форм хронического гломерулонефрита:");
}

} // namespace
} // namespace tes::test
