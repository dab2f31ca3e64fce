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
        .groups = {{.name = "PageControl1",
                    .pages = {{.name = "TabSheet12",
                               .caption = "Жировая эмболия:",
                               .build = buildFatEmbolismPage,
                               .keywords = {"fat embolism", "ЖЭ"}},
                              {.name = "TabSheet10",
                               .caption = "Сепсис:",
                               .build = buildSepsisPage,
                               .keywords = {"sepsis", "SIRS", "ССВО", "септический шок"}},
                              {.name = "TabSheet1",
                               .caption = "SOFA:",
                               .build = buildSofaPage,
                               .keywords = {"SOFA", "СОФА", "Sequential Organ Failure Assessment"}},
                              {.name = "TabSheet2",
                               .caption = "SAPS II:",
                               .build = buildSaps2Page,
                               .keywords = {"SAPS", "SAPS 2", "САПС", "САПС 2"}},
                              {.name = "TabSheet11",
                               .caption = "MODS - II",
                               .build = buildModsPage,
                               .keywords = {"MODS", "МОДС", "MODS 2", "полиорганная недостаточность"}},
                              {.name = "TabSheet13",
                               .caption = "ODIN",
                               .build = buildOdinPage,
                               .keywords = {"ОДИН", "органная дисфункция и инфекция"}},
                              {.name = "TabSheet3",
                               .caption = "ВПХ-СП:",
                               .build = buildVphSpPage,
                               .keywords = {"ВПХ СП", "VPH-SP", "военно-полевая хирургия"}},
                              {.name = "TabSheet4",
                               .caption = "LOD:",
                               .build = buildLodPage,
                               .keywords = {"ЛОД", "Logistic Organ Dysfunction"}},
                              {.name = "TabSheet5",
                               .caption = "Критерии Голдмана:",
                               .build = buildGoldmanPage,
                               .keywords = {"Goldman", "Голдман", "Гольдман", "кардиальный риск"}},
                              {.name = "TabSheet6",
                               .caption = "APACHE II:",
                               .build = buildApache2Page,
                               .keywords = {"APACHE 2", "апаче 2", "апач 2", "апаче II"}},
                              {.name = "TabSheet7",
                               .caption = "APACHE III:",
                               .build = buildApache3Page,
                               .keywords = {"APACHE 3", "апаче 3", "апач 3", "апаче III"}},
                              {.name = "TabSheet14",
                               .caption = "Механическая травма:",
                               .build = buildMechanicalTraumaPage,
                               .keywords = {"травма", "trauma"}}},
                    // The fat embolism page is the one shown at the first
                    // opening; later openings show the page active at closing.
                    .active = "TabSheet12"}},
    };
}
} // namespace

std::unique_ptr<QDialog> makeScalesScreen() { return buildScreen(scalesScreen()); }
ScreenDef scalesScreenTable() { return scalesScreen(); }

} // namespace tes
