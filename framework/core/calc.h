#pragma once
// The calculation engine of the calculator pages: one vocabulary of values,
// formats and outputs shared by the calculation run (calcrun.h), the drug
// infusion rate converters and the infusion therapy calculators.
//
// A page declares what a press computes as data:
//   - Output: one text written somewhere. `set(target, format, formula)`
//     writes a label or an edit field; `line(memo, format, formula)` appends a
//     line to a text box. A formula returns a number (then `format` turns it
//     into text) or, with the text overloads, a whole text.
//   - Format: general number text, fixed P/D, integer (32 bits, "Integer
//     overflow" past them), signed general; each may sit inside a text
//     (`inText("Индекс - ", fixed(5, 1), " л.")`).
//   - Step: outputs under a guard: fields that must be non-empty, a chosen
//     sex, earlier results that must show a number. When the guard fails the
//     step either writes "-" into its targets (the calculation run) or writes
//     nothing (`Step::quiet`, a part of a page computed only when its data
//     are there).
//   - Press: one button press of an infusion calculator: required choices
//     checked first (their message raised before anything is written),
//     declared fields read (a bad one stops the press before anything is
//     written), text boxes emptied, then its steps in order, all sharing one
//     Values (named values pass from step to step). An error stops the press
//     where it happens; what was written stays.
//
// Formulas read through Values: `v(field)` / `v.number(field)` a floating
// number with the reader's separator, `v.integer(field)` a whole number
// ("'%s' is not a valid integer value"), `v.text(field)`, `v.choice(group)`
// (-1: none), `v.sex()`, and on a page `v.ticked(box)` and `v.sum()` (its
// points); `v.let(name, x)` keeps a value for later outputs of
// the same press, `v.named(name)` reads it back. Every error raised is an
// AppError with the texts of errors.h; integer arithmetic is done in 64 bits
// (`times` and `plus` where it could pass them) and `intResult` checks that
// a result fits 32 bits.
//
// The engine knows nothing of widgets: it reads and writes by object name
// through a Surface, a reader of what the user sees (tes::Shown, shown.h)
// that also writes (framework/widgets/calcrun_widgets.h binds one to a
// window; MapSurface below keeps everything in memory for tests). A kit
// page's reading is such a reader too: a page's formula reads through the
// same Values.

#include "framework/core/errors.h"
#include "framework/core/shown.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace tes::calc {

// The sex of a page: no choice, item 0 or item 1 of its radio group.
enum class Sex { None = -1, Male = 0, Female = 1 };

// The pictures of the icon palette. Keep leaves an icon as it is.
enum class Picture { Keep, Blank, Normal, Above, Below, Borderline, Info };

// What the engine reads (tes::Shown) and writes, by object name.
class Surface : public Shown {
public:
    // Writes a label or an edit field.
    virtual void setText(const QString &name, const QString &text) = 0;
    // Empties a text box; the next line appended is its first.
    virtual void clearLines(const QString &memo) = 0;
    // Appends a line to a text box.
    virtual void appendLine(const QString &memo, const QString &line) = 0;
    virtual void setPicture(const QString &icon, Picture picture) = 0;
    // Empties an edit field (by default: writes an empty text).
    virtual void clearField(const QString &name);
    // Leaves a radio group or selector without a choice (by default a fault
    // of the table: std::logic_error).
    virtual void clearChoice(const QString &name);
};

// A label "shows a number" unless it is empty or exactly "-".
bool showsNumber(const QString &text);
inline const QString kNoData = QStringLiteral("-");

// 32-bit results of 64-bit integer arithmetic: raises "Integer overflow"
// when `value` does not fit.
int intResult(long long value);
// Whole-number arithmetic that cannot wrap: a product or sum past 64 bits
// raises "Integer overflow" too (such a result never fits 32 bits).
long long times(long long a, long long b);
long long plus(long long a, long long b);

// What a formula reads, from a calculator's surface or a page's reading
// alike. Numbers come from the texts shown at the moment they are read (a
// label's shown, rounded text), with the reader's decimal separator.
class Values {
public:
    explicit Values(const Shown &shown, QString sexChoice = {}) : shown_(shown), sexChoice_(std::move(sexChoice)) {}
    // Values keep a reference: a temporary reader would not outlive them.
    explicit Values(const Shown &&, QString = {}) = delete;

    double operator()(const QString &name) const { return number(name); }
    double number(const QString &name) const;
    long long integer(const QString &name) const;
    QString text(const QString &name) const;
    int choice(const QString &name) const;
    bool ticked(const QString &name) const { return shown_.ticked(name); }
    // The sum of the points of what a page shows.
    long long sum() const { return shown_.sum(); }
    // The choice of the sex group the run or press declares.
    Sex sex() const;
    bool male() const { return sex() == Sex::Male; }
    QChar separator() const { return shown_.separator(); }

    // Named values of one press (k, m, v, ...).
    double let(const QString &name, double value);
    // A value not let yet is a fault of the table (std::logic_error).
    double named(const QString &name) const;

    // The datum has no value (a table without an entry): every target of
    // the step shows "-" (a quiet step writes nothing more).
    [[noreturn]] void noValue() const;

private:
    const Shown &shown_;
    QString sexChoice_;
    std::map<QString, double> named_;
};

// How a value becomes a text: a number in one of four forms, inside a text.
struct Format {
    enum class Kind {
        General, // general number text
        Fixed,   // fixed P/D
        Integer, // a whole number of 32 bits; "Integer overflow" past them
        Signed,  // "+" and the general text for a positive value, else "-" and that of its opposite
    };
    Kind kind = Kind::General;
    int precision = 0;
    int decimals = 0;
    QString prefix;
    QString suffix;

    QString text(double value, QChar sep) const;
    QString text(double value) const;
};
Format general();
Format fixed(int precision, int decimals);
Format integer();
Format signedGeneral(const QString &suffix);
// A number inside a text: "Индекс - " + number + "; Норма".
Format inText(const QString &prefix, Format format, const QString &suffix);

using Formula = std::function<double(Values &)>;
using TextFormula = std::function<QString(Values &)>;

// What a formula's value shows as: `format`'s text with the separator of
// what `values` read (no infinity or NaN: checked()).
QString textOf(const Format &format, const Formula &formula, Values &values);

// One text written: a label or edit field set, or a line appended to a text
// box. A target may be written twice in a step (first a general text, then a
// value built on reading it back).
struct Output {
    enum class Sink { Set, Line };
    Output() = default;
    // A label or edit field set with a number: `{target, format, formula}`.
    Output(QString target, Format format, Formula formula, QStringList reads = {}, Sink sink = Sink::Set)
        : target(std::move(target)), format(std::move(format)), formula(std::move(formula)), reads(std::move(reads)),
          sink(sink)
    {}
    QString target;
    Format format;
    Formula formula;         // a number written with `format`
    TextFormula textFormula; // or a whole text (then `format` is unused)
    QStringList reads;       // fields read as numbers first, in this order
    Sink sink = Sink::Set;
};
Output set(const QString &target, Format format, Formula formula, QStringList reads = {});
Output set(const QString &target, TextFormula formula, QStringList reads = {});
Output set(const QString &target, const QString &text);
Output line(const QString &memo, Format format, Formula formula, QStringList reads = {});
Output line(const QString &memo, TextFormula formula, QStringList reads = {});
Output line(const QString &memo, const QString &text);

struct Step {
    int number = 0;
    QStringList fields;      // must be non-empty
    bool needsSex = false;   // a sex must be chosen
    QStringList shownLabels; // earlier results that must show a number
    std::vector<Output> outputs;
    // When it holds (after the guard passed), the step writes nothing and its
    // targets keep their texts.
    std::function<bool(const Values &)> skip;
    // A failed guard writes nothing (else "-" into every Set target).
    bool quiet = false;

    // The Set targets of the step, each once, in writing order.
    QStringList labels() const;
};

Step step(int number, QStringList fields, bool needsSex, QStringList shownLabels, std::vector<Output> outputs);
// A step without guard, as the lines of a converter.
Step unguarded(std::vector<Output> outputs);

// Whether the step's guard holds on `surface`.
bool guardHolds(const Step &step, const Shown &shown, const QString &sexChoice);
// Writes "-" into every Set target of the step.
void writeNoData(const Step &step, Surface &surface);
// Runs one step with `values`: guard, skip, then its outputs in order. An
// AppError propagates with the earlier outputs written.
void runStep(const Step &step, Surface &surface, Values &values, const QString &sexChoice);

// A choice that must be made before a press writes anything.
struct RequiredChoice {
    QString control;
    QString message; // raised as an AppError, e.g. "Выберите возраст!"
};

struct Press {
    std::vector<RequiredChoice> required; // in this order
    QStringList integersFirst;            // fields read as whole numbers before anything is written,
    QStringList readsFirst;               // then fields read as numbers
    QStringList clears;                   // text boxes emptied, then the steps
    std::vector<Step> steps;
    QString sexChoice; // the radio group Values::sex() reads
};

// One press: see the header comment. Raises the first AppError.
void press(const Press &press, Surface &surface);

// A field that a click empties; with a prompt, only while it shows that
// prompt exactly.
struct ClickToEmpty {
    QString field;
    QString prompt = {}; // empty: every click empties the field
};
bool emptiesOnClick(const ClickToEmpty &rule, const QString &shown);

// A surface kept in memory: fields, labels and edit fields in one map of
// texts, text boxes as lists of lines.
class MapSurface : public Surface {
public:
    QHash<QString, QString> texts;
    QHash<QString, QStringList> memos;
    QHash<QString, int> choices;
    QHash<QString, Picture> pictures;
    QChar sep = QChar(); // null: the regional separator

    QString text(const QString &name) const override { return texts.value(name); }
    void setText(const QString &name, const QString &text) override { texts[name] = text; }
    int choice(const QString &name) const override { return choices.value(name, -1); }
    void clearLines(const QString &memo) override { memos[memo].clear(); }
    void appendLine(const QString &memo, const QString &line) override { memos[memo] << line; }
    void setPicture(const QString &icon, Picture picture) override { pictures[icon] = picture; }
    QChar separator() const override;
    void clearChoice(const QString &name) override { choices.remove(name); }
};

// What a page's "clear" does: its fields emptied, its result icons blanked,
// its choices cleared, in that order. Results keep their texts.
struct Reset {
    QStringList fields = {};
    QStringList icons = {};
    QStringList choices = {};
};
void reset(const Reset &reset, Surface &surface);

} // namespace tes::calc
