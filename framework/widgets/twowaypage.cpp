#include "framework/widgets/twowaypage.h"

#include "framework/widgets/selector.h"

namespace tes::kit {

PageDef twoWayPageDef(const TwoWayDef &def)
{
    return {.inputs = inColumns(twoWayInputs(def.signs), def.columns),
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
    auto *page = new Page(screen, host, twoWayPageDef(def));
    if (def.signWidth == SignWidth::narrow)
        for (const TwoWaySign &sign : def.signs) {
            Selector *selector = page->selector(sign.name);
            selector->setContentsLength(24);
            selector->fitListToItems(false);
        }
    return page;
}

} // namespace tes::kit
