// Copying a page's result as text: Ctrl+C and "Копировать результат" in the
// page's context menu, on the pages a physician copies from, with a comma and
// with a point as the regional separator.

#include "screens/infusion/infusion_names.h"
#include "screens/nervous/nervous_names.h"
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

namespace tes::test {
namespace {

const QString kUntouched = QStringLiteral("(earlier clipboard)");

// What the clipboard holds.
QString clipText() { return QGuiApplication::clipboard()->text(); }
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
    QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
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
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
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

TEST_P(CopyResult, SofaChoicesAndLiveTotal)
{
    QDialog *form = open(Screen::scales);
    showPage(form, sofa::page);
    pick(form, sofa::glasgow, "6-9");
    pick(form, sofa::oxygenation, "200-299");
    pick(form, sofa::diuresis, "200-500");
    ASSERT_EQ(textOf(form, sofa::total), "8");
    pressCopy(find<QWidget>(form, sofa::diuresis));
    EXPECT_EQ(clipText(), "Различные шкалы расчетов — SOFA\n"
                          "Оценка сознания по шкале Глазго: 6-9\n"
                          "РаО2\\FiO2 (мм.рт.ст): 200-299\n"
                          "Суточный диурез (мл): 200-500\n"
                          "Сумма баллов: 8");
    EXPECT_EQ(clipHtml(), "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                          "<tr><th colspan=\"2\" align=\"left\">Различные шкалы расчетов — SOFA</th></tr>"
                          "<tr><td>Оценка сознания по шкале Глазго</td><td>6-9</td></tr>"
                          "<tr><td>РаО2\\FiO2 (мм.рт.ст)</td><td>200-299</td></tr>"
                          "<tr><td>Суточный диурез (мл)</td><td>200-500</td></tr>"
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
    const QStringList lines = clipText().split(u'\n');
    ASSERT_EQ(lines.size(), 1 + 10 + 1 + 5) << clipText().toStdString();
    EXPECT_EQ(lines[0], "Нервная система — Исследование ликвора");
    EXPECT_EQ(lines[1], "Цвет и прозрачность: Бесцветный, прозрачный.");
    EXPECT_EQ(lines.mid(11), QStringList({"Заключение: Менингизм", "Менингизм: 76%", "Менингит. Серозный вирусный: 15%",
                                          "Менингит. Серозный бактериальный: 0%", "Менингит. Гнойный бактериальный: 0%",
                                          "Субарахноидальное кровоизлияние: 7%"}));
    EXPECT_TRUE(clipHtml().contains("<tr><td>Заключение</td><td>Менингизм</td></tr>"
                                    "<tr><td>Менингизм</td><td>76%</td></tr>"));
    EXPECT_EQ(QToolTip::text(), "Результат скопирован");
    press(form, nn::csfAgain);
    form->close();
}

TEST_P(CopyResult, GlasgowTotalAndGrade)
{
    QDialog *form = open(Screen::nervous);
    showPage(form, nn::glasgowPage);
    pick(form, nn::glasgowEyes, "Самостоятельное.");
    pick(form, nn::glasgowVerbal, "Правильные ответы.");
    pick(form, nn::glasgowMotor, "Выполняет команды врача.");
    press(form, nn::glasgowCalc);
    ASSERT_EQ(textOf(form, nn::glasgowTotal), "15");
    pressCopy(find<QWidget>(form, nn::glasgowAgain));
    EXPECT_EQ(clipText(), "Нервная система — " + tabOf(form, nn::glasgowPage).chopped(1) +
                              "\nОткрывание глаз: Самостоятельное.\n"
                              "Словесный контакт: Правильные ответы.\n"
                              "Двигательная активность: Выполняет команды врача.\n"
                              "Сумма баллов: 15\n"
                              "Сознание ясное!");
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
    EXPECT_EQ(clipText(), "Инфузионная терапия — Номограмма Редфорда\n"
                          "Возраст: 1 год\n"
                          "Масса тела: 10\n"
                          "Введите ЧДД: 50\n"
                          "Температура: 39 градусов\n"
                          "Парез кишечника: Парез 3 степени\n"
                          "Необходима детоксикация\n"
                          "Масса тела (кг): 10 кг.\n"
                          "ЧДД: 30-35\n"
                          "Суточная потребность: 1300-1500 мл.\n"
                          "Диурез (мл\\сут): 450-500\n"
                          "Гематокрит %: 35%\n"
                          "Объем инфузионной терапии составляет: " +
                              textOf(form, in::redfordResult));
    press(form, in::redfordAgain);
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
    EXPECT_TRUE(clipText().startsWith("Нервная система — ")) << clipText().toStdString();
    EXPECT_TRUE(clipText().contains("\n4.  Снижение рефлекса - с двуглавой мышцы.")) << clipText().toStdString();
    EXPECT_EQ(QToolTip::text(), "Результат скопирован");
    form->close();
}

TES_BOTH_SEPARATORS(CopyResult);

class CopyCalculators : public CalculatorsEitherSeparator {
protected:
    void SetUp() override { freshClipboard(); }
};

TEST_P(CopyCalculators, WholeRunFromAnyPageWithValuesOutOfRange)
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
                            "Исходные данные\n"
                            "Вес: 70,5\n"
                            "Рост: 170\n"
                            "Пульс: 90\n"
                            "Сист. АД: 100\n"
                            "Пол: Мужской\n"
                            "Общие + ОАК + БХ\n"
                            "Нормальная масса тела: 67,5\n"
                            "Площадь поверхности тела: 1,82\n"
                            "Индекс массы тела: 24,4\n"
                            "Процент потери массы тела: -4,4\n"
                            "Шоковый индекс: 0,9 (выше нормы)\n"
                            "ОЦК и белковый обмен\n"
                            "Должный ОЦК (мл): 5287,5\n"
                            "V общей воды организма (л.): 43,3\n"
                            "V внеклеточной воды (л): 16,87\n"
                            "Нормальное содержание воды в организме (л): 42,3\n"
                            "V внутриклеточной воды (л): 26,43");
    pressCopy(find<QWidget>(form, calcnames::generalPage));
    EXPECT_EQ(clipText(), run);
    EXPECT_TRUE(clipHtml().contains("<tr><th colspan=\"2\" align=\"left\">Общие + ОАК + БХ</th></tr>"
                                    "<tr><td>Нормальная масса тела</td><td>" +
                                    num("67,5") + "</td></tr>"));
    EXPECT_TRUE(clipHtml().contains("<tr><td>Шоковый индекс</td><td>" + num("0,9") + " (выше нормы)</td></tr>"));

    freshClipboard();
    showPage(form, calcnames::inputPage);
    copyFromMenu(find<QWidget>(form, calcnames::calculate));
    EXPECT_EQ(clipText(), run);
    EXPECT_EQ(QToolTip::text(), "Результат скопирован");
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
    EXPECT_TRUE(clipText().startsWith("Калькуляторы — ")) << clipText().toStdString();
}

TES_BOTH_SEPARATORS(CopyCalculators);

} // namespace
} // namespace tes::test
