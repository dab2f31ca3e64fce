// The mechanical ventilation screen, opened on top of the respiratory screen:
// two reference pages.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/respiratory/respiratory_names.h"
#include "screens/respiratory/respiratory_pages.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
namespace n = respiratory::names;

// Describes the ventilation screen: two pages in one group, no side buttons, `.panel` switched
// off, and search keywords on the screen itself rather than on its pages as the respiratory screen
// has them.
ScreenDef ventilationScreen()
{
    return {
        .name = n::ventilationScreen,
        .caption = "ИВЛ",
        .size = {1016, 701},
        .panel = false,
        .groups = {{.name = n::pageGroup,
                    .pages = {{.name = n::indications::page,
                               .caption = "Показания к ИВЛ:",
                               .build = respiratory::buildIndicationsPage,
                               .about = "Общие показания к ИВЛ у больных в ОРИТ: наведите указатель или фокус на "
                                        "клинический признак, чтобы увидеть его пороговые значения."},
                              {.name = n::settings::page,
                               .caption = "Выбор параметров ИВЛ:",
                               .build = respiratory::buildSettingsPage,
                               .about = "Рекомендуемые параметры ИВЛ у взрослых и детей при некоторых патологических "
                                        "состояниях: справочные таблицы."}}}},
        .keywords = {"вентиляция", "ventilation"},
    };
}
} // namespace

// Each call builds a new dialog owned by the caller, while the table function returns the bare
// definition. Both start from ventilationScreen, so they cannot drift apart.
std::unique_ptr<QDialog> makeVentilationScreen() { return buildScreen(ventilationScreen()); }
ScreenDef ventilationScreenTable() { return ventilationScreen(); }

} // namespace tes
