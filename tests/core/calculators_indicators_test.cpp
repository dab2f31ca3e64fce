// The lookup tables of the haematologic intoxication index and the points of
// a urine specific gravity, at the limits of their ranges.

#include "screens/calculators/rules/indicators.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using tes::calculators::gravityPoints;
using tes::calculators::leucocyteCoefficient;
using tes::calculators::sedimentationCoefficient;

// One row of a lookup table: the value passed in and the result the lookup must give, where
// std::nullopt means the input lies outside every range and the lookup must return none.
struct Case {
    double input;
    std::optional<double> expected;
};

// Runs each case through the given lookup. If the lookup and the case disagree on whether a value
// came back, ASSERT_EQ returns from this void helper at once and the remaining cases are skipped.
// Only when both hold a value are the numbers compared, within a few units in the last place by
// EXPECT_DOUBLE_EQ. The input is streamed into each failure so the failing row can be found.
void expectTable(std::optional<double> (*lookUp)(double), std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        const std::optional<double> got = lookUp(c.input);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.input;
        // Dereferencing c.expected is sound here because the assertion above has already made its
        // presence match got's.
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.expected) << c.input;
        }
    }
}

TEST(LeucocyteCoefficient, InclusiveRangesWithGapsBetweenThem)
{
    expectTable(leucocyteCoefficient, {
                                          {0.9, std::nullopt},
                                          {1, 0.2},
                                          {2, 0.2},
                                          {2.05, std::nullopt},
                                          {2.1, 0.4},
                                          {3, 0.4},
                                          {3.1, 0.6},
                                          {4, 0.6},
                                          {4.1, 0.8},
                                          {5, 0.8},
                                          {5.05, std::nullopt},
                                          {5.1, 1.0},
                                          {8, 1.0},
                                          {8.1, 1.1},
                                          {9, 1.1},
                                          {9.1, 1.2},
                                          {10, 1.2},
                                          {10.1, 1.3},
                                          {11, 1.3},
                                          {11.1, 1.4},
                                          {12, 1.4},
                                          {12.1, 1.5},
                                          {13, 1.5},
                                          {13.1, 1.6},
                                          {14, 1.6},
                                          {14.1, 1.7},
                                          {15, 1.7},
                                          {15.1, 1.8},
                                          {16, 1.8},
                                          {16.1, 1.9},
                                          {17, 1.9},
                                          {17.1, 2.0},
                                          {18, 2.0},
                                          {18.1, 2.1},
                                          {19, 2.1},
                                          {19.1, 2.4},
                                          {20, 2.4},
                                          {20.1, 2.6},
                                          {21, 2.6},
                                          {21.1, 2.8},
                                          {22, 2.8},
                                          {22.1, 2.9},
                                          {23, 2.9},
                                          {23.1, 3.0},
                                          {24, 3.0},
                                          {24.1, 3.2},
                                          {25, 3.2},
                                          {25.1, 3.4},
                                          {26, 3.4},
                                          {26.1, 3.6},
                                          {27, 3.6},
                                          {27.1, 3.8},
                                          {28, 3.8},
                                          {28.1, 4.0},
                                          {29, 4.0},
                                          {29.05, std::nullopt},
                                          {29.1, std::nullopt},
                                          {-1, std::nullopt},
                                      });
}

// Every value up to 5, negatives included, gives 0.9. Above that the ranges are closed with whole
// bounds: 6 to 15, then steps of five from 16 up to 65. A half value that falls in a gap, such as
// 5.5 or 15.5, gives none, and so does anything past 65.
TEST(SedimentationCoefficient, FiveOrLessThenInclusiveRangesUpTo65)
{
    expectTable(
        sedimentationCoefficient,
        {
            {-3, 0.9},          {0, 0.9},  {5, 0.9},  {5.5, std::nullopt}, {6, 1.0},  {15, 1.0}, {15.5, std::nullopt},
            {16, 1.1},          {20, 1.1}, {21, 1.2}, {25, 1.2},           {26, 1.3}, {30, 1.3}, {31, 1.5},
            {35, 1.5},          {36, 1.7}, {40, 1.7}, {41, 1.9},           {45, 1.9}, {46, 2.1}, {50, 2.1},
            {51, 2.3},          {55, 2.3}, {56, 2.5}, {60, 2.5},           {61, 2.7}, {65, 2.7}, {65.5, std::nullopt},
            {66, std::nullopt},
        });
}

// A specific gravity written in thousands (1000 up to below 1100) or in units (1 up to below 1.1)
// gives the same points, the part above 1000 or 1: 1018 and 1.018 both give 18. Values outside
// both windows give none, including a bare 18 and zero. The unit form is expected to give 100 for
// 1.0999, not 99.9, while the thousands form keeps 1099.5 as 99.5.
TEST(GravityPoints, ThousandsOrUnitsElseNone)
{
    expectTable(gravityPoints, {
                                   {1018, 18},
                                   {1000, 0},
                                   {1099.5, 99.5},
                                   {1100, std::nullopt},
                                   {999, std::nullopt},
                                   {1.018, 18},
                                   {1.025, 25},
                                   {1.003, 3},
                                   {1, 0},
                                   {1.0999, 100},
                                   {1.1, std::nullopt},
                                   {0.999, std::nullopt},
                                   {18, std::nullopt},
                                   {0, std::nullopt},
                               });
}

} // namespace
