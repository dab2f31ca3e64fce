/*
 * Returns the text of the first band, in order, whose inclusive bounds contain the total.
 */
#include "framework/core/grading.h"

namespace tes {

std::optional<QString> gradeOf(const std::vector<Grade> &grades, int total)
{
    for (const Grade &g : grades)
        if (total >= g.low && total <= g.high)
            return g.text;
    return std::nullopt;
}

} // namespace tes
