#pragma once
// The pages of the infusion therapy screen.

class QWidget;

namespace tes {
class SectionScreen;
}

namespace tes::infusion {

void buildRedfordPage(SectionScreen &screen, QWidget *page);
void buildBurnsPage(SectionScreen &screen, QWidget *page);
void buildBloodLossPage(SectionScreen &screen, QWidget *page);
void buildNutritionPage(SectionScreen &screen, QWidget *page);

} // namespace tes::infusion
