#pragma once
// The nervous system screen as a clinician works it: its side buttons and
// page groups, and the cerebrospinal fluid page's tally.

#include "screens/nervous/nervous_names.h"
#include "tests/ui/pages/screen_page.h"

namespace tes::test::pages {

class Nervous : public OpenScreen {
public:
    Nervous() : OpenScreen(Screen::nervous) {}
    explicit Nervous(Unopened) : OpenScreen(Screen::nervous, Unopened{}) {}

    // Side buttons and the page group each shows, in the screen's order.
    inline static const QStringList sideButtons = {nervous::names::diagnosticsButton,
                                                   nervous::names::consciousnessButton, nervous::names::traumaButton,
                                                   nervous::names::strokeButton};
    inline static const QStringList groups = {nervous::names::diagnosticsGroup, nervous::names::consciousnessGroup,
                                              nervous::names::traumaGroup, nervous::names::strokeGroup};

    // The page groups in view.
    QStringList visibleGroups() const
    {
        QStringList out;
        for (const QString &group : groups)
            if (control<QTabWidget>(group)->isVisible())
                out << group;
        return out;
    }
};

// The cerebrospinal fluid page, shown.
class Csf : public TallyPage {
public:
    Csf()
        : TallyPage(Screen::nervous,
                    {nervous::names::csfPage, findings, nervous::names::csfCalc, nervous::names::csfAgain,
                     nervous::names::csfResult, nervous::names::csfShares, nervous::names::csfBars})
    {}

    inline static const QStringList findings = {nervous::names::csfColour,      nervous::names::csfPressure,
                                                nervous::names::csfFlow,        nervous::names::csfCytosis,
                                                nervous::names::csfLymphocytes, nervous::names::csfNeutrophils,
                                                nervous::names::csfProtein,     nervous::names::csfSugar,
                                                nervous::names::csfPandy,       nervous::names::csfPunctureEffect};
};

} // namespace tes::test::pages
