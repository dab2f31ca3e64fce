/*
 * Describes the urinary screen's tally pages for TallyPage: each static function returns a
 * TallyControls naming a page, its finding selectors, its Calculate and Again buttons and its
 * result label. Shares and bars are left as empty lists, so a TallyPage built from them reads no
 * percents and no bars. renalFailure and stasis name the same page, so either one shows that page,
 * and only their findings, buttons and labels keep them apart. The class itself, like Digestive,
 * opens the screen on construction.
 */
#pragma once
// The urinary screen as a clinician works it: five two-way kidney
// differentials (two of them on one page) and the forms of chronic
// glomerulonephritis. Its tally pages write a conclusion only.

#include "screens/urinary/urinary_names.h"
#include "tests/ui/pages/screen_page.h"

namespace tes::test::pages {

// Needs no instance for the tally descriptions: the finding lists and the functions returning
// TallyControls are static, while tabs() needs an opened form.
class Urinary : public OpenScreen {
public:
    // Opens the urinary screen on construction; there is no Unopened overload.
    Urinary() : OpenScreen(Screen::urinary) {}

    // Looks the page group up by name on each call through control<QTabWidget>, so it reflects the
    // form as it is now.
    QTabWidget *tabs() const { return control<QTabWidget>(kidney::names::pages); }

    // The sections' findings, in the page's order.
    inline static const QStringList exacerbationFindings = {
        kidney::names::streptococcalLink,          kidney::names::antibodyTitreRise,
        kidney::names::exacerbationUrineGravity,   kidney::names::haematuriaToProteinuria,
        kidney::names::proteinFractions,           kidney::names::exacerbationAnaemia,
        kidney::names::leftVentricularHypertrophy, kidney::names::angioretinopathy,
        kidney::names::kidneySizeUltrasound,       kidney::names::exacerbationAzotaemia};
    // Ten names. TallyPage::vote reads findings by index, so first + second must not exceed a
    // list's size; with ten, vote(6, 4) uses every entry.
    inline static const QStringList pyelonephritisFindings = {kidney::names::loinPain,
                                                              kidney::names::pyelonephritisDysuria,
                                                              kidney::names::pyelonephritisChills,
                                                              kidney::names::pyelonephritisOedema,
                                                              kidney::names::pyelonephritisLeucocyturia,
                                                              kidney::names::pyelonephritisBacteriuria,
                                                              kidney::names::pyelonephritisHaematuria,
                                                              kidney::names::nephroticSyndrome,
                                                              kidney::names::urineFindings,
                                                              kidney::names::pyelonephritisUltrasound};
    // Nine names; this page shares its page with the stasis findings but is driven through its own
    // selectors.
    inline static const QStringList renalFailureFindings = {
        kidney::names::renalFailureHistory,      kidney::names::latentPeriod,   kidney::names::earlyOedema,
        kidney::names::earlyHypertension,        kidney::names::creatinineUrea, kidney::names::renalFailureHaematuria,
        kidney::names::renalFailureUrineGravity, kidney::names::urineSodium,    kidney::names::castsAndTubularCells};
    // Five names, the shortest list, so a vote on stasis can cast at most five choices, e.g.
    // vote(3, 2).
    inline static const QStringList stasisFindings = {kidney::names::stasisHistory, kidney::names::skinColour,
                                                      kidney::names::oedemaPattern, kidney::names::pulse,
                                                      kidney::names::stasisUrinalysis};
    // Fifteen names, in rows of three read left to right.
    inline static const QStringList chronicFindings = {
        kidney::names::chronicHistory,     kidney::names::lumbarPain,        kidney::names::chronicDysuria,
        kidney::names::bodyTemperature,    kidney::names::chronicChills,     kidney::names::chronicLeucocyturia,
        kidney::names::chronicBacteriuria, kidney::names::chronicHaematuria, kidney::names::urineReaction,
        kidney::names::proteinuria,        kidney::names::oedemaSyndrome,    kidney::names::toxicGranulation,
        kidney::names::antibioticResponse, kidney::names::asymmetricKidneys, kidney::names::pelvicalycealSystem};

    // Builds a fresh TallyControls on every call; TallyPage takes it by value and moves it into
    // its const `is`.
    static TallyControls exacerbation()
    {
        // Fields go by position: page, findings, calculate, again, conclusion, shares, bars.
        // Swapping two name strings still compiles, so the order must match TallyControls.
        return {kidney::names::exacerbationPage,
                exacerbationFindings,
                kidney::names::exacerbationCalc,
                kidney::names::exacerbationAgain,
                kidney::names::exacerbationResult,
                {},
                {}};
    }
    static TallyControls pyelonephritis()
    {
        return {kidney::names::pyelonephritisPage,
                pyelonephritisFindings,
                kidney::names::pyelonephritisCalc,
                kidney::names::pyelonephritisAgain,
                kidney::names::pyelonephritisResult,
                {},
                {}};
    }
    // Same page as stasis(); TallyPage's constructor shows it either way.
    static TallyControls renalFailure()
    {
        return {kidney::names::failureStasisPage,
                renalFailureFindings,
                kidney::names::renalFailureCalc,
                kidney::names::renalFailureAgain,
                kidney::names::renalFailureResult,
                {},
                {}};
    }
    // Its page name is the same constant as in renalFailure().
    static TallyControls stasis()
    {
        return {kidney::names::failureStasisPage,
                stasisFindings,
                kidney::names::stasisCalc,
                kidney::names::stasisAgain,
                kidney::names::stasisResult,
                {},
                {}};
    }
    static TallyControls chronic()
    {
        return {kidney::names::chronicPage,
                chronicFindings,
                kidney::names::chronicCalc,
                kidney::names::chronicAgain,
                kidney::names::chronicResult,
                {},
                {}};
    }
};

} // namespace tes::test::pages
