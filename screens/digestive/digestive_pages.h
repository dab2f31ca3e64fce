#pragma once
// The gastrointestinal screen's pages: most are two-way differentials, where
// the first item of every selector votes for the first conclusion and the
// second item for the second; Calculate names the strictly larger side. Their
// selectors are narrow, their dropped lists show the long items in full.

#include "framework/widgets/twowaypage.h"

namespace tes {
class SectionScreen;
}

namespace tes::gi {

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
