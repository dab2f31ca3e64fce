// The MODS II, ODIN, LOD, ВПХ-СП, Goldman, mechanical trauma, fat embolism
// and sepsis pages.

#include "screens/scales/scales_pages.h"

namespace tes::scales {

void buildFatEmbolismPage(SectionScreen &, QWidget *) {}
void buildSepsisPage(SectionScreen &, QWidget *) {}
void buildModsPage(SectionScreen &, QWidget *) {}
void buildOdinPage(SectionScreen &, QWidget *) {}
void buildVphSpPage(SectionScreen &, QWidget *) {}
void buildLodPage(SectionScreen &, QWidget *) {}
void buildGoldmanPage(SectionScreen &, QWidget *) {}
void buildMechanicalTraumaPage(SectionScreen &, QWidget *) {}

} // namespace tes::scales
