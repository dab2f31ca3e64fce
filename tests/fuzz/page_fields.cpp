// Fuzz target: every page with a typed field on the screens other than the
// infusion and calculators screens (which have targets of their own):
// APACHE II's Glasgow score, the alcohol score's laboratory values, the PAR
// calculator under MODS, the ventilation and heart-failure fields, and any
// page that gets a field later. One input drives one such page as the
// infusion target does: fields typed, choices made, buttons pressed, the
// page checked after every press.

#include "tests/fuzz/screen_fuzz.h"

std::vector<tes::Screen> tes::fuzz::fuzzedScreens()
{
    using tes::Screen;
    return {Screen::nervous,        Screen::respiratory, Screen::pneumonia, Screen::ventilation,
            Screen::cardiovascular, Screen::urinary,     Screen::digestive, Screen::scales};
}
