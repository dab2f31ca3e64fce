#include "app/screen_table.h"

#include "app/tform13.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
std::unique_ptr<QDialog> makeAbout() { return std::make_unique<TForm13>(); }
} // namespace

const std::vector<ScreenEntry> &screenTable()
{
    static const std::vector<ScreenEntry> table = {
        {.screen = Screen::nervous, .menuButton = "BitBtn7", .make = makeNervousScreen, .table = nervousScreenTable},
        {.screen = Screen::respiratory,
         .menuButton = "BitBtn1",
         .make = makeRespiratoryScreen,
         .table = respiratoryScreenTable},
        {.screen = Screen::pneumonia, .menuButton = {}, .make = makePneumoniaScreen, .table = pneumoniaScreenTable},
        {.screen = Screen::ventilation,
         .menuButton = {},
         .make = makeVentilationScreen,
         .table = ventilationScreenTable},
        {.screen = Screen::cardiovascular,
         .menuButton = "BitBtn2",
         .make = makeCardiovascularScreen,
         .table = cardiovascularScreenTable},
        {.screen = Screen::infusion, .menuButton = "BitBtn3", .make = makeInfusionScreen, .table = infusionScreenTable},
        {.screen = Screen::urinary, .menuButton = "BitBtn4", .make = makeUrinaryScreen, .table = urinaryScreenTable},
        {.screen = Screen::digestive,
         .menuButton = "BitBtn5",
         .make = makeDigestiveScreen,
         .table = digestiveScreenTable},
        {.screen = Screen::scales, .menuButton = "BitBtn6", .make = makeScalesScreen, .table = scalesScreenTable},
        {.screen = Screen::calculators,
         .menuButton = "BitBtn8",
         .make = makeCalculatorsScreen,
         .places = calculatorsPlaces},
        {.screen = Screen::about, .menuButton = "BitBtn9", .make = makeAbout},
    };
    return table;
}

} // namespace tes
