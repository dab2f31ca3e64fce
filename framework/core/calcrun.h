#pragma once
// The calculation run of the calculators screen, as data and one engine.
//
// A run is a list of steps. Each step names the fields that must be filled,
// whether a sex must be chosen and the earlier results that must show a
// number; when all that holds, its outputs are computed and written in order,
// each output reading the texts on screen as they are at that moment (so a
// result built on another reads the other's shown, rounded text, even within
// one step). When a guard fails, every label of the step shows "-".
//
// After the steps, the icon pass gives each result icon the palette picture
// of the range its result lies in; an icon beside a result that shows "-" or
// nothing is blanked.
//
// An error at step k (a bad field, a division by zero) turns step k and every
// later step into "-", the icon pass still runs, and the error is raised
// afterwards for the caller to show.
//
// The engine knows nothing of widgets: it reads and writes texts by name
// through a RunSurface.

#include "framework/core/errors.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tes::calc {

// The sex of the input page: no choice, item 0 or item 1.
enum class Sex { None = -1, Male = 0, Female = 1 };

// The pictures of the icon palette. Keep leaves an icon as it is.
enum class Picture { Keep, Blank, Normal, Above, Below, Borderline, Info };

// What a run reads and writes: texts of fields and labels by name, the sex
// choice and the pictures of result icons.
class RunSurface {
public:
    virtual ~RunSurface() = default;
    virtual QString text(const QString &name) const = 0;
    virtual void setText(const QString &name, const QString &text) = 0;
    virtual Sex sex() const = 0;
    virtual void setPicture(const QString &icon, Picture picture) = 0;
};

// A label "shows a number" unless it is empty or exactly "-".
bool showsNumber(const QString &text);
inline const QString kNoData = QStringLiteral("-");

// What a formula reads: any field or label by name, read as a floating
// number with the regional separator (a label's shown text), and the sex.
class Values {
public:
    explicit Values(const RunSurface &surface) : surface_(surface) {}

    double operator()(const QString &name) const;
    QString text(const QString &name) const;
    Sex sex() const;
    bool male() const { return sex() == Sex::Male; }

    // The datum has no value (a table without an entry): every label of the
    // step shows "-".
    [[noreturn]] void noValue() const;

private:
    const RunSurface &surface_;
};

// How a value becomes a label's text.
struct Format {
    enum class Kind {
        General, // general number text
        Fixed,   // fixed P/D
        Signed,  // "+" and the general text for a positive value, else "-" and that of its opposite
    };
    Kind kind = Kind::General;
    int precision = 0;
    int decimals = 0;
    QString prefix;
    QString suffix;

    QString text(double value) const;
};
Format general();
Format fixed(int precision, int decimals);
Format signedGeneral(const QString &suffix);

using Formula = std::function<double(const Values &)>;

// One label written with a value; a label may be written twice in a step
// (first a general text, then a value built on reading it back).
struct Output {
    QString label;
    Format format;
    Formula formula;
};

struct Step {
    int number = 0;
    QStringList fields;      // must be non-empty
    bool needsSex = false;   // a sex must be chosen
    QStringList shownLabels; // earlier results that must show a number
    std::vector<Output> outputs;
    // When it holds (after the guard passed), the step writes nothing and its
    // labels keep their texts.
    std::function<bool(const Values &)> skip;

    // The labels of the step, each once, in writing order.
    QStringList labels() const;
};

Step step(int number, QStringList fields, bool needsSex, QStringList shownLabels, std::vector<Output> outputs);

// The palette picture for a result's shown value (Keep: the icon stays).
using Grade = std::function<Picture(double value, const Values &)>;

struct IconRow {
    QString icon;
    QString label;
    Grade grade;
};

// Grading helpers: below lo is Below, lo..hi inclusive Normal, above hi Above.
Grade range(double lo, double hi);
Grade always(Picture picture);
// By the sex chosen at the time of the icon pass.
Grade bySex(Grade male, Grade female, Grade none);

struct CalcRun {
    std::vector<Step> steps; // in the run's order
    std::vector<IconRow> icons;

    // Adds the rows of one page; steps keep the order of their numbers.
    void add(std::vector<Step> moreSteps, std::vector<IconRow> moreIcons);
};

// Runs the steps, then the icon pass. Raises the first error after the run
// has finished as described above.
void run(const CalcRun &calcRun, RunSurface &surface);

// A surface kept in memory: fields and labels in one map of texts.
class MapSurface : public RunSurface {
public:
    QHash<QString, QString> texts;
    QHash<QString, Picture> pictures;
    Sex chosen = Sex::None;

    QString text(const QString &name) const override { return texts.value(name); }
    void setText(const QString &name, const QString &text) override { texts[name] = text; }
    Sex sex() const override { return chosen; }
    void setPicture(const QString &icon, Picture picture) override { pictures[icon] = picture; }
};

} // namespace tes::calc
