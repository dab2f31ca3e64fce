// The urinary system screen: five tab pages of kidney differentials, no side
// buttons.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/screen_factories.h"
#include "screens/urinary/urinary_names.h"
#include "screens/urinary/urinary_pages.h"

namespace tes {

namespace {
ScreenDef urinaryScreen()
{
    using namespace kidney::names;
    return {
        .name = form,
        .caption = "Мочевыделительная система:",
        .size = {1016, 708},
        .panel = false,
        .groups =
            {{.name = pages,
              .pages = {{.name = exacerbationPage,
                         .caption = "Острый и хрон. гломерулонефрит",
                         .build = kidney::buildExacerbationPage},
                        {.name = pyelonephritisPage,
                         .caption = "Острый гломерулонефрит и пиелонефрит",
                         .build = kidney::buildPyelonephritisPage},
                        {.name = failureStasisPage,
                         .caption = "острый гломерулонефрит, ОПН, \"застояная почка\"",
                         .build = kidney::buildFailureStasisPage},
                        {.name = formsPage, .caption = "Формы хр. гломерулонефрита:", .build = kidney::buildFormsPage},
                        {.name = chronicPage,
                         .caption = "Хр. гломерулонефрит и хр. пиелонефрит",
                         .build = kidney::buildChronicPage}},
              // The five long tab captions wrap onto two rows.
              .tabsPerRow = 3}},
    };
}
} // namespace

std::unique_ptr<QDialog> makeUrinaryScreen() { return buildScreen(urinaryScreen()); }
ScreenDef urinaryScreenTable() { return urinaryScreen(); }

} // namespace tes
