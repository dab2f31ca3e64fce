/*
 * Evaluates grade intervals and looks a value up in a table by scanning grades in declared order,
 * so the first grade that holds wins even where later intervals overlap it.
 */
#include "framework/core/grade.h"

namespace tes {

bool Interval::holds(double value) const
{
    // A NaN value fails both comparisons and lies in no interval; the infinite default ends, both
    // included, let anyValue hold even for ±infinity.
    const bool afterFrom = fromIncluded ? value >= from : value > from;
    const bool beforeTo = toIncluded ? value <= to : value < to;
    return afterFrom && beforeTo;
}

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

Interval below(double limit) { return {-kInf, limit, true, false}; }
Interval atMost(double limit) { return {-kInf, limit, true, true}; }
Interval above(double limit) { return {limit, kInf, false, true}; }
Interval atLeast(double limit) { return {limit, kInf, true, true}; }
Interval between(double lo, double hi) { return {lo, hi, true, true}; }
Interval fromUpTo(double lo, double hi) { return {lo, hi, true, false}; }
Interval exactly(double value) { return {value, value, true, true}; }
Interval anyValue() { return {}; }

const Grade *GradeTable::gradeOf(double value, bool female) const
{
    for (const Grade &grade : grades) {
        // A grade without a female interval uses its `where` for women too.
        const Interval &where = female && grade.female ? *grade.female : grade.where;
        if (where.holds(value))
            return &grade;
    }
    return nullptr;
}

QStringList GradeTable::lines() const
{
    QStringList all;
    for (const Grade &grade : grades)
        all << grade.lines;
    return all;
}

} // namespace tes
