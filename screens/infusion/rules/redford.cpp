// The Redford nomogram: the daily infusion volume from the age's base need,
// with additions for tachypnoea, intestinal paresis, vomiting, fever and
// detoxification.

#include "screens/infusion/infusion_names.h"
#include "screens/infusion/rules/infusion_rules.h"

namespace tes::infusion {

// The index of the redfordAge choice picks a row. ageNeed is the lower end of the need range
// shown, and ageRespRate is the upper end of the respiratory range shown. Only the first row
// aligns to width 11 instead of the default 12.
const std::vector<AgeRow> &redfordAgeRows()
{
    static const std::vector<AgeRow> rows = {
        {.item = "3 дня",
         .weight = "3 кг.",
         .need = "230-300 мл.",
         .respRate = "40-60",
         .diuresis = "20-60",
         .haematocrit = "54%",
         .ageNeed = 230,
         .ageDiuresis = 20,
         .ageRespRate = 60,
         .respWidth = 11},
        {.item = "10 дней",
         .weight = "3.2 кг.",
         .need = "400-500 мл.",
         .respRate = "40-45",
         .diuresis = "150-200",
         .haematocrit = "49%",
         .ageNeed = 400,
         .ageDiuresis = 150,
         .ageRespRate = 45},
        {.item = "3 месяца",
         .weight = "5.4 кг.",
         .need = "750-850 мл.",
         .respRate = "35-40",
         .diuresis = "250-360",
         .haematocrit = "36%",
         .ageNeed = 750,
         .ageDiuresis = 250,
         .ageRespRate = 40},
        {.item = "9 месяцев",
         .weight = "7.3 кг.",
         .need = "950-1100 мл.",
         .respRate = "30-35",
         .diuresis = "250-450",
         .haematocrit = "35%",
         .ageNeed = 950,
         .ageDiuresis = 250,
         .ageRespRate = 35},
        {.item = "1 год",
         .weight = "10 кг.",
         .need = "1300-1500 мл.",
         .respRate = "30-35",
         .diuresis = "450-500",
         .haematocrit = "35%",
         .ageNeed = 1300,
         .ageDiuresis = 450,
         .ageRespRate = 35},
        // The diuresis added for detoxification is 400, not the 450 shown.
        {.item = "2 года ",
         .weight = "12 кг.",
         .need = "1350-1500 мл.",
         .respRate = "25-30",
         .diuresis = "450-600",
         .haematocrit = "36%",
         .ageNeed = 1350,
         .ageDiuresis = 400,
         .ageRespRate = 30},
        {.item = "4 года",
         .weight = "16 кг.",
         .need = "1600-1800 мл.",
         .respRate = "25",
         .diuresis = "600-700",
         .haematocrit = "37%",
         .ageNeed = 1600,
         .ageDiuresis = 600,
         .ageRespRate = 25},
        {.item = "6 лет",
         .weight = "20 кг.",
         .need = "1800-2000 мл.",
         .respRate = "25",
         .diuresis = "650-1000",
         .haematocrit = "38%",
         .ageNeed = 1800,
         .ageDiuresis = 650,
         .ageRespRate = 25},
        {.item = "10 лет",
         .weight = "30 кг.",
         .need = "2000-2500 мл.",
         .respRate = "20",
         .diuresis = "800-1000",
         .haematocrit = "39%",
         .ageNeed = 2000,
         .ageDiuresis = 800,
         .ageRespRate = 20},
        {.item = "14 лет",
         .weight = "45 кг.",
         .need = "2200-2700 мл.",
         .respRate = "18-20",
         .diuresis = "1000-1400",
         .haematocrit = "39%",
         .ageNeed = 2200,
         .ageDiuresis = 1000,
         .ageRespRate = 20},
        // The diuresis added for detoxification is 1500, not the 1400 shown.
        {.item = "Взрослый",
         .weight = "70 кг.",
         .need = "1500-2500 мл.",
         .respRate = "16",
         .diuresis = "1400-1800",
         .haematocrit = "42%",
         .ageNeed = 1500,
         .ageDiuresis = 1500,
         .ageRespRate = 16},
    };
    return rows;
}

namespace {

// These are the fixed alignment widths of the weight, need and haematocrit display fields. The
// respiratory rate and diuresis fields use each row's respWidth.
constexpr int kWeightWidth = 13;
constexpr int kNeedWidth = 13;
constexpr int kHaematocritWidth = 11;

// rightJustified pads with leading spaces up to the width. A longer text is left whole, not cut.
QString rightAligned(const QString &text, int width) { return text.rightJustified(width, u' '); }

} // namespace

// Example: "3 кг." in width 13 gets eight leading spaces.
std::vector<FieldText> normalValueTexts(const AgeRow &row)
{
    return {{names::normalWeight, rightAligned(row.weight, kWeightWidth)},
            {names::normalNeed, rightAligned(row.need, kNeedWidth)},
            {names::normalRespRate, rightAligned(row.respRate, row.respWidth)},
            {names::normalDiuresis, rightAligned(row.diuresis, row.respWidth)},
            {names::normalHaematocrit, rightAligned(row.haematocrit, kHaematocritWidth)}};
}

const std::vector<TemperatureItem> &redfordTemperatures()
{
    // "Норма" and "37 градусов" carry code 1, which feverPerKg counts as no fever. Item 2 (38
    // градусов) adds 10 ml per kg.
    static const std::vector<TemperatureItem> items = {
        {.item = "Норма", .code = 1},        {.item = "37 градусов", .code = 1},  {.item = "38 градусов", .code = 10},
        {.item = "39 градусов", .code = 20}, {.item = "40 градусов", .code = 30}, {.item = "41 градус", .code = 40},
    };
    return items;
}

// Item 0 adds 20 ml per kg and item 1 adds 40, as set in paresisPerKg.
QStringList paresisItems() { return {"Парез 2 степени", "Парез 3 степени"}; }

namespace {

// Each step of excess breathing above the age's rate adds water per kg;
// an excess above 40 adds as much as 31 to 40.
long long tachypnoeaPerKg(long long excess)
{
    // The excess is the measured rate minus the age's ageRespRate. Example: rate 50 at age rate 35
    // gives excess 15, so 10 ml per kg. An excess of 10 or less, or a negative one, adds nothing.
    if (excess >= 11 && excess <= 20)
        return 10;
    if (excess >= 21 && excess <= 30)
        return 20;
    if (excess >= 31)
        return 30;
    return 0;
}

long long paresisPerKg(int item)
{
    switch (item) {
    case 0:
        return 20;
    case 1:
        return 40;
    // This covers -1, no paresis item chosen.
    default:
        return 0;
    }
}

long long feverPerKg(int item)
{
    const auto &items = redfordTemperatures();
    // This bounds check lets -1, the selector's prompt, add nothing.
    if (item < 0 || item >= static_cast<int>(items.size()))
        return 0;
    const int code = items[static_cast<std::size_t>(item)].code;
    return code == 10 || code == 20 || code == 30 || code == 40 ? code : 0;
}

constexpr long long kVomitingPerKg = 20;

} // namespace

long long redfordTotal(const RedfordData &data)
{
    // at() throws std::out_of_range for an age index outside the rows; redfordPress requires an
    // age first.
    const AgeRow &age = redfordAgeRows().at(static_cast<std::size_t>(data.age));
    const long long w = data.weight;
    // Example: "1 год" (need 1300, rate 35, diuresis 450), weight 10, rate 50, paresis item 0,
    // temperature item 3, no vomiting, with detoxification. The total is 1300 + 200 + 100 + 200 +
    // 450 = 2250.
    const long long tachypnoea = w * tachypnoeaPerKg(data.respRate - age.ageRespRate);
    const long long paresis = w * paresisPerKg(data.paresis);
    const long long vomiting = data.vomiting ? w * kVomitingPerKg : 0;
    const long long fever = w * feverPerKg(data.temperature);
    // The sum is plain 64-bit arithmetic. The 32-bit limit is enforced by calc::intResult in
    // redfordPress.
    long long total = age.ageNeed + paresis + tachypnoea + fever + vomiting;
    if (data.detox)
        total += age.ageDiuresis;
    return total;
}

calc::Press redfordPress()
{
    calc::Press p;
    p.required = {{names::redfordAge, "Выберите возраст!"}};
    // Weight is read first, then respiratory rate, both as whole numbers.
    p.integersFirst = {names::redfordWeight, names::redfordRespRate};
    p.steps = {
        calc::unguarded({calc::set(names::redfordResult, calc::inText({}, calc::integer(), "мл."), [](calc::Values &v) {
            // A check box's choice is 1 when ticked, so "== 1" turns each one into a bool.
            // Unchosen selectors give -1, which the per-kg helpers treat as no addition.
            return calc::intResult(redfordTotal({
                .age = v.choice(names::redfordAge),
                .weight = v.integer(names::redfordWeight),
                .respRate = v.integer(names::redfordRespRate),
                .temperature = v.choice(names::redfordTemperature),
                .paresis = v.choice(names::redfordParesis),
                .vomiting = v.choice(names::redfordVomiting) == 1,
                .detox = v.choice(names::redfordDetox) == 1,
            }));
        })})};
    return p;
}

} // namespace tes::infusion
