#pragma once
// A page's arrangement declared as a tree: rows, columns, framed groups,
// caption/field forms and tab controls, with the page's controls as leaves.
//
// The controls are made first (by the page kit or a screen's table) and known
// by their object names; `arrange` then makes the containers and places each
// control once, where the tree says. Nothing is moved after it is placed, so
// a page never takes apart or searches what was built.
//
// Example: two fields with their captions in a frame, the buttons under it.
//   using namespace tes::kit;
//   const Place tree = column({
//       frame("GroupBox1", "Взрослые:", {form({field("Edit1", "Масса в кг:"), field("Edit2", "% ожога:")})}),
//       part("buttons"),
//   });
//   arrange(host, tree, [&](const QString &name) { return built.at(name); });

#include "framework/core/look.h"

#include <QMargins>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QLayout;
class QWidget;

namespace tes::kit {

struct Place {
    enum class Kind {
        Part,     // a made control (or a made block of controls), by its object name
        Row,      // children side by side
        Column,   // children one under the other
        Frame,    // a framed group (QGroupBox) holding its children in a column
        FrameRow, // the same, children side by side
        Form,     // caption/field rows: each child a Part with its caption
        Tabs,     // a tab control: each child a Page
        Page,     // a tab page holding its children in a column
        Stretch,  // empty room taking the spare space
        Grid,     // children in the cells they name (`row`, `column`, spans), the columns sharing the width
        Label,    // a fixed label made by the arrangement: `caption` its text
        Table,    // rows of cells in common columns (see `table`)
        Above,    // a Part with its caption above it
        Gap,      // empty room of a fixed size (see `gap`)
    };
    Kind kind = Kind::Part;
    QString name = {};    // Part: the control; Frame, Tabs, Page: the made widget's object name
    QString caption = {}; // Frame: its title; Page: its tab caption; a Form's Part: its caption
    std::vector<Place> children = {};
    int stretch = 0;          // the share of the parent's spare room
    QString captionName = {}; // a Form's caption label (default: `<name>Caption`)
    // A Grid's child: its cell. Row -1: the next free row of its column.
    int row = -1;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    std::optional<Look> look = {};        // a Frame, a Label or a Part: its look
    int minWidth = 0;                     // a Part or a Label: its least width (0: its own)
    int minHeight = 0;                    // and its least height; a Gap: its size
    int fixedWidth = 0;                   // a Part, a Label or a Frame: its one width (0: as laid out)
    bool wrap = false;                    // a Label: its text wraps
    bool bottom = false;                  // a Grid's child: at the bottom of its cell
    Qt::Alignment align = {};             // a Part: its alignment in its row, column or cell
    int tableColumn = -1;                 // a Part of a Table: its one column (else it spans the row)
    std::vector<int> columnStretch = {};  // Table, Grid: the share of each column's spare room (Grid, none: even)
    std::optional<QMargins> margins = {}; // Frame, Row, Column: room around the children
    int spacing = -1;                     // Frame, Row, Column: room between them (-1: the style's)
};

inline Place part(QString name, int stretch = 0)
{
    return {.kind = Place::Kind::Part, .name = std::move(name), .stretch = stretch};
}
inline Place row(std::vector<Place> children, int stretch = 0)
{
    return {.kind = Place::Kind::Row, .children = std::move(children), .stretch = stretch};
}
inline Place column(std::vector<Place> children, int stretch = 0)
{
    return {.kind = Place::Kind::Column, .children = std::move(children), .stretch = stretch};
}
inline Place frame(QString name, QString caption, std::vector<Place> children, int stretch = 0)
{
    return {.kind = Place::Kind::Frame,
            .name = std::move(name),
            .caption = std::move(caption),
            .children = std::move(children),
            .stretch = stretch};
}
inline Place frameRow(QString name, QString caption, std::vector<Place> children, int stretch = 0)
{
    return {.kind = Place::Kind::FrameRow,
            .name = std::move(name),
            .caption = std::move(caption),
            .children = std::move(children),
            .stretch = stretch};
}
// A field of a form: the control `name` with `caption` to its left.
inline Place field(QString name, QString caption, QString captionName = {})
{
    return {.kind = Place::Kind::Part,
            .name = std::move(name),
            .caption = std::move(caption),
            .captionName = std::move(captionName)};
}
inline Place form(std::vector<Place> fields, int stretch = 0)
{
    return {.kind = Place::Kind::Form, .children = std::move(fields), .stretch = stretch};
}
inline Place tabs(QString name, std::vector<Place> pages, int stretch = 0)
{
    return {.kind = Place::Kind::Tabs, .name = std::move(name), .children = std::move(pages), .stretch = stretch};
}
inline Place tabPage(QString name, QString caption, std::vector<Place> children)
{
    return {.kind = Place::Kind::Page,
            .name = std::move(name),
            .caption = std::move(caption),
            .children = std::move(children)};
}
inline Place stretch(int share = 1) { return {.kind = Place::Kind::Stretch, .stretch = share}; }
// Empty room `size` pixels high (wide in a Row): in a Grid or a Table a row
// of its own at least that high (a Grid's gap sits in the cell it names, as
// any child), in a Row or Column that much room between its neighbours.
inline Place gap(int size) { return {.kind = Place::Kind::Gap, .minHeight = size}; }
inline Place grid(std::vector<Place> cells, int stretch = 0)
{
    return {.kind = Place::Kind::Grid, .children = std::move(cells), .stretch = stretch};
}
// A grid whose columns share the spare width as `columnStretch` says (a
// column past its end: none).
inline Place grid(std::vector<Place> cells, std::vector<int> columnStretch)
{
    return {.kind = Place::Kind::Grid, .children = std::move(cells), .columnStretch = std::move(columnStretch)};
}
// `node` in a cell of a grid.
inline Place cell(Place node, int row, int column, int rowSpan = 1, int columnSpan = 1)
{
    node.row = row;
    node.column = column;
    node.rowSpan = rowSpan;
    node.columnSpan = columnSpan;
    return node;
}
// A fixed label: its object name, text and look.
inline Place label(QString name, QString text, std::optional<Look> look = {}, bool wrap = false)
{
    return {
        .kind = Place::Kind::Label, .name = std::move(name), .caption = std::move(text), .look = look, .wrap = wrap};
}
// `node` with a look, or a least width.
inline Place looking(Place node, Look look)
{
    node.look = look;
    return node;
}
inline Place atLeast(Place node, int width, int height = 0)
{
    node.minWidth = width;
    node.minHeight = height;
    return node;
}

// `node` exactly `width` wide (a fixed note beside a result).
inline Place fixedWide(Place node, int width)
{
    node.fixedWidth = width;
    return node;
}

// A table: each child a row of common columns. A field (a Part with a
// caption) is its caption in column 0 and its control in column 1; a Row's
// children are cells in columns 0, 1, ...; a Part without caption spans the
// row (a note), or sits in its `column` only (`cell`); a Stretch gives its
// row the spare height.
inline Place table(std::vector<Place> rows, std::vector<int> columnStretch = {}, int stretch = 0)
{
    return {.kind = Place::Kind::Table,
            .children = std::move(rows),
            .stretch = stretch,
            .columnStretch = std::move(columnStretch)};
}
inline Place tableCell(QString name, int column, Qt::Alignment align = {})
{
    return {.kind = Place::Kind::Part, .name = std::move(name), .align = align, .tableColumn = column};
}
// The control `name` with `caption` above it, both in one widget.
inline Place above(QString name, QString caption)
{
    return {.kind = Place::Kind::Above, .name = std::move(name), .caption = std::move(caption)};
}
// A Part aligned in its row or column.
inline Place aligned(QString name, Qt::Alignment align)
{
    return {.kind = Place::Kind::Part, .name = std::move(name), .align = align};
}
// `node` with its own margins and spacing.
inline Place spaced(Place node, std::optional<QMargins> margins, int spacing = -1)
{
    node.margins = margins;
    node.spacing = spacing;
    return node;
}

// The made control of a Part by its name (null: a fault of the declaration).
using PartOf = std::function<QWidget *(const QString &name)>;
// A Part that is a made row of controls rather than one control (null: none).
using LayoutPartOf = std::function<QLayout *(const QString &name)>;

// Lays `root` out in `host` (which must have no layout yet) and returns the
// containers it made that have a name (frames, tab controls, tab pages,
// form captions, labels), by name.
std::map<QString, QWidget *> arrange(QWidget *host, const Place &root, const PartOf &partOf,
                                     const LayoutPartOf &layoutOf = {});

// The names of the Parts of a tree, in reading order.
std::vector<QString> partsOf(const Place &root);

} // namespace tes::kit
