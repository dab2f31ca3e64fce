// The calculation run: every result page's steps and indicators, in the
// run's order; the blister test; the hints of the result pages.

#include "screens/calculators/rules/calculation.h"

namespace tes::calculators {

// The pages go in as general, blood volume, then urine. Each page's indicators are turned into
// icon rows by calc::iconRows, and the sex selector is names::sex.
calc::CalcRun calculationRun()
{
    calc::CalcRun run;
    run.sexChoice = names::sex;
    run.add(generalSteps(), calc::iconRows(generalIndicators()));
    run.add(bloodVolumeSteps(), calc::iconRows(bloodVolumeIndicators()));
    run.add(urineSteps(), calc::iconRows(urineIndicators()));
    return run;
}

std::vector<calc::Indicator> indicators()
{
    std::vector<calc::Indicator> all = generalIndicators();
    // Each page vector is copied and appended, so the list keeps the run's page order: general,
    // blood volume, urine.
    for (std::vector<calc::Indicator> page : {bloodVolumeIndicators(), urineIndicators()})
        all.insert(all.end(), page.begin(), page.end());
    return all;
}

calc::Reaction blisterTest()
{
    // Each row gives one text per target, in the order of .targets: first the infusion volume,
    // then the degree. A shorter resorption time gives a larger volume and a higher degree, e.g.
    // "20 мин" gives "80" and degree II.
    return {.choice = names::blisterTime,
            .targets = {names::blisterInfusionVolume, names::dehydrationDegree},
            .rows = {{"5 мин", {"140", "III СТЕПЕНЬ!"}},
                     {"10 мин", {"120", "III СТЕПЕНЬ!"}},
                     {"15 мин", {"100", "III СТЕПЕНЬ!"}},
                     {"20 мин", {"80", "II СТЕПЕНЬ!"}},
                     {"25 мин", {"70", "II СТЕПЕНЬ!"}},
                     {"30 мин", {"60", "I СТЕПЕНЬ!"}},
                     {"35 мин", {"55", "I СТЕПЕНЬ!"}},
                     {"40 мин", {"50", "I СТЕПЕНЬ!"}}}};
}

QStringList blisterHint()
{
    return {"Норма: 45-60 мин.", "В область передней поверхности предплечья внутрикожно вводится 0.25 мл. "
                                 "изотонического раствора хлорида натрия и отмечается время до полного рассасывания "
                                 "волдыря"};
}

std::vector<ControlHint> resultHints()
{
    std::vector<ControlHint> hints;
    for (const calc::Indicator &indicator : indicators()) {
        const QString hint = indicator.hint();
        // Indicators without an icon, such as the electrolyte deficits, or with an empty hint add
        // no entry.
        if (!indicator.icon.isEmpty() && !hint.isEmpty())
            hints.push_back({indicator.icon, hint});
    }
    // The blister hint comes last. It is keyed by its selector, not by an icon, and its two lines
    // are joined with a newline.
    hints.push_back({names::blisterTime, blisterHint().join(u'\n')});
    return hints;
}

} // namespace tes::calculators
