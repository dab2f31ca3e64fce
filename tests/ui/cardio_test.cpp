// The cardiovascular screen driven through its widgets: side buttons and the
// pages they keep, the heart failure hover lists, and the four two-way
// differentials with their percent panels, each counting only its own page.

#include "framework/widgets/textbox.h"
#include "screens/cardiovascular/cardiovascular_names.h"
#include "tests/ui/pages/cardiovascular.h"

#include <QCursor>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tes::test {
namespace {

namespace n = cardio::names;

// A tally page of the screen and what it writes.
struct TallyCase {
    // Tests the cardiovascular screen through its widgets. CardioTally runs the same checks over
    // four two-way tally pages described by a TallyCase: findings chosen on item 0 vote for the
    // first side, item 1 for the second, and calculate() writes a conclusion, two truncated
    // percentage shares and two bars, while again() resets the page. Cardio uses the
    // pages::Cardiovascular helpers to drive the side buttons, page switching and the isolation of
    // each page's tally. HeartFailure parks the cursor and waits for the window before its hover
    // tests on the two classification lists.
    pages::TallyControls page;
    // The caption of the calculate button differs between pages ("Расчет!" on the exertional
    // page), so it is kept per case.
    QString calcText;
    // Empty for the ECG page, which writes shares only; conclusion() then stays "" in every test.
    QString firstConclusion, secondConclusion;
};

// Lets googletest name the failing parameter by its page instead of dumping the struct bytes.
void PrintTo(const TallyCase &c, std::ostream *os) { *os << c.page.page.toStdString(); }

const TallyCase kExertional{pages::Cardiovascular::exertional(), "Расчет!", "Стенокардия напряжения!",
                            "Вазоспастическая стенокардия!"};
const TallyCase kMicrovascular{pages::Cardiovascular::microvascular(), "Расчет", "Микроваскулярная стенокардия!",
                               "Атеросклеротическая стенокардия!"};
const TallyCase kEcg{pages::Cardiovascular::ecg(), "Расчет", QString(), QString()};
const TallyCase kAsthma{pages::Cardiovascular::asthma(), "Расчет", "Бронхиальная астма!",
                        "Сердечная астма при инфаркте миокарда!"};

// Each test gets a fresh page and its own message catcher.
class CardioTally : public ::testing::TestWithParam<TallyCase> {
protected:
    // `p` must be declared before `page`: members are initialised in declaration order, and `page`
    // is built from `p.page`.
    const TallyCase &p = GetParam();
    pages::TallyPage page{Screen::cardiovascular, p.page};
    // Collects the floating point messages the screen shows, such as the one raised when nothing
    // has been counted.
    MessageCatcher catcher;

    // `first` findings on their first item, then `second` on their second.
    void vote(int first, int second)
    {
        // Uses findings 0 to first − 1 for side one; first + second must not exceed the page's
        // number of findings.
        for (int i = 0; i < first; ++i)
            page.choose(page.is.findings[i], 0);
        for (int i = first; i < first + second; ++i)
            page.choose(page.is.findings[i], 1);
    }
    // With nothing chosen, the selector's text is its prompt.
    QString prompt(int i) const { return page.text(page.is.findings[i]); }
};

// Before any vote, calculate is offered, again is hidden, and the two shares are empty rather than
// "0".
TEST_P(CardioTally, StartsWithCalculateAndEmptyResults)
{
    EXPECT_EQ(page.text(page.is.calculate), p.calcText);
    EXPECT_EQ(page.text(page.is.again), "Еще раз!");
    EXPECT_TRUE(page.offersCalculate());
    EXPECT_FALSE(page.offersAgain());
    EXPECT_EQ(page.conclusion(), "");
    EXPECT_EQ(page.shares(), QStringList({"", ""}));
    EXPECT_EQ(page.bars(), QList<int>({0, 0}));
}

// Two votes against one: the shares are truncated (66 and 33, not 67).
TEST_P(CardioTally, TwoAgainstOneShowsTruncatedShares)
{
    // 2 / 3 = 66,7 is written as 66 and 1 / 3 as 33, so the shares add to 99.
    vote(2, 1);
    page.calculate();
    EXPECT_EQ(page.conclusion(), p.firstConclusion);
    EXPECT_EQ(page.shares(), QStringList({"66", "33"}));
    EXPECT_EQ(page.bars(), QList<int>({66, 33}));
    EXPECT_FALSE(page.offersCalculate());
    EXPECT_TRUE(page.offersAgain());
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_P(CardioTally, SecondLeadsAndATieWritesNoConclusion)
{
    vote(1, 2);
    page.calculate();
    EXPECT_EQ(page.conclusion(), p.secondConclusion);
    EXPECT_EQ(page.shares(), QStringList({"33", "66"}));
    // Clears the page before the tie; otherwise the new choices would be lost while the result
    // shows.
    page.again();

    // A tie of 1 against 1 gives 50 and 50 but names neither side.
    vote(1, 1);
    page.calculate();
    EXPECT_EQ(page.conclusion(), "");
    EXPECT_EQ(page.shares(), QStringList({"50", "50"}));
    EXPECT_EQ(page.bars(), QList<int>({50, 50}));
}

// One side without a vote gets 0; the other all of it.
TEST_P(CardioTally, AnotherItemInTheSameSelectorReplacesTheFirst)
{
    page.choose(page.is.findings[0], 0);
    // Choosing item 1 on the same selector moves its single vote to side two, giving 0 against 1.
    page.choose(page.is.findings[0], 1);
    page.calculate();
    EXPECT_EQ(page.conclusion(), p.secondConclusion);
    EXPECT_EQ(page.shares(), QStringList({"0", "100"}));
    EXPECT_EQ(page.bars(), QList<int>({0, 100}));
}

// Nothing counted: the invalid operation message, nothing written, and
// "Расчет" still showing.
TEST_P(CardioTally, EmptyTallyShowsTheInvalidOperationAndKeepsCalculate)
{
    // 0 votes out of 0 makes the share a 0 / 0 division, which shows this message and leaves the
    // page unchanged.
    page.calculate();
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_EQ(page.conclusion(), "");
    EXPECT_EQ(page.shares(), QStringList({"", ""}));
    EXPECT_EQ(page.bars(), QList<int>({0, 0}));
    EXPECT_TRUE(page.offersCalculate());
    EXPECT_FALSE(page.offersAgain());
}

// Again empties the results and restores the prompts; choices made while
// the result showed are gone with them.
TEST_P(CardioTally, AgainRestoresPromptsAndForgetsChoicesMadeMeanwhile)
{
    // The prompts are read before any choice, to compare them after again().
    const QString first = prompt(0), third = prompt(2);
    vote(2, 1);
    page.calculate();
    // This choice is made while the result shows, and again() must drop it.
    page.choose(page.is.findings[2], 0); // while the result shows
    page.again();
    EXPECT_EQ(prompt(0), first);
    EXPECT_EQ(prompt(2), third);
    // Index −1 means no item is chosen and the prompt shows.
    EXPECT_EQ(page.selector(page.is.findings[2])->currentIndex(), -1);
    EXPECT_EQ(page.conclusion(), "");
    EXPECT_EQ(page.shares(), QStringList({"", ""}));
    EXPECT_EQ(page.bars(), QList<int>({0, 0}));
    EXPECT_TRUE(page.offersCalculate());
    EXPECT_FALSE(page.offersAgain());

    // The invalid operation message proves that again() also forgot the three earlier votes, not
    // only the late one.
    page.calculate();
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_TRUE(page.offersCalculate());
}

TEST_P(CardioTally, ResultSurvivesClosingAndReopening)
{
    vote(2, 1);
    page.calculate();
    page.close();
    // Reopening returns the same dialog object, so the page helper still points at live widgets.
    QDialog *again = open(Screen::cardiovascular);
    EXPECT_EQ(again, page.form);
    EXPECT_EQ(page.conclusion(), p.firstConclusion);
    EXPECT_EQ(page.shares(), QStringList({"66", "33"}));
    EXPECT_TRUE(page.offersAgain());
    // The first selector still shows the item it was given, not its prompt.
    EXPECT_EQ(prompt(0), page.selector(page.is.findings[0])->itemText(0));
}

// The parameter name in test output is the page name.
INSTANTIATE_TEST_SUITE_P(Pages, CardioTally, ::testing::Values(kExertional, kMicrovascular, kEcg, kAsthma),
                         [](const auto &info) { return info.param.page.page.toStdString(); });

class Cardio : public ::testing::Test, protected pages::Cardiovascular {
protected:
    MessageCatcher catcher;
};

// Only the heart failure group is visible at start; each side button shows its own group and hides
// the others.
TEST_F(Cardio, SideButtonsShowOneGroupAndItsFirstPage)
{
    EXPECT_EQ(form->windowTitle(), "Сердечно-сосудистая система:");
    EXPECT_EQ(text(n::heartFailureButton), "СН");
    EXPECT_EQ(text(n::anginaButton), "Стенокардия");
    EXPECT_EQ(text(n::infarctionButton), "ИМ");
    // The three page groups stand on one another in the panel beside the strip.
    auto *area = control<QWidget>(n::groupPanel);
    ASSERT_NE(area, nullptr);
    // All three groups share one parent, so only one can take the space at a time.
    for (const QString &g : {n::heartFailureGroup, n::anginaGroup, n::infarctionGroup})
        EXPECT_EQ(group(g)->parentWidget(), area) << g.toStdString();
    EXPECT_FALSE(group(n::heartFailureGroup)->isHidden());
    EXPECT_TRUE(group(n::anginaGroup)->isHidden());
    EXPECT_TRUE(group(n::infarctionGroup)->isHidden());

    press(n::infarctionButton);
    EXPECT_TRUE(group(n::heartFailureGroup)->isHidden());
    EXPECT_FALSE(group(n::infarctionGroup)->isHidden());
    // The infarction group first opens on its asthma page, which is tab 1, not tab 0.
    EXPECT_EQ(pageShown(n::infarctionGroup), n::asthmaPage);
    EXPECT_EQ(group(n::infarctionGroup)->tabText(1), "Сердечная и бронхиальная астма:");
    EXPECT_EQ(group(n::infarctionGroup)->tabText(0), "ЭКГ при ТЭЛА и заднедиафрагмальном ИМ:");

    press(n::anginaButton);
    EXPECT_TRUE(group(n::infarctionGroup)->isHidden());
    EXPECT_FALSE(group(n::anginaGroup)->isHidden());
    EXPECT_EQ(pageShown(n::anginaGroup), n::exertionalPage);
    EXPECT_EQ(group(n::anginaGroup)->tabText(0), "Вазоспастическая и стенокардия напряжения:");
    EXPECT_EQ(group(n::anginaGroup)->tabText(1), "Микроваскулярная и атеросклеротическая стенокардия:");

    press(n::heartFailureButton);
    EXPECT_FALSE(group(n::heartFailureGroup)->isHidden());
    EXPECT_TRUE(group(n::anginaGroup)->isHidden());
    EXPECT_EQ(group(n::heartFailureGroup)->tabText(0), "СН:");
}

TEST_F(Cardio, SideButtonsKeepEachGroupsPageAndResults)
{
    press(n::anginaButton);
    // Pages are switched before the group is hidden, to see that each group keeps its own page.
    show(group(n::anginaGroup)->widget(1));
    press(n::infarctionButton);
    show(group(n::infarctionGroup)->widget(0));
    // A single vote for the first side makes the embolism share 100.
    choose(n::qWave, 0);
    press(n::ecgCalc);
    press(n::heartFailureButton);
    press(n::anginaButton);
    EXPECT_EQ(pageShown(n::anginaGroup), n::microvascularPage);
    press(n::infarctionButton);
    EXPECT_EQ(pageShown(n::infarctionGroup), n::ecgPage);
    // The ECG result is still shown after the round trip through the other groups.
    EXPECT_EQ(text(n::embolismShare), "100");
}

// The angina page's votes are its own: the asthma page counts nothing of
// them, and the angina page still has them afterwards.
TEST_F(Cardio, EachPageCountsOnlyItsOwnSelectors)
{
    show(n::exertionalPage);
    // Two votes for the first side and one for the second, placed only on the exertional page.
    choose(n::attackTrigger, 0);
    choose(n::attackTime, 0);
    choose(n::painRiseAndFall, 1);
    show(n::asthmaPage);
    // The asthma page has no votes of its own, so its calculate hits the 0 / 0 case.
    press(n::asthmaCalc);
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_EQ(text(n::asthmaResult), "");
    EXPECT_EQ(text(n::bronchialShare), "");

    show(n::exertionalPage);
    press(n::exertionalCalc);
    EXPECT_EQ(text(n::exertionalResult), "Стенокардия напряжения!");
    // 2 against 1 gives 66 and 33.
    EXPECT_EQ(text(n::exertionalShare), "66");
    EXPECT_EQ(text(n::vasospasticShare), "33");

    // A Calculate on one page leaves another page's choices counting.
    show(n::asthmaPage);
    // One vote for the asthma page's second side.
    choose(n::history, 1);
    show(n::microvascularPage);
    choose(n::riskFactors, 0);
    // One vote for the microvascular page's first side; this calculate must not clear the asthma
    // vote.
    press(n::microvascularCalc);
    show(n::asthmaPage);
    press(n::asthmaCalc);
    // 0 against 1 gives the second conclusion and 100 for the cardiac side.
    EXPECT_EQ(text(n::asthmaResult), "Сердечная астма при инфаркте миокарда!");
    EXPECT_EQ(text(n::cardiacShare), "100");
    EXPECT_EQ(text(n::microvascularResult), "Микроваскулярная стенокардия!");
}

// Three votes against two on the page without a conclusion label.
TEST_F(Cardio, EcgPageShowsSharesOnly)
{
    show(n::ecgPage);
    // Three first-side votes against two: 3 / 5 = 60 and 2 / 5 = 40, exact, so truncation does not
    // show.
    for (int i : {0, 1, 2})
        choose(ecgFindings[i], 0);
    for (int i : {3, 4})
        choose(ecgFindings[i], 1);
    press(n::ecgCalc);
    EXPECT_EQ(text(n::embolismShare), "60");
    EXPECT_EQ(text(n::posteriorShare), "40");
    EXPECT_EQ(bar(n::embolismBar), 60);
    EXPECT_EQ(bar(n::posteriorBar), 40);
    EXPECT_EQ(text(n::embolismCaption), "ТЭЛА:");
    EXPECT_EQ(text(n::posteriorCaption), "Заднедиафрагмальный ИМ:");
    EXPECT_EQ(control<QGroupBox>(n::ecgPercent)->title(), "Процентное соотношение:");
}

TEST_F(Cardio, SelectorsShowTheirPromptsAndItems)
{
    auto *st = control<QComboBox>(n::exertionalEcg);
    // With nothing chosen, the selector shows its prompt, which is not one of its items.
    EXPECT_EQ(st->currentText(), "Изменения ЭКГ:");
    EXPECT_EQ(st->itemText(0), "Депрессия сегмента ST");
    EXPECT_EQ(st->itemText(1), "Подъем сегмента ST");
    // The trailing space is part of the item text.
    EXPECT_EQ(control<QComboBox>(n::sex)->itemText(0), "Женский ");
    EXPECT_EQ(control<QComboBox>(n::dyspnoea)->itemText(1),
              "Смешанная или инспираторная (\"невозможно вдохнуть\") , клокочущее дыхание");
    EXPECT_EQ(control<QComboBox>(n::furosemide)->currentText(), "Введение фуросемида в вену:");
    EXPECT_EQ(text(n::asthmaTitle), "Дифференциальная диагностика сердечной и бронхиальной астмы:");
    EXPECT_EQ(text(n::cardiacCaption), "Сердечная астма при ИМ:");
}

// The heart failure page: hovering a New York class writes its definition
// and terminology into line 0 of the two memos; hovering a Killip class
// writes frequency and mortality; the groups around the classes clear them.
class HeartFailure : public Cardio {
protected:
    void SetUp() override
    {
        // Parks the cursor off the window so that no class starts out hovered.
        QCursor::setPos(-100, -100);
        // Hover events need a window that is on screen, so the tests wait for it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        press(n::heartFailureButton);
    }
};

TEST_F(HeartFailure, NewYorkClassesFillLineZeroOfBothMemos)
{
    const struct {
        QString label, caption, definition, terms;
    } classes[] = {
        {n::nyhaClasses[0], "I     ", "  Больные с заболеванием сердца, но без ограничения физической активности.",
         "  Бессимптомная дисфункция левого желудочка."},
        {n::nyhaClasses[1], "II    ",
         "  Больные с заболеванием сердца, вызывающим небольшие ограничения физической активности.",
         "  Легкая сердечная недостаточность."},
        {n::nyhaClasses[2], "III   ",
         "  Больные с заболеванием сердца, вызывающим значительное ограничение физической активности.",
         "  Сердечная недостаточность средней степени тяжести."},
        {n::nyhaClasses[3], "IV   ",
         "  Больные с заболеванием сердца, у которых выполнение минимальной физической нагрузки вызывает "
         "дискомфорт.",
         "  Тяжелая сердечная недостаточность."},
    };
    // The memos start with one empty line, not with no lines.
    EXPECT_EQ(memo(n::nyhaDefinition), QStringList({""}));
    EXPECT_EQ(memo(n::nyhaTerms), QStringList({""}));
    EXPECT_TRUE(hidden(n::nyhaStore));
    for (const auto &c : classes) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(text(c.label), c.caption);
        hover(control(c.label));
        EXPECT_EQ(memo(n::nyhaDefinition), QStringList({c.definition}));
        EXPECT_EQ(memo(n::nyhaTerms), QStringList({c.terms}));
        // The hovered class turns red.
        EXPECT_EQ(colourOf(c.label), QColor(255, 0, 0));
    }
    // After the later classes were hovered, the first is blue again, so leaving a class restores
    // its colour.
    EXPECT_EQ(colourOf(n::nyhaClasses[0]), QColor(0, 0, 255));

    // Moving over the group around the classes clears both memos and restores the last class's
    // colour.
    moveOverCorner(n::nyhaClassGroup);
    EXPECT_EQ(memo(n::nyhaDefinition), QStringList({""}));
    EXPECT_EQ(memo(n::nyhaTerms), QStringList({""}));
    EXPECT_EQ(colourOf(n::nyhaClasses[3]), QColor(0, 0, 255));
}

TEST_F(HeartFailure, KillipClassesFillFrequencyAndMortality)
{
    const struct {
        QString label, caption, frequency, mortality;
    } classes[] = {
        {n::killipClasses[0], "I. Клинических признаков СН нет. ", "     33%", "      6%"},
        {n::killipClasses[1], "II. Умеренная СН.", "     38%", "     17%"},
        {n::killipClasses[2], "III. Отек легких.", "     10%", "     38%"},
        {n::killipClasses[3], "IV. Кардиогенный шок.", "     19%", "     81%"},
    };
    // Both fields start empty.
    EXPECT_EQ(text(n::frequency), "");
    EXPECT_EQ(text(n::mortality), "");
    for (const auto &c : classes) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(text(c.label), c.caption);
        hover(control(c.label));
        EXPECT_EQ(text(n::frequency), c.frequency);
        EXPECT_EQ(text(n::mortality), c.mortality);
    }
    // Moves over a class keep the values; moves over the group around clear them.
    hover(control(n::killipClasses[3]), {6, 4});
    EXPECT_EQ(text(n::mortality), "     81%");
    moveOverCorner(n::killipClassGroup);
    EXPECT_EQ(text(n::frequency), "");
    EXPECT_EQ(text(n::mortality), "");
    // The New York memos are not the Killip list's.
    hover(control(n::nyhaClasses[0]));
    moveOverCorner(n::killipClassGroup);
    EXPECT_EQ(memo(n::nyhaTerms), QStringList({"  Бессимптомная дисфункция левого желудочка."}));
}

TEST_F(HeartFailure, TitlesAndGroups)
{
    EXPECT_EQ(text(n::nyhaTitle), "Классификация сердечной недостаточности Нью-Йоркской ассоциации кардиологов:");
    EXPECT_EQ(text(n::nyhaClassGroup), "Функциональный класс:");
    EXPECT_EQ(text(n::nyhaDefinitionGroup), "Определение:");
    EXPECT_EQ(text(n::nyhaTermsGroup), "Терминология:");
    EXPECT_EQ(text(n::killipTitle), "Классификация сердечной недостаточности при инфаркте миокарда:");
    EXPECT_EQ(text(n::killipClassGroup), "Степень сердечной недостаточности:");
    EXPECT_EQ(text(n::frequencyGroup), "Частота:");
    EXPECT_EQ(text(n::mortalityGroup), "Смертность:");
    // The panel is looked up by object name, so renaming it breaks this check.
    EXPECT_NE(form->findChild<QWidget *>(n::killipPanel), nullptr);
}

} // namespace
} // namespace tes::test
