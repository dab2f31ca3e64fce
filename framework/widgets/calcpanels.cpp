/*
 * Builds result panels and their frames from ResultPanel and ResultFrame declarations, and reads
 * what they show back out as copy items. makeResultFrame puts its panels in a grid, then adds the
 * heading, the panels after it and, recursively, its inner frames. frameCopy walks the same
 * declaration in the same order and reads each panel through a WidgetSurface, using the object
 * names the builders set.
 */
#include "framework/widgets/calcpanels.h"

#include "framework/widgets/calcrun_widgets.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/style.h"
#include "framework/widgets/textlabel.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace tes {

namespace {
// Every result label gets this one fixed size, so results line up across panels and frames.
const QSize kResultSize{96, 19};

// A result the keyboard reaches (the focus ring shows where it is), its hint
// shown as it takes the focus from the keyboard. A tooltip goes at the next
// key event: after Tab, the hint shows once the key is released.
class ResultLabel : public TextLabel {
public:
    // StrongFocus makes a plain label a stop for both Tab and a click.
    ResultLabel() { setFocusPolicy(Qt::StrongFocus); }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        TextLabel::focusInEvent(event);
        // A mouse click gives the focus without popping the hint; any other focus reason shows it.
        if (event->reason() != Qt::MouseFocusReason)
            showHint();
    }
    void keyReleaseEvent(QKeyEvent *event) override
    {
        // Auto-repeat is skipped so that holding Tab does not redraw the tooltip on each repeat.
        if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && !event->isAutoRepeat())
            showHint();
        TextLabel::keyReleaseEvent(event);
    }

private:
    void showHint()
    {
        if (!toolTip().isEmpty())
            QToolTip::showText(mapToGlobal(QPoint(0, height())), toolTip(), this);
    }
};

void addPanels(const std::vector<ResultPanel> &panels, const WidgetSurface &shown, const QStringList &group,
               std::vector<CopyItem> &items)
{
    for (const ResultPanel &panel : panels) {
        // A panel whose result reads empty is left out of the copy.
        const QString value = resultText(Look::panelResult, shown.text(panel.label));
        if (value.isEmpty())
            continue;
        QStringList notes;
        if (!panel.icon.isEmpty())
            notes << pictureNote(shown.picture(panel.icon));
        notes << normNote(panel.normal);
        items.push_back({.caption = panel.caption, .value = value, .group = group, .unit = panel.unit, .notes = notes});
    }
}
} // namespace

QLabel *makeResultLabel(const QString &name, const QString &hint)
{
    auto *label = new ResultLabel;
    label->setObjectName(name);
    label->setFixedSize(kResultSize);
    applyLook(label, Look::panelResult);
    if (!hint.isEmpty()) {
        label->setToolTip(hint);
        label->setAccessibleDescription(hint);
    }
    return label;
}

QLabel *makeCaptionFor(const QString &control, const QString &text, bool wrap)
{
    QLabel *label = makeLabel(control + QStringLiteral("Caption"), text);
    label->setWordWrap(wrap);
    return label;
}

QWidget *makeResultPanel(const ResultPanel &panel, bool captionAbove)
{
    auto *host = new QWidget;
    auto *grid = new QGridLayout(host);
    grid->setContentsMargins(2, 1, 2, 1);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    QLabel *caption = makeCaptionFor(panel.label, panel.caption);
    QLabel *result = makeResultLabel(panel.label, panel.hint);
    caption->setBuddy(result); // the caption labels the result for a screen reader
    // A panel with no icon name gets no icon widget, so its icon cell stays empty.
    ImageBox *icon = panel.icon.isEmpty() ? nullptr : new ImageBox(panel.icon);
    if (captionAbove) {
        grid->addWidget(caption, 0, 0, 1, 3);
        grid->addWidget(result, 1, 0);
        if (icon)
            grid->addWidget(icon, 1, 1);
        // With the caption above, the caption spans all three columns and the empty third column
        // takes the spare width, keeping the result and the icon at the left.
        grid->setColumnStretch(2, 1);
    } else {
        grid->addWidget(caption, 0, 0);
        grid->addWidget(result, 0, 1);
        if (icon)
            grid->addWidget(icon, 0, 2);
        // With the caption to the left, the icon column keeps 16 pixels even without an icon, and
        // the caption takes the spare width.
        grid->setColumnMinimumWidth(2, 16);
        grid->setColumnStretch(0, 1);
    }
    return host;
}

QGroupBox *makeResultFrame(const ResultFrame &frame)
{
    QGroupBox *box = makeGroup(frame.name, frame.caption);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(0);
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    // There is always at least one column, so the division is defined. Panel i sits at row i /
    // columns, column i % columns: with 5 panels in 2 columns, panel 4 goes to row 2, column 0.
    const int columns = std::max(frame.columns, 1);
    for (std::size_t i = 0; i < frame.panels.size(); ++i)
        grid->addWidget(makeResultPanel(frame.panels[i], frame.captionAbove), static_cast<int>(i) / columns,
                        static_cast<int>(i) % columns);
    layout->addLayout(grid);
    if (!frame.heading.isEmpty()) {
        QLabel *heading = makeLabel(frame.headingName, frame.heading);
        applyLook(heading, Look::frameHeading);
        layout->addWidget(heading);
    }
    for (const ResultPanel &panel : frame.after)
        layout->addWidget(makeResultPanel(panel, frame.captionAbove));
    for (const ResultFrame &inner : frame.inner)
        layout->addWidget(makeResultFrame(inner));
    layout->addStretch();
    return box;
}

std::vector<CopyItem> frameCopy(const ResultFrame &frame, const WidgetSurface &shown, const QStringList &group)
{
    std::vector<CopyItem> items;
    // A blank caption adds no group level, so its panels stay in the outer group.
    const QStringList inFrame = frame.caption.trimmed().isEmpty() ? group : group + QStringList{frame.caption};
    addPanels(frame.panels, shown, inFrame, items);
    addPanels(frame.after, shown, frame.heading.isEmpty() ? inFrame : inFrame + QStringList{frame.heading}, items);
    for (const ResultFrame &inner : frame.inner) {
        // Inner frames nest in this frame's group, not in its heading's.
        const std::vector<CopyItem> more = frameCopy(inner, shown, inFrame);
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

} // namespace tes
