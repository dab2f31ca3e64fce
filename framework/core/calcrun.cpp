#include "framework/core/calcrun.h"

#include "framework/core/numbers.h"

#include <algorithm>
#include <optional>

namespace tes::calc {

namespace {

// The picture for one icon; raises when reading or grading the value fails.
Picture gradeIcon(const IconRow &row, const Surface &surface, const QString &sexChoice)
{
    const QString shown = surface.text(row.label);
    if (!showsNumber(shown))
        return Picture::Blank;
    const Values values(surface, sexChoice);
    return row.grade(readFloat(shown, surface.separator()), values);
}

} // namespace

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

void run(const CalcRun &calcRun, Surface &surface)
{
    std::optional<AppError> failure;
    for (const Step &step : calcRun.steps) {
        if (failure) {
            writeNoData(step, surface);
            continue;
        }
        try {
            Values values(surface, calcRun.sexChoice);
            runStep(step, surface, values, calcRun.sexChoice);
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
            picture = gradeIcon(row, surface, calcRun.sexChoice);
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
