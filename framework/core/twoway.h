#pragma once
// A two-way differential diagnosis: a table of signs, each a selector of two
// items, the first voting for the page's first conclusion, the second for its
// second. Calculate names the strictly larger side (a tie names none) and
// fills the percent panel when the page has one; the buttons swap after the
// results, so that an empty tally stops at its shares with "Расчет" still
// showing. A page declares its table (TwoWayDef) and nothing else; the kit
// builds it (framework/widgets/twowaypage.h).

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

// How wide a two-way page's selectors are.
enum class SignWidth {
    longestItem, // as wide as the longest item
    narrow,      // 24 characters; the dropped list as wide as the longest item
};

struct TwoWayDef {
    QString headingName = {}; // a heading above the signs when `heading` is given
    QString heading = {};
    QString signsGroup = {}; // the framed group of the signs (empty: a nameless one)
    QString signsCaption = QStringLiteral("Признаки:");
    std::vector<TwoWaySign> signs = {};
    int columns = 1; // 2: the first half of the signs (rounded up) on the left
    SignWidth signWidth = SignWidth::longestItem;
    // The conclusions (leading spaces included), each with its row of the
    // percent panel when the page has one.
    Conclusion first = {};
    Conclusion second = {};
    QString resultGroup = {}; // the framed group of the conclusion (empty: a nameless one)
    QString resultCaption = QStringLiteral("Заключение:");
    QString resultLabel = {};  // empty: no conclusion label, the shares only
    QString percentGroup = {}; // empty: no percent panel
    QString calc = {};
    QString calcText = QStringLiteral("Расчет");
    QString again = {};
};

} // namespace tes::kit
