/*
 * Builds the Form4 dialog, captioned as pneumonias, at 1016 by 700 with panel off and no groups
 * listed.
 */
#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/respiratory/respiratory_screens.h"

namespace tes {

std::unique_ptr<QDialog> makeForm4()
{
    return buildScreen({.name = "Form4", .caption = "Пневмонии:", .size = {1016, 700}, .panel = false});
}

} // namespace tes
