/*
 * Finds a differential-diagnosis page's leading conclusion and each conclusion's percentage share,
 * doing the arithmetic through checked and fdiv.
 */
#include "framework/core/tally.h"

#include "framework/core/errors.h"

#include <cmath>

namespace tes {

std::optional<int> strictLeader(const std::vector<double> &counters)
{
    // For example, {2, 5, 1} gives index 1, and {3, 5, 5} gives none. A single counter always
    // leads, since it is only compared with itself; no counters give none.
    for (std::size_t i = 0; i < counters.size(); ++i) {
        bool greatest = true;
        for (std::size_t j = 0; j < counters.size() && greatest; ++j)
            greatest = (i == j) || counters[i] > counters[j];
        if (greatest)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::vector<double> shares(const std::vector<double> &counters)
{
    double sum = 0.0;
    for (double c : counters)
        sum = checked(sum + c);
    std::vector<double> result;
    result.reserve(counters.size());
    for (double c : counters)
        result.push_back(fdiv(checked(c * 100.0), sum));
    return result;
}

// The share is truncated toward zero: 66.67 shows as 66.
int shownShare(double share) { return static_cast<int>(std::trunc(checked(share))); }

} // namespace tes
