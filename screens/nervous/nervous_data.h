#pragma once
// The nervous system screen's pages: each fills its tab page.

class QWidget;

namespace tes {
class SectionScreen;
}

namespace tes::nervous {

// Reference pages.
void buildCordLevelPage(SectionScreen &screen, QWidget *page);
void buildPeripheralPage(SectionScreen &screen, QWidget *page);
void buildSpinalLevelsPage(SectionScreen &screen, QWidget *page);
void buildConsciousnessPage(SectionScreen &screen, QWidget *page);
void buildBrainDeathPage(SectionScreen &screen, QWidget *page);
void buildPupilsPage(SectionScreen &screen, QWidget *page);

// The cerebrospinal fluid page.
void buildCsfPage(SectionScreen &screen, QWidget *page);

// Glasgow coma scale and herniation.
void buildGlasgowPage(SectionScreen &screen, QWidget *page);
void buildHerniationPage(SectionScreen &screen, QWidget *page);
void buildTranstentorialPage(SectionScreen &screen, QWidget *page);

// Head and polytrauma.
void buildPolytraumaPage(SectionScreen &screen, QWidget *page);
void buildTraumaScorePage(SectionScreen &screen, QWidget *page);
void buildDeathCausesPage(SectionScreen &screen, QWidget *page);
void buildCompressionPage(SectionScreen &screen, QWidget *page);

// Stroke.
void buildStrokePage(SectionScreen &screen, QWidget *page);
void buildStrokeCharacterPage(SectionScreen &screen, QWidget *page);

} // namespace tes::nervous
