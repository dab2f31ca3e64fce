// Every text in view: each page of each screen (every page group a side
// button shows, every tab, nested tabs too) is shown at the window's own
// size, and each visible control's text is measured with its font against
// the room the control has. A failure names the screen, the page and the
// control.

#include "app/main_menu.h"
#include "app/screen_table.h"
#include "framework/widgets/wholerows.h"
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
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace tes::test {
namespace {

// The limit for the window-size test: a window may be at most 1024 wide, and its height plus 30
// for the title bar at most 768. So a window 738 high just passes, and one 740 high fails.
constexpr QSize kSmallDesktop{1024, 768};

// Falls back to the class name when a control has no object name, so a report still names
// something. The dedupe key in look() is built from this too, so two unnamed controls of one class
// with the same fault text share a single report.
QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The text a control shows on one line per line of its own.
QSize textSize(const QFontMetrics &fm, const QString &text) { return fm.size(Qt::TextShowMnemonic, text); }

// Walks every ancestor, not just the direct parent, and any QAbstractScrollArea counts, including
// list views and text edits. outside() uses this to skip the parent-clipping check for content
// that is meant to scroll past its viewport.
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
    // Measures with the control's own font, so a role font set on a control is what gets checked.
    const QFontMetrics fm = w->fontMetrics();
    // The whole widget size, frame included; button and group checks compare against this, while
    // labels and lists use an inner rect.
    const QSize has = w->size();
    // Formats the shortfall, for example "needs 120×16, has 100×16"; `room` is whichever rect the
    // caller measured against.
    auto needs = [&](QSize need, QSize room) {
        return QStringLiteral("needs %1×%2, has %3×%4")
            .arg(need.width())
            .arg(need.height())
            .arg(room.width())
            .arg(room.height());
    };

    if (auto *label = qobject_cast<QLabel *>(w)) {
        // Labels without text, or that show a pixmap, have nothing to measure.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        // The room is the contents rect less the label's margin on all four sides: a 100×20 label
        // with no frame and margin 2 has 96×16.
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        // A wrapping label can always narrow its lines, so only height is checked: the height it
        // asks for at its current width against the height it has.
        if (label->wordWrap()) {
            const int height = label->heightForWidth(label->width());
            if (height > label->height())
                return QStringLiteral("wrapped text ") + needs({label->width(), height}, has);
            return {};
        }
        // Rich text is skipped, since the metrics would measure its markup as plain characters.
        if (Qt::mightBeRichText(label->text()))
            return {};
        // textSize breaks lines at newlines and drops a single '&' mnemonic marker, so "&Save" is
        // measured as "Save".
        const QSize need = textSize(fm, label->text());
        if (need.width() > room.width() || need.height() > room.height())
            return QStringLiteral("text ") + needs(need, room.size());
        return {};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            // A check or radio button whose size policy wraps its caption is checked like a
            // wrapping label, by height only.
            if (button->sizePolicy().hasHeightForWidth()) {
                const int height = button->heightForWidth(button->width());
                if (height > button->height())
                    return QStringLiteral("wrapped caption ") + needs({button->width(), height}, has);
                return {};
            }
            const bool radio = qobject_cast<QRadioButton *>(w);
            const QStyle *style = button->style();
            // The need is indicator + label spacing + text width: indicator 13, spacing 4 and text
            // 80 need 97 pixels of button width.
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
        // An icon adds its width plus a 4-pixel gap, and 4 more are allowed for the bevel: text 60
        // with a 16-pixel icon needs 60+20+4 = 84.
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
        // The check box sub-control is included when the group is checkable, so the style places
        // the label after the check indicator and title.left() counts it.
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The title must fit from its styled start to the group's right edge; the height in the
        // message is informational only.
        const int need = title.left() + textSize(fm, group->title()).width();
        if (need > group->width())
            return QStringLiteral("title ") + needs({need, title.height()}, has);
        return {};
    }
    if (auto *tabs = qobject_cast<QTabBar *>(w)) {
        // A visible tool button inside a tab bar means its scroll arrows are showing, so not every
        // tab fits at once.
        for (QToolButton *arrow : tabs->findChildren<QToolButton *>())
            if (arrow->isVisible())
                return QStringLiteral("tab bar shows scroll buttons");
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            // Each tab must end inside the bar and be at least as wide as its bare text; tab
            // padding is not added to the need.
            if (tab.right() >= tabs->width() || textSize(fm, tabs->tabText(i)).width() > tab.width())
                return QStringLiteral("tab \"%1\" out of room").arg(tabs->tabText(i));
        }
        return {};
    }
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        const QRect room = list->viewport()->rect();
        // Row 0's size hint stands for the row height: a list whose viewport cannot hold even that
        // row fails here.
        if (list->count() > 0 && list->sizeHintForRow(0) > room.height())
            return QStringLiteral("rows ") + needs({room.width(), list->sizeHintForRow(0)}, room.size());
        // Either a shown horizontal scroll bar or a nonzero range counts, so a list with its bar
        // forced off is still caught.
        if (list->horizontalScrollBar()->isVisible() || list->horizontalScrollBar()->maximum() > 0)
            return QStringLiteral("rows wider than the list");
        // A row's text beside its check box, on as many lines as it wraps to.
        const int indicator = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) + 8;
        // Without word wrap, each row needs indicator plus text advance within the viewport. With
        // wrap, the text is laid out in the row width (capped at the viewport) less the indicator,
        // and must fit the row's height.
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
            // The 10000-pixel height only lets the bounding rect grow downward as far as the text
            // wraps.
            const QRect need = fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text);
            if (need.width() > width || need.height() > row.height())
                return QStringLiteral("row %1 ").arg(r) + needs(need.size(), {width, row.height()});
        }
        // A list that scrolls shows a few rows at least, each whole: none cut
        // through its text at the bottom edge.
        if (list->verticalScrollBar()->maximum() > 0) {
            // Counts rows lying wholly inside the viewport.
            int whole = 0;
            for (int r = 0; r < list->count(); ++r) {
                const QRect row = list->visualItemRect(list->item(r));
                // Rows off screen or partly scrolled off the top are ignored; only a cut at the
                // bottom edge is a fault.
                if (!row.intersects(room) || row.top() < room.top())
                    continue;
                // The first row that starts inside the viewport but ends below it fails the list
                // at once.
                if (row.bottom() > room.bottom())
                    return QStringLiteral("row %1 cut at the bottom: ").arg(r) +
                           needs({room.width(), row.bottom() + 1}, room.size());
                ++whole;
            }
            // At least three whole rows, or every row of a shorter list: a 2-item list must show
            // both.
            if (whole < std::min<int>(3, list->count()))
                return QStringLiteral("shows %1 whole rows").arg(whole);
        }
        return {};
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        const auto *selector = qobject_cast<Selector *>(combo);
        // drawsOnLines() chooses between the wrapped check below and the one-line check.
        const bool onLines = selector && selector->drawsOnLines();
        // A chosen item longer than its selector shows its beginning.
        QLineEdit *field = combo->lineEdit();
        // QLineEdit scrolls to keep its cursor in view, so a cursor off 0 in a field narrower than
        // the text (+4 for margins) means the text's end is what shows.
        if (!onLines && field && combo->currentIndex() >= 0 && field->cursorPosition() != 0 &&
            fm.horizontalAdvance(combo->currentText()) + 4 > field->width())
            return QStringLiteral("chosen item shows its end");
        // What the field shows whole: on one line, or wrapped onto as many
        // lines as the field is tall; a chosen item longer than the field
        // whole in its tooltip.
        const QString text = selector ? selector->shownText() : combo->currentText();
        // For a combo without a line edit, the style's edit-field rect stands in for the field.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect area =
            field ? field->rect()
                  : combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // Leaves 4×2 pixels for field margins: a 200×22 field gives 196×20.
        const QSize room = area.size() - QSize(4, 2);
        // Text that fits on one line passes in either mode.
        if (text.isEmpty() || fm.horizontalAdvance(text) <= room.width())
            return {};
        if (!onLines) {
            // On one line, an overlong text passes only when the selector's position() is at least
            // 0 and one line of its tip() is exactly that text.
            if (selector && selector->position() >= 0 && selector->tip().split(u'\n').contains(text))
                return {};
            return QStringLiteral("shown text \"%1\" cut: ").arg(text) +
                   needs({fm.horizontalAdvance(text), fm.height()}, room);
        }
        // On lines, the text is wrapped to the room's width: with line spacing 16, three lines
        // need 48 and fail in a room 40 high.
        const QRect wrapped = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
        if (wrapped.height() > room.height() || wrapped.width() > room.width())
            return QStringLiteral("wrapped text \"%1\" ").arg(text) + needs(wrapped.size(), room);
        return {};
    }
    // Text boxes are only required to wrap; their content is not measured.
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
    // Anything else, QLineEdit included, gets no text check here; outside() still applies to it.
    return {};
}

// Controls out of their window, or out of the widget that holds them.
QString outside(QWidget *w, QWidget *window)
{
    // The control's full rect in window coordinates must lie within the window's rect.
    const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!window->rect().contains(inWindow))
        return QStringLiteral("outside its window (%1,%2 %3×%4)")
            .arg(inWindow.x())
            .arg(inWindow.y())
            .arg(inWindow.width())
            .arg(inWindow.height());
    // The parent check is skipped when the parent is the window (already covered above) or
    // anywhere inside a scroll area.
    QWidget *parent = w->parentWidget();
    if (parent && parent != window && !insideScrollArea(w) && !parent->rect().contains(w->geometry()))
        return QStringLiteral("cut by %1").arg(nameOf(parent));
    return {};
}

// The kinds of control the audit visits. QLineEdit is listed so that outside() runs on it, even
// though fault() has no text check for it.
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
    // Collects the current page of every tab widget visible in the window. A page with no object
    // name leaves an empty segment between the slashes.
    QStringList path;
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        if (tabs->isVisibleTo(window) && tabs->currentWidget())
            path << tabs->currentWidget()->objectName();
    return path.isEmpty() ? QStringLiteral("(no tabs)") : path.join(u'/');
}

// Shared state for one window: look() appends to `faults`, and `seen` keeps a fault that stays the
// same across pages from being reported once per page. everyPage() and then everyItem() both add
// to the same list.
struct Audit {
    QWidget *window;
    QString screen;
    std::set<QString> seen; // one report per control and fault
    QStringList faults;

    void look()
    {
        // Lets layouts and geometry settle after a page or item change, before anything is
        // measured.
        QApplication::processEvents();
        const QString page = pageShown(window);
        for (QWidget *w : window->findChildren<QWidget *>()) {
            // isVisibleTo skips controls on tab pages not currently shown; zero-width controls
            // have nothing to show.
            if (!audited(w) || !w->isVisibleTo(window) || w->width() <= 0)
                continue;
            // Controls inside a box's viewport or a combo's own parts are the box's.
            if (qobject_cast<QToolButton *>(w) && qobject_cast<QTabBar *>(w->parentWidget()))
                continue;
            // A control can carry a text fault and a placement fault at once; they are joined with
            // "; ".
            QString what = fault(w);
            const QString place = outside(w, window);
            if (!place.isEmpty())
                what += (what.isEmpty() ? QString() : QStringLiteral("; ")) + place;
            if (what.isEmpty())
                continue;
            // The key leaves out the page, so the same fault seen on several pages is reported
            // once, under the first page.
            const QString key = nameOf(w) + u'|' + what;
            if (!seen.insert(key).second)
                continue;
            // Each report reads "screen / page / control (class): fault".
            faults << QStringLiteral("%1 / %2 / %3 (%4): %5")
                          .arg(screen, page, nameOf(w), QString::fromLatin1(w->metaObject()->className()), what);
        }
    }

    // Every page of every page group, as the side buttons and tabs show them.
    void everyPage()
    {
        // A window without tab widgets is looked at once. Otherwise every page of every tab widget
        // is shown through showPage and looked at, so nested tab widgets get their pages visited
        // too.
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

    // Every selector with each of its items chosen, as a user picks it: the
    // item (with the name the selector keeps) whole in the field, or, where
    // the field is too narrow, in its tooltip; shown from its beginning.
    void everyItem()
    {
        // Tries each item of each selector and then restores its state: the chosen index if
        // position() was at least 0, otherwise the prompt text it showed before.
        for (auto *selector : window->findChildren<Selector *>()) {
            const QString was = selector->currentText();
            const int chosen = selector->position();
            for (int i = 0; i < selector->count(); ++i) {
                selector->setCurrentIndex(i);
                if (QString what = fault(selector); !what.isEmpty())
                    faults << QStringLiteral("%1 / %2 with \"%3\": %4")
                                  .arg(screen, selector->objectName(), selector->itemText(i), what);
                // Unlike fault(), this requires a line edit with its cursor at 0 whatever the
                // width, so every item must be shown from its start.
                if (!selector->lineEdit() || selector->lineEdit()->cursorPosition() != 0)
                    faults << QStringLiteral("%1 / %2: chosen item shows its end").arg(screen, selector->objectName());
            }
            if (chosen >= 0)
                selector->setCurrentIndex(chosen);
            else
                selector->showPrompt(was);
        }
    }
};

// The main menu first, then one window per screen-table entry, each labelled by its screen key.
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
        // The screen label combines the window's object name with its key.
        Audit audit{window, QStringLiteral("%1 %2").arg(window->objectName(), key), {}, {}};
        audit.everyPage();
        audit.everyItem();
        faults << audit.faults;
        // Each window is hidden before the next is shown, so only one window is audited at a time.
        window->hide();
    }
    // All faults from all windows come out in one failure message.
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " controls out of room:\n" << faults.join(u'\n').toStdString();
}

TEST(LayoutAudit, EveryWindowFitsASmallDesktopWithItsTitleBar)
{
    for (const auto &[key, window] : everyWindow()) {
        ASSERT_NE(window, nullptr);
        EXPECT_LE(window->width(), kSmallDesktop.width()) << key.toStdString();
        // The 30 pixels are the allowance for a title bar, which the window's own height does not
        // include.
        EXPECT_LE(window->height() + 30, kSmallDesktop.height()) << key.toStdString();
    }
}

// The rows of `image` that hold dark ink: the first and the last.
std::pair<int, int> inkRows(const QImage &image)
{
    // Both stay -1 when no pixel is dark.
    int first = -1, last = -1;
    // A pixel counts as ink when its lightness is below 100 on Qt's 0–255 scale; the row loop
    // breaks at the first dark pixel, since one is enough to mark the row.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 100) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
    return {first, last};
}

TEST(SelectorPrompt, ALongPromptWrapsInATallerFieldAndAChosenItemShowsItsStart)
{
    const QString prompt = "Наличие в крови аутоантител к гладкой мускулатуре, нуклеарных антител:";
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *wrapped = new Selector("ComboBoxLong", {"Имеется", "Нет"}, prompt);
    auto *oneLine = new Selector("ComboBoxShort", {"Имеется", "Нет"}, "Возраст:");
    auto *plain = new QComboBox;
    plain->setEditable(true);
    plain->setEditText(prompt);
    for (QWidget *w : {static_cast<QWidget *>(wrapped), static_cast<QWidget *>(oneLine), static_cast<QWidget *>(plain)})
        layout->addWidget(w);
    layout->addStretch();
    // At 260 pixels wide the long prompt cannot fit on one line, which forces the wrapped mode.
    window.resize(260, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Events are processed twice, so any work queued during the first pass also runs before
    // measuring.
    QApplication::processEvents();
    QApplication::processEvents();

    // The prompt whole, on lines within a taller field; its text unchanged.
    EXPECT_TRUE(wrapped->drawsOnLines());
    EXPECT_FALSE(oneLine->drawsOnLines());
    EXPECT_EQ(wrapped->currentText(), prompt);
    const int line = wrapped->fontMetrics().lineSpacing();
    // The wrapped selector must be taller than the one-line one by at least one line spacing.
    EXPECT_GE(wrapped->height(), oneLine->height() + line);
    EXPECT_EQ(fault(wrapped), QString());
    const auto [top, bottom] = inkRows(wrapped->lineEdit()->grab().toImage());
    // An ink span over 1.5 lines shows at least two drawn lines: with spacing 16 the span must
    // exceed 24.
    EXPECT_GT(bottom - top, line * 3 / 2) << "the prompt is drawn on one line";
    // Where nothing wraps it, the audit finds it cut.
    EXPECT_NE(fault(plain), QString());

    // A chosen item on one line, from its start; the prompt back on lines.
    wrapped->setCurrentIndex(0);
    // Choosing an item turns wrapping off and shows the item's own text.
    EXPECT_FALSE(wrapped->drawsOnLines());
    EXPECT_EQ(wrapped->lineEdit()->text(), "Имеется");
    const auto [itemTop, itemBottom] = inkRows(wrapped->lineEdit()->grab().toImage());
    // One line of item text spans less than one line spacing of ink.
    EXPECT_LT(itemBottom - itemTop, line);
    // Showing the prompt again brings back the wrapped mode.
    wrapped->showPrompt(prompt);
    EXPECT_TRUE(wrapped->drawsOnLines());
}

TEST(WholeRows, AListThatScrollsShowsNoRowCutAtItsBottom)
{
    QWidget box;
    auto *layout = new QVBoxLayout(&box);
    auto *list = new QListWidget;
    list->setWordWrap(true);
    list->setResizeMode(QListView::Adjust);
    // With the horizontal bar off, long rows must wrap within the list's width.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every third row is long enough to wrap, so rows differ in height and some box heights leave
    // a row cut.
    for (int i = 0; i < 20; ++i)
        list->addItem(i % 3 == 0 ? QStringLiteral("Застойная сердечная недостаточность, строка %1").arg(i)
                                 : QStringLiteral("Строка %1").arg(i));
    layout->addWidget(list);
    box.resize(200, 120);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // A height of the box that cuts a row: the audit sees it.
    int cut = 0;
    // Scans heights 120 to 199 for the first one at which fault() reports a row cut at the bottom,
    // which proves the audit can see the problem.
    for (int height = 120; height < 200 && !cut; ++height) {
        box.resize(200, height);
        QApplication::processEvents();
        if (fault(list).contains(QStringLiteral("cut at the bottom")))
            cut = height;
    }
    ASSERT_GT(cut, 0) << "no height cuts a row";

    // After showWholeRows, the height that cut a row, and two taller ones, must pass with the list
    // at the top and scrolled to values 1, 2 and 3.
    showWholeRows(list);
    for (int height : {cut, cut + 7, cut + 13}) {
        box.resize(200, height);
        QApplication::processEvents();
        EXPECT_EQ(fault(list).toStdString(), "") << "box " << height << " high";
        for (int top : {1, 2, 3}) {
            list->verticalScrollBar()->setValue(top);
            QApplication::processEvents();
            EXPECT_EQ(fault(list).toStdString(), "") << "box " << height << " high, row " << top << " at the top";
        }
        // Scrolls back to the top before the next height is tried.
        list->verticalScrollBar()->setValue(0);
    }
}

} // namespace
} // namespace tes::test
