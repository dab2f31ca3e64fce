// The infusion therapy screen driven as a clinician drives it: the Redford
// nomogram with its age rows and Calculate/Again cycle, the two burns
// calculators, the blood-loss boxes and the nutrition plan, and all of it
// still there after the screen is closed and opened again.

#include "framework/widgets/textbox.h"
#include "screens/infusion/infusion_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace tes::test {
namespace {

namespace names = infusion::names;

// Members are built in order: the Russian locale is installed, then the message catcher, then the
// screen is opened. open() must return the same dialog again after a close, as the reopening test
// checks.
class Infusion : public ::testing::Test {
protected:
    // The checked item of a radio group, -1: none.
    int radioChoice(const QString &group)
    {
        // Index among the group's radio buttons in findChildren order; -1 when none is checked.
        const auto items = find<QGroupBox>(form, group)->findChildren<QRadioButton *>();
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->isChecked())
                return i;
        return -1;
    }
    // A mouse click into a field.
    void clickInto(const QString &field) { QTest::mouseClick(find<QLineEdit>(form, field), Qt::LeftButton); }
    // An empty memo gives an empty list instead of one empty line.
    QStringList lines(const QString &memo)
    {
        auto *box = find<QPlainTextEdit>(form, memo);
        return box->toPlainText().isEmpty() ? QStringList() : linesOf(box);
    }
    // isHidden reflects the widget's own hide flag, so it works for widgets on a tab page that is
    // not currently shown, where isVisible would be false.
    bool shown(const QString &name) { return !find<QWidget>(form, name)->isHidden(); }
    std::string text(const QString &name) { return textOf(form, name).toStdString(); }

    // Russian formatting: a comma is the decimal separator, and "70,5" is not read as an integer.
    LocaleScope locale{QLocale(QLocale::Russian)};
    MessageCatcher catcher;
    QDialog *form = open(Screen::infusion);
};

TEST_F(Infusion, ScreenWithItsFourPages)
{
    EXPECT_EQ(form->objectName(), "Form7");
    EXPECT_EQ(form->windowTitle(), "Инфузионная терапия:");
    EXPECT_EQ(form->size(), QSize(1016, 701));
    auto *tabs = find<QTabWidget>(form, names::pages);
    ASSERT_NE(tabs, nullptr);
    const std::pair<QString, const char *> pages[] = {{names::redfordPage, "Номограмма Редфорда:"},
                                                      {names::burnsPage, "Расчет объема инфузии при ожогах:"},
                                                      {names::bloodLossPage, "Возмещение кровопотери:"},
                                                      {names::nutritionPage, "Парентеральное питание:"}};
    ASSERT_EQ(tabs->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabs->widget(i)->objectName(), pages[i].first);
        EXPECT_EQ(tabs->tabText(i), pages[i].second);
    }
    EXPECT_EQ(tabs->currentWidget()->objectName(), names::redfordPage);
}

// ---------------------------------------------------------------------------
// Redford nomogram

TEST_F(Infusion, RedfordStartsWithPromptsAndNoResult)
{
    EXPECT_EQ(text(names::redfordHeading), "ОПРЕДЕЛЕНИЕ ОБЩЕГО ОБЪЕМА ИНФУЗИОННОЙ ТЕРАПИИ:");
    EXPECT_EQ(text(names::redfordAge), "Возраст:");
    EXPECT_EQ(text(names::redfordTemperature), "Температура:");
    EXPECT_EQ(text(names::redfordWeight), "Масса тела:");
    EXPECT_EQ(text(names::redfordRespRate), "Введите ЧДД:");
    EXPECT_EQ(text(names::redfordVomiting), "Рвота неучтенная");
    EXPECT_EQ(text(names::redfordDetox), "Необходима детоксикация");
    EXPECT_EQ(textOf(form, names::redfordParesis), "Парез кишечника:");
    EXPECT_EQ(text(names::redfordResultCaption), "Объем инфузионной терапии составляет=");
    // Before any calculation the result caption and the Again button are hidden and Calculate is
    // shown.
    EXPECT_FALSE(shown(names::redfordResultCaption));
    EXPECT_TRUE(shown(names::redfordCalc));
    EXPECT_FALSE(shown(names::redfordAgain));
    EXPECT_EQ(text(names::redfordCalc), "Расчет");
    EXPECT_EQ(text(names::redfordAgain), "Еще раз!");
}

TEST_F(Infusion, RedfordCalculateAndAgain)
{
    // Picking an age alone fills the row of norms for that age.
    pick(form, names::redfordAge, "1 год");
    EXPECT_EQ(text(names::normalWeight), "       10 кг.");
    EXPECT_EQ(text(names::normalNeed), "1300-1500 мл.");
    EXPECT_EQ(text(names::normalRespRate), "       30-35");
    EXPECT_EQ(text(names::normalDiuresis), "     450-500");
    EXPECT_EQ(text(names::normalHaematocrit), "        35%");

    // A click takes the prompt away; typed numbers stay.
    clickInto(names::redfordWeight);
    EXPECT_EQ(text(names::redfordWeight), "");
    type(form, names::redfordWeight, "10");
    clickInto(names::redfordWeight);
    EXPECT_EQ(text(names::redfordWeight), "10");
    clickInto(names::redfordRespRate);
    type(form, names::redfordRespRate, "50");
    pick(form, names::redfordTemperature, "39 градусов");
    chooseRadio(form, names::redfordParesis, 1);
    // Age 1 year, 10 kg, respiratory rate 50, 39 degrees and paresis choice 1 give 2000 ml. The
    // same data without paresis gives 1600 in the next test.
    press(form, names::redfordCalc);
    EXPECT_TRUE(catcher.messages.isEmpty()) << catcher.messages.join(" | ").toStdString();
    EXPECT_EQ(text(names::redfordResult), "2000мл.");
    EXPECT_TRUE(shown(names::redfordResultCaption));
    EXPECT_FALSE(shown(names::redfordCalc));
    EXPECT_TRUE(shown(names::redfordAgain));

    // Ticked before Again so that Again can be shown to untick it.
    tick(form, names::redfordDetox);
    // Again restores every prompt, empties the norms and the result, clears the paresis choice and
    // swaps the buttons back.
    press(form, names::redfordAgain);
    EXPECT_EQ(text(names::redfordAge), "Возраст:");
    EXPECT_EQ(text(names::redfordTemperature), "Температура:");
    EXPECT_EQ(text(names::redfordWeight), "Масса тела:");
    EXPECT_EQ(text(names::redfordRespRate), "Введите ЧДД:");
    for (const QString &field : {names::normalWeight, names::normalNeed, names::normalRespRate, names::normalDiuresis,
                                 names::normalHaematocrit, names::redfordResult})
        EXPECT_EQ(text(field), "") << field.toStdString();
    EXPECT_FALSE(shown(names::redfordResultCaption));
    EXPECT_FALSE(find<QCheckBox>(form, names::redfordDetox)->isChecked());
    EXPECT_EQ(radioChoice(names::redfordParesis), -1);
    EXPECT_TRUE(shown(names::redfordCalc));
    EXPECT_FALSE(shown(names::redfordAgain));
}

// The age is required: never chosen, or gone with Again. The temperature
// chosen before Again adds no fever after it.
TEST_F(Infusion, RedfordNeedsAnAgeAndForgetsTheOldTemperature)
{
    type(form, names::redfordWeight, "10");
    type(form, names::redfordRespRate, "50");
    // No age has been picked, so the age prompt stays and the result stays empty.
    press(form, names::redfordCalc);
    EXPECT_EQ(catcher.messages, QStringList{"Выберите возраст!"});
    EXPECT_EQ(text(names::redfordResult), "");
    EXPECT_TRUE(shown(names::redfordCalc));

    pick(form, names::redfordAge, "1 год");
    pick(form, names::redfordTemperature, "39 градусов");
    press(form, names::redfordCalc);
    // With the temperature it is 1600 ml; after Again, the same data without it gives 1400.
    EXPECT_EQ(text(names::redfordResult), "1600мл.");
    press(form, names::redfordAgain);

    catcher.messages.clear();
    type(form, names::redfordWeight, "10");
    type(form, names::redfordRespRate, "50");
    press(form, names::redfordCalc);
    EXPECT_EQ(catcher.messages, QStringList{"Выберите возраст!"});
    EXPECT_TRUE(shown(names::redfordCalc));
    EXPECT_FALSE(shown(names::redfordResultCaption));

    pick(form, names::redfordAge, "1 год");
    press(form, names::redfordCalc);
    // 1400 rather than 1600: the temperature picked before Again no longer counts.
    EXPECT_EQ(text(names::redfordResult), "1400мл.");
}

TEST_F(Infusion, RedfordAdultWithDetoxificationAndFastBreathing)
{
    pick(form, names::redfordAge, "Взрослый");
    type(form, names::redfordWeight, "70");
    type(form, names::redfordRespRate, "16");
    pick(form, names::redfordTemperature, "39 градусов");
    tick(form, names::redfordDetox);
    press(form, names::redfordCalc);
    // An adult of 70 kg, respiratory rate 16, 39 degrees, with detoxification.
    EXPECT_EQ(text(names::redfordResult), "4400мл.");
    press(form, names::redfordAgain);

    // Excess 41 adds as much as 31 to 40.
    pick(form, names::redfordAge, "Взрослый");
    type(form, names::redfordWeight, "70");
    type(form, names::redfordRespRate, "57");
    tick(form, names::redfordDetox);
    press(form, names::redfordCalc);
    EXPECT_EQ(text(names::redfordResult), "5100мл.");
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_F(Infusion, RedfordBadInputChangesNothing)
{
    pick(form, names::redfordAge, "Взрослый");
    // The weight field still shows its prompt, so the prompt text itself is parsed and quoted in
    // the message.
    press(form, names::redfordCalc);
    EXPECT_EQ(catcher.messages, QStringList{"'Масса тела:' is not a valid integer value."});
    type(form, names::redfordWeight, "70,5");
    type(form, names::redfordRespRate, "16");
    press(form, names::redfordCalc);
    // 2147483647 is the largest 32-bit int, so it parses, but the calculation overflows.
    type(form, names::redfordWeight, "2147483647");
    chooseRadio(form, names::redfordParesis, 1);
    press(form, names::redfordCalc);
    // Three failed presses give three messages in order, and none of them writes a result or swaps
    // the buttons.
    EXPECT_EQ(catcher.messages, (QStringList{"'Масса тела:' is not a valid integer value.",
                                             "'70,5' is not a valid integer value.", "Integer overflow."}));
    EXPECT_EQ(text(names::redfordResult), "");
    EXPECT_FALSE(shown(names::redfordResultCaption));
    EXPECT_TRUE(shown(names::redfordCalc));
}

// ---------------------------------------------------------------------------
// Burns

TEST_F(Infusion, AdultBurnsCalculateAndAgain)
{
    showPage(form, names::burnsPage);
    type(form, names::adultWeight, "65");
    type(form, names::adultPercent, "35");
    // A click never empties these two fields.
    clickInto(names::adultWeight);
    EXPECT_EQ(text(names::adultWeight), "65");
    // For 65 kg and 35%: 2275 colloids plus 2275 crystalloids plus 2000 glucose gives the 6550
    // daily total. Moore's 5750 + 1625 + 1625 gives 9000 for 48 hours.
    press(form, names::adultCalc);
    const std::pair<QString, const char *> results[] = {
        {names::evansDay, "6550"},       {names::evansColloids, "2275"}, {names::evansCrystalloids, "2275"},
        {names::evansGlucose, "2000мл"}, {names::moore48h, "9000"},      {names::mooreFirst12h, "5750"},
        {names::mooreNext12h, "1625"},   {names::mooreNext24h, "1625"}};
    for (const auto &[field, value] : results)
        EXPECT_EQ(text(field), value) << field.toStdString();
    EXPECT_FALSE(shown(names::adultCalc));
    EXPECT_TRUE(shown(names::adultAgain));
    // The children's half keeps its own buttons.
    EXPECT_TRUE(shown(names::childCalc));

    // The adult fields have no prompts, so Again leaves them empty.
    press(form, names::adultAgain);
    EXPECT_EQ(text(names::adultWeight), "");
    EXPECT_EQ(text(names::adultPercent), "");
    for (const auto &[field, value] : results)
        EXPECT_EQ(text(field), "") << field.toStdString();
    EXPECT_TRUE(shown(names::adultCalc));
    EXPECT_FALSE(shown(names::adultAgain));
}

TEST_F(Infusion, AdultBurnsPast32BitsWriteNothing)
{
    showPage(form, names::burnsPage);
    // 30000000 x 80 is 2400000000, past the largest 32-bit int, so nothing is written and
    // Calculate stays.
    type(form, names::adultWeight, "30000000");
    type(form, names::adultPercent, "80");
    press(form, names::adultCalc);
    EXPECT_EQ(catcher.messages, QStringList{"Integer overflow."});
    EXPECT_EQ(text(names::evansDay), "");
    EXPECT_EQ(text(names::evansGlucose), "");
    EXPECT_TRUE(shown(names::adultCalc));
}

TEST_F(Infusion, ChildrensBurnsCalculateAndAgain)
{
    showPage(form, names::burnsPage);
    EXPECT_EQ(text(names::childAge), "Возраст ребенка:");
    EXPECT_EQ(text(names::childWeight), "Масса тела:");
    EXPECT_EQ(text(names::childPercent), "% ожога:");
    // The age alone fills the children's need field.
    pick(form, names::childAge, "2 года");
    EXPECT_EQ(text(names::childNeed), "1450мл");
    clickInto(names::childWeight);
    type(form, names::childWeight, "13");
    // Clicking into the percent field clears its prompt.
    clickInto(names::childPercent);
    EXPECT_EQ(text(names::childPercent), "");
    type(form, names::childPercent, "9");
    press(form, names::childCalc);
    // For 13 kg and 9%, crystalloids of 1122 are twice the 561 of colloids, and the first 8 hours
    // and the next 16 hours each get 842, half of 1684.
    const std::pair<QString, const char *> results[] = {{names::darrowDay, "1684"},
                                                        {names::darrowColloids, "561"},
                                                        {names::darrowCrystalloids, "1122"},
                                                        {names::darrowFirst8h, "842"},
                                                        {names::darrowNext16h, "842"}};
    for (const auto &[field, value] : results)
        EXPECT_EQ(text(field), value) << field.toStdString();
    EXPECT_TRUE(shown(names::childAgain));

    press(form, names::childAgain);
    // Again puts every prompt back, including the age.
    EXPECT_EQ(text(names::childAge), "Возраст ребенка:");
    EXPECT_EQ(text(names::childWeight), "Масса тела:");
    EXPECT_EQ(text(names::childPercent), "% ожога:");
    EXPECT_EQ(text(names::childNeed), "");
    for (const auto &[field, value] : results)
        EXPECT_EQ(text(field), "") << field.toStdString();

    // The age went with Again.
    type(form, names::childWeight, "13");
    type(form, names::childPercent, "9");
    press(form, names::childCalc);
    EXPECT_EQ(catcher.messages, QStringList{"Выберите возраст!"});
    EXPECT_EQ(text(names::darrowDay), "");
    EXPECT_TRUE(shown(names::childCalc));
}

// ---------------------------------------------------------------------------
// Blood loss and nutrition, with both separators

class InfusionFloats : public BothSeparators {
protected:
    // An empty memo gives an empty list, as in the Infusion fixture.
    QStringList lines(const QString &memo)
    {
        auto *box = find<QPlainTextEdit>(form, memo);
        return box->toPlainText().isEmpty() ? QStringList() : linesOf(box);
    }
    // Each expected text, written with a comma, is passed through BothSeparators::num for the
    // separator under test.
    QStringList num(QStringList texts) const
    {
        for (QString &t : texts)
            t = BothSeparators::num(t);
        return texts;
    }

    MessageCatcher catcher;
    QDialog *form = open(Screen::infusion);
};
TES_BOTH_SEPARATORS(InfusionFloats);

// A heart rate of 120 over a systolic pressure of 80 gives an index of 1,5. Without weight,
// haematocrit and haemoglobin, the haematocrit box stays empty.
TEST_P(InfusionFloats, BloodLossBoxes)
{
    showPage(form, names::bloodLossPage);
    type(form, names::heartRate, "120");
    type(form, names::systolicPressure, "80");
    press(form, names::lossCount);
    EXPECT_EQ(lines(names::shockIndexLines),
              num({"Индекс Альговера - 1,5; Объем кровопотери -  1,5 л.",
                   "Эритроцитарной массы =0,50л. Кристаллоидных растворов =0,50л. Коллоидных растворов =0,50л."}));
    EXPECT_EQ(lines(names::haematocritLines), QStringList());

    type(form, names::lossWeight, "80");
    type(form, names::lossHaematocrit, "30");
    type(form, names::lossHaemoglobin, "140");
    chooseRadio(form, names::lossSex, 0);
    type(form, names::systolicPressure, "50");
    type(form, names::heartRate, "175");
    // A rate of 175 over a pressure of 50 gives 3,5, and this time the haematocrit and haemoglobin
    // boxes are filled too.
    press(form, names::lossCount);
    EXPECT_EQ(lines(names::shockIndexLines),
              num({"Индекс Альговера - 3,5; Объем кровопотери -  3,5 л.",
                   "Эритроцитарной массы =1,40л. СЗП =0,35л. Кристаллоидных растворов =0,88л. Коллоидных растворов "
                   "=0,88л."}));
    EXPECT_EQ(lines(names::haematocritLines),
              num({"Объем кровопотери по гематокриту =1,7 л.",
                   "Эритроцитарной массы =0,57л. Кристаллоидных растворов =0,57л. Коллоидных растворов =0,57л."}));
    EXPECT_EQ(lines(names::haemoglobinLines),
              num({"Объем кровопотери по гемоглобину =0,0 л.", "Восполнение кристаллоидными растворами в V=0,00л."}));
    EXPECT_TRUE(catcher.messages.isEmpty());

    // A zero pressure stops before the boxes are emptied.
    type(form, names::systolicPressure, "0");
    press(form, names::lossCount);
    // The haematocrit box still holds its two lines from the press before.
    EXPECT_EQ(catcher.messages, QStringList{"Floating point division by zero."});
    EXPECT_EQ(lines(names::haematocritLines).size(), 2);
}

TEST_P(InfusionFloats, NutritionPlan)
{
    showPage(form, names::nutritionPage);
    type(form, names::nutritionWeight, "80");
    type(form, names::nitrogen, BothSeparators::num("1,5"));
    type(form, names::nutritionHeight, "180");
    type(form, names::nutritionAge, "40");
    // Each press lacks one more choice, so the three messages come in the order sex, temperature,
    // injury, and no line is written.
    press(form, names::nutritionCalc);
    chooseRadio(form, names::nutritionSex, 0);
    press(form, names::nutritionCalc);
    chooseRadio(form, names::temperatureFactor, 0);
    press(form, names::nutritionCalc);
    EXPECT_EQ(catcher.messages,
              (QStringList{"Выберите пол!", "Выберите температуру тела!", "Выберите вид травмы или операции!"}));
    EXPECT_EQ(lines(names::nutritionLines), QStringList());

    catcher.messages.clear();
    // With the injury choice set, every required choice is made and the plan is written.
    chooseRadio(form, names::injuryFactor, 3);
    press(form, names::nutritionCalc);
    EXPECT_TRUE(catcher.messages.isEmpty());
    EXPECT_EQ(lines(names::nutritionLines),
              num({"Суточная потребность в энергии - 2765,9 ккал.", "Суточная потребность в белке - 103,7 г\\сут",
                   "Суточный объем белкового препарата - 1106,4 мл.", "Суточная потребность в жирах - 92,2 г\\сут",
                   "Суточная потребность в углеводах - 380,3 г\\сут", "Объем 20% глюкозы - 1901,6 мл.",
                   QString(89, u'-'), "Суточная потребность в (калии) 7.5% KCl - 72,0 мл.",
                   "Суточная потребность в (натрии) 0.9% NaCl - 727,3 мл.",
                   "Суточная потребность в (кальции) 10% CaCl - 4,9 мл.",
                   "Суточная потребность в (магнии) 25% MgSO4 - 0,8 мл."}));

    // A zero nitrogen value stops the run after the first two lines are appended.
    type(form, names::nitrogen, "0");
    press(form, names::nutritionCalc);
    EXPECT_EQ(catcher.messages, QStringList{"Floating point division by zero."});
    EXPECT_EQ(lines(names::nutritionLines).size(), 2);
}

// ---------------------------------------------------------------------------

TEST_F(Infusion, EverythingSurvivesClosingAndReopening)
{
    // Puts results on three pages, leaves the blood-loss page shown, and closes the screen.
    pick(form, names::redfordAge, "1 год");
    type(form, names::redfordWeight, "10");
    type(form, names::redfordRespRate, "35");
    press(form, names::redfordCalc);
    showPage(form, names::burnsPage);
    pick(form, names::childAge, "4 года");
    type(form, names::childWeight, "16");
    type(form, names::childPercent, "10");
    press(form, names::childCalc);
    showPage(form, names::bloodLossPage);
    type(form, names::heartRate, "60");
    type(form, names::systolicPressure, "120");
    press(form, names::lossCount);
    form->close();

    QDialog *again = open(Screen::infusion);
    // Opening again must give back the same dialog, so every value it held is still there.
    ASSERT_EQ(again, form);
    EXPECT_EQ(find<QTabWidget>(form, names::pages)->currentWidget()->objectName(), names::bloodLossPage);
    // A rate of 60 over a pressure of 120 gives an index of 0,5, which is reported as normal.
    EXPECT_EQ(lines(names::shockIndexLines),
              (QStringList{"Индекс Альговера - 0,5; Норма", "Восполнение кристаллоидными растворами в V=0,00л."}));
    EXPECT_EQ(text(names::darrowDay), "2020");
    EXPECT_EQ(text(names::childNeed), "1700мл");
    EXPECT_TRUE(shown(names::childAgain));
    // Age 1 year, 10 kg and respiratory rate 35 give 1300, compared with 1400 at rate 50 in the
    // tests above.
    EXPECT_EQ(text(names::redfordResult), "1300мл.");
    EXPECT_EQ(text(names::redfordAge), "1 год");
    EXPECT_EQ(text(names::normalNeed), "1300-1500 мл.");
    EXPECT_TRUE(shown(names::redfordAgain));
    EXPECT_TRUE(catcher.messages.isEmpty());
}

} // namespace
} // namespace tes::test
