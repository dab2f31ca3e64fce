#pragma once
// Shared helpers for driving screens through their widgets by object name.

#include "app/startup.h"
#include "framework/widgets/errordisplay.h"
#include "framework/widgets/selector.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tes::test {

// Builds every screen as start-up does, once for the whole test program.
Screens &screens();

// Every window start-up builds: the main menu and each screen it (or a screen
// opened from it) shows.
std::vector<QWidget *> builtWindows();
// A control as a failure names it: "Form2 / ComboBox3 (tes::Selector)".
std::string nameOf(const QWidget *w);

// Finds a named control below `root`; fails the test when it is missing.
template <class T> T *find(QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
    return found;
}

// Page objects: what a clinician does, by the controls' object names (or the
// screen's aliases for them). Each asserts that the control is there, visible
// to the user where that matters, and enabled, as only then could a user act.

// Opens a screen (shown, not modal: the test goes on) and returns it.
QDialog *open(Screen screen);
// Clicks the tab of a page (and shows its page group, as its side button
// does), the screen open and laid out.
void showPage(QWidget *form, QWidget *page);
void showPage(QWidget *form, const QString &page);
// Shows the page that holds a control, unless the control is in view.
void showPageOf(QWidget *form, const QString &control);
// Picks the item with this exact text from the selector's list.
void pick(QObject *root, const QString &selector, const QString &item);
// Ticks or clears a check box (a click, when its state must change).
void tick(QObject *root, const QString &box, bool on = true);
// Ticks or clears a row of a check-list box.
void tickRow(QObject *root, const QString &list, int row, bool on = true);
// Replaces a field's text (or an editable selector's) as typing would, then
// leaves the field.
void type(QObject *root, const QString &field, const QString &text);
// The position of a progress bar.
int barOf(QObject *root, const QString &bar);
// What each of these controls shows, and the positions of these bars.
QStringList textsOf(QObject *root, const QStringList &names);
QList<int> barsOf(QObject *root, const QStringList &bars);
// A run of spaces, as centred texts begin.
inline QString spaces(int count) { return QString(count, u' '); }
// Every selector blank, with no item chosen.
void expectBlank(QObject *root, const QStringList &selectors);
// Moves the mouse onto a control (hover lists), or onto a point of it.
void hover(QWidget *control, QPoint at = QPoint(2, 2));

// The user picks the item at `position` from the selector's list.
void choose(QObject *root, const QString &selector, int position);
// The user picks item `i` of a radio group (its items are `<group>Item<i>`).
void chooseRadio(QObject *root, const QString &group, int i);
// The user presses a button.
void press(QObject *root, const QString &button);
// Whether a control (a button the page swaps, say) is hidden.
bool hidden(QObject *root, const QString &control);
// What a label, field, selector or button shows.
QString textOf(QObject *root, const QString &name);
// The user types `text` (any letters) into the focused-like widget.
void typeText(QWidget *widget, const QString &text);

// Catches the messages the error display would show.
class MessageCatcher {
public:
    MessageCatcher();
    ~MessageCatcher();
    QStringList messages;
};

// The one locale fixture: every case of a test parameterised with it runs
// with a comma (Russian settings) and with a point (C settings). The settings
// are pinned first, before a page object of a derived fixture builds its
// screen.
class BothSeparators : public ::testing::TestWithParam<QLocale::Language> {
protected:
    BothSeparators() { QLocale::setDefault(QLocale(GetParam())); }
    void TearDown() override { QLocale::setDefault(QLocale(QLocale::Russian)); }
    QChar sep() const { return QLocale().decimalPoint().at(0); }
    // "1,5" with a comma, "1.5" with a point.
    QString num(QString text) const { return text.replace(u',', sep()); }
};
#define TES_BOTH_SEPARATORS(Suite)                                                                                     \
    INSTANTIATE_TEST_SUITE_P(Separators, Suite, ::testing::Values(QLocale::Russian, QLocale::C),                       \
                             [](const auto &info) { return info.param == QLocale::Russian ? "comma" : "point"; })

// Pins the locale for the scope (its decimal separator).
class LocaleScope {
public:
    explicit LocaleScope(const QLocale &locale);
    ~LocaleScope();

private:
    QLocale saved_;
};

} // namespace tes::test
