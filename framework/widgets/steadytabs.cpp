#include "framework/widgets/steadytabs.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

namespace tes {

namespace {
// The places QTabWidget gives its parts, computed as it does.
struct Places {
    QRect bar, pane, contents;
    bool operator==(const Places &) const = default;
};

// QTabWidget::initStyleOption is protected; a pointer to it taken in a
// derived class is not.
struct TabWidgetAccess : QTabWidget {
    static Places of(const QTabWidget *tabs)
    {
        QStyleOptionTabWidgetFrame option;
        (tabs->*(&TabWidgetAccess::initStyleOption))(&option);
        const QStyle *style = tabs->style();
        return {style->subElementRect(QStyle::SE_TabWidgetTabBar, &option, tabs),
                style->subElementRect(QStyle::SE_TabWidgetTabPane, &option, tabs),
                style->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs)};
    }
};

class SteadyTabs : public QObject {
public:
    SteadyTabs(QTabWidget *tabs, QWidget *pages) : QObject(tabs), tabs_(tabs), pages_(pages)
    {
        tabs->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
            // The tab control places its parts now, where these say.
            placed_ = TabWidgetAccess::of(tabs_);
            return false;
        case QEvent::LayoutRequest: {
            if (!tabs_->isVisible())
                return false; // placed when shown
            const Places now = TabWidgetAccess::of(tabs_);
            const bool moved =
                now != placed_ || now.bar != tabs_->tabBar()->geometry() || now.contents != pages_->geometry();
            placed_ = now;
            if (moved)
                return false; // QTabWidget places them and repaints
            // What QTabWidget does besides: its own size hint may have changed.
            tabs_->updateGeometry();
            return true;
        }
        default:
            return false;
        }
    }

private:
    QTabWidget *tabs_;
    QWidget *pages_;
    Places placed_;
};
} // namespace

void steadyTabs(QWidget *root)
{
    for (QTabWidget *tabs : root->findChildren<QTabWidget *>()) {
        // The page area: the tab control's child that holds the pages.
        QWidget *pages = tabs->count() > 0 ? tabs->widget(0)->parentWidget() : nullptr;
        if (pages && pages->parentWidget() == tabs)
            new SteadyTabs(tabs, pages);
    }
}

} // namespace tes
