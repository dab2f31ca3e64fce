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

// Describes the whole screen as data: the side buttons, the four page groups and, for each page,
// its object name, tab caption, builder function and help text. A fresh ScreenDef is built and
// returned by value on every call, so each caller gets its own definition.
ScreenDef nervousScreen()
{
    // Each side button's shows value is a zero-based index into groups, in the order the groups
    // are listed. For example, strokeButton's 3 picks the fourth entry, strokeGroup. Reordering or
    // inserting a group changes what every later index points at, so edit the buttons and the
    // groups together. Every build entry is one of the functions declared in nervous_data.h. Only
    // the Glasgow page lists sources. Pages without keywords or sources leave those members
    // value-initialised by the designated initialiser.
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
                            .build = buildCordLevelPage,
                            .about = "Уровень неповрежденного спинного мозга по сохраненным движениям и по зонам "
                                     "сохраненной болевой чувствительности: справочные списки."},
                           {.name = names::peripheralPage,
                            .caption = "Поражение периферической н.с.",
                            .build = buildPeripheralPage,
                            .about = "Признаки компрессии корешков шейного и пояснично-крестцового отделов: наведите "
                                     "указатель или фокус на корешок, чтобы увидеть его признаки."},
                           {.name = names::spinalLevelsPage,
                            .caption = "Поражение спинного мозга на разных уровнях",
                            .build = buildSpinalLevelsPage,
                            .about = "Признаки поражения спинного мозга на разных уровнях, от верхнешейного отдела до "
                                     "конского хвоста: наведите указатель или фокус на уровень."},
                           {.name = names::csfPage,
                            .caption = "Исследование ликвора",
                            .build = buildCsfPage,
                            .keywords = {"ликвор", "CSF", "спинномозговая жидкость", "цереброспинальная жидкость",
                                         "люмбальная пункция"},
                            .about = "Дифференциальная диагностика заболеваний ЦНС по анализу ликвора: каждый "
                                     "выбранный признак голосует за заболевания, которым он свойствен; «Расчет» "
                                     "называет ведущее заболевание и доли в процентах."}}},
                {.name = names::consciousnessGroup,
                 .pages =
                     {{.name = names::consciousnessPage,
                       .caption = "7 градаций состояния сознания:",
                       .build = buildConsciousnessPage,
                       .keywords = {"сознание", "кома", "сопор", "оглушение"},
                       .about = "Семь градаций состояния сознания, от ясного до запредельной комы: наведите указатель "
                                "или фокус на градацию, чтобы увидеть ее признаки."},
                      {.name = names::glasgowPage,
                       .caption = "Шкала ком Глазго:",
                       .build = buildGlasgowPage,
                       .keywords = {"GCS", "ШКГ", "Глазго", "Glasgow", "кома"},
                       .about = "Шкала ком Глазго: открывание глаз, речевой и двигательный ответы дают сумму от 3 до "
                                "15 баллов и степень угнетения сознания.",
                       .sources = {help::Source::glasgow}},
                      {.name = names::brainDeathPage,
                       .caption = "Критерии смерти мозга:",
                       .build = buildBrainDeathPage,
                       .keywords = {"смерть мозга", "brain death"},
                       .about = "Критерии смерти мозга: справочный список."},
                      {.name = names::pupilsPage,
                       .caption = "Состояния зрачков:",
                       .build = buildPupilsPage,
                       .about = "Состояние зрачков у больного в коме и его диагностическое значение: наведите "
                                "указатель или фокус на состояние."},
                      {.name = names::herniationPage,
                       .caption = "Признаки вклинения:",
                       .build = buildHerniationPage,
                       .about = "Клинические признаки стадий вклинения головного мозга — в вырезку намета мозжечка и в "
                                "большое затылочное отверстие: каждый выбранный признак голосует за свою стадию."},
                      {.name = names::transtentorialPage,
                       .caption = "Транстенториальное вклинение:",
                       .build = buildTranstentorialPage,
                       .about =
                           "Стадии транстенториального вклинения головного мозга по клиническим показателям: выбранные "
                           "признаки голосуют за стадию; «Расчет» называет ведущую и доли в процентах."}}},
                {.name = names::traumaGroup,
                 .pages =
                     {{.name = names::polytraumaPage,
                       .caption = "Ганноверский код политравм:",
                       .build = buildPolytraumaPage,
                       .keywords = {"политравма", "Hannover", "Ганновер"},
                       .about = "Ганноверский код политравм: баллы повреждений по областям складываются в сумму, по "
                                "ней — градация тяжести и летальность."},
                      {.name = names::traumaScorePage,
                       .caption = "Определение прогноза ЧМТ:",
                       .build = buildTraumaScorePage,
                       .keywords = {"ЧМТ", "черепно-мозговая травма", "прогноз ЧМТ"},
                       .about =
                           "Прогноз черепно-мозговой травмы по сумме баллов показателей и ожидаемая выживаемость."},
                      {.name = names::deathCausesPage,
                       .caption = "Причины смерти с сочетанной ЧМТ:",
                       .build = buildDeathCausesPage,
                       .about = "Вероятные причины смерти при сочетанной черепно-мозговой травме в зависимости от "
                                "времени, прошедшего после травмы."},
                      {.name = names::compressionPage,
                       .caption = "Сдавление головного мозга:",
                       .build = buildCompressionPage,
                       .about = "Экспресс-диагностика сдавления головного мозга: баллы отмеченных признаков и "
                                "заключение по их сумме."}}},
                {.name = names::strokeGroup,
                 .pages = {{.name = names::strokePage,
                            .caption = "Диагностика инсультов:",
                            .build = buildStrokePage,
                            .keywords = {"инсульт", "stroke", "ОНМК"},
                            .about =
                                "Диагностика вида инсульта — кровоизлияние в мозг, субарахноидальное кровоизлияние, "
                                "тромбоз или эмболия сосудов мозга: каждый выбранный признак голосует за свой вид."},
                           {.name = names::strokeCharacterPage,
                            .caption = "Диагностика характера мозгового инсульта:",
                            .build = buildStrokeCharacterPage,
                            .keywords = {"инсульт", "геморрагический инсульт", "ишемический инсульт"},
                            .about = "Экспресс-диагностика характера мозгового инсульта, геморрагического или "
                                     "ишемического: доли каждого по отмеченным признакам."}}},
            },
    };
}
} // namespace

// Hands the definition to buildScreen. The returned unique_ptr owns the dialog, which is destroyed
// when the pointer is dropped, unless the caller releases it first.
std::unique_ptr<QDialog> makeNervousScreen() { return buildScreen(nervousScreen()); }
// Returns the same definition without building any widgets. Because this and makeNervousScreen
// both call nervousScreen, the table and the built dialog always describe the same screen.
ScreenDef nervousScreenTable() { return nervousScreen(); }

} // namespace tes
