#pragma once
// Grading a score: the text of the band that a total falls in.

#include <QString>
#include <optional>
#include <vector>

namespace tes {

struct Grade {
    int low; // inclusive bounds
    int high;
    QString text; // leading spaces included
};

// The text of the first band holding `total`; none when no band holds it.
std::optional<QString> gradeOf(const std::vector<Grade> &grades, int total);

} // namespace tes
