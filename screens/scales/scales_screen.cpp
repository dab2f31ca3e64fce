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
                    .pages = {{.name = names::fatPage,
                               .caption = "Жировая эмболия:",
                               .build = buildFatEmbolismPage,
                               .keywords = {"fat embolism", "ЖЭ"}},
                              {.name = names::sepsisPage,
                               .caption = "Сепсис:",
                               .build = buildSepsisPage,
                               .keywords = {"sepsis", "SIRS", "ССВО", "септический шок"}},
                              {.name = names::sofa::page,
                               .caption = "SOFA:",
                               .build = buildSofaPage,
                               .keywords = {"SOFA", "СОФА", "Sequential Organ Failure Assessment"}},
                              {.name = names::saps2::page,
                               .caption = "SAPS II:",
                               .build = buildSaps2Page,
                               .keywords = {"SAPS", "SAPS 2", "САПС", "САПС 2"}},
                              {.name = names::modsPage,
                               .caption = "MODS - II",
                               .build = buildModsPage,
                               .keywords = {"MODS", "МОДС", "MODS 2", "полиорганная недостаточность"}},
                              {.name = names::odinPage,
                               .caption = "ODIN",
                               .build = buildOdinPage,
                               .keywords = {"ОДИН", "органная дисфункция и инфекция"}},
                              {.name = names::vphPage,
                               .caption = "ВПХ-СП:",
                               .build = buildVphSpPage,
                               .keywords = {"ВПХ СП", "VPH-SP", "военно-полевая хирургия"}},
                              {.name = names::lodPage,
                               .caption = "LOD:",
                               .build = buildLodPage,
                               .keywords = {"ЛОД", "Logistic Organ Dysfunction"}},
                              {.name = names::goldmanPage,
                               .caption = "Критерии Голдмана:",
                               .build = buildGoldmanPage,
                               .keywords = {"Goldman", "Голдман", "Гольдман", "кардиальный риск"}},
                              {.name = names::apache2::page,
                               .caption = "APACHE II:",
                               .build = buildApache2Page,
                               .keywords = {"APACHE 2", "апаче 2", "апач 2", "апаче II"}},
                              {.name = names::apache3::page,
                               .caption = "APACHE III:",
                               .build = buildApache3Page,
                               .keywords = {"APACHE 3", "апаче 3", "апач 3", "апаче III"}},
                              {.name = names::traumaPage,
                               .caption = "Механическая травма:",
                               .build = buildMechanicalTraumaPage,
                               .keywords = {"травма", "trauma"}}},
                    // The fat embolism page is the one shown at the first
                    // opening; later openings show the page active at closing.
                    .active = names::fatPage}},
    };
}
} // namespace

std::unique_ptr<QDialog> makeScalesScreen() { return buildScreen(scalesScreen()); }
ScreenDef scalesScreenTable() { return scalesScreen(); }

} // namespace tes
