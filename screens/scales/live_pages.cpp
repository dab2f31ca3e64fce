// The SOFA and SAPS II pages: live totals.

#include "framework/widgets/scorepage.h"
#include "framework/widgets/style.h"
#include "screens/scales/scales_data.h"
#include "screens/scales/scales_pages.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace tes::scales {

namespace {
// A framed group of fixed lines that no event changes.
QGroupBox *legendGroup(const Legend &legend)
{
    QGroupBox *group = makeGroup(QString(), legend.caption);
    auto *lines = new QVBoxLayout(group);
    for (const QString &line : legend.lines)
        lines->addWidget(makeLabel(QString(), line));
    return group;
}
} // namespace

void buildSofaPage(SectionScreen &screen, QWidget *page)
{
    auto *sofa = new LiveScorePage(screen, page, sofaPage());
    sofa->layout()->addStretch();
    sofa->layout()->addWidget(legendGroup(sofaLegend()));
}

void buildSaps2Page(SectionScreen &screen, QWidget *page)
{
    auto *saps2 = new LiveScorePage(screen, page, saps2Page());
    saps2->layout()->addStretch();
}

} // namespace tes::scales
