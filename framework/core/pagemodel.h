#pragma once
// The page model: what a tally or score page is made of and what it counts.
//
// A page declares its inputs (selectors, check boxes, check-list rows, edit
// fields), what each one is worth (votes for conclusions, points in the
// page's unit) and how they combine into a total (a rule; the sum by
// default). The widgets read the controls into a PageReading, the model
// computes from that value alone, and the widgets show the result. Nothing is
// accumulated: counters and totals are always those of what the page shows,
// so a choice replaced is a choice withdrawn, and a prompt counts nothing.
//
// Points are integers in the page's unit (1, tenths, hundredths): a total of
// decimal weights is exact before it is compared with a threshold.

#include "framework/core/calc.h"
#include "framework/core/calcrun.h"
#include "framework/core/grade.h"
#include "framework/core/look.h"
#include "framework/core/shown.h"
#include "framework/core/tally.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace tes::kit {

// One item of a selector (or one row of a check list): its text and worth.
struct Item {
    QString text;
    long long points = 0;         // in the page's unit
    std::vector<Vote> votes = {}; // conclusions it votes for
    bool heading = false;         // a check list's heading row: greyed, cannot be ticked, worth nothing
};

enum class InputKind {
    Selector, // a drop-down list with an editable field; counts its chosen item
    Check,    // a check box; counts its points and votes while ticked
    Field,    // a single-line edit field; read by the page's rule
    CheckList // a check-list box; each ticked row counts its item's worth
};

// Whether a selector keeps its prompt, the parameter's name, in view before
// the chosen item ("Температура: 39-40,9"), in its tooltip and for a screen
// reader: not at all; whole, the field taking the lines it needs; or in the
// lines its prompt takes, the name's end giving way to "…" where the item
// needs the room (the whole name in the tooltip). The items and what they
// count stay as declared.
enum class KeepName { no, whole, shortened };

class PageReading;

// What a typed field must hold: a whole number in [low, high]. Calculate
// reads it through the page's reading before anything changes: a text that
// is not a whole number raises the conversion error, a number outside the
// range raises `outOfRange`, and Calculate stops there; an empty field
// counts nothing and, when `whenEmpty` is given, shows that message before
// Calculate goes on.
struct FieldRule {
    int low = std::numeric_limits<int>::min();
    int high = std::numeric_limits<int>::max();
    QString outOfRange = {};
    QString whenEmpty = {};

    // The field's number, none for an empty field; raises as said.
    std::optional<int> read(const QString &text) const;
};

// A condition on what a page shows.
using Condition = std::function<bool(const PageReading &)>;
// No row of any of these check lists is ticked.
Condition noRowTicked(QStringList checkLists);

// A declared input of a page. Members left out take their defaults.
struct Input {
    InputKind kind = InputKind::Selector;
    QString name;                 // object name (the control's designer name)
    QString caption = {};         // check box text; caption of the framed group around a selector or field
    QString group = {};           // object name of that framed group (empty: no frame, or a nameless one)
    QString prompt = {};          // selector or field text at start
    QString againPrompt = {};     // text restored by Again (or Reset) when it differs from `prompt`
    std::vector<Item> items = {}; // selector items or check-list rows
    long long points = 0;         // check box: points while ticked
    std::vector<Vote> votes = {}; // check box: votes while ticked
    QString hint = {};
    int row = -1; // place in the page's input grid; -1: the next free row of `column`
    int column = 0;
    int columnSpan = 1;
    bool enabled = true;              // at start
    QString frameCaption = {};        // check box: caption of a framed group around it (its own text is `caption`)
    bool wrap = false;                // check box: its text wraps, a run of spaces starting a new line
    int width = 0;                    // selector: its width in characters (0: as wide as its longest item)
    KeepName keepName = KeepName::no; // selector: its prompt kept in view after a pick
    // The input counts nothing (no points, no votes) while the page's input
    // of this name shows a choice: a finding measured two ways, the second
    // way taking precedence when it is given.
    QString supersededBy = {};
    // Field: what it must hold (none: any text, read by the page's rule).
    std::optional<FieldRule> valid = {};
    // The input is enabled while this holds of what the page shows (none:
    // as `enabled` says), checked again after every change and after Again.
    Condition enabledWhen = {};
};

// The inputs placed in `columns` columns of the input grid, the first ones
// (rounded up to a whole share) in the first column, the next in the next.
std::vector<Input> inColumns(std::vector<Input> inputs, int columns);

// What one input shows.
struct InputState {
    int choice = -1;          // selector: the chosen item's position, -1 for none
    bool ticked = false;      // check box
    std::vector<bool> rows{}; // check list: ticked rows
    QString text{};           // field text (selector: the shown text)
    bool enabled = true;
};

// A page's inputs as they show, with the declarations they belong to: what
// the user sees on the page, read by the input's object name (an input the
// page lacks is a fault of the table, std::logic_error).
class PageReading : public Shown {
public:
    // `sep`: the decimal separator of the page's numbers (null: the regional one).
    PageReading(const std::vector<Input> &inputs, std::vector<InputState> states, QChar sep = QChar());

    int size() const { return static_cast<int>(states_.size()); }
    int indexOf(const QString &name) const; // -1 when the page has no such input

    // The worth of what an input shows: a selector's chosen item, a ticked
    // box, the sum of a check list's ticked rows; none when it counts nothing
    // (nothing chosen, or superseded by the input it names).
    std::optional<long long> points(int input) const;
    std::optional<long long> points(const QString &name) const { return points(indexOf(name)); }
    long long pointsOr0(const QString &name) const { return points(name).value_or(0); }

    int choice(const QString &name) const override;
    bool ticked(const QString &name) const override;
    // Whether row `row` of a check list is ticked (a row it lacks is not).
    bool rowTicked(const QString &name, int row) const;
    QString text(const QString &name) const override;
    // A field's whole number by its declared rule (FieldRule::read); a field
    // without one reads as any whole number.
    std::optional<int> number(const QString &name) const;
    bool enabled(const QString &name) const;
    QChar separator() const override;
    const InputState &state(int input) const { return states_.at(input); }
    const Input &input(int input) const { return inputs_.at(input); }

    // Every selector shows a chosen item.
    bool everySelectorChosen() const;
    // The sum of every input's points.
    long long sum() const override;
    // The votes of what the inputs show, one counter per conclusion.
    std::vector<double> counters(int conclusions) const;

private:
    const InputState &stateOf(const QString &name) const;
    // The worth of what an input shows, whether it counts or not.
    std::optional<long long> shownPoints(int input) const;
    // The input names another that shows a choice.
    bool superseded(int input) const;

    const std::vector<Input> &inputs_;
    std::vector<InputState> states_;
    QChar sep_;
};

// A page's total from what it shows, in the page's unit; none: no total.
using Rule = std::function<std::optional<long long>(const PageReading &)>;
std::optional<long long> sumRule(const PageReading &reading);
// The sum, written only when every selector has a choice (a score whose
// points grow with normality reads an input left without a choice as worst).
std::optional<long long> completeSumRule(const PageReading &reading);

// Inputs that score once together, by the worst (highest) points of those
// that count: an organ scored by its worst variable.
struct InputGroup {
    QString name;
    QStringList inputs; // object names
};
// The sum of each group's worst points and of the points of every input in
// no group (a group of its own). A group with nothing chosen adds nothing.
// Example: the kidney scored once, by the worse of creatinine and diuresis:
//   .rule = sumOfWorst({{.name = "Почки", .inputs = {"ComboBox4", "ComboBox5"}}})
Rule sumOfWorst(std::vector<InputGroup> groups);
// That rule, its groups readable (the help lists them).
struct WorstOfGroups {
    std::vector<InputGroup> groups;
    std::optional<long long> operator()(const PageReading &reading) const;
};
// The groups of a sumOfWorst rule; null for any other rule.
const std::vector<InputGroup> *worstGroupsOf(const Rule &rule);
// Whether the rule is that function (sumRule, completeSumRule, a page's own).
bool isRule(const Rule &rule, std::optional<long long> (*function)(const PageReading &));

// How a total shows: decimal integer text, the general number text, or
// fixed P/D, of total / unit; with a text after it. A total of no points
// may show a text of its own (a fixed "0,0" written as the whole "0").
struct TotalFormat {
    enum class Kind { Integer, General, Fixed };
    Kind kind = Kind::Integer;
    int unit = 1; // points per shown 1 (10: tenths)
    int precision = 15;
    int decimals = 0;
    QString suffix = {};
    QString zero = {}; // the text of a total of 0 (empty: as any other)

    QString text(long long total, QChar sep) const;
};

// A score page grades its total (in the page's unit) by GradeTables
// (grade.h), each writing the text of the grade that holds into its label,
// in the grade's colour when it has one.

// A conclusion of a tally page, with its row of the percent panel.
struct Conclusion {
    QString text;             // written into the result label, leading spaces included
    QString caption = {};     // percent panel caption
    QString captionName = {}; // percent panel controls (empty: no row)
    QString valueName = {};
    QString barName = {};
};

// A result written by a formula of what the page shows: Calculate writes the
// formula's value in `format` into the label (a framed one when `group` or
// `caption` is given) and its verdict, Again empties both. The formula is the
// calculation engine's: it reads the page's reading through calc::Values, the
// page's formulas of one Calculate sharing one Values (a value let passes on).
// Calculate evaluates every formula before it changes anything: one that
// raises leaves the page as it was.
struct FormulaResult {
    QString label; // object name of the label it writes
    calc::Formula formula;
    calc::Format format = calc::general();
    QString group = {};
    QString caption = {};
    Look look = Look::result;
    // Its verdict: the grades of the value as shown (its number as written,
    // read back), the first that holds writing its text into the verdict's
    // label and giving the value's label its look (none holding: both are
    // left as they are).
    GradeTable verdict = {};
    // The page places the label itself (a cell of its input grid): the kit
    // neither makes nor places it.
    bool placedByPage = false;
    // The formula as the help writes it, in plain notation.
    QString notation = {};
};

// What a formula result shows: the value's text and the verdict's grade of
// the value as shown (null: none holds).
struct FormulaShown {
    QString text;
    const Grade *grade = nullptr;
};
// Evaluates the formula (infinity or NaN raise, as any error of the formula).
FormulaShown shownOf(const FormulaResult &result, calc::Values &values);

} // namespace tes::kit
