#include "framework/widgets/accessibility.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace tes {
namespace {

// ---- names -----------------------------------------------------------------

bool isInput(const QWidget *w)
{
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w) ||
           qobject_cast<const QListWidget *>(w) || qobject_cast<const QAbstractSpinBox *>(w);
}

// The edit field inside a selector or spin box belongs to it.
QWidget *ownerOfEditor(const QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (qobject_cast<const QLineEdit *>(w) &&
        (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent)))
        return parent;
    return nullptr;
}

QString seen(QString text, bool mnemonics) { return textAsSeen(std::move(text), mnemonics); }

QString labelText(const QLayoutItem *item)
{
    const auto *label = item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
    return label && !label->isHidden() ? seen(label->text(), label->buddy() != nullptr) : QString();
}

using Place = LayoutPlace;

Place placeOf(const QWidget *w) { return layoutPlaceOf(w); }

// The caption label beside `w` in its layout: to its left in the same row
// (nearest first, no other control between), else above it in its column.
QString labelBeside(const QWidget *w)
{
    const Place place = placeOf(w);
    if (!place.layout)
        return {};
    if (auto *form = qobject_cast<QFormLayout *>(place.layout)) {
        const auto *label = qobject_cast<const QLabel *>(form->labelForField(const_cast<QWidget *>(w)));
        return label ? seen(label->text(), label->buddy() != nullptr) : QString();
    }
    if (auto *grid = qobject_cast<QGridLayout *>(place.layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(place.index, &row, &column, &rowSpan, &columnSpan);
        for (int c = column - 1; c >= 0; --c) {
            const QLayoutItem *item = grid->itemAtPosition(row, c);
            if (!item || !item->widget())
                continue;
            return labelText(item);
        }
        for (int r = row - 1; r >= 0; --r) {
            const QLayoutItem *item = grid->itemAtPosition(r, column);
            if (!item || !item->widget())
                continue;
            return labelText(item);
        }
        return {};
    }
    for (int i = place.index - 1; i >= 0; --i) {
        const QLayoutItem *item = place.layout->itemAt(i);
        if (item->widget())
            return labelText(item);
    }
    return {};
}

QString groupTitle(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (const auto *group = qobject_cast<const QGroupBox *>(p))
            if (QString title = seen(group->title(), true); !title.isEmpty())
                return title;
    return {};
}

QString captionOf(const QWidget *w, const QHash<const QWidget *, const QLabel *> &buddies)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        if (QString text = seen(button->text(), true); !text.isEmpty())
            return text;
    if (const auto *selector = qobject_cast<const QComboBox *>(w))
        if (QString prompt = seen(selector->currentText(), false); !prompt.isEmpty())
            return prompt;
    if (const QLabel *label = buddies.value(w))
        if (QString text = seen(label->text(), true); !text.isEmpty())
            return text;
    if (QString text = labelBeside(w); !text.isEmpty())
        return text;
    return groupTitle(w);
}

// ---- Tab order -------------------------------------------------------------
//
// Reading order, one rule per kind of unit. A page or group box holds units:
// controls (a control alone in its own frame counts as the control), groups
// (group boxes around several controls) and buttons. Controls are read down
// each column, the columns left to right; where a wide unit spans the columns,
// the columns above it are read first, then it, then what lies below. Groups
// among groups are read in rows, left to right, the rows top to bottom. A
// button goes with the last column (or row) it overlaps, so that the inputs
// it acts on come before it.

bool isControl(const QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy(); }

bool isTabPage(const QWidget *w)
{
    const auto *stack = qobject_cast<const QStackedWidget *>(w->parentWidget());
    return stack && qobject_cast<const QTabWidget *>(stack->parentWidget());
}

bool isPushButton(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QCheckBox *>(w) &&
           !qobject_cast<const QRadioButton *>(w);
}

// What Tab visits below `container`, one entry per control or group box; a
// tab control's pages are ordered on their own.
void collectUnits(QWidget *container, std::vector<QWidget *> &units)
{
    for (QObject *object : container->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        if (!child || child->isWindow() || qobject_cast<QTabWidget *>(child))
            continue;
        if (qobject_cast<QGroupBox *>(child) || isControl(child))
            units.push_back(child);
        else
            collectUnits(child, units);
    }
}

QRect rectOn(QWidget *page, QWidget *w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); }

struct Unit {
    QWidget *widget;
    QRect rect;
    bool button;
    bool group;                      // a frame around several controls
    std::vector<QWidget *> controls; // what Tab visits in it, in order
};
using Units = std::vector<Unit>;

int start(const Unit &u, bool across) { return across ? u.rect.left() : u.rect.top(); }
int end(const Unit &u, bool across) { return across ? u.rect.right() : u.rect.bottom(); }

// Columns (`across`) or rows of units, cut where no unit crosses the gap.
// The cuts come from the units other than buttons; a button joins the last
// part it overlaps.
std::vector<Units> split(const Units &units, bool across)
{
    Units cutters, buttons;
    for (const Unit &u : units)
        (u.button ? buttons : cutters).push_back(u);
    if (cutters.empty())
        std::swap(cutters, buttons);
    std::stable_sort(cutters.begin(), cutters.end(),
                     [across](const Unit &a, const Unit &b) { return start(a, across) < start(b, across); });
    std::vector<Units> parts;
    std::vector<std::pair<int, int>> spans;
    for (const Unit &u : cutters) {
        if (parts.empty() || start(u, across) > spans.back().second) {
            parts.emplace_back();
            spans.emplace_back(start(u, across), end(u, across));
        }
        parts.back().push_back(u);
        spans.back().second = std::max(spans.back().second, end(u, across));
    }
    for (const Unit &b : buttons) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < spans.size(); ++i)
            if (spans[i].first <= end(b, across))
                at = i;
        parts[at].push_back(b);
    }
    return parts;
}

// Rows top to bottom, each row left to right: a row is the first remaining
// unit and every unit whose middle lies within its height.
Units rows(Units units)
{
    std::stable_sort(units.begin(), units.end(), [](const Unit &a, const Unit &b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    Units ordered;
    while (!units.empty()) {
        const QRect anchor = units.front().rect;
        Units row, rest;
        for (const Unit &u : units) {
            const int middle = u.rect.center().y();
            (middle >= anchor.top() && middle <= anchor.bottom() ? row : rest).push_back(u);
        }
        std::stable_sort(row.begin(), row.end(),
                         [](const Unit &a, const Unit &b) { return a.rect.left() < b.rect.left(); });
        ordered.insert(ordered.end(), row.begin(), row.end());
        units = std::move(rest);
    }
    return ordered;
}

// Rows of the units other than buttons, then rows of the buttons.
Units rowsOf(Units units)
{
    const auto buttons = std::stable_partition(units.begin(), units.end(), [](const Unit &u) { return !u.button; });
    Units ordered = rows(Units(units.begin(), buttons));
    const Units after = rows(Units(buttons, units.end()));
    ordered.insert(ordered.end(), after.begin(), after.end());
    return ordered;
}

// Columns first (`inRows` false) or rows first. Where the first kind of cut
// is blocked by a wide unit, the other kind splits the units into sections,
// each as many rows (or columns) as still share the first kind of cut.
Units arrange(const Units &units, bool inRows)
{
    if (units.size() <= 1)
        return units;
    const bool across = !inRows;
    std::vector<Units> parts = split(units, across);
    if (parts.size() <= 1) {
        const std::vector<Units> slices = split(units, !across);
        if (slices.size() <= 1)
            return rowsOf(units);
        parts = {slices.front()};
        for (std::size_t i = 1; i < slices.size(); ++i) {
            Units joined = parts.back();
            joined.insert(joined.end(), slices[i].begin(), slices[i].end());
            if (split(joined, across).size() > 1)
                parts.back() = std::move(joined);
            else
                parts.push_back(slices[i]);
        }
        if (parts.size() <= 1)
            return rowsOf(units);
    }
    Units ordered;
    for (const Units &part : parts) {
        const Units inner = arrange(part, inRows);
        ordered.insert(ordered.end(), inner.begin(), inner.end());
    }
    return ordered;
}

std::vector<QWidget *> controlsOf(QWidget *container, QWidget *page);

// The controls of a page or group in reading order. A hidden control (an
// Again button waiting behind Calculate) has no place of its own yet: it
// follows the control before it in its layout.
// Where Tab stops among `controls`: once in a choice of one (the buttons of
// an exclusive group, as the rows of tabs), as Qt does.
int tabStops(const std::vector<QWidget *> &controls)
{
    int stops = 0;
    std::vector<const QButtonGroup *> choices;
    for (QWidget *w : controls) {
        const auto *button = qobject_cast<QAbstractButton *>(w);
        const QButtonGroup *group = button ? button->group() : nullptr;
        if (group && group->exclusive()) {
            if (std::find(choices.begin(), choices.end(), group) != choices.end())
                continue;
            choices.push_back(group);
        }
        ++stops;
    }
    return stops;
}

std::vector<QWidget *> controlsOf(QWidget *container, QWidget *page)
{
    std::vector<QWidget *> found;
    collectUnits(container, found);
    Units units;
    std::vector<QWidget *> hidden;
    for (QWidget *w : found) {
        if (!w->isVisibleTo(page)) {
            hidden.push_back(w);
            continue;
        }
        Unit u{w, rectOn(page, w), isPushButton(w), false, {w}};
        if (qobject_cast<QGroupBox *>(w)) {
            u.controls = controlsOf(w, page);
            if (u.controls.empty())
                continue;
            u.group = tabStops(u.controls) > 1;
            u.button = u.controls.size() == 1 && isPushButton(u.controls.front());
        }
        units.push_back(std::move(u));
    }
    const bool groupsOnly = std::any_of(units.begin(), units.end(), [](const Unit &u) { return u.group; }) &&
                            std::all_of(units.begin(), units.end(), [](const Unit &u) { return u.group || u.button; });
    std::vector<QWidget *> out;
    for (const Unit &u : arrange(units, groupsOnly))
        out.insert(out.end(), u.controls.begin(), u.controls.end());
    for (QWidget *h : hidden) {
        std::vector<QWidget *> controls = qobject_cast<QGroupBox *>(h) ? controlsOf(h, page) : std::vector{h};
        auto at = out.end();
        if (const Place place = placeOf(h); place.layout)
            for (int i = place.index - 1; i >= 0 && at == out.end(); --i)
                if (QWidget *before = place.layout->itemAt(i)->widget())
                    if (auto found = std::find(out.begin(), out.end(), before); found != out.end())
                        at = found + 1;
        out.insert(at, controls.begin(), controls.end());
    }
    return out;
}

void chainTabs(QWidget *page)
{
    const std::vector<QWidget *> controls = controlsOf(page, page);
    for (std::size_t i = 0; i + 1 < controls.size(); ++i)
        QWidget::setTabOrder(controls[i], controls[i + 1]);
}

// Orders a page once it has been laid out: the tab control places a page
// after showing it, so the order follows in the next turn of the event loop,
// before the user can press a key.
class OrderOnFirstShow : public QObject {
public:
    explicit OrderOnFirstShow(QWidget *page) : QObject(page), page_(page) { page->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            page_->removeEventFilter(this);
            QTimer::singleShot(0, page_, [page = page_] { chainTabs(page); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget *page_;
};

} // namespace

QString textAsSeen(QString text, bool mnemonics)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (mnemonics) {
        QString plain;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'&' && i + 1 < text.size())
                ++i;
            else if (text[i] == u'&')
                continue;
            plain += text[i];
        }
        text = plain;
    }
    return text.simplified();
}

namespace {
LayoutPlace placeIn(QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return {layout, i};
        if (QLayout *inner = item->layout())
            if (const LayoutPlace p = placeIn(inner, w); p.layout)
                return p;
    }
    return {};
}
} // namespace

LayoutPlace layoutPlaceOf(const QWidget *w)
{
    QWidget *parent = w->parentWidget();
    return parent && parent->layout() ? placeIn(parent->layout(), w) : LayoutPlace{};
}

void nameInputs(QWidget *root)
{
    QHash<const QWidget *, const QLabel *> buddies;
    for (const QLabel *label : root->findChildren<QLabel *>())
        if (const QWidget *buddy = label->buddy())
            buddies.insert(buddy, label);
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!isInput(w) || ownerOfEditor(w) || !w->accessibleName().isEmpty())
            continue;
        if (const QString name = captionOf(w, buddies); !name.isEmpty())
            w->setAccessibleName(name);
    }
    for (QWidget *w : widgets)
        if (const QWidget *owner = ownerOfEditor(w); owner && w->accessibleName().isEmpty())
            w->setAccessibleName(owner->accessibleName());
}

void orderTabs(QWidget *page)
{
    if (page->isVisible())
        chainTabs(page);
    else
        new OrderOnFirstShow(page);
}

QWidget *firstInput(QWidget *container)
{
    for (QWidget *w : controlsOf(container, container)) {
        if (!w->isEnabled() || !w->isVisibleTo(container))
            continue;
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractScrollArea *>(w) ||
            (qobject_cast<QAbstractButton *>(w) && !isPushButton(w)))
            return w;
    }
    // Else on the page a tab control shows.
    for (QTabWidget *tabs : container->findChildren<QTabWidget *>())
        if (tabs->isVisibleTo(container) && tabs->currentWidget())
            if (QWidget *input = firstInput(tabs->currentWidget()))
                return input;
    return nullptr;
}

QWidget *firstControl(QWidget *page)
{
    // Laid out as it will show: reading order reads positions.
    for (QWidget *at = page; at; at = at->parentWidget())
        if (QLayout *layout = at->layout())
            layout->activate();
    QWidget *first = nullptr;
    for (QWidget *w : controlsOf(page, page)) {
        if (w->isEnabled() && w->isVisibleTo(page->window()) && isControl(w)) {
            first = w;
            break;
        }
    }
    // A tab control of the page (not one inside another) that reads before it.
    const auto before = [page](QWidget *a, QWidget *b) {
        const QRect ra = rectOn(page, a), rb = rectOn(page, b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    };
    for (QTabWidget *tabs : page->findChildren<QTabWidget *>()) {
        QWidget *holder = tabs->parentWidget();
        while (holder != page && !isTabPage(holder))
            holder = holder->parentWidget();
        if (holder != page || !tabs->isVisibleTo(page) || !tabs->currentWidget() || (first && before(first, tabs)))
            continue;
        if (QWidget *inner = firstControl(tabs->currentWidget()))
            first = inner;
    }
    return first;
}

void orderTabsOfPageHolding(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (isTabPage(w))
            break;
    if (!w)
        return;
    if (!w->isVisible()) {
        new OrderOnFirstShow(w);
        return;
    }
    // Once what was added stands where the layouts put it.
    QTimer::singleShot(0, w, [page = w] {
        for (QWidget *at = page; at; at = at->parentWidget())
            if (QLayout *layout = at->layout())
                layout->activate();
        chainTabs(page);
    });
}

void orderTabsOfPages(QWidget *screen)
{
    for (QWidget *w : screen->findChildren<QWidget *>())
        if (isTabPage(w))
            orderTabs(w);
}

} // namespace tes
