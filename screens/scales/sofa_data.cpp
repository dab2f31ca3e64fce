// The SOFA page: six organ systems graded 0-4 each. The kidney has two
// selectors, creatinine and daily urine output, and counts once, with the
// worse of the two, so that the worst item in every selector gives 24.

#include "screens/scales/scales_data.h"

#include "screens/scales/live_names.h"
#include "screens/scales/rules/scale_totals.h"

#include <algorithm>

namespace tes::scales {

namespace n = names::sofa;

// Builds the SOFA page description: seven selectors whose items carry their points, and a total
// from kit::sumOfWorst over sofaOrgans(). Take creatinine 171-299 (2) with diuresis 200-500 (3)
// and every other selector at 0: the kidney counts as 3, not 5, so the total is 3. The diuresis
// selector has only items worth 0, 3 and 4, so urine output alone can't give the kidney 1 or 2.
kit::PageDef sofaPage()
{
    // Designated initializers must follow PageDef's member order, so these fields can't be
    // rearranged here. The selectors take their object names from names::sofa. With live set, the
    // total follows every change of a selector. The mends and notes are plain text lists. The
    // oxygenation items give 3 and 4 from the ratio alone; the support condition appears only in
    // the note's text.
    return {
        // Left column: consciousness, breathing, platelets; right column:
        // creatinine, urine output, bilirubin; circulation across both.
        .inputs =
            {
                {.name = n::glasgow,
                 .caption = "Оценка сознания по шкале Глазго:",
                 .items = {{.text = "15", .points = 0},
                           {.text = "13-14", .points = 1},
                           {.text = "10-12", .points = 2},
                           {.text = "6-9", .points = 3},
                           {.text = "3-5", .points = 4}},
                 .row = 0,
                 .column = 0},
                {.name = n::oxygenation,
                 .caption = "РаО2\\FiO2 (мм.рт.ст):",
                 .items = {{.text = "Более 400", .points = 0},
                           {.text = "300-399", .points = 1},
                           {.text = "200-299", .points = 2},
                           {.text = "100-199", .points = 3},
                           {.text = "Менее 100", .points = 4}},
                 .row = 1,
                 .column = 0},
                {.name = n::platelets,
                 .caption = "Число тромбоцитов (х10*9\\л):",
                 .items = {{.text = "Более 150", .points = 0},
                           {.text = "150-100", .points = 1},
                           {.text = "100-50", .points = 2},
                           {.text = "50-20", .points = 3},
                           {.text = "Менее 20", .points = 4}},
                 .row = 2,
                 .column = 0},
                // The published creatinine bands (µmol/l).
                {.name = n::creatinine,
                 .caption = "Креатинин (мкмоль\\л):",
                 .items = {{.text = "Менее 110", .points = 0},
                           {.text = "110-170", .points = 1},
                           {.text = "171-299", .points = 2},
                           {.text = "300-440", .points = 3},
                           {.text = "Более 440", .points = 4}},
                 .row = 0,
                 .column = 1},
                {.name = n::diuresis,
                 .caption = "Суточный диурез (мл):",
                 .items = {{.text = "Более 500мл в сутки", .points = 0},
                           {.text = "200-500", .points = 3},
                           {.text = "Менее 200", .points = 4}},
                 .row = 1,
                 .column = 1},
                {.name = n::bilirubin,
                 .caption = "Билирубин (мкмоль\\л):",
                 .items = {{.text = "Менее 20", .points = 0},
                           {.text = "20-32", .points = 1},
                           {.text = "33-101", .points = 2},
                           {.text = "102-204", .points = 3},
                           {.text = "Более 204", .points = 4}},
                 .row = 2,
                 .column = 1},
                {.name = n::hypotension,
                 .caption = "Артериальная гипотензия или степень инотропной поддержки:",
                 // The published doses, adrenaline and noradrenaline per
                 // kilogram too.
                 .items = {{.text = "Среднее АД более 70мм.рт.ст", .points = 0},
                           {.text = "Среднее АД менее 70мм.рт.ст, без инотропной поддержки", .points = 1},
                           {.text = "Допамин ≤5 мкг\\кг*мин, добутамин в любой дозе", .points = 2},
                           {.text = "Допамин >5 мкг\\кг*мин или адреналин ≤0,1 мкг\\кг*мин или норадреналин ≤0,1 "
                                    "мкг\\кг*мин",
                            .points = 3},
                           {.text = "Допамин >15 мкг\\кг*мин, или адреналин >0,1 мкг\\кг*мин или норадреналин >0,1 "
                                    "мкг\\кг*мин",
                            .points = 4}},
                 .row = 3,
                 .column = 0,
                 .columnSpan = 2},
            },
        .rule = kit::sumOfWorst(sofaOrgans()),
        .totalLabel = n::total,
        .live = true,
        .resetName = n::reset,
        .resetText = "Очистить",
        .mends =
            {"SOFA: креатинин по опубликованным границам: менее 110, 110–170, 171–299, 300–440, более 440 мкмоль\\л "
             "(0–4 балла), а не 100 и 400 мкмоль\\л.",
             "SOFA: дозы вазопрессоров как в опубликованной шкале: допамин ≤5 мкг\\кг*мин — 2 балла, >5 — 3, "
             ">15 — 4; адреналин и норадреналин в мкг\\кг*мин: ≤0,1 — 3 балла, >0,1 — 4."},
        .notes = {"SOFA: дыхание оценивается в 3 или 4 балла только при респираторной поддержке; без нее "
                  "PaO2\\FiO2 ниже 200 дает 2 балла."},
    };
}

// Returns the fixed legend that TForm10 places in a framed group under a stretch on the SOFA tab.
// Nothing here reads the total, so the text stays the same whatever the score.
Legend sofaLegend()
{
    // The first string is the group's caption and the list holds its three lines. The thresholds
    // written in them are only text; scoring comes from the items' points and the rule in
    // sofaPage.
    return {"Определение:",
            {"Не более 12 баллов предполагаются множественные органные дисфункции",
             "13-17 баллов - предполагается переход дисфункции в недостаточность",
             "24 балла -  указывает на высокую вероятность летального исхода"}};
}

} // namespace tes::scales
