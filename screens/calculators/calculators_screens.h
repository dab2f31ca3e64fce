#pragma once
// The calculators screen `Form12`.

#include <QDialog>
#include <memory>

namespace tes {
std::unique_ptr<QDialog> makeForm12();
} // namespace tes
