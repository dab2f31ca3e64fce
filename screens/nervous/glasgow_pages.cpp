// The Glasgow coma scale, the signs of herniation and the transtentorial
// herniation pages.

#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"
#include "screens/nervous/nervous_data.h"
#include "screens/nervous/nervous_names.h"

#include <QLabel>

namespace tes::nervous {
namespace {
using kit::Input;

// Each file's unnamed namespace gives its own spaces() internal linkage, so this copy and the one
// in the CSF file do not clash at link time. It returns n space characters for padding the result
// and grade texts.
QString spaces(int n) { return QString(n, u' '); }

// Glasgow coma scale: points grow with normality, so the total and the grade
// are written only when all three selectors have a choice.
const std::vector<Input> kGlasgowInputs = {
    {.name = names::glasgowEyes,
     .items = {{.text = "Самостоятельное.", .points = 4},
               {.text = "По команде врача.", .points = 3},
               {.text = "В ответ на болевое раздражение.", .points = 2},
               {.text = "Отсутствует.", .points = 1}},
     .column = 1},
    {.name = names::glasgowVerbal,
     .items = {{.text = "Правильные ответы.", .points = 5},
               {.text = "Спутанность речи.", .points = 4},
               {.text = "Отдельные непонятные слова.", .points = 3},
               {.text = "Нечленораздельные звуки.", .points = 2},
               {.text = "Отсутствие речи.", .points = 1}},
     .column = 1},
    {.name = names::glasgowMotor,
     .items = {{.text = "Выполняет команды врача.", .points = 6},
               {.text = "Целенаправленная реакция (локализует боль)", .points = 5},
               {.text = "Целенаправленная реакция на боль (отдергивает руку).", .points = 4},
               {.text = "Декортикационная ригидность в ответ на боль.", .points = 3},
               {.text = "Децеребрационная ригидность в ответ на боль.", .points = 2},
               {.text = "Отсутствие двигательной активности.", .points = 1}},
     .column = 1},
};

// Summed points run from 3, when every selector takes its last item worth 1, up to 4 + 5 + 6 = 15.
// Read with inclusive ends, these five ranges cover each total from 3 to 15 exactly once. Example:
// eyes 3, verbal 3 and motor 4 give 10, which lands in the 9 to 12 range and shows "Сопор!".
const std::vector<Grade> kGlasgowGrades = {
    {.where = exactly(15), .text = "Сознание ясное!"},
    {.where = between(13, 14), .text = spaces(5) + "Оглушение!"},
    {.where = between(9, 12), .text = spaces(9) + "Сопор!"},
    {.where = between(4, 8), .text = spaces(10) + "Кома!"},
    {.where = exactly(3), .text = spaces(2) + "Смерть мозга!"},
};

// Signs of herniation: sixteen signs vote for four stages.
enum HerniationStage { diencephalic, mesencephalic, bulbarTransition, foramenMagnum };

// A function rather than a constant table, because the column of the later signs is set after the
// list is made. Each call returns a fresh vector of sixteen signs.
std::vector<Input> herniationSigns()
{
    // Sixteen signs in page order, each item voting for one or more stages. An item such as the
    // steadily deepening coma votes for three stages at once, so one choice can raise several
    // counters together.
    std::vector<Input> signs = {
        {.name = names::herniationConsciousness,
         .prompt = "Состояние сознания:",
         .items = {{.text = "Ясное, мерцающее, нерезкое оглушение.", .votes = {{diencephalic}}},
                   {.text = "Неуклонно прогрессир. угнетение сознания до глубокой комы.",
                    .votes = {{mesencephalic}, {bulbarTransition}, {foramenMagnum}}}}},
        {.name = names::herniationPupilSize,
         .prompt = "Величина зрачков:",
         .items = {{.text = "Среднего диаметра; несколько сужены; равномерны.", .votes = {{diencephalic}}},
                   {.text = "Расширен на стороне патологического очага, сужен на противоп.",
                    .votes = {{mesencephalic}}},
                   {.text = "Резкое расширение обоих зрачков.", .votes = {{bulbarTransition}}},
                   {.text = "Максимальное расширение обоих зрачков.", .votes = {{foramenMagnum}}}}},
        {.name = names::herniationPupilReaction,
         .prompt = "Фотореакция зрачков:",
         .items = {{.text = "Сохранена или замедлена.", .votes = {{diencephalic}}},
                   {.text = "Угнетена, особенно на стороне очага; сужен на противоп. стороне.",
                    .votes = {{mesencephalic}}},
                   {.text = "Крайне ослаблена.", .votes = {{bulbarTransition}}},
                   {.text = "Отсутствует.", .votes = {{foramenMagnum}}}}},
        {.name = names::herniationGaze,
         .prompt = "Глазные яблоки (взор):",
         .items = {{.text = "Обычный.", .votes = {{diencephalic}}},
                   {.text = "Активных движений нет; парез взора вверх; нистагм.", .votes = {{mesencephalic}}},
                   {.text = "Активных движений нет; выражен. расходящееся косоглазие.", .votes = {{bulbarTransition}}},
                   {.text = "Активных движений нет; Отсутствует окулоцефалический рефлекс.",
                    .votes = {{foramenMagnum}}}}},
        {.name = names::herniationMotorActivity,
         .prompt = "Двигательная активность:",
         .items = {{.text = "Без особенностей.", .votes = {{diencephalic}}},
                   {.text = "Вначале размашистые, беспорядоч. Парез на стороне противоп. расш. зр.",
                    .votes = {{mesencephalic}}},
                   {.text = "Отсутствует.", .votes = {{bulbarTransition}, {foramenMagnum}}}}},
        {.name = names::herniationPosture,
         .prompt = "Положение туловища и конечностей:",
         .items = {{.text = "Без особенностей; наклонность к разгибанию ног.", .votes = {{diencephalic}}},
                   {.text = "Разгибание ног; сгибание рук; двигательная актив. меньше в ногах.",
                    .votes = {{mesencephalic}}},
                   {.text = "Разгибательная поза менее выражена, особенно в руках.", .votes = {{bulbarTransition}}},
                   {.text = "Атония конечностей.", .votes = {{foramenMagnum}}}}},
        {.name = names::herniationTonicSigns,
         .prompt = "Тонические феномены:",
         .items = {{.text = "Отсутствуют или слабо выражены.", .votes = {{diencephalic}}},
                   {.text = "Боль усиливает указанную позу.", .votes = {{mesencephalic}}},
                   {.text = "Боль не изменяет указанной позы.", .votes = {{bulbarTransition}}},
                   {.text = "Отсутствуют.", .votes = {{foramenMagnum}}}}},
        {.name = names::herniationTendonReflexes,
         .prompt = "Сухожильные рефлексы:",
         .items = {{.text = "Имеются.", .votes = {{diencephalic}}},
                   {.text = "Резко повышены.", .votes = {{mesencephalic}}},
                   {.text = "Резко снижены.", .votes = {{bulbarTransition}}},
                   {.text = "Отсутствуют", .votes = {{foramenMagnum}}}}},
        {.name = names::herniationPathologicalReflexes,
         .prompt = "Патологические рефлексы:",
         .items = {{.text = "Отсутствуют или контралатеральны.", .votes = {{diencephalic}}},
                   {.text = "Двусторонние, резко выражены.", .votes = {{mesencephalic}}},
                   {.text = "Двусторонние.", .votes = {{bulbarTransition}}},
                   {.text = "Отсутствуют.", .votes = {{foramenMagnum}}}}},
        {.name = names::herniationEarlierFocalSigns,
         .prompt = "Ранее выявлявшиеся очаговые симптомы:",
         .items = {{.text = "Выраженность нарастает.", .votes = {{diencephalic}}},
                   {.text = "Существенно не изменяются.", .votes = {{mesencephalic}}},
                   {.text = "Не выявляются.", .votes = {{bulbarTransition}}},
                   {.text = "Отсутствуют.", .votes = {{foramenMagnum}}}}},
        {.name = names::herniationSphincters,
         .prompt = "Функции сфинктеров:",
         .items = {{.text = "Не нарушены.", .votes = {{diencephalic}}},
                   {.text = "Непроизвольное мочеиспускание и дефекация.",
                    .votes = {{mesencephalic}, {bulbarTransition}, {foramenMagnum}}}}},
        {.name = names::herniationBreathing,
         .prompt = "Нарушения дыхания:",
         .items = {{.text = "Нет или незначительное.", .votes = {{diencephalic}}},
                   {.text = "Гипервентиляция типа Чейна-Стокса или Биота.", .votes = {{mesencephalic}}},
                   {.text = "Замедленное поверхностное; атактические формы дыхания.", .votes = {{bulbarTransition}}},
                   {.text = "Нарастающее брадипноэ, остановка дыхания.", .votes = {{foramenMagnum}}}}},
        {.name = names::herniationPulse,
         .prompt = "Пульс:",
         .items = {{.text = "Умеренная тахикардия.", .votes = {{diencephalic}}},
                   {.text = "Резкая тахикардия.", .votes = {{mesencephalic}}},
                   {.text = "Нарастающая тахикардия.", .votes = {{bulbarTransition}}},
                   {.text = "Нарастающая брадикардия.", .votes = {{foramenMagnum}}}}},
        {.name = names::herniationBloodPressure,
         .prompt = "Артериальное давление:",
         .items = {{.text = "Тенденция к гипертензии.", .votes = {{diencephalic}}},
                   {.text = "Выраженная гипертензия.", .votes = {{mesencephalic}}},
                   {.text = "Резкая гипертензия.", .votes = {{bulbarTransition}}},
                   {.text = "Нарастающая гипотензия.", .votes = {{foramenMagnum}}}}},
        {.name = names::herniationTemperature,
         .prompt = "Температура тела:",
         .items = {{.text = "Норма или тенденция к повышению.", .votes = {{diencephalic}}},
                   {.text = "Выраженная гипертермия.", .votes = {{mesencephalic}, {bulbarTransition}}},
                   {.text = "Постепенное снижение температуры.", .votes = {{foramenMagnum}}}}},
        {.name = names::herniationSweating,
         .prompt = "Потливость:",
         .items = {{.text = "Возникает периодически.", .votes = {{diencephalic}}},
                   {.text = "Постоянный резкий гипергидроз.", .votes = {{mesencephalic}, {bulbarTransition}}},
                   {.text = "Постепенное уменьшение.", .votes = {{foramenMagnum}}}}},
    };
    // Indices 8 to 15, from the pathological reflexes to sweating, go to the right column, and the
    // first eight keep whatever column they were given. The bound is signs.size(), so a sign
    // appended to the list also lands on the right. A sign inserted before index 8 pushes the sign
    // now at index 7 across.
    for (std::size_t i = 8; i < signs.size(); ++i)
        signs[i].column = 1; // the right column
    return signs;
}

// Four conclusions in HerniationStage order, so entry i pairs with the stage of value i and with
// the i-th entry of each herniation name array; those arrays need four entries. The third entry
// has no leading spaces and a shortened caption, unlike the other three.
std::vector<kit::Conclusion> herniationConclusions()
{
    // Each caption ends with a colon. The result texts are padded with 18, 17, zero and 35 leading
    // spaces in turn.
    return {
        {.text = spaces(18) + "Вклинение в вырезку намета мозжечка. Диэнцефальная стадия.",
         .caption = "Вклинение в вырезку намета мозжечка. Диэнцефальная стадия:",
         .captionName = names::herniationShareCaptions[0],
         .valueName = names::herniationShares[0],
         .barName = names::herniationBars[0]},
        {.text = spaces(17) + "Вклинение в вырезку намета мозжечка. Мезэнцефальная стадия.",
         .caption = "Вклинение в вырезку намета мозжечка. Мезэнцефальная стадия:",
         .captionName = names::herniationShareCaptions[1],
         .valueName = names::herniationShares[1],
         .barName = names::herniationBars[1]},
        {.text = "Вклинение в вырезку намета мозжечка. Стадия перехода к бульбарному синдрому.",
         .caption = "Вклин. в вырезку намета мозжечка. Стад. перехода к бульбарному синдрому:",
         .captionName = names::herniationShareCaptions[2],
         .valueName = names::herniationShares[2],
         .barName = names::herniationBars[2]},
        {.text = spaces(35) + "Вклинение в большое затылочное отверстие.",
         .caption = "Вклинение в большое затылочное отверстие:",
         .captionName = names::herniationShareCaptions[3],
         .valueName = names::herniationShares[3],
         .barName = names::herniationBars[3]},
    };
}

// Transtentorial herniation: five findings vote for five levels.
enum Level { earlyDiencephalic, lateDiencephalic, upperPons, upperMedulla, medulla };

// Five findings, none of which sets a column. Several items vote for two levels at once, so counts
// are often close. Example: Cheyne-Stokes breathing, narrow pupils, positive oculocephalic and
// oculovestibular reflexes and decorticate rigidity give late diencephalic 5 votes and early
// diencephalic 3, with 0 for every other level.
const std::vector<Input> kTranstentorialFindings = {
    {.name = names::transtentorialBreathing,
     .prompt = "Дыхание:",
     .items = {{.text = "Эупноэ с глубокими вздохами и зевотой.", .votes = {{earlyDiencephalic}}},
               {.text = "Дыхание Чейна-Стокса.", .votes = {{lateDiencephalic}}},
               {.text = "Нейрогенная гипервентиляция.", .votes = {{upperPons}}},
               {.text = "Поверхностное, частое (30-40), атактическое.", .votes = {{upperMedulla}}},
               {.text = "Агональное.", .votes = {{medulla}}}}},
    {.name = names::transtentorialPupils,
     .prompt = "Зрачки:",
     .items = {{.text = "Узкие (1-3мм), реагирующие на свет с малой амплитудой.",
                .votes = {{earlyDiencephalic}, {lateDiencephalic}}},
               {.text = "Средней величины (3-5мм), фиксированные. нет фотореакции.",
                .votes = {{upperPons}, {upperMedulla}}},
               {.text = "Реакции на свет нет.", .votes = {{medulla}}}}},
    {.name = names::transtentorialOculocephalic,
     .prompt = "Окулоцефалический рефлекс:",
     .items = {{.text = "Положительный.", .votes = {{earlyDiencephalic}, {lateDiencephalic}}},
               {.text = "Движения глазных яблок несодружественные.", .votes = {{upperPons}}},
               {.text = "Отсутствует.", .votes = {{upperMedulla}, {medulla}}}}},
    {.name = names::transtentorialOculovestibular,
     .prompt = "Окуловестибулярный рефлекс:",
     .items = {{.text = "Вызывается.", .votes = {{earlyDiencephalic}, {lateDiencephalic}}},
               {.text = "Несодружественные движения.", .votes = {{upperPons}}},
               {.text = "Не вызывается.", .votes = {{upperMedulla}, {medulla}}}}},
    {.name = names::transtentorialReflexes,
     .prompt = "Рефлексы:",
     .items = {{.text = "Локализует боль, тонус сохранен.", .votes = {{earlyDiencephalic}}},
               {.text = "Декортикационная ригидность.", .votes = {{lateDiencephalic}}},
               {.text = "Децеребрационная ригидность.", .votes = {{upperPons}}},
               {.text = "Мышечная атония и патологические рефлексы.", .votes = {{upperMedulla}}},
               {.text = "Мышечная атония и арефлексия.", .votes = {{medulla}}}}},
};

// Five conclusions in Level order: entry i is for the level of value i and uses the i-th
// transtentorial name in each array. The leading spaces differ per text, from 9 before the upper
// medulla text to 25 before the medulla text.
std::vector<kit::Conclusion> transtentorialConclusions()
{
    return {
        {.text = spaces(16) + "Ранняя диэнцефальная стадия!",
         .caption = "Ранняя диэнцефальная стадия:",
         .captionName = names::transtentorialShareCaptions[0],
         .valueName = names::transtentorialShares[0],
         .barName = names::transtentorialBars[0]},
        {.text = spaces(15) + "Поздняя диэнцефальная стадия!",
         .caption = "Поздняя диэнцефальная стадия:",
         .captionName = names::transtentorialShareCaptions[1],
         .valueName = names::transtentorialShares[1],
         .barName = names::transtentorialBars[1]},
        {.text = spaces(24) + "Верхний отдел моста!",
         .caption = "Верхний отдел моста:",
         .captionName = names::transtentorialShareCaptions[2],
         .valueName = names::transtentorialShares[2],
         .barName = names::transtentorialBars[2]},
        {.text = spaces(9) + "Верхний отдел продолговатого мозга!",
         .caption = "Верхний отдел продолговатого мозга:",
         .captionName = names::transtentorialShareCaptions[3],
         .valueName = names::transtentorialShares[3],
         .barName = names::transtentorialBars[3]},
        {.text = spaces(25) + "Продолговатый мозг!",
         .caption = "Продолговатый мозг:",
         .captionName = names::transtentorialShareCaptions[4],
         .valueName = names::transtentorialShares[4],
         .barName = names::transtentorialBars[4]},
    };
}
} // namespace

// Sets up a points page and lays it out by hand: the selectors sit in a grid beside their
// captions, and the total and grade follow side by side.
void buildGlasgowPage(SectionScreen &screen, QWidget *host)
{
    // Unlike the two vote pages in this file, this definition sets completeSumRule, a total label
    // and one grade label bound to kGlasgowGrades, and it gives no conclusions or result group.
    // totalCaption is left empty; the "Сумма баллов:" label is placed by the layout instead.
    kit::PageDef def{.inputs = kGlasgowInputs,
                     .headingName = names::glasgowHeading,
                     .heading = "ШКАЛА ГЛАЗГО ДЛЯ ОПРЕДЕЛЕНИЯ СТЕПЕНИ УГНЕТЕНИЯ СОЗНАНИЯ:",
                     .rule = kit::completeSumRule,
                     .totalCaption = QString(),
                     .totalLabel = names::glasgowTotal,
                     .grades = {{.label = names::glasgowGrade, .grades = kGlasgowGrades}},
                     .calcName = names::glasgowCalc,
                     .againName = names::glasgowAgain};
    // A caption to the left of each selector; the total's caption above it, in its frame.
    std::vector<kit::Place> cells = {
        kit::cell(kit::label(names::glasgowEyesCaption, "Открывание глаз:"), 0, 0),
        kit::cell(kit::label(names::glasgowVerbalCaption, "Словесный контакт:"), 1, 0),
        kit::cell(kit::label(names::glasgowMotorCaption, "Двигательная активность:"), 2, 0)};
    // This runs while def still holds the selectors, before def is moved into the page at the end.
    // Each input is placed at the row and column it carries. All three have column 1, to the right
    // of the captions at rows 0 to 2 of column 0.
    for (const kit::Input &input : def.inputs)
        cells.push_back(kit::cell(kit::inputPlace(input), input.row, input.column));
    // From top to bottom: the heading, the caption and selector grid, a row with the framed total
    // and the grade label between two stretches, the buttons, and a final stretch below them.
    def.layout = kit::column({
        kit::part(kit::kHeading),
        kit::grid(std::move(cells)),
        kit::row({kit::stretch(0),
                  kit::frame({}, {},
                             {kit::label(names::glasgowTotalCaption, "Сумма баллов:"), kit::part(names::glasgowTotal)}),
                  kit::part(names::glasgowGrade), kit::stretch(0)}),
        kit::part(kit::kButtons),
        kit::stretch(0),
    });
    // def is moved here and not read again, so the cells and layout built above must come before
    // this line.
    new kit::Page(screen, host, std::move(def));
}

// Builds the herniation page from a definition plus a custom layout. inputsPlace and resultsRow
// both read def, so the layout is made before def is moved into the page. The percent group sits
// below the buttons.
void buildHerniationPage(SectionScreen &screen, QWidget *host)
{
    // No rule is set here, unlike the Glasgow page. The signs and conclusions come from fresh
    // calls, so each built page holds its own vectors.
    kit::PageDef def{.inputs = herniationSigns(),
                     .inputGroup = names::herniationSigns,
                     .inputGroupCaption = "Клинические признаки:",
                     .headingName = names::herniationHeading,
                     .heading = "Основные клинические признаки вклинения в вырезку намета мозжечка",
                     .conclusions = herniationConclusions(),
                     .resultGroup = names::herniationResultGroup,
                     .resultGroupCaption = "Заключение:",
                     .resultLabel = names::herniationResult,
                     .percentGroup = names::herniationPercent,
                     .calcName = names::herniationCalc,
                     .againName = names::herniationAgain};
    // The heading on two lines.
    def.layout = kit::column({
        kit::part(kit::kHeading),
        kit::label(names::herniationHeading2, "и в большое затылочное отверстие!", Look::pageHeading, true),
        kit::inputsPlace(def),
        kit::resultsRow(def),
        kit::part(kit::kButtons),
        kit::part(names::herniationPercent),
        kit::stretch(0),
    });
    // def is moved here and not used after this line.
    new kit::Page(screen, host, std::move(def));
}

// The only builder in this file that sets no layout. It passes its definition as a temporary
// straight to kit::Page.
void buildTranstentorialPage(SectionScreen &screen, QWidget *host)
{
    // Both group captions are in capitals. No resultStart is given, unlike the CSF page.
    new kit::Page(screen, host,
                  {.inputs = kTranstentorialFindings,
                   .inputGroup = names::transtentorialFindings,
                   .inputGroupCaption = "ПОКАЗАТЕЛИ:",
                   .headingName = names::transtentorialHeading,
                   .heading = "ТРАНСТЕНТОРИАЛЬНОЕ ВКЛИНЕНИЕ ГОЛОВНОГО МОЗГА:",
                   .conclusions = transtentorialConclusions(),
                   .resultGroup = names::transtentorialResultGroup,
                   .resultGroupCaption = "ЗАКЛЮЧЕНИЕ:",
                   .resultLabel = names::transtentorialResult,
                   .percentGroup = names::transtentorialPercent,
                   .calcName = names::transtentorialCalc,
                   .againName = names::transtentorialAgain});
}

} // namespace tes::nervous
