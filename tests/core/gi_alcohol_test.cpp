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

// The verdict the page shows for a total, graded by the kit as the alcohol
// page declares it.
QString verdictOf(double total)
{
    const kit::FormulaResult result{.label = "score",
                                    .formula = [total](const calc::Values &) { return total; },
                                    .verdict = gi::alcoholVerdict("verdict")};
    calc::MapSurface surface;
    calc::Values values(surface);
    const kit::FormulaShown shown = kit::shownOf(result, values);
    return shown.grade ? shown.grade->text : QStringLiteral("<none>");
}

std::vector<LabTerm> labs(const QString &gammaGt, const QString &ast, const QString &alp, const QString &mcv)
{
    return {{gammaGt, 0.016}, {ast, 0.006}, {alp, 0.01}, {mcv, 0.06}};
}

TEST(AlcoholScore, EveryTenthsSumIsGradedAsShown)
{
    // Every total the seventeen weights can reach (0.0 to 23.7): abuse from
    // 12.4 on, and the text shows the tenths exactly.
    for (long long tenths = 0; tenths <= 237; ++tenths) {
        const double score = alcoholScore(tenths, labs("", "", "", ""), u',');
        EXPECT_EQ(verdictOf(score), tenths >= 124 ? gi::kAbuse : gi::kNoAbuse) << tenths;
        const QString expected =
            tenths % 10 == 0 ? QString::number(tenths / 10) : QString("%1,%2").arg(tenths / 10).arg(tenths % 10);
        EXPECT_EQ(generalText(score, u','), expected);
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
        const double score = alcoholScore(c.tenths, labs(c.texts[0], c.texts[1], c.texts[2], c.texts[3]), u',');
        EXPECT_EQ(generalText(score, u','), c.shown);
        EXPECT_EQ(verdictOf(score), c.abuse ? gi::kAbuse : gi::kNoAbuse);
    }
}

TEST(AlcoholScore, EveryFieldIsReadBeforeAResult)
{
    EXPECT_EQ(errorOf([] { alcoholScore(124, labs("", "", "", "90.5"), u','); }),
              "'90.5' is not a valid floating point value");
    EXPECT_EQ(errorOf([] { alcoholScore(0, labs("abc", "", "", "1"), u','); }),
              "'abc' is not a valid floating point value");
    EXPECT_EQ(errorOf([] { alcoholScore(0, labs("", "inf", "", ""), u'.'); }),
              "'inf' is not a valid floating point value");
    EXPECT_EQ(errorOf([] { alcoholScore(0, labs("", "", "nan", ""), u'.'); }),
              "'nan' is not a valid floating point value");
    EXPECT_EQ(errorOf([] { alcoholScore(0, labs("1.5", "", "", ""), u'.'); }), "<no error>");
}

} // namespace
} // namespace tes::test
