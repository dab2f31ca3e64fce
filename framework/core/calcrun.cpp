/*
 * Builds the picture rules and grade tables that indicators use, collects a run's steps and icon
 * rows, and executes a run against a surface. `run` computes every step in order first, then
 * grades each icon from the texts the steps left on the surface, so an icon reads its result as
 * finally shown. The first AppError from either pass is held: later steps are written as no data,
 * icons are still set, and the error is rethrown at the end. Picture rules are closures that
 * capture their bounds, rules or table by value, so they outlive the arguments they were built
 * from.
 */
#include "framework/core/calcrun.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace tes::calc {

namespace {

// The picture for one icon; raises when reading or grading the value fails.
Picture gradeIcon(const IconRow &row, const Surface &surface, const QString &sexChoice)
{
    // A label whose text does not show a number gets Blank without its value being read, so it is
    // never parsed.
    if (!showsNumber(surface.text(row.label)))
        return Picture::Blank;
    // Values are built per icon, so each reads the surface as the steps left it and the sex as
    // currently chosen.
    const Values values(surface, sexChoice);
    return row.grade(values.number(row.label), values);
}

} // namespace

PictureRule range(double lo, double hi)
{
    // Both bounds count as Normal: with lo 70 and hi 105, 70 and 105 give Normal, 69.9 Below and
    // 105.1 Above. A NaN fails both tests and gives Normal.
    return [lo, hi](double value, const Values &) {
        if (value < lo)
            return Picture::Below;
        if (value > hi)
            return Picture::Above;
        return Picture::Normal;
    };
}

PictureRule always(Picture picture)
{
    return [picture](double, const Values &) { return picture; };
}

PictureRule bySex(PictureRule male, PictureRule female, PictureRule none)
{
    // The sex is read when the rule is called, not when it is built; Sex::None and any value
    // outside the switch go to `none`.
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
    // The whole list is re-sorted on each add; stable_sort keeps steps with equal numbers in the
    // order they were added. Icons are appended in arrival order and never sorted.
    std::stable_sort(steps.begin(), steps.end(), [](const Step &a, const Step &b) { return a.number < b.number; });
    for (IconRow &i : moreIcons)
        icons.push_back(std::move(i));
}

PictureRule pictureRule(const GradeTable &scale)
{
    return [scale](double shown, const Values &v) {
        // For a table split by sex with no sex chosen, `noSex` is returned before `of` or any
        // grade is evaluated.
        if (scale.bySex && v.sex() == Sex::None)
            return scale.noSex;
        const bool female = scale.bySex && v.sex() == Sex::Female;
        // When `of` is set it turns the shown value into the value looked up; the female bounds
        // are used only for tables split by sex.
        const Grade *grade = scale.gradeOf(scale.of ? scale.of(shown, v) : shown, female);
        return grade ? grade->picture : scale.otherwise;
    };
}

GradeTable normalRange(const QString &lo, const QString &hi, const QString &unit)
{
    bool loRead = false;
    bool hiRead = false;
    const double from = lo.toDouble(&loRead);
    const double to = hi.toDouble(&hiRead);
    // Both texts must parse; the error is a std::logic_error, not an AppError, so the handlers in
    // run do not catch it.
    if (!loRead || !hiRead)
        throw std::logic_error("a normal range that is not a number: " + lo.toStdString() + "-" + hi.toStdString());
    // The hint keeps the texts as typed while grading uses the parsed numbers: "70", "105", " мм"
    // gives "Норма: 70-105 мм".
    return normalRange(from, to, QStringLiteral("Норма: ") + lo + u'-' + hi + unit);
}

GradeTable normalRange(double lo, double hi, const QString &line)
{
    // Only the Normal grade carries a hint line; Below and Above add none.
    return {.grades = {{.picture = Picture::Below, .where = below(lo)},
                       {.picture = Picture::Normal, .where = between(lo, hi), .lines = {line}},
                       {.picture = Picture::Above, .where = above(hi)}}};
}

GradeTable onePicture(Picture picture) { return {.grades = {{.picture = picture, .where = anyValue()}}}; }

QString Indicator::hint() const { return (scale.lines() + notes).join(u'\n'); }

QString Indicator::normal() const
{
    QStringList lines;
    for (const Grade &grade : scale.grades)
        if (grade.picture == Picture::Normal)
            lines << grade.lines;
    return lines.join(QStringLiteral("; "));
}

IconRow Indicator::iconRow() const { return {icon, label, pictureRule(scale)}; }

// The first step listing the label wins; the pointer is into `steps` and stays valid only while
// that vector is not changed.
const Step *writerOf(const std::vector<Step> &steps, const QString &label)
{
    for (const Step &step : steps)
        if (step.labels().contains(label))
            return &step;
    return nullptr;
}

std::vector<IconRow> iconRows(const std::vector<Indicator> &indicators)
{
    std::vector<IconRow> rows;
    for (const Indicator &indicator : indicators) {
        if (!indicator.icon.isEmpty() && indicator.scale.graded())
            rows.push_back(indicator.iconRow());
    }
    return rows;
}

void run(const CalcRun &calcRun, Surface &surface)
{
    // Holds only the first error; later ones are dropped.
    std::optional<AppError> failure;
    for (const Step &step : calcRun.steps) {
        if (failure) {
            writeNoData(step, surface);
            continue;
        }
        try {
            // Values are rebuilt per step so each step reads what earlier steps wrote.
            Values values(surface, calcRun.sexChoice);
            runStep(step, surface, values, calcRun.sexChoice);
        } catch (const AppError &error) {
            failure = error;
            // The failing step itself is also written as no data.
            writeNoData(step, surface);
        }
    }
    // An icon whose value cannot be graded (a zero divisor in its rule) is
    // blanked; the first such error is shown when no step failed.
    for (const IconRow &row : calcRun.icons) {
        // Stays Blank when grading throws, so such an icon is cleared.
        Picture picture = Picture::Blank;
        try {
            picture = gradeIcon(row, surface, calcRun.sexChoice);
        } catch (const AppError &error) {
            if (!failure)
                failure = error;
        }
        // Keep leaves the icon's current picture untouched.
        if (picture != Picture::Keep)
            surface.setPicture(row.icon, picture);
    }
    if (failure)
        throw *failure;
}

} // namespace tes::calc
