#pragma once
// The urinary screen's pages: five two-way kidney differentials (two of them
// on one page) and the four forms of chronic glomerulonephritis, each section
// with its own counters.

class QWidget;

namespace tes {
class SectionScreen;
}

namespace tes::kidney {

void buildExacerbationPage(SectionScreen &screen, QWidget *page);
void buildPyelonephritisPage(SectionScreen &screen, QWidget *page);
void buildFailureStasisPage(SectionScreen &screen, QWidget *page);
void buildFormsPage(SectionScreen &screen, QWidget *page);
void buildChronicPage(SectionScreen &screen, QWidget *page);

} // namespace tes::kidney
