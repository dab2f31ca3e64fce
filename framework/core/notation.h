#pragma once
// A formula as the help writes it: plain notation with named operands, e.g.
//   {.text = "АДд + (АДс − АДд) / 3",
//    .operands = {{.symbol = "АДс", .from = "Edit5", .caption = "систолическое АД, мм рт. ст."},
//                 {.symbol = "АДд", .from = "Edit6", .caption = "диастолическое АД, мм рт. ст."}}}
//
// The notation is data, not a picture of code: a tiny evaluator computes it
// from the operands' values, so a test can hold it equal to what the page
// shows. It knows numbers (with a decimal comma or point), the operands'
// symbols, + − × / (also - * ·), a unary minus, √ of a factor, a square
// (²), and parentheses. A symbol is a letter followed by letters, digits or
// "_".

#include "framework/core/calc.h"
#include "framework/core/calcrun.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tes::calc {

// An operand: its symbol in the notation, the control it is read from (a
// field or a result label, by object name) and what it stands for.
struct Operand {
    QString symbol;
    QString from;
    QString caption = {};
};

// Where a formula applies: the value of `text` (a notation over the same
// operands) lies in `where`.
struct Condition {
    QString text;
    Interval where;
};

// A result's formula as written for the reader. A result whose formula
// differs by sex or by range has one notation for each.
struct Notation {
    QString result;       // the label it writes (object name)
    QString caption = {}; // the result as the help names it ("Среднее АД"; empty: its indicator's caption)
    QString text = {};    // the right-hand side (empty: the result comes from a table, its notes say how)
    std::vector<Operand> operands = {};
    QString unit = {};                  // of the result ("мм рт. ст."), empty for a ratio
    Sex sex = Sex::None;                // the formula for one sex only (None: for either)
    std::optional<Condition> when = {}; // none: it always applies
    QStringList notes = {};
};

// The symbols a notation uses, each once, in the order they first appear.
// A text that is not a formula raises std::invalid_argument.
QStringList symbolsOf(const QString &text);

// The value of the notation, each symbol read by `value`. A text that is not
// a formula, or a symbol `value` does not know, raises std::invalid_argument;
// a division by zero or the root of a negative number raises the program's
// floating errors (AppError).
double evaluate(const QString &text, const std::function<double(const QString &symbol)> &value);

// The notation as shown: numbers with the separator `sep`, each symbol
// replaced by `put(symbol)` (a value put in, or the symbol itself), the
// operators spaced as written.
QString written(const QString &text, QChar sep, const std::function<QString(const QString &symbol)> &put);

// The notation with the operands' values read through `values` from the
// controls they name: "АДд + (АДс − АДд) / 3" becomes "80 + (120 − 80) / 3"
// and evaluates to 93,3… Raises as Values does when an operand does not
// read as a number; none when the notation does not apply to these values
// (another sex, its condition not met) or has an operand the page does not
// show (a coefficient from a table).
struct PutIn {
    QString text; // the notation with the values
    double value; // its value
};
std::optional<PutIn> putIn(const Notation &notation, Values &values);

// Whether every operand is read from the page (none from a table).
bool computable(const Notation &notation);

} // namespace tes::calc
