// Burn resuscitation volumes: adults after A. J. Evans and F. D. Moore,
// children after D.C. Darrow. Whole numbers; divisions truncate toward zero.

#include "screens/infusion/infusion_names.h"
#include "screens/infusion/rules/infusion_rules.h"

#include <algorithm>

namespace tes::infusion {

namespace {

// Evans counts burns over half the body surface as half of it.
constexpr long long kEvansMaxPercent = 50;

} // namespace

// Percent is capped at 50 before any product, and a negative percent passes through the cap
// unchanged. Example with weight 70 and percent 60: p = 50, so day = 2 × 50 × 70 + 2000 = 9000,
// and colloids = crystalloids = 3500. The four Moore results use the weight alone: 9500, 6000,
// 1750 and 1750. The day sum goes through calc::plus and calc::times; every result passes through
// calc::intResult.
AdultBurns adultBurns(long long weight, long long percent)
{
    const long long w = weight;
    const long long p = std::min(percent, kEvansMaxPercent);
    return {
        .day = calc::intResult(calc::plus(calc::times(p + p, w), 2000)),
        .colloids = calc::intResult(p * w),
        .crystalloids = calc::intResult(p * w),
        .total48h = calc::intResult(w * 100 + 2500),
        .first12h = calc::intResult((w * 100) / 2 + 2500),
        .next12h = calc::intResult((w * 100) / 4),
        .next24h = calc::intResult((w * 100) / 4),
    };
}

calc::Press adultBurnsPress()
{
    using calc::Values;
    // Every field computes all results first: a result that does not fit
    // stops the press before anything is written.
    const auto of = [](Values &v) { return adultBurns(v.integer(names::adultWeight), v.integer(names::adultPercent)); };
    calc::Press p;
    p.integersFirst = {names::adultWeight, names::adultPercent};
    // Each field's formula calls `of` afresh and so recomputes the whole AdultBurns. The glucose
    // field gets the fixed kGlucoseText and reads nothing.
    p.steps = {calc::unguarded({
        calc::set(names::evansDay, calc::integer(), [of](Values &v) { return of(v).day; }),
        calc::set(names::evansColloids, calc::integer(), [of](Values &v) { return of(v).colloids; }),
        calc::set(names::evansCrystalloids, calc::integer(), [of](Values &v) { return of(v).crystalloids; }),
        calc::set(names::evansGlucose, kGlucoseText),
        calc::set(names::moore48h, calc::integer(), [of](Values &v) { return of(v).total48h; }),
        calc::set(names::mooreFirst12h, calc::integer(), [of](Values &v) { return of(v).first12h; }),
        calc::set(names::mooreNext12h, calc::integer(), [of](Values &v) { return of(v).next12h; }),
        calc::set(names::mooreNext24h, calc::integer(), [of](Values &v) { return of(v).next24h; }),
    })};
    return p;
}

// The index returned by the childAge choice picks a row here, so row order must match the item
// order of the age selector.
const std::vector<ChildAge> &childAges()
{
    static const std::vector<ChildAge> ages = {
        {.item = "1 год", .need = 1400}, {.item = "2 года", .need = 1450}, {.item = "4 года", .need = 1700},
        {.item = "6 лет", .need = 1900}, {.item = "10 лет", .need = 2200}, {.item = "14 лет", .need = 2500},
    };
    return ages;
}

// Example: 1700 gives "1700мл", with no space before the unit.
QString childNeedText(int need) { return QString::number(need) + QStringLiteral("мл"); }

// Example: need 1700, weight 16, percent 20 gives t = 1700 + 20 × 16 × 2 = 2340, then colloids
// 780, crystalloids 1560, and 1170 for each half. Integer division truncates, so an odd t makes
// the two halves sum to one less than the day. The percent is not capped here, unlike in
// adultBurns.
ChildBurns childBurns(long long need, long long weight, long long percent)
{
    const long long t = calc::plus(need, calc::times(calc::times(percent, weight), 2));
    return {
        .day = calc::intResult(t),
        .colloids = calc::intResult(t / 3),
        .crystalloids = calc::intResult((t * 2) / 3),
        .first8h = calc::intResult(t / 2),
        .next16h = calc::intResult(t / 2),
    };
}

calc::Press childBurnsPress()
{
    using calc::Values;
    const auto of = [](Values &v) {
        // `required` makes the press stop unless an age is chosen. at() throws std::out_of_range
        // for an index outside the six rows.
        const int age = v.choice(names::childAge);
        return childBurns(childAges().at(static_cast<std::size_t>(age)).need, v.integer(names::childWeight),
                          v.integer(names::childPercent));
    };
    calc::Press p;
    p.required = {{names::childAge, "Выберите возраст!"}};
    // The fields are read in the order listed: percent first, then weight.
    p.integersFirst = {names::childPercent, names::childWeight};
    p.steps = {calc::unguarded({
        calc::set(names::darrowDay, calc::integer(), [of](Values &v) { return of(v).day; }),
        calc::set(names::darrowColloids, calc::integer(), [of](Values &v) { return of(v).colloids; }),
        calc::set(names::darrowCrystalloids, calc::integer(), [of](Values &v) { return of(v).crystalloids; }),
        calc::set(names::darrowFirst8h, calc::integer(), [of](Values &v) { return of(v).first8h; }),
        calc::set(names::darrowNext16h, calc::integer(), [of](Values &v) { return of(v).next16h; }),
    })};
    return p;
}

} // namespace tes::infusion
