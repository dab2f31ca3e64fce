// The infusion therapy screen: four calculator pages in one page group.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/infusion/infusion_names.h"
#include "screens/infusion/infusion_pages.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
ScreenDef infusionScreen()
{
    using namespace infusion;
    return {
        .name = names::screen,
        .caption = "Инфузионная терапия:",
        .size = {1016, 701},
        .panel = false,
        .groups = {{.name = names::pages,
                    .pages = {{.name = names::redfordPage,
                               .caption = "Номограмма Редфорда:",
                               .build = buildRedfordPage,
                               .keywords = {"Redford", "Редфорд", "номограмма"}},
                              {.name = names::burnsPage,
                               .caption = "Расчет объема инфузии при ожогах:",
                               .build = buildBurnsPage,
                               .keywords = {"ожог", "ожоги", "Parkland", "Паркленд", "burns"}},
                              {.name = names::bloodLossPage,
                               .caption = "Возмещение кровопотери:",
                               .build = buildBloodLossPage,
                               .keywords = {"кровопотеря", "кровотечение", "blood loss"}},
                              {.name = names::nutritionPage,
                               .caption = "Парентеральное питание:",
                               .build = buildNutritionPage,
                               .keywords = {"ПП", "питание", "parenteral nutrition"}}}}},
    };
}
} // namespace

std::unique_ptr<QDialog> makeInfusionScreen() { return buildScreen(infusionScreen()); }
ScreenDef infusionScreenTable() { return infusionScreen(); }

} // namespace tes
