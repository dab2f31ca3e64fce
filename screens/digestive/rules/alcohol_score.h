#pragma once
// The chronic alcohol intoxication score: the weights of the ticked signs
// (whole tenths, summed exactly) plus each laboratory value times its factor.
// The verdict is that of the total as it is shown (15 significant digits), so
// a total shown as "12,4" is graded as 12.4.

#include <QChar>
#include <QString>

#include <vector>

namespace tes::gi {

// A laboratory value as typed, and what one unit of it adds to the score.
struct LabTerm {
    QString text; // empty: adds nothing
    double factor;
};

struct AlcoholScore {
    double total;
    bool abuse; // the total shown is at or above the threshold
};

// Reads every laboratory text first (with `sep`); a text that is not a
// number raises the conversion error, an infinite sum the overflow error.
AlcoholScore alcoholScore(long long signTenths, const std::vector<LabTerm> &labs, long long thresholdTenths, QChar sep);

} // namespace tes::gi
