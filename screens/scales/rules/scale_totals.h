#pragma once
// Totals of the severity scales whose inputs do not simply add up. No widgets.

#include "framework/core/pagemodel.h"

#include <optional>

namespace tes::scales {

// SOFA: every organ's points once, the kidney scored once as the worse of the
// creatinine and the urine-output points.
std::optional<long long> sofaTotal(const kit::PageReading &reading);

// Goldman criteria: the points of every ticked criterion, except that the
// six signs of a poor general status count 3 once, and laparotomy or
// thoracotomy 3 once. The ectopic rhythm and the ventricular extrasystoles
// are criteria of their own, 7 points each.
std::optional<long long> goldmanTotal(const kit::PageReading &reading);

} // namespace tes::scales
