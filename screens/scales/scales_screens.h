#pragma once
// The severity scales screen `Form10`.

#include <QDialog>
#include <memory>

namespace tes {
std::unique_ptr<QDialog> makeForm10();
} // namespace tes
