// Blood-loss replacement: the loss estimated from the shock index, from the
// haematocrit and from the haemoglobin, each followed by its replacement
// line.

#include "framework/core/numbers.h"
#include "screens/infusion/infusion_names.h"
#include "screens/infusion/rules/infusion_rules.h"

#include <limits>

namespace tes::infusion {

namespace {

// A share of the loss in a replacement line: its text, then loss × times /
// over in fixed 5/2, then "л.".
struct Share {
    QString text;
    double times = 1;
    double over = 1;
};

// A rung of the ladder: losses up to `upTo` litres (inclusive).
struct Rung {
    double upTo;
    std::vector<Share> shares;
};

const std::vector<Rung> &ladder()
{
    static const std::vector<Rung> rungs = {
        {.upTo = 0.5, .shares = {{.text = "Восполнение кристаллоидными растворами в V=", .times = 3}}},
        {.upTo = 1.0,
         .shares = {{.text = "Кристаллоидных растворов =", .over = 2}, {.text = " Коллоидных растворов =", .over = 2}}},
        {.upTo = 2.0,
         .shares = {{.text = "Эритроцитарной массы =", .over = 3},
                    {.text = " Кристаллоидных растворов =", .over = 3},
                    {.text = " Коллоидных растворов =", .over = 3}}},
        {.upTo = 3.5,
         .shares = {{.text = "Эритроцитарной массы =", .over = 2.5},
                    {.text = " СЗП =", .over = 10},
                    {.text = " Кристаллоидных растворов =", .over = 4},
                    {.text = " Коллоидных растворов =", .over = 4}}},
        {.upTo = std::numeric_limits<double>::infinity(),
         .shares = {{.text = "Эритроцитарной массы =", .over = 2},
                    {.text = " СЗП =", .over = 10},
                    {.text = " Кристаллоидных растворов =", .over = 5},
                    {.text = " Коллоидных растворов =", .over = 5}}},
    };
    return rungs;
}

// Blood volume per kg (ml) and the norms of the two indicators.
constexpr double kMaleBloodMlPerKg = 75;
constexpr double kFemaleBloodMlPerKg = 70;
constexpr double kMaleHaematocrit = 42;
constexpr double kFemaleHaematocrit = 38;
constexpr double kMaleHaemoglobin = 130;
constexpr double kFemaleHaemoglobin = 120;

// A normal shock index up to this value.
constexpr double kNormalShockIndex = 0.5;

QString shockIndexLine(calc::Values &v)
{
    const QChar sep = v.separator();
    const double s = fdiv(v(names::heartRate), v(names::systolicPressure));
    const QString index = QStringLiteral("Индекс Альговера - ") + fixedText(s, 5, 1, sep);
    if (s <= kNormalShockIndex) {
        v.let("L", 0);
        return index + QStringLiteral("; Норма");
    }
    // The loss in litres is the index itself.
    const double loss = v.let("L", s);
    return index + QStringLiteral("; Объем кровопотери -  ") + fixedText(loss, 5, 1, sep) + QStringLiteral(" л.");
}

calc::Output ladderOf(const QString &memo, const QString &loss)
{
    return calc::line(memo, [loss](calc::Values &v) { return ladderLine(v.named(loss), v.separator()); });
}

} // namespace

QString ladderLine(double litres, QChar sep)
{
    for (const Rung &rung : ladder()) {
        if (litres > rung.upTo)
            continue;
        QString line;
        for (const Share &share : rung.shares)
            line +=
                share.text + fixedText(checked(litres * share.times / share.over), 5, 2, sep) + QStringLiteral("л.");
        return line;
    }
    return {}; // only NaN gets here, and checked arithmetic lets none through
}

double lossByIndicator(double weight, calc::Sex sex, double value, double maleNorm, double femaleNorm)
{
    const bool male = sex == calc::Sex::Male;
    const double blood = checked(weight * (male ? kMaleBloodMlPerKg : kFemaleBloodMlPerKg) / 1000);
    const double norm = male ? maleNorm : femaleNorm;
    const double loss = checked(((norm - value) / norm) * blood);
    // An indicator above its norm is no loss.
    return loss < 0 ? 0 : loss;
}

calc::Press bloodLossPress()
{
    using calc::Values;
    calc::Press p;
    p.sexChoice = names::lossSex;
    p.readsFirst = {names::heartRate, names::systolicPressure};
    p.clears = {names::shockIndexLines, names::haematocritLines, names::haemoglobinLines};

    calc::Step byShockIndex =
        calc::unguarded({calc::line(names::shockIndexLines, shockIndexLine), ladderOf(names::shockIndexLines, "L")});

    calc::Step byHaematocrit =
        calc::step(0, {names::lossWeight, names::lossHaematocrit}, true, {},
                   {calc::line(names::haematocritLines,
                               calc::inText("Объем кровопотери по гематокриту =", calc::fixed(5, 1), " л."),
                               [](Values &v) {
                                   const double weight = v(names::lossWeight);
                                   return v.let("Lh", lossByIndicator(weight, v.sex(), v(names::lossHaematocrit),
                                                                      kMaleHaematocrit, kFemaleHaematocrit));
                               }),
                    ladderOf(names::haematocritLines, "Lh")});
    byHaematocrit.quiet = true;

    calc::Step byHaemoglobin =
        calc::step(0, {names::lossWeight, names::lossHaemoglobin}, true, {},
                   {calc::line(names::haemoglobinLines,
                               calc::inText("Объем кровопотери по гемоглобину =", calc::fixed(5, 1), " л."),
                               [](Values &v) {
                                   const double weight = v(names::lossWeight);
                                   return v.let("Lb", lossByIndicator(weight, v.sex(), v(names::lossHaemoglobin),
                                                                      kMaleHaemoglobin, kFemaleHaemoglobin));
                               }),
                    ladderOf(names::haemoglobinLines, "Lb")});
    byHaemoglobin.quiet = true;

    p.steps = {byShockIndex, byHaematocrit, byHaemoglobin};
    return p;
}

void pressBloodLoss(calc::Surface &surface)
{
    // A bad or zero pressure stops the press before the boxes are emptied.
    const calc::Values values(surface);
    fdiv(values(names::heartRate), values(names::systolicPressure));
    calc::press(bloodLossPress(), surface);
}

} // namespace tes::infusion
