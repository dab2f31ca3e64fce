#pragma once
// A stage ladder: check boxes grouped by stage, whose clicks climb a ladder of
// stages. A click evaluates the rules the clicked box takes part in, in
// order; each rule that holds names its stage, and the ladder stands on the
// highest stage reached since its reset (a later rule of a lower stage never
// takes it back). The boxes of stage k + 1 are enabled once stage k is
// reached. Pure logic: the page's reading comes in, the stage goes out.

#include "framework/core/pagemodel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tes::kit {

// What a rule sees when a box is clicked.
struct LadderClick {
    const PageReading &reading;
    QString box; // the clicked box
};

struct LadderRule {
    int stage; // 1 is the first stage; 0 is the start
    QStringList clickedBy;
    std::function<bool(const LadderClick &)> holds;
};

// Conditions of rules, readable as data (the help writes them out).
struct AtLeastTicked { // `count` or more of `boxes` ticked
    int count;
    QStringList boxes;
    bool operator()(const LadderClick &click) const;
};
struct AllAndAnyTicked { // every box of `all` and one or more of `any` ticked
    QStringList all;
    QStringList any;
    bool operator()(const LadderClick &click) const;
};
std::function<bool(const LadderClick &)> atLeastTicked(int count, QStringList boxes);
std::function<bool(const LadderClick &)> allAndAnyTicked(QStringList all, QStringList any);
bool clickedBoxTicked(const LadderClick &click);

// The stage after a click, from `reached`; none when no rule held (the
// ladder and what it shows stay as they were).
std::optional<int> climb(const std::vector<LadderRule> &rules, const LadderClick &click, int reached);

} // namespace tes::kit
