/*
 * Turns a two-way differential page description into a kit page definition, then builds it with
 * widened selectors. twoWayDef gives each sign a two-item selector: the first item votes for the
 * first conclusion and the second item for the second. It lays the selectors out down two columns.
 * buildPage creates the page and then resizes each selector it can find.
 */
#include "screens/urinary_gi/gi_pages.h"

#include "framework/widgets/selector.h"

#include <QAbstractItemView>

namespace tes::gi {

namespace {
// Vote indices of the two conclusions, matching the order of the conclusions list below.
enum Side { first, second };
} // namespace

kit::PageDef twoWayDef(const TwoWayPage &page)
{
    std::vector<kit::Input> inputs;
    // Rows per column, rounded up. With 7 signs rows is 4, so signs 0 to 3 fill column 0 and signs
    // 4 to 6 fill column 1.
    const int rows = static_cast<int>(page.signs.size() + 1) / 2;
    for (const Sign &sign : page.signs) {
        const int at = static_cast<int>(inputs.size());
        inputs.push_back(
            {.name = sign.name,
             .prompt = sign.prompt,
             .againPrompt = sign.againPrompt,
             .items = {{.text = sign.first, .votes = {{first}}}, {.text = sign.second, .votes = {{second}}}},
             .row = at % rows,
             .column = at / rows});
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
        // A sign with no selector on the page is skipped. For the rest, the popup list is widened
        // to its widest item plus 24 pixels.
        if (!selector)
            continue;
        selector->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        selector->setMinimumContentsLength(24);
        selector->view()->setMinimumWidth(selector->view()->sizeHintForColumn(0) + 24);
    }
    return page;
}

} // namespace tes::gi
