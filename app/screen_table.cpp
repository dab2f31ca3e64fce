/*
 * Holds, in start-up order, the table of section screens that start-up and the menu walk: each
 * entry pairs a screen id with its menu button, its builder, and what the quick finder and F1
 * read. Pneumonia and ventilation have no menu button, so only another screen opens them.
 * Calculators gives places and help in place of a table, and About gives neither, so the finder
 * skips it and F1 shows the guide.
 */
#include "app/screen_table.h"
#include "app/app_names.h"

#include "app/about.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
// Wraps the About dialog in the same builder signature as the section screens, so it sits in the
// table like them.
std::unique_ptr<QDialog> makeAbout() { return std::make_unique<TForm13>(); }
} // namespace

const std::vector<ScreenEntry> &screenTable()
{
    // A function-local static, built on the first call and shared by every later one, so the order
    // of entries here is the building order.
    static const std::vector<ScreenEntry> table = {
        {.screen = Screen::nervous,
         .menuButton = names::menu::nervous,
         .make = makeNervousScreen,
         .table = nervousScreenTable},
        {.screen = Screen::respiratory,
         .menuButton = names::menu::respiratory,
         .make = makeRespiratoryScreen,
         .table = respiratoryScreenTable},
        {.screen = Screen::pneumonia, .menuButton = {}, .make = makePneumoniaScreen, .table = pneumoniaScreenTable},
        {.screen = Screen::ventilation,
         .menuButton = {},
         .make = makeVentilationScreen,
         .table = ventilationScreenTable},
        {.screen = Screen::cardiovascular,
         .menuButton = names::menu::cardiovascular,
         .make = makeCardiovascularScreen,
         .table = cardiovascularScreenTable},
        {.screen = Screen::infusion,
         .menuButton = names::menu::infusion,
         .make = makeInfusionScreen,
         .table = infusionScreenTable},
        {.screen = Screen::urinary,
         .menuButton = names::menu::urinary,
         .make = makeUrinaryScreen,
         .table = urinaryScreenTable},
        {.screen = Screen::digestive,
         .menuButton = names::menu::digestive,
         .make = makeDigestiveScreen,
         .table = digestiveScreenTable},
        {.screen = Screen::scales,
         .menuButton = names::menu::scales,
         .make = makeScalesScreen,
         .table = scalesScreenTable},
        {.screen = Screen::calculators,
         .menuButton = names::menu::calculators,
         .make = makeCalculatorsScreen,
         .places = calculatorsPlaces,
         .help = calculatorsHelp},
        {.screen = Screen::about, .menuButton = names::menu::about, .make = makeAbout},
    };
    return table;
}

} // namespace tes
