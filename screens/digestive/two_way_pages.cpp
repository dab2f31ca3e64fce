/*
 * Builds two-way sign pages in two steps. twoWayDef turns a TwoWayPage into a page definition: it
 * lays the sign inputs out in two columns and wires in the captions, the two conclusions and the
 * Conclusion then ShowAgain steps. buildPage creates the kit::Page from such a definition and then
 * narrows every selector that the page made for those inputs.
 */
#include "screens/digestive/digestive_pages.h"

#include "framework/widgets/selector.h"

namespace tes::gi {

kit::PageDef twoWayDef(const TwoWayPage &page)
{
    // The signs in two columns, the first half on the left.
    std::vector<kit::Input> inputs = kit::twoWayInputs(page.signs);
    // Rows round up, so an odd count leaves the extra sign on the left. For example, 7 signs give
    // 4 rows: indices 0–3 go on the left and 4–6 on the right. With no signs rows is 0, but the
    // loop never runs, so nothing is divided by it.
    const int rows = static_cast<int>(inputs.size() + 1) / 2;
    for (int at = 0; at < static_cast<int>(inputs.size()); ++at) {
        inputs[static_cast<std::size_t>(at)].row = at % rows;
        inputs[static_cast<std::size_t>(at)].column = at / rows;
    }
    return {.inputs = std::move(inputs),
            .inputGroup = page.signsGroup,
            .inputGroupCaption = page.signsCaption,
            .headingName = page.headingName,
            .heading = page.heading,
            .conclusions = {{.text = page.first}, {.text = page.second}},
            .resultGroup = page.resultGroup,
            .resultGroupCaption = page.resultCaption,
            .resultLabel = page.resultLabel,
            .calcName = page.calc,
            .againName = page.again,
            .steps = {kit::Step::Conclusion, kit::Step::ShowAgain}};
}

kit::Page *buildPage(SectionScreen &screen, QWidget *host, kit::PageDef def)
{
    auto *page = new kit::Page(screen, host, std::move(def));
    for (const kit::Input &input : page->def().inputs) {
        Selector *selector = page->selector(input.name);
        // An input the page made no selector for is left untouched.
        if (!selector)
            continue;
        selector->setContentsLength(24);
        selector->fitListToItems(false);
    }
    return page;
}

} // namespace tes::gi
