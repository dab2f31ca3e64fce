#include "framework/widgets/calcpanels.h"

#include "framework/widgets/calcrun_widgets.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/style.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace tes {

namespace {
const QSize kResultSize{96, 19};
} // namespace

QLabel *makeResultLabel(const QString &name)
{
    QLabel *label = makeLabel(name, QString());
    label->setFixedSize(kResultSize);
    applyLook(label, Look::panelResult);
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
    QLabel *result = makeResultLabel(panel.label);
    ImageBox *icon = panel.icon.isEmpty() ? nullptr : new ImageBox(panel.icon);
    if (captionAbove) {
        grid->addWidget(caption, 0, 0, 1, 3);
        grid->addWidget(result, 1, 0);
        if (icon)
            grid->addWidget(icon, 1, 1);
        grid->setColumnStretch(2, 1);
    } else {
        grid->addWidget(caption, 0, 0);
        grid->addWidget(result, 0, 1);
        if (icon)
            grid->addWidget(icon, 0, 2);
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

} // namespace tes
