#pragma once
// A score's course over a stay, as an intensivist reads it: each entry's
// change from the one before and from the first, a rise of 2 points or more
// marked (on SOFA, an acute organ dysfunction), and the worst value of the
// stay.

#include "framework/core/records.h"

#include <optional>
#include <vector>

namespace tes::records {

struct CourseStep {
    QDateTime at;
    double value = 0;
    std::optional<double> fromPrevious = {}; // none at the first entry
    double fromFirst = 0;
    bool riseFromPrevious = false; // up by `markedRise` or more since the entry before
    bool riseFromFirst = false;    // up by `markedRise` or more since the first entry
    bool maximum = false;          // the first entry at the stay's maximum
};

struct CourseChanges {
    std::vector<CourseStep> steps;
    std::optional<double> maximum = {}; // none for an empty course
};

constexpr double kMarkedRise = 2;

// The changes of a course in time order (as Store::totals and Store::course
// give it). Values are compared as the page shows them: tenths or
// hundredths that differ by 2 in print differ by 2 here.
CourseChanges courseChanges(const std::vector<CoursePoint> &points, double markedRise = kMarkedRise);

} // namespace tes::records
