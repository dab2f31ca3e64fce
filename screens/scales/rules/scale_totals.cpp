#include "screens/scales/rules/scale_totals.h"

#include "screens/scales/live_names.h"
#include "screens/scales/scales_names.h"

#include <algorithm>
#include <vector>

namespace tes::scales {

namespace n = names::sofa;

std::vector<kit::InputGroup> sofaOrgans() { return {{.name = "Почки", .inputs = {n::creatinine, n::diuresis}}}; }

namespace {

// Criteria that score once however many of them are ticked: the six signs of
// a poor general status (3), and laparotomy or thoracotomy (3). The ectopic
// rhythm and the ventricular extrasystoles are two criteria of the published
// index, 7 points each, which is how it reaches its maximum of 53.
struct OnceGroup {
    QStringList boxes;
    long long points;
};

const std::vector<OnceGroup> &goldmanOnceGroups()
{
    using namespace names;
    static const std::vector<OnceGroup> groups = {
        {.boxes = {goldmanBloodGases, goldmanPotassium, goldmanUrea, goldmanTransaminase, goldmanLiverDisease,
                   goldmanBedridden},
         .points = 3},
        {.boxes = {goldmanLaparotomy, goldmanThoracotomy}, .points = 3},
    };
    return groups;
}

} // namespace

// The points of every ticked criterion outside the groups, and each group's
// points once when any of its boxes is ticked.
std::optional<long long> goldmanTotal(const kit::PageReading &reading)
{
    long long total = 0;
    for (int i = 0; i < reading.size(); ++i) {
        const QString &name = reading.input(i).name;
        const bool grouped = std::any_of(goldmanOnceGroups().begin(), goldmanOnceGroups().end(),
                                         [&name](const OnceGroup &g) { return g.boxes.contains(name); });
        if (!grouped)
            total += reading.points(i).value_or(0);
    }
    for (const OnceGroup &group : goldmanOnceGroups())
        if (std::any_of(group.boxes.begin(), group.boxes.end(), [&](const QString &b) { return reading.ticked(b); }))
            total += group.points;
    return total;
}

} // namespace tes::scales
