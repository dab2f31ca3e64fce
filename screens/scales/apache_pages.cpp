// The APACHE II and APACHE III pages.

#include "screens/scales/scales_pages.h"

namespace tes::scales {

void buildApache2Page(SectionScreen &, QWidget *) {}
void buildApache3Page(SectionScreen &, QWidget *) {}

} // namespace tes::scales
