// The gastrointestinal screen, driven through its widgets: side buttons and
// page groups, the seven two-way differentials (each page counts only what
// it shows), the alcohol intoxication score, and cirrhosis versus congestive
// liver with its percent panel.

#include "screens/digestive/digestive_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace tes::test {
namespace {

namespace names = gi::names;

class GiScreen : public ::testing::Test {
protected:
    QDialog *form = open(Screen::digestive);
    MessageCatcher catcher;
    LocaleScope russian{QLocale(QLocale::Russian)};

    bool shown(const QString &name) const { return !find<QWidget>(form, name)->isHidden(); }
};

// ---------------------------------------------------------------------------
// The screen.

TEST_F(GiScreen, SideButtonsShowOneGroupEachAndKeepItsPage)
{
    EXPECT_EQ(form->windowTitle(), "Желудочно-кишечный тракт:");
    EXPECT_EQ(textOf(form, names::stomachButton), "Желудок и 12п");
    EXPECT_EQ(textOf(form, names::intestineButton), "Б. кишечника");
    EXPECT_EQ(textOf(form, names::liverButton), "Б. печени");
    const QStringList groups = {names::stomachGroup, names::intestineGroup, names::liverGroup};
    // The three page groups stand on one another in the panel beside the strip.
    auto *area = find<QWidget>(form, "Panel2");
    ASSERT_NE(area, nullptr);
    for (const QString &g : groups)
        EXPECT_EQ(find<QWidget>(form, g)->parentWidget(), area) << g.toStdString();
    auto visible = [&] {
        QStringList out;
        for (const QString &g : groups)
            if (shown(g))
                out << g;
        return out;
    };
    EXPECT_EQ(visible(), QStringList{names::stomachGroup});

    press(form, names::liverButton);
    EXPECT_EQ(visible(), QStringList{names::liverGroup});
    auto *liver = find<QTabWidget>(form, names::liverGroup);
    EXPECT_EQ(liver->currentWidget()->objectName(), names::hepatitisPage);
    liver->setCurrentWidget(find<QWidget>(form, names::alcoholPage));
    press(form, names::intestineButton);
    EXPECT_EQ(visible(), QStringList{names::intestineGroup});
    EXPECT_EQ(find<QTabWidget>(form, names::intestineGroup)->currentWidget()->objectName(), names::enteritisPage);
    press(form, names::liverButton);
    EXPECT_EQ(liver->currentWidget()->objectName(), names::alcoholPage);
    press(form, names::stomachButton);
    EXPECT_EQ(visible(), QStringList{names::stomachGroup});
}

TEST_F(GiScreen, TabCaptionsInOrder)
{
    const std::vector<std::pair<QString, QStringList>> expected = {
        {names::stomachGroup, {"Функциональная дисп. и язв. болезнь", "Доброкачеств. и злокачеств. язва желудка"}},
        {names::intestineGroup,
         {"Хр. энтерит и Хр. неязвенный колит:", "Энтеральная и панкреатическая недостаточность:",
          "Дискинезия толстой к-ки и хр. колит:"}},
        {names::liverGroup,
         {"Аутоимунный и хр. гепатиты:", "Фазы цирроза:", "Хр. алкогольная интоксикация:",
          "Цирроз и застойная печень:"}},
    };
    for (const auto &[group, captions] : expected) {
        auto *tabs = find<QTabWidget>(form, group);
        QStringList shownCaptions;
        for (int i = 0; i < tabs->count(); ++i)
            shownCaptions << tabs->tabText(i);
        EXPECT_EQ(shownCaptions, captions) << group.toStdString();
    }
}

// ---------------------------------------------------------------------------
// The two-way differentials.

struct TwoWay {
    QString page;
    QStringList selectors; // in the page's order
    QString calc;
    QString again;
    QString result;
    QString first; // conclusions as shown, leading spaces included
    QString second;
};

std::vector<TwoWay> twoWayPages()
{
    return {
        {names::dyspepsiaPage, numbered("ComboBox", 1, 15), names::dyspepsiaCalc, names::dyspepsiaAgain,
         names::dyspepsiaResult, "Функциональная диспепсия!", "        Язвенная болезнь!"},
        {names::ulcerPage, numbered("ComboBox", 16, 29), names::ulcerCalc, names::ulcerAgain, names::ulcerResult,
         "Доброкачественная язва желудка!", "  Злокачественная язва желудка!"},
        {names::enteritisPage, QStringList{"ComboBox30"} + numbered("ComboBox", 32, 50), names::enteritisCalc,
         names::enteritisAgain, names::enteritisResult, "         Хронический энтерит!",
         "Хронический неязвенный колит!"},
        {names::insufficiencyPage, QStringList{"ComboBox31"} + numbered("ComboBox", 51, 62), names::insufficiencyCalc,
         names::insufficiencyAgain, names::insufficiencyResult, "   Хронический энтерит!", "Хронический панкреатит!"},
        {names::dyskinesiaPage, numbered("ComboBox", 63, 72), names::dyskinesiaCalc, names::dyskinesiaAgain,
         names::dyskinesiaResult, "       Дискинезия!", "Хронический колит!"},
        {names::hepatitisPage, numbered("ComboBox", 73, 85), names::hepatitisCalc, names::hepatitisAgain,
         names::hepatitisResult, "         Аутоимунный гепатит!", "Хронический вирусный гепатит!"},
        {names::cirrhosisPhasePage, numbered("ComboBox", 86, 107), names::cirrhosisPhaseCalc,
         names::cirrhosisPhaseAgain, names::cirrhosisPhaseResult, "  Активная фаза!", "Неактивная фаза!"},
    };
}

TEST_F(GiScreen, EachDifferentialNamesTheStrictlyLargerSide)
{
    for (const TwoWay &p : twoWayPages()) {
        SCOPED_TRACE(p.page.toStdString());
        showPage(form, p.page);
        ASSERT_EQ(p.selectors.size(), form->findChild<QWidget *>(p.page)->findChildren<QComboBox *>().size());
        auto calculate = [&](std::initializer_list<std::pair<int, int>> choices) {
            for (auto [selector, item] : choices)
                choose(form, p.selectors[selector], item);
            press(form, p.calc);
            const QString text = textOf(form, p.result);
            EXPECT_TRUE(shown(p.again));
            EXPECT_FALSE(shown(p.calc));
            press(form, p.again);
            EXPECT_EQ(textOf(form, p.result), QString());
            return text;
        };
        EXPECT_EQ(calculate({}), QString()) << "nothing chosen";
        EXPECT_EQ(calculate({{0, 0}}), p.first);
        EXPECT_EQ(calculate({{1, 1}}), p.second);
        EXPECT_EQ(calculate({{0, 0}, {1, 1}}), QString()) << "a tie";
        EXPECT_EQ(calculate({{0, 1}, {1, 0}, {2, 1}}), p.second);
        // Every selector's first item, then its second: only the last counts.
        for (int i = 0; i < p.selectors.size(); ++i)
            choose(form, p.selectors[i], 1);
        choose(form, p.selectors.last(), 0);
        for (int i = 0; i < p.selectors.size() - 1; ++i)
            choose(form, p.selectors[i], 0);
        press(form, p.calc);
        EXPECT_EQ(textOf(form, p.result), p.first);
        press(form, p.again);
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_F(GiScreen, VotesOfOnePageNeverReachAnother)
{
    // Three first items on the dyspepsia page decide nothing on the ulcer
    // page, nor on a page of another group.
    for (const char *s : {"ComboBox1", "ComboBox2", "ComboBox3"})
        choose(form, s, 0);
    showPage(form, names::ulcerPage);
    press(form, names::ulcerCalc);
    EXPECT_EQ(textOf(form, names::ulcerResult), QString());
    showPage(form, names::hepatitisPage);
    choose(form, "ComboBox73", 1);
    press(form, names::hepatitisCalc);
    EXPECT_EQ(textOf(form, names::hepatitisResult), "Хронический вирусный гепатит!");
    showPage(form, names::dyspepsiaPage);
    press(form, names::dyspepsiaCalc);
    EXPECT_EQ(textOf(form, names::dyspepsiaResult), "Функциональная диспепсия!");
}

TEST_F(GiScreen, ChoicesWhileAResultShowsAreGoneAfterAgain)
{
    choose(form, "ComboBox1", 1);
    press(form, names::dyspepsiaCalc);
    EXPECT_EQ(textOf(form, names::dyspepsiaResult), "        Язвенная болезнь!");
    choose(form, "ComboBox2", 0);
    choose(form, "ComboBox3", 0);
    press(form, names::dyspepsiaAgain);
    EXPECT_EQ(textOf(form, "ComboBox2"), "Сезонность боли:");
    EXPECT_EQ(find<QComboBox>(form, "ComboBox2")->currentIndex(), -1);
    press(form, names::dyspepsiaCalc);
    EXPECT_EQ(textOf(form, names::dyspepsiaResult), QString());
}

TEST_F(GiScreen, TypingAnItemsExactTextChoosesIt)
{
    type(form, "ComboBox1", "Да");
    type(form, "ComboBox2", "да");
    press(form, names::dyspepsiaCalc);
    EXPECT_EQ(textOf(form, names::dyspepsiaResult), "        Язвенная болезнь!");
    press(form, names::dyspepsiaAgain);
    choose(form, "ComboBox1", 0);
    type(form, "ComboBox1", "Нет!"); // no item: the earlier choice is dropped
    press(form, names::dyspepsiaCalc);
    EXPECT_EQ(textOf(form, names::dyspepsiaResult), QString());
}

TEST_F(GiScreen, AgainRestoresPromptsThatDifferFromTheStartOnes)
{
    struct Case {
        QString page, selector, calc, again, atStart, afterAgain;
    };
    const Case cases[] = {
        {names::dyspepsiaPage, names::localTenderness, names::dyspepsiaCalc, names::dyspepsiaAgain,
         "Симптом локальной пальпаторной болезненности:", "Симптом локальной пальпаторной болезннености:"},
        {names::enteritisPage, names::steatorrhoea, names::enteritisCalc, names::enteritisAgain, "Стеаторея",
         "Стеаторея:"},
        {names::insufficiencyPage, names::absorption, names::insufficiencyCalc, names::insufficiencyAgain,
         QString("Всасывательная способно") + QChar(u'c') + "ть тонкой кишки:",
         "Всасывательная способность тонкой кишки:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selector.toStdString());
        showPage(form, c.page);
        EXPECT_EQ(textOf(form, c.selector), c.atStart);
        choose(form, c.selector, 0);
        press(form, c.calc);
        press(form, c.again);
        EXPECT_EQ(textOf(form, c.selector), c.afterAgain);
        EXPECT_EQ(find<QComboBox>(form, c.selector)->currentIndex(), -1);
    }
}

TEST_F(GiScreen, ResultsAndChoicesSurviveSwitchingGroupsAndReopening)
{
    choose(form, "ComboBox1", 0);
    press(form, names::dyspepsiaCalc);
    press(form, names::liverButton);
    choose(form, "ComboBox73", 0);
    form->close();
    form = open(Screen::digestive);
    EXPECT_TRUE(shown(names::liverGroup));
    EXPECT_EQ(textOf(form, "ComboBox73"), "Женщины");
    press(form, names::stomachButton);
    EXPECT_EQ(textOf(form, names::dyspepsiaResult), "Функциональная диспепсия!");
    EXPECT_TRUE(shown(names::dyspepsiaAgain));
    EXPECT_EQ(textOf(form, "ComboBox1"), "Нет");
}

// ---------------------------------------------------------------------------
// Chronic alcohol intoxication.

const QString kAbuse = "Пациент может считаться злоупотребляющим алкоголем!";
const QString kNoAbuse = "              Пациент не злоупотребляет алкоголем!";
const QColor kRedText{255, 0, 0};
const QColor kGreenText{0, 128, 0};

class AlcoholPage : public GiScreen {
protected:
    void SetUp() override { showPage(form, names::alcoholPage); }
    void tickAll(const QStringList &boxes)
    {
        for (const QString &b : boxes)
            tick(form, b);
    }
    QColor scoreColour() const
    {
        return find<QLabel>(form, names::alcoholScore)->palette().color(QPalette::WindowText);
    }
    QString score() const { return textOf(form, names::alcoholScore); }
    QString verdict() const { return textOf(form, names::alcoholVerdict); }
};

TEST_F(AlcoholPage, NothingTickedIsZeroInGreen)
{
    EXPECT_EQ(score(), QString());
    EXPECT_EQ(verdict(), QString());
    press(form, names::alcoholCalc);
    EXPECT_EQ(score(), "0");
    EXPECT_EQ(scoreColour(), kGreenText);
    EXPECT_EQ(verdict(), kNoAbuse);
    EXPECT_TRUE(shown(names::alcoholAgain));
    EXPECT_FALSE(shown(names::alcoholCalc));
}

TEST_F(AlcoholPage, TicksSumToTenthsAndTwelveFourIsAbuse)
{
    struct Case {
        QStringList boxes;
        QString score;
        bool abuse;
    };
    const Case cases[] = {
        // 4.7 + 3.8 + 2.6 + 1.1 + 0.1
        {{names::facialHyperaemia, names::coatedTongue, names::parotidEnlargement, names::muscleAtrophy,
          names::obesity},
         "12,3",
         false},
        // 0.4 + 1.8 + 1.8 + 4.7 + 2.6 + 1.1
        {{names::underweight, names::tremor, names::polyneuropathy, names::facialHyperaemia, names::parotidEnlargement,
          names::tattoo},
         "12,4",
         true},
        // 0.4 + 4.7 + 2.6 + 3.8 + 0.9
        {{names::underweight, names::facialHyperaemia, names::parotidEnlargement, names::coatedTongue,
          names::dupuytren},
         "12,4",
         true},
        // 1.8 + 1.1 + 4.7 + 0.3 + 1.1 + 1.9 + 0.6 + 0.7 + 0.5
        {{names::tremor, names::conjunctivalCongestion, names::facialHyperaemia, names::hypertension, names::tattoo,
          names::hepatomegaly, names::telangiectasia, names::palmarErythema, names::gynaecomastia},
         "12,7",
         true},
        {{names::underweight, names::tremor, names::polyneuropathy, names::facialHyperaemia, names::parotidEnlargement,
          names::tattoo, names::obesity},
         "12,5",
         true},
        {{names::hyperhidrosis, names::hypertension}, "0,6", false},
        {numbered("CheckBox", 1, 17), "23,7", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.score.toStdString());
        tickAll(c.boxes);
        press(form, names::alcoholCalc);
        EXPECT_EQ(score(), c.score);
        EXPECT_EQ(verdict(), c.abuse ? kAbuse : kNoAbuse);
        EXPECT_EQ(scoreColour(), c.abuse ? kRedText : kGreenText);
        press(form, names::alcoholAgain);
        for (const QString &box : numbered("CheckBox", 1, 17))
            EXPECT_FALSE(find<QCheckBox>(form, box)->isChecked()) << box.toStdString();
        EXPECT_EQ(score(), QString());
        EXPECT_EQ(verdict(), QString());
    }
}

TEST_F(AlcoholPage, CaptionsOfTheSignsAndFields)
{
    EXPECT_EQ(find<QCheckBox>(form, names::facialHyperaemia)->text(),
              "Гиперемия лица с сетью расширенных кожных капилляров:");
    EXPECT_EQ(find<QCheckBox>(form, names::conjunctivalCongestion)->text(), "Венозное полнокровие конъюктивы:");
    EXPECT_EQ(textOf(form, "Label16"), "Содержание в крови у-глютамилтранспептидазы (ЕД\\л):");
    EXPECT_EQ(textOf(form, "Label19"), "Средний корпускулярный объем эритроцитов (мкм*3)");
    EXPECT_EQ(textOf(form, "GroupBox14"), "Клинические признаки и лабораторные тесты:");
    EXPECT_EQ(textOf(form, "GroupBox15"), "Заключение:");
}

class AlcoholLabs : public BothSeparators {
protected:
    QDialog *form = open(Screen::digestive);
    MessageCatcher catcher;
    void SetUp() override
    {
        BothSeparators::SetUp();
        showPage(form, names::alcoholPage);
    }
};

TEST_P(AlcoholLabs, LaboratoryValuesAddTheirTerms)
{
    struct Case {
        QString field;
        QString value;
        QStringList boxes;
        QString score;
        bool abuse;
    };
    const Case cases[] = {
        {names::meanCellVolume, "90,5", {names::tremor, names::facialHyperaemia, names::coatedTongue}, "15,73", true},
        {names::gammaGt, "800", {}, "12,8", true},
        {names::gammaGt, "775", {}, "12,4", true}, // 775 x 0.016
        {names::alkalinePhosphatase, "1239,9", {}, "12,399", false},
        {names::aspartateAminotransferase, "0,001", {}, "6E-6", false},
        {names::gammaGt, "1E17", {}, "1,6E15", true},
        {names::meanCellVolume, "-10", {names::coatedTongue}, "3,2", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.score.toStdString());
        for (const QString &b : c.boxes)
            tick(form, b);
        type(form, c.field, num(c.value));
        press(form, names::alcoholCalc);
        EXPECT_EQ(textOf(form, names::alcoholScore), num(c.score));
        EXPECT_EQ(textOf(form, names::alcoholVerdict), c.abuse ? kAbuse : kNoAbuse);
        press(form, names::alcoholAgain);
        EXPECT_EQ(textOf(form, c.field), QString());
    }
    EXPECT_TRUE(catcher.messages.isEmpty()) << catcher.messages.join("|").toStdString();
}

TEST_P(AlcoholLabs, ABadFieldChangesNothingAndTheCorrectedOneCalculates)
{
    // Tick and score from an earlier result are kept as they were.
    tick(form, names::coatedTongue);
    type(form, names::gammaGt, "100");
    const QString otherSeparator = sep() == u',' ? "90.5" : "90,5";
    for (const QString &bad : {otherSeparator, QString("abc"), QString("inf"), QString("nan"), QString(" ")}) {
        SCOPED_TRACE(bad.toStdString());
        catcher.messages.clear();
        type(form, names::meanCellVolume, bad);
        press(form, names::alcoholCalc);
        EXPECT_EQ(catcher.messages, QStringList{"'" + bad + "' is not a valid floating point value."});
        EXPECT_FALSE(find<QPushButton>(form, names::alcoholCalc)->isHidden());
        EXPECT_TRUE(find<QPushButton>(form, names::alcoholAgain)->isHidden());
        EXPECT_TRUE(find<QCheckBox>(form, names::coatedTongue)->isChecked());
        EXPECT_EQ(textOf(form, names::gammaGt), "100");
        EXPECT_EQ(textOf(form, names::meanCellVolume), bad);
        EXPECT_EQ(textOf(form, names::alcoholScore), QString());
        EXPECT_EQ(textOf(form, names::alcoholVerdict), QString());
    }
    catcher.messages.clear();
    type(form, names::meanCellVolume, num("90,5"));
    press(form, names::alcoholCalc);
    EXPECT_TRUE(catcher.messages.isEmpty());
    EXPECT_EQ(textOf(form, names::alcoholScore), num("10,83")); // 3.8 + 1.6 + 5.43
    EXPECT_EQ(textOf(form, names::alcoholVerdict), kNoAbuse);
}
TES_BOTH_SEPARATORS(AlcoholLabs);

// ---------------------------------------------------------------------------
// Liver cirrhosis versus congestive liver.

class CongestivePage : public GiScreen {
protected:
    void SetUp() override { showPage(form, names::congestivePage); }
    const QStringList selectors = numbered("ComboBox", 108, 123);
    // `firsts` first items, then second items, from the first selector on.
    void vote(int firsts, int seconds)
    {
        for (int i = 0; i < firsts + seconds; ++i)
            choose(form, selectors[i], i < firsts ? 0 : 1);
    }
    QStringList panel() const
    {
        return {textOf(form, names::cirrhosisShare), textOf(form, names::congestiveShare),
                QString::number(barOf(form, names::cirrhosisBar)), QString::number(barOf(form, names::congestiveBar))};
    }
};

TEST_F(CongestivePage, SharesAreTruncated)
{
    struct Case {
        int firsts, seconds;
        QString conclusion;
        QStringList panel;
    };
    const Case cases[] = {
        {5, 11, "Застойная печень!", {"31", "68", "31", "68"}},
        {2, 1, "Цирроз печени!", {"66", "33", "66", "33"}},
        {8, 8, "", {"50", "50", "50", "50"}},
        {0, 1, "Застойная печень!", {"0", "100", "0", "100"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firsts);
        vote(c.firsts, c.seconds);
        press(form, names::congestiveCalc);
        EXPECT_EQ(textOf(form, names::congestiveResult), c.conclusion);
        EXPECT_EQ(panel(), c.panel);
        press(form, names::congestiveAgain);
        EXPECT_EQ(panel(), QStringList({"", "", "0", "0"}));
        EXPECT_EQ(textOf(form, names::congestiveResult), QString());
        EXPECT_EQ(textOf(form, "ComboBox116"), "\"Сосудистые звездочки\", \"печеночные ладони\":");
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_F(CongestivePage, AnEmptyTallyShowsTheInvalidOperationAndKeepsThePanel)
{
    vote(1, 2);
    press(form, names::congestiveCalc);
    press(form, names::congestiveAgain);
    press(form, names::congestiveCalc); // the prompts are back: nothing counts
    EXPECT_EQ(catcher.messages, QStringList{"Invalid floating point operation."});
    EXPECT_FALSE(find<QPushButton>(form, names::congestiveCalc)->isHidden());
    EXPECT_TRUE(find<QPushButton>(form, names::congestiveAgain)->isHidden());
    EXPECT_EQ(panel(), QStringList({"", "", "0", "0"}));
    EXPECT_EQ(textOf(form, names::congestiveResult), QString());
}

TEST_F(CongestivePage, OtherPagesVotesNeverCountHere)
{
    showPage(form, names::cirrhosisPhasePage);
    choose(form, "ComboBox86", 0);
    showPage(form, names::congestivePage);
    choose(form, "ComboBox108", 1);
    press(form, names::congestiveCalc);
    EXPECT_EQ(textOf(form, names::congestiveResult), "Застойная печень!");
    EXPECT_EQ(panel(), QStringList({"0", "100", "0", "100"}));
    EXPECT_EQ(textOf(form, "GroupBox18"), "Процентное соотношение:");
    EXPECT_EQ(textOf(form, "Label24"), "Цирроз печени:");
    EXPECT_EQ(textOf(form, "Label25"), "Застойная печень:");
}

} // namespace
} // namespace tes::test
