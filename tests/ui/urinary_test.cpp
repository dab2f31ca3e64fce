// The urinary screen driven through its widgets: five two-way kidney
// differentials (two of them on one page) and the four forms of chronic
// glomerulonephritis, each section counting only its own selectors.

#include "screens/urinary/urinary_names.h"
#include "tests/ui/pages/urinary.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>

#include <map>

namespace tes::test {
namespace {

namespace n = kidney::names;

// One KidneySection parameter: id names the instance, controls are that section's selectors and
// buttons, firstConclusion is expected after vote(2, 1) and secondConclusion after vote(1, 2).
struct Section {
    const char *id;
    pages::TallyControls controls;
    QString firstConclusion, secondConclusion;
};
// gtest calls PrintTo for a parameter in failure messages; printing only the id replaces its
// default dump of the struct's bytes.
void PrintTo(const Section &s, std::ostream *os) { *os << s.id; }

// The leading spaces differ by section and by conclusion and are part of the expected text;
// Pyelonephritis, Stasis and Chronic have none before their first conclusion.
const Section kSections[] = {
    {"Exacerbation", pages::Urinary::exacerbation(), spaces(18) + "Острый гломерулонефрит!",
     "Обострение хронического гломерулонефрита!"},
    {"Pyelonephritis", pages::Urinary::pyelonephritis(), "Острый гломерулонефрит!", spaces(4) + "Острый пиелонефрит!"},
    {"RenalFailure", pages::Urinary::renalFailure(), spaces(9) + "Острый гломерулонефрит!",
     "Острая почечная недостаточность!"},
    {"Stasis", pages::Urinary::stasis(), "Острый гломерулонефрит!", spaces(7) + "Застойная почка!"},
    {"Chronic", pages::Urinary::chronic(), "Хронический гломерулонефрит!", spaces(4) + "Хронический пиелонефрит!"},
};

class KidneySection : public ::testing::TestWithParam<Section>, protected pages::TallyPage {
protected:
    // GetParam is usable in the constructor, so the page object is set up with this section's
    // controls before the test body runs.
    KidneySection() : pages::TallyPage(Screen::urinary, GetParam().controls) {}
    // Members are built after the TallyPage base, so the catcher records messages from the test
    // body, not from building the page.
    MessageCatcher catcher;
    const Section &s = GetParam();
};

// Each conclusion with its leading spaces; a tie and an empty tally write
// nothing but still swap the buttons.
TEST_P(KidneySection, StrictLeaderWritesItsConclusion)
{
    EXPECT_EQ(text(is.calculate), "Расчет");
    EXPECT_TRUE(offersCalculate());
    EXPECT_FALSE(offersAgain());
    EXPECT_EQ(conclusion(), "");

    vote(2, 1);
    calculate();
    EXPECT_EQ(conclusion(), s.firstConclusion);
    // Calculating leaves the choice in place: the selector still shows its first item.
    EXPECT_EQ(text(is.findings[0]), selector(is.findings[0])->itemText(0)); // still chosen
    EXPECT_FALSE(offersCalculate());
    EXPECT_TRUE(offersAgain());
    again();
    EXPECT_EQ(conclusion(), "");

    // The reverse tally, expected to give the second conclusion.
    vote(1, 2);
    calculate();
    EXPECT_EQ(conclusion(), s.secondConclusion);
    again();

    // A 2-2 tie writes nothing yet still offers Again.
    vote(2, 2);
    calculate();
    EXPECT_EQ(conclusion(), "");
    EXPECT_TRUE(offersAgain());
    again();

    // Nothing chosen since Again: an empty tally, also written as nothing.
    calculate();
    EXPECT_EQ(conclusion(), "");
    EXPECT_TRUE(offersAgain());
    // The whole sequence must produce no error message.
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// "Нет" then "Есть" in one selector: only the choice shown counts.
TEST_P(KidneySection, AnotherItemInTheSameSelectorReplacesTheFirst)
{
    choose(is.findings[0], 0);
    // Only the second choice counts: the result equals the one a tally led by the second side
    // gives.
    choose(is.findings[0], 1);
    calculate();
    EXPECT_EQ(conclusion(), s.secondConclusion);
}

// Again restores the prompts; choices made while the result showed go
// with them.
TEST_P(KidneySection, AgainForgetsChoicesMadeWhileTheResultShowed)
{
    // The prompt is captured before any choice, for comparison after Again.
    const QString prompt = text(is.findings[1]);
    vote(2, 1);
    calculate();
    // These choices are made while the result is shown.
    choose(is.findings[1], 1);
    choose(is.findings[2], 1);
    again();
    EXPECT_EQ(text(is.findings[1]), prompt);
    // Index -1: the restored prompt is not a chosen item.
    EXPECT_EQ(selector(is.findings[1])->currentIndex(), -1);
    EXPECT_TRUE(offersCalculate());
    // The forgotten choices leave an empty tally, so nothing is written.
    calculate();
    EXPECT_EQ(conclusion(), "");
}

TEST_P(KidneySection, ResultSurvivesClosingAndReopening)
{
    vote(1, 2);
    calculate();
    // The screens are rebuilt only between tests, so open returns the same dialog, still holding
    // its result.
    form->close();
    EXPECT_EQ(open(Screen::urinary), form);
    EXPECT_EQ(conclusion(), s.secondConclusion);
    EXPECT_TRUE(offersAgain());
}

// The generator names each instance by its id, as in
// Sections/KidneySection.StrictLeaderWritesItsConclusion/Exacerbation.
INSTANTIATE_TEST_SUITE_P(Sections, KidneySection, ::testing::ValuesIn(kSections),
                         [](const auto &info) { return std::string(info.param.id); });

class Urinary : public ::testing::Test, protected pages::Urinary {
protected:
    // A member, so its sink covers the body of every Urinary test and every test derived from it.
    MessageCatcher catcher;
};

TEST_F(Urinary, ScreenTabsAndTitles)
{
    EXPECT_EQ(form->windowTitle(), "Мочевыделительная система:");
    // The local named tabs is already in scope in its own initializer, so the page object's tabs()
    // must be reached through this->.
    QTabWidget *tabs = this->tabs();
    EXPECT_EQ(tabs->currentWidget()->objectName(), n::exacerbationPage);
    EXPECT_EQ(tabs->tabText(0), "Острый и хрон. гломерулонефрит");
    EXPECT_EQ(tabs->tabText(1), "Острый гломерулонефрит и пиелонефрит");
    EXPECT_EQ(tabs->tabText(2), "острый гломерулонефрит, ОПН, \"застояная почка\"");
    EXPECT_EQ(tabs->tabText(3), "Формы хр. гломерулонефрита:");
    EXPECT_EQ(tabs->tabText(4), "Хр. гломерулонефрит и хр. пиелонефрит");
    EXPECT_EQ(text(n::exacerbationTitle),
              " Дифференциальный диагноз острого и обострения хронического гломерулонефрита: ");
    EXPECT_EQ(text(n::renalFailureTitle),
              " Дифференциальный диагноз острого гломерулонефрита и острой почечной недостаточности: ");
    EXPECT_EQ(text(n::stasisSigns),
              spaces(18) + "Дифференциальный диагноз острого гломерулонефрита и \"застойной почки\":" + spaces(19));
    EXPECT_EQ(text(n::chronicTitle),
              "Дифференциальная диагностика хронического гломерулонефрита и хронического пиелонефрита:");
    EXPECT_EQ(text(n::streptococcalLink), "Хронологическая связь со стрептококковой инфекцией");
    // The expected item text includes its trailing space.
    EXPECT_EQ(control<QComboBox>(n::pyelonephritisOedema)->itemText(0), "Да ");
}

// The five tab captions wrap onto two rows of tab buttons, all visible at once.
TEST_F(Urinary, TabsWrapOntoTwoRows)
{
    // Waits until the window is exposed, so layout has placed the tab buttons and their y
    // positions are final.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QTabWidget *tabs = this->tabs();
    std::map<QString, QToolButton *> buttons;
    // Visible tool buttons are keyed by their text; a duplicate text would keep only the last
    // button found.
    for (QToolButton *b : form->findChildren<QToolButton *>())
        if (b->isVisible())
            buttons[b->text()] = b;
    // Every tab caption needs a visible button, which shows that both rows are displayed at once.
    for (int i = 0; i < tabs->count(); ++i)
        ASSERT_TRUE(buttons.count(tabs->tabText(i))) << tabs->tabText(i).toStdString();
    QToolButton *forms = buttons["Формы хр. гломерулонефрита:"];
    QToolButton *first = buttons["Острый и хрон. гломерулонефрит"];
    EXPECT_GT(forms->y(), first->y()); // on the second row
    EXPECT_TRUE(first->isChecked());
    // Clicking the second-row button must switch the tab widget and move the checked mark.
    QTest::mouseClick(forms, Qt::LeftButton);
    EXPECT_EQ(tabs->currentWidget()->objectName(), n::formsPage);
    EXPECT_TRUE(forms->isChecked());
    // Switching through show rather than a button still moves the checked mark off the forms
    // button.
    show(n::chronicPage);
    EXPECT_TRUE(buttons["Хр. гломерулонефрит и хр. пиелонефрит"]->isChecked());
    EXPECT_FALSE(forms->isChecked());
}

// The restored prompt of the urine findings differs from its first one.
TEST_F(Urinary, AgainRestoresTheAlteredPromptOfTheUrineCombinations)
{
    // The prompt before and after Again differ in the ending of the first word, so the test tells
    // the restored prompt from the first one.
    show(n::pyelonephritisPage);
    EXPECT_EQ(text(n::urineFindings), "Сочетания патологических проявлений в моче:");
    choose(n::urineFindings, 0);
    press(n::pyelonephritisCalc);
    EXPECT_EQ(text(n::pyelonephritisResult), "Острый гломерулонефрит!");
    press(n::pyelonephritisAgain);
    EXPECT_EQ(text(n::urineFindings), "Сочетание патологических проявлений в моче:");
    // Another selector on the same section also gets its prompt back.
    EXPECT_EQ(text(n::pyelonephritisUltrasound), "УЗИ почек:");
}

// Choices on one section are not votes of another: the sections that shared
// one pair of counters each count their own.
TEST_F(Urinary, EachSectionCountsOnlyItsOwnSelectors)
{
    show(n::exacerbationPage);
    // Two choices made only on the exacerbation page.
    choose(n::streptococcalLink, 1);
    choose(n::antibodyTitreRise, 1);
    show(n::chronicPage);
    // Chronic, renal failure and stasis calculate with no choice of their own; empty results show
    // the exacerbation choices did not reach them.
    press(n::chronicCalc);
    EXPECT_EQ(text(n::chronicResult), "");
    show(n::failureStasisPage);
    press(n::renalFailureCalc);
    press(n::stasisCalc);
    EXPECT_EQ(text(n::renalFailureResult), "");
    EXPECT_EQ(text(n::stasisResult), "");
    show(n::exacerbationPage);
    press(n::exacerbationCalc);
    // The exacerbation section itself does count the two choices.
    EXPECT_EQ(text(n::exacerbationResult), "Обострение хронического гломерулонефрита!");

    // The two sections of one page do not mix either.
    show(n::failureStasisPage);
    // Both sections of the page are reset before the next check.
    press(n::renalFailureAgain);
    press(n::stasisAgain);
    // One stasis choice: renal failure, on the same page, still writes nothing, while stasis
    // writes its conclusion.
    choose(n::stasisHistory, 1);
    press(n::renalFailureCalc);
    EXPECT_EQ(text(n::renalFailureResult), "");
    press(n::stasisCalc);
    EXPECT_EQ(text(n::stasisResult), spaces(7) + "Застойная почка!");
    EXPECT_TRUE(catcher.messages.isEmpty());
}

class ChronicForms : public Urinary {
protected:
    // Every ChronicForms test starts with the forms page shown.
    void SetUp() override { show(n::formsPage); }
    void calculate(const std::vector<std::pair<QString, QString>> &picks)
    {
        // Each item is chosen by its text through pick, then the forms calculation button is
        // pressed.
        for (const auto &[selector, item] : picks)
            pick(selector, item);
        press(n::formsCalc);
    }
    QString conclusion() const { return text(n::formsResult); }
};

TEST_F(ChronicForms, EachFormWinsWithAStrictMaximum)
{
    const struct {
        std::vector<std::pair<QString, QString>> picks;
        QString conclusion;
    } cases[] = {
        {{{n::formsOedema, "Периодическая пастозность"}}, spaces(6) + "Латентная форма хронического гломерулонефрита!"},
        {{{n::formsHypertension, "Выражена"}, {n::formsAnaemia, "Истинная"}},
         "Гипертоническая форма хронического гломерулонефрита!"},
        {{{n::hypercholesterolaemia, "Значительная"}, {n::cylindruria, "Все виды цилиндров"}},
         spaces(2) + "Нефротическая форма хронического гломерулонефрита!"},
        {{{n::kidneyFunction, "Олигурия и недостаточность концентрационной функции почек "}},
         spaces(6) + "Смешанная форма хронического гломерулонефрита!"},
    };
    // SCOPED_TRACE adds the expected conclusion to any failure in the loop; pressing Again after
    // each case empties the result before the next case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.conclusion.toStdString());
        calculate(c.picks);
        EXPECT_EQ(conclusion(), c.conclusion);
        press(n::formsAgain);
        EXPECT_EQ(conclusion(), "");
    }
}

// Only a strict maximum writes: a pair tied at the top, and all four tied,
// write nothing, whichever form comes first.
TEST_F(ChronicForms, TiesAtTheTopWriteNothing)
{
    const std::vector<std::pair<QString, QString>> ties[] = {
        {{n::formsHypertension, "Выражена"}},                                // H 1, M 1
        {{n::formsHaematuria, "Микрогематурия"}},                            // L 1, N 1: latent comes first
        {{n::albuminuria, "Умеренная "}, {n::hypoproteinaemia, "Выражена"}}, // all four 1
        {{n::formsHaematuria, "Микрогематурия"},
         {n::albuminuria, "Умеренная "},
         {n::fundusVessels, "Нейроретинит"}}, // L 2, H 2
    };
    // Again is pressed after each tie, so the picks of one tie do not add to the next.
    for (const auto &picks : ties) {
        calculate(picks);
        EXPECT_EQ(conclusion(), "") << picks.front().first.toStdString();
        // A tie writes nothing but still shows the Again button.
        EXPECT_FALSE(control<QPushButton>(n::formsAgain)->isHidden());
        press(n::formsAgain);
    }
}

TEST_F(ChronicForms, PagesOwnCountersAreNotTouchedByOtherSections)
{
    show(n::exacerbationPage);
    // A choice on another page before the forms calculation must not change the forms result: one
    // anaemia pick alone gives the expected single conclusion.
    choose(n::streptococcalLink, 0);
    show(n::formsPage);
    calculate({{n::formsAnaemia, "Выражена"}});
    EXPECT_EQ(conclusion(), spaces(6) + "Смешанная форма хронического гломерулонефрита!");
    EXPECT_EQ(text(n::formsTitle), "Диагностика основных форм хронического гломерулонефрита:");
}

} // namespace
} // namespace tes::test
