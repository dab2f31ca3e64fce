// Scale totals that do not simply add up: SOFA's kidney scored once, the
// Goldman criteria's groups counted once.

#include "screens/scales/live_names.h"
#include "screens/scales/rules/scale_totals.h"
#include "screens/scales/scales_names.h"

#include <gtest/gtest.h>

namespace {

using namespace tes;
using namespace tes::scales;

// A selector with items worth 0..4, as every SOFA organ has.
kit::Input organ(const QString &name)
{
    // Each item's points equal its index, so a case's choice number is also the points that organ
    // scores.
    return {.name = name,
            .items = {{.text = "0", .points = 0},
                      {.text = "1", .points = 1},
                      {.text = "2", .points = 2},
                      {.text = "3", .points = 3},
                      {.text = "4", .points = 4}}};
}

TEST(SofaTotal, KidneyCountsOnceAsTheWorseOfCreatinineAndDiuresis)
{
    namespace n = names::sofa;
    // The ticks and choices built for each case are matched to these inputs by position, so their
    // order must stay glasgow, creatinine, diuresis.
    const std::vector<kit::Input> inputs = {organ(n::glasgow), organ(n::creatinine), organ(n::diuresis)};
    struct Case {
        int glasgow, creatinine, diuresis;
        // A choice of -1 leaves a selector unset and scores nothing, as the all-unset case
        // totalling 0 shows.
        long long total;
    } cases[] = {
        {-1, -1, -1, 0}, {2, -1, -1, 2}, {0, 3, -1, 3}, {0, -1, 4, 4}, {1, 2, 4, 5}, {1, 4, 2, 5}, {4, 4, 4, 8},
    };
    for (const Case &c : cases) {
        const kit::PageReading reading(inputs,
                                       {{.choice = c.glasgow}, {.choice = c.creatinine}, {.choice = c.diuresis}});
        // Glasgow adds to the worse kidney reading: for 1, 2, 4 that is 1 + max(2, 4) = 5, and 4,
        // 4, 4 gives 4 + 4 = 8 rather than 12.
        EXPECT_EQ(kit::sumOfWorst(sofaOrgans())(reading), c.total)
            << c.glasgow << " " << c.creatinine << " " << c.diuresis;
    }
}

TEST(GoldmanTotal, GroupsCountOnceAndTheRhythmCriteriaSeparately)
{
    using namespace names;
    // Only age and the two rhythm boxes carry points of their own; grouped boxes default to zero,
    // so the 3 points a group adds are expected from goldmanTotal counting that group once.
    auto box = [](const QString &name, long long points = 0) {
        return kit::Input{.kind = kit::InputKind::Check, .name = name, .points = points};
    };
    const std::vector<kit::Input> inputs = {
        box(goldmanAge, 5),
        box(goldmanEctopicRhythm, 7),
        box(goldmanVentricularExtrasystoles, 7),
        box(goldmanBloodGases),
        box(goldmanPotassium),
        box(goldmanTransaminase),
        box(goldmanLiverDisease),
        box(goldmanUrea),
        box(goldmanBedridden),
        box(goldmanLaparotomy),
        box(goldmanThoracotomy),
    };
    auto total = [&](std::vector<bool> ticked) {
        std::vector<kit::InputState> states;
        for (bool t : ticked)
            states.push_back({.ticked = t});
        // The ticks map to the inputs by position, so each list must be as long as the inputs and
        // in their order.
        return goldmanTotal(kit::PageReading(inputs, std::move(states)));
    };
    // Age, ectopic rhythm, extrasystoles, then the six poor-status boxes, then laparotomy and thoracotomy.
    EXPECT_EQ(total({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 0);
    // The two rhythm criteria are not one group: they add separately, 7 + 7 = 14.
    EXPECT_EQ(total({0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}), 14);
    // Three poor-status boxes add 3 only once on top of the rhythm's 14, giving 17.
    EXPECT_EQ(total({0, 1, 1, 1, 0, 0, 0, 1, 1, 0, 0}), 17);
    EXPECT_EQ(total({0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}), 3);
    // Everything ticked: age 5, each rhythm criterion 7, and 3 for each of the two groups, 25 in
    // all.
    EXPECT_EQ(total({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 5 + 7 + 7 + 3 + 3);
}

} // namespace
