#pragma once
// The urinary system screen `Form8` and the gastrointestinal screen `Form9`.

#include <QDialog>
#include <memory>

namespace tes {
std::unique_ptr<QDialog> makeForm8();
std::unique_ptr<QDialog> makeForm9();
} // namespace tes
