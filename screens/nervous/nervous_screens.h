#pragma once
// The nervous system screen `Form2`.

#include <QDialog>
#include <memory>

namespace tes {
std::unique_ptr<QDialog> makeForm2();
} // namespace tes
