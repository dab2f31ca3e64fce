#pragma once
// The stores of the reference pages' hover lists and the brain-death memo.

#include <QStringList>

namespace tes::nervous {

extern const QStringList kPeripheralStore;    // 49 lines
extern const QStringList kSpinalStore;        // 28 lines
extern const QStringList kConsciousnessStore; // 73 lines
extern const QStringList kPupilStore;         // 38 lines
extern const QStringList kBrainDeathLines;    // 44 lines

} // namespace tes::nervous
