// The alcohol intoxication score: tenths summed exactly, laboratory terms
// added, and the verdict of the total as it is shown.

#include "screens/digestive/rules/alcohol_score.h"
#include "tests/core/test_util.h"

#include "framework/core/numbers.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tes::test {
namespace {

using gi::alcoholScore;
using gi::LabTerm;

constexpr long long kThreshold = 124;

std::vector<LabTerm> labs(const QString &gammaGt, const QString &ast, const QString &alp, const QString &mcv)
{
    return {{gammaGt, 0.016}, {ast, 0.006}, {alp, 0.01}, {mcv, 0.06}};
}

TEST(AlcoholScore, EveryTenthsSumIsGradedAsShown)
{
    // Every total the seventeen weights can reach (0.0 to 23.7): abuse from
    // 12.4 on, and the text shows the tenths exactly.
    for (long long tenths = 0; tenths <= 237; ++tenths) {
        const auto score = alcoholScore(tenths, labs("", "", "", ""), kThreshold, u',');
        EXPECT_EQ(score.abuse, tenths >= 124) << tenths;
        const QString expected =
            tenths % 10 == 0 ? QString::number(tenths / 10) : QString("%1,%2").arg(tenths / 10).arg(tenths % 10);
        EXPECT_EQ(generalText(score.total, u','), expected);
    }
}

TEST(AlcoholScore, LaboratoryTermsNearTheThreshold)
{
    struct Case {
        long long tenths;
        QStringList texts; // gamma-GT, AST, ALP, MCV
        QString shown;
        bool abuse;
    };
    const Case cases[] = {
        {103, {"", "", "", "90,5"}, "15,73", true},
        {0, {"775", "", "", ""}, "12,4", true},
        {4, {"", "", "1200", ""}, "12,4", true},
        {0, {"", "", "1239,99", ""}, "12,3999", false},
        {0, {"", "2066,6", "", ""}, "12,3996", false},
        {0, {"", "", "", "206,6667"}, "12,400002", true},
        {114, {"", "", "", "16,6666"}, "12,399996", false},
        {124, {"", "", "", "-0,0001"}, "12,399994", false},
        {0, {"100", "100", "100", "100"}, "9,2", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(str(c.shown));
        const auto score =
            alcoholScore(c.tenths, labs(c.texts[0], c.texts[1], c.texts[2], c.texts[3]), kThreshold, u',');
        EXPECT_EQ(generalText(score.total, u','), c.shown);
        EXPECT_EQ(score.abuse, c.abuse);
    }
}

TEST(AlcoholScore, EveryFieldIsReadBeforeAResult)
{
    EXPECT_EQ(errorOf([] { alcoholScore(124, labs("", "", "", "90.5"), kThreshold, u','); }),
              "'90.5' is not a valid floating point value");
    EXPECT_EQ(errorOf([] { alcoholScore(0, labs("abc", "", "", "1"), kThreshold, u','); }),
              "'abc' is not a valid floating point value");
    EXPECT_EQ(errorOf([] { alcoholScore(0, labs("", "inf", "", ""), kThreshold, u'.'); }),
              "'inf' is not a valid floating point value");
    EXPECT_EQ(errorOf([] { alcoholScore(0, labs("", "", "nan", ""), kThreshold, u'.'); }),
              "'nan' is not a valid floating point value");
    EXPECT_EQ(errorOf([] { alcoholScore(0, labs("1.5", "", "", ""), kThreshold, u'.'); }), "<no error>");
}

} // namespace
} // namespace tes::test
