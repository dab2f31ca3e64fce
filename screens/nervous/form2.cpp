// The nervous system screen: four side buttons, each showing one of four
// page groups.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "framework/widgets/tallypage.h"
#include "screens/nervous/nervous_data.h"
#include "screens/nervous/nervous_screens.h"

namespace tes {

namespace {
// The TabSheet3 entry below names this builder. It builds a TallyPage from nervous::csfPage() and
// keeps no pointer to it.
void buildCsfPage(SectionScreen &screen, QWidget *page) { new TallyPage(screen, page, nervous::csfPage()); }

// Describes the whole screen as data: a 1016 by 700 dialog, four side buttons and four page
// groups. Only the TabSheet3 page carries a build function; the others give just a name and a
// caption.
ScreenDef form2()
{
    // The shows numbers 0 to 3 line up with the positions of PageControl1 to PageControl4 in the
    // groups list below. A button and a group that belong together therefore have to move
    // together.
    return {
        .name = "Form2",
        .caption = "Нервная система:",
        .size = {1016, 700},
        .sideButtons = {{.name = "BitBtn1", .caption = "Диагностика", .shows = 0},
                        {.name = "BitBtn2", .caption = "Сознание", .shows = 1},
                        {.name = "BitBtn3", .caption = "Травма ЦНС", .shows = 2},
                        {.name = "BitBtn4", .caption = "ОНМК", .shows = 3}},
        .groups =
            {
                {.name = "PageControl1",
                 .pages = {{.name = "TabSheet1", .caption = "Определение уровня поражения спинного мозга"},
                           {.name = "TabSheet4", .caption = "Поражение периферической н.с."},
                           {.name = "TabSheet2", .caption = "Поражение спиного мозга на разных уровнях"},
                           {.name = "TabSheet3", .caption = "Исследование ликвора", .build = buildCsfPage}}},
                {.name = "PageControl2",
                 .pages = {{.name = "TabSheet5", .caption = "7 градаций состояния сознания:"},
                           {.name = "TabSheet6", .caption = "Шкала ком Глазго:"},
                           {.name = "TabSheet7", .caption = "Критерии смерти мозга:"},
                           {.name = "TabSheet8", .caption = "Состояния зрачков:"},
                           {.name = "TabSheet9", .caption = "Признаки вклинения:"},
                           {.name = "TabSheet10", .caption = "Транстенториальное вклинение:"}}},
                {.name = "PageControl3",
                 .pages = {{.name = "TabSheet11", .caption = "Ганноверский код политравм:"},
                           {.name = "TabSheet12", .caption = "Определение прогноза ЧМТ:"},
                           {.name = "TabSheet13", .caption = "Причины смерти с сочетанной ЧМТ:"},
                           {.name = "TabSheet16", .caption = "Сдавление головного мозга:"}}},
                {.name = "PageControl4",
                 .pages = {{.name = "TabSheet14", .caption = "Диагностика инсультов:"},
                           {.name = "TabSheet15", .caption = "Диагностика характера мозгового инсульта:"}}},
            },
    };
}
} // namespace

// Builds the description afresh on every call and returns the dialog made from it. The unique_ptr
// gives the caller sole ownership.
std::unique_ptr<QDialog> makeForm2() { return buildScreen(form2()); }

} // namespace tes
