// The gastrointestinal screen: three side buttons, each showing one page
// group (stomach and duodenum, intestine, liver).

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/digestive/digestive_names.h"
#include "screens/digestive/digestive_pages.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
// Describes the whole screen as one table: its caption, a fixed 1016 by 703 size, three side
// buttons, and three page groups with two, three and four pages, nine in all, one for each build
// function declared in digestive_pages.h. A side button's .shows is an index into .groups, so
// button 0 opens the stomach group, 1 the intestine group and 2 the liver group; reordering
// .groups without updating these indices would make a button open the wrong group. Each page entry
// pairs its tab-sheet alias with the function that fills it and with an about text.
ScreenDef digestiveScreen()
{
    using namespace gi;
    // Designated initializers must name the members of ScreenDef, and of each nested entry type,
    // in declaration order, or the table does not compile. Members not named here take their
    // default member initializers or are value-initialized.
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
                            .build = buildDyspepsiaPage,
                            .about = "Дифференциальная диагностика функциональной диспепсии и язвенной болезни: каждый "
                                     "признак голосует за одну из двух."},
                           {.name = names::ulcerPage,
                            .caption = "Доброкачеств. и злокачеств. язва желудка",
                            .build = buildUlcerPage,
                            .about = "Дифференциальная диагностика доброкачественной и злокачественной язвы желудка: "
                                     "каждый признак голосует за одну из двух."}}},
                {.name = names::intestineGroup,
                 .pages = {{.name = names::enteritisPage,
                            .caption = "Хр. энтерит и Хр. неязвенный колит:",
                            .build = buildEnteritisPage,
                            .about = "Дифференциальная диагностика хронического энтерита и хронического неязвенного "
                                     "колита: каждый признак голосует за одно из двух."},
                           {.name = names::insufficiencyPage,
                            .caption = "Энтеральная и панкреатическая недостаточность:",
                            .build = buildInsufficiencyPage,
                            .about = "Дифференциальная диагностика энтеральной и панкреатической недостаточности: "
                                     "каждый признак голосует за одну из двух."},
                           {.name = names::dyskinesiaPage,
                            .caption = "Дискинезия толстой к-ки и хр. колит:",
                            .build = buildDyskinesiaPage,
                            .about = "Дифференциальная диагностика дискинезии толстой кишки и хронического колита: "
                                     "каждый признак голосует за одно из двух."}}},
                {.name = names::liverGroup,
                 .pages = {{.name = names::hepatitisPage,
                            .caption = "Аутоиммунный и хр. гепатиты:",
                            .build = buildHepatitisPage,
                            .about = "Дифференциальная диагностика аутоиммунного и хронического вирусного гепатита: "
                                     "каждый признак голосует за один из двух."},
                           {.name = names::cirrhosisPhasePage,
                            .caption = "Фазы цирроза:",
                            .build = buildCirrhosisPhasePage,
                            .about = "Фаза цирроза печени по клиническим и лабораторным признакам: каждый выбранный "
                                     "признак голосует за свою фазу."},
                           {.name = names::alcoholPage,
                            .caption = "Хр. алкогольная интоксикация:",
                            .build = buildAlcoholPage,
                            .about = "Оценка злоупотребления алкоголем по клиническим признакам и лабораторным "
                                     "показателям: баллы признаков и взвешенные показатели крови складываются в сумму; "
                                     "от 12,4 — злоупотребление вероятно."},
                           {.name = names::congestivePage,
                            .caption = "Цирроз и застойная печень:",
                            .build = buildCongestiveLiverPage,
                            .about = "Дифференциальная диагностика цирроза печени и застойной печени: каждый признак "
                                     "голосует за одно из двух, с долями в процентах."}}},
            },
    };
}
} // namespace

// Each call builds a fresh table and passes it to buildScreen. The caller owns the returned dialog
// through the unique_ptr, and the dialog is destroyed when that pointer is reset or goes out of
// scope.
std::unique_ptr<QDialog> makeDigestiveScreen() { return buildScreen(digestiveScreen()); }
// Returns the same table without creating any widget, so a caller can check names, captions and
// page order on their own. Both functions read the one definition above, so the table and the
// built dialog cannot describe different screens.
ScreenDef digestiveScreenTable() { return digestiveScreen(); }

} // namespace tes
