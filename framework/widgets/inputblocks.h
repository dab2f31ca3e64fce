#pragma once
// Framed groups that gather several inputs of a kit page.
//
// The kit puts every input in its own cell of the page's input grid (framed
// when the input names a caption). A page whose design frames several inputs
// together (a group of selectors stacked in columns, a field after a caption)
// declares blocks: each block moves its inputs, with their own frames, out of
// the page's grid into one framed group, and puts that group in a cell of
// the page's grid.
//
//   gatherInputs(page, {{.caption = "Неврологический статус:",
//                        .inputs = {{"ComboBox63"}, {"ComboBox64"}},
//                        .row = 1}});

#include <QString>
#include <vector>

class QGroupBox;

namespace tes::kit {

class Page;

struct BlockEntry {
    QString input;      // object name of one of the page's inputs
    QString label = {}; // a caption shown to its left (empty: none)
};

struct InputBlock {
    QString name = {}; // object name of the framed group
    QString caption = {};
    std::vector<BlockEntry> inputs = {};
    int perColumn = 0; // entries per column, top to bottom, then the next column (0: one column)
    // The group's cell in the page's input grid.
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
};

// Moves each block's inputs into its framed group; returns the groups in
// the blocks' order.
std::vector<QGroupBox *> gatherInputs(Page &page, const std::vector<InputBlock> &blocks);

} // namespace tes::kit
