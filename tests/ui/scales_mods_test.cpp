// The MODS II page (live total and its three grades, "Очистить!"), its
// pressure-adjusted heart rate calculator, and the ODIN page (count of
// failing systems and the probability of death on "Расчет").

#include "screens/scales/scales_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCheckBox>
#include <QGroupBox>

namespace tes::test {
namespace {

namespace n = tes::scales::names;

// Fixture for the MODS II page, where the total and its three grades update on every pick.
class Mods : public ::testing::Test {
protected:
    void SetUp() override { showPage(form, n::modsPage); }
    QDialog *form = open(Screen::scales);

    // Total, ICU mortality, hospital mortality, ICU days.
    std::vector<QString> shown() const
    {
        return {textOf(form, n::modsTotal), textOf(form, n::modsIcuMortality), textOf(form, n::modsHospitalMortality),
                textOf(form, n::modsIcuDays)};
    }
};

using Shown = std::vector<QString>;

TEST_F(Mods, FirstChoiceShowsItsGrade)
{
    // The fields are blank before any pick. Once a choice is made, even a total of 0 shows grades:
    // "0%", "0%" and "2 дня".
    EXPECT_EQ(shown(), Shown({"", "", "", ""}));
    pick(form, n::modsLungs, "<75");
    EXPECT_EQ(shown(), Shown({"4", "1-2%", "7%", "3 дня"}));
    pick(form, n::modsLungs, ">300"); // replaces "<75"
    EXPECT_EQ(shown(), Shown({"0", "0%", "0%", "2 дня"}));
}

// One step of a walk through the grade bands and what the page then shows.
struct ModsStep {
    const QString &selector;
    const char *item;
    Shown shows;
};

TEST_F(Mods, EveryBandOfTheGradeTable)
{
    // The steps share one page, and each pick replaces that selector's item. The totals shown pin
    // the grade bands: 2–4 give 1-2%, 6–7 give 3-5%, 9–12 give 25%, 13–16 give 50%, 17–20 give
    // 75%, and 21–24 give 100%. Moving the kidneys from ">500" to "101-200" takes 24 to 21, so
    // those two items differ by 3.
    const ModsStep steps[] = {
        {n::modsLungs, "76-150", {"3", "1-2%", "7%", "3 дня"}},
        {n::modsKidneys, ">5,7 мг\\дл           ...           >500 мкмоль\\л", {"7", "3-5%", "16%", "6 дней"}},
        {n::modsLungs, "151-225", {"6", "3-5%", "16%", "6 дней"}},
        {n::modsLiver, "7,0-14 мг\\дл        ...          121-240 мкмоль\\л", {"9", "25%", "50%", "10 дней"}},
        {n::modsPar, "20,1-30,0", {"12", "25%", "50%", "10 дней"}},
        {n::modsPlatelets, "81-120", {"13", "50%", "70%", "17 дней"}},
        {n::modsGlasgow, "7-9", {"16", "50%", "70%", "17 дней"}},
        {n::modsGlasgow, "≤6", {"17", "75%", "82%", "21 день"}}, // a Glasgow of 6 included
        {n::modsPlatelets, "21-50", {"19", "75%", "82%", "21 день"}},
        {n::modsPar, ">30,0", {"20", "75%", "82%", "21 день"}},
        {n::modsLungs, "226-300", {"19", "75%", "82%", "21 день"}},
        {n::modsLungs, "<75", {"22", "100%", "100%", "-"}},
        {n::modsPlatelets, "<20", {"23", "100%", "100%", "-"}},
        {n::modsLiver, ">14 мг\\дл            ...          >240 мкмоль\\л", {"24", "100%", "100%", "-"}},
        // The worst item chosen once more still counts once.
        {n::modsLiver, ">14 мг\\дл            ...          >240 мкмоль\\л", {"24", "100%", "100%", "-"}},
        {n::modsKidneys, "1,1-2,3 мг\\дл       ...           101-200 мкмоль\\л", {"21", "100%", "100%", "-"}},
        {n::modsKidneys, "<=1,1 мг\\дл         ...          <=100 мкмоль\\л", {"20", "75%", "82%", "21 день"}},
    };
    for (const ModsStep &step : steps) {
        SCOPED_TRACE(step.item);
        pick(form, step.selector, step.item);
        EXPECT_EQ(shown(), step.shows);
    }
}

TEST_F(Mods, ResetRestoresThePromptsAndEmptiesTheResults)
{
    pick(form, n::modsLungs, "<75");
    pick(form, n::modsGlasgow, "10-12");
    // After the reset, each selector shows its prompt text with no item selected, and platelets
    // "51-80" alone gives 2.
    press(form, n::modsReset);
    EXPECT_EQ(shown(), Shown({"", "", "", ""}));
    const std::pair<QString, QString> prompts[] = {
        {n::modsLungs, "РО2/FiO2:"},
        {n::modsKidneys, "Сывороточный креатинин (мг\\дл ... мкмоль/л):"},
        {n::modsLiver, "Сывороточный билирубин ( мг\\дл ... мкмоль/л):"},
        {n::modsPar, "PAR=pressure adjusted heart rate (ЧСС/ср.АД) х ЦВД:"},
        {n::modsPlatelets, "Тромбоциты:"},
        {n::modsGlasgow, "Шкала Глазго:"},
    };
    for (const auto &[selector, prompt] : prompts) {
        EXPECT_EQ(textOf(form, selector), prompt);
        EXPECT_EQ(find<QComboBox>(form, selector)->currentIndex(), -1);
    }
    pick(form, n::modsPlatelets, "51-80"); // counted from nothing again
    EXPECT_EQ(shown(), Shown({"2", "1-2%", "7%", "3 дня"}));
}

// The PAR calculator, with a comma and with a point.
class Par : public BothSeparators {
protected:
    void SetUp() override
    {
        // The base SetUp runs first; then the page is shown on the dialog opened at construction.
        BothSeparators::SetUp();
        showPage(form, n::modsPage);
    }
    QDialog *form = open(Screen::scales);

    // Fills the four PAR fields in order, passing each value through num() before typing it.
    void enter(const char *systolic, const char *diastolic, const char *pulse, const char *cvp)
    {
        type(form, n::parSystolic, num(systolic));
        type(form, n::parDiastolic, num(diastolic));
        type(form, n::parPulse, num(pulse));
        type(form, n::parCvp, num(cvp));
    }
};

// The results agree with PAR = pulse / ((systolic + 2·diastolic) / 3) × CVP, shown to one decimal.
// For 120 and 80 the mean is 93.33, and 90 / 93.33 × 10 = 9.64, shown as 9,6. For 40 and 40 the
// mean is 40, and 90 / 40 × 1 = 2.25.
TEST_P(Par, PulseOverMeanPressureTimesCvpInFixedNotation)
{
    // Collects the messages raised during the test, so a successful calculation can be checked to
    // raise none.
    MessageCatcher messages;
    enter("120", "80", "90", "10");
    press(form, n::parCalc);
    EXPECT_EQ(textOf(form, n::parResult), num("9,6"));
    enter("40", "40", "90", "1"); // exactly 2,25: the tie goes away from zero
    press(form, n::parCalc);
    EXPECT_EQ(textOf(form, n::parResult), num("2,3"));
    enter("120,5", "80", "72,5", "8,5");
    press(form, n::parCalc);
    EXPECT_EQ(textOf(form, n::parResult), num("6,6"));
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(textOf(form, n::modsTotal), "") << "the MODS total is not touched";
}

// A failing calculation raises exactly one message and leaves the earlier 9,6 in the result field.
// A zero mean divides by zero, including systolic 20 with diastolic -10, where 20 + 2·(-10) = 0. A
// zero pulse over a zero mean is reported as an invalid operation instead.
TEST_P(Par, FailuresKeepTheEarlierResult)
{
    MessageCatcher messages;
    enter("120", "80", "90", "10");
    press(form, n::parCalc);
    struct Case {
        const char *systolic, *diastolic, *pulse, *cvp;
        QString message;
    } cases[] = {
        {"0", "0", "90", "10", "Floating point division by zero."},
        {"20", "-10", "90", "10", "Floating point division by zero."},
        {"0", "0", "0", "10", "Invalid floating point operation."},
        {"120", "абв", "90", "10", "'абв' is not a valid floating point value."},
        {"120", "80", "", "10", "'' is not a valid floating point value."},
    };
    for (const Case &c : cases) {
        // Cleared for each case so the list holds only that case's message.
        messages.messages.clear();
        enter(c.systolic, c.diastolic, c.pulse, c.cvp);
        press(form, n::parCalc);
        EXPECT_EQ(messages.messages, QStringList{c.message}) << c.systolic << " " << c.diastolic << " " << c.pulse;
        EXPECT_EQ(textOf(form, n::parResult), num("9,6"));
    }
    // The separator of the other settings is not a number here.
    messages.messages.clear();
    const QString other = sep() == u',' ? "1.5" : "1,5";
    enter("120", "80", "90", "10");
    type(form, n::parCvp, other);
    press(form, n::parCalc);
    EXPECT_EQ(messages.messages, QStringList{"'" + other + "' is not a valid floating point value."});
}

TES_BOTH_SEPARATORS(Par);

// Fixture for the ODIN page, where ticked boxes are read only when "Расчет" is pressed.
class Odin : public BothSeparators {
protected:
    void SetUp() override
    {
        BothSeparators::SetUp();
        showPage(form, n::odinPage);
    }
    QDialog *form = open(Screen::scales);
};

// Zero failing systems still gives 2,7%. After each case, "Again" empties both fields and unticks
// that case's boxes, which the next case relies on.
TEST_P(Odin, CountAndProbabilityOfDeath)
{
    struct Case {
        std::vector<QString> boxes;
        const char *count;
        const char *death;
    } cases[] = {
        {{}, "0", "2,7%"},
        {{n::odinLungs}, "1", "7,6%"},
        {{n::odinLungs, n::odinKidneys, n::odinCirculation, n::odinLiver, n::odinBlood, n::odinNeurology,
          n::odinInfection},
         "7",
         "94,4%"},
        // 1,18 + 0,86 + 0,99 + 0,53: 49,2500562…
        {{n::odinKidneys, n::odinBlood, n::odinNeurology, n::odinInfection}, "4", "49,3%"},
        // 1,18 + 0,57 + 0,86 + 0,99: 50,2499979…, rounded once.
        {{n::odinKidneys, n::odinLiver, n::odinBlood, n::odinNeurology}, "4", "50,2%"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.death);
        for (const QString &box : c.boxes)
            tick(form, box);
        press(form, n::odinCalc);
        EXPECT_EQ(textOf(form, n::odinCount), c.count);
        EXPECT_EQ(textOf(form, n::odinDeath), num(c.death));
        // While the result shows, the calc button is hidden.
        EXPECT_TRUE(find<QPushButton>(form, n::odinCalc)->isHidden());
        press(form, n::odinAgain);
        EXPECT_EQ(textOf(form, n::odinCount), "");
        EXPECT_EQ(textOf(form, n::odinDeath), "");
        for (const QString &box : c.boxes)
            EXPECT_FALSE(find<QCheckBox>(form, box)->isChecked());
    }
}

// The liver box ticked while the result shows is unticked by "Again" and never counted. Ticking
// lungs alone afterwards gives 1 and 7,6% again, not 2.
TEST_P(Odin, NothingAccumulatesBetweenPresses)
{
    tick(form, n::odinLungs);
    press(form, n::odinCalc);
    tick(form, n::odinLiver); // while the result shows: not read
    EXPECT_EQ(textOf(form, n::odinCount), "1");
    press(form, n::odinAgain);
    tick(form, n::odinLungs);
    press(form, n::odinCalc);
    EXPECT_EQ(textOf(form, n::odinCount), "1");
    EXPECT_EQ(textOf(form, n::odinDeath), num("7,6%"));
}

TES_BOTH_SEPARATORS(Odin);

// Runs of 40 and 51 spaces separate the three phrases of the kidney caption. The test expects that
// text kept exactly and the caption wrapped to more than two lines at width 400.
TEST(OdinCaptions, PhrasesStartNewLinesAndTheTextIsKept)
{
    QDialog *form = open(Screen::scales);
    auto *box = find<QCheckBox>(form, n::odinKidneys);
    // ASSERT ends the test on a missing box before the box is used.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Креатинин сыворотки > 300 мкмоль\\л" + QString(40, u' ') + "или потребность в гемодиализе" +
                               QString(51, u' ') + "или брюшинном диализе");
    // qobject_cast gives null when the parent is not a QGroupBox, and the ASSERT below stops the
    // test in that case before the title is read.
    auto *frame = qobject_cast<QGroupBox *>(box->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Почки:");
    // Three lines need more height than one.
    EXPECT_GT(box->heightForWidth(400), 2 * box->fontMetrics().height());
}

} // namespace
} // namespace tes::test
