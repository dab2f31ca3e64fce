/*
 * A page object for the cardiovascular screen in UI tests: it opens that screen through OpenScreen
 * and reads its controls by name. Instance helpers reach a tab group, return a memo's lines, and
 * hover near a group's bottom-right corner. Static lists hold the control names of each tally
 * page's findings in page order. Four static functions pack each tally page's page, findings,
 * Calculate and Again buttons, conclusion label, two share labels and two bars into a
 * TallyControls for shared tally checks. The ECG page passes an empty conclusion name.
 */
#pragma once
// The cardiovascular screen as a clinician works it: three side buttons,
// each showing its page group; the heart failure hover lists; and the four
// two-way tally pages with their percent panels.

#include "framework/widgets/textbox.h"
#include "screens/cardiovascular/cardiovascular_names.h"
#include "tests/ui/pages/screen_page.h"

#include <QPlainTextEdit>

namespace tes::test::pages {

// All control lookups go through OpenScreen's control(), so they resolve names on the
// cardiovascular screen opened by the constructor.
class Cardiovascular : public OpenScreen {
public:
    Cardiovascular() : OpenScreen(Screen::cardiovascular) {}

    // Returns the named control cast to a tab widget.
    QTabWidget *group(const QString &name) const { return control<QTabWidget>(name); }
    // The lines of a memo.
    QStringList memo(const QString &name) const { return linesOf(control<QPlainTextEdit>(name)); }
    // The mouse moves onto a class group's corner, away from its items.
    void moveOverCorner(const QString &group) const
    {
        QWidget *w = control(group);
        // A point 3 pixels in from the bottom-right corner, inside the group but away from its
        // items.
        hover(w, {w->width() - 3, w->height() - 3});
    }

    // The tally pages' findings, in the page's order.
    inline static const QStringList exertionalFindings = {
        cardio::names::attackTrigger,         cardio::names::attackTime,         cardio::names::painRiseAndFall,
        cardio::names::exertionalEcg,         cardio::names::exerciseTestAttack, cardio::names::exerciseTolerance,
        cardio::names::exertionalAngiography, cardio::names::betaBlockerEffect};
    // Findings are listed in the page's order, so a test can index them the way they appear on
    // screen.
    inline static const QStringList microvascularFindings = {cardio::names::riskFactors,
                                                             cardio::names::sex,
                                                             cardio::names::age,
                                                             cardio::names::atherosclerosisSigns,
                                                             cardio::names::nitrateEffect,
                                                             cardio::names::chestPain,
                                                             cardio::names::ergometrineOutput,
                                                             cardio::names::microvascularAngiography};
    inline static const QStringList ecgFindings = {cardio::names::qWave, cardio::names::stSegment, cardio::names::sWave,
                                                   cardio::names::rightAtrialStrain, cardio::names::axisDeviation};
    inline static const QStringList asthmaFindings = {
        cardio::names::history,          cardio::names::asthmaAge,
        cardio::names::appearance,       cardio::names::handsAndFeet,
        cardio::names::posture,          cardio::names::dyspnoea,
        cardio::names::lungAuscultation, cardio::names::heartAuscultation,
        cardio::names::sputum,           cardio::names::eosinophilsInSputum,
        cardio::names::redCellsInSputum, cardio::names::asthmaEcg,
        cardio::names::chestXRay,        cardio::names::nitroglycerin,
        cardio::names::furosemide};

    // The tally pages: the ECG page has no conclusion label.
    static TallyControls exertional()
    {
        // The order follows TallyControls: page, findings, Calculate, Again, conclusion label,
        // then the shares and the bars, each given as the first side and then the second.
        return {cardio::names::exertionalPage,
                exertionalFindings,
                cardio::names::exertionalCalc,
                cardio::names::exertionalAgain,
                cardio::names::exertionalResult,
                {cardio::names::exertionalShare, cardio::names::vasospasticShare},
                {cardio::names::exertionalBar, cardio::names::vasospasticBar}};
    }
    static TallyControls microvascular()
    {
        return {cardio::names::microvascularPage,
                microvascularFindings,
                cardio::names::microvascularCalc,
                cardio::names::microvascularAgain,
                cardio::names::microvascularResult,
                {cardio::names::microvascularShare, cardio::names::atheroscleroticShare},
                {cardio::names::microvascularBar, cardio::names::atheroscleroticBar}};
    }
    static TallyControls ecg()
    {
        return {cardio::names::ecgPage,
                ecgFindings,
                cardio::names::ecgCalc,
                cardio::names::ecgAgain,
                QString(),
                {cardio::names::embolismShare, cardio::names::posteriorShare},
                {cardio::names::embolismBar, cardio::names::posteriorBar}};
    }
    static TallyControls asthma()
    {
        // The asthma page's shares and bars are listed bronchial first and cardiac second.
        return {cardio::names::asthmaPage,
                asthmaFindings,
                cardio::names::asthmaCalc,
                cardio::names::asthmaAgain,
                cardio::names::asthmaResult,
                {cardio::names::bronchialShare, cardio::names::cardiacShare},
                {cardio::names::bronchialBar, cardio::names::cardiacBar}};
    }
};

} // namespace tes::test::pages
