#pragma once
// The chronic alcohol intoxication score: the weights of the ticked signs
// (whole tenths, summed exactly) plus each laboratory value times its factor.
// Its verdict is graded by the page kit on the total as it is shown (15
// significant digits), so a total shown as "12,4" is graded as 12.4.

#include "framework/core/pagemodel.h"

#include <QChar>
#include <QString>

#include <vector>

namespace tes::gi {

// A laboratory value as typed, and what one unit of it adds to the score.
struct LabTerm {
    QString text; // empty: adds nothing
    double factor;
};

// The total. Reads every laboratory text first (with `sep`); a text that is
// not a number raises the conversion error, an infinite sum the overflow
// error.
double alcoholScore(long long signTenths, const std::vector<LabTerm> &labs, QChar sep);

inline const QString kAbuse = QStringLiteral("Пациент может считаться злоупотребляющим алкоголем!");
inline const QString kNoAbuse = QStringLiteral("              Пациент не злоупотребляет алкоголем!");

// The verdict written into `label`: abuse from 12.4 on, the score in the
// alarm look; below it, the clear look.
GradeTable alcoholVerdict(const QString &label);

} // namespace tes::gi
