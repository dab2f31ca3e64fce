/*
 * Builds a dialog named Form7 with only a caption, a size and no panel.
 */
#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/infusion/infusion_screens.h"

namespace tes {

std::unique_ptr<QDialog> makeForm7()
{
    return buildScreen({.name = "Form7", .caption = "Инфузионная терапия:", .size = {1016, 700}, .panel = false});
}

} // namespace tes
