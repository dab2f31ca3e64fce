/*
 * Turns a TwoWayDef into a generic PageDef with exactly two conclusions, the first and then the
 * second, and builds a Page from it.
 */
#include "framework/widgets/twowaypage.h"

namespace tes::kit {

PageDef twoWayPageDef(const TwoWayDef &def)
{
    std::vector<Input> signs = twoWayInputs(def.signs);
    // Only narrow signs change width, to 24, before they are split into columns; other widths keep
    // what twoWayInputs gave.
    if (def.signWidth == SignWidth::narrow)
        for (Input &sign : signs)
            sign.width = 24;
    // Designated initializers must follow PageDef's member order; members not named keep their
    // defaults.
    return {.inputs = inColumns(std::move(signs), def.columns),
            .inputGroup = def.signsGroup,
            .inputGroupCaption = def.signsCaption,
            .headingName = def.headingName,
            .heading = def.heading,
            .conclusions = {def.first, def.second},
            .resultGroup = def.resultGroup,
            .resultGroupCaption = def.resultCaption,
            .resultLabel = def.resultLabel,
            .percentGroup = def.percentGroup,
            .calcName = def.calc,
            .calcText = def.calcText,
            .againName = def.again,
            .swap = Swap::last};
}

Page *makeTwoWayPage(SectionScreen &screen, QWidget *host, const TwoWayDef &def)
{
    return new Page(screen, host, twoWayPageDef(def));
}

} // namespace tes::kit
