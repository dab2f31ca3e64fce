/*
 * Builds the engine's outputs, formats and steps from small factory functions and runs a press
 * against a Surface. A press checks its required choices, reads the fields it declares, empties
 * its text boxes, then runs each step (guard, skip, outputs) with one shared Values, so named
 * values pass from step to step. Values parses the shown texts and tags any read error with the
 * control's name. The integer helpers raise AppError past 64 or 32 bits, and the internal NoValue
 * is thrown by Values::noValue and caught only in runStep.
 */
#include "framework/core/calc.h"

#include "framework/core/numbers.h"

#include <limits>
#include <stdexcept>

namespace tes::calc {

namespace {

// Raised by Values::noValue: the step's targets show "-".
struct NoValue {};

// Reads each of `reads` first, discarding the numbers, so a bad text raises its AppError naming
// that field before the formula runs. A text formula wins over a numeric one; with neither, the
// output is a plain text of prefix and suffix.
void write(const Output &out, Surface &surface, Values &values)
{
    for (const QString &field : out.reads)
        values.number(field);
    QString text;
    if (out.textFormula)
        text = out.textFormula(values);
    else if (out.formula)
        text = textOf(out.format, out.formula, values);
    else
        text = out.format.prefix + out.format.suffix;
    if (out.sink == Output::Sink::Line)
        surface.appendLine(out.target, text);
    else
        surface.setText(out.target, text);
}

// The Output constructor takes no text formula, so it is assigned afterwards.
Output make(Output::Sink sink, const QString &target, Format format, Formula formula, TextFormula textFormula,
            QStringList reads)
{
    Output o(target, std::move(format), std::move(formula), std::move(reads), sink);
    o.textFormula = std::move(textFormula);
    return o;
}

Format plainText(const QString &text)
{
    Format f;
    f.prefix = text;
    return f;
}

} // namespace

// A null `sep` falls back to the regional decimal separator.
QChar MapSurface::separator() const { return sep.isNull() ? decimalSeparator() : sep; }

void Surface::clearField(const QString &name) { setText(name, QString()); }

void Surface::clearChoice(const QString &name)
{
    // No default way to clear a choice exists; a surface that has choices must override this.
    throw std::logic_error("the surface cannot clear the choice " + name.toStdString());
}

// Order is fields, then icons, then choices; result labels are not touched.
void reset(const Reset &reset, Surface &surface)
{
    for (const QString &field : reset.fields)
        surface.clearField(field);
    for (const QString &icon : reset.icons)
        surface.setPicture(icon, Picture::Blank);
    for (const QString &choice : reset.choices)
        surface.clearChoice(choice);
}

bool showsNumber(const QString &text) { return !text.isEmpty() && text != kNoData; }

// For example, 3000000000 exceeds the int maximum and raises "Integer overflow" rather than being
// truncated.
int intResult(long long value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw AppError(errtext::kIntOverflow);
    return static_cast<int>(value);
}

long long times(long long a, long long b)
{
    long long product = 0;
    // The builtin returns true when the exact product does not fit 64 bits; the wrapped value left
    // in `product` is never returned.
    if (__builtin_mul_overflow(a, b, &product))
        throw AppError(errtext::kIntOverflow);
    return product;
}

long long plus(long long a, long long b)
{
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw AppError(errtext::kIntOverflow);
    return sum;
}

namespace {
// Reads a text as a number; an error names the control that holds the text.
template <class Read> auto readField(const QString &name, Read read)
{
    try {
        return read();
    } catch (AppError &error) {
        // A field already set by an inner reader is kept; `throw;` rethrows the same object, now
        // carrying the name.
        if (error.field().isEmpty())
            error.setField(name);
        throw;
    }
}
} // namespace

double Values::number(const QString &name) const
{
    return readField(name, [&] { return readFloat(shown_.text(name), shown_.separator()); });
}

long long Values::integer(const QString &name) const
{
    return readField(name, [&] { return static_cast<long long>(readInt(shown_.text(name))); });
}

QString Values::text(const QString &name) const { return shown_.text(name); }

int Values::choice(const QString &name) const { return shown_.choice(name); }

// Choice 0 is male and 1 is female; any other index, including -1 for nothing chosen, gives
// Sex::None.
Sex Values::sex() const
{
    if (sexChoice_.isEmpty())
        throw std::logic_error("a formula reads the sex of a page that declares no sex choice");
    switch (shown_.choice(sexChoice_)) {
    case 0:
        return Sex::Male;
    case 1:
        return Sex::Female;
    default:
        return Sex::None;
    }
}

double Values::let(const QString &name, double value)
{
    // Letting the same name again overwrites it for the rest of the press.
    named_[name] = value;
    return value;
}

double Values::named(const QString &name) const
{
    const auto it = named_.find(name);
    if (it == named_.end())
        throw std::logic_error("a formula uses the unset value " + name.toStdString());
    return it->second;
}

// Unwinds out of the formula to runStep, which turns it into "-" in the step's targets.
void Values::noValue() const { throw NoValue{}; }

QString Format::text(double value, QChar sep) const
{
    QString body;
    switch (kind) {
    case Kind::General:
        body = generalText(value, sep);
        break;
    case Kind::Fixed:
        body = fixedText(value, precision, decimals, sep);
        break;
    case Kind::Integer:
        // A fraction is a fault of the table (logic_error), while a whole number outside 32 bits
        // is the user-visible "Integer overflow".
        if (value != intPart(value))
            throw std::logic_error("an integer output got a fraction");
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            throw AppError(errtext::kIntOverflow);
        body = intText(static_cast<long long>(value));
        break;
    case Kind::Signed:
        // Zero and negatives take the "-" branch; for example -3.5 gives "-" followed by the
        // general text of 3.5.
        body = value > 0 ? u'+' + generalText(value, sep) : u'-' + generalText(-value, sep);
        break;
    }
    return prefix + body + suffix;
}

QString Format::text(double value) const { return text(value, decimalSeparator()); }

QString textOf(const Format &format, const Formula &formula, Values &values)
{
    // checked() rejects infinity and NaN before formatting, and the text uses the separator of
    // what was read.
    return format.text(checked(formula(values)), values.separator());
}

Format general() { return Format{}; }

Format fixed(int precision, int decimals)
{
    Format f;
    f.kind = Format::Kind::Fixed;
    f.precision = precision;
    f.decimals = decimals;
    return f;
}

Format integer()
{
    Format f;
    f.kind = Format::Kind::Integer;
    return f;
}

Format signedGeneral(const QString &suffix)
{
    Format f;
    f.kind = Format::Kind::Signed;
    f.suffix = suffix;
    return f;
}

Format inText(const QString &prefix, Format format, const QString &suffix)
{
    // The new prefix goes before and the new suffix after any existing ones, so nested inText
    // calls wrap outward.
    format.prefix = prefix + format.prefix;
    format.suffix += suffix;
    return format;
}

Output set(const QString &target, Format format, Formula formula, QStringList reads)
{
    return make(Output::Sink::Set, target, std::move(format), std::move(formula), {}, std::move(reads));
}

Output set(const QString &target, TextFormula formula, QStringList reads)
{
    return make(Output::Sink::Set, target, {}, {}, std::move(formula), std::move(reads));
}

Output set(const QString &target, const QString &text)
{
    return make(Output::Sink::Set, target, plainText(text), {}, {}, {});
}

Output line(const QString &memo, Format format, Formula formula, QStringList reads)
{
    return make(Output::Sink::Line, memo, std::move(format), std::move(formula), {}, std::move(reads));
}

Output line(const QString &memo, TextFormula formula, QStringList reads)
{
    return make(Output::Sink::Line, memo, {}, {}, std::move(formula), std::move(reads));
}

Output line(const QString &memo, const QString &text)
{
    return make(Output::Sink::Line, memo, plainText(text), {}, {}, {});
}

// Line outputs are left out, and a target set twice appears once, at its first position.
QStringList Step::labels() const
{
    QStringList out;
    for (const Output &o : outputs) {
        if (o.sink == Output::Sink::Set && !out.contains(o.target))
            out << o.target;
    }
    return out;
}

Step step(int number, QStringList fields, bool needsSex, QStringList shownLabels, std::vector<Output> outputs)
{
    Step s;
    s.number = number;
    s.fields = std::move(fields);
    s.needsSex = needsSex;
    s.shownLabels = std::move(shownLabels);
    s.outputs = std::move(outputs);
    return s;
}

// With no fields, labels or sex required the guard always holds, so only a NoValue can end such a
// step early, and being quiet it then writes nothing.
Step unguarded(std::vector<Output> outputs)
{
    Step s;
    s.outputs = std::move(outputs);
    s.quiet = true;
    return s;
}

bool guardHolds(const Step &step, const Shown &shown, const QString &sexChoice)
{
    // Checked in order: non-empty fields, then a chosen sex (a choice below 0 means none), then
    // earlier results showing a number.
    for (const QString &field : step.fields) {
        if (shown.text(field).isEmpty())
            return false;
    }
    if (step.needsSex && shown.choice(sexChoice) < 0)
        return false;
    for (const QString &label : step.shownLabels) {
        if (!showsNumber(shown.text(label)))
            return false;
    }
    return true;
}

void writeNoData(const Step &step, Surface &surface)
{
    if (step.quiet)
        return;
    for (const QString &label : step.labels())
        surface.setText(label, kNoData);
}

void runStep(const Step &step, Surface &surface, Values &values, const QString &sexChoice)
{
    // A failed guard writes "-" before the skip test is reached, so a skip never hides a failed
    // guard.
    if (!guardHolds(step, surface, sexChoice)) {
        writeNoData(step, surface);
        return;
    }
    if (step.skip && step.skip(values))
        return;
    // An AppError is not caught here and leaves earlier outputs written. On NoValue the Set
    // targets are overwritten with "-", but lines already appended stay.
    try {
        for (const Output &out : step.outputs)
            write(out, surface, values);
    } catch (const NoValue &) {
        writeNoData(step, surface);
    }
}

void press(const Press &press, Surface &surface)
{
    // Required choices are checked before any field is read, so their message wins over a bad
    // field.
    for (const RequiredChoice &required : press.required) {
        if (surface.choice(required.control) < 0)
            throw AppError(required.message);
    }
    Values values(surface, press.sexChoice);
    // These reads only validate: a bad field raises before the text boxes are cleared, leaving the
    // surface as it was.
    for (const QString &field : press.integersFirst)
        values.integer(field);
    for (const QString &field : press.readsFirst)
        values.number(field);
    for (const QString &memo : press.clears)
        surface.clearLines(memo);
    for (const Step &s : press.steps)
        runStep(s, surface, values, press.sexChoice);
}

bool emptiesOnClick(const ClickToEmpty &rule, const QString &shown)
{
    // An empty prompt means every click empties the field; otherwise only an exact match does.
    return rule.prompt.isEmpty() || shown == rule.prompt;
}

} // namespace tes::calc
