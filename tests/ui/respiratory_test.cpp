// The respiratory screen driven through its widgets: the breathing patterns
// and spirogram hover lists, the three tally pages (each counting only what
// it shows), the lung injury score, the two screens it opens on top of
// itself, and its state across closing and opening again.

#include "app/main_menu.h"
#include "framework/widgets/textbox.h"
#include "screens/respiratory/respiratory_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCursor>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>

namespace tes::test {
namespace {

namespace n = respiratory::names;

class Respiratory : public ::testing::Test {
protected:
    QDialog *form = nullptr;
    MessageCatcher catcher;

    void SetUp() override
    {
        QCursor::setPos(-100, -100);
        form = open(Screen::respiratory);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    void TearDown() override
    {
        EXPECT_TRUE(catcher.messages.isEmpty()) << catcher.messages.join(" | ").toStdString();
        form->hide();
    }
    QColor colourOf(const QString &name) const
    {
        return find<QWidget>(form, name)->palette().color(QPalette::WindowText);
    }
    void hoverItem(const QString &name)
    {
        hover(find<QWidget>(form, name));
        QApplication::processEvents();
    }
    // A move over the free part of an item group, away from every item.
    void moveOverFreeArea(const QString &group)
    {
        auto *g = find<QWidget>(form, group);
        QTest::mouseMove(g, {g->width() / 2, g->height() - 12});
        QApplication::processEvents();
    }
    void pickAll(const QStringList &selectors, int position)
    {
        for (const QString &s : selectors)
            choose(form, s, position);
    }
};

TEST_F(Respiratory, ScreenPagesAndSideButtons)
{
    EXPECT_EQ(form->windowTitle(), "Дыхательная система:");
    EXPECT_EQ(form->size(), QSize(1016, 705));
    EXPECT_EQ(textOf(form, n::diagnosticsButton), "Диагностика");
    EXPECT_EQ(textOf(form, n::pneumoniaButton), "Пневмонии");
    EXPECT_EQ(textOf(form, n::ventilationButton), "ИВЛ");
    auto *pages = find<QTabWidget>(form, n::pageGroup);
    const QStringList captions = {"Типы нарушения дыхания:", "Показатели спирограммы:", "Легочная гипертензия:",
                                  "Острая дыхательная недостаточность:", "Оценка повреждения легких"};
    ASSERT_EQ(pages->count(), captions.size());
    for (int i = 0; i < pages->count(); ++i)
        EXPECT_EQ(pages->tabText(i), captions[i]);
    EXPECT_EQ(pages->currentWidget()->objectName(), n::breathing::page);
    // "Диагностика" does nothing.
    press(form, n::diagnosticsButton);
    EXPECT_EQ(pages->currentWidget()->objectName(), n::breathing::page);
    EXPECT_TRUE(pages->isVisible());
}

// Each pattern shows its one line alone in the description box, which wraps it.
TEST_F(Respiratory, BreathingPatternShowsItsLineAloneWrapped)
{
    auto *box = find<QPlainTextEdit>(form, n::breathing::description);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_TRUE(find<QPlainTextEdit>(form, n::breathing::store)->isHidden());
    const std::vector<std::pair<QString, QString>> cases = {
        {"Label1", "   Увеличение частоты дыхательных движений физиологического характера при физической нагрузке, а "
                   "также результат гипоксемии, гиперкапнии и локальных патологических процессов в области "
                   "дыхательного центра."},
        {"Label5", "   Снижение вентиляции легких, недостаточной для выведения СО2. РАСО2 и РаСО2 увеличиваются, РАО2 "
                   "и РаО2 снижаются, развивается респираторный ацидоз. Ингаляция 100% кислорода уменьшает "
                   "выраженность гипоксемии, но элиминация СО2 не меняется и респираторный ацидоз сохраняется. "
                   "Наблюдается при угнетении дыхательного центра (воздействии барбитуратов, наркотических "
                   "аналгетиков) и при нарушении функции аппарата внешнего дыхания (нарушения каркаса грудной "
                   "клетки, выраженный болевой синдром после операций с торокальным или верхнеабдоминальным "
                   "доступом, поражение задних рогов спинного мозга)."},
        {"Label10", "   Частое, глубокое, ровное, \"машинное\" дыхание. Наблюдается при ЧМТ, при поражении "
                    "гипоталамуса."},
        {"Label9", "   (дыхание \"загнанного зверя\") - судорожные шумные, прерывистые вдохи, сопровождающиеся "
                   "раскрыванием рта, подергиванием головы и гортани. Является признаком гипергликемической, "
                   "печеночной, уремической комы, отравления метиловым спиртом, токсического действия метаболитов и "
                   "токсинов."},
        {"Label12", "   (гаспинг или агональное дыхание) проявляется медленным вдохом, инспираторной задержкой с "
                    "последующим коротким выдохом. Причинами развития дыхания этого типа является снижение тонуса "
                    "структур дыхательного центра в области варольева моста, а также полная или частичная блокада "
                    "эфферентной импульсации по блуждающему нерву в область дыхательного центра. Наблюдается в "
                    "результате поражения мезэнцефалобульбарного отдела ствола головного мозга, при циркуляторной "
                    "гипоксии головного мозга, при тяжелой интоксикации ЦНС и в агональном периоде."},
    };
    for (const auto &[label, line] : cases) {
        hoverItem(label);
        EXPECT_EQ(linesOf(box), QStringList{line}) << label.toStdString();
        EXPECT_EQ(colourOf(label), QColor(255, 0, 0));
    }
    EXPECT_EQ(colourOf("Label1"), QColor(0, 0, 128));
    EXPECT_EQ(textOf(form, "Label7"), "Дыхание Чейна - Стокса:");
    EXPECT_EQ(textOf(form, "Label10"), "Центральная нейрогенная гипервентиляция:");
}

TEST_F(Respiratory, BreathingDescriptionClearedOverTheGroupNotOverAnItem)
{
    auto *box = find<QPlainTextEdit>(form, n::breathing::description);
    auto *item = find<QWidget>(form, "Label2");
    hover(item, {2, 2});
    hover(item, {8, 5}); // moves over the item itself keep the text
    ASSERT_EQ(linesOf(box).size(), 1);
    EXPECT_TRUE(linesOf(box)[0].startsWith("   Патологическое усиление дыхательной активности"));
    EXPECT_TRUE(linesOf(box)[0].contains("В понятие \"одышка\" нехватка воздуха"));
    moveOverFreeArea(n::breathing::patterns);
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_EQ(colourOf("Label2"), QColor(0, 0, 128));
}

TEST_F(Respiratory, SpirogramNormalValuesIntoTheNormLabel)
{
    showPage(form, n::spirogram::page);
    const std::vector<std::pair<QString, QString>> norms = {
        {"Label13", "400 - 600 мл."},  {"Label14", " 3,7 - 3,75 л."}, {"Label15", "    0,95 - 1,2"},
        {"Label16", "  1,2 - 1,7 л."}, {"Label17", "  4,2 - 5,0 л."}, {"Label18", "  4,5 - 6,0 л."},
        {"Label19", "          75%"},  {"Label20", "  2,0 - 2,9 л."}, {"Label21", "  2,3 - 2,8 л."},
    };
    EXPECT_EQ(textOf(form, n::spirogram::normalValue), "");
    for (const auto &[label, norm] : norms) {
        hoverItem(label);
        EXPECT_EQ(textOf(form, n::spirogram::normalValue), norm) << label.toStdString();
        EXPECT_EQ(colourOf(label), QColor(255, 255, 0));
    }
    EXPECT_EQ(colourOf("Label13"), QColor(0, 255, 0));
    EXPECT_EQ(textOf(form, "Label19"), "Объем форсированного выдоха за секунду после макс. вдоха (FEV):");
    hover(find<QWidget>(form, "Label19"), {10, 4});
    EXPECT_EQ(textOf(form, n::spirogram::normalValue), "          75%");
    moveOverFreeArea(n::spirogram::measures);
    EXPECT_EQ(textOf(form, n::spirogram::normalValue), "");
}

const QStringList kFailure = {n::failure::consciousness, n::failure::muscleTone,    n::failure::pupils,
                              n::failure::skinColour,    n::failure::breathingRate, n::failure::tidalVolume,
                              n::failure::minuteVolume,  n::failure::heartRate,     n::failure::bloodPressure,
                              n::failure::spo2,          n::failure::paco2,         n::failure::diuresis,
                              n::failure::lactate};

// The three tally pages: their conclusions, leading spaces included.
TEST_F(Respiratory, TallyPagesNameTheirConclusions)
{
    using P = std::vector<std::pair<QString, QString>>;
    struct Case {
        QString page, calculate, again, result;
        P picks;
        QString conclusion;
    };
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
         P{{n::failure::lactate, "Резко повышен."}, {n::failure::pupils, "Средней величены."}},
         "Тяжелой степени тяжести!"},
        {n::failure::page, n::failure::calculate, n::failure::again, n::failure::result,
         P{{n::failure::lactate, "Резко повышен."}, {n::failure::paco2, "Более 100."}}, " Крайне тяжелая степень!"},
    };
    for (const Case &c : cases) {
        showPage(form, c.page);
        for (const auto &[selector, item] : c.picks)
            pick(form, selector, item);
        press(form, c.calculate);
        EXPECT_EQ(textOf(form, c.result), c.conclusion);
        EXPECT_TRUE(find<QPushButton>(form, c.calculate)->isHidden());
        press(form, c.again);
        EXPECT_EQ(textOf(form, c.result), "");
    }
}

TEST_F(Respiratory, TiesAndEmptyPagesWriteNothing)
{
    // Spirogram: "Значительно снижено" of FEV1 votes for both restrictive and
    // severe obstruction: a tie.
    showPage(form, n::spirogram::page);
    pick(form, n::spirogram::fev1, "Значительно снижено");
    press(form, n::spirogram::calculate);
    EXPECT_EQ(textOf(form, n::spirogram::result), "");
    press(form, n::spirogram::again);
    // Every counter 0: nothing, and no message (these pages have no percent panel).
    for (const auto &[page, calc, result] :
         {std::tuple{n::spirogram::page, n::spirogram::calculate, n::spirogram::result},
          std::tuple{n::hypertension::page, n::hypertension::calculate, n::hypertension::result},
          std::tuple{n::failure::page, n::failure::calculate, n::failure::result}}) {
        showPage(form, page);
        press(form, calc);
        EXPECT_EQ(textOf(form, result), "");
    }
    // Respiratory failure: one vote for each of the four.
    showPage(form, n::failure::page);
    press(form, n::failure::again);
    pickAll(kFailure.mid(0, 1), 0);
    choose(form, n::failure::muscleTone, 1);
    choose(form, n::failure::skinColour, 2);
    choose(form, n::failure::tidalVolume, 3);
    press(form, n::failure::calculate);
    EXPECT_EQ(textOf(form, n::failure::result), "");
}

// A selector counts its current choice once; typing its exact text chooses it.
TEST_F(Respiratory, ChoiceReplacedNotAdded)
{
    showPage(form, n::failure::page);
    pick(form, n::failure::consciousness, "Ясное.");
    pick(form, n::failure::consciousness, "Кома.");
    pick(form, n::failure::muscleTone, "Нормальный.");
    // "Ясное." no longer counts: extreme 1, mild 1 would tie.
    pick(form, n::failure::breathingRate, "Более 40.");
    press(form, n::failure::calculate);
    EXPECT_EQ(textOf(form, n::failure::result), " Крайне тяжелая степень!");
    press(form, n::failure::again);

    // Stepping through every item of FVC ends with "Значительно снижено" alone.
    showPage(form, n::spirogram::page);
    for (int i = 0; i < 3; ++i)
        choose(form, n::spirogram::fvc, i);
    press(form, n::spirogram::calculate);
    EXPECT_EQ(textOf(form, n::spirogram::result), "           Рестриктивные нарушения!");
    press(form, n::spirogram::again);

    showPage(form, n::hypertension::page);
    type(form, n::hypertension::cyanosis, "Диффузный цианоз.");
    type(form, n::hypertension::heartRate, "Более 90");
    press(form, n::hypertension::calculate);
    EXPECT_EQ(textOf(form, n::hypertension::result), "III - СТЕПЕНЬ!");
    press(form, n::hypertension::again);
    type(form, n::hypertension::heartRate, "Более 90");
    press(form, n::hypertension::calculate);
    EXPECT_EQ(textOf(form, n::hypertension::result), "");
}

// The three tally pages each count only their own selectors.
TEST_F(Respiratory, PagesDoNotShareVotes)
{
    showPage(form, n::failure::page);
    pickAll(kFailure, 0); // mild everywhere, moderate on the shared items
    showPage(form, n::spirogram::page);
    pickAll({n::spirogram::frc, n::spirogram::rv, n::spirogram::tlc}, 2); // severe obstruction
    showPage(form, n::hypertension::page);
    press(form, n::hypertension::calculate);
    EXPECT_EQ(textOf(form, n::hypertension::result), "");
    press(form, n::hypertension::again);
    pick(form, n::hypertension::cyanosis, "Выраженный акроцианоз.");
    press(form, n::hypertension::calculate);
    EXPECT_EQ(textOf(form, n::hypertension::result), "II - СТЕПЕНЬ!");

    showPage(form, n::spirogram::page);
    press(form, n::spirogram::calculate);
    EXPECT_EQ(textOf(form, n::spirogram::result), "Выраженные обструктивные нарушения!");
    showPage(form, n::failure::page);
    press(form, n::failure::calculate);
    EXPECT_EQ(textOf(form, n::failure::result), " Легкой степени тяжести!");
}

TEST_F(Respiratory, AgainRestoresItsPromptsAndDropsTheChoices)
{
    showPage(form, n::hypertension::page);
    EXPECT_EQ(textOf(form, n::hypertension::radiology), "Рентгелогические признаки:");
    EXPECT_EQ(textOf(form, n::hypertension::complaints), "Субьективные данные:");
    pick(form, n::hypertension::radiology, "Увеличение правого желудочка, выпячивание дуги легочной артерии.");
    press(form, n::hypertension::calculate);
    EXPECT_EQ(textOf(form, n::hypertension::result), "III - СТЕПЕНЬ!");
    // A choice made while the result shows is gone with Again.
    pick(form, n::hypertension::breathingRate, "16 - 20");
    press(form, n::hypertension::again);
    EXPECT_TRUE(find<QPushButton>(form, n::hypertension::again)->isHidden());
    EXPECT_EQ(textOf(form, n::hypertension::radiology), "Рентгенологические признаки:");
    EXPECT_EQ(textOf(form, n::hypertension::breathingRate), "Частота дыхания:");
    EXPECT_EQ(find<QComboBox>(form, n::hypertension::radiology)->currentIndex(), -1);
    EXPECT_EQ(textOf(form, n::hypertension::result), "");
    press(form, n::hypertension::calculate);
    EXPECT_EQ(textOf(form, n::hypertension::result), "");

    showPage(form, n::spirogram::page);
    EXPECT_EQ(textOf(form, n::spirogram::fev1ToFvc), "FEV1\\FVC (%):");
    pick(form, n::spirogram::fev1ToFvc, "Норма");
    press(form, n::spirogram::calculate);
    press(form, n::spirogram::again);
    EXPECT_EQ(textOf(form, n::spirogram::fev1ToFvc), "FEV1\\FVC (%):");
    EXPECT_EQ(textOf(form, n::spirogram::result), "");
}

// The lung injury score: the points of what the four selectors show, divided by 4.
class LungInjury : public BothSeparators {
protected:
    QDialog *form = open(Screen::respiratory);
    MessageCatcher catcher;
    const QStringList selectors = {n::lungInjury::radiograph, n::lungInjury::hypoxaemia, n::lungInjury::peep,
                                   n::lungInjury::compliance};

    void SetUp() override
    {
        BothSeparators::SetUp();
        showPage(form, n::lungInjury::page);
    }
    void TearDown() override
    {
        form->hide();
        EXPECT_TRUE(catcher.messages.isEmpty());
        BothSeparators::TearDown();
    }
    // Positions (points) in the four selectors; -1 leaves one at its prompt.
    void score(const std::vector<int> &points)
    {
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i] >= 0)
                choose(form, selectors[static_cast<int>(i)], points[i]);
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
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, none, "0"},       {{-1, -1, -1, -1}, none, "0"},   {{1, 0, 0, 0}, moderate, "0,3"},
        {{0, 1, 1, 1}, moderate, "0,8"}, {{1, 1, 1, 1}, moderate, "1,0"}, {{2, 2, 1, 0}, moderate, "1,3"},
        {{3, 3, 3, 0}, moderate, "2,3"}, {{4, 4, 2, 0}, moderate, "2,5"}, {{4, 4, 3, -1}, severe, "2,8"},
        {{4, 4, 4, 1}, severe, "3,3"},   {{4, 4, 4, 3}, severe, "3,8"},   {{4, 4, 4, 4}, severe, "4,0"},
    };
    for (const Case &c : cases) {
        score(c.points);
        EXPECT_EQ(textOf(form, n::lungInjury::grade), c.grade);
        EXPECT_EQ(textOf(form, n::lungInjury::score), num(c.score));
        EXPECT_TRUE(find<QPushButton>(form, n::lungInjury::calculate)->isHidden());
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
    EXPECT_EQ(hypoxaemia->itemText(1), "РаО2 /FiO2 225-299 ");
    EXPECT_EQ(find<QComboBox>(form, n::lungInjury::compliance)->itemText(1), "60-79 мл/см. водн. ст ");
    press(form, n::lungInjury::calculate);
    press(form, n::lungInjury::again);
    EXPECT_EQ(textOf(form, n::lungInjury::hypoxaemia), "Артериальная гипоксемия:");
    EXPECT_EQ(textOf(form, n::lungInjury::radiograph), "R - грамма:");
    EXPECT_EQ(textOf(form, n::lungInjury::calculate), "Расчет");
}

TES_BOTH_SEPARATORS(LungInjury);

// The side buttons open the pneumonia and ventilation screens modally over
// this one, which stays open beneath: three windows stacked with the menu.
TEST(RespiratoryScreens, SideButtonsOpenTheirScreensOnTop)
{
    QWidget *menu = screens().form1.get();
    menu->show();
    QStringList opened;
    bool stacked = false;
    bool topModal = false;
    QTimer::singleShot(0, [&] {
        QWidget *respiratory = QApplication::activeModalWidget();
        if (!respiratory)
            return;
        opened << respiratory->windowTitle();
        for (const QString &button : {n::pneumoniaButton, n::ventilationButton}) {
            QTimer::singleShot(0, [&] {
                QWidget *top = QApplication::activeModalWidget();
                if (!top)
                    return;
                opened << top->windowTitle();
                topModal = top->isModal();
                stacked = top != respiratory && respiratory->isVisible() && menu->isVisible();
                top->close();
            });
            press(respiratory, button);
            EXPECT_TRUE(stacked) << button.toStdString();
            EXPECT_TRUE(topModal);
            EXPECT_EQ(QApplication::activeModalWidget(), respiratory);
        }
        respiratory->close();
    });
    press(menu, "BitBtn1"); // the main menu's respiratory button
    EXPECT_EQ(opened, QStringList({"Дыхательная система:", "Пневмонии:", "ИВЛ"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    menu->hide();
}

// Everything on the screen is there again when it is opened again.
TEST_F(Respiratory, StateSurvivesClosingAndOpening)
{
    showPage(form, n::failure::page);
    pick(form, n::failure::consciousness, "Кома.");
    press(form, n::failure::calculate);
    pick(form, n::failure::pupils, "Мидриаз.");
    showPage(form, n::spirogram::page);
    hoverItem("Label16");
    form->close();
    EXPECT_FALSE(form->isVisible());
    form = open(Screen::respiratory);
    EXPECT_EQ(find<QTabWidget>(form, n::pageGroup)->currentWidget()->objectName(), n::spirogram::page);
    EXPECT_EQ(textOf(form, n::spirogram::normalValue), "  1,2 - 1,7 л.");
    EXPECT_EQ(textOf(form, n::failure::result), " Крайне тяжелая степень!");
    EXPECT_EQ(textOf(form, n::failure::consciousness), "Кома.");
    EXPECT_EQ(textOf(form, n::failure::pupils), "Мидриаз.");
    EXPECT_FALSE(find<QPushButton>(form, n::failure::again)->isHidden());
    showPage(form, n::failure::page);
    press(form, n::failure::again);
    pick(form, n::failure::tidalVolume, "Снижен.");
    press(form, n::failure::calculate);
    EXPECT_EQ(textOf(form, n::failure::result), "Тяжелой степени тяжести!");
}

} // namespace
} // namespace tes::test
