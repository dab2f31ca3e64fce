/*
 * Builds the Form6 dialog, captioned as the cardiovascular system, at 1016 by 700 with panel off
 * and no groups listed.
 */
#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/respiratory/respiratory_screens.h"

namespace tes {

std::unique_ptr<QDialog> makeForm6()
{
    return buildScreen(
        {.name = "Form6", .caption = "Сердечно-сосудистая система:", .size = {1016, 700}, .panel = false});
}

} // namespace tes
