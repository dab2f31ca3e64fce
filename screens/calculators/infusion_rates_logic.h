#pragma once
// The drug infusion rate converters of the calculators screen. Each one turns
// a prescribed dose rate into the rates at which a prepared solution must run
// and writes them as lines of text. Every converter works the same way: it
// reads its fields in a fixed order, each line right before its value first
// needs it, and hands each line on as soon as it is computed, so an error
// (a bad field, a zero divisor) stops it with the earlier lines already out.
// Pure logic: field texts come in, lines go out.

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace tes::calculators {

// What a converter's formulas see while it runs: the numbers read so far from
// its fields and the named values (k, m, v, ...) of its earlier lines.
class InfusionScope {
public:
    // A field read earlier in this press; a formula that names a field its
    // line has not read yet is a fault of the table (std::logic_error).
    double field(const QString &name) const;
    // Keeps a named value for the later lines and returns it.
    double let(const QString &name, double value);
    double named(const QString &name) const;

    void setField(const QString &name, double value) { fields_[name] = value; }

private:
    std::map<QString, double> fields_;
    std::map<QString, double> named_;
};

// One line of a converter's output: a number in fixed P/D form followed by
// `text`, or, when `value` is empty, `text` alone.
struct InfusionLine {
    QStringList reads; // fields this line needs first, in reading order
    std::function<double(InfusionScope &)> value;
    int precision = 0;
    int decimals = 0;
    QString text;
};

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
    std::vector<InfusionLine> lines;
};

// The six converters: the four tab pages in tab order, then the two frames.
const std::vector<InfusionConverter> &infusionConverters();

using FieldText = std::function<QString(const QString &field)>;
using LineSink = std::function<void(const QString &line)>;

// One press of a converter's button: each line reads the fields it lists
// (as floating numbers written with `sep`), computes its value and goes to
// `append`. Raises AppError where a read or an operation fails.
void runConverter(const InfusionConverter &converter, const FieldText &textOf, const LineSink &append, QChar sep);

} // namespace tes::calculators
