#pragma once
// The respiratory screen `Form3`, the pneumonia screen `Form4` and the
// mechanical ventilation screen `Form5` (opened from `Form3`), and the
// cardiovascular screen `Form6`.

#include <QDialog>
#include <memory>

namespace tes {
std::unique_ptr<QDialog> makeForm3();
std::unique_ptr<QDialog> makeForm4();
std::unique_ptr<QDialog> makeForm5();
std::unique_ptr<QDialog> makeForm6();
} // namespace tes
