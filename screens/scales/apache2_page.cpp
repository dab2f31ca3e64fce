// The APACHE II page: the age, chronic disease and twelve physiological
// findings worth points each, and the Glasgow coma score typed as a number;
// "Расчет" shows the sum, "Еще раз!" starts over.

#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"
#include "screens/scales/apache_names.h"
#include "screens/scales/rules/apache.h"
#include "screens/scales/scales_pages.h"

namespace tes::scales {

namespace {
namespace n = names::apache2;

// Describes the APACHE II page as data: fifteen inputs, the total label, the two button names and
// the page's texts. The order of `.inputs` matters to apache2Layout, which places inputs[0] and
// inputs[1] on top and treats every later input as a physiological row. The summing itself is left
// to apache2Total.
kit::PageDef apache2Page()
{
    // Age and chronic disease carry a caption and a grid place, while the findings carry only a
    // prompt, since apache2Layout places them. Per `.totalRule`, the sum adds the chosen points
    // and 15 minus the Glasgow score. For example, age 55-64 (3), biopsy-proven cirrhosis (5),
    // temperature 39-40,9 (3) and Glasgow 12 (15 - 12 = 3), with nothing else chosen, give 14.
    return {
        .inputs =
            {
                // Age 65-74 scores 5, as the published score does.
                {.name = n::age,
                 .caption = "Оценка возраста:",
                 .items = {{.text = "Менее 44", .points = 0},
                           {.text = "45-54", .points = 2},
                           {.text = "55-64", .points = 3},
                           {.text = "65-74", .points = 5},
                           {.text = "Более 75", .points = 6}},
                 .row = 0,
                 .column = 0},
                // Any severe chronic disease scores 5, as the published score
                // gives a patient not operated on or operated on urgently.
                {.name = n::chronic,
                 .caption = "Оценка сопутствующей патологии:",
                 .items = {{.text = "Цирроз печени, подтвержденный биопсией", .points = 5},
                           {.text = "ИБС, стенокардия напряжения IV функциональный класс", .points = 5},
                           {.text = "Тяжелая хроническая обструктивная болезнь легких", .points = 5},
                           {.text = "Хронический диализ", .points = 5},
                           {.text = "Иммунодефицит", .points = 5}},
                 .row = 0,
                 .column = 1},
                {.name = n::temperature,
                 .prompt = "Температура:",
                 .items = {{.text = "> 41", .points = 4},
                           {.text = "39-40,9", .points = 3},
                           {.text = "38,5-38,9", .points = 1},
                           {.text = "36-38,4", .points = 0},
                           {.text = "34-35,9", .points = 1},
                           {.text = "32-33,9", .points = 2},
                           {.text = "30-31,9", .points = 3},
                           {.text = "< 29,9", .points = 4}}},
                {.name = n::meanPressure,
                 .prompt = "Среднее артериальное давление:",
                 .items = {{.text = "> 160", .points = 4},
                           {.text = "130-159", .points = 3},
                           {.text = "110-129", .points = 2},
                           {.text = "70-109", .points = 0},
                           {.text = "50-69", .points = 2},
                           {.text = "< 49", .points = 4}}},
                {.name = n::heartRate,
                 .prompt = "ЧСС в мин.:",
                 .items = {{.text = "> 180", .points = 4},
                           {.text = "140-179", .points = 3},
                           {.text = "110-139", .points = 2},
                           {.text = "70-109", .points = 0},
                           {.text = "55-69", .points = 2},
                           {.text = "40-54", .points = 3},
                           {.text = "< 39", .points = 4}}},
                {.name = n::respiratoryRate,
                 .prompt = "ЧДД в мин.:",
                 .items = {{.text = "> 50", .points = 4},
                           {.text = "35-49", .points = 3},
                           {.text = "25-34", .points = 1},
                           {.text = "12-24", .points = 0},
                           {.text = "10-11", .points = 1},
                           {.text = "6-9", .points = 2},
                           {.text = "< 5", .points = 4}}},
                {.name = n::oxygenation,
                 .prompt = "(А-а)РО2 (при FiO2>0,5) или РО2 (при FiO2<0,5):",
                 .items = {{.text = "> 500", .points = 4},
                           {.text = "350-499", .points = 3},
                           {.text = "200-349", .points = 2},
                           {.text = "< 200 >70", .points = 0},
                           {.text = "61-70", .points = 1},
                           {.text = "55-60", .points = 3},
                           {.text = "< 55", .points = 4}}},
                {.name = n::sodium,
                 .prompt = "Na (ммоль\\л):",
                 .items = {{.text = "> 180", .points = 4},
                           {.text = "160-179", .points = 3},
                           {.text = "155-159", .points = 2},
                           {.text = "150-154", .points = 1},
                           {.text = "130-149", .points = 0},
                           {.text = "120-129", .points = 2},
                           {.text = "111-119", .points = 3},
                           {.text = "< 110", .points = 4}}},
                {.name = n::potassium,
                 .prompt = "К (ммоль\\л):",
                 .items = {{.text = "> 7", .points = 4},
                           {.text = "6-6,9", .points = 3},
                           {.text = "5,5-5,9", .points = 1},
                           {.text = "3,5-5,4", .points = 0},
                           {.text = "3-3,4", .points = 1},
                           {.text = "2,5-2,9", .points = 2},
                           {.text = "< 2,5", .points = 4}}},
                {.name = n::creatinine,
                 .prompt = "Креатинин сыворотки (мг%):",
                 .items = {{.text = "> 3,5", .points = 4},
                           {.text = "2-3,4", .points = 3},
                           {.text = "1,5-1,9", .points = 2},
                           {.text = "0,6-1,4", .points = 0},
                           {.text = "< 0,6", .points = 2}}},
                {.name = n::ph,
                 .prompt = "рН артериальной крови:",
                 .items = {{.text = ">= 7,7", .points = 4},
                           {.text = "7,6-7,69", .points = 3},
                           {.text = "7,5-7,59", .points = 1},
                           {.text = "7,33-7,49", .points = 0},
                           {.text = "7,25-7,32", .points = 2},
                           {.text = "7,15-7,24", .points = 3},
                           {.text = "< 7,15", .points = 4}}},
                // Counted only without an arterial pH; the top band ">= 52" as
                // in the published score.
                {.name = n::bicarbonate,
                 .prompt = "НСО3 (ммоль\\л):",
                 .items = {{.text = ">= 52", .points = 4},
                           {.text = "40-51,9", .points = 3},
                           {.text = "32-40,9", .points = 1},
                           {.text = "22-31,9", .points = 0},
                           {.text = "18-21,9", .points = 2},
                           {.text = "15-17,9", .points = 3},
                           {.text = "<15", .points = 4}},
                 .supersededBy = n::ph},
                {.name = n::haematocrit,
                 .prompt = "Гематокрит (%):",
                 .items = {{.text = "> 60", .points = 4},
                           {.text = "50-59,9", .points = 2},
                           {.text = "46-49,9", .points = 1},
                           {.text = "30-45,9", .points = 0},
                           {.text = "20-29,9", .points = 2},
                           {.text = "< 20", .points = 4}}},
                {.name = n::leucocytes,
                 .prompt = "Число лейкоцитов (х10*9\\л):",
                 .items = {{.text = "> 40", .points = 4},
                           {.text = "20-39,9", .points = 2},
                           {.text = "15-19,9", .points = 1},
                           {.text = "3-14,9", .points = 0},
                           {.text = "1-2,9", .points = 2},
                           {.text = "< 1", .points = 4}}},
                // An empty Glasgow field counts nothing, and the user is told
                // so before the sum shows; a text that is not a score 3-15
                // stops Calculate before anything changes.
                {.kind = kit::InputKind::Field, .name = n::glasgow, .valid = kGlasgowField},
            },
        .heading = "Оценка тяжести состояния и прогноза у больных находящихся в ОРиИТ:",
        .rule = apache2Total,
        .totalCaption = "Баллы:",
        .totalLabel = n::points,
        .totalLook = Look::totalOnBlack,
        .calcName = n::calculate,
        .againName = n::again,
        // The sum is shown, then the buttons swap.
        .swap = kit::Swap::last,
        .mends = {"APACHE II: любое из тяжелых хронических заболеваний дает 5 баллов, а не 1–5 по месту в списке.",
                  "APACHE II: возраст 65–74 года дает 5 баллов, как в опубликованной шкале, а не 4.",
                  "APACHE II: шкала Глазго дает 15 минус введенную оценку (3–15), как в опубликованной шкале, а не "
                  "саму оценку; пустое поле не добавляет ничего (и страница об этом предупреждает), оценка вне 3–15 "
                  "не принимается."},
        .notes = {"APACHE II: больной после плановой операции получает за хроническое заболевание 2 балла, а не 5; "
                  "страница об этом не спрашивает.",
                  "APACHE II: при острой почечной недостаточности баллы за креатинин удваиваются; страница их не "
                  "удваивает."},
        .totalRule = "Сумма баллов выбранных показателей (возраст, хроническое заболевание, физиологические "
                     "показатели) и 15 минус оценка по шкале Глазго, введенная числом от 3 до 15.",
    };
}

// The age and the chronic disease side by side; under them the
// physiological selectors stacked in one large group, the Glasgow field after
// its caption at the bottom, and the points to the right of the group's lower
// end.
kit::Place apache2Layout(const kit::PageDef &def)
{
    // Findings start at index 2, after age and chronic disease. Each becomes one row of a
    // single-column grid at row i - 2, so temperature lands on row 0 and the Glasgow field, at
    // index 14, on row 12.
    std::vector<kit::Place> findings;
    for (std::size_t i = 2; i < def.inputs.size(); ++i) {
        const kit::Input &input = def.inputs[i];
        kit::Place finding = kit::inputPlace(input);
        // The Glasgow input sets no prompt, so its place is replaced by a row holding an unnamed
        // caption label and the field.
        if (input.name == n::glasgow)
            finding = kit::row({kit::label(QString(), "Оценка по шкале Глазго (баллы):"), kit::part(n::glasgow, 1)});
        findings.push_back(kit::cell(std::move(finding), static_cast<int>(i - 2), 0));
    }
    // The points frame takes row 1, column 2, beside the findings frame, which spans columns 0 and
    // 1 of that row.
    kit::Place points = kit::cell(kit::frame(def.totalGroup, def.totalCaption, {kit::part(def.totalLabel)}), 1, 2);
    points.bottom = true;
    // Top to bottom: the heading part, the grid with age and chronic disease sharing row 0, the
    // buttons part, then a trailing stretch.
    return kit::column({
        kit::part(kit::kHeading),
        kit::grid({kit::cell(kit::inputPlace(def.inputs[0]), 0, 0), kit::cell(kit::inputPlace(def.inputs[1]), 0, 1),
                   kit::cell(kit::frame(QString(), "Сопутствующие заболевания:", {kit::grid(std::move(findings))}), 1,
                             0, 1, 2),
                   std::move(points)},
                  std::vector<int>{1, 1}),
        kit::part(kit::kButtons),
        kit::stretch(0),
    });
}
} // namespace

void buildApache2Page(SectionScreen &screen, QWidget *host)
{
    // A fresh definition on each call, so the edits below touch no shared copy.
    kit::PageDef def = apache2Page();
    // The layout is computed before the page is made, because `def` is then moved into the page.
    // The keepName pass below changes no input's order or name, so the layout stays valid.
    def.layout = apache2Layout(def);
    // The physiological selectors keep their prompts, their only labels, in view.
    for (kit::Input &input : def.inputs)
        if (input.kind == kit::InputKind::Selector && !input.prompt.isEmpty())
            input.keepName = kit::KeepName::whole;
    // The page object is created with `new` and its pointer is not kept here. It receives the
    // screen, the host widget and the whole definition.
    new kit::Page(screen, host, std::move(def));
}

} // namespace tes::scales
