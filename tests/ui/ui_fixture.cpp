/*
 * Drives the screens the way a user would, for gtest UI tests: each helper finds a control by
 * object name under a root, asserts that it exists and that a user could reach it, then sends real
 * mouse and key events through QTest instead of setting values directly. screens() builds the
 * screens on first use and keeps them in one function-local static slot. A test-event listener
 * empties that slot after every test, so each test starts from freshly built screens. Higher
 * actions are built from lower ones: pick finds an item's position and calls choose, chooseRadio
 * builds a button name for press, and showPageOf finds the enclosing tab page for showPage.
 * MessageCatcher installs an error sink for its lifetime, and LocaleScope sets the default locale
 * and restores the one it saved.
 */
#include "tests/ui/ui_fixture.h"

#include "app/main_menu.h"
#include "framework/widgets/screen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>

namespace tes::test {

namespace {
// The slot is created on first use, and both screens() and the listener below reset or fill this
// same pointer.
std::unique_ptr<Screens> &built()
{
    static std::unique_ptr<Screens> screens;
    return screens;
}

// Every test starts with a program just started: the screens are built anew.
class FreshScreens : public ::testing::EmptyTestEventListener {
    // Runs after every test, failed ones included; destroying the screens here makes the next
    // screens() call rebuild them, so no window state carries over between tests.
    void OnTestEnd(const ::testing::TestInfo &) override { built().reset(); }
};
// Registers the listener during static initialisation of this file, before the tests run; the
// lambda runs once and the bool exists only to trigger it. gtest takes ownership of appended
// listeners.
const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshScreens);
    return true;
}();
} // namespace

Screens &screens()
{
    // Empty at start-up and after each test ended, so the screens are built here.
    if (!built())
        built() = buildScreens();
    return *built();
}

std::vector<QWidget *> builtWindows()
{
    // buildAll runs first; the list then starts with form1, followed by each entry of forms in the
    // map's iteration order.
    screens().buildAll();
    std::vector<QWidget *> windows{screens().form1.get()};
    for (const auto &[number, form] : screens().forms)
        windows.push_back(form.get());
    return windows;
}

std::string nameOf(const QWidget *w)
{
    return (w->window()->objectName() + " / " + w->objectName() + " (" + w->metaObject()->className() + ")")
        .toStdString();
}

void typeText(QWidget *widget, const QString &text)
{
    // Each character is sent as its own key click with Qt::Key_unknown and the character as text,
    // so Cyrillic letters or a decimal comma arrive as typed text without a key code.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

namespace {

// Fails unless a user could reach `control` at `at` (its own coordinates):
// its window shown, the control shown and enabled, the point inside every
// widget that holds it.
::testing::AssertionResult reachable(QWidget *control, const QString &name, QPoint at)
{
    // The checks run from the window down to the control, so the message names the outermost
    // reason a user could not act.
    if (!control->window()->isVisible())
        return ::testing::AssertionFailure() << name.toStdString() << ": its window is not open";
    if (!control->isVisible())
        return ::testing::AssertionFailure() << name.toStdString() << " is hidden";
    if (!control->isEnabled())
        return ::testing::AssertionFailure() << name.toStdString() << " is disabled";
    // Maps the point into each ancestor in turn; a point clipped by a parent fails. Example: point
    // (10,10) of a control placed at (0,250) in a parent 200 pixels high maps to (10,260), outside
    // that parent's rect.
    for (QWidget *w = control; w; w = w->parentWidget()) {
        if (!w->rect().contains(control->mapTo(w, at)))
            return ::testing::AssertionFailure()
                   << name.toStdString() << " lies outside " << w->objectName().toStdString();
        // The window's own rect has just been checked; the walk stops there because a dialog's
        // parentWidget is another window, not where the dialog is drawn.
        if (w->isWindow())
            break;
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult reachable(QWidget *control, const QString &name)
{
    // Without a given point, the control's centre is checked.
    return reachable(control, name, control->rect().center());
}

// The window of `control` becomes the active one, as when the user works in it.
void activate(QWidget *control)
{
    QWidget *window = control->window();
    // Already active: nothing is done and no expectation is recorded.
    if (QApplication::activeWindow() == window)
        return;
    // At once, without painting the windows as an event loop turn would.
    QApplication::setActiveWindow(window);
    // EXPECT rather than ASSERT, so the action that follows is still attempted when activation
    // fails.
    EXPECT_EQ(QApplication::activeWindow(), window) << window->objectName().toStdString() << " is not active";
}

// Where the user clicks a button: a check box or radio item on its
// indicator, any other button in its middle.
QPoint clickPointOf(QAbstractButton *button)
{
    // For check and radio buttons the point comes from the button's own style, so it lands on the
    // indicator as the current style draws it.
    const bool check = qobject_cast<QCheckBox *>(button);
    if (!check && !qobject_cast<QRadioButton *>(button))
        return button->rect().center();
    QStyleOptionButton option;
    // initFrom copies the button's rect, state and layout direction, which subElementRect uses to
    // place the indicator.
    option.initFrom(button);
    return button->style()
        ->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button)
        .center();
}

// Where a click ticks a row of a check list: on the row's check indicator.
QPoint indicatorOf(QListWidget *list, QListWidgetItem *item)
{
    // Rebuilds the option the list would paint this row with: the row's rect, text and check
    // state, and features saying it has both indicator and text, so the style lays them out as
    // drawn.
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    option.rect = list->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text();
    option.checkState = item->checkState();
    return list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list).center();
}

} // namespace

void choose(QObject *root, const QString &selector, int position)
{
    auto *combo = find<QComboBox>(root, selector);
    // These are ASSERTs inside a void helper: a failure returns from this function only, and no
    // event is sent to a missing or unreachable selector.
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(reachable(combo, selector));
    ASSERT_GE(position, 0);
    ASSERT_LT(position, combo->count());
    // The user opens the list, moves onto the item and clicks it.
    activate(combo);
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    ASSERT_TRUE(list->isVisible()) << selector.toStdString() << " shows no list";
    // Built with the combo's own model column and root index, so a combo showing another column or
    // a subtree still addresses the right row.
    const QModelIndex item = combo->model()->index(position, combo->modelColumn(), combo->rootModelIndex());
    ASSERT_TRUE(item.flags() & Qt::ItemIsEnabled) << selector.toStdString() << " item " << position << " is disabled";
    // Scrolled first: a row outside the visible part of a long list would give a point outside the
    // viewport.
    list->scrollTo(item);
    const QPoint at = list->visualRect(item).center();
    QTest::mouseMove(list->viewport(), at);
    // Making the row current means the Return below takes this row if the click was ignored.
    list->setCurrentIndex(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (list->isVisible()) {
        // The list may ignore a click that comes too soon after it opened:
        // Return takes the item under the pointer.
        QTest::keyClick(list, Qt::Key_Return);
    }
    // Either the click or Return must have closed the popup; a list still open means the choice
    // was not taken.
    ASSERT_FALSE(list->isVisible()) << selector.toStdString() << " kept its list open";
}

void press(QObject *root, const QString &button)
{
    auto *b = find<QAbstractButton>(root, button);
    ASSERT_NE(b, nullptr);
    // The point is computed before the reachability check, so the check covers the very point that
    // is clicked.
    const QPoint at = clickPointOf(b);
    ASSERT_TRUE(reachable(b, button, at));
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
    // Only radio buttons are checked afterwards: a radio button must end up checked whatever its
    // state before, whereas a check box toggles and a push button has no state.
    if (qobject_cast<QRadioButton *>(b)) {
        ASSERT_TRUE(b->isChecked()) << button.toStdString() << " did not take the click";
    }
}

// Example: group "RadioGroup1" with i 0 presses the button named "RadioGroup1Item0".
void chooseRadio(QObject *root, const QString &group, int i) { press(root, group + "Item" + QString::number(i)); }

bool hidden(QObject *root, const QString &control)
{
    auto *w = find<QWidget>(root, control);
    // A missing control counts as hidden, though find has already recorded the failure. isHidden
    // is the widget's own flag, so a control merely out of view on a page not shown is not
    // reported hidden.
    return !w || w->isHidden();
}
QString textOf(QObject *root, const QString &name)
{
    // Looked up as QObject because the control's type decides which text is read; the first
    // matching cast wins, and an unknown type yields an empty string.
    QObject *control = root->findChild<QObject *>(name);
    EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field->text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *group = qobject_cast<QGroupBox *>(control))
        return group->title();
    return QString();
}

QDialog *open(Screen screen)
{
    QDialog *form = screens().form(screen);
    // form may be null: the expectation names the screen and the null is returned for the caller
    // to handle.
    EXPECT_NE(form, nullptr) << "no screen " << screenKey(screen);
    if (form)
        form->show();
    return form;
}

void showPage(QWidget *form, QWidget *page)
{
    bool onTab = false;
    // A widget is a tab page when its parent's parent is a QTabWidget that lists it, since a
    // QTabWidget keeps its pages in an inner stack; every tab level on the way up to the form is
    // made current, so nested tabs all turn to this page.
    for (QWidget *w = page; w && w != form; w = w->parentWidget()) {
        QWidget *stack = w->parentWidget();
        auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr);
        if (!tabs || tabs->indexOf(w) < 0)
            continue;
        onTab = true;
        tabs->setCurrentWidget(w);
        // A page group hidden behind another: shown, as its side button does.
        if (tabs->isHidden()) {
            if (auto *screen = qobject_cast<SectionScreen *>(form))
                screen->showGroup(tabs);
            else if (tabs->parentWidget())
                for (QTabWidget *group : tabs->parentWidget()->findChildren<QTabWidget *>(Qt::FindDirectChildrenOnly))
                    group->setVisible(group == tabs);
        }
    }
    // Checked after the whole walk, so it fails only when no tab widget holds the page anywhere up
    // to the form.
    ASSERT_TRUE(onTab) << page->objectName().toStdString() << " is not a tab page";
    if (!form->isVisible())
        form->show();
}

void showPage(QWidget *form, const QString &page)
{
    auto *sheet = find<QWidget>(form, page);
    ASSERT_NE(sheet, nullptr);
    showPage(form, sheet);
}

void showPageOf(QWidget *form, const QString &control)
{
    auto *w = find<QWidget>(form, control);
    // Missing or already visible: nothing is done; find has already recorded a missing control.
    if (!w || w->isVisible())
        return;
    // The nearest enclosing tab page is handed to showPage, which turns every tab level above it
    // too; a control on no tab page leaves the form as it is.
    for (QWidget *page = w; page && page != form; page = page->parentWidget()) {
        QWidget *stack = page->parentWidget();
        auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(page) >= 0)
            return showPage(form, page);
    }
}

void pick(QObject *root, const QString &selector, const QString &item)
{
    auto *combo = find<QComboBox>(root, selector);
    ASSERT_NE(combo, nullptr);
    // Exact, case-sensitive match, so an item whose text ends in a space must be given with that
    // space.
    const int position = combo->findText(item, Qt::MatchExactly);
    ASSERT_GE(position, 0) << selector.toStdString() << " has no item \"" << item.toStdString() << "\"";
    // Goes through choose, so the item is taken by a user's click rather than by setCurrentIndex.
    choose(root, selector, position);
}

void tick(QObject *root, const QString &box, bool on)
{
    auto *check = find<QCheckBox>(root, box);
    ASSERT_NE(check, nullptr);
    const QPoint at = clickPointOf(check);
    ASSERT_TRUE(reachable(check, box, at));
    // Clicks only when the state must change, so ticking an already ticked box leaves it ticked
    // instead of clearing it.
    if (check->isChecked() != on)
        QTest::mouseClick(check, Qt::LeftButton, {}, at);
    ASSERT_EQ(check->isChecked(), on) << box.toStdString() << " did not take the click";
}

void tickRow(QObject *root, const QString &list, int row, bool on)
{
    auto *box = find<QListWidget>(root, list);
    ASSERT_NE(box, nullptr);
    ASSERT_GE(row, 0);
    ASSERT_LT(row, box->count());
    QListWidgetItem *item = box->item(row);
    ASSERT_TRUE(item->flags() & Qt::ItemIsEnabled) << list.toStdString() << " row " << row << " is disabled";
    // A row without the user-checkable flag would ignore the click, so it fails here with a
    // clearer message.
    ASSERT_TRUE(item->flags() & Qt::ItemIsUserCheckable) << list.toStdString() << " row " << row << " takes no tick";
    // Scrolled first so the indicator point lies inside the viewport.
    box->scrollToItem(item);
    const QPoint at = indicatorOf(box, item);
    // Checked on the viewport, where rows are drawn and the click is sent; the indicator point is
    // in viewport coordinates as visualItemRect gives them.
    ASSERT_TRUE(reachable(box->viewport(), list + " row " + QString::number(row), at));
    if ((item->checkState() == Qt::Checked) != on)
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(item->checkState() == Qt::Checked, on)
        << list.toStdString() << " row " << row << " did not take the click";
}

void type(QObject *root, const QString &field, const QString &text)
{
    QObject *control = root->findChild<QObject *>(field);
    ASSERT_NE(control, nullptr) << "no control " << field.toStdString();
    // An editable combo is typed into through its line edit; a non-editable combo has none, so the
    // assertion below fails for it.
    QLineEdit *edit = qobject_cast<QLineEdit *>(control);
    if (auto *combo = qobject_cast<QComboBox *>(control))
        edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr) << field.toStdString() << " takes no typing";
    ASSERT_TRUE(reachable(edit, field));
    ASSERT_FALSE(edit->isReadOnly()) << field.toStdString() << " is read-only";
    // The user clicks into the field, selects its text, types over it and
    // leaves the field with Tab.
    activate(edit);
    // The click gives focus as a user's would; a field that refuses focus fails instead of
    // receiving keys it would ignore.
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(edit->hasFocus()) << field.toStdString() << " takes no focus";
    // Ctrl+A selects the old text so typing replaces it; for empty text, Delete clears the
    // selection instead.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeText(edit, text);
    // Leaving with Tab makes QLineEdit emit editingFinished and run focus-out handling, as after
    // real typing.
    QTest::keyClick(edit, Qt::Key_Tab);
}

int barOf(QObject *root, const QString &bar)
{
    auto *b = find<QProgressBar>(root, bar);
    // -1 when the bar is missing; find has already recorded that failure.
    return b ? b->value() : -1;
}

QStringList textsOf(QObject *root, const QStringList &names)
{
    QStringList out;
    // A missing control contributes an empty string, so the result keeps one entry per name and
    // compares position by position.
    for (const QString &name : names)
        out << textOf(root, name);
    return out;
}

QList<int> barsOf(QObject *root, const QStringList &bars)
{
    QList<int> out;
    for (const QString &bar : bars)
        out << barOf(root, bar);
    return out;
}

void expectBlank(QObject *root, const QStringList &selectors)
{
    for (const QString &name : selectors) {
        auto *combo = find<QComboBox>(root, name);
        ASSERT_NE(combo, nullptr);
        // Both are checked: an empty text alone would also pass for a chosen item whose text is
        // empty, so the index must be -1 as well.
        EXPECT_EQ(combo->currentText(), QString()) << name.toStdString();
        EXPECT_EQ(combo->currentIndex(), -1) << name.toStdString();
    }
}

void hover(QWidget *control, QPoint at) { QTest::mouseMove(control, at); }

MessageCatcher::MessageCatcher()
{
    // The lambda captures this, so messages collect only while the catcher lives; the destructor
    // replaces the sink.
    setErrorSink([this](const QString &message) { messages << message; });
}

// An empty sink is installed on destruction, so later reports no longer reach this object.
MessageCatcher::~MessageCatcher() { setErrorSink({}); }

// The current default is saved before the new locale is set; the destructor puts it back.
LocaleScope::LocaleScope(const QLocale &locale) : saved_(QLocale()) { QLocale::setDefault(locale); }

LocaleScope::~LocaleScope() { QLocale::setDefault(saved_); }

} // namespace tes::test
