// The leader of a tally and the percentage shares.

#include "framework/core/tally.h"
#include "tests/core/test_util.h"

#include <gtest/gtest.h>

namespace tes::test {
namespace {

TEST(StrictLeader, OnlyACounterAboveAllOthersLeads)
{
    struct Case {
        std::vector<double> counters;
        std::optional<int> leader;
    };
    // Ties at the top and all-zero counters have no leader; a negative counter may still lead, as
    // with -1 against -2.
    const Case cases[] = {
        {{10, 2, 0, 0, 1}, 0},     {{1, 1, 0, 0, 0}, std::nullopt},
        {{0, 0, 0}, std::nullopt}, {{0, 3, 2, 3}, std::nullopt},
        {{0, 0, 0.5}, 2},          {{-1, -2}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(strictLeader(c.counters), c.leader);
}

TEST(Shares, TruncatedSharesAndTheErrorsOfAnEmptySum)
{
    const std::vector<double> s = shares({1, 1, 1});
    std::vector<int> shown;
    for (double v : s)
        shown.push_back(shownShare(v));
    // Shares are truncated, not rounded: each third shows as 33, so the three sum to 99.
    EXPECT_EQ(shown, (std::vector<int>{33, 33, 33}));
    // 10 of 13 is about 76.9%, shown as 76.
    EXPECT_EQ(shownShare(shares({10, 2, 0, 0, 1})[0]), 76);
    // Zero over a zero sum raises an invalid-operation error, while 2 and -2 divide nonzero
    // counters by a zero sum.
    EXPECT_EQ(errorOf([] { shares({0, 0, 0}); }), "Invalid floating point operation");
    EXPECT_EQ(errorOf([] { shares({2, -2}); }), "Floating point division by zero");
}

} // namespace
} // namespace tes::test
