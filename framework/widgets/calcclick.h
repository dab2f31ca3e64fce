#pragma once
// Click-to-empty fields as declared behaviour: a left click released inside
// a declared line edit empties it, always or only while it still shows its
// prompt (calc::ClickToEmpty). The rules hold for as long as `root` lives.

#include "framework/core/calc.h"

#include <vector>

class QLineEdit;
class QWidget;

namespace tes {

// Installs one filter on the declared fields below `root`; a field the
// window does not hold is a fault of the table (std::logic_error).
void installClickToEmpty(QWidget *root, const std::vector<calc::ClickToEmpty> &rules);
// The rule on one field (its `field` name unused).
void installClickToEmpty(QLineEdit *edit, const calc::ClickToEmpty &rule);

} // namespace tes
