// Formulas of the organ-dysfunction pages: the pressure-adjusted heart rate,
// the ODIN probability of death and the LOD mortality texts.

#include "framework/core/errors.h"
#include "framework/core/numbers.h"
#include "screens/scales/rules/organ_scores.h"
#include "tests/core/test_util.h"

#include <gtest/gtest.h>

namespace {

using namespace tes;
using namespace tes::scales;
using tes::test::errorOf;
using tes::test::str;

std::string fixed(double value, int precision, int decimals)
{
    return str(fixedText(value, precision, decimals, QChar(u',')));
}

TEST(PressureAdjustedHeartRate, PulseOverMeanPressureTimesCvp)
{
    // Mean 80 + 40 / 3; 90 / 93,33… × 10.
    EXPECT_EQ(fixed(pressureAdjustedHeartRate(120, 80, 90, 10), 5, 1), "9,6");
    // 90 / 40 × 1 is exactly 2,25: the tie goes away from zero.
    EXPECT_EQ(pressureAdjustedHeartRate(40, 40, 90, 1), 2.25);
    EXPECT_EQ(fixed(pressureAdjustedHeartRate(40, 40, 90, 1), 5, 1), "2,3");
    EXPECT_DOUBLE_EQ(meanPressure(20, -10), 0.0);
}

TEST(PressureAdjustedHeartRate, ZeroMeanPressureAndOverflowRaise)
{
    EXPECT_EQ(errorOf([] { pressureAdjustedHeartRate(0, 0, 90, 10); }), str(errtext::kDivByZero));
    EXPECT_EQ(errorOf([] { pressureAdjustedHeartRate(20, -10, 90, 10); }), str(errtext::kDivByZero));
    EXPECT_EQ(errorOf([] { pressureAdjustedHeartRate(0, 0, 0, 10); }), str(errtext::kInvalidOp));
    EXPECT_EQ(errorOf([] { pressureAdjustedHeartRate(1, 1, 1e308, 1e308); }), str(errtext::kOverflow));
}

TEST(OdinDeath, LogisticOfTheCoefficientSum)
{
    struct Case {
        long long hundredths;
        const char *shows;
    } cases[] = {
        {0, "2,7"},    // nothing ticked
        {109, "7,6"},  // lungs
        {641, "94,4"}, // all seven systems
        {356, "49,3"}, // kidneys, blood, neurology, infection: 49,2500562…
        {360, "50,2"}, // kidneys, liver, blood, neurology: 50,2499979…, rounded once
    };
    for (const Case &c : cases)
        EXPECT_EQ(fixed(odinDeathPercent(c.hundredths), 4, 1), c.shows) << c.hundredths;
}

TEST(LodMortality, BandsFollowThePublishedEquationRoundedOnce)
{
    const std::vector<Grade> bands = lodMortalityBands();
    GradeTable table{.label = "Label13", .grades = bands};
    for (long long total = 0; total <= 22; ++total) {
        const Grade *band = table.gradeOf(total);
        ASSERT_NE(band, nullptr) << total;
        EXPECT_EQ(str(band->text), fixed(lodMortalityPercent(total), 4, 1) + "%") << total;
    }
    // Six organs at their worst make 22: no band above it.
    EXPECT_EQ(table.gradeOf(23), nullptr);
    EXPECT_EQ(table.gradeOf(-1), nullptr);
    EXPECT_EQ(str(table.gradeOf(4)->text), "15,0%");
    EXPECT_EQ(str(table.gradeOf(5)->text), "21,1%");
}

} // namespace
