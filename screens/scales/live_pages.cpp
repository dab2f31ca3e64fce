// The SOFA and SAPS II pages: live totals.

#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"
#include "screens/scales/live_names.h"
#include "screens/scales/scales_data.h"
#include "screens/scales/scales_pages.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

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

// The SAPS II reset button: a large square to the right of the total group.
void resetBesideTotal(kit::Page &page, const QString &total, const QString &reset)
{
    QWidget *frame = page.label(total)->parentWidget();
    QWidget *button = page.control(reset);
    button->setMinimumSize(80, 80);
    for (int i = 0; i < page.layout()->count(); ++i)
        if (auto *row = qobject_cast<QBoxLayout *>(page.layout()->itemAt(i)->layout()))
            if (const int at = row->indexOf(frame); at >= 0) {
                row->insertWidget(at + 1, button);
                return;
            }
}
} // namespace

void buildSofaPage(SectionScreen &screen, QWidget *host)
{
    auto *sofa = new kit::Page(screen, host, sofaPage());
    sofa->layout()->addWidget(legendGroup(sofaLegend()));
}

void buildSaps2Page(SectionScreen &screen, QWidget *host)
{
    auto *saps2 = new kit::Page(screen, host, saps2Page());
    resetBesideTotal(*saps2, names::saps2::total, names::saps2::reset);
}

} // namespace tes::scales
