#pragma once
// Tallies of a differential-diagnosis page: counters, the leading conclusion
// and the percentage shares.

#include <optional>
#include <vector>

namespace tes {

struct Vote {
    int counter; // 0-based index of the conclusion
    double weight = 1.0;
};

// The conclusion whose counter is strictly greater than every other counter;
// none on a tie at the top (or when every counter is 0 with two or more).
std::optional<int> strictLeader(const std::vector<double> &counters);

// Each counter's share: counter * 100 / sum, in the page's order. A zero sum
// raises the floating errors of the division (0/0 invalid, x/0 division by zero).
std::vector<double> shares(const std::vector<double> &counters);

// What a share shows: its integer part, as decimal integer text.
// Progress bars take the same integer, kept within 0..100.
int shownShare(double share);

} // namespace tes
