/*
 * Builds the bare urinary system dialog Form8: caption and a 1016×700 size, panel off, no pages.
 */
#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/urinary_gi/urinary_gi_screens.h"

namespace tes {

std::unique_ptr<QDialog> makeForm8()
{
    return buildScreen({.name = "Form8", .caption = "Мочевыделительная система:", .size = {1016, 700}, .panel = false});
}

} // namespace tes
