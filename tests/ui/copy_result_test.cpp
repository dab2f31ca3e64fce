// Copying a page's result as text: Ctrl+C and "Копировать результат" in the
// page's context menu, on the pages a physician copies from, with a comma and
// with a point as the regional separator. A copy is fit for a record: the
// date and time first, group headings, units and norms, the points of a
// score's choices, "/" in units and Latin abbreviations in Latin letters.
// And where a number cannot be read, the error points at its field.

#include "framework/core/copytext.h"
#include "screens/calculators/rules/calculation.h"
#include "screens/digestive/digestive_names.h"
#include "screens/infusion/infusion_names.h"
#include "screens/nervous/nervous_names.h"
#include "screens/scales/apache_names.h"
#include "screens/scales/live_names.h"
#include "tests/ui/pages/calculators.h"
#include "tests/ui/pages/nervous.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolTip>

#include <functional>
#include <map>
#include <ostream>
#include <set>

// A copied text as a failure prints it.
static void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace tes::test {
namespace {

const QString kUntouched = QStringLiteral("(earlier clipboard)");

// The stamps a copy made now may carry: the minute before and after it.
QStringList gStamps;
void stampAround(const std::function<void()> &copy)
{
    const QString before = copyStamp(QDateTime::currentDateTime());
    copy();
    gStamps = {before, copyStamp(QDateTime::currentDateTime())};
}

// What the clipboard holds.
QString clipText() { return QGuiApplication::clipboard()->text(); }
// The same after its first line, which must give the date and time of the copy.
QString clipBody()
{
    const QString text = clipText();
    const qsizetype end = text.indexOf(u'\n');
    EXPECT_TRUE(gStamps.contains(text.left(end))) << "first line: " << text.left(end).toStdString();
    return end < 0 ? QString() : text.mid(end + 1);
}
QString clipHtml()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasHtml() ? data->html() : QString();
}

// Starts from a clipboard holding something else and no tooltip.
void freshClipboard()
{
    QGuiApplication::clipboard()->setText(kUntouched);
    QToolTip::hideText();
}

// The user presses Ctrl+C with the focus on `control`.
void pressCopy(QWidget *control)
{
    control->setFocus();
    stampAround([control] { QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier); });
}

// The user right-clicks `control` and chooses "Копировать результат"; the
// other items of the menu it shows are returned.
QStringList copyFromMenu(QWidget *control)
{
    const QPoint at(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr) << "no context menu";
    if (!menu)
        return {};
    QStringList items;
    QAction *copy = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == "Копировать результат")
            copy = action;
        else if (!action->isSeparator())
            items << action->text();
    }
    EXPECT_NE(copy, nullptr) << "no \"Копировать результат\" in the menu";
    if (copy)
        stampAround([&] { QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center()); });
    EXPECT_FALSE(menu->isVisible()) << "the menu stays open";
    // The tooltip follows once the menu has closed.
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1000)) << "no tooltip";
    return items;
}

// What the tab of a page says, as its user reads it.
QString tabOf(QWidget *form, const QString &page)
{
    auto *sheet = find<QWidget>(form, page);
    auto *tabs = qobject_cast<QTabWidget *>(sheet->parentWidget()->parentWidget());
    return tabs->tabText(tabs->indexOf(sheet));
}

class CopyResult : public BothSeparators {
protected:
    MessageCatcher catcher;

    void SetUp() override
    {
        BothSeparators::SetUp();
        freshClipboard();
    }
};

namespace sofa = scales::names::sofa;
namespace nn = nervous::names;
namespace in = infusion::names;

// A score copies each chosen item with its points; the record spells "PaO2"
// in Latin letters (the page types it with Cyrillic ones) and units with "/".
TEST_P(CopyResult, SofaChoicesWithTheirPointsAndLiveTotal)
{
    QDialog *form = open(Screen::scales);
    showPage(form, sofa::page);
    pick(form, sofa::glasgow, "6-9");
    pick(form, sofa::oxygenation, "200-299");
    pick(form, sofa::diuresis, "200-500");
    ASSERT_EQ(textOf(form, sofa::total), "8");
    pressCopy(find<QWidget>(form, sofa::diuresis));
    EXPECT_EQ(clipBody(), "Различные шкалы расчетов — SOFA\n"
                          "Оценка сознания по шкале Глазго: 6-9 (3 балла)\n"
                          "PaO2/FiO2 (мм.рт.ст): 200-299 (2 балла)\n"
                          "Суточный диурез (мл): 200-500 (3 балла)\n"
                          "Сумма баллов: 8");
    EXPECT_EQ(clipHtml(), "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                          "<tr><th colspan=\"2\" align=\"left\">" +
                              clipText().section(u'\n', 0, 0) +
                              "</th></tr>"
                              "<tr><th colspan=\"2\" align=\"left\">Различные шкалы расчетов — SOFA</th></tr>"
                              "<tr><td>Оценка сознания по шкале Глазго</td><td>6-9 (3 балла)</td></tr>"
                              "<tr><td>PaO2/FiO2 (мм.рт.ст)</td><td>200-299 (2 балла)</td></tr>"
                              "<tr><td>Суточный диурез (мл)</td><td>200-500 (3 балла)</td></tr>"
                              "<tr><td>Сумма баллов</td><td>8</td></tr></table>");
    EXPECT_EQ(QToolTip::text(), "Результат скопирован");

    // Emptied by "Очистить": nothing to copy, the clipboard keeps what it had.
    press(form, sofa::reset);
    freshClipboard();
    pressCopy(find<QWidget>(form, sofa::glasgow));
    EXPECT_EQ(clipText(), kUntouched);
    EXPECT_EQ(QToolTip::text(), "Нет результата для копирования");
    form->close();
}

TEST_P(CopyResult, CsfConclusionAndSharesFromTheContextMenu)
{
    QDialog *form = open(Screen::nervous);
    showPage(form, nn::csfPage);
    // Before "Расчет" the page has no result, whatever is chosen.
    choose(form, nn::csfColour, 0);
    EXPECT_EQ(copyFromMenu(find<QWidget>(form, nn::csfHeading)), QStringList());
    EXPECT_EQ(clipText(), kUntouched);
    EXPECT_EQ(QToolTip::text(), "Нет результата для копирования");

    for (const QString &finding : pages::Csf::findings.mid(1))
        choose(form, finding, 0);
    press(form, nn::csfCalc);
    ASSERT_EQ(textOf(form, nn::csfResult), QString(38, u' ') + "Менингизм");
    copyFromMenu(find<QWidget>(form, nn::csfResult));
    const QStringList lines = clipBody().split(u'\n');
    // The findings under their frame's caption, the conclusion, the shares
    // under the panel's.
    ASSERT_EQ(lines.size(), 1 + 1 + 10 + 1 + 1 + 5) << clipText().toStdString();
    EXPECT_EQ(lines[0], "Нервная система — Исследование ликвора");
    EXPECT_EQ(lines[1], "Характер ликвора");
    EXPECT_EQ(lines[2], "Цвет и прозрачность: Бесцветный, прозрачный.");
    EXPECT_EQ(lines[8], "Белок (г/л): 0,16-0,45");
    EXPECT_EQ(lines.mid(12),
              QStringList({"Заключение: Менингизм", "Процентное соотношение", "Менингизм: 76%",
                           "Менингит. Серозный вирусный: 15%", "Менингит. Серозный бактериальный: 0%",
                           "Менингит. Гнойный бактериальный: 0%", "Субарахноидальное кровоизлияние: 7%"}));
    EXPECT_TRUE(clipHtml().contains("<tr><td>Заключение</td><td>Менингизм</td></tr>"
                                    "<tr><th colspan=\"2\" align=\"left\">Процентное соотношение</th></tr>"
                                    "<tr><td>Менингизм</td><td>76%</td></tr>"));
    EXPECT_EQ(QToolTip::text(), "Результат скопирован");
    press(form, nn::csfAgain);
    form->close();
}

// Each choice of the scale with its points, then the total and the grade.
TEST_P(CopyResult, GlasgowChoicesWithTheirPointsTotalAndGrade)
{
    QDialog *form = open(Screen::nervous);
    showPage(form, nn::glasgowPage);
    pick(form, nn::glasgowEyes, "По команде врача.");
    pick(form, nn::glasgowVerbal, "Спутанность речи.");
    pick(form, nn::glasgowMotor, "Целенаправленная реакция (локализует боль)");
    press(form, nn::glasgowCalc);
    ASSERT_EQ(textOf(form, nn::glasgowTotal), "12");
    pressCopy(find<QWidget>(form, nn::glasgowAgain));
    EXPECT_EQ(clipBody(), "Нервная система — " + tabOf(form, nn::glasgowPage).chopped(1) +
                              "\nОткрывание глаз: По команде врача. (3 балла)\n"
                              "Словесный контакт: Спутанность речи. (4 балла)\n"
                              "Двигательная активность: Целенаправленная реакция (локализует боль) (5 баллов)\n"
                              "Сумма баллов: 12\n"
                              "Сопор!");
    press(form, nn::glasgowAgain);
    form->close();
}

TEST_P(CopyResult, RedfordDataNormalValuesAndVolume)
{
    QDialog *form = open(Screen::infusion);
    showPage(form, in::redfordPage);
    pick(form, in::redfordAge, "1 год");
    type(form, in::redfordWeight, "10");
    type(form, in::redfordRespRate, "50");
    pick(form, in::redfordTemperature, "39 градусов");
    chooseRadio(form, in::redfordParesis, 1);
    tick(form, in::redfordDetox);
    press(form, in::redfordCalc);
    ASSERT_TRUE(catcher.messages.isEmpty()) << catcher.messages.join(" | ").toStdString();
    // A text field's own menu keeps its items, with ours after them.
    EXPECT_FALSE(copyFromMenu(find<QWidget>(form, in::redfordWeight)).isEmpty());
    EXPECT_EQ(clipBody(), "Инфузионная терапия — Номограмма Редфорда\n"
                          "Необходимые данные\n"
                          "Возраст: 1 год\n"
                          "Масса тела: 10\n"
                          "Введите ЧДД: 50\n"
                          "Температура: 39 градусов\n"
                          "Парез кишечника: Парез 3 степени\n"
                          "Необходима детоксикация\n"
                          "Ориентировочные нормальные показатели\n"
                          "Масса тела (кг): 10 кг.\n"
                          "ЧДД: 30-35\n"
                          "Суточная потребность: 1300-1500 мл.\n"
                          "Диурез (мл/сут): 450-500\n"
                          "Гематокрит %: 35%\n"
                          "Заключение\n"
                          "Объем инфузионной терапии составляет: " +
                              textOf(form, in::redfordResult))
        << clipText().toStdString();
    press(form, in::redfordAgain);
    form->close();
}

// Each formula keeps its name and unit as the heading of its volumes; the
// children's half, never used, is left out.
TEST_P(CopyResult, BurnsFormulasUnderTheirNamesAndUnits)
{
    QDialog *form = open(Screen::infusion);
    showPage(form, in::burnsPage);
    type(form, in::adultWeight, "65");
    type(form, in::adultPercent, "35");
    press(form, in::adultCalc);
    ASSERT_EQ(textOf(form, in::evansDay), "6550");
    pressCopy(find<QWidget>(form, in::adultAgain));
    EXPECT_EQ(clipBody(), "Инфузионная терапия — " + tabOf(form, in::burnsPage).chopped(1) +
                              "\nВзрослые\n"
                              "Масса в кг: 65\n"
                              "% ожога: 35\n"
                              "Взрослые — Формула A. J. Evans (мл)\n"
                              "V в 1 сутки: 6550\n"
                              "Коллоиды: 2275\n"
                              "Кристаллоиды: 2275\n"
                              "5% глюкоза: 2000мл\n"
                              "Взрослые — Формула F. D. Moore (мл)\n"
                              "Объем за 48ч: 9000\n"
                              "V первых 12ч.: 5750\n"
                              "V следующих 12ч.: 1625\n"
                              "V следующих 24ч.: 1625");
    press(form, in::adultAgain);
    form->close();
}

TEST_P(CopyResult, ReferencePageCopiesTheItemLastShown)
{
    QCursor::setPos(-100, -100); // nowhere near the items when the screen shows
    QDialog *form = open(Screen::nervous);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    showPage(form, nn::peripheralPage);
    QApplication::processEvents();
    hover(find<QWidget>(form, nn::c5RootItem));
    ASSERT_TRUE(find<QPlainTextEdit>(form, nn::peripheralBox)->toPlainText().contains("двуглавой"));
    pressCopy(find<QWidget>(form, nn::peripheralBox));
    EXPECT_TRUE(clipBody().startsWith("Нервная система — ")) << clipText().toStdString();
    // Under the item shown, not the last item of the list; the aligning
    // spaces of its lines are one.
    // (its segments "С5", typed in Cyrillic, are copied in Latin).
    EXPECT_TRUE(clipText().contains("\n1. Компрессия корешка C5 (диск C4 - C5): 1. ")) << clipText().toStdString();
    EXPECT_TRUE(clipText().contains("\n4. Снижение рефлекса - с двуглавой мышцы.")) << clipText().toStdString();
    EXPECT_EQ(QToolTip::text(), "Результат скопирован");
    form->close();
}

TES_BOTH_SEPARATORS(CopyResult);

class CopyCalculators : public CalculatorsEitherSeparator {
protected:
    void SetUp() override { freshClipboard(); }
};

// The whole run, from any page: the input page's frames, each result under
// its page's and frame's captions, with its unit and norm.
TEST_P(CopyCalculators, WholeRunFromAnyPageWithUnitsAndNorms)
{
    // Nothing calculated yet: nothing to copy.
    pressCopy(find<QWidget>(form, calcnames::calculate));
    EXPECT_EQ(clipText(), kUntouched);
    EXPECT_EQ(QToolTip::text(), "Нет результата для копирования");

    typeNum({{calcnames::weight, "70,5"},
             {calcnames::height, "170"},
             {calcnames::pulse, "90"},
             {calcnames::systolicPressure, "100"}});
    chooseSex(Sex::Male);
    calculate();
    ASSERT_EQ(pictureOf(calcnames::shockIndexIcon), calcnames::abovePicture);
    const QString run = num("Калькуляторы — Расчеты крови и мочи + антропометрические\n"
                            "Исходные данные — Общие данные и анализы\n"
                            "Вес: 70,5\n"
                            "Рост: 170\n"
                            "Пульс: 90\n"
                            "Сист. АД: 100\n"
                            "Пол: Мужской\n"
                            "Общие + ОАК + БХ — Общие данные — Антропометрические данные\n"
                            "Нормальная масса тела: 67,5 кг\n"
                            "Площадь поверхности тела: 1,82 м2\n"
                            "Индекс массы тела: 24,4 (норма: Идеальный вес (М: 20.7-26.4) (Ж: 19.1-25.8))\n"
                            "Процент потери массы тела: -4,4%\n"
                            "Общие + ОАК + БХ — Общие данные — Сердечно-сосудистая система\n"
                            "Шоковый индекс: 0,9 (выше нормы; норма: 0.5)\n"
                            "ОЦК и белковый обмен — Кровь\n"
                            "Должный ОЦК (мл): 5287,5\n"
                            "ОЦК и белковый обмен — Водный обмен\n"
                            "V общей воды организма (л.): 43,3\n"
                            "V внеклеточной воды (л): 16,87\n"
                            "Нормальное содержание воды в организме (л): 42,3\n"
                            "V внутриклеточной воды (л): 26,43")
                            // The norms keep the points the hints write them with.
                            .replace(num("20,7-26,4"), "20.7-26.4")
                            .replace(num("19,1-25,8"), "19.1-25.8")
                            .replace(num("норма: 0,5"), "норма: 0.5");
    pressCopy(find<QWidget>(form, calcnames::generalPage));
    EXPECT_EQ(clipBody(), run);
    EXPECT_TRUE(clipHtml().contains(
        "<tr><th colspan=\"2\" align=\"left\">Общие + ОАК + БХ — Общие данные — Антропометрические данные</th></tr>"
        "<tr><td>Нормальная масса тела</td><td>" +
        num("67,5") + " кг</td></tr>"));
    EXPECT_TRUE(
        clipHtml().contains("<tr><td>Шоковый индекс</td><td>" + num("0,9") + " (выше нормы; норма: 0.5)</td></tr>"));

    freshClipboard();
    showPage(form, calcnames::inputPage);
    copyFromMenu(find<QWidget>(form, calcnames::calculate));
    EXPECT_EQ(clipBody(), run);
    EXPECT_EQ(QToolTip::text(), "Результат скопирован");
}

// The blood urea and the urine urea share a caption: each stays under its
// frame. Units are copied with "/", "Н2О" typed in Cyrillic as "H2O".
TEST_P(CopyCalculators, BothUreasUnderTheirFrames)
{
    typeNum(
        {{calcnames::urea, "6"}, {calcnames::glucose, "5"}, {calcnames::sodium, "140"}, {calcnames::urineUrea, "400"}});
    calculate();
    pressCopy(find<QWidget>(form, calcnames::generalPage));
    const QString body = clipBody();
    EXPECT_TRUE(body.contains("\nИсходные данные — Биохимия крови\n"
                              "Мочевина (ммоль/л): 6\n"
                              "Глюкоза (ммоль/л): 5\n"
                              "Исходные данные — Биохимия крови — Электролиты\n"
                              "Натрий (ммоль/л): 140\n"
                              "Исходные данные — Моча\n"
                              "Мочевина (ммоль/л): 400\n"))
        << body.toStdString();
    EXPECT_TRUE(body.contains("\nОбщие + ОАК + БХ — Кровь\n"
                              "Осмолярность плазмы (мосм/кг/H2O): " +
                              num("280,4") +
                              " (норма: 280-293)\n"
                              "Концентрация альдостерона (пг/мл): " +
                              num("98,53") + " (выше нормы; норма: 40-90)"))
        << body.toStdString();
}

// The converters write one box: the copy is of the converter that wrote it,
// under its caption, with its fields; a tab looked at and not used is not
// named.
TEST_P(CopyCalculators, ConverterCopiesTheConverterThatWroteTheBox)
{
    const auto lines = [this] {
        QStringList kept;
        for (const QString &line : find<QPlainTextEdit>(form, calcnames::rateLines)->toPlainText().split(u'\n'))
            if (!line.trimmed().isEmpty())
                kept << forRecord(line.trimmed());
        return kept.join(u'\n');
    };
    showPage(form, calcnames::gHourPage);
    showPage(form, calcnames::mcgKgMinPage);
    typeNum({{calcnames::mcgKgMinRate, "5"},
             {calcnames::mcgKgMinDrugMg, "200"},
             {calcnames::mcgKgMinSolventMl, "50"},
             {calcnames::mcgKgMinWeight, "80"}});
    press(form, calcnames::mcgKgMinCount);
    ASSERT_TRUE(catcher.messages.isEmpty()) << catcher.messages.join(" | ").toStdString();
    pressCopy(find<QWidget>(form, calcnames::rateLines));
    EXPECT_EQ(clipBody(), "Калькуляторы — Расчет инфузии\n"
                          "мкг/кг/мин\n"
                          "Скорость инфузии в мкг/кг/мин: 5\n"
                          "Количество мг в растворе: 200\n"
                          "Объем растворителя в мл.: 50\n"
                          "Масса тела: 80\n" +
                              lines());
    EXPECT_TRUE(lines().startsWith("4000 - мкг. в 1 мл. готового раствора!")) << lines().toStdString();

    // Another converter's press: its copy, and no word of the first.
    showPage(form, calcnames::gHourPage);
    typeNum({{calcnames::gHourRate, "6"}, {calcnames::gHourDrugG, "10"}, {calcnames::gHourSolventMl, "200"}});
    press(form, calcnames::gHourCount);
    pressCopy(find<QWidget>(form, calcnames::gHourCount));
    EXPECT_EQ(clipBody(), "Калькуляторы — Расчет инфузии\n"
                          "г/час\n"
                          "Скорость инфузии в г/час: 6\n"
                          "Количество гр. в растворе: 10\n"
                          "Объем растворителя в мл.: 200\n" +
                              lines());
}

// Each result of a page is a Tab stop: its hint (its norm and notes) shows as
// it takes the focus and is its tooltip and accessible description.
TEST_P(CopyCalculators, ResultsAreTabStopsGivingTheirNorms)
{
    typeNum({{calcnames::weight, "70,5"},
             {calcnames::height, "170"},
             {calcnames::pulse, "90"},
             {calcnames::systolicPressure, "100"},
             {calcnames::diastolicPressure, "60"}});
    calculate();
    QApplication::setActiveWindow(form);
    QApplication::processEvents(); // the page's Tab order is chained once it shows
    QApplication::processEvents();
    std::map<QString, QString> hints;
    for (const calc::Indicator &indicator : calculators::generalIndicators())
        hints[indicator.label] = indicator.hint();
    auto *first = find<QWidget>(form, calcnames::idealWeight);
    first->setFocus(Qt::OtherFocusReason);
    std::set<QString> visited{first->objectName()};
    for (std::size_t i = 1; i < hints.size(); ++i) {
        // The key goes down where the focus was and comes up where it went.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        QTest::keyRelease(now, Qt::Key_Tab);
        ASSERT_TRUE(hints.count(now->objectName())) << "Tab left the results at " << nameOf(now);
        EXPECT_TRUE(visited.insert(now->objectName()).second) << "twice: " << nameOf(now);
        const QString &hint = hints.at(now->objectName());
        EXPECT_EQ(now->toolTip(), hint) << nameOf(now);
        EXPECT_EQ(now->accessibleDescription(), hint) << nameOf(now);
        if (!hint.isEmpty()) {
            EXPECT_TRUE(QToolTip::isVisible()) << nameOf(now);
            EXPECT_EQ(QToolTip::text(), hint) << nameOf(now);
        }
    }
    EXPECT_EQ(visited.size(), hints.size());
    // And the norm is in the copy.
    pressCopy(first);
    EXPECT_TRUE(clipBody().contains("\nСреднее АД.: " + num("73,3") + " мм.рт.ст. (норма: 70-105 мм.рт.ст.)"))
        << clipText().toStdString();
}

// A number the run cannot read points at its field: the message as ever,
// then the input page shown and the field's text selected.
TEST_P(CopyCalculators, ANumberErrorPointsAtItsField)
{
    const QString bad = sep() == u',' ? "4.5" : "4,5";
    type(calcnames::weight, bad);
    typeNum({{calcnames::height, "170"}});
    calculate();
    EXPECT_EQ(catcher.messages, QStringList{"'" + bad + "' is not a valid floating point value."});
    auto *weight = find<QLineEdit>(form, calcnames::weight);
    EXPECT_EQ(currentInnerPage(), find<QWidget>(form, calcnames::inputPage));
    EXPECT_EQ(form->focusWidget(), weight);
    EXPECT_EQ(weight->selectedText(), bad);
}

TEST_P(CopyCalculators, CtrlCInAFieldWithASelectionCopiesTheSelection)
{
    typeNum({{calcnames::weight, "70,5"}, {calcnames::height, "170"}});
    calculate();
    auto *weight = find<QLineEdit>(form, calcnames::weight);
    showPage(form, calcnames::inputPage);
    weight->setFocus();
    weight->selectAll();
    pressCopy(weight);
    EXPECT_EQ(clipText(), num("70,5"));

    // The same field without a selection: the page is copied.
    weight->deselect();
    pressCopy(weight);
    EXPECT_TRUE(clipBody().startsWith("Калькуляторы — ")) << clipText().toStdString();
}

TES_BOTH_SEPARATORS(CopyCalculators);

// On a score page too: the field of APACHE II's Glasgow score, a laboratory
// value of the alcohol score.
TEST(NumberError, PointsAtTheFieldOfAScorePage)
{
    LocaleScope russian{QLocale(QLocale::Russian)};
    namespace a2 = scales::names::apache2;
    namespace gi = gi::names;
    struct Case {
        Screen screen;
        QString page;
        QString field;
        QString text;
        QString calculate;
        QString again;
        QString message;
    };
    const Case cases[] = {
        {Screen::scales, a2::page, a2::glasgow, "abc", a2::calculate, a2::again, "'abc' is not a valid integer value."},
        {Screen::digestive, gi::alcoholPage, gi::gammaGt, "4.5", gi::alcoholCalc, gi::alcoholAgain,
         "'4.5' is not a valid floating point value."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        MessageCatcher catcher;
        QDialog *form = open(c.screen);
        showPage(form, c.page);
        type(form, c.field, c.text);
        press(form, c.calculate);
        EXPECT_EQ(catcher.messages, QStringList{c.message});
        auto *field = find<QLineEdit>(form, c.field);
        EXPECT_EQ(form->focusWidget(), field) << nameOf(form->focusWidget());
        EXPECT_EQ(field->selectedText(), c.text);
        if (!find<QWidget>(form, c.again)->isHidden())
            press(form, c.again);
        type(form, c.field, QString());
        form->close();
    }
}

} // namespace
} // namespace tes::test
