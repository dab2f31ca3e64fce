// The infusion therapy screen: four calculator pages in one page group.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/infusion/infusion_names.h"
#include "screens/infusion/infusion_pages.h"
#include "screens/infusion/rules/infusion_rules.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
// Builds the screen table: one page group holding four pages. Each page gives its caption, its
// builder, search keywords, a description and its formula notations. The burns page adds a note in
// .mends, and the blood-loss and nutrition pages name the radio group that holds the patient's
// sex.
ScreenDef infusionScreen()
{
    using namespace infusion;
    // The builders listed here are the four functions declared in infusion_pages.h. The names come
    // from infusion_names.h, so they match the controls that those builders create.
    return {
        .name = names::screen,
        .caption = "Инфузионная терапия:",
        .size = {1016, 701},
        .panel = false,
        .groups =
            {{.name = names::pages,
              .pages =
                  {{.name = names::redfordPage,
                    .caption = "Номограмма Редфорда:",
                    .build = buildRedfordPage,
                    .keywords = {"Redford", "Редфорд", "номограмма"},
                    .about =
                        "Номограмма Редфорда: суточный объем инфузии по возрасту, массе тела и показателям пациента.",
                    .formulas = redfordNotations()},
                   {.name = names::burnsPage,
                    .caption = "Расчет объема инфузии при ожогах:",
                    .build = buildBurnsPage,
                    .keywords = {"ожог", "ожоги", "Parkland", "Паркленд", "burns"},
                    .about = "Объем инфузии при ожогах в первые сутки: у взрослых по Эвансу и по Муру, у детей по "
                             "Дэрроу — по массе тела и площади ожога.",
                    .mends =
                        {"Формула Эванса считает ожог более 50% поверхности тела как 50%: V в 1 сутки = 2 × "
                         "% ожога × масса + 2000 мл, коллоиды и кристаллоиды — по % ожога × масса. Формула Мура от "
                         "площади ожога не зависит."},
                    .formulas = burnsNotations()},
                   {.name = names::bloodLossPage,
                    .caption = "Возмещение кровопотери:",
                    .build = buildBloodLossPage,
                    .keywords = {"кровопотеря", "кровотечение", "blood loss"},
                    .about = "Возмещение кровопотери: объем и состав трансфузионных сред по величине кровопотери.",
                    .formulas = bloodLossNotations(),
                    .sexChoice = names::lossSex},
                   {.name = names::nutritionPage,
                    .caption = "Парентеральное питание:",
                    .build = buildNutritionPage,
                    .keywords = {"ПП", "питание", "parenteral nutrition"},
                    .about = "Парентеральное питание: суточная потребность в энергии, белках, жирах, углеводах и воде "
                             "и план их введения.",
                    .formulas = nutritionNotations(),
                    .sexChoice = names::nutritionSex}}}},
    };
}
} // namespace

// Both entry points call infusionScreen(), so the dialog and the table come from one definition,
// rebuilt on each call.
std::unique_ptr<QDialog> makeInfusionScreen() { return buildScreen(infusionScreen()); }
ScreenDef infusionScreenTable() { return infusionScreen(); }

} // namespace tes
