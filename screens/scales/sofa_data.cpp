// The SOFA page: six organ systems graded 0-4 each. The kidney has two
// selectors, creatinine and daily urine output, and counts once, with the
// worse of the two, so that the worst item in every selector gives 24.

#include "screens/scales/scales_data.h"

#include <algorithm>

namespace tes::scales {

namespace {
std::size_t positionOf(const std::vector<ScoreSelector> &selectors, const QString &name)
{
    const auto found =
        std::find_if(selectors.begin(), selectors.end(), [&name](const ScoreSelector &s) { return s.name == name; });
    Q_ASSERT(found != selectors.end());
    return static_cast<std::size_t>(found - selectors.begin());
}
} // namespace

ScoreRule sofaRule(std::size_t creatinine, std::size_t diuresis)
{
    return [creatinine, diuresis](const std::vector<std::optional<int>> &points) {
        int sum = 0;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (i != creatinine && i != diuresis)
                sum += points[i].value_or(0);
        return sum + std::max(points[creatinine].value_or(0), points[diuresis].value_or(0));
    };
}

LiveScoreDef sofaPage()
{
    LiveScoreDef d;
    // Left column: consciousness, breathing, platelets; right column:
    // creatinine, urine output, bilirubin; circulation across both.
    d.selectors = {
        {.groupCaption = "Оценка сознания по шкале Глазго:",
         .name = "ComboBox1",
         .items = {{"15", 0}, {"13-14", 1}, {"10-12", 2}, {"6-9", 3}, {"3-5", 4}},
         .row = 0,
         .column = 0},
        {.groupCaption = "РаО2\\FiO2 (мм.рт.ст):",
         .name = "ComboBox2",
         .items = {{"Более 400", 0}, {"300-399", 1}, {"200-299", 2}, {"100-199", 3}, {"Менее 100", 4}},
         .row = 1,
         .column = 0},
        {.groupCaption = "Число тромбоцитов (х10*12\\л):",
         .name = "ComboBox7",
         .items = {{"Более 150", 0}, {"150-100", 1}, {"100-50", 2}, {"50-20", 3}, {"Менее 20", 4}},
         .row = 2,
         .column = 0},
        {.groupCaption = "Креатинин (мкмоль\\л):",
         .name = "ComboBox4",
         .items = {{"Менее 100", 0}, {"100-170", 1}, {"171-299", 2}, {"300-400", 3}, {"Более 400", 4}},
         .row = 0,
         .column = 1},
        {.groupCaption = "Суточный диурез (мл):",
         .name = "ComboBox5",
         .items = {{"Более 500мл в сутки", 0}, {"200-500", 3}, {"Менее 200", 4}},
         .row = 1,
         .column = 1},
        {.groupCaption = "Билирубин (мкмоль\\л):",
         .name = "ComboBox6",
         .items = {{"Менее 20", 0}, {"20-32", 1}, {"33-101", 2}, {"102-204", 3}, {"Более 204", 4}},
         .row = 2,
         .column = 1},
        {.groupCaption = "Артериальная гипотензия или степень инотропной поддержки:",
         .name = "ComboBox3",
         .items = {{"САД более 70мм.рт.ст", 0},
                   {"САД менее 70мм.рт.ст, без инотропной поддержки", 1},
                   {"Допамин < 5мкг\\кг*мин, добутамин в любой дозе", 2},
                   {"Допамин 5 мкг\\кг*мин или адреналин <0,1 мкг\\мин или норадреналин <0,1 мкг\\мин", 3},
                   {"Допамин >5 мкг\\кг*мин, или адреналин >0,1 мкг\\мин или норадреналин >0,1 мкг\\мин", 4}},
         .row = 3,
         .column = 0,
         .columnSpan = 2},
    };
    d.totalLabelName = "Label1";
    d.resetName = "BitBtn2";
    d.resetText = "Очистить";
    d.resetPlace = LiveScoreDef::ResetPlace::Below;
    d.rule = sofaRule(positionOf(d.selectors, "ComboBox4"), positionOf(d.selectors, "ComboBox5"));
    return d;
}

Legend sofaLegend()
{
    return {"Определение:",
            {"Не более 12 баллов предпологаются множественные органные дисфункции",
             "13-17 баллов - предпологается переход дисфункции в недостаточность",
             "24 балла -  указвывает на высокую вероятность летального исхода"}};
}

} // namespace tes::scales
