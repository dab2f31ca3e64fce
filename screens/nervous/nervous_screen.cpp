// The nervous system screen: four side buttons, each showing one of four
// page groups.

#include "framework/widgets/screen.h"
#include "framework/widgets/screendef.h"
#include "screens/nervous/nervous_data.h"
#include "screens/nervous/nervous_names.h"
#include "screens/screen_factories.h"

namespace tes {

namespace {
using namespace nervous;

ScreenDef nervousScreen()
{
    return {
        .name = names::screen,
        .caption = "Нервная система:",
        .size = {1016, 700},
        .sideButtons = {{.name = names::diagnosticsButton, .caption = "Диагностика", .shows = 0},
                        {.name = names::consciousnessButton, .caption = "Сознание", .shows = 1},
                        {.name = names::traumaButton, .caption = "Травма ЦНС", .shows = 2},
                        {.name = names::strokeButton, .caption = "ОНМК", .shows = 3}},
        .groups =
            {
                {.name = names::diagnosticsGroup,
                 .pages = {{.name = names::cordLevelPage,
                            .caption = "Определение уровня поражения спинного мозга",
                            .build = buildCordLevelPage},
                           {.name = names::peripheralPage,
                            .caption = "Поражение периферической н.с.",
                            .build = buildPeripheralPage},
                           {.name = names::spinalLevelsPage,
                            .caption = "Поражение спинного мозга на разных уровнях",
                            .build = buildSpinalLevelsPage},
                           {.name = names::csfPage,
                            .caption = "Исследование ликвора",
                            .build = buildCsfPage,
                            .keywords = {"ликвор", "CSF", "спинномозговая жидкость", "цереброспинальная жидкость",
                                         "люмбальная пункция"}}}},
                {.name = names::consciousnessGroup,
                 .pages =
                     {{.name = names::consciousnessPage,
                       .caption = "7 градаций состояния сознания:",
                       .build = buildConsciousnessPage,
                       .keywords = {"сознание", "кома", "сопор", "оглушение"}},
                      {.name = names::glasgowPage,
                       .caption = "Шкала ком Глазго:",
                       .build = buildGlasgowPage,
                       .keywords = {"GCS", "ШКГ", "Глазго", "Glasgow", "кома"}},
                      {.name = names::brainDeathPage,
                       .caption = "Критерии смерти мозга:",
                       .build = buildBrainDeathPage,
                       .keywords = {"смерть мозга", "brain death"}},
                      {.name = names::pupilsPage, .caption = "Состояния зрачков:", .build = buildPupilsPage},
                      {.name = names::herniationPage, .caption = "Признаки вклинения:", .build = buildHerniationPage},
                      {.name = names::transtentorialPage,
                       .caption = "Транстенториальное вклинение:",
                       .build = buildTranstentorialPage}}},
                {.name = names::traumaGroup,
                 .pages = {{.name = names::polytraumaPage,
                            .caption = "Ганноверский код политравм:",
                            .build = buildPolytraumaPage,
                            .keywords = {"политравма", "Hannover", "Ганновер"}},
                           {.name = names::traumaScorePage,
                            .caption = "Определение прогноза ЧМТ:",
                            .build = buildTraumaScorePage,
                            .keywords = {"ЧМТ", "черепно-мозговая травма", "прогноз ЧМТ"}},
                           {.name = names::deathCausesPage,
                            .caption = "Причины смерти с сочетанной ЧМТ:",
                            .build = buildDeathCausesPage},
                           {.name = names::compressionPage,
                            .caption = "Сдавление головного мозга:",
                            .build = buildCompressionPage}}},
                {.name = names::strokeGroup,
                 .pages = {{.name = names::strokePage,
                            .caption = "Диагностика инсультов:",
                            .build = buildStrokePage,
                            .keywords = {"инсульт", "stroke", "ОНМК"}},
                           {.name = names::strokeCharacterPage,
                            .caption = "Диагностика характера мозгового инсульта:",
                            .build = buildStrokeCharacterPage,
                            .keywords = {"инсульт", "геморрагический инсульт", "ишемический инсульт"}}}},
            },
    };
}
} // namespace

std::unique_ptr<QDialog> makeNervousScreen() { return buildScreen(nervousScreen()); }
ScreenDef nervousScreenTable() { return nervousScreen(); }

} // namespace tes
