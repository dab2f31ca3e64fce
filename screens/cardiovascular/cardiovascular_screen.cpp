// The cardiovascular screen: three side buttons, each showing one page group
// (heart failure, angina, myocardial infarction).

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/cardiovascular/cardiovascular_names.h"
#include "screens/cardiovascular/cardiovascular_pages.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
// Builds the whole cardiovascular screen description as one value. Both the factory and the table
// accessor below call it, and each call constructs a new ScreenDef.
ScreenDef cardiovascularScreen()
{
    using namespace cardio::names;
    // A side button's shows value indexes into groups, so reordering groups without updating shows
    // would make a button open the wrong group. The two groups with two pages name the page that
    // starts active; the heart failure group has one page and sets none. Only the heart failure
    // page supplies keywords. Designated initialisers must keep the declaration order of
    // ScreenDef's fields.
    return {
        .name = form,
        .caption = "Сердечно-сосудистая система:",
        .size = {1016, 701},
        .groupPanel = groupPanel,
        .sideButtons = {{.name = heartFailureButton, .caption = "СН", .shows = 0},
                        {.name = anginaButton, .caption = "Стенокардия", .shows = 1},
                        {.name = infarctionButton, .caption = "ИМ", .shows = 2}},
        .groups =
            {
                {.name = heartFailureGroup,
                 .pages = {{.name = heartFailurePage,
                            .caption = "СН:",
                            .build = cardio::buildHeartFailurePage,
                            .keywords = {"NYHA", "Killip", "Киллип", "сердечная недостаточность", "ХСН", "ОСН"},
                            .about = "Классы сердечной недостаточности по NYHA и по Killip: выберите признаки, "
                                     "страница называет класс."}}},
                {.name = anginaGroup,
                 .pages = {{.name = exertionalPage,
                            .caption = "Вазоспастическая и стенокардия напряжения:",
                            .build = cardio::buildExertionalPage,
                            .about = "Дифференциальная диагностика вазоспастической стенокардии и стенокардии "
                                     "напряжения: каждый признак голосует за одну из двух."},
                           {.name = microvascularPage,
                            .caption = "Микроваскулярная и атеросклеротическая стенокардия:",
                            .build = cardio::buildMicrovascularPage,
                            .about = "Дифференциальная диагностика микроваскулярной и атеросклеротической стенокардии: "
                                     "каждый признак голосует за одну из двух."}},
                 .active = exertionalPage},
                {.name = infarctionGroup,
                 .pages = {{.name = ecgPage,
                            .caption = "ЭКГ при ТЭЛА и заднедиафрагмальном ИМ:",
                            .build = cardio::buildEcgPage,
                            .about = "ЭКГ-признаки, отличающие ТЭЛА от заднедиафрагмального инфаркта миокарда: каждый "
                                     "признак голосует за одно из двух."},
                           {.name = asthmaPage,
                            .caption = "Сердечная и бронхиальная астма:",
                            .build = cardio::buildAsthmaPage,
                            .about = "Дифференциальная диагностика сердечной и бронхиальной астмы: каждый признак "
                                     "голосует за одну из двух."}},
                 .active = asthmaPage},
            },
    };
}
} // namespace

// Turns the description into a dialog through buildScreen; the caller owns the returned dialog
// through the unique_ptr.
std::unique_ptr<QDialog> makeCardiovascularScreen() { return buildScreen(cardiovascularScreen()); }
// Returns the description itself, with no widgets built.
ScreenDef cardiovascularScreenTable() { return cardiovascularScreen(); }

} // namespace tes
