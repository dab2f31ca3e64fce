#include "app/screen_table.h"

#include "app/tform13.h"
#include "screens/calculators/calculators_screens.h"
#include "screens/infusion/infusion_screens.h"
#include "screens/nervous/nervous_screens.h"
#include "screens/respiratory/respiratory_screens.h"
#include "screens/scales/scales_screens.h"
#include "screens/urinary_gi/urinary_gi_screens.h"

namespace tes {

namespace {
std::unique_ptr<QDialog> makeAbout() { return std::make_unique<TForm13>(); }
} // namespace

const std::vector<ScreenEntry> &screenTable()
{
    static const std::vector<ScreenEntry> table = {
        {.number = 2, .menuButton = "BitBtn7", .make = makeForm2},
        {.number = 3, .menuButton = "BitBtn1", .make = makeForm3},
        {.number = 4, .menuButton = {}, .make = makeForm4},
        {.number = 5, .menuButton = {}, .make = makeForm5},
        {.number = 6, .menuButton = "BitBtn2", .make = makeForm6},
        {.number = 7, .menuButton = "BitBtn3", .make = makeForm7},
        {.number = 8, .menuButton = "BitBtn4", .make = makeForm8},
        {.number = 9, .menuButton = "BitBtn5", .make = makeForm9},
        {.number = 10, .menuButton = "BitBtn6", .make = makeForm10},
        {.number = 12, .menuButton = "BitBtn8", .make = makeForm12},
        {.number = 13, .menuButton = "BitBtn9", .make = makeAbout},
    };
    return table;
}

} // namespace tes
