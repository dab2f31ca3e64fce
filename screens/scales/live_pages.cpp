// The SOFA and SAPS II pages: live totals.

#include "framework/widgets/pagekit.h"
#include "screens/scales/live_names.h"
#include "screens/scales/scales_data.h"
#include "screens/scales/scales_pages.h"

namespace tes::scales {

void buildSofaPage(SectionScreen &screen, QWidget *host)
{
    kit::PageDef def = sofaPage();
    // The fixed legend under everything, lines that no event changes.
    const Legend legend = sofaLegend();
    std::vector<kit::Place> lines;
    for (const QString &line : legend.lines)
        lines.push_back(kit::label({}, line));
    def.layout = kit::column({
        kit::inputsPlace(def),
        kit::resultsRow(def),
        kit::row({kit::stretch(0), kit::part(def.resetName), kit::stretch(0)}),
        kit::stretch(0),
        kit::frame({}, legend.caption, std::move(lines)),
    });
    new kit::Page(screen, host, std::move(def));
}

void buildSaps2Page(SectionScreen &screen, QWidget *host)
{
    kit::PageDef def = saps2Page();
    // The reset button a large square to the right of the total.
    def.layout = kit::column({
        kit::inputsPlace(def),
        kit::row({kit::stretch(0), kit::frame(def.totalGroup, def.totalCaption, {kit::part(def.totalLabel)}),
                  kit::atLeast(kit::part(def.resetName), 80, 80), kit::stretch(0)}),
        kit::stretch(0),
    });
    new kit::Page(screen, host, std::move(def));
}

} // namespace tes::scales
