// Parenteral nutrition: the daily energy need from the basal energy and the
// temperature, injury and weight-deficit factors, then protein, fat,
// carbohydrate and electrolyte volumes.

#include "screens/infusion/infusion_names.h"
#include "screens/infusion/rules/infusion_rules.h"

namespace tes::infusion {

// Every item keeps the default variant 1. The nutrient shares are therefore decided by the injury
// item alone.
const std::vector<NutritionFactor> &temperatureFactors()
{
    static const std::vector<NutritionFactor> items = {
        {.item = "До 38 градусов", .factor = 1.1},
        {.item = "До 39 градусов", .factor = 1.2},
        {.item = "До 40 градусов", .factor = 1.3},
        {.item = "Выше 40 градусов", .factor = 1.4},
    };
    return items;
}

// Variant 2, from "Множественные травмы" onward, switches the protein share to 0.2 and the
// carbohydrate share to 0.5 in proteinShare and carbohydrateShare.
const std::vector<NutritionFactor> &injuryFactors()
{
    static const std::vector<NutritionFactor> items = {
        {.item = "Небольшие операции", .factor = 1.1, .variant = 1},
        {.item = "Переломы костей", .factor = 1.2, .variant = 1},
        {.item = "Большие операции", .factor = 1.3, .variant = 1},
        {.item = "Перитонит", .factor = 1.4, .variant = 1},
        {.item = "Сепсис, панкреатит", .factor = 1.5, .variant = 1},
        {.item = "Множественные травмы", .factor = 1.6, .variant = 2},
        {.item = "Черепно-мозговые травмы", .factor = 1.7, .variant = 2},
        {.item = "Ожоги (до 30%)", .factor = 1.7, .variant = 2},
        {.item = "Ожоги (30-50%)", .factor = 1.8, .variant = 2},
        {.item = "Ожоги (50-70%)", .factor = 2.0, .variant = 2},
        {.item = "Ожоги ( > 70%)", .factor = 2.2, .variant = 2},
    };
    return items;
}

namespace {

using calc::Values;

const NutritionFactor &chosen(const std::vector<NutritionFactor> &items, const Values &v, const QString &group)
{
    // The index comes from the group's choice. at() throws std::out_of_range for an index outside
    // the list, which is why nutritionPress requires all three choices.
    return items.at(static_cast<std::size_t>(v.choice(group)));
}

// The weight-deficit factor of a deficit in percent.
double deficitFactor(double deficit)
{
    // Boundaries: below 10 gives 1.0, exactly 10 or 20 gives 1.1, and 20.5 gives 1.2. A negative
    // deficit (weight above ideal) gives 1.0.
    if (deficit < 10)
        return 1.0;
    if (deficit <= 20)
        return 1.1;
    if (deficit <= 30)
        return 1.2;
    return 1.3;
}

// The daily energy need in kcal; the fields are read height, weight, age.
double energy(Values &v)
{
    const bool male = v.male();
    const double height = v(names::nutritionHeight);
    // Ideal weight example: a man of 180 cm gives 80 − 28 × 0.2 = 74.4; a woman of 160 cm gives 60
    // − 8 × 0.4 = 56.8.
    const double ideal = checked((height - 100) - (height - 152) * (male ? 0.2 : 0.4));
    const double weight = v(names::nutritionWeight);
    // Example: a man of 180 cm and 65 kg has deficit 100 − 6500 / 74.4 ≈ 12.6, which gives factor
    // 1.1.
    const double deficit = checked(100 - fdiv(checked(weight * 100), ideal));
    const double age = v(names::nutritionAge);
    const double basal = male ? checked(height * 5 + (weight * 13.75 + 66.47) - age * 6.76)
                              : checked(height * 1.85 + (weight * 9.56 + 655.1) - age * 4.68);
    const double t = chosen(temperatureFactors(), v, names::temperatureFactor).factor;
    const double j = chosen(injuryFactors(), v, names::injuryFactor).factor;
    // "E" is stored for the later lines: protein, fat and carbohydrate read it. The protein drug
    // line reads "P" and the glucose line reads "Q", so these outputs must keep their order.
    return v.let("E", checked(basal * t * j * deficitFactor(deficit)));
}

double proteinShare(const Values &v)
{
    return chosen(injuryFactors(), v, names::injuryFactor).variant == 2 ? 0.2 : 0.15;
}

double carbohydrateShare(const Values &v)
{
    return chosen(injuryFactors(), v, names::injuryFactor).variant == 2 ? 0.5 : 0.55;
}

// Grams of protein per gram of nitrogen.
constexpr double kProteinPerNitrogen = 6.25;

// Each nutrient is written as prefix, the value in fixed 5/1, then suffix, as one line appended to
// nutritionLines.
calc::Output nutrient(const QString &prefix, const QString &suffix, calc::Formula value)
{
    return calc::line(names::nutritionLines, calc::inText(prefix, calc::fixed(5, 1), suffix), std::move(value));
}

} // namespace

calc::Press nutritionPress()
{
    calc::Press p;
    p.sexChoice = names::nutritionSex;
    // The choices are checked in the order listed, so the first missing one gives its message.
    p.required = {{names::nutritionSex, "Выберите пол!"},
                  {names::temperatureFactor, "Выберите температуру тела!"},
                  {names::injuryFactor, "Выберите вид травмы или операции!"}};
    p.clears = {names::nutritionLines};
    // The outputs run in order. The first line sets "E", and the later formulas read the named
    // values set by earlier lines.
    p.steps = {calc::unguarded({
        nutrient("Суточная потребность в энергии - ", " ккал.", energy),
        // The next four lines begin with a Latin "C".
        nutrient("Суточная потребность в белке - ", " г\\сут",
                 [](Values &v) { return v.let("P", checked(proteinShare(v) * v.named("E") / 4)); }),
        nutrient("Суточный объем белкового препарата - ", " мл.",
                 [](Values &v) { return fdiv(checked(v.named("P") * 100), v(names::nitrogen)) / kProteinPerNitrogen; }),
        nutrient("Суточная потребность в жирах - ", " г\\сут", [](Values &v) { return 0.3 * v.named("E") / 9; }),
        nutrient("Суточная потребность в углеводах - ", " г\\сут",
                 [](Values &v) { return v.let("Q", checked(carbohydrateShare(v) * v.named("E") / 4)); }),
        nutrient("Объем 20% глюкозы - ", " мл.", [](Values &v) { return v.named("Q") * 400 / 80; }),
        calc::line(names::nutritionLines, QString(89, u'-')),
        // "KCl" and "CaCl" end in a Latin "Cl" and "l".
        nutrient("Суточная потребность в (калии) 7.5% KCl - ", " мл.",
                 [](Values &v) { return v(names::nutritionWeight) * 0.9; }),
        nutrient("Суточная потребность в (натрии) 0.9% NaCl - ", " мл.",
                 [](Values &v) { return v(names::nutritionWeight) * 1.4 * 100 / 15.4; }),
        nutrient("Суточная потребность в (кальции) 10% CaCl - ", " мл.",
                 [](Values &v) { return v(names::nutritionWeight) * 0.11 * 10 / 18; }),
        nutrient("Суточная потребность в (магнии) 25% MgSO4 - ", " мл.",
                 [](Values &v) { return v(names::nutritionWeight) * 0.04 * 10 / 41.6; }),
    })};
    return p;
}

} // namespace tes::infusion
