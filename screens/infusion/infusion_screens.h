#pragma once
// The infusion therapy screen `Form7`.

#include <QDialog>
#include <memory>

namespace tes {
std::unique_ptr<QDialog> makeForm7();
} // namespace tes
