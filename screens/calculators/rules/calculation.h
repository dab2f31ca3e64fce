#pragma once
// The calculation run of the calculators screen: its rows with their icon
// ranges, page by page, in the run's order. Pure rules, no widgets.

#include "framework/core/calcrun.h"
#include "screens/calculators/calc_names.h"

#include <optional>
#include <vector>

namespace tes::calculators {

// Every page's rows, in the run's order.
calc::CalcRun calculationRun();

// "Общие + ОАК + БХ:": steps 1 to 16, 18 to 20, 36, 59 to 61 and 64 to 70,
// and their icons.
std::vector<calc::Step> generalSteps();
std::vector<calc::IconRow> generalIcons();

// "Моча:": steps 46 to 58, 62 and 63, and their icons.
std::vector<calc::Step> urineSteps();
std::vector<calc::IconRow> urineIcons();

// "ОЦК и белковый обмен:": steps 17 and 21 to 45, and their icons.
std::vector<calc::Step> bloodVolumeSteps();
std::vector<calc::IconRow> bloodVolumeIcons();

// Step 24: the weight share of blood volume for a haematocrit, at the nearest
// whole value; none outside 15–90.
std::optional<double> bloodVolumeShare(double haematocrit);

} // namespace tes::calculators
