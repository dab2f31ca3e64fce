// Every text the built program shows on its windows is spelled as the
// program writes it: each word in one script, "е" for "ё", none of the
// misspellings it once had. Captions, items, prompts, tab texts, stores and
// text boxes, hints and tooltips, accessible names and descriptions (a hover
// item's carries what it shows).

#include "framework/widgets/screen.h"
#include "tests/common/spelling.h"
#include "tests/ui/ui_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace tes::test {
namespace {

// What a control shows, or says of itself, in text.
QStringList textsOf(QWidget *w)
{
    QStringList texts = {w->windowTitle(), w->toolTip(),        w->statusTip(),
                         w->whatsThis(),   w->accessibleName(), w->accessibleDescription()};
    if (auto *label = qobject_cast<QLabel *>(w))
        texts << label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        texts << button->text();
    if (auto *group = qobject_cast<QGroupBox *>(w))
        texts << group->title();
    if (auto *tabs = qobject_cast<QTabBar *>(w))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    if (auto *tabs = qobject_cast<QTabWidget *>(w))
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        texts << combo->currentText();
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i) << combo->itemData(i, Qt::ToolTipRole).toString();
    }
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        texts << edit->text() << edit->placeholderText();
    if (auto *box = qobject_cast<QPlainTextEdit *>(w))
        texts << box->toPlainText() << box->placeholderText();
    if (auto *box = qobject_cast<QTextEdit *>(w))
        texts << box->toPlainText();
    if (auto *list = qobject_cast<QListWidget *>(w))
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text() << list->item(i)->toolTip();
    for (QAction *action : w->actions())
        texts << action->text() << action->toolTip();
    return texts;
}

TEST(ProgramTexts, EveryTextOnEveryWindowIsSpelledAsTheProgramWritesIt)
{
    QSet<QString> shown;
    for (QWidget *window : builtWindows()) {
        if (auto *screen = qobject_cast<SectionScreen *>(window))
            screen->setHintsOn(); // the hints are the controls' tooltips from now on
        QList<QWidget *> all = window->findChildren<QWidget *>();
        all.prepend(window);
        for (QWidget *w : all) {
            for (const QString &text : textsOf(w)) {
                shown << text;
                for (const QString &fault : spellingFaults(text))
                    ADD_FAILURE() << nameOf(w) << ": " << fault.toStdString() << " in \""
                                  << text.left(120).toStdString() << "\"";
            }
        }
    }
    // Mended texts where the misspellings were: a hover list's store, a
    // selector's item, a caption, a tab, the main menu's store.
    const QStringList all(shown.begin(), shown.end());
    for (const char *mended : {"рефлексы обычно", "Хронический диализ", "Лейкоцитоз (х10*9\\л):",
                               "Расчет объема инфузии при ожогах", "2. Стенокардия, инфаркт миокарда"})
        EXPECT_FALSE(all.filter(QString::fromUtf8(mended)).isEmpty()) << mended;
}

} // namespace
} // namespace tes::test
