/*
 * Turns a snapshot of a page's controls into what the page counts: PageReading pairs each declared
 * Input with its shown InputState by position and holds only a reference to the inputs, so the
 * caller keeps that vector alive while the reading is used. Every total goes through points(),
 * which hides an input while the one named in its supersededBy shows a choice. sum(), counters()
 * and the rules (sumRule, completeSumRule, WorstOfGroups) build on that, and TotalFormat writes
 * the result. inColumns places inputs in the grid, and shownOf writes a formula result and grades
 * the value as it is shown.
 */
#include "framework/core/pagemodel.h"

#include "framework/core/errors.h"
#include "framework/core/numbers.h"

#include <algorithm>
#include <stdexcept>

namespace tes::kit {

std::optional<int> FieldRule::read(const QString &text) const
{
    // An empty field is checked before readInt, so it never raises and counts nothing.
    if (text.isEmpty())
        return std::nullopt;
    // Text that is not a whole number within int raises the conversion error here, before the
    // range is checked.
    const int number = readInt(text);
    if (number < low || number > high)
        throw AppError(outOfRange);
    return number;
}

Condition noRowTicked(QStringList checkLists)
{
    // A name the page lacks raises when the condition is evaluated, not when it is built.
    return [lists = std::move(checkLists)](const PageReading &reading) {
        for (const QString &list : lists) {
            const int i = reading.indexOf(list);
            if (i < 0)
                throw std::logic_error("a condition names an input the page does not have: " + list.toStdString());
            const std::vector<bool> &rows = reading.state(i).rows;
            // One ticked row in any listed check list makes the condition false; an empty list of
            // names always gives true.
            if (std::find(rows.begin(), rows.end(), true) != rows.end())
                return false;
        }
        return true;
    };
}

PageReading::PageReading(const std::vector<Input> &inputs, std::vector<InputState> states, QChar sep)
    : inputs_(inputs), states_(std::move(states)), sep_(sep)
{
    // States are matched to inputs by position, so a missing or extra state would shift every
    // later one.
    if (states_.size() != inputs_.size())
        throw std::logic_error("a page reading needs one state per input");
}

int PageReading::indexOf(const QString &name) const
{
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        if (inputs_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

namespace {
const Item *chosenItem(const Input &input, const InputState &state)
{
    // A selector still showing its prompt has choice -1 and so counts nothing.
    if (state.choice < 0 || state.choice >= static_cast<int>(input.items.size()))
        return nullptr;
    return &input.items[static_cast<std::size_t>(state.choice)];
}
} // namespace

std::optional<long long> PageReading::shownPoints(int i) const
{
    if (i < 0 || i >= size())
        throw std::logic_error("a rule names an input the page does not have");
    const Input &input = inputs_[static_cast<std::size_t>(i)];
    const InputState &state = states_[static_cast<std::size_t>(i)];
    switch (input.kind) {
    case InputKind::Selector:
        if (const Item *item = chosenItem(input, state))
            return item->points;
        return std::nullopt;
    case InputKind::Check:
        // A ticked box worth 0 gives 0, not none, so it still counts as a choice for supersession.
        return state.ticked ? std::optional(input.points) : std::nullopt;
    case InputKind::CheckList: {
        std::optional<long long> sum;
        // Only rows present in both the states and the items are read. With no row ticked the sum
        // stays none; one ticked row worth 0 gives 0.
        for (std::size_t r = 0; r < state.rows.size() && r < input.items.size(); ++r)
            if (state.rows[r])
                sum = sum.value_or(0) + input.items[r].points;
        return sum;
    }
    case InputKind::Field:
        return std::nullopt;
    }
    return std::nullopt;
}

bool PageReading::superseded(int i) const
{
    const QString &by = inputs_.at(static_cast<std::size_t>(i)).supersededBy;
    if (by.isEmpty())
        return false;
    const int other = indexOf(by);
    if (other < 0)
        throw std::logic_error("an input is superseded by one the page does not have: " + by.toStdString());
    // The other input's shown points are used, not its points, so supersession is not chained: an
    // input that is itself superseded still supersedes the one naming it.
    return shownPoints(other).has_value();
}

std::optional<long long> PageReading::points(int i) const
{
    std::optional<long long> shown = shownPoints(i);
    if (superseded(i)) // a table naming no input of the page is found at once
        return std::nullopt;
    return shown;
}

const InputState &PageReading::stateOf(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw std::logic_error("a rule names an input the page does not have: " + name.toStdString());
    return states_[static_cast<std::size_t>(i)];
}

int PageReading::choice(const QString &name) const { return stateOf(name).choice; }
bool PageReading::ticked(const QString &name) const { return stateOf(name).ticked; }
bool PageReading::rowTicked(const QString &name, int row) const
{
    const auto &rows = stateOf(name).rows;
    return row >= 0 && row < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(row)];
}
QString PageReading::text(const QString &name) const { return stateOf(name).text; }
std::optional<int> PageReading::number(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw std::logic_error("a rule names an input the page does not have: " + name.toStdString());
    const std::optional<FieldRule> &rule = inputs_[static_cast<std::size_t>(i)].valid;
    // A field without a rule reads with the default range, which spans every int, so only the
    // conversion error can raise.
    return rule.value_or(FieldRule{}).read(states_[static_cast<std::size_t>(i)].text);
}
bool PageReading::enabled(const QString &name) const { return stateOf(name).enabled; }
// A null separator falls back to Shown's.
QChar PageReading::separator() const { return sep_.isNull() ? Shown::separator() : sep_; }

bool PageReading::everySelectorChosen() const
{
    for (int i = 0; i < size(); ++i)
        if (inputs_[static_cast<std::size_t>(i)].kind == InputKind::Selector && !shownPoints(i))
            return false;
    return true;
}

long long PageReading::sum() const
{
    long long total = 0;
    for (int i = 0; i < size(); ++i)
        total += points(i).value_or(0);
    return total;
}

std::vector<double> PageReading::counters(int conclusions) const
{
    std::vector<double> counts(static_cast<std::size_t>(conclusions), 0.0);
    auto add = [&counts](const std::vector<Vote> &votes) {
        for (const Vote &vote : votes)
            counts.at(static_cast<std::size_t>(vote.counter)) += vote.weight;
    };
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const Input &input = inputs_[i];
        const InputState &state = states_[i];
        // A superseded input casts no votes, just as it counts no points.
        if (superseded(static_cast<int>(i)))
            continue;
        switch (input.kind) {
        case InputKind::Selector:
            if (const Item *item = chosenItem(input, state))
                add(item->votes);
            break;
        case InputKind::Check:
            if (state.ticked)
                add(input.votes);
            break;
        case InputKind::CheckList:
            for (std::size_t r = 0; r < state.rows.size() && r < input.items.size(); ++r)
                if (state.rows[r])
                    add(input.items[r].votes);
            break;
        case InputKind::Field:
            break;
        }
    }
    return counts;
}

std::optional<long long> sumRule(const PageReading &reading) { return reading.sum(); }

std::optional<long long> completeSumRule(const PageReading &reading)
{
    if (!reading.everySelectorChosen())
        return std::nullopt;
    return reading.sum();
}

std::optional<long long> WorstOfGroups::operator()(const PageReading &reading) const
{
    long long total = 0;
    for (int i = 0; i < reading.size(); ++i) {
        const QString &name = reading.input(i).name;
        const bool grouped =
            std::any_of(groups.begin(), groups.end(), [&name](const InputGroup &g) { return g.inputs.contains(name); });
        // An input named in any group is left out here and counts only through its group.
        if (!grouped)
            total += reading.points(i).value_or(0);
    }
    for (const InputGroup &group : groups) {
        std::optional<long long> worst;
        for (const QString &name : group.inputs)
            if (const std::optional<long long> points = reading.points(name))
                worst = std::max(worst.value_or(*points), *points);
        total += worst.value_or(0);
    }
    return total;
}

Rule sumOfWorst(std::vector<InputGroup> groups) { return WorstOfGroups{std::move(groups)}; }

const std::vector<InputGroup> *worstGroupsOf(const Rule &rule)
{
    // This finds the groups only when the Rule holds a WorstOfGroups directly, as sumOfWorst
    // builds it.
    const auto *worst = rule.target<WorstOfGroups>();
    return worst ? &worst->groups : nullptr;
}

bool isRule(const Rule &rule, std::optional<long long> (*function)(const PageReading &))
{
    // Compares function pointers; a rule holding a lambda or another function gives false.
    const auto *target = rule.target<std::optional<long long> (*)(const PageReading &)>();
    return target && *target == function;
}

QString TotalFormat::text(long long total, QChar sep) const
{
    // The zero text takes precedence over every kind.
    if (total == 0 && !zero.isEmpty())
        return zero;
    switch (kind) {
    case Kind::Integer:
        // Integer division truncates: a total of 25 with unit 10 shows "2", while General shows
        // "2,5".
        return intText(total / unit) + suffix;
    case Kind::General:
        return generalText(static_cast<double>(total) / unit, sep) + suffix;
    case Kind::Fixed:
        return fixedText(static_cast<double>(total) / unit, precision, decimals, sep) + suffix;
    }
    return {};
}

std::vector<Input> inColumns(std::vector<Input> inputs, int columns)
{
    if (columns < 2)
        return inputs;
    const int size = static_cast<int>(inputs.size());
    // Rows is rounded up: 7 inputs in 3 columns give 3 rows, so inputs 0–2 go to column 0, 3–5 to
    // column 1 and 6 to column 2. Fewer than two columns keep the declared places.
    const int rows = (size + columns - 1) / columns;
    for (int at = 0; at < size; ++at) {
        inputs[static_cast<std::size_t>(at)].row = at % rows;
        inputs[static_cast<std::size_t>(at)].column = at / rows;
    }
    return inputs;
}

FormulaShown shownOf(const FormulaResult &result, calc::Values &values)
{
    const double value = checked(result.formula(values));
    FormulaShown shown{.text = result.format.text(value, values.separator())};
    // Without grades the shown result has a null grade.
    if (!result.verdict.graded())
        return shown;
    // Graded as shown: the number written, read back, is the double nearest
    // the decimal the user reads.
    calc::Format number = result.format;
    // Prefix and suffix are dropped so that only the number is read back.
    number.prefix.clear();
    number.suffix.clear();
    // The number is written with '.' and read with '.', so the grade judges the decimal the user
    // reads. For example, 93.333… shown with one decimal is graded as 93.3, so a threshold at 93.3
    // agrees with the page.
    const double asShown = readFloat(number.text(value, u'.'), u'.');
    shown.grade = result.verdict.gradeOf(asShown);
    return shown;
}

} // namespace tes::kit
