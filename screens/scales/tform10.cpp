#include "screens/scales/tform10.h"

#include "framework/widgets/scorepage.h"
#include "framework/widgets/style.h"
#include "screens/scales/scales_data.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tes {

namespace {
struct PageName {
    const char *name;
    const char *caption;
};

// The pages in tab order.
const PageName kPages[] = {
    {"TabSheet12", "Жировая эмболия:"}, {"TabSheet10", "Сепсис:"},    {"TabSheet1", "SOFA:"},
    {"TabSheet2", "SAPS II:"},          {"TabSheet11", "MODS - II"},  {"TabSheet13", "ODIN"},
    {"TabSheet3", "ВПХ-СП:"},           {"TabSheet4", "LOD:"},        {"TabSheet5", "Критерии Голдмана:"},
    {"TabSheet6", "APACHE II:"},        {"TabSheet7", "APACHE III:"}, {"TabSheet14", "Механическая травма:"},
};

// A framed group of fixed lines that no event changes.
QGroupBox *legendGroup(const scales::Legend &legend)
{
    QGroupBox *group = makeGroup(QString(), legend.caption);
    auto *lines = new QVBoxLayout(group);
    for (const QString &line : legend.lines)
        lines->addWidget(makeLabel(QString(), line));
    return group;
}
} // namespace

TForm10::TForm10(QWidget *parent) : SectionScreen("Form10", "Различные шкалы расчетов:", QSize(1017, 704), true, parent)
{
    PageControl1 = addPageGroup("PageControl1");
    for (const PageName &p : kPages)
        pages_[p.name] = addPage(PageControl1, p.name, p.caption);

    sofa_ = new LiveScorePage(*this, page("TabSheet1"), scales::sofaPage());
    sofa_->layout()->addStretch();
    sofa_->layout()->addWidget(legendGroup(scales::sofaLegend()));

    saps2_ = new LiveScorePage(*this, page("TabSheet2"), scales::saps2Page());
    saps2_->layout()->addStretch();

    // The fat embolism page is the one shown at the first opening; later
    // openings show the page that was active at closing.
    PageControl1->setCurrentWidget(page("TabSheet12"));
}

int TForm10::sofaTotal() const { return sofa_->total(); }
int TForm10::saps2Total() const { return saps2_->total(); }

void TForm10::BitBtn2Click() { sofa_->reset(); }
void TForm10::BitBtn3Click() { saps2_->reset(); }

} // namespace tes
