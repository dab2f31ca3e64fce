#pragma once
// A sign of a two-way differential diagnosis: a selector of two items, the
// first voting for the page's first conclusion, the second for its second.
// Pages of such signs declare them as rows of a table.

#include "framework/core/pagemodel.h"

#include <vector>

namespace tes::kit {

struct TwoWaySign {
    QString name;
    QString prompt;
    QString first;            // votes for conclusion 0
    QString second;           // votes for conclusion 1
    QString againPrompt = {}; // restored by Again when it differs from `prompt`
};

inline Input twoWayInput(const TwoWaySign &sign)
{
    return {.name = sign.name,
            .prompt = sign.prompt,
            .againPrompt = sign.againPrompt,
            .items = {{.text = sign.first, .votes = {{0}}}, {.text = sign.second, .votes = {{1}}}}};
}

inline std::vector<Input> twoWayInputs(const std::vector<TwoWaySign> &signs)
{
    std::vector<Input> inputs;
    inputs.reserve(signs.size());
    for (const TwoWaySign &sign : signs)
        inputs.push_back(twoWayInput(sign));
    return inputs;
}

} // namespace tes::kit
