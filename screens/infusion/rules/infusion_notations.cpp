// The infusion calculators' results as the help writes them: each result's
// formula in plain notation with named operands (the page's fields), one
// notation per sex or range where the formula differs; a result the page
// takes from a table is described in words. Each line mirrors one output of
// the presses in redford.cpp, burns.cpp, blood_loss.cpp and nutrition.cpp.

#include "screens/infusion/infusion_names.h"
#include "screens/infusion/rules/infusion_rules.h"

namespace tes::infusion {

using calc::Condition;
using calc::Notation;
using calc::Operand;
using calc::Sex;

namespace {

// Appends copies of every notation in `more` to the end of `to`.
void add(std::vector<Notation> &to, std::vector<Notation> more) { to.insert(to.end(), more.begin(), more.end()); }

// A loss by an indicator: the share below its norm of the blood volume
// (75 ml/kg in men, 70 in women), never below 0.
std::vector<Notation> lossBy(const QString &memo, const QString &caption, const Operand &indicator, int maleNorm,
                             int femaleNorm)
{
    // For each sex, two notations split on the sign of (norm − indicator). The formula applies
    // when it is positive and "0" applies otherwise, which mirrors the clamp in lossByIndicator.
    const Operand weight{"Масса", names::lossWeight, "масса тела, кг"};
    std::vector<Notation> all;
    // The 75 and 70 ml/kg repeat kMaleBloodMlPerKg and kFemaleBloodMlPerKg from blood_loss.cpp, so
    // a change to one must be made in both places. Example male haematocrit text: "(42 − Ht) / 42
    // × Масса × 75 / 1000".
    for (const auto &[sex, norm, perKg] :
         {std::tuple{Sex::Male, maleNorm, 75}, std::tuple{Sex::Female, femaleNorm, 70}}) {
        const QString n = QString::number(norm);
        const QString below = n + " − " + indicator.symbol;
        // above(0) and atMost(0) on the same expression cover every value exactly once, so exactly
        // one of each sex's pair applies.
        all.push_back({.result = memo,
                       .caption = caption,
                       .text = "(" + below + ") / " + n + " × Масса × " + QString::number(perKg) + " / 1000",
                       .operands = {indicator, weight},
                       .unit = "л",
                       .sex = sex,
                       .when = Condition{below, above(0)}});
        all.push_back({.result = memo,
                       .caption = caption,
                       .text = "0",
                       .operands = {indicator, weight},
                       .unit = "л",
                       .sex = sex,
                       .when = Condition{below, atMost(0)}});
    }
    // Four notations in this order: male formula, male zero, female formula, female zero.
    return all;
}

} // namespace

std::vector<Notation> redfordNotations()
{
    // The Redford result has no text or operands. It is a sum of table lookups, so it is described
    // only in the notes.
    return {{.result = names::redfordResult,
             .caption = "Суточный объем инфузии",
             .unit = "мл",
             .notes = {"Результат складывается по таблице, а не по одной формуле: суточная потребность возраста "
                       "(строка возраста номограммы) плюс на каждый кг массы тела: при частоте дыхания выше "
                       "возрастной на 11–20 — 10 мл, на 21–30 — 20 мл, более чем на 30 — 30 мл; при парезе "
                       "кишечника I степени — 20 мл, II степени — 40 мл; при рвоте — 20 мл; при лихорадке — 10, 20, 30 "
                       "или 40 мл по выбранной температуре; при дезинтоксикации прибавляется возрастной диурез."}}};
}

std::vector<Notation> burnsNotations()
{
    const Operand weight{"Масса", names::adultWeight, "масса тела, кг"};
    const Operand percent{"S", names::adultPercent, "площадь ожога, % поверхности тела"};
    const Operand childWeight{"Масса", names::childWeight, "масса тела, кг"};
    const Operand childPercent{"S", names::childPercent, "площадь ожога, % поверхности тела"};
    // An operand with an empty field name is a value taken from a table or derived, not read from
    // a page field.
    const Operand need{
        "Потр", {}, "физиологическая потребность возраста, мл/сут (таблица: 1 год — 1400 … 14 лет — 2500)"};
    // These two conditions match the cap of kEvansMaxPercent in burns.cpp.
    const Condition upToHalf{"S", atMost(50)};
    const Condition overHalf{"S", above(50)};
    const QStringList truncated = {"Дробная часть отбрасывается."};
    std::vector<Notation> all;
    for (const auto &[result, caption, text] :
         {std::tuple{names::evansDay, "Эванс: объем в 1 сутки", QString("2 × S × Масса + 2000")},
          std::tuple{names::evansColloids, "Эванс: коллоиды", QString("S × Масса")},
          std::tuple{names::evansCrystalloids, "Эванс: кристаллоиды", QString("S × Масса")}}) {
        // replace() swaps every Latin "S" in the text, so "2 × S × Масса + 2000" becomes "2 × 50 ×
        // Масса + 2000". A new text containing any other Latin S would be changed as well.
        QString capped = text;
        capped.replace("S", "50");
        all.push_back({.result = result,
                       .caption = caption,
                       .text = text,
                       .operands = {percent, weight},
                       .unit = "мл",
                       .when = upToHalf});
        all.push_back({.result = result,
                       .caption = caption,
                       .text = capped,
                       .operands = {percent, weight},
                       .unit = "мл",
                       .when = overHalf});
    }
    // The Moore notations have no condition and list only the weight, because adultBurns uses
    // neither the percent nor the cap for them. Weight × 100 is always divisible by 4, so these
    // divisions never truncate and carry no note.
    for (const auto &[result, caption, text] :
         {std::tuple{names::moore48h, "Мур: объем за 48 часов", "Масса × 100 + 2500"},
          std::tuple{names::mooreFirst12h, "Мур: первые 12 часов", "Масса × 100 / 2 + 2500"},
          std::tuple{names::mooreNext12h, "Мур: следующие 12 часов", "Масса × 100 / 4"},
          std::tuple{names::mooreNext24h, "Мур: следующие 24 часа", "Масса × 100 / 4"}})
        all.push_back({.result = result, .caption = caption, .text = text, .operands = {weight}, .unit = "мл"});
    // The shared day text is wrapped in parentheses for each share, for example "(Потр + 2 × S ×
    // Масса) / 3".
    const QString day = QStringLiteral("Потр + 2 × S × Масса");
    for (const auto &[result, caption, text] :
         {std::tuple{names::darrowDay, "Дэрроу: объем в 1 сутки", day},
          std::tuple{names::darrowColloids, "Дэрроу: коллоиды", "(" + day + ") / 3"},
          std::tuple{names::darrowCrystalloids, "Дэрроу: кристаллоиды", "(" + day + ") × 2 / 3"},
          std::tuple{names::darrowFirst8h, "Дэрроу: первые 8 часов", "(" + day + ") / 2"},
          std::tuple{names::darrowNext16h, "Дэрроу: следующие 16 часов", "(" + day + ") / 2"}})
        all.push_back({.result = result,
                       .caption = caption,
                       .text = text,
                       .operands = {need, childPercent, childWeight},
                       .unit = "мл",
                       .notes = result == names::darrowDay ? QStringList() : truncated});
    // Every Darrow notation except the day carries the truncation note, matching the integer
    // divisions in childBurns.
    return all;
}

std::vector<Notation> bloodLossNotations()
{
    const Operand pulse{"ЧСС", names::heartRate, "частота сердечных сокращений, в минуту"};
    const Operand systolic{"АДс", names::systolicPressure, "систолическое АД, мм рт. ст."};
    // The shock index notation has no unit. Its note repeats the 0.5 threshold of
    // kNormalShockIndex in blood_loss.cpp.
    std::vector<Notation> all = {
        {.result = names::shockIndexLines,
         .caption = "Индекс Альговера",
         .text = "ЧСС / АДс",
         .operands = {pulse, systolic},
         .notes = {"До 0,5 — норма; выше — объем кровопотери в литрах равен индексу."}},
    };
    // The norms 42/38 and 130/120 must stay equal to the haematocrit and haemoglobin constants in
    // blood_loss.cpp.
    add(all, lossBy(names::haematocritLines, "Объем кровопотери по гематокриту",
                    {"Ht", names::lossHaematocrit, "гематокрит, %"}, 42, 38));
    add(all, lossBy(names::haemoglobinLines, "Объем кровопотери по гемоглобину",
                    {"Hb", names::lossHaemoglobin, "гемоглобин, г/л"}, 130, 120));
    return all;
}

std::vector<Notation> nutritionNotations()
{
    const Operand weight{"Масса", names::nutritionWeight, "масса тела, кг"};
    const Operand height{"Рост", names::nutritionHeight, "рост, см"};
    const Operand age{"Возраст", names::nutritionAge, "возраст, полных лет"};
    const Operand temperature{"Кт", {}, "температурный фактор (выбранный: 1,1 … 1,4)"};
    const Operand injury{"Ку", {}, "фактор увечья (выбранный: 1,1 … 2,2)"};
    const Operand deficit{"Кд",
                          {},
                          "фактор дефицита массы: 1,0 при дефиците менее 10 %, 1,1 — до 20 %, 1,2 — до 30 %, 1,3 — "
                          "более; дефицит = 100 − Масса × 100 / ((Рост − 100) − (Рост − 152) × 0,2 у мужчин или 0,4 "
                          "у женщин)"};
    const Operand energy{"E", {}, "суточная потребность в энергии (результат), ккал"};
    const Operand nitrogen{"N", names::nitrogen, "азот в 100 мл белкового препарата, г"};
    const Operand protein{"Кб", {}, "доля белка: 0,2 при множественной, черепно-мозговой травме и ожогах, иначе 0,15"};
    const Operand carbohydrate{"Кугл",
                               {},
                               "доля углеводов: 0,5 при множественной, черепно-мозговой травме и ожогах, "
                               "иначе 0,55"};
    const QString energyCaption = QStringLiteral("Суточная потребность в энергии");
    // Both sexes' energy notations share this operand list; only their text and sex differ.
    const std::vector<Operand> energyFrom = {height, weight, age, temperature, injury, deficit};
    // Each result is a line of the plan's box.
    const auto line = [](const QString &caption, const QString &text, std::vector<Operand> operands,
                         const QString &unit, Sex sex = Sex::None) {
        // Every notation built by this lambda targets the one nutritionLines box. The sex stays
        // None except on the two energy lines.
        return Notation{.result = names::nutritionLines,
                        .caption = caption,
                        .text = text,
                        .operands = std::move(operands),
                        .unit = unit,
                        .sex = sex};
    };
    // The order follows the lines nutritionPress writes, without its hyphen separator line.
    return {
        line(energyCaption, "(Рост × 5 + Масса × 13,75 + 66,47 − Возраст × 6,76) × Кт × Ку × Кд", energyFrom, "ккал",
             Sex::Male),
        line(energyCaption, "(Рост × 1,85 + Масса × 9,56 + 655,1 − Возраст × 4,68) × Кт × Ку × Кд", energyFrom, "ккал",
             Sex::Female),
        line("Суточная потребность в белке", "Кб × E / 4", {protein, energy}, "г/сут"),
        line("Суточный объем белкового препарата", "Кб × E / 4 × 100 / N / 6,25", {protein, energy, nitrogen}, "мл"),
        line("Суточная потребность в жирах", "0,3 × E / 9", {energy}, "г/сут"),
        line("Суточная потребность в углеводах", "Кугл × E / 4", {carbohydrate, energy}, "г/сут"),
        line("Объем 20% глюкозы", "Кугл × E / 4 × 400 / 80", {carbohydrate, energy}, "мл"),
        line("7,5% KCl", "Масса × 0,9", {weight}, "мл/сут"),
        line("0,9% NaCl", "Масса × 1,4 × 100 / 15,4", {weight}, "мл/сут"),
        line("10% CaCl", "Масса × 0,11 × 10 / 18", {weight}, "мл/сут"),
        line("25% MgSO4", "Масса × 0,04 × 10 / 41,6", {weight}, "мл/сут"),
    };
}

} // namespace tes::infusion
