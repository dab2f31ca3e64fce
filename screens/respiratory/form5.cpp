/*
 * Builds the Form5 dialog, captioned with the ventilation abbreviation, at 1016 by 700, panel off,
 * no groups listed.
 */
#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/respiratory/respiratory_screens.h"

namespace tes {

std::unique_ptr<QDialog> makeForm5()
{
    return buildScreen({.name = "Form5", .caption = "ИВЛ", .size = {1016, 700}, .panel = false});
}

} // namespace tes
