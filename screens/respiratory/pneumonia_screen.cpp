// The pneumonia screen, opened on top of the respiratory screen: two pages.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/respiratory/respiratory_names.h"
#include "screens/respiratory/respiratory_pages.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
namespace n = respiratory::names;

// Single definition of Form4, at 1016 by 685. It holds one page group with the severity and
// atypical pages, each carrying a build callback from pneumonia_pages.cpp, search keywords and an
// about text.
ScreenDef pneumoniaScreen()
{
    // Names come from respiratory::names, so the page and group names here are the same constants
    // pneumonia_pages.cpp uses for its controls.
    return {
        .name = n::pneumoniaScreen,
        .caption = "Пневмонии:",
        .size = {1016, 685},
        .panel = false,
        .groups = {{.name = n::pageGroup,
                    .pages = {{.name = n::severity::page,
                               .caption = "Степени тяжести пневмонии:",
                               .build = respiratory::buildSeverityPage,
                               .keywords = {"пневмония", "тяжесть пневмонии"},
                               .about = "Степень тяжести пневмонии по клиническим и лабораторным признакам: каждый "
                                        "выбранный признак голосует за свою степень."},
                              {.name = n::atypical::page,
                               .caption = "Атипичные пневмонии:",
                               .build = respiratory::buildAtypicalPage,
                               .keywords = {"атипичная пневмония", "микоплазма", "хламидия", "легионелла"},
                               .about = "Дифференциальная диагностика атипичных пневмоний по клиническим и "
                                        "лабораторным признакам: каждый выбранный признак голосует за возбудителя."}}}},
    };
}
} // namespace

// Builds the dialog from a definition made fresh on each call.
std::unique_ptr<QDialog> makePneumoniaScreen() { return buildScreen(pneumoniaScreen()); }
// Returns the same definition without building a dialog. Since this and makePneumoniaScreen both
// call pneumoniaScreen, the listed pages and the built dialog cannot differ.
ScreenDef pneumoniaScreenTable() { return pneumoniaScreen(); }

} // namespace tes
