// The gastrointestinal screen, driven through its widgets: side buttons and
// page groups, the seven two-way differentials (each page counts only what
// it shows), the alcohol intoxication score, and cirrhosis versus congestive
// liver with its percent panel.

#include "screens/digestive/digestive_names.h"
#include "tests/ui/pages/digestive.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

namespace tes::test {
namespace {

namespace names = gi::names;

// The fixture opens the digestive screen through pages::Digestive, catches shown messages so tests
// can assert that none appeared, and uses the Russian locale for the duration of each test.
class GiScreen : public ::testing::Test, protected pages::Digestive {
protected:
    MessageCatcher catcher;
    LocaleScope russian{QLocale(QLocale::Russian)};
};

// ---------------------------------------------------------------------------
// The screen.

TEST_F(GiScreen, SideButtonsShowOneGroupEachAndKeepItsPage)
{
    EXPECT_EQ(form->windowTitle(), "Желудочно-кишечный тракт:");
    EXPECT_EQ(text(names::stomachButton), "Желудок и 12п");
    EXPECT_EQ(text(names::intestineButton), "Б. кишечника");
    EXPECT_EQ(text(names::liverButton), "Б. печени");
    // The three page groups stand on one another in the panel beside the strip.
    auto *area = control<QWidget>(names::groupPanel);
    ASSERT_NE(area, nullptr);
    for (const QString &g : groups)
        EXPECT_EQ(control<QWidget>(g)->parentWidget(), area) << g.toStdString();
    // The stomach group is the one shown when the screen opens.
    EXPECT_EQ(visibleGroups(), QStringList{names::stomachGroup});

    press(names::liverButton);
    EXPECT_EQ(visibleGroups(), QStringList{names::liverGroup});
    auto *liver = control<QTabWidget>(names::liverGroup);
    EXPECT_EQ(liver->currentWidget()->objectName(), names::hepatitisPage);
    // The alcohol page is chosen by hand so the later return to the liver group can check that it
    // was kept.
    liver->setCurrentWidget(control<QWidget>(names::alcoholPage));
    press(names::intestineButton);
    EXPECT_EQ(visibleGroups(), QStringList{names::intestineGroup});
    // The intestine group opens on its first page, enteritis.
    EXPECT_EQ(control<QTabWidget>(names::intestineGroup)->currentWidget()->objectName(), names::enteritisPage);
    press(names::liverButton);
    // Switching groups away and back keeps the tab that was current in the liver group.
    EXPECT_EQ(liver->currentWidget()->objectName(), names::alcoholPage);
    press(names::stomachButton);
    EXPECT_EQ(visibleGroups(), QStringList{names::stomachGroup});
}

TEST_F(GiScreen, TabCaptionsInOrder)
{
    const std::vector<std::pair<QString, QStringList>> expected = {
        {names::stomachGroup, {"Функциональная дисп. и язв. болезнь", "Доброкачеств. и злокачеств. язва желудка"}},
        {names::intestineGroup,
         {"Хр. энтерит и Хр. неязвенный колит:", "Энтеральная и панкреатическая недостаточность:",
          "Дискинезия толстой к-ки и хр. колит:"}},
        {names::liverGroup,
         {"Аутоиммунный и хр. гепатиты:", "Фазы цирроза:", "Хр. алкогольная интоксикация:",
          "Цирроз и застойная печень:"}},
    };
    // Captions are read in tab order and compared as a whole list, so a missing, extra or
    // reordered tab fails.
    for (const auto &[group, captions] : expected) {
        auto *tabs = control<QTabWidget>(group);
        QStringList shownCaptions;
        for (int i = 0; i < tabs->count(); ++i)
            shownCaptions << tabs->tabText(i);
        EXPECT_EQ(shownCaptions, captions) << group.toStdString();
    }
}

// ---------------------------------------------------------------------------
// The two-way differentials.

struct TwoWay {
    // Object name of the page, used with show() and to count the combo boxes on it.
    QString page;
    QStringList selectors; // in the page's order
    // Calc, again and result hold the object names of the page's Calculate and Again buttons and
    // of its conclusion label.
    QString calc;
    QString again;
    QString result;
    // The expected texts keep their leading spaces, since the comparison with the shown text is
    // exact.
    QString first; // conclusions as shown, leading spaces included
    QString second;
};

// Lists the seven two-way pages with their selectors and both conclusions, so one test covers them
// all.
std::vector<TwoWay> twoWayPages()
{
    return {
        {names::dyspepsiaPage, pages::Digestive::dyspepsiaFindings, names::dyspepsiaCalc, names::dyspepsiaAgain,
         names::dyspepsiaResult, "Функциональная диспепсия!", "        Язвенная болезнь!"},
        {names::ulcerPage, pages::Digestive::ulcerFindings, names::ulcerCalc, names::ulcerAgain, names::ulcerResult,
         "Доброкачественная язва желудка!", "  Злокачественная язва желудка!"},
        {names::enteritisPage, pages::Digestive::enteritisFindings, names::enteritisCalc, names::enteritisAgain,
         names::enteritisResult, "         Хронический энтерит!", "Хронический неязвенный колит!"},
        {names::insufficiencyPage, pages::Digestive::insufficiencyFindings, names::insufficiencyCalc,
         names::insufficiencyAgain, names::insufficiencyResult, "   Хронический энтерит!", "Хронический панкреатит!"},
        {names::dyskinesiaPage, pages::Digestive::dyskinesiaFindings, names::dyskinesiaCalc, names::dyskinesiaAgain,
         names::dyskinesiaResult, "       Дискинезия!", "Хронический колит!"},
        {names::hepatitisPage, pages::Digestive::hepatitisFindings, names::hepatitisCalc, names::hepatitisAgain,
         names::hepatitisResult, "         Аутоиммунный гепатит!", "Хронический вирусный гепатит!"},
        {names::cirrhosisPhasePage, pages::Digestive::cirrhosisPhaseFindings, names::cirrhosisPhaseCalc,
         names::cirrhosisPhaseAgain, names::cirrhosisPhaseResult, "  Активная фаза!", "Неактивная фаза!"},
    };
}

// For each page the rule checked is that the side with strictly more votes is named, and a tie
// shows nothing.
TEST_F(GiScreen, EachDifferentialNamesTheStrictlyLargerSide)
{
    for (const TwoWay &p : twoWayPages()) {
        SCOPED_TRACE(p.page.toStdString());
        show(p.page);
        // Every combo box on the page must be in the selector list, so no selector goes untested.
        ASSERT_EQ(p.selectors.size(), form->findChild<QWidget *>(p.page)->findChildren<QComboBox *>().size());
        // Chooses the given items, calculates, checks that Again replaced Calculate, presses Again
        // and returns the conclusion that was shown before the reset.
        auto calculate = [&](std::initializer_list<std::pair<int, int>> choices) {
            for (auto [selector, item] : choices)
                choose(p.selectors[selector], item);
            press(p.calc);
            const QString written = text(p.result);
            EXPECT_TRUE(shown(p.again));
            EXPECT_FALSE(shown(p.calc));
            press(p.again);
            EXPECT_EQ(text(p.result), QString());
            return written;
        };
        // With no votes the two sides tie at zero, so no conclusion is shown.
        EXPECT_EQ(calculate({}), QString()) << "nothing chosen";
        EXPECT_EQ(calculate({{0, 0}}), p.first);
        EXPECT_EQ(calculate({{1, 1}}), p.second);
        // One vote on each side is a tie and shows no conclusion.
        EXPECT_EQ(calculate({{0, 0}, {1, 1}}), QString()) << "a tie";
        // Items 1, 0, 1 on the first three selectors give two votes for the second side against
        // one.
        EXPECT_EQ(calculate({{0, 1}, {1, 0}, {2, 1}}), p.second);
        // Every selector's first item, then its second: only the last counts.
        for (int i = 0; i < p.selectors.size(); ++i)
            choose(p.selectors[i], 1);
        // After all second items, the last selector is switched back to its first item first, then
        // the others, so each selector ends on item 0.
        choose(p.selectors.last(), 0);
        for (int i = 0; i < p.selectors.size() - 1; ++i)
            choose(p.selectors[i], 0);
        press(p.calc);
        // Only the final choice of each selector counts, so all votes are for the first side.
        EXPECT_EQ(text(p.result), p.first);
        press(p.again);
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// Votes are read only from the page being calculated, even though choices on other pages stay set.
TEST_F(GiScreen, VotesOfOnePageNeverReachAnother)
{
    // Three first items on the dyspepsia page decide nothing on the ulcer
    // page, nor on a page of another group.
    for (const QString &s : {names::dailyPainRhythm, names::seasonalPain, names::perennialPainRhythm})
        choose(s, 0);
    // The dyspepsia choices made above must leave the ulcer tally empty, so the result stays
    // blank.
    show(names::ulcerPage);
    press(names::ulcerCalc);
    EXPECT_EQ(text(names::ulcerResult), QString());
    show(names::hepatitisPage);
    choose(names::hepatitisSex, 1);
    press(names::hepatitisCalc);
    // The one second-item choice on the hepatitis page decides that page alone.
    EXPECT_EQ(text(names::hepatitisResult), "Хронический вирусный гепатит!");
    show(names::dyspepsiaPage);
    press(names::dyspepsiaCalc);
    // Back on the dyspepsia page its own three first items still count.
    EXPECT_EQ(text(names::dyspepsiaResult), "Функциональная диспепсия!");
}

// Choices made while a result is on screen are cleared by Again like the ones before the
// calculation.
TEST_F(GiScreen, ChoicesWhileAResultShowsAreGoneAfterAgain)
{
    choose(names::dailyPainRhythm, 1);
    press(names::dyspepsiaCalc);
    EXPECT_EQ(text(names::dyspepsiaResult), "        Язвенная болезнь!");
    choose(names::seasonalPain, 0);
    choose(names::perennialPainRhythm, 0);
    // Again restores the prompt text and clears the current item of every selector on the page.
    press(names::dyspepsiaAgain);
    EXPECT_EQ(text(names::seasonalPain), "Сезонность боли:");
    EXPECT_EQ(control<QComboBox>(names::seasonalPain)->currentIndex(), -1);
    press(names::dyspepsiaCalc);
    // Nothing is chosen after the reset, so the tally ties and no conclusion is shown.
    EXPECT_EQ(text(names::dyspepsiaResult), QString());
}

TEST_F(GiScreen, TypingAnItemsExactTextChoosesIt)
{
    // Typing text equal to an item selects that item; here both typed texts select items that vote
    // for the second side.
    type(names::dailyPainRhythm, "Да");
    type(names::seasonalPain, "да");
    press(names::dyspepsiaCalc);
    EXPECT_EQ(text(names::dyspepsiaResult), "        Язвенная болезнь!");
    press(names::dyspepsiaAgain);
    choose(names::dailyPainRhythm, 0);
    // Text that matches no item clears the selection made a moment before, so the selector counts
    // for nothing.
    type(names::dailyPainRhythm, "Нет!"); // no item: the earlier choice is dropped
    press(names::dyspepsiaCalc);
    EXPECT_EQ(text(names::dyspepsiaResult), QString());
}

// "Стеаторея" shows its prompt without the colon at start, with it after Again.
TEST_F(GiScreen, AgainRestoresAPromptThatDiffersFromTheStartOne)
{
    // Before any reset the prompt has no colon.
    show(names::enteritisPage);
    EXPECT_EQ(text(names::steatorrhoea), "Стеаторея");
    choose(names::steatorrhoea, 0);
    press(names::enteritisCalc);
    press(names::enteritisAgain);
    // After Again the prompt carries a colon, so the reset prompt and the start prompt differ.
    EXPECT_EQ(text(names::steatorrhoea), "Стеаторея:");
    EXPECT_EQ(control<QComboBox>(names::steatorrhoea)->currentIndex(), -1);
}

// Results, choices and the selected group stay when the screen is closed and opened again.
TEST_F(GiScreen, ResultsAndChoicesSurviveSwitchingGroupsAndReopening)
{
    choose(names::dailyPainRhythm, 0);
    press(names::dyspepsiaCalc);
    press(names::liverButton);
    choose(names::hepatitisSex, 0);
    // reopen() closes and opens the screen again; the liver group chosen last is still shown after
    // it.
    reopen();
    EXPECT_TRUE(shown(names::liverGroup));
    EXPECT_EQ(text(names::hepatitisSex), "Женщины");
    press(names::stomachButton);
    // The dyspepsia result from before the reopen still shows, with Again still in place of
    // Calculate.
    EXPECT_EQ(text(names::dyspepsiaResult), "Функциональная диспепсия!");
    EXPECT_TRUE(shown(names::dyspepsiaAgain));
    EXPECT_EQ(text(names::dailyPainRhythm), "Нет");
}

// ---------------------------------------------------------------------------
// Chronic alcohol intoxication.

const QString kAbuse = "Пациент может считаться злоупотребляющим алкоголем!";
// The leading spaces are part of the label text, and the comparisons with it are exact.
const QString kNoAbuse = "              Пациент не злоупотребляет алкоголем!";
// Red marks abuse and green its absence; the tests compare the label's WindowText colour with
// these.
const QColor kRedText{255, 0, 0};
const QColor kGreenText{0, 128, 0};

// Each test starts on the alcohol page, shown in SetUp after the screen fixture is built.
class AlcoholPage : public GiScreen {
protected:
    void SetUp() override { show(names::alcoholPage); }
    void tickAll(const QStringList &boxes)
    {
        for (const QString &b : boxes)
            tick(b);
    }
    // Reads the colour the score label draws its text with, which the verdict sets.
    QColor scoreColour() const { return control<QLabel>(names::alcoholScore)->palette().color(QPalette::WindowText); }
    QString score() const { return text(names::alcoholScore); }
    QString verdict() const { return text(names::alcoholVerdict); }
};

TEST_F(AlcoholPage, NothingTickedIsZeroInGreen)
{
    EXPECT_EQ(score(), QString());
    EXPECT_EQ(verdict(), QString());
    press(names::alcoholCalc);
    EXPECT_EQ(score(), "0");
    EXPECT_EQ(scoreColour(), kGreenText);
    EXPECT_EQ(verdict(), kNoAbuse);
    EXPECT_TRUE(shown(names::alcoholAgain));
    EXPECT_FALSE(shown(names::alcoholCalc));
}

// The cases place the bound at 12.4: a sum of 12.3 is no abuse, 12.4 and above is abuse.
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
        {alcoholSignBoxes, "23,7", true},
    };
    // Each case ends with Again, which clears every box, so the next case starts from nothing
    // ticked.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.score.toStdString());
        tickAll(c.boxes);
        press(names::alcoholCalc);
        EXPECT_EQ(score(), c.score);
        EXPECT_EQ(verdict(), c.abuse ? kAbuse : kNoAbuse);
        EXPECT_EQ(scoreColour(), c.abuse ? kRedText : kGreenText);
        press(names::alcoholAgain);
        for (const QString &box : alcoholSignBoxes)
            EXPECT_FALSE(control<QCheckBox>(box)->isChecked()) << box.toStdString();
        EXPECT_EQ(score(), QString());
        EXPECT_EQ(verdict(), QString());
    }
}

TEST_F(AlcoholPage, CaptionsOfTheSignsAndFields)
{
    EXPECT_EQ(control<QCheckBox>(names::facialHyperaemia)->text(),
              "Гиперемия лица с сетью расширенных кожных капилляров:");
    EXPECT_EQ(control<QCheckBox>(names::conjunctivalCongestion)->text(), "Венозное полнокровие конъюнктивы:");
    EXPECT_EQ(text(names::gammaGtCaption), "Содержание в крови у-глютамилтранспептидазы (ЕД\\л):");
    EXPECT_EQ(text(names::meanCellVolumeCaption), "Средний корпускулярный объем эритроцитов (мкм*3)");
    EXPECT_EQ(text(names::alcoholSigns), "Клинические признаки и лабораторные тесты:");
    EXPECT_EQ(text(names::alcoholResultGroup), "Заключение:");
}

// Runs the lab tests once for each decimal separator, with the message catcher kept alongside.
class AlcoholLabs : public BothSeparators, protected pages::Digestive {
protected:
    MessageCatcher catcher;
    void SetUp() override
    {
        BothSeparators::SetUp();
        show(names::alcoholPage);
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
    // The factors follow from the numbers here: gamma-GT 775 × 0.016 = 12.4 and 800 × 0.016 =
    // 12.8; alkaline phosphatase 1239.9 × 0.01 = 12.399; AST 0.001 × 0.006 = 6E-6; mean cell
    // volume 90.5 × 0.06 = 5.43.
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
            tick(b);
        type(c.field, num(c.value));
        press(names::alcoholCalc);
        EXPECT_EQ(text(names::alcoholScore), num(c.score));
        EXPECT_EQ(text(names::alcoholVerdict), c.abuse ? kAbuse : kNoAbuse);
        press(names::alcoholAgain);
        // Again also clears the lab field, so the next case starts with it empty.
        EXPECT_EQ(text(c.field), QString());
    }
    EXPECT_TRUE(catcher.messages.isEmpty()) << catcher.messages.join("|").toStdString();
}

TEST_P(AlcoholLabs, ABadFieldChangesNothingAndTheCorrectedOneCalculates)
{
    // Tick and score from an earlier result are kept as they were.
    tick(names::coatedTongue);
    type(names::gammaGt, "100");
    // The separator the current locale does not use makes an invalid number, just like letters,
    // inf, nan or a space.
    const QString otherSeparator = sep() == u',' ? "90.5" : "90,5";
    for (const QString &bad : {otherSeparator, QString("abc"), QString("inf"), QString("nan"), QString(" ")}) {
        SCOPED_TRACE(bad.toStdString());
        catcher.messages.clear();
        type(names::meanCellVolume, bad);
        press(names::alcoholCalc);
        // The message quotes the bad text as it was typed.
        EXPECT_EQ(catcher.messages, QStringList{"'" + bad + "' is not a valid floating point value."});
        // A failed parse leaves Calculate visible and Again hidden, so nothing has been
        // calculated.
        EXPECT_FALSE(control<QPushButton>(names::alcoholCalc)->isHidden());
        EXPECT_TRUE(control<QPushButton>(names::alcoholAgain)->isHidden());
        EXPECT_TRUE(control<QCheckBox>(names::coatedTongue)->isChecked());
        EXPECT_EQ(text(names::gammaGt), "100");
        EXPECT_EQ(text(names::meanCellVolume), bad);
        EXPECT_EQ(text(names::alcoholScore), QString());
        EXPECT_EQ(text(names::alcoholVerdict), QString());
    }
    catcher.messages.clear();
    // With a valid number typed, the same tick and gamma-GT value now calculate.
    type(names::meanCellVolume, num("90,5"));
    press(names::alcoholCalc);
    EXPECT_TRUE(catcher.messages.isEmpty());
    EXPECT_EQ(text(names::alcoholScore), num("10,83")); // 3.8 + 1.6 + 5.43
    EXPECT_EQ(text(names::alcoholVerdict), kNoAbuse);
}
// Creates this suite's cases for both decimal separators.
TES_BOTH_SEPARATORS(AlcoholLabs);

// ---------------------------------------------------------------------------
// Liver cirrhosis versus congestive liver.

class CongestivePage : public GiScreen {
protected:
    void SetUp() override { show(names::congestivePage); }
    // The selectors in page order; vote() counts from the first of them.
    const QStringList selectors = congestiveFindings;
    // `firsts` first items, then second items, from the first selector on.
    void vote(int firsts, int seconds)
    {
        for (int i = 0; i < firsts + seconds; ++i)
            choose(selectors[i], i < firsts ? 0 : 1);
    }
    // Order: cirrhosis share, congestive share, then the two bar values.
    QStringList panel() const
    {
        return {text(names::cirrhosisShare), text(names::congestiveShare), QString::number(bar(names::cirrhosisBar)),
                QString::number(bar(names::congestiveBar))};
    }
};

TEST_F(CongestivePage, SharesAreTruncated)
{
    struct Case {
        int firsts, seconds;
        QString conclusion;
        QStringList panel;
    };
    // Shares are cut down, not rounded: 5 of 16 is 31.25 → 31 and 11 of 16 is 68.75 → 68, so the
    // two need not add to 100; 2 of 3 gives 66 and 33.
    const Case cases[] = {
        {5, 11, "Застойная печень!", {"31", "68", "31", "68"}},
        {2, 1, "Цирроз печени!", {"66", "33", "66", "33"}},
        {8, 8, "", {"50", "50", "50", "50"}},
        {0, 1, "Застойная печень!", {"0", "100", "0", "100"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.firsts);
        vote(c.firsts, c.seconds);
        press(names::congestiveCalc);
        EXPECT_EQ(text(names::congestiveResult), c.conclusion);
        EXPECT_EQ(panel(), c.panel);
        press(names::congestiveAgain);
        // Again empties both share texts and sets both bars to 0.
        EXPECT_EQ(panel(), QStringList({"", "", "0", "0"}));
        EXPECT_EQ(text(names::congestiveResult), QString());
        // Again also restores each selector's prompt.
        EXPECT_EQ(text(names::spiderNaeviPalms), "\"Сосудистые звездочки\", \"печеночные ладони\":");
    }
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// With no votes the shares are 0/0, which fails with the message while the panel keeps its cleared
// state.
TEST_F(CongestivePage, AnEmptyTallyShowsTheInvalidOperationAndKeepsThePanel)
{
    vote(1, 2);
    press(names::congestiveCalc);
    press(names::congestiveAgain);
    // Again has cleared every choice, so the tally is zero on both sides.
    press(names::congestiveCalc); // the prompts are back: nothing counts
    EXPECT_EQ(catcher.messages, QStringList{"Invalid floating point operation."});
    EXPECT_FALSE(control<QPushButton>(names::congestiveCalc)->isHidden());
    EXPECT_TRUE(control<QPushButton>(names::congestiveAgain)->isHidden());
    EXPECT_EQ(panel(), QStringList({"", "", "0", "0"}));
    EXPECT_EQ(text(names::congestiveResult), QString());
}

TEST_F(CongestivePage, OtherPagesVotesNeverCountHere)
{
    // A choice on the cirrhosis phase page must not be counted on the congestive page.
    show(names::cirrhosisPhasePage);
    choose(names::cirrhosisCourse, 0);
    show(names::congestivePage);
    choose(names::rightUpperQuadrantPain, 1);
    press(names::congestiveCalc);
    EXPECT_EQ(text(names::congestiveResult), "Застойная печень!");
    // The one vote on this page gives 0 and 100.
    EXPECT_EQ(panel(), QStringList({"0", "100", "0", "100"}));
    EXPECT_EQ(text(names::congestiveSharesGroup), "Процентное соотношение:");
    EXPECT_EQ(text(names::cirrhosisShareCaption), "Цирроз печени:");
    EXPECT_EQ(text(names::congestiveShareCaption), "Застойная печень:");
}

} // namespace
} // namespace tes::test
