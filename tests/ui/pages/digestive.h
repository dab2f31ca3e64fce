/*
 * Gives tests a handle on the digestive screen once it is open: building a Digestive opens it
 * through OpenScreen, and every query then runs through OpenScreen's helpers on that one form. The
 * static lists hold control object names from gi::names, so a loop can cover a whole group or
 * section instead of naming each control. visibleGroups filters the fixed group list by what the
 * form currently shows. The finding lists keep a fixed order, which matters wherever a helper
 * walks a list by index.
 */
#pragma once
// The digestive screen as a clinician works it: three side buttons, each
// showing its page group, and the findings of each two-way differential, in
// the page's order.

#include "screens/digestive/digestive_names.h"
#include "tests/ui/pages/screen_page.h"

namespace tes::test::pages {

// Keeps no state beyond OpenScreen's form pointer; every other member is either a static name list
// or a read through the inherited helpers.
class Digestive : public OpenScreen {
public:
    // Only the opening constructor exists here, with no Unopened overload, so a Digestive cannot
    // be had without the screen being opened first.
    Digestive() : OpenScreen(Screen::digestive) {}

    // Order is stomach, intestine, liver; visibleGroups reports groups in this order, not in the
    // order they sit on the form, so an expected list must follow it.
    inline static const QStringList groups = {gi::names::stomachGroup, gi::names::intestineGroup,
                                              gi::names::liverGroup};
    // The page groups in view.
    QStringList visibleGroups() const
    {
        // If shown() reports none of the three groups, the loop adds nothing and the result is
        // empty.
        QStringList out;
        // Each group is checked on its own; with only the liver group in view, the first two are
        // skipped and the result is {liverGroup}.
        for (const QString &group : groups)
            if (shown(group))
                out << group;
        return out;
    }

    // Fifteen names. A helper that walks a list by position, such as TallyPage::vote, chooses item
    // 0 on the first `first` names and item 1 on the next `second`, so reordering entries changes
    // which controls such a call touches.
    inline static const QStringList dyspepsiaFindings = {gi::names::dailyPainRhythm,
                                                         gi::names::seasonalPain,
                                                         gi::names::perennialPainRhythm,
                                                         gi::names::progressiveCourse,
                                                         gi::names::illnessDuration,
                                                         gi::names::illnessOnset,
                                                         gi::names::reliefAfterMeals,
                                                         gi::names::nightPain,
                                                         gi::names::painWithEmotion,
                                                         gi::names::nausea,
                                                         gi::names::stool,
                                                         gi::names::dyspepsiaWeightLoss,
                                                         gi::names::localTenderness,
                                                         gi::names::neuroticSigns,
                                                         gi::names::dyspepsiaXRay};
    // Fourteen names, read row by row from left to right. Weight loss and anaemia use
    // ulcer-prefixed constants, separate from the dyspepsia and other prefixed ones, so each list
    // names its own page's controls even where findings share a meaning.
    inline static const QStringList ulcerFindings = {
        gi::names::ulcerPatientAge,        gi::names::ulcerHistoryLength, gi::names::ulcerPainPattern,
        gi::names::epigastricTenderness,   gi::names::earlyGreying,       gi::names::appetite,
        gi::names::ulcerWeightLoss,        gi::names::emotionalState,     gi::names::ulcerAnaemia,
        gi::names::ulcerSedimentationRate, gi::names::gregersenTest,      gi::names::gastricAcidity,
        gi::names::gastricFluoroscopy,     gi::names::gastroscopy};
    // Twenty names in rows of three, the last row holding two, so a walk of the whole list ends on
    // colonoscopy; its anaemia and weight loss entries again carry their own prefix.
    inline static const QStringList enteritisFindings = {
        gi::names::diarrhoeaFrequency,   gi::names::stoolVolume,      gi::names::steatorrhoea,
        gi::names::undigestedFood,       gi::names::mucusOnStool,     gi::names::bloodInStool,
        gi::names::enteritisPainSite,    gi::names::tenesmus,         gi::names::incompleteEmptying,
        gi::names::enteritisWeightLoss,  gi::names::trophicDisorders, gi::names::porgesTenderness,
        gi::names::terminalIleumSigns,   gi::names::enteritisAnaemia, gi::names::oedematousHypoproteinaemia,
        gi::names::colonTenderness,      gi::names::caecalSplash,     gi::names::enteritisCoprogram,
        gi::names::smallBowelAbsorption, gi::names::colonoscopy};
    // Thirteen names; the pain site, jaundice and anaemia entries carry the insufficiency prefix
    // and are separate constants from the enteritis and congestive ones.
    inline static const QStringList insufficiencyFindings = {gi::names::severeAbdominalPain,
                                                             gi::names::insufficiencyPainSite,
                                                             gi::names::girdlePain,
                                                             gi::names::vomiting,
                                                             gi::names::abdominalPalpation,
                                                             gi::names::insufficiencyJaundice,
                                                             gi::names::diabetes,
                                                             gi::names::pancreasUltrasound,
                                                             gi::names::hypoproteinaemia,
                                                             gi::names::hypocalcaemia,
                                                             gi::names::insufficiencyAnaemia,
                                                             gi::names::mucosalEnzymes,
                                                             gi::names::absorption};
    // Ten names in rows of two, read left to right; aetiology has no prefix and is a separate
    // constant from hepatitisAetiology below.
    inline static const QStringList dyskinesiaFindings = {gi::names::aetiology,          gi::names::psychogenicFlares,
                                                          gi::names::vegetativeLability, gi::names::dyskinesiaPalpation,
                                                          gi::names::stoolPattern,       gi::names::dyskinesiaCoprogram,
                                                          gi::names::endoscopy,          gi::names::colonBiopsy,
                                                          gi::names::immuneState,        gi::names::dyskinesiaXRay};
    // Thirteen names, from the patient's sex and age through markers and course to the two
    // treatment-response findings at the end.
    inline static const QStringList hepatitisFindings = {gi::names::hepatitisSex,
                                                         gi::names::hepatitisAge,
                                                         gi::names::hepatitisAetiology,
                                                         gi::names::viralMarkers,
                                                         gi::names::autoantibodies,
                                                         gi::names::hepatitisCourse,
                                                         gi::names::extrahepaticSigns,
                                                         gi::names::hepatitisAminotransferases,
                                                         gi::names::liverInfiltrate,
                                                         gi::names::lupusCells,
                                                         gi::names::hypergammaglobulinaemia,
                                                         gi::names::interferonResponse,
                                                         gi::names::glucocorticoidResponse};
    // Twenty-two names, the longest list in this class; weight loss, sedimentation rate, jaundice
    // and aminotransferases use cirrhosis-prefixed constants, separate from those of the same
    // findings on other pages.
    inline static const QStringList cirrhosisPhaseFindings = {gi::names::cirrhosisCourse,
                                                              gi::names::fever,
                                                              gi::names::cirrhosisPhaseJaundice,
                                                              gi::names::dyspepticSigns,
                                                              gi::names::spiderNaevi,
                                                              gi::names::ascites,
                                                              gi::names::haemorrhages,
                                                              gi::names::cirrhosisWeightLoss,
                                                              gi::names::weakness,
                                                              gi::names::itching,
                                                              gi::names::dilatedVeins,
                                                              gi::names::neuropsychicSigns,
                                                              gi::names::cirrhosisSedimentationRate,
                                                              gi::names::gammaGlobulins,
                                                              gi::names::lymphocyteSensitisation,
                                                              gi::names::immunoglobulins,
                                                              gi::names::reactiveProtein,
                                                              gi::names::cirrhosisAminotransferases,
                                                              gi::names::sialicAcids,
                                                              gi::names::alphaFetoprotein,
                                                              gi::names::hypersplenism,
                                                              gi::names::liverBiopsy};
    // Sixteen names; jaundice appears as congestiveJaundice, a separate constant from
    // cirrhosisPhaseJaundice and insufficiencyJaundice, and spider naevi as spiderNaeviPalms
    // rather than the cirrhosis list's spiderNaevi.
    inline static const QStringList congestiveFindings = {gi::names::rightUpperQuadrantPain,
                                                          gi::names::flatulence,
                                                          gi::names::nauseaVomiting,
                                                          gi::names::haemorrhagicSyndrome,
                                                          gi::names::congestiveJaundice,
                                                          gi::names::liverEdge,
                                                          gi::names::pleshSign,
                                                          gi::names::splenomegaly,
                                                          gi::names::spiderNaeviPalms,
                                                          gi::names::collateralCirculation,
                                                          gi::names::diureticEffect,
                                                          gi::names::cytolysis,
                                                          gi::names::hypoalbuminaemia,
                                                          gi::names::hypocholesterolaemia,
                                                          gi::names::mesenchymalInflammation,
                                                          gi::names::hyperbilirubinaemia};
    // The alcohol intoxication page's signs to tick.
    inline static const QStringList alcoholSignBoxes = {gi::names::obesity,
                                                        gi::names::underweight,
                                                        gi::names::hypertension,
                                                        gi::names::tremor,
                                                        gi::names::polyneuropathy,
                                                        gi::names::muscleAtrophy,
                                                        gi::names::facialHyperaemia,
                                                        gi::names::hyperhidrosis,
                                                        gi::names::parotidEnlargement,
                                                        gi::names::coatedTongue,
                                                        gi::names::tattoo,
                                                        gi::names::dupuytren,
                                                        gi::names::conjunctivalCongestion,
                                                        gi::names::hepatomegaly,
                                                        gi::names::telangiectasia,
                                                        gi::names::palmarErythema,
                                                        gi::names::gynaecomastia};
};

} // namespace tes::test::pages
