#include "framework/core/calcrun.h"

#include "framework/core/numbers.h"

#include <algorithm>
#include <optional>

namespace tes::calc {

namespace {

// Raised by Values::noValue: the step's labels show "-".
struct NoValue {};

void writeNoData(const Step &step, RunSurface &surface)
{
    for (const QString &label : step.labels())
        surface.setText(label, kNoData);
}

bool guardHolds(const Step &step, const RunSurface &surface)
{
    for (const QString &field : step.fields) {
        if (surface.text(field).isEmpty())
            return false;
    }
    if (step.needsSex && surface.sex() == Sex::None)
        return false;
    for (const QString &label : step.shownLabels) {
        if (!showsNumber(surface.text(label)))
            return false;
    }
    return true;
}

void runStep(const Step &step, RunSurface &surface)
{
    if (!guardHolds(step, surface)) {
        writeNoData(step, surface);
        return;
    }
    const Values values(surface);
    if (step.skip && step.skip(values))
        return;
    try {
        for (const Output &out : step.outputs)
            surface.setText(out.label, out.format.text(checked(out.formula(values))));
    } catch (const NoValue &) {
        writeNoData(step, surface);
    }
}

// The picture for one icon; raises when reading or grading the value fails.
Picture gradeIcon(const IconRow &row, const RunSurface &surface)
{
    const QString shown = surface.text(row.label);
    if (!showsNumber(shown))
        return Picture::Blank;
    const Values values(surface);
    return row.grade(readFloat(shown), values);
}

} // namespace

bool showsNumber(const QString &text) { return !text.isEmpty() && text != kNoData; }

double Values::operator()(const QString &name) const { return readFloat(surface_.text(name)); }

QString Values::text(const QString &name) const { return surface_.text(name); }

Sex Values::sex() const { return surface_.sex(); }

void Values::noValue() const { throw NoValue{}; }

QString Format::text(double value) const
{
    QString body;
    switch (kind) {
    case Kind::General:
        body = generalText(value);
        break;
    case Kind::Fixed:
        body = fixedText(value, precision, decimals);
        break;
    case Kind::Signed:
        body = value > 0 ? u'+' + generalText(value) : u'-' + generalText(-value);
        break;
    }
    return prefix + body + suffix;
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

Format signedGeneral(const QString &suffix)
{
    Format f;
    f.kind = Format::Kind::Signed;
    f.suffix = suffix;
    return f;
}

QStringList Step::labels() const
{
    QStringList out;
    for (const Output &o : outputs) {
        if (!out.contains(o.label))
            out << o.label;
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

Grade range(double lo, double hi)
{
    return [lo, hi](double value, const Values &) {
        if (value < lo)
            return Picture::Below;
        if (value > hi)
            return Picture::Above;
        return Picture::Normal;
    };
}

Grade always(Picture picture)
{
    return [picture](double, const Values &) { return picture; };
}

Grade bySex(Grade male, Grade female, Grade none)
{
    return [male = std::move(male), female = std::move(female), none = std::move(none)](double value, const Values &v) {
        switch (v.sex()) {
        case Sex::Male:
            return male(value, v);
        case Sex::Female:
            return female(value, v);
        case Sex::None:
            break;
        }
        return none(value, v);
    };
}

void CalcRun::add(std::vector<Step> moreSteps, std::vector<IconRow> moreIcons)
{
    for (Step &s : moreSteps)
        steps.push_back(std::move(s));
    std::stable_sort(steps.begin(), steps.end(), [](const Step &a, const Step &b) { return a.number < b.number; });
    for (IconRow &i : moreIcons)
        icons.push_back(std::move(i));
}

void run(const CalcRun &calcRun, RunSurface &surface)
{
    std::optional<AppError> failure;
    for (const Step &step : calcRun.steps) {
        if (failure) {
            writeNoData(step, surface);
            continue;
        }
        try {
            runStep(step, surface);
        } catch (const AppError &error) {
            failure = error;
            writeNoData(step, surface);
        }
    }
    // An icon whose value cannot be graded (a zero divisor in its rule) is
    // blanked; the first such error is shown when no step failed.
    for (const IconRow &row : calcRun.icons) {
        Picture picture = Picture::Blank;
        try {
            picture = gradeIcon(row, surface);
        } catch (const AppError &error) {
            if (!failure)
                failure = error;
        }
        if (picture != Picture::Keep)
            surface.setPicture(row.icon, picture);
    }
    if (failure)
        throw *failure;
}

} // namespace tes::calc
