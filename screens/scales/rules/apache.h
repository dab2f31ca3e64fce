#pragma once
// The APACHE II and APACHE III totals, from what their pages show.

#include "framework/core/pagemodel.h"

#include <QString>
#include <optional>

namespace tes::scales {

// APACHE II.
inline const QString kGlasgowMissing =
    QStringLiteral("Вы не указали баллы по шкале ком Глазго, было присвоено 15 баллов!");
inline const QString kGlasgowOutOfRange = QStringLiteral("Введите баллы по шкале ком Глазго от 3 до 15!");

// The Glasgow coma score typed into its field: a whole number 3-15 (blanks
// around it ignored); an empty field scores nothing and warns that 15 was
// taken.
inline const kit::FieldRule kGlasgowField{
    .low = 3, .high = 15, .outOfRange = kGlasgowOutOfRange, .whenEmpty = kGlasgowMissing};

// Every selector's points (the bicarbonate, declared superseded by the
// arterial pH, stands in for a missing pH), plus 15 - GCS when a score is
// typed (the field declared with kGlasgowField).
std::optional<long long> apache2Total(const kit::PageReading &reading);

// APACHE III.
// Acid-base points by pH row and pCO2 column, both in their selectors' item
// order (pH "< 7,19" … "> 7,60", pCO2 "< 25" … "> 49").
inline constexpr int kAcidBaseRows = 7;
inline constexpr int kAcidBaseColumns = 7;
extern const int kAcidBase[kAcidBaseRows][kAcidBaseColumns];

// The acid-base points; none unless both selectors show a choice.
std::optional<int> acidBasePoints(int phRow, int pco2Column);

// In hundredths: (every point selector's points + the acid-base points) ×
// the diagnosis factor of the ticked category row (in hundredths; 1 when no
// row is ticked). The check lists let one row be ticked at a time.
std::optional<long long> apache3Total(const kit::PageReading &reading);

} // namespace tes::scales
