// The fat embolism page (weighted index on "Расчет") and the sepsis page:
// two ladders of check boxes whose stages enable the next one and name the
// stage reached in one shared label, which never goes back below the
// highest stage a ladder has reached since its "Очистить!". Last, every page
// of the screen keeps its state when the screen is closed and reopened.

#include "screens/scales/scales_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace tes::test {
namespace {

namespace n = tes::scales::names;

// The same form serves every case: pressing fatAgain has to blank the index and untick all nine
// boxes, or the next case would add its weights to the ones left from the one before. Petechiae
// alone weigh 9. Adding PaO2FiO2 and dead space brings the index to 22, so those two weigh 13
// together. The other six weigh 21, and 22 + 21 = 43 when all are ticked.
TEST(FatEmbolism, IndexIsTheSumOfTheTickedWeights)
{
    using namespace n;
    QDialog *form = open(Screen::scales);
    showPage(form, fatPage);
    const QString all[] = {fatPetechiae, fatPaO2FiO2,    fatGlobules,  fatGlasgow, fatMentalChanges,
                           fatDeadSpace, fatHaematocrit, fatPlatelets, fatFever};
    // The index is compared as the label's text, so it is kept as a string and not a number.
    struct Case {
        std::vector<QString> boxes;
        const char *index;
    } cases[] = {
        {{}, "0"},
        {{fatPetechiae}, "9"},
        {{fatPetechiae, fatPaO2FiO2, fatDeadSpace}, "22"},
        {{fatGlobules, fatGlasgow, fatMentalChanges, fatHaematocrit, fatPlatelets, fatFever}, "21"},
        {{std::begin(all), std::end(all)}, "43"},
    };
    // Each case ticks its boxes from an unticked page, which the previous iteration's checks
    // prove.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        for (const QString &box : c.boxes)
            tick(form, box);
        press(form, fatCalc);
        EXPECT_EQ(textOf(form, fatIndex), c.index);
        // Once the index is shown, the Calc button is hidden until fatAgain is pressed.
        EXPECT_TRUE(find<QPushButton>(form, fatCalc)->isHidden());
        press(form, fatAgain);
        EXPECT_EQ(textOf(form, fatIndex), "");
        for (const QString &box : all)
            EXPECT_FALSE(find<QCheckBox>(form, box)->isChecked());
    }
}

// form is set by its member initializer while the fixture is built, so SetUp can already switch it
// to the sepsis page.
class Sepsis : public ::testing::Test {
protected:
    void SetUp() override { showPage(form, n::sepsisPage); }
    QDialog *form = open(Screen::scales);

    QString label() const { return textOf(form, n::sepsisStage); }
    bool enabled(const QString &box) const { return find<QCheckBox>(form, box)->isEnabled(); }
    bool ticked(const QString &box) const { return find<QCheckBox>(form, box)->isChecked(); }

    // Which of the boxes are enabled, as a string of 1 and 0.
    std::string enabledOf(const QStringList &boxes) const
    {
        std::string out;
        for (const QString &box : boxes)
            out += enabled(box) ? '1' : '0';
        return out;
    }
};

// The list order matters: enabledOf reads it in this order, and the group sizes in the stage
// strings count it off. The adult groups are fever to leucocytes, focus to lactate, consciousness
// to DIC, and hypotension to the high cardiac index.
const QStringList kAdults = {n::adultFever,   n::adultHeartRate,        n::adultBreathing,    n::adultLeucocytes,
                             n::adultFocus,   n::adultThrombocytopenia, n::adultVentilation,  n::adultOliguria,
                             n::adultLactate, n::adultConsciousness,    n::adultHypoxaemia,   n::adultAcidosis,
                             n::adultDic,     n::adultHypotension,      n::adultVasopressors, n::adultHighCardiacIndex};
// The children's groups are fever to leucocytes, focus alone, consciousness to diuresis, then
// inotropes and hypotension.
const QStringList kChildren = {n::childFever,     n::childHeartRate,     n::childBreathing, n::childLeucocytes,
                               n::childFocus,     n::childConsciousness, n::childAcidosis,  n::childDiuresis,
                               n::childInotropes, n::childHypotension};

// Enabled-state strings, stage by stage (4 | 5 | 4 | 3 adults, 4 | 1 | 3 | 2 children).
// clang-format off
const std::string kAdultStart  = "1111" "00000" "0000" "000";
// Reaching the inflammatory response enables the second group and nothing beyond it.
const std::string kAdultStage2 = "1111" "11111" "0000" "000";
const std::string kAdultStage3 = "1111" "11111" "1111" "000";
const std::string kAdultAll    = "1111" "11111" "1111" "111";
// The children's groups are sized 4, 1, 3 and 2, so the focus box is the whole second stage.
const std::string kChildStart  = "1111" "0" "000" "00";
const std::string kChildStage2 = "1111" "1" "000" "00";
const std::string kChildStage3 = "1111" "1" "111" "00";
const std::string kChildAll    = "1111" "1" "111" "11";
// clang-format on

TEST_F(Sepsis, AdultLadderStageByStage)
{
    using namespace n;
    EXPECT_EQ(enabledOf(kAdults), kAdultStart);
    EXPECT_EQ(label(), "");
    // One box of the first group is not enough; two are needed before the label or the enabled
    // boxes change.
    tick(form, adultHeartRate);
    EXPECT_EQ(label(), "");
    EXPECT_EQ(enabledOf(kAdults), kAdultStart);
    tick(form, adultBreathing);
    EXPECT_EQ(label(), "Синдром системного воспалительного ответа!");
    EXPECT_EQ(enabledOf(kAdults), kAdultStage2);
    tick(form, adultFocus);
    EXPECT_EQ(label(), "Сепсис!");
    EXPECT_EQ(enabledOf(kAdults), kAdultStage3);
    // Acidosis is in the third group, and ticking it both names severe sepsis and enables the last
    // group.
    tick(form, adultAcidosis);
    EXPECT_EQ(label(), "Тяжелый сепсис!");
    EXPECT_EQ(enabledOf(kAdults), kAdultAll);
    tick(form, adultVasopressors);
    EXPECT_EQ(label(), "Септический шок!!");
}

TEST_F(Sepsis, AdultSepsisByCriteria)
{
    using namespace n;
    tick(form, adultFever);
    tick(form, adultLeucocytes);
    EXPECT_EQ(label(), "Синдром системного воспалительного ответа!");
    // In the second group, thrombocytopenia alone does not name sepsis. Oliguria added next to it
    // does.
    tick(form, adultThrombocytopenia); // no organ failure yet
    EXPECT_EQ(label(), "Синдром системного воспалительного ответа!");
    EXPECT_EQ(enabledOf(kAdults), kAdultStage2);
    tick(form, adultOliguria);
    EXPECT_EQ(label(), "Сепсис!");
    EXPECT_EQ(enabledOf(kAdults), kAdultStage3);
}

// A click on which the inflammatory response and sepsis both hold ends on
// the sepsis text.
TEST_F(Sepsis, AdultBothRulesOnOneClick)
{
    using namespace n;
    // With two first-group boxes ticked plus thrombocytopenia and lactate, ticking a third
    // first-group box still names only the inflammatory response. The fourth one, leucocytes,
    // moves the label to sepsis.
    tick(form, adultHeartRate);
    tick(form, adultBreathing);
    tick(form, adultThrombocytopenia);
    tick(form, adultLactate);
    tick(form, adultFever);
    EXPECT_EQ(label(), "Синдром системного воспалительного ответа!");
    tick(form, adultLeucocytes);
    EXPECT_EQ(label(), "Сепсис!");
}

TEST_F(Sepsis, StagesNeverGoBack)
{
    using namespace n;
    tick(form, adultHeartRate);
    tick(form, adultBreathing);
    tick(form, adultFever);
    // Unticking goes below the two-box rule here, yet neither the label nor the enabled second
    // group is withdrawn.
    tick(form, adultHeartRate, false); // two remain ticked: the rule still holds
    EXPECT_EQ(label(), "Синдром системного воспалительного ответа!");
    tick(form, adultBreathing, false); // one remains: nothing is withdrawn
    EXPECT_EQ(label(), "Синдром системного воспалительного ответа!");
    EXPECT_EQ(enabledOf(kAdults), kAdultStage2);
    // Focus, DIC and hypotension are ticked one after another, which climbs from sepsis to shock.
    tick(form, adultFocus);
    tick(form, adultDic);
    tick(form, adultHypotension);
    EXPECT_EQ(label(), "Септический шок!!");
    // Rules of earlier stages hold again: the label stays at the stage reached.
    tick(form, adultHeartRate);
    EXPECT_EQ(label(), "Септический шок!!");
    // Unticking and ticking a box again makes its rule hold anew, and still the label does not
    // drop back to that stage's text.
    tick(form, adultFocus, false);
    tick(form, adultFocus);
    EXPECT_EQ(label(), "Септический шок!!");
    tick(form, adultHypoxaemia);
    EXPECT_EQ(label(), "Септический шок!!");
    EXPECT_EQ(enabledOf(kAdults), kAdultAll);
}

TEST_F(Sepsis, AdultResetGoesBackToTheStart)
{
    using namespace n;
    tick(form, adultHeartRate);
    tick(form, adultBreathing);
    tick(form, adultFocus);
    tick(form, adultDic);
    tick(form, adultHypotension);
    // Reset clears the ticks, the enabled groups and the label together. Afterwards the first two
    // ticks name the inflammatory response again, so the stage reached before is forgotten.
    press(form, adultReset);
    EXPECT_EQ(label(), "");
    EXPECT_EQ(enabledOf(kAdults), kAdultStart);
    for (const QString &box : kAdults)
        EXPECT_FALSE(ticked(box)) << box.toStdString();
    tick(form, adultFever);
    tick(form, adultLeucocytes);
    EXPECT_EQ(label(), "Синдром системного воспалительного ответа!");
}

TEST_F(Sepsis, ChildrenLadder)
{
    using namespace n;
    EXPECT_EQ(enabledOf(kChildren), kChildStart);
    tick(form, childFever);
    EXPECT_EQ(label(), "");
    tick(form, childLeucocytes);
    EXPECT_EQ(label(), "Синдром системного воспалительного ответа!");
    EXPECT_EQ(enabledOf(kChildren), kChildStage2);
    tick(form, childFocus);
    EXPECT_EQ(label(), "Сепсис!");
    EXPECT_EQ(enabledOf(kChildren), kChildStage3);
    // Diuresis, in the children's third group, gives their severe-sepsis text, which ends with two
    // exclamation marks, unlike the adult text.
    tick(form, childDiuresis);
    EXPECT_EQ(label(), "Тяжелый сепсис!!");
    EXPECT_EQ(enabledOf(kChildren), kChildAll);
    // A first-group tick after severe sepsis leaves the label alone, because the stage reached is
    // kept.
    tick(form, childBreathing);
    EXPECT_EQ(label(), "Тяжелый сепсис!!");
    tick(form, childHypotension);
    EXPECT_EQ(label(), "Септический шок!!");
    press(form, childReset);
    EXPECT_EQ(label(), "");
    EXPECT_EQ(enabledOf(kChildren), kChildStart);
    for (const QString &box : kChildren)
        EXPECT_FALSE(ticked(box)) << box.toStdString();
}

TEST_F(Sepsis, TheLaddersShareTheLabelOnly)
{
    using namespace n;
    tick(form, childFever);
    tick(form, childHeartRate);
    tick(form, childFocus);
    tick(form, childConsciousness);
    EXPECT_EQ(label(), "Тяжелый сепсис!!");
    // The label shows whichever ladder's rule held last. Here two adult ticks overwrite the
    // children's severe sepsis.
    tick(form, adultFever);
    tick(form, adultBreathing);
    EXPECT_EQ(label(), "Синдром системного воспалительного ответа!"); // the last rule that held
    // A tick on the children's ladder brings back its own stage reached, not the adult one.
    tick(form, childBreathing);
    EXPECT_EQ(label(), "Тяжелый сепсис!!"); // the children's stage reached
    // The adult reset blanks the shared label but leaves the children's ticks and enabled groups
    // as they were.
    press(form, adultReset);
    EXPECT_EQ(label(), "");
    EXPECT_EQ(enabledOf(kChildren), kChildAll);
    for (const QString &box : {childFever, childHeartRate, childBreathing, childFocus, childConsciousness})
        EXPECT_TRUE(ticked(box)) << box.toStdString();
    // The adults were already reset above, so the children's reset leaves them at their start.
    press(form, childReset);
    EXPECT_EQ(enabledOf(kAdults), kAdultStart);
}

// Closing the screen hides it; every page shows the same when it is opened
// again, and goes on from there.
TEST(ScalesPages, KeepTheirStateWhenTheScreenIsClosedAndReopened)
{
    using namespace n;
    // One change is made on each of several pages before closing, so the reopened screen is
    // checked page by page.
    QDialog *form = open(Screen::scales);
    showPage(form, modsPage);
    pick(form, modsLungs, "<75");
    type(form, parSystolic, "120");
    showPage(form, lodPage);
    pick(form, lodGlasgow, "6-8");
    showPage(form, traumaPage);
    pick(form, traumaAge, "31-40");
    press(form, traumaCalc);
    showPage(form, goldmanPage);
    tick(form, goldmanAge);
    showPage(form, sepsisPage);
    tick(form, childFever);
    tick(form, childHeartRate);
    // close only hides the form, so the open call below is expected to show the same widgets with
    // their state.
    form->close();
    ASSERT_TRUE(form->isHidden());

    form = open(Screen::scales);
    // The page shown last before closing is the one shown on reopening.
    EXPECT_EQ(find<QTabWidget>(form, n::pages)->currentWidget()->objectName(), sepsisPage);
    EXPECT_EQ(textOf(form, sepsisStage), "Синдром системного воспалительного ответа!");
    EXPECT_TRUE(find<QCheckBox>(form, childFocus)->isEnabled());
    // The MODS total was never typed in, so it comes from the lungs choice "<75" kept across the
    // reopening.
    EXPECT_EQ(textOf(form, modsTotal), "4");
    EXPECT_EQ(textOf(form, modsLungs), "<75");
    EXPECT_EQ(textOf(form, parSystolic), "120");
    EXPECT_EQ(textOf(form, lodTotal), "3");
    EXPECT_EQ(textOf(form, traumaPoints), "2");
    // Trauma Calc was pressed before closing, so its Again button stays visible.
    EXPECT_FALSE(find<QPushButton>(form, traumaAgain)->isHidden());
    EXPECT_TRUE(find<QCheckBox>(form, goldmanAge)->isChecked());

    showPage(form, lodPage);
    // Choices made after reopening add to the kept state: the LOD total rises from 3 to 4.
    pick(form, lodHeartRate, "> 140");
    EXPECT_EQ(textOf(form, lodTotal), "4");
    showPage(form, goldmanPage);
    // Goldman's age tick was made before closing and is counted by a Calc pressed after reopening.
    press(form, goldmanCalc);
    EXPECT_EQ(textOf(form, goldmanPoints), "5");
    form->close();
}

} // namespace
} // namespace tes::test
