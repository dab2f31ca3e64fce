#pragma once
// The calculators' results as the help writes them: each result's formula in
// plain notation with named operands (the input page's fields and earlier
// results), one notation per sex or range where the formula differs. The
// help evaluates them from what the screen shows; a test holds every one
// equal to what the calculation run writes.

#include "framework/core/notation.h"

#include <vector>

namespace tes::calculators {

// Every result's notations, in the run's order. A result computed from a
// table (a coefficient by range) has a notation whose operand names the
// table and no control.
std::vector<calc::Notation> notations();

} // namespace tes::calculators
