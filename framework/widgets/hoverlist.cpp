/*
 * HoverLabel turns mouse entry and exit, keyboard focus and arrow keys into signals. HoverItems
 * makes one such label per item, highlights it while it is entered, and calls the subclass's show
 * or clear. HoverList shows an item by passing each of its blocks of store lines to showBlock for
 * the box that block names. Items are added in order, and each label's lambdas hold its index in
 * labels_, so an arrow step reaches the neighbouring label. Areas passed to clearOnMouseMove route
 * their mouse moves through HoverItems::eventFilter, which clears only when the move is over the
 * area and not over a child control.
 */
#include "framework/widgets/hoverlist.h"

#include "framework/widgets/copyresult.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/style.h"
#include "framework/widgets/textbox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace tes {

HoverLabel::HoverLabel(const QString &objectName, const QString &text, QWidget *parent) : TextLabel(text, parent)
{
    setObjectName(objectName);
    setMouseTracking(true);
    // Qt::TabFocus lets Tab reach the label, while a mouse click does not focus it.
    setFocusPolicy(Qt::TabFocus);
}

void HoverLabel::enterEvent(QEnterEvent *event)
{
    TextLabel::enterEvent(event);
    emit entered();
}

void HoverLabel::leaveEvent(QEvent *event)
{
    TextLabel::leaveEvent(event);
    emit left();
}

// Accepting the move keeps it from propagating to the parent, so an area registered with
// clearOnMouseMove does not clear while the mouse is over an item.
void HoverLabel::mouseMoveEvent(QMouseEvent *event) { event->accept(); }

void HoverLabel::focusInEvent(QFocusEvent *event)
{
    TextLabel::focusInEvent(event);
    // Only the user's keys show the item (Tab, Shift+Tab, the arrow keys):
    // the focus coming back with its window (reopened, or active again) or
    // moved onto the page a click on its tab shows leaves the boxes as they
    // were.
    const Qt::FocusReason reason = event->reason();
    if (hasFocus() &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason))
        emit entered();
}

void HoverLabel::focusOutEvent(QFocusEvent *event)
{
    TextLabel::focusOutEvent(event);
    // Losing the focus for any reason emits left, which restores the item's normal colour.
    emit left();
}

void HoverLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        emit stepped(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        emit stepped(1);
        break;
    default:
        TextLabel::keyPressEvent(event);
    }
}

HoverItems::HoverItems(SectionScreen &screen, QWidget *itemsParent, Look look)
    : QObject(itemsParent), screen_(screen), itemsParent_(itemsParent), look_(std::move(look))
{}

void HoverItems::addItem(const QString &name, const QString &caption, const QString &hint, const QString &shows)
{
    auto *label = new HoverLabel(name, caption, itemsParent_);
    setTextColour(label, look_.normal);
    label->setAccessibleDescription(shows);
    if (!hint.isEmpty())
        screen_.addHint(label, hint);
    const int i = static_cast<int>(labels_.size());
    connect(label, &HoverLabel::entered, this, [this, i] { enter(i); });
    connect(label, &HoverLabel::left, this, [this, i] { leave(i); });
    connect(label, &HoverLabel::stepped, this, [this, i](int by) {
        // Steps past either end are dropped, so Up on the first item does nothing.
        // ShortcutFocusReason is one of the reasons focusInEvent accepts, so the label that gets
        // the focus emits entered and its item is shown.
        const int next = i + by;
        if (next >= 0 && next < static_cast<int>(labels_.size()))
            labels_[static_cast<std::size_t>(next)]->setFocus(Qt::ShortcutFocusReason);
    });
    labels_.push_back(label);
}

void HoverItems::enter(int item)
{
    setTextColour(labels_[static_cast<std::size_t>(item)], look_.highlight);
    if (look_.hintsOnEnter)
        screen_.setHintsOn();
    show(item);
}

void HoverItems::leave(int item) { setTextColour(labels_[static_cast<std::size_t>(item)], look_.normal); }

void HoverItems::clearOnMouseMove(QWidget *area)
{
    area->setMouseTracking(true);
    area->installEventFilter(this);
    clearAreas_.push_back(area);
}

bool HoverItems::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove &&
        std::find(clearAreas_.begin(), clearAreas_.end(), watched) != clearAreas_.end()) {
        // A move that a control inside the area passed on is not over the
        // area itself.
        auto *area = static_cast<QWidget *>(watched);
        const auto *move = static_cast<QMouseEvent *>(event);
        if (!area->childAt(move->position().toPoint()))
            clear();
    }
    return QObject::eventFilter(watched, event);
}

HoverList::HoverList(SectionScreen &screen, QWidget *itemsParent, HoverListDef def, std::vector<QPlainTextEdit *> boxes)
    : HoverItems(screen, itemsParent, {def.normal, def.highlight, def.hintsOnEnter}), def_(std::move(def)),
      boxes_(std::move(boxes))
{
    int storeLines = 0;
    for (const HoverItem &item : def_.items)
        for (const HoverBlock &b : item.blocks)
            storeLines = std::max(storeLines, b.first + b.count);
    auto *store = makeTextBox(def_.storeName, def_.store, storeLines, true, itemsParent);
    store->hide();
    for (const HoverItem &item : def_.items)
        addItem(item.name, item.caption, item.hint, shownText(item));
}

QString HoverList::shownText(const HoverItem &item) const
{
    QStringList lines;
    for (const HoverBlock &b : item.blocks)
        lines += def_.store.mid(b.first, b.count);
    return lines.join(u'\n').trimmed();
}

void HoverList::show(int item)
{
    const HoverItem &shown = def_.items[static_cast<std::size_t>(item)];
    for (const HoverBlock &b : shown.blocks) {
        // b.box indexes both boxes_ and def_.windows, so the two vectors must run in parallel and
        // cover every box that a block names.
        QPlainTextEdit *box = boxes_[static_cast<std::size_t>(b.box)];
        showBlock(box, def_.store, b.first, b.count, def_.windows[static_cast<std::size_t>(b.box)]);
        // A copy names the item the box shows, once, on the first box.
        declarePrompt(box, &b == &shown.blocks.front() ? shown.caption : QString());
    }
}

void HoverList::clear()
{
    // windows is indexed by box here too, so it needs at least as many entries as boxes_.
    for (std::size_t b = 0; b < boxes_.size(); ++b)
        clearWindow(boxes_[b], def_.windows[b]);
}

} // namespace tes
