#pragma once
// Totals of the severity scales whose inputs do not simply add up. No widgets.

#include "framework/core/pagemodel.h"

#include <optional>
#include <vector>

namespace tes::scales {

// SOFA's organs of more than one selector: the kidney, scored once as the
// worse of the creatinine and the urine-output points (every other organ has
// a selector of its own).
std::vector<kit::InputGroup> sofaOrgans();

// Goldman criteria: the points of every ticked criterion, except that the
// six signs of a poor general status count 3 once, and laparotomy or
// thoracotomy 3 once. The ectopic rhythm and the ventricular extrasystoles
// are criteria of their own, 7 points each.
std::optional<long long> goldmanTotal(const kit::PageReading &reading);

} // namespace tes::scales
