/*
 * Computes, for score entries in time order, each entry's change from the previous and from the
 * first entry, whether each change reaches the marked rise, and which entry holds the stay's
 * maximum.
 */
#include "framework/core/course.h"

#include <cmath>

namespace tes::records {
namespace {

// A difference of decimal values as printed: 14.4 - 12.4 is 2, not
// 1.9999999999999982.
double difference(double later, double earlier) { return std::round((later - earlier) * 1e6) / 1e6; }

} // namespace

CourseChanges courseChanges(const std::vector<CoursePoint> &points, double markedRise)
{
    CourseChanges out;
    // Strict > keeps the earliest entry on ties: values 3, 5, 5 mark index 1.
    std::size_t top = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        CourseStep step{.at = points[i].at, .value = points[i].value};
        step.fromFirst = difference(points[i].value, points.front().value);
        // The first entry's change from itself is 0, so it is not a rise unless markedRise is 0 or
        // below.
        step.riseFromFirst = step.fromFirst >= markedRise;
        if (i > 0) {
            step.fromPrevious = difference(points[i].value, points[i - 1].value);
            // Only an increase counts: 2 then 4 is a rise with the default 2; a fall never is.
            step.riseFromPrevious = *step.fromPrevious >= markedRise;
        }
        if (points[i].value > points[top].value)
            top = i;
        out.steps.push_back(step);
    }
    // Empty input gives no steps and no maximum; the loop never runs, so points.front() is never
    // read.
    if (!out.steps.empty()) {
        out.steps[top].maximum = true;
        out.maximum = points[top].value;
    }
    return out;
}

} // namespace tes::records
