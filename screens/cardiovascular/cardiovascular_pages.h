#pragma once
// The cardiovascular screen's pages: the heart failure reference page and the
// four two-way differentials, each with its own pair of counters.

namespace tes {
class SectionScreen;
} // namespace tes

class QWidget;

namespace tes::cardio {

void buildHeartFailurePage(SectionScreen &screen, QWidget *page);
void buildExertionalPage(SectionScreen &screen, QWidget *page);
void buildMicrovascularPage(SectionScreen &screen, QWidget *page);
void buildEcgPage(SectionScreen &screen, QWidget *page);
void buildAsthmaPage(SectionScreen &screen, QWidget *page);

} // namespace tes::cardio
