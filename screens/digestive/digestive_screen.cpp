// The gastrointestinal screen: three side buttons, each showing one page
// group (stomach and duodenum, intestine, liver).

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/digestive/digestive_names.h"
#include "screens/digestive/digestive_pages.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
ScreenDef digestiveScreen()
{
    using namespace gi;
    return {
        .name = names::screen,
        .caption = "Желудочно-кишечный тракт:",
        .size = {1016, 703},
        .groupPanel = names::groupPanel,
        .sideButtons = {{.name = names::stomachButton, .caption = "Желудок и 12п", .shows = 0},
                        {.name = names::intestineButton, .caption = "Б. кишечника", .shows = 1},
                        {.name = names::liverButton, .caption = "Б. печени", .shows = 2}},
        .groups =
            {
                {.name = names::stomachGroup,
                 .pages = {{.name = names::dyspepsiaPage,
                            .caption = "Функциональная дисп. и язв. болезнь",
                            .build = buildDyspepsiaPage},
                           {.name = names::ulcerPage,
                            .caption = "Доброкачеств. и злокачеств. язва желудка",
                            .build = buildUlcerPage}}},
                {.name = names::intestineGroup,
                 .pages = {{.name = names::enteritisPage,
                            .caption = "Хр. энтерит и Хр. неязвенный колит:",
                            .build = buildEnteritisPage},
                           {.name = names::insufficiencyPage,
                            .caption = "Энтеральная и панкреатическая недостаточность:",
                            .build = buildInsufficiencyPage},
                           {.name = names::dyskinesiaPage,
                            .caption = "Дискинезия толстой к-ки и хр. колит:",
                            .build = buildDyskinesiaPage}}},
                {.name = names::liverGroup,
                 .pages =
                     {{.name = names::hepatitisPage,
                       .caption = "Аутоиммунный и хр. гепатиты:",
                       .build = buildHepatitisPage},
                      {.name = names::cirrhosisPhasePage, .caption = "Фазы цирроза:", .build = buildCirrhosisPhasePage},
                      {.name = names::alcoholPage,
                       .caption = "Хр. алкогольная интоксикация:",
                       .build = buildAlcoholPage},
                      {.name = names::congestivePage,
                       .caption = "Цирроз и застойная печень:",
                       .build = buildCongestiveLiverPage}}},
            },
    };
}
} // namespace

std::unique_ptr<QDialog> makeDigestiveScreen() { return buildScreen(digestiveScreen()); }
ScreenDef digestiveScreenTable() { return digestiveScreen(); }

} // namespace tes
