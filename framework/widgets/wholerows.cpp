/*
 * Caps a list's height at the whole rows that fit in the room its holder's layout leaves, so no
 * row is cut at the bottom. The helper object is a child of the list and watches the list's
 * parent, and each resize or show of that parent, and each scroll, refits. A fit adds up row
 * heights plus spacing from the top row down and stops at the first row that would overflow. It
 * then sets that sum plus the frame as the list's maximum height.
 */
#include "framework/widgets/wholerows.h"

#include <QEvent>
#include <QLayout>
#include <QListView>
#include <QPointer>
#include <QScrollBar>

namespace tes {
namespace {

class WholeRows : public QObject {
public:
    explicit WholeRows(QListView *list) : QObject(list), list_(list)
    {
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        if (QLayout *layout = list->parentWidget()->layout())
            layout->setAlignment(list, Qt::AlignTop);
        list->parentWidget()->installEventFilter(this);
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, &WholeRows::fit);
        if (list->isVisible())
            fit();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            fit();
        return false;
    }

private:
    void fit()
    {
        // Setting the maximum height can raise events that call fit again, and the flag stops that
        // nesting.
        if (fitting_ || !list_ || !list_->model())
            return;
        fitting_ = true;
        QWidget *box = list_->parentWidget();
        const QLayout *layout = box->layout();
        const int frame = 2 * list_->frameWidth();
        // The box's new size, before its layout has placed the list in it.
        const QRect inside = layout ? box->contentsRect().marginsRemoved(layout->contentsMargins()) : box->rect();
        const int room = inside.height() - frame;
        // With the list scrolled row by row, the row at its top is the
        // scroll bar's value.
        const int rows = list_->model()->rowCount(list_->rootIndex());
        int used = 0;
        for (int row = list_->verticalScrollBar()->value(); row < rows; ++row) {
            const int height =
                list_->visualRect(list_->model()->index(row, 0, list_->rootIndex())).height() + list_->spacing();
            if (used + height > room)
                break;
            used += height;
        }
        // When no row fits, or the list has none, the cap is lifted.
        list_->setMaximumHeight(used > 0 ? frame + used : QWIDGETSIZE_MAX);
        fitting_ = false;
    }

    QPointer<QListView> list_;
    bool fitting_ = false;
};

} // namespace

void showWholeRows(QListView *list) { new WholeRows(list); }

} // namespace tes
