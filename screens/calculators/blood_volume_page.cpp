// The page "ОЦК и белковый обмен:": its frames of result panels, each frame
// holding the indicators of its block, and the frame of the McClure-Aldrich
// blister test.

#include "screens/calculators/calc_data.h"

namespace tes::calculators {

// Builds the four frames in the order the page shows them, each frame's panels taken from the
// page's indicators by block.
std::vector<ResultFrame> bloodVolumeFrames()
{
    const std::vector<calc::Indicator> rows = bloodVolumeIndicators();
    // Each frame passes its own name as the block, so a frame's name is also its block's key.
    const auto in = [&rows](const QString &block) { return panelsIn(rows, block); };
    // This is the only frame here that sets four columns and puts its caption above.
    const ResultFrame blood{.name = names::bloodVolumeFrame,
                            .caption = "Кровь:",
                            .columns = 4,
                            .captionAbove = true,
                            .panels = in(names::bloodVolumeFrame)};
    // The inner frame reads its own block, so its panels stay apart from the outer frame's.
    const ResultFrame protein{.name = names::proteinFrame,
                              .caption = "Белковый обмен:",
                              .panels = in(names::proteinFrame),
                              .inner = {{.name = names::proteinDeficitFrame,
                                         .caption = "Коррекция дефицита общего белка:",
                                         .panels = in(names::proteinDeficitFrame)}}};
    // The heading's panels come from the block named after the heading and go into after, behind
    // the heading.
    const ResultFrame acidBase{.name = names::acidBaseFrame,
                               .caption = "КЩС:",
                               .panels = in(names::acidBaseFrame),
                               .headingName = names::bicarbonateHeading,
                               .heading = "Необходимое количество бикарбоната натрия:",
                               .after = in(names::bicarbonateHeading)};
    const ResultFrame water{.name = names::waterFrame, .caption = "Водный обмен:", .panels = in(names::waterFrame)};
    return {blood, protein, acidBase, water};
}

BlisterFrame blisterFrame()
{
    // The values fill BlisterFrame in its declared order: name, caption, prompt, volume caption,
    // degree caption.
    return {names::mcClureAldrichFrame, "Проба Мак Клюра-Олдриджа:", "Время рассасывания волдыря:",
            "V инфузии в сутки (мл\\кг):", "Степень дегидратации:"};
}

} // namespace tes::calculators
