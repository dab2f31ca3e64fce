/*
 * For each block, finds the outermost holder of every named input inside the page's input area and
 * takes it out of the page's grid. It lays that holder into the block's framed group column by
 * column, with an optional caption to its left, and then puts the group in the block's cell of the
 * page's grid. A name the page lacks throws std::logic_error.
 */
#include "framework/widgets/inputblocks.h"

#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <stdexcept>

namespace tes::kit {

namespace {
// The widget that holds the input in the page's grid: the control itself or
// the frame the kit gave it.
QWidget *cellOf(const Page &page, const QString &input)
{
    QWidget *cell = page.control(input);
    if (!cell)
        throw std::logic_error("an input block names an input the page does not have");
    // Climbs to the ancestor whose parent is the input area, so the frame the kit wrapped around
    // the control moves with it.
    while (cell->parentWidget() && cell->parentWidget() != page.inputArea())
        cell = cell->parentWidget();
    return cell;
}
} // namespace

std::vector<QGroupBox *> gatherInputs(Page &page, const std::vector<InputBlock> &blocks)
{
    std::vector<QGroupBox *> groups;
    for (const InputBlock &block : blocks) {
        QGroupBox *group = makeGroup(block.name, block.caption, page.inputArea());
        auto *grid = new QGridLayout(group);
        const int perColumn =
            std::max(1, block.perColumn > 0 ? block.perColumn : static_cast<int>(block.inputs.size()));
        for (int i = 0; i < static_cast<int>(block.inputs.size()); ++i) {
            const BlockEntry &entry = block.inputs[static_cast<std::size_t>(i)];
            QWidget *cell = cellOf(page, entry.input);
            page.inputGrid()->removeWidget(cell);
            // The grid fills top to bottom: with perColumn 3, entry 4 goes to row 1, column 1.
            const int row = i % perColumn;
            const int column = i / perColumn;
            if (entry.label.isEmpty()) {
                grid->addWidget(cell, row, column);
                continue;
            }
            auto *line = new QHBoxLayout;
            line->addWidget(makeLabel(QString(), entry.label));
            line->addWidget(cell, 1);
            grid->addLayout(line, row, column);
        }
        // (n-1)/perColumn is the last column used: 7 entries at 3 per column give columns 0 to 2,
        // each stretched equally.
        for (int c = 0; c <= (static_cast<int>(block.inputs.size()) - 1) / perColumn; ++c)
            grid->setColumnStretch(c, 1);
        page.inputGrid()->addWidget(group, block.row, block.column, block.rowSpan, block.columnSpan);
        groups.push_back(group);
    }
    return groups;
}

} // namespace tes::kit
