#include "screens/digestive/rules/alcohol_score.h"

#include "framework/core/errors.h"
#include "framework/core/numbers.h"

namespace tes::gi {

AlcoholScore alcoholScore(long long signTenths, const std::vector<LabTerm> &labs, long long thresholdTenths, QChar sep)
{
    double labSum = 0.0;
    for (const LabTerm &lab : labs)
        if (!lab.text.isEmpty())
            labSum = checked(labSum + checked(readFloat(lab.text, sep) * lab.factor));
    const double total = checked(static_cast<double>(signTenths) / 10.0 + labSum);
    // Graded as shown: the shown text read back is the double nearest the
    // decimal the user reads, and 12.4 is compared with that.
    const double shown = readFloat(generalText(total, u'.'), u'.');
    return {.total = total, .abuse = shown >= static_cast<double>(thresholdTenths) / 10.0};
}

} // namespace tes::gi
