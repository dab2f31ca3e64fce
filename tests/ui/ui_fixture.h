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

namespace tes::test {

// Builds every screen as start-up does, once for the whole test program.
Screens &screens();

// Finds a named control below `root`; fails the test when it is missing.
template <class T> T *find(QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
    return found;
}

// The user picks the item at `position` from the selector's list.
void choose(QObject *root, const QString &selector, int position);
// The user presses a button.
void press(QObject *root, const QString &button);
QString textOf(QObject *root, const QString &label);
// The user types `text` (any letters) into the focused-like widget.
void typeText(QWidget *widget, const QString &text);

// Catches the messages the error display would show.
class MessageCatcher {
public:
    MessageCatcher();
    ~MessageCatcher();
    QStringList messages;
};

// Pins the locale for the scope (its decimal separator).
class LocaleScope {
public:
    explicit LocaleScope(const QLocale &locale);
    ~LocaleScope();

private:
    QLocale saved_;
};

} // namespace tes::test
