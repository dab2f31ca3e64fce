#pragma once
// The loading splash, on screen while the rest of the program is built.

#include <QLabel>
#include <memory>

namespace tes {
// The splash window `Form11`, not yet shown.
std::unique_ptr<QLabel> makeSplash();
} // namespace tes
