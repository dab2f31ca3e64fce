// Selectors as the user sees them: the APACHE selectors keep their names in
// view after a pick; typing completes to an item, and a text that is no item
// counts nothing and says so; a dropped list shows its rows whole and its
// items at their length; a chosen item too long for its field shows whole in
// its tooltip.

#include "framework/widgets/keyboard.h"
#include "framework/widgets/looks.h"
#include "tests/ui/pages/scales.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace tes::test {
namespace {

namespace a2 = scales::names::apache2;
namespace a3 = scales::names::apache3;
namespace s2 = scales::names::saps2;

// The tooltip the user sees with the mouse over the selector (the field
// inside it passes the question on); empty: none.
QString tipOver(Selector *selector)
{
    const QPoint at(4, 4);
    QHelpEvent help(QEvent::ToolTip, at, selector->mapToGlobal(at));
    QApplication::sendEvent(selector, &help);
    return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The columns of the field that hold dark ink: the first and the last.
std::pair<int, int> inkColumns(QWidget *field)
{
    const QImage image = field->grab().toImage();
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y).lightness() < 100) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
    return {first, last};
}

struct Named {
    QString page;
    QString selector;
    QString item;
    QString shown; // the name and the item, as the field shows them
};

TEST(SelectorName, TheApacheSelectorsShowTheirNameBeforeTheChosenItem)
{
    pages::Scales scales;
    const Named cases[] = {
        {a2::page, a2::temperature, "39-40,9", "Температура: 39-40,9"},
        {a2::page, a2::meanPressure, "130-159", "Среднее артериальное давление: 130-159"},
        {a2::page, a2::leucocytes, "< 1", "Число лейкоцитов (х10*9\\л): < 1"},
        {a3::page, a3::heartRate, "100-109", "ЧСС: 100-109"},
        {a3::page, a3::creatinine, "> 172", "Креатинин (мкмоль\\л): > 172"},
        {a3::page, a3::urea, "14,3-28,4", "Мочевина (ммоль\\л): 14,3-28,4"},
    };
    for (const Named &c : cases) {
        SCOPED_TRACE(c.selector.toStdString());
        scales.show(c.page);
        auto *selector = scales.control<Selector>(c.selector);
        const QString prompt = selector->currentText();
        QStringList items;
        for (int i = 0; i < selector->count(); ++i)
            items << selector->itemText(i);

        scales.pick(c.selector, c.item);
        // What counts and the list stay the item's own.
        EXPECT_EQ(selector->currentText(), c.item);
        EXPECT_GE(selector->position(), 0);
        for (int i = 0; i < selector->count(); ++i)
            EXPECT_EQ(selector->itemText(i), items[i]);
        // The name before it, drawn in the field, in the tooltip and for a
        // screen reader.
        EXPECT_EQ(selector->shownText(), c.shown);
        EXPECT_EQ(selector->name(), prompt);
        EXPECT_EQ(tipOver(selector), c.shown);
        EXPECT_EQ(selector->accessibleName(), prompt);
        const auto [first, last] = inkColumns(selector->lineEdit());
        const QFontMetrics fm = selector->fontMetrics();
        EXPECT_GT(last - first, std::min(fm.horizontalAdvance(prompt), selector->lineEdit()->width() * 2 / 3))
            << "the name is not drawn";

        selector->showPrompt(prompt);
    }
    // Where the page has no line to spare, the name's end gives way to the
    // item; the tooltip names it whole.
    scales.show(a3::page);
    auto *commands = scales.control<Selector>(a3::commands);
    scales.pick(a3::commands, "При сознательной беседе");
    const QString shown = commands->shownText();
    EXPECT_TRUE(shown.startsWith("Выполн") && shown.endsWith("…: При сознательной беседе")) << shown.toStdString();
    EXPECT_LE(commands->fontMetrics().horizontalAdvance(shown), commands->lineEdit()->width());
    EXPECT_EQ(tipOver(commands), "Выполнение команд: При сознательной беседе");
    EXPECT_EQ(commands->accessibleName(), "Выполнение команд:");
    scales.pick(a3::commands, "Нет реакции");
    EXPECT_EQ(commands->shownText(), "Выполнение команд: Нет реакции");
    commands->showPrompt("Выполнение команд:");

    // The physiological group of APACHE II keeps its title.
    scales.show(a2::page);
    bool titled = false;
    for (const QGroupBox *group : scales.control(a2::page)->findChildren<QGroupBox *>())
        titled = titled || group->title() == "Сопутствующие заболевания:";
    EXPECT_TRUE(titled);
}

TEST(SelectorName, AgainShowsThePromptAloneAndOtherPagesKeepNoName)
{
    pages::Scales scales;
    scales.show(a2::page);
    auto *temperature = scales.control<Selector>(a2::temperature);
    scales.pick(a2::temperature, "39-40,9");
    scales.type(a2::glasgow, "15");
    scales.press(a2::calculate);
    scales.press(a2::again);
    EXPECT_EQ(temperature->shownText(), "Температура:");
    EXPECT_EQ(tipOver(temperature), "");

    // SAPS II's selectors have captions beside them: the field shows the item alone.
    scales.startOver(pages::saps2);
    scales.pick(s2::chronic, "ВИЧ");
    auto *chronic = scales.control<Selector>(s2::chronic);
    EXPECT_EQ(chronic->name(), "");
    EXPECT_EQ(chronic->shownText(), "ВИЧ");
    EXPECT_EQ(tipOver(chronic), "");
}

// ---- typing ------------------------------------------------------------------

class SelectorTyping : public ::testing::Test {
protected:
    pages::Scales scales;
    Selector *chronic = nullptr;

    void SetUp() override
    {
        scales.startOver(pages::saps2);
        chronic = scales.control<Selector>(s2::chronic);
        activate(chronic->lineEdit());
        QTest::mouseClick(chronic->lineEdit(), Qt::LeftButton);
        QTest::keyClick(chronic->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    }
    static void activate(QWidget *w)
    {
        QApplication::setActiveWindow(w->window());
        w->setFocus(Qt::MouseFocusReason);
    }
    bool looksWrong() const
    {
        return chronic->property(kRoleProperty).toString() == "noSuchItem" &&
               chronic->lineEdit()->palette().color(QPalette::Text) == lookRow(Look::noSuchItem).text &&
               chronic->lineEdit()->palette().color(QPalette::Base) == lookRow(Look::noSuchItem).background;
    }
};

TEST_F(SelectorTyping, CompletesToTheFirstItemItStartsAndLeavingChoosesIt)
{
    typeText(chronic->lineEdit(), "ме");
    // Completed as typed, the rest selected; nothing counts yet.
    EXPECT_EQ(chronic->lineEdit()->text(), "метастатический рак");
    EXPECT_EQ(chronic->lineEdit()->selectedText(), "тастатический рак");
    EXPECT_EQ(chronic->position(), -1);
    EXPECT_FALSE(looksWrong());
    EXPECT_EQ(scales.total(pages::saps2), "");
    // Leaving the field chooses the item, in its own letters.
    QTest::keyClick(chronic->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(chronic->currentText(), "Метастатический рак");
    EXPECT_EQ(chronic->position(), 0);
    EXPECT_EQ(scales.total(pages::saps2), "9");
    EXPECT_FALSE(looksWrong());
}

TEST_F(SelectorTyping, ATextThatIsNoItemCountsNothingAndLooksSo)
{
    typeText(chronic->lineEdit(), "ви");
    QTest::keyClick(chronic->lineEdit(), Qt::Key_Tab);
    ASSERT_EQ(chronic->currentText(), "ВИЧ");
    EXPECT_EQ(scales.total(pages::saps2), "17");

    // Back in the field: a text no item starts looks wrong at once.
    activate(chronic->lineEdit());
    QTest::keyClick(chronic->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    typeText(chronic->lineEdit(), "a");
    EXPECT_TRUE(looksWrong());
    typeText(chronic->lineEdit(), "bc");
    QTest::keyClick(chronic->lineEdit(), Qt::Key_Tab);
    // "abc" counts nothing, drops "ВИЧ", and says so.
    EXPECT_EQ(chronic->currentText(), "abc");
    EXPECT_EQ(chronic->position(), -1);
    EXPECT_EQ(scales.total(pages::saps2), "0");
    EXPECT_TRUE(looksWrong());
    EXPECT_EQ(tipOver(chronic), "Нет такого пункта: выберите из списка");
    EXPECT_EQ(chronic->tip(), noSuchItemTip());

    // A pick from the list: the usual look again.
    scales.pick(s2::chronic, "Гематологические опухоли");
    EXPECT_FALSE(looksWrong());
    EXPECT_FALSE(chronic->property(kRoleProperty).isValid());
    EXPECT_FALSE(chronic->testAttribute(Qt::WA_SetPalette));
    EXPECT_EQ(tipOver(chronic), "");
    EXPECT_EQ(scales.total(pages::saps2), "10");

    // The start of an item, left as it is, counts nothing either.
    activate(chronic->lineEdit());
    QTest::keyClick(chronic->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    typeText(chronic->lineEdit(), "гем");
    EXPECT_FALSE(looksWrong());
    QTest::keyClick(chronic->lineEdit(), Qt::Key_Delete); // the completion taken away
    QTest::keyClick(chronic->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(chronic->currentText(), "гем");
    EXPECT_EQ(scales.total(pages::saps2), "0");
    EXPECT_TRUE(looksWrong());

    // "Очистить" puts the prompt back, in the usual look.
    scales.press(s2::reset);
    EXPECT_FALSE(looksWrong());
}

// ---- the dropped list --------------------------------------------------------

// What is wrong with the list `selector` drops, or nothing: a row cut at the
// list's top or bottom edge, anything drawn over its rows, an item wider than
// the list (unless the list is as wide as the screen).
QString listFault(Selector *selector)
{
    selector->showPopup();
    QAbstractItemView *list = selector->view();
    QWidget *popup = list->window();
    // The list has the keyboard, as on a desktop (offscreen, no window is
    // activated by showing it).
    QApplication::setActiveWindow(popup);
    list->setFocus(Qt::PopupFocusReason);
    QApplication::processEvents();
    QString fault;
    const QRect rows = list->viewport()->rect();
    for (int r = 0; r < list->model()->rowCount() && fault.isEmpty(); ++r) {
        const QRect row = list->visualRect(list->model()->index(r, 0));
        if (row.bottom() >= rows.top() && row.top() <= rows.bottom() &&
            (row.top() < rows.top() || row.bottom() > rows.bottom()))
            fault = QStringLiteral("row %1 cut (%2..%3 in 0..%4)")
                        .arg(r)
                        .arg(row.top())
                        .arg(row.bottom())
                        .arg(rows.bottom());
    }
    const QRect onScreen(list->viewport()->mapToGlobal(QPoint()), rows.size());
    for (QWidget *w : popup->findChildren<QWidget *>()) {
        // The rows' own widget and what holds it are the list; its scroll
        // bars stand beside the rows.
        if (!w->isVisible() || w == list || w->isAncestorOf(list) || w == list->viewport() ||
            list->viewport()->isAncestorOf(w))
            continue;
        if (QRect(w->mapToGlobal(QPoint()), w->size()).intersects(onScreen))
            fault = QStringLiteral("%1 drawn over the rows").arg(QString::fromLatin1(w->metaObject()->className()));
    }
    const int screenWidth = selector->screen()->availableGeometry().width();
    if (list->viewport()->width() < list->sizeHintForColumn(0) && popup->width() < screenWidth)
        fault = QStringLiteral("items %1 wide in a list %2 wide")
                    .arg(list->sizeHintForColumn(0))
                    .arg(list->viewport()->width());
    selector->hidePopup();
    return fault;
}

TEST(SelectorList, EveryDroppedListShowsWholeRowsAsWideAsItsLongestItem)
{
    int lists = 0;
    for (QWidget *window : builtWindows()) {
        for (Selector *selector : window->findChildren<Selector *>()) {
            if (selector->count() == 0)
                continue;
            showPageOf(window, selector->objectName());
            if (!selector->isVisible() || !selector->isEnabled())
                continue;
            // Dropped by the keyboard: the list takes the focus.
            QApplication::setActiveWindow(window);
            selector->setFocus(Qt::TabFocusReason);
            ++lists;
            const QString fault = listFault(selector);
            EXPECT_TRUE(fault.isEmpty()) << nameOf(selector) << ": " << fault.toStdString();
        }
        window->hide();
    }
    EXPECT_GT(lists, 200);
}

TEST(SelectorList, AChosenItemLongerThanItsFieldShowsWholeInItsTooltip)
{
    QWidget window;
    auto *selector =
        new Selector("ComboBox1", {"Да", "Очень длинный пункт списка, намного длиннее самого поля"}, "Выбор:", &window);
    selector->setContentsLength(8);
    (new QVBoxLayout(&window))->addWidget(selector);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(tipOver(selector), "");
    selector->setCurrentIndex(1);
    EXPECT_EQ(tipOver(selector), selector->itemText(1));
    selector->setCurrentIndex(0);
    EXPECT_EQ(tipOver(selector), "");
    // A hint follows the item.
    selector->setToolTip("Подсказка");
    selector->setCurrentIndex(1);
    EXPECT_EQ(tipOver(selector), selector->itemText(1) + "\nПодсказка");
}

} // namespace
} // namespace tes::test
