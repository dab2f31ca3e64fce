// The severity scales screen: a plain left strip and twelve score pages.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/scales/apache_names.h"
#include "screens/scales/live_names.h"
#include "screens/scales/scales_names.h"
#include "screens/scales/scales_pages.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
ScreenDef scalesScreen()
{
    using namespace scales;
    return {
        .name = names::screen,
        .caption = "Различные шкалы расчетов:",
        .size = {1017, 704},
        .groups = {{.name = names::pages,
                    .pages = {{.name = names::fatPage, .caption = "Жировая эмболия:", .build = buildFatEmbolismPage},
                              {.name = names::sepsisPage, .caption = "Сепсис:", .build = buildSepsisPage},
                              {.name = names::sofa::page, .caption = "SOFA:", .build = buildSofaPage},
                              {.name = names::saps2::page, .caption = "SAPS II:", .build = buildSaps2Page},
                              {.name = names::modsPage, .caption = "MODS - II", .build = buildModsPage},
                              {.name = names::odinPage, .caption = "ODIN", .build = buildOdinPage},
                              {.name = names::vphPage, .caption = "ВПХ-СП:", .build = buildVphSpPage},
                              {.name = names::lodPage, .caption = "LOD:", .build = buildLodPage},
                              {.name = names::goldmanPage, .caption = "Критерии Голдмана:", .build = buildGoldmanPage},
                              {.name = names::apache2::page, .caption = "APACHE II:", .build = buildApache2Page},
                              {.name = names::apache3::page, .caption = "APACHE III:", .build = buildApache3Page},
                              {.name = names::traumaPage,
                               .caption = "Механическая травма:",
                               .build = buildMechanicalTraumaPage}},
                    // The fat embolism page is the one shown at the first
                    // opening; later openings show the page active at closing.
                    .active = names::fatPage}},
    };
}
} // namespace

std::unique_ptr<QDialog> makeScalesScreen() { return buildScreen(scalesScreen()); }

} // namespace tes
