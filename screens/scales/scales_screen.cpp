// The severity scales screen: a plain left strip and twelve score pages.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/scales/scales_pages.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
ScreenDef scalesScreen()
{
    using namespace scales;
    return {
        .name = "Form10",
        .caption = "Различные шкалы расчетов:",
        .size = {1017, 704},
        .groups =
            {{.name = "PageControl1",
              .pages = {{.name = "TabSheet12", .caption = "Жировая эмболия:", .build = buildFatEmbolismPage},
                        {.name = "TabSheet10", .caption = "Сепсис:", .build = buildSepsisPage},
                        {.name = "TabSheet1", .caption = "SOFA:", .build = buildSofaPage},
                        {.name = "TabSheet2", .caption = "SAPS II:", .build = buildSaps2Page},
                        {.name = "TabSheet11", .caption = "MODS - II", .build = buildModsPage},
                        {.name = "TabSheet13", .caption = "ODIN", .build = buildOdinPage},
                        {.name = "TabSheet3", .caption = "ВПХ-СП:", .build = buildVphSpPage},
                        {.name = "TabSheet4", .caption = "LOD:", .build = buildLodPage},
                        {.name = "TabSheet5", .caption = "Критерии Голдмана:", .build = buildGoldmanPage},
                        {.name = "TabSheet6", .caption = "APACHE II:", .build = buildApache2Page},
                        {.name = "TabSheet7", .caption = "APACHE III:", .build = buildApache3Page},
                        {.name = "TabSheet14", .caption = "Механическая травма:", .build = buildMechanicalTraumaPage}},
              // The fat embolism page is the one shown at the first
              // opening; later openings show the page active at closing.
              .active = "TabSheet12"}},
    };
}
} // namespace

std::unique_ptr<QDialog> makeScalesScreen() { return buildScreen(scalesScreen()); }

} // namespace tes
