#pragma once
// The calculation run of the calculators screen: its steps and indicators,
// page by page, in the run's order; the blister test and the hints of the
// result pages. Pure rules, no widgets.

#include "framework/core/calcrun.h"
#include "framework/core/reaction.h"
#include "screens/calculators/calc_names.h"

#include <optional>
#include <vector>

namespace tes::calculators {

// Every page's rows, in the run's order.
calc::CalcRun calculationRun();

// Every result of the result pages, page by page: its caption, icon, the
// block it sits in, its icon's grades and hint (its formula: the step that
// writes its label).
std::vector<calc::Indicator> indicators();

// The McClure-Aldrich blister test: the time a blister takes to resolve
// fills the daily infusion volume and the degree of dehydration.
calc::Reaction blisterTest();
// The hint of the blister test's selector.
QStringList blisterHint();

// Every hint of the result pages: a control and its text.
struct ControlHint {
    QString control;
    QString text;
};
std::vector<ControlHint> resultHints();

// "Общие + ОАК + БХ:": steps 1 to 16, 18 to 20, 36, 59 to 61 and 64 to 70,
// and its indicators.
std::vector<calc::Step> generalSteps();
std::vector<calc::Indicator> generalIndicators();

// "Моча:": steps 46 to 58, 62 and 63, and its indicators.
std::vector<calc::Step> urineSteps();
std::vector<calc::Indicator> urineIndicators();

// "ОЦК и белковый обмен:": steps 17 and 21 to 45, and its indicators.
std::vector<calc::Step> bloodVolumeSteps();
std::vector<calc::Indicator> bloodVolumeIndicators();

// Step 24: the weight share of blood volume for a haematocrit, at the nearest
// whole value; none outside 15–90.
std::optional<double> bloodVolumeShare(double haematocrit);

} // namespace tes::calculators
