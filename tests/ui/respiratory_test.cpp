// The respiratory screen driven through its widgets: the breathing patterns
// and spirogram hover lists, the three tally pages (each counting only what
// it shows), the lung injury score, the two screens it opens on top of
// itself, and its state across closing and opening again.

#include "app/app_names.h"
#include "app/main_menu.h"
#include "framework/widgets/textbox.h"
#include "screens/respiratory/respiratory_names.h"
#include "tests/ui/pages/respiratory.h"

#include <QCursor>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

namespace tes::test {
namespace {

namespace n = respiratory::names;

// Fixture on the respiratory screen page object, whose helpers (press, pick, choose, show, text,
// hoverOver) drive the form; the MessageCatcher member turns any message shown during a test into
// a failure at TearDown.
class Respiratory : public ::testing::Test, protected pages::Respiratory {
protected:
    MessageCatcher catcher;

    // Waiting until the window is exposed means hover and press act on a mapped window with real
    // geometry rather than on a hidden one.
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(form)); }
    void TearDown() override
    {
        // The collected messages are joined into the failure text, so the log shows which message
        // appeared.
        EXPECT_TRUE(catcher.messages.isEmpty()) << catcher.messages.join(" | ").toStdString();
        // The screen is hidden only after the message check has run.
        form->hide();
    }
};

TEST_F(Respiratory, ScreenPagesAndSideButtons)
{
    EXPECT_EQ(form->windowTitle(), "Дыхательная система:");
    EXPECT_EQ(form->size(), QSize(1016, 705));
    EXPECT_EQ(text(n::diagnosticsButton), "Диагностика");
    EXPECT_EQ(text(n::pneumoniaButton), "Пневмонии");
    EXPECT_EQ(text(n::ventilationButton), "ИВЛ");
    auto *pages = control<QTabWidget>(n::pageGroup);
    const QStringList captions = {"Типы нарушения дыхания:", "Показатели спирограммы:", "Легочная гипертензия:",
                                  "Острая дыхательная недостаточность:", "Оценка повреждения легких"};
    // ASSERT rather than EXPECT, so the loop below never indexes captions past its end when the
    // tab count differs.
    ASSERT_EQ(pages->count(), captions.size());
    for (int i = 0; i < pages->count(); ++i)
        EXPECT_EQ(pages->tabText(i), captions[i]);
    // The breathing patterns page is the one shown when the screen opens.
    EXPECT_EQ(pages->currentWidget()->objectName(), n::breathing::page);
    // "Диагностика" does nothing.
    press(n::diagnosticsButton);
    EXPECT_EQ(pages->currentWidget()->objectName(), n::breathing::page);
    EXPECT_TRUE(pages->isVisible());
}

// Each pattern shows its one line alone in the description box, which wraps it.
TEST_F(Respiratory, BreathingPatternShowsItsLineAloneWrapped)
{
    // The description box wraps at the widget width, so each long pattern text stays one logical
    // line however it is displayed.
    auto *box = control<QPlainTextEdit>(n::breathing::description);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_TRUE(control<QPlainTextEdit>(n::breathing::store)->isHidden());
    // Each case pairs a pattern label with the single line that hovering it writes, three leading
    // spaces included.
    const std::vector<std::pair<QString, QString>> cases = {
        {n::breathing::tachypnoea,
         "   Увеличение частоты дыхательных движений физиологического характера при физической нагрузке, а "
         "также результат гипоксемии, гиперкапнии и локальных патологических процессов в области "
         "дыхательного центра."},
        {n::breathing::hypoventilation,
         "   Снижение вентиляции легких, недостаточной для выведения СО2. РАСО2 и РаСО2 увеличиваются, РАО2 "
         "и РаО2 снижаются, развивается респираторный ацидоз. Ингаляция 100% кислорода уменьшает "
         "выраженность гипоксемии, но элиминация СО2 не меняется и респираторный ацидоз сохраняется. "
         "Наблюдается при угнетении дыхательного центра (воздействии барбитуратов, наркотических "
         "аналгетиков) и при нарушении функции аппарата внешнего дыхания (нарушения каркаса грудной "
         "клетки, выраженный болевой синдром после операций с торакальным или верхнеабдоминальным "
         "доступом, поражение задних рогов спинного мозга)."},
        {n::breathing::centralHyperventilation,
         "   Частое, глубокое, ровное, \"машинное\" дыхание. Наблюдается при ЧМТ, при поражении "
         "гипоталамуса."},
        {n::breathing::kussmaul,
         "   (дыхание \"загнанного зверя\") - судорожные шумные, прерывистые вдохи, сопровождающиеся "
         "раскрыванием рта, подергиванием головы и гортани. Является признаком гипергликемической, "
         "печеночной, уремической комы, отравления метиловым спиртом, токсического действия метаболитов и "
         "токсинов."},
        {n::breathing::apneustic,
         "   (гаспинг или агональное дыхание) проявляется медленным вдохом, инспираторной задержкой с "
         "последующим коротким выдохом. Причинами развития дыхания этого типа является снижение тонуса "
         "структур дыхательного центра в области варольева моста, а также полная или частичная блокада "
         "эфферентной импульсации по блуждающему нерву в область дыхательного центра. Наблюдается в "
         "результате поражения мезэнцефалобульбарного отдела ствола головного мозга, при циркуляторной "
         "гипоксии головного мозга, при тяжелой интоксикации ЦНС и в агональном периоде."},
    };
    for (const auto &[label, line] : cases) {
        hoverOver(label);
        // linesOf compares the whole content, so text left over from the previous pattern fails
        // here: each hover must replace the box, not append to it.
        EXPECT_EQ(linesOf(box), QStringList{line}) << label.toStdString();
        // Only the label under the mouse is red.
        EXPECT_EQ(colourOf(label), QColor(255, 0, 0));
    }
    // Once the mouse has moved on, tachypnoea is back to navy (0, 0, 128).
    EXPECT_EQ(colourOf(n::breathing::tachypnoea), QColor(0, 0, 128));
    EXPECT_EQ(text(n::breathing::cheyneStokes), "Дыхание Чейна - Стокса:");
    EXPECT_EQ(text(n::breathing::centralHyperventilation), "Центральная нейрогенная гипервентиляция:");
}

TEST_F(Respiratory, BreathingDescriptionClearedOverTheGroupNotOverAnItem)
{
    auto *box = control<QPlainTextEdit>(n::breathing::description);
    auto *item = control<QWidget>(n::breathing::dyspnoea);
    // Both moves, at (2, 2) and (8, 5), stay inside the dyspnoea label.
    hover(item, {2, 2});
    hover(item, {8, 5}); // moves over the item itself keep the text
    ASSERT_EQ(linesOf(box).size(), 1);
    // Only the start and one inner phrase are checked, not the whole long text.
    EXPECT_TRUE(linesOf(box)[0].startsWith("   Патологическое усиление дыхательной активности"));
    EXPECT_TRUE(linesOf(box)[0].contains("В понятие \"одышка\" нехватка воздуха"));
    // Only the free space of the patterns group clears the box, and the item returns to navy at
    // the same time.
    moveOverFreeArea(n::breathing::patterns);
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_EQ(colourOf(n::breathing::dyspnoea), QColor(0, 0, 128));
}

TEST_F(Respiratory, SpirogramNormalValuesIntoTheNormLabel)
{
    // show switches the page group to the spirogram page before its labels are hovered.
    show(n::spirogram::page);
    // Norm texts keep their leading spaces exactly, and the expiratory reserve norm is written
    // without a unit.
    const std::vector<std::pair<QString, QString>> norms = {
        {n::spirogram::tidalVolume, "400 - 600 мл."},
        {n::spirogram::inspiratoryReserve, " 3,7 - 3,75 л."},
        {n::spirogram::expiratoryReserve, "    0,95 - 1,2"},
        {n::spirogram::residualVolume, "  1,2 - 1,7 л."},
        {n::spirogram::vitalCapacity, "  4,2 - 5,0 л."},
        {n::spirogram::totalCapacity, "  4,5 - 6,0 л."},
        {n::spirogram::forcedExpiration, "          75%"},
        {n::spirogram::inspiratoryCapacity, "  2,0 - 2,9 л."},
        {n::spirogram::functionalResidualCapacity, "  2,3 - 2,8 л."},
    };
    // The norm label is empty until a measure is hovered.
    EXPECT_EQ(text(n::spirogram::normalValue), "");
    for (const auto &[label, norm] : norms) {
        hoverOver(label);
        EXPECT_EQ(text(n::spirogram::normalValue), norm) << label.toStdString();
        EXPECT_EQ(colourOf(label), QColor(255, 255, 0));
    }
    EXPECT_EQ(colourOf(n::spirogram::tidalVolume), QColor(0, 255, 0));
    EXPECT_EQ(text(n::spirogram::forcedExpiration), "Объем форсированного выдоха за секунду после макс. вдоха (FEV):");
    // A second move inside the FEV label, at (10, 4), keeps its norm instead of clearing it.
    hover(control<QWidget>(n::spirogram::forcedExpiration), {10, 4});
    EXPECT_EQ(text(n::spirogram::normalValue), "          75%");
    // Only the free area of the measures group empties the norm label.
    moveOverFreeArea(n::spirogram::measures);
    EXPECT_EQ(text(n::spirogram::normalValue), "");
}

// The thirteen respiratory failure selectors in a fixed order: kFailure.mid(0, 1) takes
// consciousness alone, and chooseAll(kFailure, 0) chooses the first item of all of them.
const QStringList kFailure = {n::failure::consciousness, n::failure::muscleTone,    n::failure::pupils,
                              n::failure::skinColour,    n::failure::breathingRate, n::failure::tidalVolume,
                              n::failure::minuteVolume,  n::failure::heartRate,     n::failure::bloodPressure,
                              n::failure::spo2,          n::failure::paco2,         n::failure::diuresis,
                              n::failure::lactate};

// The three tally pages: their conclusions, leading spaces included.
TEST_F(Respiratory, TallyPagesNameTheirConclusions)
{
    using P = std::vector<std::pair<QString, QString>>;
    // One tally run: the page, its calculate, again and result controls, the items picked by their
    // text, and the exact conclusion, leading spaces included.
    struct Case {
        QString page, calculate, again, result;
        P picks;
        QString conclusion;
    };
    // All cases run on one form in turn, so each one ends with Again to drop its picks before the
    // next case on the same page is counted.
    const std::vector<Case> cases = {
        {n::spirogram::page, n::spirogram::calculate, n::spirogram::again, n::spirogram::result,
         P{{n::spirogram::fvc, "Значительно снижено"}, {n::spirogram::frc, "Снижено"}, {n::spirogram::tlc, "Норма"}},
         "           Рестриктивные нарушения!"},
        {n::spirogram::page, n::spirogram::calculate, n::spirogram::again, n::spirogram::result,
         P{{n::spirogram::fvc, "Норма"}, {n::spirogram::fev1, "Снижено"}, {n::spirogram::fev1ToFvc, "Норма"}},
         "Умеренные обструктивные нарушения!"},
        {n::spirogram::page, n::spirogram::calculate, n::spirogram::again, n::spirogram::result,
         P{{n::spirogram::fev1, "Значительно снижено"}, {n::spirogram::rv, "Повышено"}},
         "Выраженные обструктивные нарушения!"},
        {n::hypertension::page, n::hypertension::calculate, n::hypertension::again, n::hypertension::result,
         P{{n::hypertension::complaints, "Одышка и сердцебиение при физической нагрузке."},
           {n::hypertension::ecg, "Расширение зубцов Р2 и Р3."}},
         "I - СТЕПЕНЬ!"},
        {n::hypertension::page, n::hypertension::calculate, n::hypertension::again, n::hypertension::result,
         P{{n::hypertension::rightVentricle, "Нет."},
           {n::hypertension::radiology, "Застойные явления в корнях легких, расширен. пульсации сосудист. пучка."}},
         "II - СТЕПЕНЬ!"},
        {n::hypertension::page, n::hypertension::calculate, n::hypertension::again, n::hypertension::result,
         P{{n::hypertension::vitalCapacity, "30-50% от должной."}}, "III - СТЕПЕНЬ!"},
        {n::failure::page, n::failure::calculate, n::failure::again, n::failure::result,
         P{{n::failure::pupils, "Нормальные."}, {n::failure::spo2, "92-90."}}, " Легкой степени тяжести!"},
        {n::failure::page, n::failure::calculate, n::failure::again, n::failure::result,
         P{{n::failure::minuteVolume, "Увеличен."}, {n::failure::bloodPressure, "Повышено."}},
         "Средней степени тяжести!"},
        {n::failure::page, n::failure::calculate, n::failure::again, n::failure::result,
         P{{n::failure::lactate, "Резко повышен."}, {n::failure::pupils, "Средней величины."}},
         "Тяжелой степени тяжести!"},
        {n::failure::page, n::failure::calculate, n::failure::again, n::failure::result,
         P{{n::failure::lactate, "Резко повышен."}, {n::failure::paco2, "Более 100."}}, " Крайне тяжелая степень!"},
    };
    for (const Case &c : cases) {
        show(c.page);
        for (const auto &[selector, item] : c.picks)
            pick(selector, item);
        press(c.calculate);
        EXPECT_EQ(text(c.result), c.conclusion);
        // After a calculation the calculate button is hidden until Again.
        EXPECT_TRUE(control<QPushButton>(c.calculate)->isHidden());
        press(c.again);
        // Again empties the result label as well as dropping the picks.
        EXPECT_EQ(text(c.result), "");
    }
}

TEST_F(Respiratory, TiesAndEmptyPagesWriteNothing)
{
    // Spirogram: "Значительно снижено" of FEV1 votes for both restrictive and
    // severe obstruction: a tie.
    show(n::spirogram::page);
    // This is the only spirogram pick, so the tie has no other vote to break it.
    pick(n::spirogram::fev1, "Значительно снижено");
    press(n::spirogram::calculate);
    EXPECT_EQ(text(n::spirogram::result), "");
    // Again leaves the spirogram page with no choice before the empty-page loop.
    press(n::spirogram::again);
    // Every counter 0: nothing, and no message (these pages have no percent panel).
    for (const auto &[page, calc, result] :
         {std::tuple{n::spirogram::page, n::spirogram::calculate, n::spirogram::result},
          std::tuple{n::hypertension::page, n::hypertension::calculate, n::hypertension::result},
          std::tuple{n::failure::page, n::failure::calculate, n::failure::result}}) {
        show(page);
        press(calc);
        EXPECT_EQ(text(result), "");
    }
    // Respiratory failure: one vote for each of the four.
    show(n::failure::page);
    // Again returns the page to its prompts after the empty calculation in the loop.
    press(n::failure::again);
    // Index 0 on consciousness, 1 on muscle tone, 2 on skin colour and 3 on tidal volume give the
    // four single votes.
    chooseAll(kFailure.mid(0, 1), 0);
    choose(n::failure::muscleTone, 1);
    choose(n::failure::skinColour, 2);
    choose(n::failure::tidalVolume, 3);
    press(n::failure::calculate);
    // A four-way tie of 1 each writes nothing.
    EXPECT_EQ(text(n::failure::result), "");
}

// A selector counts its current choice once; typing its exact text chooses it.
TEST_F(Respiratory, ChoiceReplacedNotAdded)
{
    show(n::failure::page);
    pick(n::failure::consciousness, "Ясное.");
    pick(n::failure::consciousness, "Кома.");
    pick(n::failure::muscleTone, "Нормальный.");
    // "Ясное." no longer counts: extreme 1, mild 1 would tie.
    pick(n::failure::breathingRate, "Более 40.");
    press(n::failure::calculate);
    // Only the later consciousness pick counts: with the coma item and the breathing rate above
    // 40, extreme has 2 votes against mild's 1.
    EXPECT_EQ(text(n::failure::result), " Крайне тяжелая степень!");
    press(n::failure::again);

    // Stepping through every item of FVC ends with "Значительно снижено" alone.
    show(n::spirogram::page);
    // Choosing indexes 0, 1 and 2 in turn leaves index 2 as FVC's only choice.
    for (int i = 0; i < 3; ++i)
        choose(n::spirogram::fvc, i);
    press(n::spirogram::calculate);
    // FVC's last item alone gives the same restrictive conclusion as the first tally case.
    EXPECT_EQ(text(n::spirogram::result), "           Рестриктивные нарушения!");
    press(n::spirogram::again);

    show(n::hypertension::page);
    // type writes into an editable selector; text equal to an item chooses that item, as the III
    // result shows.
    type(n::hypertension::cyanosis, "Диффузный цианоз.");
    type(n::hypertension::heartRate, "Более 90");
    press(n::hypertension::calculate);
    EXPECT_EQ(text(n::hypertension::result), "III - СТЕПЕНЬ!");
    // Again drops both typed choices.
    press(n::hypertension::again);
    // This text matches no item, so it chooses nothing; with the cyanosis choice already dropped,
    // no vote is left and the result stays empty.
    type(n::hypertension::heartRate, "Более 95");
    press(n::hypertension::calculate);
    EXPECT_EQ(text(n::hypertension::result), "");
}

// The three tally pages each count only their own selectors.
TEST_F(Respiratory, PagesDoNotShareVotes)
{
    show(n::failure::page);
    chooseAll(kFailure, 0); // mild everywhere, moderate on the shared items
    show(n::spirogram::page);
    chooseAll({n::spirogram::frc, n::spirogram::rv, n::spirogram::tlc}, 2); // severe obstruction
    show(n::hypertension::page);
    // The hypertension page has no choices of its own yet, so the votes on the other two pages
    // give it nothing to count.
    press(n::hypertension::calculate);
    EXPECT_EQ(text(n::hypertension::result), "");
    press(n::hypertension::again);
    // This one pick is the only hypertension vote and gives grade II.
    pick(n::hypertension::cyanosis, "Выраженный акроцианоз.");
    press(n::hypertension::calculate);
    EXPECT_EQ(text(n::hypertension::result), "II - СТЕПЕНЬ!");

    // Switching pages keeps each page's choices: the spirogram and failure picks made at the start
    // still count below.
    show(n::spirogram::page);
    press(n::spirogram::calculate);
    EXPECT_EQ(text(n::spirogram::result), "Выраженные обструктивные нарушения!");
    show(n::failure::page);
    press(n::failure::calculate);
    // The failure page alone sees its mild choices, and they outnumber its moderate ones.
    EXPECT_EQ(text(n::failure::result), " Легкой степени тяжести!");
}

TEST_F(Respiratory, AgainRestoresItsPromptsAndDropsTheChoices)
{
    show(n::hypertension::page);
    EXPECT_EQ(text(n::hypertension::radiology), "Рентгенологические признаки:");
    EXPECT_EQ(text(n::hypertension::complaints), "Субъективные данные:");
    // This radiology item alone gives grade III.
    pick(n::hypertension::radiology, "Увеличение правого желудочка, выпячивание дуги легочной артерии.");
    press(n::hypertension::calculate);
    EXPECT_EQ(text(n::hypertension::result), "III - СТЕПЕНЬ!");
    // A choice made while the result shows is gone with Again.
    pick(n::hypertension::breathingRate, "16 - 20");
    press(n::hypertension::again);
    // Again hides itself until the next calculation.
    EXPECT_TRUE(control<QPushButton>(n::hypertension::again)->isHidden());
    EXPECT_EQ(text(n::hypertension::radiology), "Рентгенологические признаки:");
    EXPECT_EQ(text(n::hypertension::breathingRate), "Частота дыхания:");
    // Index -1 means no item is selected, which is why the prompt text shows.
    EXPECT_EQ(control<QComboBox>(n::hypertension::radiology)->currentIndex(), -1);
    EXPECT_EQ(text(n::hypertension::result), "");
    press(n::hypertension::calculate);
    // Nothing is left to count after Again, including the breathing rate chosen while the result
    // was shown.
    EXPECT_EQ(text(n::hypertension::result), "");

    show(n::spirogram::page);
    // The backslash is part of the prompt; it is escaped in the source.
    EXPECT_EQ(text(n::spirogram::fev1ToFvc), "FEV1\\FVC (%):");
    pick(n::spirogram::fev1ToFvc, "Норма");
    press(n::spirogram::calculate);
    press(n::spirogram::again);
    // Again puts the prompt back in place of the picked item.
    EXPECT_EQ(text(n::spirogram::fev1ToFvc), "FEV1\\FVC (%):");
    EXPECT_EQ(text(n::spirogram::result), "");
}

// The lung injury score: the points of what the four selectors show, divided by 4.
class LungInjury : public BothSeparators {
protected:
    // The member initializer opens the screen before SetUp runs, so SetUp can show the lung injury
    // page on it.
    QDialog *form = open(Screen::respiratory);
    MessageCatcher catcher;
    // The order of these selectors is the order of the positions given to score.
    const QStringList selectors = {n::lungInjury::radiograph, n::lungInjury::hypoxaemia, n::lungInjury::peep,
                                   n::lungInjury::compliance};

    void SetUp() override
    {
        // The base fixture's SetUp runs before the page is shown.
        BothSeparators::SetUp();
        showPage(form, n::lungInjury::page);
    }
    void TearDown() override
    {
        // The form is hidden and the messages are checked before the base fixture tears down.
        form->hide();
        EXPECT_TRUE(catcher.messages.isEmpty());
        BothSeparators::TearDown();
    }
    // Positions (points) in the four selectors; -1 leaves one at its prompt.
    void score(const std::vector<int> &points)
    {
        // Each position i goes to selectors[i]; a shorter list leaves the remaining selectors
        // untouched.
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i] >= 0)
                choose(form, selectors[static_cast<int>(i)], points[i]);
        // Calculate is pressed once, after every choice has been made.
        press(form, n::lungInjury::calculate);
    }
};

TEST_P(LungInjury, GradesAndScoreOfTheChoices)
{
    const QString none = "Нет повреждения легких!";
    const QString moderate = "Повреждение средней степени!";
    const QString severe = "Выраженные повреждения!";
    struct Case {
        std::vector<int> points;
        QString grade;
        QString score;
    };
    // The score is the sum divided by 4, shown to one decimal: {1,0,0,0} gives 1/4 = 0.25, shown
    // "0,3"; {4,4,2,0} gives 2.5 and is still moderate; {4,4,3,-1} gives 11/4 = 2.75, "2,8", and
    // is severe; a zero sum shows "0", while 4/4 shows "1,0".
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, none, "0"},       {{-1, -1, -1, -1}, none, "0"},   {{1, 0, 0, 0}, moderate, "0,3"},
        {{0, 1, 1, 1}, moderate, "0,8"}, {{1, 1, 1, 1}, moderate, "1,0"}, {{2, 2, 1, 0}, moderate, "1,3"},
        {{3, 3, 3, 0}, moderate, "2,3"}, {{4, 4, 2, 0}, moderate, "2,5"}, {{4, 4, 3, -1}, severe, "2,8"},
        {{4, 4, 4, 1}, severe, "3,3"},   {{4, 4, 4, 3}, severe, "3,8"},   {{4, 4, 4, 4}, severe, "4,0"},
    };
    for (const Case &c : cases) {
        score(c.points);
        EXPECT_EQ(textOf(form, n::lungInjury::grade), c.grade);
        // Expected scores go through num, while the grades are compared as written.
        EXPECT_EQ(textOf(form, n::lungInjury::score), num(c.score));
        EXPECT_TRUE(find<QPushButton>(form, n::lungInjury::calculate)->isHidden());
        // Again before the next case returns every selector to its prompt, so a -1 position really
        // scores 0.
        press(form, n::lungInjury::again);
        EXPECT_EQ(textOf(form, n::lungInjury::grade), "");
        EXPECT_EQ(textOf(form, n::lungInjury::score), "");
    }
}

TEST_P(LungInjury, ScoreNeverPassesFourHoweverTheChoicesWent)
{
    // Every item of every selector chosen in turn: only the last ones count.
    for (const QString &s : selectors)
        for (int p = 0; p < 5; ++p)
            choose(form, s, p);
    press(form, n::lungInjury::calculate);
    EXPECT_EQ(textOf(form, n::lungInjury::score), num("4,0"));
    // Choices made while the score shows are dropped by Again.
    choose(form, n::lungInjury::peep, 2);
    press(form, n::lungInjury::again);
    // After Again nothing is selected, the peep choice included, so the sum is 0.
    press(form, n::lungInjury::calculate);
    EXPECT_EQ(textOf(form, n::lungInjury::grade), "Нет повреждения легких!");
    EXPECT_EQ(textOf(form, n::lungInjury::score), "0");
}

TEST_P(LungInjury, PromptsAndItemTexts)
{
    EXPECT_EQ(textOf(form, n::lungInjury::title), "Оценка повреждения легких");
    EXPECT_EQ(textOf(form, n::lungInjury::hypoxaemia), "Артериальная гипоксемия: ");
    auto *hypoxaemia = find<QComboBox>(form, n::lungInjury::hypoxaemia);
    EXPECT_EQ(hypoxaemia->itemText(3), "PaO2/FiO2 100-174"); // Latin letters throughout
    // Item 1 keeps its trailing space.
    EXPECT_EQ(hypoxaemia->itemText(1), "РаО2 /FiO2 225-299 ");
    EXPECT_EQ(find<QComboBox>(form, n::lungInjury::compliance)->itemText(1), "60-79 мл/см. водн. ст ");
    // The prompt was compared above with its trailing space; after Again it comes back without it.
    press(form, n::lungInjury::calculate);
    press(form, n::lungInjury::again);
    EXPECT_EQ(textOf(form, n::lungInjury::hypoxaemia), "Артериальная гипоксемия:");
    EXPECT_EQ(textOf(form, n::lungInjury::radiograph), "R - грамма:");
    EXPECT_EQ(textOf(form, n::lungInjury::calculate), "Расчет");
}

// The TEST_P cases of LungInjury run only for the parameters this macro supplies.
TES_BOTH_SEPARATORS(LungInjury);

// The side buttons open the pneumonia and ventilation screens modally over
// this one, which stays open beneath: three windows stacked with the menu.
TEST(RespiratoryScreens, SideButtonsOpenTheirScreensOnTop)
{
    // The main menu is shown so it can be checked as still visible while the other screens are
    // open.
    QWidget *menu = screens().form1.get();
    menu->show();
    QStringList opened;
    bool stacked = false;
    bool topModal = false;
    // Queued before the menu press: the respiratory screen opens modally and press returns only
    // after it closes, so these checks run from the zero-delay timer inside that screen's event
    // loop.
    QTimer::singleShot(0, [&] {
        QWidget *respiratory = QApplication::activeModalWidget();
        // With no modal screen the lambda stops early and opened stays short, which fails the
        // check at the end.
        if (!respiratory)
            return;
        opened << respiratory->windowTitle();
        for (const QString &button : {n::pneumoniaButton, n::ventilationButton}) {
            // The same pattern one level up: this timer fires inside the pneumonia or ventilation
            // screen's loop, records it and closes it so the press below can return while button
            // and the flags are still in scope.
            QTimer::singleShot(0, [&] {
                QWidget *top = QApplication::activeModalWidget();
                if (!top)
                    return;
                opened << top->windowTitle();
                topModal = top->isModal();
                // stacked holds only if the top screen is a different window and both the
                // respiratory screen and the menu are still visible under it.
                stacked = top != respiratory && respiratory->isVisible() && menu->isVisible();
                top->close();
            });
            press(respiratory, button);
            // The flags are read after press returns, that is after the inner timer has set them.
            EXPECT_TRUE(stacked) << button.toStdString();
            EXPECT_TRUE(topModal);
            // Closing the top screen makes the respiratory screen the active modal again.
            EXPECT_EQ(QApplication::activeModalWidget(), respiratory);
        }
        // Closing the respiratory screen ends its loop, so the menu press returns.
        respiratory->close();
    });
    press(menu, names::menu::respiratory);
    EXPECT_EQ(opened, QStringList({"Дыхательная система:", "Пневмонии:", "ИВЛ"}));
    // With every screen closed, no modal widget is left.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    menu->hide();
}

// Everything on the screen is there again when it is opened again.
TEST_F(Respiratory, StateSurvivesClosingAndOpening)
{
    show(n::failure::page);
    pick(n::failure::consciousness, "Кома.");
    // The coma item alone gives the extreme conclusion.
    press(n::failure::calculate);
    // This pick is made while the result is shown and is only checked for its text after
    // reopening.
    pick(n::failure::pupils, "Мидриаз.");
    show(n::spirogram::page);
    hoverOver(n::spirogram::residualVolume);
    // close hides the screen; the same form object is shown again below.
    close();
    EXPECT_FALSE(form->isVisible());
    form->show();
    EXPECT_EQ(pageShown(n::pageGroup), n::spirogram::page);
    EXPECT_EQ(text(n::spirogram::normalValue), "  1,2 - 1,7 л.");
    EXPECT_EQ(text(n::failure::result), " Крайне тяжелая степень!");
    EXPECT_EQ(text(n::failure::consciousness), "Кома.");
    EXPECT_EQ(text(n::failure::pupils), "Мидриаз.");
    // Again is still shown because the result survived.
    EXPECT_FALSE(control<QPushButton>(n::failure::again)->isHidden());
    show(n::failure::page);
    // Again drops the coma and mydriasis picks, so the tidal volume pick alone decides the severe
    // grade.
    press(n::failure::again);
    pick(n::failure::tidalVolume, "Снижен.");
    press(n::failure::calculate);
    EXPECT_EQ(text(n::failure::result), "Тяжелой степени тяжести!");
}

} // namespace
} // namespace tes::test
