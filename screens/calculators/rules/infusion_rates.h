#pragma once
// The drug infusion rate converters of the calculators screen. Each one turns
// a prescribed dose rate into the rates at which a prepared solution must run
// and writes them as lines of text. Every converter works the same way: it
// reads its fields in a fixed order, each line right before its value first
// needs it, and hands each line on as soon as it is computed, so an error
// (a bad field, a zero divisor) stops it with the earlier lines already out.
// Each converter is a press of the calculation engine: its lines are outputs
// appended to the one text box, with named values (k, m, v, ...) kept from
// line to line.

#include "framework/core/calc.h"
#include "framework/core/notation.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tes::calculators {

// An input of a converter: its edit field and the caption beside it.
struct InfusionInput {
    QString field;
    QString caption;
};

struct InfusionConverter {
    QString button; // "Считать"; its click handler is <button>Click
    // Where the converter sits: a tab page of the inner page control
    // (`page` named TabSheetN, `caption` its tab caption) or, when `page`
    // is empty, a frame with `caption`.
    QString page;
    QString caption;
    std::vector<InfusionInput> inputs; // top to bottom
    std::vector<calc::Output> lines;   // lines of the text box, in order
};

// The six converters: the four tab pages in tab order, then the two frames.
const std::vector<InfusionConverter> &infusionConverters();

// The press of a converter's button: the text box emptied, then its lines.
calc::Press pressOf(const InfusionConverter &converter);

// The help's formulas of the converters' lines, each named "<converter>:
// <line>", in terms of the converter's fields (drops at 20 per ml).
std::vector<calc::Notation> rateNotations();

using FieldText = std::function<QString(const QString &field)>;
using LineSink = std::function<void(const QString &line)>;

// One press of a converter's button on texts kept elsewhere: each line reads
// the fields it lists (as floating numbers written with `sep`), computes its
// value and goes to `append`. Raises AppError where a read or an operation
// fails.
void runConverter(const InfusionConverter &converter, const FieldText &textOf, const LineSink &append, QChar sep);

} // namespace tes::calculators
