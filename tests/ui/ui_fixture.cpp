#include "tests/ui/ui_fixture.h"

#include <QAbstractItemView>

namespace tes::test {

namespace {
std::unique_ptr<Screens> &built()
{
    static std::unique_ptr<Screens> screens;
    return screens;
}

// Every test starts with a program just started: the screens are built anew.
class FreshScreens : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override { built().reset(); }
};
const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshScreens);
    return true;
}();
} // namespace

Screens &screens()
{
    if (!built())
        built() = buildScreens();
    return *built();
}

void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void choose(QObject *root, const QString &selector, int position)
{
    auto *combo = find<QComboBox>(root, selector);
    ASSERT_NE(combo, nullptr);
    ASSERT_LT(position, combo->count());
    // As the popup does: the chosen row becomes the current item.
    combo->setCurrentIndex(position);
    emit combo->activated(position);
}

void press(QObject *root, const QString &button)
{
    auto *b = find<QPushButton>(root, button);
    ASSERT_NE(b, nullptr);
    ASSERT_FALSE(b->isHidden()) << button.toStdString() << " is hidden";
    b->click();
}

QString textOf(QObject *root, const QString &label)
{
    auto *l = find<QLabel>(root, label);
    return l ? l->text() : QString();
}

MessageCatcher::MessageCatcher()
{
    setErrorSink([this](const QString &message) { messages << message; });
}

MessageCatcher::~MessageCatcher() { setErrorSink({}); }

LocaleScope::LocaleScope(const QLocale &locale) : saved_(QLocale()) { QLocale::setDefault(locale); }

LocaleScope::~LocaleScope() { QLocale::setDefault(saved_); }

} // namespace tes::test
