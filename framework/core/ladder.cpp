/*
 * Evaluates ladder rules for a click: the condition objects query the page reading, and climb
 * folds the rules that hold into the next stage.
 */
#include "framework/core/ladder.h"

#include <algorithm>

namespace tes::kit {

bool AtLeastTicked::operator()(const LadderClick &c) const
{
    // A count of zero or less holds even with nothing ticked.
    return std::count_if(boxes.begin(), boxes.end(), [&c](const QString &b) { return c.reading.ticked(b); }) >= count;
}

bool AllAndAnyTicked::operator()(const LadderClick &c) const
{
    auto ticked = [&c](const QString &b) { return c.reading.ticked(b); };
    // An empty `any` never holds, since any_of over nothing is false; an empty `all` adds no
    // demand.
    return std::all_of(all.begin(), all.end(), ticked) && std::any_of(any.begin(), any.end(), ticked);
}

std::function<bool(const LadderClick &)> atLeastTicked(int count, QStringList boxes)
{
    return AtLeastTicked{count, std::move(boxes)};
}

std::function<bool(const LadderClick &)> allAndAnyTicked(QStringList all, QStringList any)
{
    return AllAndAnyTicked{std::move(all), std::move(any)};
}

bool clickedBoxTicked(const LadderClick &click) { return click.reading.ticked(click.box); }

std::optional<int> climb(const std::vector<LadderRule> &rules, const LadderClick &click, int reached)
{
    std::optional<int> stage;
    for (const LadderRule &rule : rules) {
        if (!rule.clickedBy.contains(click.box) || !rule.holds(click))
            continue;
        // From `reached`, the highest holding stage wins: with reached 2, only a stage-1 rule
        // holding gives 2, while a stage-3 rule holding gives 3.
        stage = std::max(stage.value_or(reached), rule.stage);
    }
    return stage;
}

} // namespace tes::kit
