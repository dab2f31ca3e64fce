// The APACHE III page: age, chronic disease, neurological and physiological
// findings worth points each, the acid-base points of a pH by pCO2 grid, and
// the diagnosis factor of the patient's category; "Расчет" shows the sum
// times the factor with its mortality and length of stay, "Еще раз!" starts
// over.

#include "framework/widgets/pagekit.h"
#include "framework/widgets/wholerows.h"
#include "screens/scales/apache_names.h"
#include "screens/scales/rules/apache.h"
#include "screens/scales/scales_pages.h"

#include <QListWidget>

#include <optional>

namespace tes::scales {

namespace {
namespace n = names::apache3;

// A category heading of a check list: no factor, greyed, cannot be ticked.
kit::Item heading(const QString &text) { return {.text = text, .heading = true}; }

// Diagnosis factors in hundredths (120: × 1,2).
const std::vector<kit::Item> kNonOperated = {
    heading("СЕРДЕЧНО-СОСУДИСТАЯ ПАТОЛОГИЯ:"),
    {.text = "Кардиогенный шок", .points = 120},
    {.text = "Остановка сердца", .points = 124},
    {.text = "Аневризма аорты", .points = 111},
    {.text = "Застойная сердечная недостаточность", .points = 130},
    {.text = "Болезни периферических сосудов", .points = 156},
    {.text = "Нарушения ритма сердца", .points = 133},
    {.text = "Острый инфаркт миокарда", .points = 138},
    {.text = "Артериальная гипертензия", .points = 131},
    {.text = "Другие болезни кровообращения", .points = 130},
    heading("ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ:"),
    {.text = "Паразитарная пневмония", .points = 110},
    {.text = "Аспирационная пневмония", .points = 118},
    {.text = "Опухоли дыхательных путей и легких", .points = 112},
    {.text = "Остановка дыхания", .points = 117},
    {.text = "Некардиогенный отек легких", .points = 121},
    {.text = "Бактериальная\\вирусная пневмония", .points = 121},
    {.text = "ХНЗЛ", .points = 128},
    {.text = "ТЭЛА", .points = 124},
    {.text = "Механическая обструкция дыхания", .points = 130},
    {.text = "Бронхиальная астма", .points = 140},
    {.text = "Другая дыхательная патология", .points = 122},
    heading("ЖКТ:"),
    {.text = "Печеночная недостаточность", .points = 112},
    {.text = "Перфорация или непроходимость к-ка", .points = 134},
    {.text = "Кровотечение из варикозно расшир. вен", .points = 121},
    {.text = "Воспал. заболевания ЖКТ (вкл. панкреатит)", .points = 125},
    {.text = "Язвенные кровотечения", .points = 128},
    {.text = "Дивертикулезное кровотечение", .points = 144},
    {.text = "Другие болезни ЖКТ", .points = 100},
    heading("НЕВРОЛОГИЧЕСКИЕ ЗАБОЛЕВАНИЯ:"),
    {.text = "Внутричерепное кровоизлияние", .points = 137},
    {.text = "Субарахноидальное кровоизлияние", .points = 139},
    {.text = "ОНМК", .points = 124},
    {.text = "Нейроинфекция", .points = 114},
    {.text = "Опухоли нервной системы", .points = 130},
    {.text = "Нейромышечные болезни", .points = 132},
    {.text = "Судороги", .points = 132},
    {.text = "Другие болезни нерв. системы", .points = 132},
    heading("СЕПСИС:"),
    {.text = "Немочевой сепсис", .points = 118},
    {.text = "Мочевой сепсис", .points = 115},
    heading("ТРАВМА:"),
    {.text = "Изолированная травма черепа", .points = 130},
    {.text = "Политравма без ЧМТ", .points = 144},
    heading("НАРУШЕНИЯ МЕТАБОЛИЗМА:"),
    {.text = "Метаболическая кома", .points = 131},
    {.text = "Диабетический кетоацидоз", .points = 123},
    {.text = "Передозировка лекарств", .points = 142},
    {.text = "Другие нарушения метаболизма", .points = 134},
    heading("ЗАБОЛЕВАНИЯ КРОВИ:"),
    {.text = "Коагулопатия\\тромбопения", .points = 137},
    {.text = "Другие болезни крови", .points = 119},
    {.text = "ЗАБОЛЕВАНИЯ ПОЧЕК", .points = 118},
    {.text = "ПРОЧАЯ ПАТОЛОГИЯ", .points = 146},
};

// Operated-patient categories, in the same hundredths as kNonOperated, so 178 multiplies the sum
// by 1,78. Headings carry no factor and cannot be ticked, so only a procedure row can set the
// factor. Per the page's totalRule, the first ticked row of the two lists gives the factor, and
// with none ticked it is 1, leaving the sum as it is.
const std::vector<kit::Item> kOperated = {
    heading("СЕРДЕЧНО-СОСУДИСТАЯ ХИРУРГИЯ:"),
    {.text = "Операции на аорте", .points = 120},
    {.text = "Сосудистые операции без протезирования", .points = 128},
    {.text = "Операции на клапанах сердца", .points = 121},
    {.text = "Операции по поводу брюшной аневризмы", .points = 137},
    {.text = "Протезирование сосудов", .points = 151},
    {.text = "Каротидная эндартерэктомия", .points = 178},
    {.text = "Другие сердечно-сосуд. операции", .points = 129},
    heading("ДЫХАТЕЛЬНАЯ ПАТОЛОГИЯ:"),
    {.text = "Респираторные инфекции", .points = 100},
    {.text = "Опухоли легких", .points = 140},
    {.text = "Опухоли гортани и трахеи", .points = 132},
    {.text = "Другие болезни дыхания", .points = 147},
    heading("ЖКТ:"),
    {.text = "Перфорация\\разрыв киш-ка", .points = 131},
    {.text = "Воспалительные болезни", .points = 128},
    {.text = "Кишечная непроходимость", .points = 126},
    {.text = "Кровотечение", .points = 132},
    {.text = "Трансплантация печени", .points = 132},
    {.text = "Опухоль ЖКТ", .points = 130},
    {.text = "Холецистит\\холангит", .points = 123},
    {.text = "Другие болезни ЖКТ", .points = 164},
    heading("НЕЙРОХИРУРГИЯ:"),
    {.text = "Внутримозговая гематома", .points = 117},
    {.text = "Субдуральная\\эпидуральная гематома", .points = 135},
    {.text = "Субарахноидальное кровоизлияние", .points = 134},
    {.text = "Спинальные операции", .points = 156},
    {.text = "Краниотомия при опухолях", .points = 136},
    {.text = "Другая неврологическая патология", .points = 152},
    heading("ТРАВМА:"),
    {.text = "Травма черепа (с или без политравмы)", .points = 126},
    {.text = "Политравма без ЧМТ", .points = 136},
    heading("ПОЧЕЧНАЯ ПАТОЛОГИЯ:"),
    {.text = "Опухоли почек", .points = 134},
    {.text = "Другие заболевания", .points = 145},
    heading("ГИНЕКОЛОГИЯ:"),
    {.text = "Ампутация матки", .points = 128},
    heading("ОРТОПЕДИЯ:"),
    {.text = "Переломы конечностей", .points = 119},
};

// Outcome by the sum after the factor: above `above`, up to `upTo` inclusive.
struct Outcome {
    // Exclusive lower bound in whole points; outcomeGrades adds one hundredth to it, so a sum of
    // exactly 30 after the factor falls in the row above 20 up to 30, not in the next one.
    int above;
    // Inclusive upper bound in whole points, equal to the next row's `above`; only the last row
    // leaves it empty, and that row then matches every larger sum.
    std::optional<int> upTo = std::nullopt; // none: no upper bound
    // Display text for the mortality result, taken as it stands with its decimal comma; it is a
    // string, not a number.
    QString mortality;
    // Display text for the length-of-stay result, whose caption counts ICU bed-days; the last row
    // has only a dash.
    QString stay;
};
// Rows ascend and each `above` equals the previous row's `upTo`, so the ranges join without gap or
// overlap. A row added or changed must keep this chain, or a sum would match two rows or none.
const Outcome kOutcomes[] = {
    {.above = 0, .upTo = 10, .mortality = "1,5-2%", .stay = "3,8-3,9"},
    {.above = 10, .upTo = 20, .mortality = "2,5-4%", .stay = "4,0-4,1"},
    {.above = 20, .upTo = 30, .mortality = "6-7%", .stay = "4,4-4,6"},
    {.above = 30, .upTo = 40, .mortality = "8-9%", .stay = "5,1-5,3"},
    {.above = 40, .upTo = 50, .mortality = "22,5-24%", .stay = "6,0-6,2"},
    {.above = 50, .upTo = 60, .mortality = "34-37%", .stay = "6,8-7,1"},
    {.above = 60, .upTo = 70, .mortality = "44-46%", .stay = "8,1-8,2"},
    {.above = 70, .upTo = 80, .mortality = "56-60%", .stay = "8,7-8,8"},
    {.above = 80, .upTo = 90, .mortality = "68-71%", .stay = "8,9-9,0"},
    {.above = 90, .upTo = 100, .mortality = "71-75%", .stay = "8,7-8,8"},
    {.above = 100, .upTo = 110, .mortality = "75-86%", .stay = "7,8-8,1"},
    {.above = 110, .upTo = 120, .mortality = "86-89%", .stay = "5,8-6,1"},
    {.above = 120, .mortality = "100%", .stay = "-"},
};

// The outcome table as two grade tables, in the page's hundredths.
std::vector<GradeTable> outcomeGrades()
{
    // Built with no grades; the loop below fills it. Its label ties the grade text to the
    // mortality result label.
    GradeTable mortality{
        .label = n::mortality, .grades = {}, .caption = "Вероятность летал. исхода:", .look = Look::resultOnBlack};
    // Built empty like the mortality table and filled by the same loop, with the same look.
    GradeTable stay{.label = n::stay, .grades = {}, .caption = "Число койко-дней в ОРИТ:", .look = Look::resultOnBlack};
    // One pass over kOutcomes fills both tables with the same interval per row, so for any total
    // the two results come from the same outcome row.
    for (const Outcome &o : kOutcomes) {
        // The +1 turns the exclusive `above` into an inclusive bound in hundredths: above 30 gives
        // 3001, while the row before ends at 30 × 100 = 3000, so 30,00 points stays in the row up
        // to 30. The 100LL keeps the arithmetic in long long.
        const long long low = o.above * 100LL + 1;
        // The last row, above 120, becomes atLeast(12001) with no upper end; every other row is a
        // closed interval, the row above 30 up to 40 being 3001 to 4000.
        const Interval where = o.upTo ? between(low, *o.upTo * 100LL) : atLeast(low);
        // Example: a sum of 30 points with a factor of 120 is 3600 hundredths, inside 3001 to
        // 4000, so mortality shows 8-9%.
        mortality.grades.push_back({.where = where, .text = o.mortality});
        // For the same 3600 hundredths the stay table shows 5,1-5,3.
        stay.grades.push_back({.where = where, .text = o.stay});
    }
    // Order matters: apache3Layout reads index 0 as the mortality table and index 1 as the stay
    // table.
    return {mortality, stay};
}

// Inputs stacked in a framed group, `perColumn` to a column.
kit::Place block(const QString &caption, const QStringList &inputs, int perColumn)
{
    // Cells fill down each column before the next: input i goes to row i % perColumn, column i /
    // perColumn. The 15 physical inputs with perColumn 5 give three columns of five, heartRate to
    // pao2 in the first and urea to glucose in the last. The acid-base pair with perColumn 1 sits
    // side by side. perColumn must be above zero, since it divides.
    std::vector<kit::Place> cells;
    for (int i = 0; i < inputs.size(); ++i)
        cells.push_back(kit::cell(kit::part(inputs[i]), i % perColumn, i / perColumn));
    // One frame per block, with an empty group name and the given caption, around a single grid of
    // the input parts.
    return kit::frame({}, caption, {kit::grid(std::move(cells))});
}

// Age and chronic disease, the neurological status, the acid-base pair and
// the two check lists on tabs on the left; the physiological scale in three
// columns on the right, the three results side by side under it, the
// buttons under them.
kit::Place apache3Layout()
{
    // Each result is a framed label at least 120 wide. The group argument lets the two grade
    // results take their table's group, while the points result gets none.
    const auto result = [](const QString &group, const QString &caption, const QString &label) {
        return kit::frame(group, caption, {kit::atLeast(kit::part(label), 120)});
    };
    // A second build of the grade tables, read only for their captions and groups, so the frames
    // over the two result labels carry the same captions as the tables the page grades with. Index
    // 0 is mortality and 1 is stay, in the order outcomeGrades returns them.
    const std::vector<GradeTable> grades = outcomeGrades();
    return kit::column({
        kit::part(kit::kHeading),
        kit::grid({
            kit::cell(block("Возраст и хроническая патология:", {n::age, n::chronic}, 2), 0, 0),
            kit::cell(
                block("Неврологический статус:", {n::commands, n::painLocalisation, n::flexion, n::decerebration}, 4),
                1, 0),
            kit::cell(block("Кислотно-основное состояние:", {n::pco2, n::ph}, 1), 2, 0),
            kit::cell(block("Физическая шкала:",
                            {n::heartRate, n::meanPressure, n::temperature, n::respiratoryRate, n::pao2, n::aado2,
                             n::haematocrit, n::leucocytes, n::creatinine, n::diuresis, n::urea, n::sodium, n::albumin,
                             n::bilirubin, n::glucose},
                            5),
                      0, 1, 3),
            kit::cell(kit::frame({}, "Категория патологии:",
                                 {kit::tabs(n::categories, {kit::tabPage(n::nonOperatedTab, "Не оперированные больные:",
                                                                         {kit::part(n::nonOperated)}),
                                                            kit::tabPage(n::operatedTab, "Оперированные больные:",
                                                                         {kit::part(n::operated)})})}),
                      3, 0),
            kit::cell(kit::column({kit::row({result({}, "Количество баллов:", n::points),
                                             result(grades[0].group, grades[0].caption, n::mortality),
                                             result(grades[1].group, grades[1].caption, n::stay)}),
                                   kit::part(kit::kButtons), kit::stretch(0)}),
                      3, 1),
        }),
        kit::stretch(0),
    });
}
} // namespace

// Builds the whole page definition: the inputs with the points of each row, the rule that totals
// them, the hundredths format, the outcome grades and the layout. The per-selector width and
// prompt settings are applied after the initializer, before the definition is returned.
kit::PageDef apache3Page()
{
    // Designated initializers must follow PageDef's member order, so a new field goes in its
    // declared place. The pco2 and ph rows carry no points of their own; per totalRule they score
    // only together, through the pH × pCO2 table. The check-list rows carry their factor as
    // points, and the unit of 100 keeps the total on the same hundredths scale the grade intervals
    // use.
    kit::PageDef def{
        .inputs =
            {
                {.name = n::age,
                 .prompt = "Возраст:",
                 .items = {{.text = "Менее 44", .points = 0},
                           {.text = "45-59", .points = 5},
                           {.text = "60-64", .points = 11},
                           {.text = "65-69", .points = 13},
                           {.text = "70-74", .points = 16},
                           {.text = "75-84", .points = 17},
                           {.text = "85 и выше", .points = 24}}},
                {.name = n::chronic,
                 .prompt = "Хроническая патология:",
                 .items = {{.text = "ВИЧ", .points = 23},
                           {.text = "Печеночная недостаточность", .points = 16},
                           {.text = "Лимфома", .points = 13},
                           {.text = "Метастазы рака", .points = 11},
                           {.text = "Лейкоз\\миелома", .points = 10},
                           {.text = "Иммунодефицит", .points = 10},
                           {.text = "Цирроз печени", .points = 4}}},
                {.name = n::commands,
                 .prompt = "Выполнение команд:",
                 .items = {{.text = "При сознательной беседе", .points = 0},
                           {.text = "При спутанном разговоре", .points = 3},
                           {.text = "При бессмысленных звуках", .points = 10},
                           {.text = "Нет реакции", .points = 15},
                           {.text = "Нет открывания глаз", .points = 16}}},
                {.name = n::painLocalisation,
                 .prompt = "Локализация боли:",
                 .items = {{.text = "При сознательной беседе", .points = 3},
                           {.text = "При спутанном разговоре", .points = 8},
                           {.text = "При бессмысленных звуках", .points = 13},
                           {.text = "Нет реакции", .points = 15},
                           {.text = "Нет открывания глаз", .points = 16}}},
                {.name = n::flexion,
                 .prompt = "Сопротивление сгибанию\\декортикац. ригидность:",
                 .items = {{.text = "При сознательной беседе", .points = 3},
                           {.text = "При спутанном разговоре", .points = 13},
                           {.text = "При бессмысленных звуках", .points = 24},
                           {.text = "Нет реакции", .points = 24},
                           {.text = "Нет открывания глаз", .points = 33}}},
                {.name = n::decerebration,
                 .prompt = "Децеребрационная ригидность\\нет реакции:",
                 .items = {{.text = "При сознательной беседе", .points = 3},
                           {.text = "При спутанном разговоре", .points = 13},
                           {.text = "При бессмысленных звуках", .points = 29},
                           {.text = "Нет реакции", .points = 29},
                           {.text = "Нет открывания глаз", .points = 48}}},
                {.name = n::pco2,
                 .prompt = "рСО2 (мм.рт.ст.):",
                 .items = {{.text = "< 25"},
                           {.text = "25-29"},
                           {.text = "30-34"},
                           {.text = "35-39"},
                           {.text = "40-44"},
                           {.text = "45-49"},
                           {.text = "> 49"}}},
                {.name = n::ph,
                 .prompt = "рН:",
                 .items = {{.text = "< 7,19"},
                           {.text = "7,20-7,29"},
                           {.text = "7,30-7,34"},
                           {.text = "7,35-7,44"},
                           {.text = "7,45-7,49"},
                           {.text = "7,50-7,59"},
                           {.text = "> 7,60"}}},
                {.name = n::heartRate,
                 .prompt = "ЧСС:",
                 .items = {{.text = "< 40", .points = 8},
                           {.text = "40-49", .points = 5},
                           {.text = "60-99", .points = 0},
                           {.text = "100-109", .points = 1},
                           {.text = "110-119", .points = 5},
                           {.text = "120-139", .points = 7},
                           {.text = "140-154", .points = 13},
                           {.text = ">154", .points = 17}}},
                {.name = n::meanPressure,
                 .prompt = "Среднее АД:",
                 .items = {{.text = "< 40", .points = 23},
                           {.text = "40-59", .points = 15},
                           {.text = "60-69", .points = 7},
                           {.text = "70-79", .points = 6},
                           {.text = "80-99", .points = 0},
                           {.text = "100-119", .points = 4},
                           {.text = "120-129", .points = 7},
                           {.text = "130-139", .points = 9},
                           {.text = "> 139", .points = 10}}},
                {.name = n::temperature,
                 .prompt = "Температура:",
                 .items = {{.text = "< 33", .points = 20},
                           {.text = "33-33,4", .points = 16},
                           {.text = "33,5-33,9", .points = 13},
                           {.text = "34,0-34,9", .points = 8},
                           {.text = "35,0-35,9", .points = 2},
                           {.text = "36,0-39,9", .points = 0},
                           {.text = "> 39,9", .points = 4}}},
                {.name = n::respiratoryRate,
                 .prompt = "ЧДД:",
                 .items = {{.text = "< 6", .points = 17},
                           {.text = "6-11", .points = 8},
                           {.text = "12-13", .points = 7},
                           {.text = "14-24", .points = 0},
                           {.text = "25-34", .points = 6},
                           {.text = "35-39", .points = 9},
                           {.text = "40-49", .points = 11},
                           {.text = "> 49", .points = 18},
                           {.text = "На ИВЛ, ЧДД 6-12", .points = 0}}},
                // The PaO2 scores a patient breathing less than half oxygen,
                // the A-aDO2 one breathing half or more: a chosen A-aDO2
                // takes its place.
                {.name = n::pao2,
                 .prompt = "РаО2 (мм.рт.ст.):",
                 .items = {{.text = "< 50", .points = 15},
                           {.text = "50-69", .points = 5},
                           {.text = "70-79", .points = 2},
                           {.text = "> 79", .points = 0}},
                 .supersededBy = n::aado2},
                // The last, top band as in the published score.
                {.name = n::aado2,
                 .prompt = "AaDO2 при FiO2≥0,5:",
                 .items = {{.text = "< 100", .points = 0},
                           {.text = "100-249", .points = 7},
                           {.text = "250-349", .points = 9},
                           {.text = "350-499", .points = 11},
                           {.text = "> 499", .points = 14}}},
                {.name = n::haematocrit,
                 .prompt = "Ht (%):",
                 .items = {{.text = "< 41", .points = 3},
                           {.text = "41-49", .points = 0},
                           {.text = "> 49", .points = 3}}},
                {.name = n::leucocytes,
                 .prompt = "Лейкоциты:",
                 .items = {{.text = "< 1,0", .points = 19},
                           {.text = "1,0-2,9", .points = 5},
                           {.text = "3,0-19,9", .points = 0},
                           {.text = "20,0-24,9", .points = 1},
                           {.text = "> 24,9", .points = 5}}},
                // The last, top band as in the published score.
                {.name = n::creatinine,
                 .prompt = "Креатинин (мкмоль\\л):",
                 .items = {{.text = "< 40", .points = 3},
                           {.text = "40-128", .points = 0},
                           {.text = "128-172", .points = 4},
                           {.text = "> 172", .points = 7}}},
                {.name = n::diuresis,
                 .prompt = "Диурез (мл\\сут):",
                 .items = {{.text = "< 400", .points = 15},
                           {.text = "400-599", .points = 8},
                           {.text = "600-899", .points = 7},
                           {.text = "900-1499", .points = 5},
                           {.text = "1500-1999", .points = 4},
                           {.text = "2000-3999", .points = 0},
                           {.text = "> 3999", .points = 1}}},
                // Urea: the published urea nitrogen bands (17, 20, 40, 80
                // mg/dl) in mmol/l of urea.
                {.name = n::urea,
                 .prompt = "Мочевина (ммоль\\л):",
                 .items = {{.text = "< 6", .points = 0},
                           {.text = "6-6,9", .points = 2},
                           {.text = "7-14,2", .points = 7},
                           {.text = "14,3-28,4", .points = 11},
                           {.text = "> 28,4", .points = 12}}},
                {.name = n::sodium,
                 .prompt = "Na (ммоль\\л):",
                 .items = {{.text = "< 120", .points = 3},
                           {.text = "120-134", .points = 2},
                           {.text = "135-154", .points = 0},
                           {.text = "> 154", .points = 4}}},
                // The published albumin bands, the last, top one included.
                {.name = n::albumin,
                 .prompt = "Альбумин (г\\л):",
                 .items = {{.text = "< 20", .points = 11},
                           {.text = "20-24", .points = 6},
                           {.text = "25-44", .points = 0},
                           {.text = "> 44", .points = 4}}},
                // The published bands (2, 3, 5, 8 mg/dl) in µmol/l.
                {.name = n::bilirubin,
                 .prompt = "Билирубин (мкмоль\\л):",
                 .items = {{.text = "< 34", .points = 0},
                           {.text = "34-50", .points = 5},
                           {.text = "51-85", .points = 6},
                           {.text = "86-136", .points = 8},
                           {.text = "> 136", .points = 16}}},
                {.name = n::glucose,
                 .prompt = "Глюкоза:",
                 .items = {{.text = "< 2,2", .points = 8},
                           {.text = "2,2-3,2", .points = 9},
                           {.text = "3,3-11,0", .points = 0},
                           {.text = "11,1-19,3", .points = 3},
                           {.text = "> 19,4", .points = 5}}},
                // A ticked category locks both lists until Again, so that
                // one factor at most applies.
                {.kind = kit::InputKind::CheckList,
                 .name = n::nonOperated,
                 .items = kNonOperated,
                 .enabledWhen = kit::noRowTicked({n::nonOperated, n::operated})},
                {.kind = kit::InputKind::CheckList,
                 .name = n::operated,
                 .items = kOperated,
                 .enabledWhen = kit::noRowTicked({n::nonOperated, n::operated})},
            },
        .heading =
            "Шкала оценки тяжести состояния, прогнозирование исходов и продолжительности пребывания больных в ОРИТ:",
        .rule = apache3Total,
        .totalCaption = "Количество баллов:",
        .totalLabel = n::points,
        .totalLook = Look::totalOnBlack,
        .format = {.kind = kit::TotalFormat::Kind::General, .unit = 100},
        .grades = outcomeGrades(),
        .calcName = n::calculate,
        .againName = n::again,
        .layout = apache3Layout(),
        .mends =
            {
                "APACHE III: температура 36,0–39,9 °C дает 0 баллов, выше 39,9 °C — 4, как в опубликованной шкале, а "
                "не 4 балла при любой температуре выше 36,9 °C.",
                "APACHE III: больной на ИВЛ с ЧДД 6–12 получает 0 баллов (пункт «На ИВЛ, ЧДД 6-12»), а не 8; при "
                "любой другой частоте выбирается ее диапазон.",
                "APACHE III: AaDO2 оценивается при FiO2 0,5 и более, РаО2 — при FiO2 менее 0,5; если выбрана AaDO2, "
                "РаО2 не учитывается, а не складывается с ней.",
                "APACHE III: билирубин в мкмоль\\л, как везде в программе: границы 34, 51, 86 и 136 мкмоль\\л — "
                "опубликованные 2, 3, 5 и 8 мг\\дл.",
                "APACHE III: границы 20, 25 и 45 г\\л — опубликованные границы альбумина, а не общего белка; строка "
                "называется «Альбумин».",
                "APACHE III: вместо остаточного азота — мочевина в ммоль\\л: границы 6, 7, 14,3 и 28,4 ммоль\\л — "
                "опубликованные 17, 20, 40 и 80 мг\\дл азота мочевины.",
            },
        .notes =
            {
                "APACHE III: при острой почечной недостаточности опубликованная шкала оценивает креатинин по "
                "отдельной строке; страница об этом не спрашивает.",
                "APACHE III: вероятность летального исхода здесь определяется по сумме баллов, умноженной на "
                "коэффициент диагностической категории, а не по опубликованному уравнению.",
            },
        .totalRule = "Баллы выбранных показателей и баллы кислотно-основного состояния по таблице рН × рСО2 "
                     "складываются; сумма умножается на коэффициент первой отмеченной диагностической категории (без "
                     "отметки — 1).",
    };
    // The selectors share the width; the category list gets the room its
    // long rows need. Each keeps its prompt, its only label, in view: whole
    // on the physical scale, shortened where needed in the blocks on the
    // left, which have no line to spare.
    const QStringList physicalScale = {n::heartRate, n::meanPressure, n::temperature, n::respiratoryRate, n::pao2,
                                       n::aado2,     n::haematocrit,  n::leucocytes,  n::creatinine,      n::diuresis,
                                       n::urea,      n::sodium,       n::albumin,     n::bilirubin,       n::glucose};
    // Only Selector inputs change; the two category check lists keep the settings given in their
    // entries.
    for (kit::Input &input : def.inputs)
        if (input.kind == kit::InputKind::Selector) {
            // Width 8 is set here once rather than repeated in each selector entry above.
            input.width = 8;
            // physicalScale repeats the inputs of the physical scale block in apache3Layout. An
            // input added to one list but not the other gets its prompt shortened although it sits
            // in the wide right-hand column, or kept whole in a narrow left block.
            input.keepName = physicalScale.contains(input.name) ? kit::KeepName::whole : kit::KeepName::shortened;
        }
    // Returned with every selector's width and prompt setting already in place.
    return def;
}

// Builds the page on host: kit::Page receives the finished definition, then the two category lists
// are set to show each long row whole.
void buildApache3Page(SectionScreen &screen, QWidget *host)
{
    // The page pointer is kept only for the two lookups below; nothing in this function deletes
    // it.
    auto *page = new kit::Page(screen, host, apache3Page());
    // This runs after the page exists, because the check list is looked up by its control name on
    // the built page.
    showWholeRows(page->checkList(n::nonOperated));
    // The operated list gets the same treatment, since its rows are as long.
    showWholeRows(page->checkList(n::operated));
}

} // namespace tes::scales
