/*
 * Reads which parts of a page's declared arrangement hold values, and turns a kit page's shown
 * values into copy items. Reader walks the Place tree depth first. It appends a PlacedValue for
 * each node that its PartRoles calls a value. Sequences and grids hand each value the caption of a
 * preceding or neighbouring captioning node. Titled frames and tab pages prepend their caption to
 * the group of every value appended beneath them. Page::copyItems builds those roles from the page
 * definition and then turns each shown value into items by its kind: an input by its state, the
 * percent panel by its rows, a block by its own items, and a result label by its text.
 */
#include "framework/widgets/pagecopy.h"

#include "framework/core/copytext.h"
#include "framework/core/numbers.h"
#include "framework/widgets/copyresult.h"
#include "framework/widgets/pagekit.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>
#include <map>

namespace tes::kit {

namespace {

using Kind = Place::Kind;

class Reader {
public:
    // Only a reference to the roles is kept, so they must outlive the Reader; placedValues uses it
    // within a single call.
    explicit Reader(const PartRoles &roles) : roles_(roles) {}

    // The values below `node`, their groups from `node` down.
    void visit(const Place &node, std::vector<PlacedValue> &out) const
    {
        // Marks where this node's values start in `out`, so that the frame handling below touches
        // only the values this node produced.
        const std::size_t first = out.size();
        switch (node.kind) {
        case Kind::Part:
        case Kind::Above:
        case Kind::Label:
            // A leaf yields at most one value. A Label's caption is its own shown text, not a
            // caption for the value, so it gets none.
            if (isValue(node))
                out.push_back({.name = node.name, .caption = node.kind == Kind::Label ? QString() : node.caption});
            return;
        case Kind::Stretch:
        case Kind::Gap:
            return;
        // Each tab page groups only the values that its own visit appended, under that page's
        // caption. The early return keeps Tabs out of the frame handling below.
        case Kind::Tabs:
            for (const Place &page : node.children) {
                const std::size_t start = out.size();
                visit(page, out);
                inGroup(out, start, page.caption);
            }
            return;
        case Kind::Grid:
            visitGrid(node, out);
            break;
        default:
            visitSequence(node, out);
            break;
        }
        // A titled frame captions the one value it holds when nothing
        // nearer does; else it heads its values.
        if ((node.kind == Kind::Frame || node.kind == Kind::FrameRow) && !node.caption.trimmed().isEmpty()) {
            // A lone value that already sits in a nested group or has its own caption takes the
            // title as a group level instead.
            if (out.size() == first + 1 && out[first].caption.trimmed().isEmpty() && out[first].group.isEmpty())
                out[first].caption = node.caption;
            else
                inGroup(out, first, node.caption);
        }
    }

private:
    bool isValue(const Place &node) const
    {
        // Parts and Above nodes are values only when the roles say so.
        if (node.kind == Kind::Part || node.kind == Kind::Above)
            return roles_.isValue(node.name);
        if (node.kind == Kind::Label)
            return !node.name.isEmpty() && (roles_.isValue(node.name) || (node.look && showsResult(*node.look)));
        return false;
    }

    // The text of a node that captions the next one (empty: it captions nothing).
    QString captionText(const Place &node) const
    {
        // A value never captions the node after it.
        if (isValue(node))
            return {};
        if (node.kind == Kind::Label)
            return node.caption;
        // Parts caption through roles_.captionOf. The roles built in Page::copyItems always return
        // empty there, so on a kit page only Labels caption.
        if (node.kind == Kind::Part)
            return roles_.captionOf(node.name);
        return {};
    }

    static void inGroup(std::vector<PlacedValue> &out, std::size_t from, const QString &caption)
    {
        // A blank caption adds no group level.
        if (caption.trimmed().isEmpty())
            return;
        // Prepending works because groups are added from the inside out: an inner frame's visit
        // finishes before its outer one. The outermost caption therefore ends up first.
        for (std::size_t i = from; i < out.size(); ++i)
            out[i].group.prepend(caption);
    }

    // One value made by `child` takes `caption` when it has none.
    void visitCaptioned(const Place &child, const QString &caption, std::vector<PlacedValue> &out) const
    {
        const std::size_t first = out.size();
        visit(child, out);
        // Only a single ungrouped value without a caption takes the caption. A child that yields
        // several values, or none, leaves the caption unused.
        if (out.size() == first + 1 && out[first].group.isEmpty() && out[first].caption.trimmed().isEmpty())
            out[first].caption = caption;
    }

    void visitSequence(const Place &node, std::vector<PlacedValue> &out) const
    {
        // `before` carries only the previous sibling's caption and is replaced after every child,
        // even with an empty string, so a caption reaches just the node right after it.
        QString before;
        for (const Place &child : node.children) {
            visitCaptioned(child, before, out);
            before = captionText(child);
        }
    }

    struct Cell {
        const Place *node;
        int row;
        int column;
    };

    void visitGrid(const Place &node, std::vector<PlacedValue> &out) const
    {
        // Where each child sits, as the arrangement places it.
        std::vector<Cell> cells;
        // For each column, the first free row below the children placed so far, so that children
        // without an explicit row stack downwards. Example: a child at row 0 with rowSpan 2 in
        // column 0, then an unplaced child in column 0, gives that child row 2.
        std::map<int, int> nextRow;
        for (const Place &child : node.children) {
            // A negative row means placed automatically, at the column's next free row.
            const int row = child.row >= 0 ? child.row : nextRow[child.column];
            nextRow[child.column] = std::max(nextRow[child.column], row + child.rowSpan);
            cells.push_back({&child, row, child.column});
        }
        // Cells are visited in the children's declared order, not sorted by row and column.
        for (const Cell &cell : cells)
            visitCaptioned(*cell.node, gridCaption(cells, cell), out);
    }

    // The caption cell to the left of `cell` in its row (not past a value),
    // else the cell just above it in its column when that one captions.
    QString gridCaption(const std::vector<Cell> &cells, const Cell &cell) const
    {
        const Cell *left = nullptr;
        const Cell *up = nullptr;
        for (const Cell &other : cells) {
            // Gaps and stretches are ignored, so a caption reaches across them.
            if (other.node->kind == Kind::Gap || other.node->kind == Kind::Stretch)
                continue;
            // Keeps the nearest cell to the left in the same row, and the nearest cell above in
            // the same column.
            if (other.row == cell.row && other.column < cell.column && (!left || other.column > left->column))
                left = &other;
            if (other.column == cell.column && other.row < cell.row && (!up || other.row > up->row))
                up = &other;
        }
        // A left neighbour that is a value returns its empty caption, so a value blocks both
        // captions beyond it and the cell above. A left neighbour that neither captions nor holds
        // a value falls through to the cell above.
        if (left)
            if (const QString text = captionText(*left->node); !text.isEmpty() || isValue(*left->node))
                return text;
        // The cell above captions only when it has caption text; a value above gives empty.
        return up ? captionText(*up->node) : QString();
    }

    const PartRoles &roles_;
};

} // namespace

// The values come out in the arrangement's depth-first order, which is the order a copy lists
// them.
std::vector<PlacedValue> placedValues(const Place &tree, const PartRoles &roles)
{
    std::vector<PlacedValue> out;
    Reader(roles).visit(tree, out);
    return out;
}

// ---- a kit page's copy ---------------------------------------------------------

namespace {

// A page scores when any input or any item carries nonzero points; only then do copy items get a
// points note.
bool isScore(const PageDef &def)
{
    for (const Input &input : def.inputs) {
        if (input.points != 0)
            return true;
        for (const Item &item : input.items)
            if (item.points != 0)
                return true;
    }
    return false;
}

} // namespace

std::vector<CopyItem> Page::copyItems() const
{
    // What each part of the arrangement is.
    std::map<QString, const Input *> inputs;
    // Names are keys, so a later input with the same name replaces an earlier one.
    for (const Input &input : def_.inputs)
        inputs[input.name] = &input;
    // The result and total captions are assigned outright. Grades and formulas use try_emplace, so
    // a caption already recorded for the same label is kept. The order of these loops therefore
    // decides which caption wins.
    std::map<QString, QString> results; // a result label and its declared caption
    if (!def_.resultLabel.isEmpty())
        results[def_.resultLabel] = def_.resultGroupCaption;
    if (!def_.totalLabel.isEmpty())
        results[def_.totalLabel] = def_.totalCaption;
    for (const GradeTable &table : def_.grades)
        results.try_emplace(table.label, table.caption);
    for (const FormulaResult &formula : def_.formulas) {
        // A formula without a caption of its own is captioned by its group.
        results.try_emplace(formula.label, formula.caption.isEmpty() ? formula.group : formula.caption);
        if (!formula.verdict.label.isEmpty())
            results.try_emplace(formula.verdict.label, QString());
    }
    std::map<QString, const Block *> blocks;
    for (const Block &block : def_.blocks)
        blocks[block.name] = &block;
    // Visibility is judged relative to the parent widget. A control hidden inside the page is
    // skipped even when the page itself is not on screen. Without a parent, any existing control
    // counts as shown.
    const auto *host = qobject_cast<const QWidget *>(parent());
    const auto shown = [this, host](const QString &name) {
        const QWidget *w = control(name);
        return w && (!host || w->isVisibleTo(host));
    };
    // Tells Reader which names hold values. captionOf always returns empty, so only Labels of the
    // arrangement caption.
    const PartRoles roles{
        .isValue =
            [&](const QString &name) {
                // The percent group counts only when it is set, so an empty name never matches it
                // by accident.
                return inputs.count(name) || results.count(name) || blocks.count(name) ||
                       (!def_.percentGroup.isEmpty() && name == def_.percentGroup);
            },
        .captionOf = [](const QString &) { return QString(); },
    };

    const bool score = isScore(def_);
    const QChar sep = decimalSeparator();
    // Gives a one-note list with the worth of a choice on scoring pages only, and an empty list
    // otherwise.
    const auto points = [&](long long worth) {
        return score ? QStringList{pointsNote(worth, def_.format.unit, sep)} : QStringList{};
    };
    const PageReading read = reading();
    std::vector<CopyItem> items;
    // The declared layout when the page has one, else the standard layout built from the
    // definition.
    for (const PlacedValue &placed : placedValues(def_.layout ? *def_.layout : standardLayout(def_), roles)) {
        if (!shown(placed.name))
            continue;
        const QString &name = placed.name;
        if (const auto input = inputs.find(name); input != inputs.end()) {
            const Input &in = *input->second;
            const int at = read.indexOf(name);
            const InputState &state = read.state(at);
            // A disabled input is left out even when it holds a choice or text.
            if (!state.enabled)
                continue;
            QString caption = placed.caption;
            switch (in.kind) {
            case InputKind::Selector:
                // A selector's own prompt overrides the caption the arrangement gave it. A
                // negative choice means nothing is selected, and then no item is made.
                if (!in.prompt.trimmed().isEmpty())
                    caption = in.prompt;
                if (state.choice >= 0)
                    items.push_back({.kind = CopyItem::Kind::Input,
                                     .caption = caption,
                                     .value = in.items[static_cast<std::size_t>(state.choice)].text,
                                     .group = placed.group,
                                     .notes = points(in.items[static_cast<std::size_t>(state.choice)].points)});
                break;
            case InputKind::Check:
                // A ticked box is copied with its caption as the value and no caption of its own.
                if (state.ticked)
                    items.push_back({.kind = CopyItem::Kind::Input,
                                     .value = copyCaption(in.caption),
                                     .group = placed.group,
                                     .notes = points(in.points)});
                break;
            case InputKind::Field:
                // A field whose text still equals its prompt counts as not filled in and is left
                // out.
                if (state.text != in.prompt)
                    items.push_back({.kind = CopyItem::Kind::Input,
                                     .caption = caption.trimmed().isEmpty() ? in.prompt : caption,
                                     .value = state.text,
                                     .group = placed.group});
                break;
            case InputKind::CheckList:
                // Bounded by both the state rows and the items, so a mismatch in their sizes reads
                // no row past either end.
                for (std::size_t r = 0; r < state.rows.size() && r < in.items.size(); ++r)
                    if (state.rows[r])
                        items.push_back({.kind = CopyItem::Kind::Input,
                                         .value = in.items[r].text,
                                         .group = placed.group,
                                         .notes = points(in.items[r].points)});
                break;
            }
            continue;
        }
        if (name == def_.percentGroup) {
            // A row of the panel for each conclusion with a bar, under its title.
            const auto *panel = qobject_cast<const QGroupBox *>(control(name));
            const QString panelTitle = panel ? panel->title() : QString();
            std::size_t row = 0;
            // Each conclusion with a bar takes the next entry of values_ in order. Conclusions
            // without a bar consume none. Once values_ runs out, no further rows are added.
            for (const Conclusion &c : def_.conclusions) {
                if (c.barName.isEmpty() || row >= values_.size())
                    continue;
                items.push_back({.caption = c.caption,
                                 .value = resultText(Look::share, values_[row++]->text()),
                                 .group = placed.group + QStringList{panelTitle}});
            }
            continue;
        }
        if (const auto block = blocks.find(name); block != blocks.end()) {
            // A block's own groups follow the groups the arrangement places it in.
            for (CopyItem item : pageItems(control(name))) {
                item.group = placed.group + item.group;
                items.push_back(std::move(item));
            }
            continue;
        }
        // label() yields null for a name that is not a label, and such a value is skipped. A
        // declared caption that is not blank wins over the placed one.
        if (const QLabel *result = label(name)) {
            const auto declared = results.find(name);
            const QString caption =
                declared != results.end() && !declared->second.trimmed().isEmpty() ? declared->second : placed.caption;
            items.push_back(
                {.caption = caption, .value = resultText(Look::result, result->text()), .group = placed.group});
        }
    }
    return items;
}

} // namespace tes::kit
