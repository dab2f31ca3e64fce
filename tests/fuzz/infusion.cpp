// Fuzz target: the infusion therapy screen. One input drives one of its pages
// (the Redford nomogram, burns, blood loss, nutrition): every field takes a
// line as typed text, every selector, radio group and check box a choice,
// then the page's buttons are pressed in the order the input gives. No
// press may end in a crash, a sanitizer report, "nan"/"inf" on the page or
// an empty message.

#include "tests/fuzz/screen_fuzz.h"

std::vector<tes::Screen> tes::fuzz::fuzzedScreens() { return {tes::Screen::infusion}; }
