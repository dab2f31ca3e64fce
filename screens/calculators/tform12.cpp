/*
 * Sets up the calculators screen: a SectionScreen named Form12 with a fixed caption and size.
 */
#include "screens/calculators/tform12.h"

namespace tes {

// Passes the form name, caption, a 1016 by 717 size and false to SectionScreen, and adds nothing
// of its own.
TForm12::TForm12(QWidget *parent) : SectionScreen("Form12", "Калькуляторы:", QSize(1016, 717), false, parent) {}

} // namespace tes
