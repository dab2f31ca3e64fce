#pragma once
// The pages of the severity scales screen, each filled by its own builder.

class QWidget;

namespace tes {
class SectionScreen;
}

namespace tes::scales {

void buildFatEmbolismPage(SectionScreen &screen, QWidget *page);      // TabSheet12
void buildSepsisPage(SectionScreen &screen, QWidget *page);           // TabSheet10
void buildSofaPage(SectionScreen &screen, QWidget *page);             // TabSheet1
void buildSaps2Page(SectionScreen &screen, QWidget *page);            // TabSheet2
void buildModsPage(SectionScreen &screen, QWidget *page);             // TabSheet11
void buildOdinPage(SectionScreen &screen, QWidget *page);             // TabSheet13
void buildVphSpPage(SectionScreen &screen, QWidget *page);            // TabSheet3
void buildLodPage(SectionScreen &screen, QWidget *page);              // TabSheet4
void buildGoldmanPage(SectionScreen &screen, QWidget *page);          // TabSheet5
void buildApache2Page(SectionScreen &screen, QWidget *page);          // TabSheet6
void buildApache3Page(SectionScreen &screen, QWidget *page);          // TabSheet7
void buildMechanicalTraumaPage(SectionScreen &screen, QWidget *page); // TabSheet14

} // namespace tes::scales
