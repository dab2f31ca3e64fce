// The LOD page: a live total of organ dysfunction points and its mortality.
// Each of the six organs scores its worst variable, so the total is 0 to 22.

#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"
#include "screens/scales/rules/organ_scores.h"
#include "screens/scales/scales_names.h"
#include "screens/scales/scales_pages.h"

#include <QLabel>

namespace tes::scales {

namespace {

// Eleven inputs of graded items: five sit in the default column, five carry column = 1, and
// prothrombin spans both at row 5. Points go through kit::sumOfWorst over lodOrgans() rather than
// a plain sum. The highest items score 5 for Glasgow, heart rate, systolic pressure, urea and
// diuresis, 3 for creatinine, PaO2/FiO2 and leucocytes, and 1 for platelets, bilirubin and
// prothrombin. A plain sum of these would reach 25+9+3 = 37, well over the 22 maximum.
kit::PageDef lodPage()
{
    using namespace names;
    // Points do not rise with an item's position, so only the item's points matter to the rule.
    // Heart rate scores 5 below 30, 0 at 30-139 and 1 above 140, and systolic pressure is 0 at
    // 90-239 with higher points on both sides. Some inputs give two items the same points, such as
    // both abnormal prothrombin items at 1, or spontaneous breathing and no PEEP both at 0. The
    // total and mortality use the navy looks.
    return {
        .inputs = {{.name = lodGlasgow,
                    .caption = "Шкала Глазго:",
                    .items = {{.text = "3-5", .points = 5},
                              {.text = "6-8", .points = 3},
                              {.text = "9-13", .points = 1},
                              {.text = "14-15", .points = 0}}},
                   {.name = lodHeartRate,
                    .caption = "ЧСС:",
                    .items = {{.text = "< 30", .points = 5},
                              {.text = "30-139", .points = 0},
                              {.text = "> 140", .points = 1}}},
                   {.name = lodSystolic,
                    .caption = "Систолическое артериальное давление:",
                    .items = {{.text = "< 40", .points = 5},
                              {.text = "40-69", .points = 3},
                              {.text = "70-89", .points = 1},
                              {.text = "90-239", .points = 0},
                              {.text = "240-269", .points = 1},
                              {.text = "> 270", .points = 3}}},
                   {.name = lodUrea,
                    .caption = "Мочевина:",
                    .items = {{.text = "< 6", .points = 0},
                              {.text = "6,0-9,9", .points = 1},
                              {.text = "10,0-19,9", .points = 3},
                              {.text = "20 и более", .points = 5}}},
                   {.name = lodCreatinine,
                    .caption = "Креатинин:",
                    .items = {{.text = "Менее 106", .points = 0},
                              {.text = "106-140", .points = 1},
                              {.text = "141 и более", .points = 3}}},
                   {.name = lodDiuresis,
                    .caption = "Диурез:",
                    .items = {{.text = "Менее 0,5 л.", .points = 5},
                              {.text = "0,5-0,74 л.", .points = 3},
                              {.text = "0,75-9,99 л.", .points = 0},
                              {.text = "10 л. и более", .points = 3}},
                    .column = 1},
                   {.name = lodPaO2FiO2,
                    .caption = "РаО2\\FiO2 - при ИВЛ:",
                    .items = {{.text = "Менее 150", .points = 3},
                              {.text = "150 и более", .points = 1},
                              {.text = "Спонтанное дыхание", .points = 0},
                              {.text = "Нет ПДКВ", .points = 0}},
                    .column = 1},
                   {.name = lodLeucocytes,
                    .caption = "Лейкоциты (х10*9\\л):",
                    .items = {{.text = "Менее 1,0", .points = 3},
                              {.text = "1,0-2,4", .points = 1},
                              {.text = "2,5-49,9", .points = 0},
                              {.text = "50 и более", .points = 1}},
                    .column = 1},
                   {.name = lodPlatelets,
                    .caption = "Тромбоциты:",
                    .items = {{.text = "Менее 50", .points = 1}, {.text = "50 и более", .points = 0}},
                    .column = 1},
                   {.name = lodBilirubin,
                    .caption = "Билирубин:",
                    .items = {{.text = "Менее 34,2", .points = 0}, {.text = "Более 34,2", .points = 1}},
                    .column = 1},
                   // A prothrombin time 3 s or more above the standard (or
                   // below 25 % of it) scores 1.
                   {.name = lodProthrombin,
                    .caption = "Протромбиновое время (с) (выше стандарта):",
                    .items = {{.text = "Менее 25%", .points = 1},
                              {.text = "3 и более", .points = 1},
                              {.text = "Менее 3", .points = 0}},
                    .row = 5,
                    .column = 0,
                    .columnSpan = 2}},
        .heading = "Система оценки степени дисфункции системы органов (LOD):",
        .rule = kit::sumOfWorst(lodOrgans()),
        .totalCaption = "Количество баллов:",
        .totalLabel = lodTotal,
        .totalLook = Look::totalOnNavy,
        .grades = {{.label = lodMortality,
                    .grades = lodMortalityBands(),
                    .caption = "Летальность %:",
                    .look = Look::resultOnNavy}},
        .live = true,
        .resetName = lodReset,
        .resetText = "Очистить",
        .mends = {"LOD: баллы считаются по худшему показателю каждой из шести систем органов (максимум 22), а не "
                  "суммой всех показателей.",
                  "LOD: протромбиновое время на 3 с и более выше стандарта (или менее 25% от него) дает 1 балл, менее "
                  "3 с — 0, как в опубликованной шкале, а не наоборот."},
    };
}

} // namespace

// The definition carries the rule, the mortality bands from lodMortalityBands() and the looks, so
// the page needs nothing after construction. The total is live and "Очистить" resets it. A lower
// choice in an organ whose worst item stays the same leaves the total unchanged.
void buildLodPage(SectionScreen &screen, QWidget *page) { new kit::Page(screen, page, lodPage()); }

} // namespace tes::scales
