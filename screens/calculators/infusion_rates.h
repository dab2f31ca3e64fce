#pragma once
// The page "Расчет инфузии:" of the calculators screen: six drug infusion
// rate converters that write their lines into the one output box `Memo1`.

class QWidget;

namespace tes {
class SectionScreen;
}

namespace tes::calculators {

// Fills `page` (the screen's `TabSheet2`) with the converters.
void buildInfusionRatesPage(SectionScreen &screen, QWidget *page);

} // namespace tes::calculators
