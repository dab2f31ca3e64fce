#pragma once
// The gastrointestinal screen's pages: most are two-way differentials, where
// the first item of every selector votes for the first conclusion and the
// second item for the second; Calculate names the strictly larger side.

#include "framework/core/twoway.h"
#include "framework/widgets/pagekit.h"

#include <QString>
#include <vector>

namespace tes {
class SectionScreen;
}

namespace tes::gi {

// A selector of a two-way page: its prompt and its two items.
using Sign = kit::TwoWaySign;

struct TwoWayPage {
    QString headingName;
    QString heading;
    QString signsGroup;
    QString signsCaption;
    std::vector<Sign> signs;
    QString resultGroup; // empty: a nameless group
    QString resultCaption;
    QString resultLabel;
    QString first; // conclusions, leading spaces included
    QString second;
    QString calc;
    QString again;
};

// The page as the kit declares it: the signs in two columns, the result, the
// Calculate/Again cycle; Calculate writes the leader, then swaps the buttons.
kit::PageDef twoWayDef(const TwoWayPage &page);
// Builds a declared page into `host`, its selectors narrow enough for the
// screen (their lists show the long items in full).
kit::Page *buildPage(SectionScreen &screen, QWidget *host, kit::PageDef def);

void buildDyspepsiaPage(SectionScreen &screen, QWidget *host);
void buildUlcerPage(SectionScreen &screen, QWidget *host);
void buildEnteritisPage(SectionScreen &screen, QWidget *host);
void buildInsufficiencyPage(SectionScreen &screen, QWidget *host);
void buildDyskinesiaPage(SectionScreen &screen, QWidget *host);
void buildHepatitisPage(SectionScreen &screen, QWidget *host);
void buildCirrhosisPhasePage(SectionScreen &screen, QWidget *host);
void buildAlcoholPage(SectionScreen &screen, QWidget *host);
void buildCongestiveLiverPage(SectionScreen &screen, QWidget *host);

} // namespace tes::gi
