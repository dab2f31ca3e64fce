#include "framework/widgets/wrappedtabs.h"

#include "framework/widgets/accessibility.h"
#include "framework/widgets/looks.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>

namespace tes {

namespace {
// The rows' group, and the group's buttons, as properties.
constexpr char kWrappedGroup[] = "wrappedGroup";
constexpr char kTabButtons[] = "tabButtons";

// Keeps the rows and the group's new frame shown exactly while the group is
// shown (or hidden by its own side button, its window shown or not): a
// hidden group's frame must not lie over the group shown in its place.
class FollowVisibility : public QObject {
public:
    FollowVisibility(QWidget *container, QObject *parent) : QObject(parent), container_(container) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            container_->setVisible(!static_cast<QWidget *>(watched)->isHidden());
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *container_;
};
} // namespace

void wrapTabs(QTabWidget *tabs, int perRow)
{
    QWidget *owner = tabs->parentWidget();
    if (!owner || !owner->layout() || perRow < 1)
        return;
    auto *container = new QWidget(owner);
    auto *column = new QVBoxLayout(container);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    delete owner->layout()->replaceWidget(tabs, container);

    auto *rows = new QWidget(container);
    auto *grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    // The page shown is marked clearly: its tab in navy, its caption bold.
    rows->setStyleSheet(QStringLiteral("QToolButton[role=\"tabButton\"]:checked { background-color: #000080; "
                                       "color: white; font-weight: bold; border: 1px solid #000080; }"));
    auto *buttons = new QButtonGroup(rows);
    rows->setProperty(kWrappedGroup, QVariant::fromValue(static_cast<QObject *>(tabs)));
    tabs->setProperty(kTabButtons, QVariant::fromValue(static_cast<QObject *>(buttons)));
    buttons->setExclusive(true);
    for (int i = 0; i < tabs->count(); ++i) {
        auto *button = new QToolButton(rows);
        button->setText(tabs->tabText(i));
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setChecked(i == tabs->currentIndex());
        applyLook(button, Look::tabButton);
        buttons->addButton(button, i);
        grid->addWidget(button, i / perRow, i % perRow);
    }
    QObject::connect(buttons, &QButtonGroup::idClicked, tabs, &QTabWidget::setCurrentIndex);
    // The rows stand just before the pages in the focus chain, and Tab stops
    // at the current page's tab alone, as on a tab bar (Ctrl+Tab turns the
    // pages): Tab goes on from it into the page.
    const auto tabStopOn = [buttons](int index) {
        for (QAbstractButton *b : buttons->buttons())
            b->setFocusPolicy(buttons->id(b) == index ? Qt::StrongFocus : Qt::ClickFocus);
    };
    QWidget *before = tabs->previousInFocusChain();
    for (QAbstractButton *b : buttons->buttons()) {
        QWidget::setTabOrder(before, b);
        before = b;
    }
    tabStopOn(tabs->currentIndex());
    QObject::connect(tabs, &QTabWidget::currentChanged, buttons, [buttons, tabStopOn](int index) {
        if (QAbstractButton *b = buttons->button(index))
            b->setChecked(true);
        tabStopOn(index);
    });
    tabs->tabBar()->hide();
    // The hidden bar takes no focus: Tab would stop on it, unseen.
    tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    const bool hidden = tabs->isHidden();
    column->addWidget(rows);
    column->addWidget(tabs);
    // Moved into the frame: shown at once, as it was (not after the next
    // turn of the event loop, as a layout would show it).
    tabs->setVisible(!hidden);
    container->setVisible(!hidden);
    tabs->installEventFilter(new FollowVisibility(container, tabs));
}

QWidget *tabRowControl(QTabWidget *tabs)
{
    if (const auto *buttons = qobject_cast<QButtonGroup *>(tabs->property(kTabButtons).value<QObject *>()))
        return buttons->button(tabs->currentIndex());
    return tabs->tabBar();
}

QTabWidget *groupOfTabButton(const QWidget *w)
{
    const QWidget *rows = w ? w->parentWidget() : nullptr;
    return rows ? qobject_cast<QTabWidget *>(rows->property(kWrappedGroup).value<QObject *>()) : nullptr;
}

bool wrapTabsWiderThan(QTabWidget *tabs, int width)
{
    QTabBar *bar = tabs->tabBar();
    if (bar->isHidden() || tabs->count() == 0)
        return false;
    int total = 0, widest = 0;
    constexpr int kTabPadding = 24; // a tab's edges around its caption
    for (int i = 0; i < tabs->count(); ++i) {
        const int tab = bar->fontMetrics().horizontalAdvance(tabs->tabText(i)) + kTabPadding;
        total += tab;
        widest = std::max(widest, tab);
    }
    if (total <= width)
        return false;
    wrapTabs(tabs, std::max(1, width / widest));
    return true;
}

namespace {
class WrapWhenOverflowing : public QObject {
public:
    explicit WrapWhenOverflowing(QTabWidget *tabs) : QObject(tabs), tabs_(tabs) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && tabs_->width() > 0) {
            // After the layout pass that sized the group, not inside it.
            QTimer::singleShot(0, this, [this] {
                if (tabs_->tabBar()->isHidden()) {
                    deleteLater();
                } else if (wrapTabsWiderThan(tabs_, tabs_->width() - kFrame)) {
                    // The rows of tabs join the page's Tab order where they stand.
                    orderTabsOfPageHolding(tabs_->parentWidget());
                    deleteLater();
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kFrame = 4;
    QTabWidget *tabs_;
};
} // namespace

void wrapTabsWhenTheyOverflow(QTabWidget *tabs) { tabs->installEventFilter(new WrapWhenOverflowing(tabs)); }

} // namespace tes
