#include "framework/widgets/screen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tes {

SectionScreen::SectionScreen(const QString &objectName, const QString &caption, QSize clientSize, bool withPanel,
                             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(objectName);
    setWindowTitle(caption);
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

QWidget *SectionScreen::addPage(QTabWidget *group, const QString &objectName, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(objectName);
    group->addTab(page, caption);
    return page;
}

QPushButton *SectionScreen::addSideButton(const QString &objectName, const QString &caption)
{
    Q_ASSERT(panel_);
    auto *button = new QPushButton(caption, panel_);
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

void plainButton(QPushButton *button)
{
    button->setAutoDefault(false);
    button->setDefault(false);
}

} // namespace tes
