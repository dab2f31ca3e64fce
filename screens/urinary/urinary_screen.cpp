// The urinary system screen: five tab pages of kidney differentials, no side
// buttons.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/screen_factories.h"
#include "screens/urinary/urinary_names.h"
#include "screens/urinary/urinary_pages.h"

namespace tes {

namespace {
// Describes the whole screen in one value: the dialog name and caption, a fixed 1016×708 size, the
// panel turned off, and a single tab group. Each of the group's five pages pairs an object name
// from kidney::names with a caption, a builder from urinary_pages.h and an about text.
ScreenDef urinaryScreen()
{
    using namespace kidney::names;
    // Designated initializers must follow the declaration order of ScreenDef's members, so a new
    // field has to go in its declared place.
    return {
        .name = form,
        .caption = "Мочевыделительная система:",
        .size = {1016, 708},
        .panel = false,
        .groups = {{.name = pages,
                    .pages = {{.name = exacerbationPage,
                               .caption = "Острый и хрон. гломерулонефрит",
                               .build = kidney::buildExacerbationPage,
                               .about = "Дифференциальная диагностика острого гломерулонефрита и обострения "
                                        "хронического: каждый признак голосует за одно из двух."},
                              {.name = pyelonephritisPage,
                               .caption = "Острый гломерулонефрит и пиелонефрит",
                               .build = kidney::buildPyelonephritisPage,
                               .about = "Дифференциальная диагностика острого гломерулонефрита и пиелонефрита: каждый "
                                        "признак голосует за одно из двух."},
                              {.name = failureStasisPage,
                               .caption = "острый гломерулонефрит, ОПН, \"застояная почка\"",
                               .build = kidney::buildFailureStasisPage,
                               .about = "Дифференциальная диагностика острого гломерулонефрита, острой почечной "
                                        "недостаточности и «застойной почки» по признакам."},
                              {.name = formsPage,
                               .caption = "Формы хр. гломерулонефрита:",
                               .build = kidney::buildFormsPage,
                               .about = "Клинические формы хронического гломерулонефрита по признакам: каждый "
                                        "выбранный признак голосует за свою форму."},
                              {.name = chronicPage,
                               .caption = "Хр. гломерулонефрит и хр. пиелонефрит",
                               .build = kidney::buildChronicPage,
                               .about = "Дифференциальная диагностика хронического гломерулонефрита и хронического "
                                        "пиелонефрита: каждый признак голосует за одно из двух."}},
                    // The five long tab captions wrap onto two rows.
                    .tabsPerRow = 3}},
    };
}
} // namespace

// Passes the description to buildScreen for a live dialog; the unique_ptr gives the caller
// ownership.
std::unique_ptr<QDialog> makeUrinaryScreen() { return buildScreen(urinaryScreen()); }
// Returns the same description without creating any widgets; each call builds the value afresh.
ScreenDef urinaryScreenTable() { return urinaryScreen(); }

} // namespace tes
