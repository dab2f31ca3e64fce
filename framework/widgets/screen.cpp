#include "framework/widgets/screen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tes {

SectionScreen::SectionScreen(const QString &objectName, const QString &caption, QSize clientSize, bool withPanel,
                             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    clientSize_ = clientSize;
    setFixedSize(clientSize);
    setModal(true);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (withPanel) {
        panel_ = new QWidget(this);
        panel_->setObjectName(QStringLiteral("Panel1"));
        panel_->setFixedWidth(kPanelWidth);
        panel_->setAutoFillBackground(true);
        QPalette pal = panel_->palette();
        pal.setColor(QPalette::Window, QColor(0, 0, 128));
        panel_->setPalette(pal);
        panelLayout_ = new QVBoxLayout(panel_);
        panelLayout_->setContentsMargins(8, 8, 8, 8);
        panelLayout_->setSpacing(8);
        panelLayout_->addStretch();
        row->addWidget(panel_);
    }
    // The area to the right of the strip that holds the page groups, one on
    // top of another.
    groupHost_ = new QWidget(this);
    groupArea_ = new QGridLayout(groupHost_);
    groupArea_->setContentsMargins(4, 4, 4, 4);
    row->addWidget(groupHost_, 1);
}

bool SectionScreen::event(QEvent *event)
{
    // A modal window shown or hidden tells every window there is whether it
    // is blocked now, closed ones too (Qt keeps their window objects), and
    // each passes the news to every control it holds. A closed screen has
    // nothing to show for it; told, the thousands of controls of the
    // screens once opened made every later opening and closing slow.
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowBlocked || type == QEvent::WindowUnblocked) && !isVisible())
        return true;
    return QDialog::event(event);
}

QTabWidget *SectionScreen::addPageGroup(const QString &objectName)
{
    auto *group = new QTabWidget(groupHost_);
    group->setObjectName(objectName);
    group->setUsesScrollButtons(true);
    group->tabBar()->setExpanding(false);
    group->setVisible(groups_.empty());
    groupArea_->addWidget(group, 0, 0);
    groups_.push_back(group);
    return group;
}

namespace {
// A tab page. Its tab control gives every page the whole page area, so a
// page's height for a width decides nothing there; reported, it made each
// layout pass above the pages (every opening of a screen) measure the
// wrapped texts of every page of the group, again and again.
class TabPage : public QWidget {
public:
    bool hasHeightForWidth() const override { return false; }
};
} // namespace

QWidget *SectionScreen::addPage(QTabWidget *group, const QString &objectName, const QString &caption)
{
    auto *page = new TabPage;
    page->setObjectName(objectName);
    group->addTab(page, caption);
    return page;
}

QPushButton *SectionScreen::addSideButton(const QString &objectName, const QString &caption, QTabWidget *group)
{
    Q_ASSERT(panel_);
    auto *button = new QPushButton(caption, panel_);
    if (group) {
        // Pressed while its group shows; a press shows its group again.
        button->setCheckable(true);
        button->setChecked(group->isVisibleTo(this));
        sideButtons_.emplace_back(button, group);
        connect(button, &QPushButton::clicked, this, [this, group] { showGroup(group); });
    }
    button->setObjectName(objectName);
    button->setFixedSize(89, 81);
    // A caption wider than the square button gets a smaller font, so that it
    // is read whole.
    QFont font = button->font();
    while (QFontMetrics(font).horizontalAdvance(caption) > button->width() - 8 && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    button->setFont(font);
    plainButton(button);
    panelLayout_->insertWidget(panelLayout_->count() - 1, button);
    return button;
}

void SectionScreen::evenSideButtonFonts()
{
    if (!panel_)
        return;
    const QList<QPushButton *> buttons = panel_->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    if (buttons.isEmpty())
        return;
    QFont smallest = buttons.front()->font();
    for (QPushButton *button : buttons)
        if (button->font().pointSizeF() < smallest.pointSizeF())
            smallest = button->font();
    for (QPushButton *button : buttons)
        button->setFont(smallest);
}

void SectionScreen::nameGroupArea(const QString &objectName) { groupHost_->setObjectName(objectName); }

void SectionScreen::showGroup(QTabWidget *group)
{
    for (QTabWidget *g : groups_)
        g->setVisible(g == group);
    for (auto &[button, shows] : sideButtons_)
        button->setChecked(shows == group);
}

void SectionScreen::fitInto(QSize room)
{
    if (!scroll_ && clientSize_.height() <= room.height())
        return;
    if (!scroll_) {
        // The panel and the page groups move, unchanged, into a body of the
        // window's own size inside the scroll area.
        auto *body = new QWidget;
        body->setFixedSize(clientSize_);
        auto *row = new QHBoxLayout(body);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        for (QWidget *part : {panel_, groupHost_})
            if (part) {
                row->addWidget(part, part == groupHost_ ? 1 : 0);
                part->show();
            }
        scroll_ = new QScrollArea(this);
        scroll_->setObjectName(QStringLiteral("windowScroll"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setFocusPolicy(Qt::NoFocus);
        scroll_->setWidget(body);
        layout()->addWidget(scroll_);
    }
    // A scroll bar takes room from the other side.
    const int barWidth = scroll_->verticalScrollBar()->sizeHint().width();
    const int barHeight = scroll_->horizontalScrollBar()->sizeHint().height();
    bool down = clientSize_.height() > room.height();
    const bool across = clientSize_.width() + (down ? barWidth : 0) > room.width();
    down = down || (across && clientSize_.height() + barHeight > room.height());
    setFixedSize(std::min(clientSize_.width() + (down ? barWidth : 0), room.width()),
                 std::min(clientSize_.height() + (across ? barHeight : 0), room.height()));
}

void SectionScreen::addHint(QWidget *control, const QString &hint)
{
    hints_.emplace_back(control, hint);
    if (hintsOn_)
        control->setToolTip(hint);
}

void SectionScreen::setHintsOn()
{
    if (hintsOn_)
        return;
    hintsOn_ = true;
    for (auto &[control, hint] : hints_)
        if (control)
            control->setToolTip(hint);
}

void SectionScreen::hintsOnFocusInto(QWidget *group)
{
    connect(qApp, &QApplication::focusChanged, this, [this, group](QWidget *, QWidget *now) {
        if (now && group->isAncestorOf(now))
            setHintsOn();
    });
}

namespace {
int &hintTime()
{
    static int milliseconds = 0; // 0: the toolkit's own
    return milliseconds;
}
} // namespace

void setHintTime(int milliseconds)
{
    hintTime() = milliseconds;
    for (QWidget *w : QApplication::allWidgets())
        w->setToolTipDuration(milliseconds);
}

void applyHintTime(QWidget *screen)
{
    if (hintTime() <= 0)
        return;
    screen->setToolTipDuration(hintTime());
    for (QWidget *w : screen->findChildren<QWidget *>())
        w->setToolTipDuration(hintTime());
}

void prepareFirstShow(QWidget *window)
{
    window->ensurePolished();
    // Parents before children (findChildren lists them so): each layout
    // places its controls in the rectangle its parent's layout gave it.
    if (QLayout *layout = window->layout())
        layout->activate();
    for (QWidget *w : window->findChildren<QWidget *>())
        if (QLayout *layout = w->layout(); layout && w->isVisibleTo(window))
            layout->activate();
    // Drawn once, unseen, in strips: the glyphs of its texts and the style's
    // pictures are then at hand for the first frame.
    const QSize size = window->size();
    QImage strip(size.width(), 64, QImage::Format_ARGB32_Premultiplied);
    for (int top = 0; top < size.height(); top += strip.height()) {
        QPainter painter(&strip);
        window->render(&painter, QPoint(0, -top), QRegion(0, top, size.width(), strip.height()));
    }
}

void plainButton(QPushButton *button)
{
    button->setAutoDefault(false);
    button->setDefault(false);
}

} // namespace tes
