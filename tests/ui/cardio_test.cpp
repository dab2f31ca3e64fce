// The cardiovascular screen driven through its widgets: side buttons and the
// pages they keep, the heart failure hover lists, and the four two-way
// differentials with their percent panels, each counting only its own page.

#include "framework/widgets/textbox.h"
#include "screens/cardiovascular/cardiovascular_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCursor>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tes::test {
namespace {

namespace n = cardio::names;

// A tally page of the screen: its controls and what it writes.
struct TallyPage {
    const char *page;
    QString calc, again, calcText;
    QString result; // empty: the page has no conclusion label
    QString firstShare, secondShare, firstBar, secondBar;
    QStringList selectors; // at least three
    QString firstConclusion, secondConclusion;
};

void PrintTo(const TallyPage &page, std::ostream *os) { *os << page.page; }

const TallyPage kExertional{"TabSheet2",         n::exertionalCalc,         n::exertionalAgain,
                            "Расчет!",           n::exertionalResult,       n::exertionalShare,
                            n::vasospasticShare, n::exertionalBar,          n::vasospasticBar,
                            combos(1, 8),        "Стенокардия напряжения!", "Вазоспастическая стенокардия!"};
const TallyPage kMicrovascular{"TabSheet3",
                               n::microvascularCalc,
                               n::microvascularAgain,
                               "Расчет",
                               n::microvascularResult,
                               n::microvascularShare,
                               n::atheroscleroticShare,
                               n::microvascularBar,
                               n::atheroscleroticBar,
                               combos(9, 16),
                               "Микроваскулярная стенокардия!",
                               "Атеросклеротическая стенокардия!"};
const TallyPage kEcg{"TabSheet4",       n::ecgCalc,     n::ecgAgain,     "Расчет",       QString(), n::embolismShare,
                     n::posteriorShare, n::embolismBar, n::posteriorBar, combos(17, 21), QString(), QString()};
const TallyPage kAsthma{"TabSheet5",     n::asthmaCalc,         n::asthmaAgain,
                        "Расчет",        n::asthmaResult,       n::bronchialShare,
                        n::cardiacShare, n::bronchialBar,       n::cardiacBar,
                        combos(22, 36),  "Бронхиальная астма!", "Сердечная астма при инфаркте миокарда!"};

class CardioTally : public ::testing::TestWithParam<TallyPage> {
protected:
    QDialog *form = open(Screen::cardiovascular);
    MessageCatcher catcher;
    const TallyPage &p = GetParam();

    void SetUp() override { showPage(form, p.page); }

    // `first` selectors on their first item, then `second` on their second.
    void vote(int first, int second)
    {
        for (int i = 0; i < first; ++i)
            choose(form, p.selectors[i], 0);
        for (int i = first; i < first + second; ++i)
            choose(form, p.selectors[i], 1);
    }
    QString conclusion() const { return p.result.isEmpty() ? QString() : textOf(form, p.result); }
    QStringList shares() const { return {textOf(form, p.firstShare), textOf(form, p.secondShare)}; }
    QList<int> bars() const { return {barOf(form, p.firstBar), barOf(form, p.secondBar)}; }
    bool calcShown() const { return !find<QPushButton>(form, p.calc)->isHidden(); }
    bool againShown() const { return !find<QPushButton>(form, p.again)->isHidden(); }
    QString prompt(int i) const { return textOf(form, p.selectors[i]); }
};

TEST_P(CardioTally, StartsWithCalculateAndEmptyResults)
{
    EXPECT_EQ(textOf(form, p.calc), p.calcText);
    EXPECT_EQ(textOf(form, p.again), "Еще раз!");
    EXPECT_TRUE(calcShown());
    EXPECT_FALSE(againShown());
    EXPECT_EQ(conclusion(), "");
    EXPECT_EQ(shares(), QStringList({"", ""}));
    EXPECT_EQ(bars(), QList<int>({0, 0}));
}

// Two votes against one: the shares are truncated (66 and 33, not 67).
TEST_P(CardioTally, TwoAgainstOneShowsTruncatedShares)
{
    vote(2, 1);
    press(form, p.calc);
    EXPECT_EQ(conclusion(), p.firstConclusion);
    EXPECT_EQ(shares(), QStringList({"66", "33"}));
    EXPECT_EQ(bars(), QList<int>({66, 33}));
    EXPECT_FALSE(calcShown());
    EXPECT_TRUE(againShown());
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_P(CardioTally, SecondLeadsAndATieWritesNoConclusion)
{
    vote(1, 2);
    press(form, p.calc);
    EXPECT_EQ(conclusion(), p.secondConclusion);
    EXPECT_EQ(shares(), QStringList({"33", "66"}));
    press(form, p.again);

    vote(1, 1);
    press(form, p.calc);
    EXPECT_EQ(conclusion(), "");
    EXPECT_EQ(shares(), QStringList({"50", "50"}));
    EXPECT_EQ(bars(), QList<int>({50, 50}));
}

// One side without a vote gets 0; the other all of it.
TEST_P(CardioTally, AnotherItemInTheSameSelectorReplacesTheFirst)
{
    choose(form, p.selectors[0], 0);
    choose(form, p.selectors[0], 1);
    press(form, p.calc);
    EXPECT_EQ(conclusion(), p.secondConclusion);
    EXPECT_EQ(shares(), QStringList({"0", "100"}));
    EXPECT_EQ(bars(), QList<int>({0, 100}));
}

// Nothing counted: the invalid operation message, nothing written, and
// "Расчет" still showing.
TEST_P(CardioTally, EmptyTallyShowsTheInvalidOperationAndKeepsCalculate)
{
    press(form, p.calc);
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_EQ(conclusion(), "");
    EXPECT_EQ(shares(), QStringList({"", ""}));
    EXPECT_EQ(bars(), QList<int>({0, 0}));
    EXPECT_TRUE(calcShown());
    EXPECT_FALSE(againShown());
}

// Again empties the results and restores the prompts; choices made while
// the result showed are gone with them.
TEST_P(CardioTally, AgainRestoresPromptsAndForgetsChoicesMadeMeanwhile)
{
    const QString first = prompt(0), third = prompt(2);
    vote(2, 1);
    press(form, p.calc);
    choose(form, p.selectors[2], 0); // while the result shows
    press(form, p.again);
    EXPECT_EQ(prompt(0), first);
    EXPECT_EQ(prompt(2), third);
    EXPECT_EQ(find<QComboBox>(form, p.selectors[2])->currentIndex(), -1);
    EXPECT_EQ(conclusion(), "");
    EXPECT_EQ(shares(), QStringList({"", ""}));
    EXPECT_EQ(bars(), QList<int>({0, 0}));
    EXPECT_TRUE(calcShown());
    EXPECT_FALSE(againShown());

    press(form, p.calc);
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_TRUE(calcShown());
}

TEST_P(CardioTally, ResultSurvivesClosingAndReopening)
{
    vote(2, 1);
    press(form, p.calc);
    form->close();
    QDialog *again = open(Screen::cardiovascular);
    EXPECT_EQ(again, form);
    EXPECT_EQ(conclusion(), p.firstConclusion);
    EXPECT_EQ(shares(), QStringList({"66", "33"}));
    EXPECT_TRUE(againShown());
    EXPECT_EQ(textOf(form, p.selectors[0]), find<QComboBox>(form, p.selectors[0])->itemText(0));
}

INSTANTIATE_TEST_SUITE_P(Pages, CardioTally, ::testing::Values(kExertional, kMicrovascular, kEcg, kAsthma),
                         [](const auto &info) { return std::string(info.param.page); });

class Cardio : public ::testing::Test {
protected:
    QDialog *form = open(Screen::cardiovascular);
    MessageCatcher catcher;
    QTabWidget *group(const QString &name) const { return find<QTabWidget>(form, name); }
    QString current(const QString &name) const { return group(name)->currentWidget()->objectName(); }
};

TEST_F(Cardio, SideButtonsShowOneGroupAndItsFirstPage)
{
    EXPECT_EQ(form->windowTitle(), "Сердечно-сосудистая система:");
    EXPECT_EQ(textOf(form, n::heartFailureButton), "СН");
    EXPECT_EQ(textOf(form, n::anginaButton), "Стенокардия");
    EXPECT_EQ(textOf(form, n::infarctionButton), "ИМ");
    // The three page groups stand on one another in the panel beside the strip.
    auto *area = find<QWidget>(form, "Panel2");
    ASSERT_NE(area, nullptr);
    for (const QString &g : {n::heartFailureGroup, n::anginaGroup, n::infarctionGroup})
        EXPECT_EQ(group(g)->parentWidget(), area) << g.toStdString();
    EXPECT_FALSE(group(n::heartFailureGroup)->isHidden());
    EXPECT_TRUE(group(n::anginaGroup)->isHidden());
    EXPECT_TRUE(group(n::infarctionGroup)->isHidden());

    press(form, n::infarctionButton);
    EXPECT_TRUE(group(n::heartFailureGroup)->isHidden());
    EXPECT_FALSE(group(n::infarctionGroup)->isHidden());
    EXPECT_EQ(current(n::infarctionGroup), n::asthmaPage);
    EXPECT_EQ(group(n::infarctionGroup)->tabText(1), "Сердечная и бронхиальная астма:");
    EXPECT_EQ(group(n::infarctionGroup)->tabText(0), "ЭКГ при ТЭЛА и заднедиафрагмальном ИМ:");

    press(form, n::anginaButton);
    EXPECT_TRUE(group(n::infarctionGroup)->isHidden());
    EXPECT_FALSE(group(n::anginaGroup)->isHidden());
    EXPECT_EQ(current(n::anginaGroup), n::exertionalPage);
    EXPECT_EQ(group(n::anginaGroup)->tabText(0), "Вазоспастическая и стенокардия напряжения:");
    EXPECT_EQ(group(n::anginaGroup)->tabText(1), "Микроваскулярная и атеросклеротическая стенокардия:");

    press(form, n::heartFailureButton);
    EXPECT_FALSE(group(n::heartFailureGroup)->isHidden());
    EXPECT_TRUE(group(n::anginaGroup)->isHidden());
    EXPECT_EQ(group(n::heartFailureGroup)->tabText(0), "СН:");
}

TEST_F(Cardio, SideButtonsKeepEachGroupsPageAndResults)
{
    press(form, n::anginaButton);
    showPage(form, group(n::anginaGroup)->widget(1));
    press(form, n::infarctionButton);
    showPage(form, group(n::infarctionGroup)->widget(0));
    choose(form, "ComboBox17", 0);
    press(form, n::ecgCalc);
    press(form, n::heartFailureButton);
    press(form, n::anginaButton);
    EXPECT_EQ(current(n::anginaGroup), n::microvascularPage);
    press(form, n::infarctionButton);
    EXPECT_EQ(current(n::infarctionGroup), n::ecgPage);
    EXPECT_EQ(textOf(form, n::embolismShare), "100");
}

// The angina page's votes are its own: the asthma page counts nothing of
// them, and the angina page still has them afterwards.
TEST_F(Cardio, EachPageCountsOnlyItsOwnSelectors)
{
    showPage(form, n::exertionalPage);
    choose(form, "ComboBox1", 0);
    choose(form, "ComboBox2", 0);
    choose(form, "ComboBox3", 1);
    showPage(form, n::asthmaPage);
    press(form, n::asthmaCalc);
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_EQ(textOf(form, n::asthmaResult), "");
    EXPECT_EQ(textOf(form, n::bronchialShare), "");

    showPage(form, n::exertionalPage);
    press(form, n::exertionalCalc);
    EXPECT_EQ(textOf(form, n::exertionalResult), "Стенокардия напряжения!");
    EXPECT_EQ(textOf(form, n::exertionalShare), "66");
    EXPECT_EQ(textOf(form, n::vasospasticShare), "33");

    // A Calculate on one page leaves another page's choices counting.
    showPage(form, n::asthmaPage);
    choose(form, "ComboBox22", 1);
    showPage(form, n::microvascularPage);
    choose(form, "ComboBox9", 0);
    press(form, n::microvascularCalc);
    showPage(form, n::asthmaPage);
    press(form, n::asthmaCalc);
    EXPECT_EQ(textOf(form, n::asthmaResult), "Сердечная астма при инфаркте миокарда!");
    EXPECT_EQ(textOf(form, n::cardiacShare), "100");
    EXPECT_EQ(textOf(form, n::microvascularResult), "Микроваскулярная стенокардия!");
}

// Three votes against two on the page without a conclusion label.
TEST_F(Cardio, EcgPageShowsSharesOnly)
{
    showPage(form, n::ecgPage);
    for (int i : {17, 18, 19})
        choose(form, QStringLiteral("ComboBox%1").arg(i), 0);
    for (int i : {20, 21})
        choose(form, QStringLiteral("ComboBox%1").arg(i), 1);
    press(form, n::ecgCalc);
    EXPECT_EQ(textOf(form, n::embolismShare), "60");
    EXPECT_EQ(textOf(form, n::posteriorShare), "40");
    EXPECT_EQ(barOf(form, n::embolismBar), 60);
    EXPECT_EQ(barOf(form, n::posteriorBar), 40);
    EXPECT_EQ(textOf(form, n::embolismCaption), "ТЭЛА:");
    EXPECT_EQ(textOf(form, n::posteriorCaption), "Заднедиафрагмальный ИМ:");
    EXPECT_EQ(find<QGroupBox>(form, n::ecgPercent)->title(), "Процентное соотношение:");
}

TEST_F(Cardio, SelectorsShowTheirPromptsAndItems)
{
    auto *st = find<QComboBox>(form, "ComboBox4");
    EXPECT_EQ(st->currentText(), "Изменения ЭКГ:");
    EXPECT_EQ(st->itemText(0), QString("Депрессия сегмента S") + QChar(0x0422)); // Cyrillic Т
    EXPECT_EQ(st->itemText(1), "Подъем сегмента ST");
    EXPECT_EQ(find<QComboBox>(form, "ComboBox10")->itemText(0), "Женский ");
    EXPECT_EQ(find<QComboBox>(form, "ComboBox27")->itemText(1),
              "Смешанная или инспираторная (\"невозможно вдохнуть\") , клокочущее дыхание");
    EXPECT_EQ(find<QComboBox>(form, "ComboBox36")->currentText(), "Введение фуросемида в вену:");
    EXPECT_EQ(textOf(form, n::asthmaTitle), "Дифференциальная диагностика сердечной и бронхиальной астмы:");
    EXPECT_EQ(textOf(form, n::cardiacCaption), "Сердечная астма при ИМ:");
}

// The heart failure page: hovering a New York class writes its definition
// and terminology into line 0 of the two memos; hovering a Killip class
// writes frequency and mortality; the groups around the classes clear them.
class HeartFailure : public Cardio {
protected:
    void SetUp() override
    {
        QCursor::setPos(-100, -100);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        press(form, n::heartFailureButton);
    }
    QWidget *w(const QString &name) const { return find<QWidget>(form, name); }
    QStringList memo(const QString &name) const { return linesOf(find<QPlainTextEdit>(form, name)); }
};

TEST_F(HeartFailure, NewYorkClassesFillLineZeroOfBothMemos)
{
    const struct {
        QString label, caption, definition, terms;
    } classes[] = {
        {"Label2", "I     ", "  Больные с заболеванием сердца, но без ограничения физической активности.",
         "  Бессимптомная дисфункция левого желудочка."},
        {"Label3", "II    ", "  Больные с заболеванием сердца, вызывающим небольшие ограничения физической активности.",
         "  Легкая сердечная недостаточность."},
        {"Label4", "III   ",
         "  Больные с заболеванием сердца, вызывающим значительное ограничение физической активности.",
         "  Сердечная недостаточность средней степени тяжести."},
        {"Label5", "IV   ",
         "  Больные с заболеванием сердца, у которых выполнение минимальной физической нагрузки вызывает "
         "дискомфорт.",
         "  Тяжелая сердечная недостаточность."},
    };
    EXPECT_EQ(memo(n::nyhaDefinition), QStringList({""}));
    EXPECT_EQ(memo(n::nyhaTerms), QStringList({""}));
    EXPECT_TRUE(w(n::nyhaStore)->isHidden());
    for (const auto &c : classes) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(textOf(form, c.label), c.caption);
        hover(w(c.label));
        EXPECT_EQ(memo(n::nyhaDefinition), QStringList({c.definition}));
        EXPECT_EQ(memo(n::nyhaTerms), QStringList({c.terms}));
        EXPECT_EQ(w(c.label)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    EXPECT_EQ(w("Label2")->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    hover(w(n::nyhaClassGroup), {w(n::nyhaClassGroup)->width() - 3, w(n::nyhaClassGroup)->height() - 3});
    EXPECT_EQ(memo(n::nyhaDefinition), QStringList({""}));
    EXPECT_EQ(memo(n::nyhaTerms), QStringList({""}));
    EXPECT_EQ(w("Label5")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

TEST_F(HeartFailure, KillipClassesFillFrequencyAndMortality)
{
    const struct {
        QString label, caption, frequency, mortality;
    } classes[] = {
        {"Label7", "I. Клинических признаков СН нет. ", "     33%", "      6%"},
        {"Label8", "II. Умеренная СН.", "     38%", "     17%"},
        {"Label9", "III. Отек легких.", "     10%", "     38%"},
        {"Label10", "IV. Кардиогенный шок.", "     19%", "     81%"},
    };
    EXPECT_EQ(textOf(form, n::frequency), "");
    EXPECT_EQ(textOf(form, n::mortality), "");
    for (const auto &c : classes) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(textOf(form, c.label), c.caption);
        hover(w(c.label));
        EXPECT_EQ(textOf(form, n::frequency), c.frequency);
        EXPECT_EQ(textOf(form, n::mortality), c.mortality);
    }
    // Moves over a class keep the values; moves over the group around clear them.
    hover(w("Label10"), {6, 4});
    EXPECT_EQ(textOf(form, n::mortality), "     81%");
    hover(w(n::killipClassGroup), {w(n::killipClassGroup)->width() - 3, w(n::killipClassGroup)->height() - 3});
    EXPECT_EQ(textOf(form, n::frequency), "");
    EXPECT_EQ(textOf(form, n::mortality), "");
    // The New York memos are not the Killip list's.
    hover(w("Label2"));
    hover(w(n::killipClassGroup), {w(n::killipClassGroup)->width() - 3, w(n::killipClassGroup)->height() - 3});
    EXPECT_EQ(memo(n::nyhaTerms), QStringList({"  Бессимптомная дисфункция левого желудочка."}));
}

TEST_F(HeartFailure, TitlesAndGroups)
{
    EXPECT_EQ(textOf(form, n::nyhaTitle),
              "Классификация сердечной недостаточности Нью-йорской классификации кардиологов:");
    EXPECT_EQ(textOf(form, n::nyhaClassGroup), "Функциональный класс:");
    EXPECT_EQ(textOf(form, n::nyhaDefinitionGroup), "Определение:");
    EXPECT_EQ(textOf(form, n::nyhaTermsGroup), "Терминология:");
    EXPECT_EQ(textOf(form, n::killipTitle), "Классификация сердечной недостаточности при инфаркте миокарда:");
    EXPECT_EQ(textOf(form, n::killipClassGroup), "Степень сердечной недостаточности:");
    EXPECT_EQ(textOf(form, n::frequencyGroup), "Частота:");
    EXPECT_EQ(textOf(form, n::mortalityGroup), "Смертность:");
    EXPECT_NE(form->findChild<QWidget *>(n::killipPanel), nullptr);
}

} // namespace
} // namespace tes::test
