#include "tests/ui/ui_fixture.h"

#include <QGroupBox>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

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

QString textOf(QObject *root, const QString &name)
{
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
    EXPECT_NE(form, nullptr) << "no screen " << screenKey(screen);
    if (form)
        form->show();
    return form;
}

void showPage(QWidget *form, const QString &page)
{
    auto *sheet = find<QWidget>(form, page);
    ASSERT_NE(sheet, nullptr);
    bool onTab = false;
    for (QWidget *w = sheet; w && w != form; w = w->parentWidget()) {
        QWidget *stack = w->parentWidget();
        auto *tabs = qobject_cast<QTabWidget *>(stack ? stack->parentWidget() : nullptr);
        if (!tabs || tabs->indexOf(w) < 0)
            continue;
        onTab = true;
        tabs->setCurrentWidget(w);
        // A page group hidden behind another: shown, as its side button does.
        if (tabs->isHidden() && tabs->parentWidget())
            for (QTabWidget *group : tabs->parentWidget()->findChildren<QTabWidget *>(Qt::FindDirectChildrenOnly))
                group->setVisible(group == tabs);
    }
    ASSERT_TRUE(onTab) << page.toStdString() << " is not a tab page";
}

void pick(QObject *root, const QString &selector, const QString &item)
{
    auto *combo = find<QComboBox>(root, selector);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isEnabled()) << selector.toStdString() << " is disabled";
    const int position = combo->findText(item, Qt::MatchExactly);
    ASSERT_GE(position, 0) << selector.toStdString() << " has no item \"" << item.toStdString() << "\"";
    choose(root, selector, position);
}

void tick(QObject *root, const QString &box, bool on)
{
    auto *check = find<QCheckBox>(root, box);
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(check->isEnabled()) << box.toStdString() << " is disabled";
    if (check->isChecked() != on)
        check->click();
}

void tickRow(QObject *root, const QString &list, int row, bool on)
{
    auto *box = find<QListWidget>(root, list);
    ASSERT_NE(box, nullptr);
    ASSERT_LT(row, box->count());
    QListWidgetItem *item = box->item(row);
    ASSERT_TRUE(item->flags() & Qt::ItemIsEnabled) << list.toStdString() << " row " << row << " is disabled";
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void type(QObject *root, const QString &field, const QString &text)
{
    QObject *control = root->findChild<QObject *>(field);
    ASSERT_NE(control, nullptr) << "no control " << field.toStdString();
    QLineEdit *edit = qobject_cast<QLineEdit *>(control);
    if (auto *combo = qobject_cast<QComboBox *>(control))
        edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr) << field.toStdString() << " takes no typing";
    ASSERT_TRUE(edit->isEnabled()) << field.toStdString() << " is disabled";
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeText(edit, text);
    emit edit->editingFinished();
}

int barOf(QObject *root, const QString &bar)
{
    auto *b = find<QProgressBar>(root, bar);
    return b ? b->value() : -1;
}

void hover(QWidget *control, QPoint at) { QTest::mouseMove(control, at); }

MessageCatcher::MessageCatcher()
{
    setErrorSink([this](const QString &message) { messages << message; });
}

MessageCatcher::~MessageCatcher() { setErrorSink({}); }

LocaleScope::LocaleScope(const QLocale &locale) : saved_(QLocale()) { QLocale::setDefault(locale); }

LocaleScope::~LocaleScope() { QLocale::setDefault(saved_); }

} // namespace tes::test
