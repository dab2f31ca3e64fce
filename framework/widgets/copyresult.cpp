/*
 * Turns a screen's current page into clipboard text and HTML, and binds that copy to Ctrl+C and to
 * a context-menu item. copiedPage takes the current tab page from currentPage, gets its items from
 * pageItems, and passes them to composeCopy with the window title and the tab caption. pageItems
 * uses a DeclaredCopy child that declareCopy attached; otherwise it walks the widget tree through
 * readControls and readControl, which caption each value through captionOf. installCopyResult
 * parents a CopyKeys filter to the screen; it watches events application-wide but acts only on
 * those of widgets inside that screen.
 */
#include "framework/widgets/copyresult.h"

#include "framework/widgets/accessibility.h"
#include "framework/widgets/calcrun_widgets.h"
#include "framework/widgets/looks.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>

namespace tes {

namespace {

// Dynamic property set by declarePrompt: captionOf uses it as the caption, and readControl skips a
// line edit whose text equals it.
constexpr char kPromptProperty[] = "copyPrompt";
// How long the result tooltip stays on screen.
constexpr int kTipMs = 2500;
// How long copyNow waits after a menu item before it shows its tooltip.
constexpr int kMenuClosingMs = 150;

QString nothingToCopy() { return QStringLiteral("Нет результата для копирования"); }
QString copied() { return QStringLiteral("Результат скопирован"); }
QString menuText() { return QStringLiteral("Копировать результат"); }

// A page's declared copy, kept as a child of the page.
class DeclaredCopy : public QObject {
public:
    // Parented to the page, so the declaration is destroyed with the page and declaredOf finds it
    // among the page's children.
    DeclaredCopy(QWidget *page, CopySource source) : QObject(page), source(std::move(source)) {}
    CopySource source;
};

// Searches direct children only, so a declaration on a descendant is not seen here; if a widget
// gets two declarations, the first one found is used.
const DeclaredCopy *declaredOf(const QWidget *w)
{
    for (const QObject *child : w->children())
        if (const auto *declared = dynamic_cast<const DeclaredCopy *>(child))
            return declared;
    return nullptr;
}

// ---- what a control is -------------------------------------------------------

std::optional<Look> lookOf(const QWidget *w)
{
    // A widget without the role property, or whose role no look row names, has no look and so is
    // never a result.
    const LookRow *row = lookNamed(w->property(kRoleProperty).toString());
    return row ? std::optional<Look>(row->look) : std::nullopt;
}

bool isResult(const QWidget *w)
{
    const std::optional<Look> look = lookOf(w);
    return look && showsResult(*look);
}

// True for the line edit that an editable QComboBox owns; that edit is left to its selector, so
// the value is not counted or copied twice.
bool inSelector(const QWidget *w) { return qobject_cast<const QComboBox *>(w->parentWidget()) != nullptr; }

// A control that holds a value of its own: an input or a result.
bool holdsValue(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w))
        return !inSelector(w);
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QCheckBox *>(w) ||
           qobject_cast<const QRadioButton *>(w) || qobject_cast<const QListWidget *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || isResult(w);
}

QString seen(const QString &text) { return textAsSeen(text, true); }

// ---- captions ----------------------------------------------------------------

QString captionText(const QWidget *w)
{
    // Hidden labels, result labels and ImageBox icons never serve as captions, so a result shown
    // in a label is not taken for a neighbour's caption.
    const auto *label = qobject_cast<const QLabel *>(w);
    if (!label || label->isHidden() || isResult(label) || qobject_cast<const ImageBox *>(label))
        return {};
    return seen(label->text());
}

// The caption beside a control: to its left in its grid row (past bars and
// icons, not past another value), else just above it in its column; in a row
// or column of widgets, the label just before it.
QString captionBeside(const QWidget *w)
{
    // layoutPlaceOf gives the layout that holds the widget and its index there; a widget outside
    // any layout has no caption beside it.
    const auto [layout, index] = layoutPlaceOf(w);
    if (!layout)
        return {};
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // Walks left along the row, passing over empty cells and hidden or caption-less widgets
        // such as icons; a widget that holds a value ends the search, so its caption is not
        // borrowed.
        for (int c = column - 1; c >= 0; --c) {
            const QLayoutItem *item = grid->itemAtPosition(row, c);
            const QWidget *left = item ? item->widget() : nullptr;
            if (!left || left->isHidden())
                continue;
            if (QString text = captionText(left); !text.isEmpty())
                return text;
            if (holdsValue(left))
                break;
        }
        // The nearest occupied cell above decides alone, and yields nothing if it is not a caption
        // label. Example: a field at row 2, column 1, with row 1 empty there and a label at row 0,
        // gets that label's caption.
        for (int r = row - 1; r >= 0; --r) {
            const QLayoutItem *item = grid->itemAtPosition(r, column);
            if (const QWidget *above = item ? item->widget() : nullptr)
                return captionText(above);
        }
        return {};
    }
    // In a box layout only the item right before counts; a spacer or a nested layout there gives
    // no caption.
    if (index > 0)
        if (const QWidget *before = layout->itemAt(index - 1)->widget())
            return captionText(before);
    return {};
}

// Counts value-holding descendants at any depth but leaves out radio buttons, so a frame holding
// one radio group counts zero.
int valuesBelow(const QWidget *area)
{
    int count = 0;
    for (const QWidget *w : area->findChildren<QWidget *>())
        if (holdsValue(w) && !qobject_cast<const QRadioButton *>(w))
            ++count;
    return count;
}

// The title of the frame around a control, where it frames that control alone.
QString frameTitle(const QWidget *w, const QWidget *page, bool alone = true)
{
    // The nearest titled QGroupBox below the page decides even when it does not qualify: with
    // `alone` its title is used only when it frames exactly one counted value; without it, always.
    for (const QWidget *p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (const auto *group = qobject_cast<const QGroupBox *>(p))
            if (!group->title().trimmed().isEmpty())
                return !alone || valuesBelow(group) == 1 ? seen(group->title()) : QString();
    return {};
}

QString captionOf(const QWidget *w, const QWidget *page)
{
    // Caption sources in order of preference: a declared prompt, a label whose buddy is this
    // control, the caption beside it, then the frame title.
    if (QString prompt = w->property(kPromptProperty).toString(); !prompt.trimmed().isEmpty())
        return prompt;
    for (const QLabel *label : page->findChildren<QLabel *>())
        if (label->buddy() == w)
            if (QString text = captionText(label); !text.isEmpty())
                return text;
    if (QString text = captionBeside(w); !text.isEmpty())
        return text;
    return frameTitle(w, page);
}

// ---- reading a page ----------------------------------------------------------

using Kind = CopyItem::Kind;

QString tabCaption(const QWidget *page)
{
    // A QTabWidget keeps its pages in an inner stacked widget, so the tab control is the page's
    // grandparent; a page outside a tab control has no tab caption.
    const QWidget *stack = page->parentWidget();
    const auto *tabs = qobject_cast<const QTabWidget *>(stack ? stack->parentWidget() : nullptr);
    return tabs ? tabs->tabText(tabs->indexOf(const_cast<QWidget *>(page))) : QString();
}

void readResult(QWidget *w, const QWidget *page, const QStringList &group, std::vector<CopyItem> &items)
{
    // Dereferenced unchecked, because readControl calls this only after isResult has found a look.
    const Look look = *lookOf(w);
    const QString caption = captionOf(w, page);
    // Each line of a text box becomes its own item, and lines that resultText turns empty are
    // dropped. Example: lines "5", "", "7" give two items if resultText keeps both numbers, and
    // only the "5" item carries the caption.
    if (auto *box = qobject_cast<QPlainTextEdit *>(w)) {
        QString first = caption;
        for (const QString &line : box->toPlainText().split(u'\n')) {
            if (QString text = resultText(look, line); !text.isEmpty()) {
                items.push_back({.kind = Kind::Result, .caption = first, .value = text, .group = group});
                first.clear();
            }
        }
        return;
    }
    QString text;
    // Rich text is first reduced to what is seen before resultText gets it; plain text goes to
    // resultText as it is.
    if (auto *label = qobject_cast<QLabel *>(w))
        text = resultText(look, Qt::mightBeRichText(label->text()) ? seen(label->text()) : label->text());
    else if (auto *field = qobject_cast<QLineEdit *>(w))
        text = resultText(look, field->text());
    if (text.isEmpty())
        return;
    // A calculator value's icon beside it says where it lies against its norm.
    QStringList notes;
    // Every ImageBox that is a direct child of the result's parent adds its note, not only the one
    // next to the result.
    for (const ImageBox *icon : w->parentWidget()->findChildren<ImageBox *>(Qt::FindDirectChildrenOnly))
        notes << pictureNote(icon->meaning());
    items.push_back({.kind = Kind::Result, .caption = caption, .value = text, .group = group, .notes = notes});
}

// Declared ahead because readControl and readControls call each other.
void readControls(QWidget *area, const QWidget *page, const QStringList &group, std::vector<CopyItem> &items);

void readControl(QWidget *w, const QWidget *page, const QStringList &group, std::vector<CopyItem> &items)
{
    // Separate windows parented here are skipped with everything they contain. So are widgets
    // hidden relative to the page, including those under a hidden parent.
    if (w->isWindow() || !w->isVisibleTo(const_cast<QWidget *>(page)))
        return;
    // A declared part replaces the walk below it; its items keep their own groups, nested under
    // the current group.
    if (const DeclaredCopy *declared = declaredOf(w)) {
        for (CopyItem item : declared->source()) {
            item.group = group + item.group;
            items.push_back(std::move(item));
        }
        return;
    }
    if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            readControls(tabs->widget(i), tabs->widget(i), group + QStringList{tabs->tabText(i)}, items);
        return;
    }
    // Results are read before the enabled check, so a disabled result is still copied while a
    // disabled input is not.
    if (isResult(w))
        return readResult(w, page, group, items);
    const bool input = w->isEnabled();
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // An editable selector whose typed text differs from its current item is not copied.
        if (input && combo->currentIndex() >= 0 && combo->currentText() == combo->itemText(combo->currentIndex()))
            items.push_back(
                {.kind = Kind::Input, .caption = captionOf(w, page), .value = combo->currentText(), .group = group});
        return;
    }
    if (auto *radio = qobject_cast<QRadioButton *>(w)) {
        // A radio button takes its frame's title whatever else the frame holds, since valuesBelow
        // does not count radios.
        if (input && radio->isChecked())
            items.push_back({.kind = Kind::Input,
                             .caption = frameTitle(w, page, false),
                             .value = seen(radio->text()),
                             .group = group});
        return;
    }
    if (auto *box = qobject_cast<QCheckBox *>(w)) {
        // A ticked box has no caption; its own text, passed through copyCaption, is the value.
        if (input && box->isChecked())
            items.push_back({.kind = Kind::Input, .value = copyCaption(seen(box->text())), .group = group});
        return;
    }
    if (auto *field = qobject_cast<QLineEdit *>(w)) {
        const QString text = field->text();
        // With no prompt declared, the property reads as an empty string, so an empty field is
        // skipped as well; a field showing its prompt text is skipped the same way.
        if (input && !inSelector(w) && text != w->property(kPromptProperty).toString())
            items.push_back({.kind = Kind::Input, .caption = captionOf(w, page), .value = text, .group = group});
        return;
    }
    if (auto *list = qobject_cast<QListWidget *>(w)) {
        // Only the checked items of checkable rows count, each becoming an item with no caption.
        for (int r = 0; input && r < list->count(); ++r)
            if ((list->item(r)->flags() & Qt::ItemIsUserCheckable) && list->item(r)->checkState() == Qt::Checked)
                items.push_back({.kind = Kind::Input, .value = seen(list->item(r)->text()), .group = group});
        return;
    }
    // A frame around several values heads them.
    if (const auto *frame = qobject_cast<const QGroupBox *>(w))
        if (const QString title = seen(frame->title()); !title.isEmpty() && valuesBelow(frame) > 1)
            return readControls(w, page, group + QStringList{title}, items);
    // Any other widget, including a titled frame around a single value, is read as a container
    // under the same group; that lone value can then take the frame's title through frameTitle.
    readControls(w, page, group, items);
}

void readControls(QWidget *area, const QWidget *page, const QStringList &group, std::vector<CopyItem> &items)
{
    // Children are read in the order their parent holds them, and that order becomes the order of
    // the copied items.
    for (QObject *child : area->children())
        if (auto *w = qobject_cast<QWidget *>(child))
            readControl(w, page, group, items);
}

// ---- the clipboard, the keys and the menu -------------------------------------

bool holdsSelection(const QWidget *focus)
{
    // Only line edits and plain text boxes keep Ctrl+C for their selection; in any other widget
    // the key copies the page.
    if (const auto *field = qobject_cast<const QLineEdit *>(focus))
        return field->hasSelectedText();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(focus))
        return box->textCursor().hasSelection();
    return false;
}

// Copies the screen's current page; the tooltip at `at` says what happened.
// After a menu item, the tooltip waits until the menu has closed and its
// window is active again (the closing would take the tooltip with it).
void copyNow(QWidget *screen, QPoint at, QWidget *over, bool afterMenu = false)
{
    // The clipboard takes ownership of the mime data. When there is nothing to copy, the clipboard
    // is left as it was and the tooltip says so.
    const std::optional<CopiedPage> page = copiedPage(screen);
    if (page) {
        auto *data = new QMimeData;
        data->setText(page->text);
        data->setHtml(page->html);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    const QString tip = page ? copied() : nothingToCopy();
    if (!afterMenu)
        return QToolTip::showText(at, tip, over, {}, kTipMs);
    // The timer is bound to `over`, so it is dropped if that widget is destroyed first.
    QTimer::singleShot(kMenuClosingMs, over, [at, tip, over] { QToolTip::showText(at, tip, over, {}, kTipMs); });
}

class CopyKeys : public QObject {
public:
    // Filters the events of every object in the application; as a child of the screen it is
    // deleted with the screen.
    explicit CopyKeys(QWidget *screen) : QObject(screen), screen_(screen) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ContextMenu)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        // Events of widgets outside this screen pass through untouched.
        if (!w || (w != screen_ && !screen_->isAncestorOf(w)))
            return false;
        if (event->type() == QEvent::KeyPress) {
            // Other keys, and Copy pressed while the widget holds a selection, go on to the
            // widget.
            if (!static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) || holdsSelection(w))
                return false;
            // The tooltip appears below the middle of the focused widget, or of the screen when
            // nothing inside it has focus.
            QWidget *focus = screen_->focusWidget() ? screen_->focusWidget() : screen_;
            copyNow(screen_, focus->mapToGlobal(QPoint(focus->width() / 2, focus->height())), focus);
            return true;
        }
        // Returning true consumes the event, so this menu is shown in place of any menu the widget
        // would have shown.
        showMenu(w, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }

private:
    // A text field's own menu, with the item after its own; elsewhere the item alone.
    void showMenu(QWidget *w, QPoint at)
    {
        QMenu *menu = nullptr;
        // A plain text box receives context-menu events on its viewport, whose parent is the box
        // itself.
        if (auto *field = qobject_cast<QLineEdit *>(w))
            menu = field->createStandardContextMenu();
        else if (auto *box = qobject_cast<QPlainTextEdit *>(w->parentWidget()))
            menu = box->createStandardContextMenu();
        if (menu)
            menu->addSeparator();
        else
            menu = new QMenu;
        // The menu deletes itself once it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Guarded because the widget may be destroyed while the menu is open; the tooltip then
        // goes to the screen.
        QPointer<QWidget> over = w;
        QObject::connect(menu->addAction(menuText()), &QAction::triggered, screen_,
                         [screen = screen_, at, over] { copyNow(screen, at, over ? over.data() : screen, true); });
        menu->popup(at);
    }

    QWidget *screen_;
};

} // namespace

void declarePrompt(QWidget *control, const QString &prompt) { control->setProperty(kPromptProperty, prompt); }

QWidget *currentPage(QWidget *screen)
{
    // Takes the first QTabWidget in findChildren order that is visible relative to the screen and
    // has no tab control between it and the screen; nested tab controls are left to readControl.
    for (QTabWidget *group : screen->findChildren<QTabWidget *>()) {
        bool outer = true;
        for (QWidget *p = group->parentWidget(); p && p != screen; p = p->parentWidget())
            outer = outer && !qobject_cast<QTabWidget *>(p);
        if (outer && group->isVisibleTo(screen))
            return group->currentWidget();
    }
    return nullptr;
}

// The page takes ownership of the declaration.
void declareCopy(QWidget *page, CopySource source) { new DeclaredCopy(page, std::move(source)); }

std::vector<CopyItem> pageItems(QWidget *page)
{
    // A declared page returns its items as declared, with no group added.
    if (const DeclaredCopy *declared = declaredOf(page))
        return declared->source();
    std::vector<CopyItem> items;
    // The page is both the area that is read and the scope in which captions are looked up.
    readControls(page, page, {}, items);
    return items;
}

std::optional<CopiedPage> copiedPage(QWidget *screen)
{
    QWidget *page = currentPage(screen);
    if (!page)
        return std::nullopt;
    return composeCopy({screen->windowTitle(), tabCaption(page)}, pageItems(page), QDateTime::currentDateTime());
}

void installCopyResult(QWidget *screen)
{
    // A screen without any tab control could never have a current page, so no filter is installed.
    if (!screen->findChild<QTabWidget *>())
        return;
    new CopyKeys(screen);
}

} // namespace tes
