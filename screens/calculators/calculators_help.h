#pragma once
// What F1 tells of the calculators screen's pages: what each is for, its
// results' formulas (rules/notations.h) with their normal ranges, and where
// the calculators deliberately differ from the tables they were built from.

#include "framework/widgets/pagehelp.h"

namespace tes::calculators {

// Fills the help of the screen's pages (their names and captions given).
void describePages(ScreenHelp &help);

} // namespace tes::calculators
