/*
 * Builds the Form3 dialog, captioned as the respiratory system, at 1016 by 700 with panel off and
 * no groups listed.
 */
#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/respiratory/respiratory_screens.h"

namespace tes {

std::unique_ptr<QDialog> makeForm3()
{
    return buildScreen({.name = "Form3", .caption = "Дыхательная система:", .size = {1016, 700}, .panel = false});
}

} // namespace tes
