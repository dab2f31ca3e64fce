// Every text in view: each page of each screen (every page group a side
// button shows, every tab, nested tabs too) is shown at the window's own
// size, and each visible control's text is measured with its font against
// the room the control has. A failure names the screen, the page and the
// control.

#include "app/screen_table.h"
#include "app/tform1.h"
#include "tests/ui/ui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <set>

namespace tes::test {
namespace {

constexpr QSize kSmallDesktop{1024, 768};

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The text a control shows on one line per line of its own.
QSize textSize(const QFontMetrics &fm, const QString &text) { return fm.size(Qt::TextShowMnemonic, text); }

bool insideScrollArea(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

// What is wrong with one control as it stands, or nothing.
QString fault(QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    const QSize has = w->size();
    auto needs = [&](QSize need, QSize room) {
        return QStringLiteral("needs %1×%2, has %3×%4")
            .arg(need.width())
            .arg(need.height())
            .arg(room.width())
            .arg(room.height());
    };

    if (auto *label = qobject_cast<QLabel *>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        if (label->wordWrap()) {
            const int height = label->heightForWidth(label->width());
            if (height > label->height())
                return QStringLiteral("wrapped text ") + needs({label->width(), height}, has);
            return {};
        }
        if (Qt::mightBeRichText(label->text()))
            return {};
        const QSize need = textSize(fm, label->text());
        if (need.width() > room.width() || need.height() > room.height())
            return QStringLiteral("text ") + needs(need, room.size());
        return {};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            if (button->sizePolicy().hasHeightForWidth()) {
                const int height = button->heightForWidth(button->width());
                if (height > button->height())
                    return QStringLiteral("wrapped caption ") + needs({button->width(), height}, has);
                return {};
            }
            const bool radio = qobject_cast<QRadioButton *>(w);
            const QStyle *style = button->style();
            const int indicator = style->pixelMetric(
                radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, button);
            const int spacing = style->pixelMetric(
                radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
            const QSize text = textSize(fm, button->text());
            const QSize need(indicator + spacing + text.width(), text.height());
            if (need.width() > has.width() || need.height() > has.height())
                return QStringLiteral("caption ") + needs(need, has);
            return {};
        }
        // Push and tool buttons: the caption inside the bevel.
        const QSize text = textSize(fm, button->text());
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const QSize need(text.width() + iconWidth + 4, text.height());
        if (need.width() > has.width() || need.height() > has.height())
            return QStringLiteral("caption ") + needs(need, has);
        return {};
    }
    if (auto *group = qobject_cast<QGroupBox *>(w)) {
        if (group->title().isEmpty())
            return {};
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const int need = title.left() + textSize(fm, group->title()).width();
        if (need > group->width())
            return QStringLiteral("title ") + needs({need, title.height()}, has);
        return {};
    }
    if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        for (QToolButton *arrow : tabs->findChildren<QToolButton *>())
            if (arrow->isVisible())
                return QStringLiteral("tab bar shows scroll buttons");
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            if (tab.right() >= tabs->width() || textSize(fm, tabs->tabText(i)).width() > tab.width())
                return QStringLiteral("tab \"%1\" out of room").arg(tabs->tabText(i));
        }
        return {};
    }
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        const QRect room = list->viewport()->rect();
        if (list->count() > 0 && list->sizeHintForRow(0) > room.height())
            return QStringLiteral("rows ") + needs({room.width(), list->sizeHintForRow(0)}, room.size());
        if (list->horizontalScrollBar()->isVisible() || list->horizontalScrollBar()->maximum() > 0)
            return QStringLiteral("rows wider than the list");
        // A row's text beside its check box, on as many lines as it wraps to.
        const int indicator = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 8;
        for (int r = 0; r < list->count(); ++r) {
            const QRect row = list->visualItemRect(list->item(r));
            const QString text = list->item(r)->text();
            if (!list->wordWrap()) {
                const int need = indicator + fm.horizontalAdvance(text);
                if (need > room.width())
                    return QStringLiteral("row %1 ").arg(r) + needs({need, fm.height()}, {room.width(), row.height()});
                continue;
            }
            const int width = std::min(row.width(), room.width()) - indicator;
            const QRect need = fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text);
            if (need.width() > width || need.height() > row.height())
                return QStringLiteral("row %1 ").arg(r) + needs(need.size(), {width, row.height()});
        }
        return {};
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // A chosen item longer than its selector shows its beginning.
        QLineEdit *field = combo->lineEdit();
        if (field && combo->currentIndex() >= 0 && field->cursorPosition() != 0 &&
            fm.horizontalAdvance(combo->currentText()) + 4 > field->width())
            return QStringLiteral("chosen item shows its end");
        return {};
    }
    if (auto *box = qobject_cast<QPlainTextEdit *>(w)) {
        if (box->lineWrapMode() == QPlainTextEdit::NoWrap)
            return QStringLiteral("text box does not wrap");
        return {};
    }
    if (auto *box = qobject_cast<QTextEdit *>(w)) {
        if (box->lineWrapMode() == QTextEdit::NoWrap)
            return QStringLiteral("text box does not wrap");
        return {};
    }
    return {};
}

// Controls out of their window, or out of the widget that holds them.
QString outside(QWidget *w, QWidget *window)
{
    const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!window->rect().contains(inWindow))
        return QStringLiteral("outside its window (%1,%2 %3×%4)")
            .arg(inWindow.x())
            .arg(inWindow.y())
            .arg(inWindow.width())
            .arg(inWindow.height());
    QWidget *parent = w->parentWidget();
    if (parent && parent != window && !insideScrollArea(w) && !parent->rect().contains(w->geometry()))
        return QStringLiteral("cut by %1").arg(nameOf(parent));
    return {};
}

bool audited(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTabBar *>(w) ||
           qobject_cast<const QListWidget *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QLineEdit *>(w);
}

// The page shown: its innermost visible tab pages, outermost first.
QString pageShown(QWidget *window)
{
    QStringList path;
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        if (tabs->isVisibleTo(window) && tabs->currentWidget())
            path << tabs->currentWidget()->objectName();
    return path.isEmpty() ? QStringLiteral("(no tabs)") : path.join(u'/');
}

struct Audit {
    QWidget *window;
    QString screen;
    std::set<QString> seen; // one report per control and fault
    QStringList faults;

    void look()
    {
        QApplication::processEvents();
        const QString page = pageShown(window);
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (!audited(w) || !w->isVisibleTo(window) || w->width() <= 0)
                continue;
            // Controls inside a box's viewport or a combo's own parts are the box's.
            if (qobject_cast<QToolButton *>(w) && qobject_cast<QTabBar *>(w->parentWidget()))
                continue;
            QString what = fault(w);
            const QString place = outside(w, window);
            if (!place.isEmpty())
                what += (what.isEmpty() ? QString() : QStringLiteral("; ")) + place;
            if (what.isEmpty())
                continue;
            const QString key = nameOf(w) + u'|' + what;
            if (!seen.insert(key).second)
                continue;
            faults << QStringLiteral("%1 / %2 / %3 (%4): %5")
                          .arg(screen, page, nameOf(w), QString::fromLatin1(w->metaObject()->className()), what);
        }
    }

    // Every page of every page group, as the side buttons and tabs show them.
    void everyPage()
    {
        const QList<QTabWidget *> all = window->findChildren<QTabWidget *>();
        if (all.isEmpty()) {
            look();
            return;
        }
        for (QTabWidget *tabs : all)
            for (int i = 0; i < tabs->count(); ++i) {
                showPage(window, tabs->widget(i));
                look();
            }
    }

    // Every selector with its longest item chosen, as a user picks it.
    void longestItems()
    {
        for (auto *selector : window->findChildren<Selector *>()) {
            int longest = -1;
            for (int i = 0; i < selector->count(); ++i)
                if (longest < 0 || selector->itemText(i).size() > selector->itemText(longest).size())
                    longest = i;
            if (longest >= 0) {
                const QString was = selector->currentText();
                selector->setCurrentIndex(longest);
                if (!selector->lineEdit() || selector->lineEdit()->cursorPosition() != 0)
                    faults << QStringLiteral("%1 / %2: chosen item shows its end").arg(screen, selector->objectName());
                selector->showPrompt(was);
            }
        }
    }
};

std::vector<std::pair<QString, QWidget *>> everyWindow()
{
    std::vector<std::pair<QString, QWidget *>> windows;
    windows.emplace_back(QStringLiteral("main menu"), screens().form1.get());
    for (const ScreenEntry &entry : screenTable())
        windows.emplace_back(QString::fromLatin1(screenKey(entry.screen)), screens().form(entry.screen));
    return windows;
}

TEST(LayoutAudit, EveryTextOfEveryPageHasTheRoomItNeeds)
{
    QStringList faults;
    for (const auto &[key, window] : everyWindow()) {
        ASSERT_NE(window, nullptr) << key.toStdString();
        window->show();
        Audit audit{window, QStringLiteral("%1 %2").arg(window->objectName(), key), {}, {}};
        audit.everyPage();
        audit.longestItems();
        faults << audit.faults;
        window->hide();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " controls out of room:\n" << faults.join(u'\n').toStdString();
}

TEST(LayoutAudit, EveryWindowFitsASmallDesktopWithItsTitleBar)
{
    for (const auto &[key, window] : everyWindow()) {
        ASSERT_NE(window, nullptr);
        EXPECT_LE(window->width(), kSmallDesktop.width()) << key.toStdString();
        EXPECT_LE(window->height() + 30, kSmallDesktop.height()) << key.toStdString();
    }
}

} // namespace
} // namespace tes::test
