// The pages "Общие + ОАК + БХ:" and "Моча:": their frames of result panels,
// each frame holding the indicators of its block.

#include "screens/calculators/calc_data.h"

#include <stdexcept>

namespace tes::calculators {

// Keeps the indicators whose block equals `block`, in their given order, and evaluates each one's
// normal range and hint. If no indicator has that block, it throws `logic_error` naming the block,
// so a block name with no indicators fails as soon as its frames are built.
std::vector<ResultPanel> panelsIn(const std::vector<calc::Indicator> &indicators, const QString &block)
{
    std::vector<ResultPanel> panels;
    for (const calc::Indicator &indicator : indicators) {
        if (indicator.block == block)
            panels.push_back({.label = indicator.label,
                              .caption = indicator.caption,
                              .icon = indicator.icon,
                              .unit = indicator.unit,
                              .normal = indicator.normal(),
                              .hint = indicator.hint()});
    }
    if (panels.empty())
        throw std::logic_error("a block without indicators: " + block.toStdString());
    return panels;
}

// The indicator list is fetched once and shared by every `in` call. Each call scans the whole
// list. The general frame has no panels of its own, only the anthropometry and circulation frames.
// The electrolyte frame has its own panels plus four inner frames, and it shares the caption
// "Кровь:" with the blood index frame. Any of these blocks without indicators makes this function
// throw.
GeneralFrames generalFrames()
{
    const std::vector<calc::Indicator> rows = generalIndicators();
    const auto in = [&rows](const QString &block) { return panelsIn(rows, block); };
    const ResultFrame anthropometry{.name = names::anthropometryFrame,
                                    .caption = "Антропометрические данные:",
                                    .panels = in(names::anthropometryFrame)};
    const ResultFrame circulation{.name = names::circulationFrame,
                                  .caption = "Сердечно-сосудистая система:",
                                  .panels = in(names::circulationFrame)};
    return {
        .general = {.name = names::generalResultsFrame,
                    .caption = "Общие данные:",
                    .inner = {anthropometry, circulation}},
        .bloodIndices = {.name = names::bloodIndicesFrame, .caption = "Кровь:", .panels = in(names::bloodIndicesFrame)},
        .electrolytes =
            {.name = names::electrolyteResultsFrame,
             .caption = "Кровь:",
             .panels = in(names::electrolyteResultsFrame),
             .inner = {{.name = names::potassiumFrame, .caption = "Калий:", .panels = in(names::potassiumFrame)},
                       {.name = names::sodiumFrame, .caption = "Натрий:", .panels = in(names::sodiumFrame)},
                       {.name = names::chlorideFrame, .caption = "Хлор:", .panels = in(names::chlorideFrame)},
                       {.name = names::calciumFrame, .caption = "Кальций:", .panels = in(names::calciumFrame)}}},
    };
}

// Nineteen panels in three columns.
ResultFrame urineResultFrame()
{
    // `panelsIn` throws if no urine indicator carries this frame's name as its block.
    return {.name = names::urineResultsFrame,
            .caption = "Расчетные  данные для оценки мочевыводящей системы:",
            .columns = 3,
            .captionAbove = true,
            .panels = panelsIn(urineIndicators(), names::urineResultsFrame)};
}

} // namespace tes::calculators
