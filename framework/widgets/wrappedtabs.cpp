#include "framework/widgets/wrappedtabs.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tes {

namespace {
// Keeps the rows shown exactly while their group is shown.
class FollowVisibility : public QObject {
public:
    FollowVisibility(QWidget *rows, QObject *parent) : QObject(parent), rows_(rows) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            rows_->setVisible(!static_cast<QWidget *>(watched)->isHidden());
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *rows_;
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
    auto *buttons = new QButtonGroup(rows);
    buttons->setExclusive(true);
    for (int i = 0; i < tabs->count(); ++i) {
        auto *button = new QToolButton(rows);
        button->setText(tabs->tabText(i));
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setChecked(i == tabs->currentIndex());
        buttons->addButton(button, i);
        grid->addWidget(button, i / perRow, i % perRow);
    }
    QObject::connect(buttons, &QButtonGroup::idClicked, tabs, &QTabWidget::setCurrentIndex);
    QObject::connect(tabs, &QTabWidget::currentChanged, buttons, [buttons](int index) {
        if (QAbstractButton *b = buttons->button(index))
            b->setChecked(true);
    });
    tabs->tabBar()->hide();
    column->addWidget(rows);
    column->addWidget(tabs);
    rows->setVisible(!tabs->isHidden());
    tabs->installEventFilter(new FollowVisibility(rows, tabs));
}

} // namespace tes
