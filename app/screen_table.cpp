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
        {.screen = Screen::nervous, .menuButton = "BitBtn7", .make = makeNervousScreen},
        {.screen = Screen::respiratory, .menuButton = "BitBtn1", .make = makeRespiratoryScreen},
        {.screen = Screen::pneumonia, .menuButton = {}, .make = makePneumoniaScreen},
        {.screen = Screen::ventilation, .menuButton = {}, .make = makeVentilationScreen},
        {.screen = Screen::cardiovascular, .menuButton = "BitBtn2", .make = makeCardiovascularScreen},
        {.screen = Screen::infusion, .menuButton = "BitBtn3", .make = makeInfusionScreen},
        {.screen = Screen::urinary, .menuButton = "BitBtn4", .make = makeUrinaryScreen},
        {.screen = Screen::digestive, .menuButton = "BitBtn5", .make = makeDigestiveScreen},
        {.screen = Screen::scales, .menuButton = "BitBtn6", .make = makeScalesScreen},
        {.screen = Screen::calculators, .menuButton = "BitBtn8", .make = makeCalculatorsScreen},
        {.screen = Screen::about, .menuButton = "BitBtn9", .make = makeAbout},
    };
    return table;
}

} // namespace tes
