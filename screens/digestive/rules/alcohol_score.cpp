/*
 * Computes the chronic alcohol intoxication total from the sign weights and laboratory terms, and
 * builds the two-grade verdict table that grades it.
 */
#include "screens/digestive/rules/alcohol_score.h"

#include "framework/core/errors.h"
#include "framework/core/numbers.h"

namespace tes::gi {

double alcoholScore(long long signTenths, const std::vector<LabTerm> &labs, QChar sep)
{
    double labSum = 0.0;
    for (const LabTerm &lab : labs)
        if (!lab.text.isEmpty())
            labSum = checked(labSum + checked(readFloat(lab.text, sep) * lab.factor));
    // The tenths are divided only here, after the laboratory sum. Example: signTenths 87 plus one
    // text "2,5" with factor 1.5 gives 8.7 + 3.75 = 12.45, which falls in the abuse grade.
    return checked(static_cast<double>(signTenths) / 10.0 + labSum);
}

GradeTable alcoholVerdict(const QString &label)
{
    constexpr double kThreshold = 12.4;
    return {.label = label,
            .grades = {{.where = below(kThreshold), .text = kNoAbuse, .look = Look::scoreClear},
                       {.where = atLeast(kThreshold), .text = kAbuse, .look = Look::scoreAlarm}}};
}

} // namespace tes::gi
