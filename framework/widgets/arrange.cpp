/*
 * Builds a page's Qt widgets and layouts from a tree of Place nodes. Arranger walks the tree
 * recursively: add puts one node into a box layout, layoutOf builds row, column, form, grid and
 * table layouts, and widgetOf builds labels, frames, tab controls and pages, fetching each Part's
 * control through partOf and any prebuilt layout through layoutOf. placed_ records every part name
 * taken, so placing one twice or naming a missing control stops the program with qFatal. made_
 * collects the named labels, groups, tab controls, pages and captions; arrange returns it, and
 * partsOf lists the Part and Above names in tree order.
 */
#include "framework/widgets/arrange.h"

#include "framework/widgets/looks.h"
#include "framework/widgets/style.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <algorithm>
#include <set>

namespace tes::kit {

namespace {

// One Arranger serves one arrange call; placed_ and made_ fill as the tree is walked.
class Arranger {
public:
    Arranger(const PartOf &partOf, const LayoutPartOf &layoutOf) : partOf_(partOf), layoutOf_(layoutOf) {}

    // The widget or layout a node becomes, added to `box` with its stretch.
    void add(QBoxLayout *box, const Place &node)
    {
        // Stretch and Gap add only space; the layout kinds nest a new layout; a Part may stand for
        // a prebuilt layout rather than a control.
        switch (node.kind) {
        case Place::Kind::Stretch:
            box->addStretch(node.stretch);
            return;
        case Place::Kind::Gap:
            box->addSpacing(node.minHeight);
            return;
        case Place::Kind::Row:
        case Place::Kind::Column:
        case Place::Kind::Form:
        case Place::Kind::Grid:
        case Place::Kind::Table:
            box->addLayout(layoutOf(node), node.stretch);
            return;
        case Place::Kind::Part:
            // A prebuilt layout takes precedence over a control of the same name.
            if (QLayout *made = madeLayout(node)) {
                box->addLayout(made, node.stretch);
                return;
            }
            box->addWidget(widgetOf(node), node.stretch, node.align);
            return;
        default:
            box->addWidget(widgetOf(node), node.stretch, node.align);
            return;
        }
    }

    QLayout *layoutOf(const Place &node)
    {
        if (node.kind == Place::Kind::Form) {
            auto *form = new QFormLayout;
            for (const Place &field : node.children) {
                QWidget *control = widgetOf(field);
                // A field with no caption spans the whole form row.
                if (field.caption.isEmpty()) {
                    form->addRow(control);
                    continue;
                }
                // A caption's name defaults to the field's name plus "Caption" (field "age" gives
                // "ageCaption"); the buddy link lets nameInputs name the control after this label.
                const QString name =
                    field.captionName.isEmpty() ? field.name + QStringLiteral("Caption") : field.captionName;
                QLabel *caption = makeLabel(name, field.caption);
                caption->setBuddy(control);
                made_[name] = caption;
                form->addRow(caption, control);
            }
            return form;
        }
        if (node.kind == Place::Kind::Grid)
            return gridOf(node);
        if (node.kind == Place::Kind::Table)
            return tableOf(node);
        // Any kind other than Row that reaches here gets a vertical box.
        auto *box = node.kind == Place::Kind::Row ? static_cast<QBoxLayout *>(new QHBoxLayout)
                                                  : static_cast<QBoxLayout *>(new QVBoxLayout);
        space(box, node);
        for (const Place &child : node.children)
            add(box, child);
        return box;
    }

    // Cells where the children say; every column takes an even share of the width.
    QGridLayout *gridOf(const Place &node)
    {
        auto *grid = new QGridLayout;
        // Each column's next free row: a child whose row is negative goes there. For example, two
        // unplaced children in column 0 take rows 0 and 1, while a child at row 3 with rowSpan 2
        // moves column 0 on to row 5.
        std::map<int, int> nextRow;
        int columns = 0;
        for (const Place &child : node.children) {
            const int row = child.row >= 0 ? child.row : nextRow[child.column];
            nextRow[child.column] = std::max(nextRow[child.column], row + child.rowSpan);
            if (child.kind != Place::Kind::Gap) // a gap makes a row, not a column
                columns = std::max(columns, child.column + child.columnSpan);
            // A child marked bottom keeps its own alignment and also sits at the cell's bottom.
            const Qt::Alignment align = child.align | (child.bottom ? Qt::AlignBottom : Qt::Alignment());
            if (QLayout *made = child.kind == Place::Kind::Part ? madeLayout(child) : nullptr) {
                grid->addLayout(made, row, child.column, child.rowSpan, child.columnSpan, align);
                continue;
            }
            switch (child.kind) {
            case Place::Kind::Gap:
                grid->setRowMinimumHeight(row, child.minHeight);
                break;
            case Place::Kind::Row:
            case Place::Kind::Column:
            case Place::Kind::Form:
            case Place::Kind::Grid:
            case Place::Kind::Table:
                grid->addLayout(layoutOf(child), row, child.column, child.rowSpan, child.columnSpan, align);
                break;
            default:
                grid->addWidget(widgetOf(child), row, child.column, child.rowSpan, child.columnSpan, align);
                break;
            }
        }
        // With no columnStretch every column gets stretch 1; with one, columns past its end get 0
        // (stretch {2} over 3 columns gives 2, 0, 0).
        for (int c = 0; c < columns; ++c)
            grid->setColumnStretch(c, node.columnStretch.empty() ? 1 : columnShare(node, c));
        return grid;
    }

    static int columnShare(const Place &node, int column)
    {
        const auto c = static_cast<std::size_t>(column);
        return c < node.columnStretch.size() ? node.columnStretch[c] : 0;
    }

    // A Part that is a made row of controls, placed once.
    QLayout *madeLayout(const Place &node)
    {
        // Without a layout callback no Part is ever a prebuilt layout.
        if (!layoutOf_)
            return nullptr;
        QLayout *made = layoutOf_(node.name);
        // placed_ is shared with controls, so a name used for both a control and a layout counts
        // as placed twice.
        if (made && !placed_.insert(node.name).second)
            qFatal("arrange: %s placed twice", qPrintable(node.name));
        return made;
    }

    // Same caption naming and buddy link as the form fields use.
    QLabel *captionOf(const Place &field, QWidget *control)
    {
        const QString name = field.captionName.isEmpty() ? field.name + QStringLiteral("Caption") : field.captionName;
        QLabel *caption = makeLabel(name, field.caption);
        caption->setBuddy(control);
        made_[name] = caption;
        return caption;
    }

    QLayout *tableOf(const Place &node)
    {
        // Each child takes one row of its own; the row counter advances after every child, Stretch
        // and Gap included.
        auto *grid = new QGridLayout;
        int row = 0;
        for (const Place &child : node.children) {
            switch (child.kind) {
            case Place::Kind::Stretch:
                grid->setRowStretch(row, child.stretch);
                break;
            case Place::Kind::Gap:
                grid->setRowMinimumHeight(row, child.minHeight);
                break;
            case Place::Kind::Row: {
                // A Row's children fill consecutive columns from 0 of this single grid row.
                int column = 0;
                for (const Place &c : child.children) {
                    if (isLayout(c))
                        grid->addLayout(layoutOf(c), row, column++);
                    else
                        grid->addWidget(widgetOf(c), row, column++, c.align);
                }
                break;
            }
            default: {
                QWidget *control = widgetOf(child);
                // A captioned Part puts its caption in column 0 and its control in column 1; a set
                // tableColumn places the control in that one column; otherwise it spans from
                // column 0 to the right edge.
                if (child.kind == Place::Kind::Part && !child.caption.isEmpty()) {
                    grid->addWidget(captionOf(child, control), row, 0);
                    grid->addWidget(control, row, 1, child.align);
                } else if (child.tableColumn >= 0) {
                    grid->addWidget(control, row, child.tableColumn, child.align);
                } else {
                    grid->addWidget(control, row, 0, 1, -1, child.align);
                }
                break;
            }
            }
            ++row;
        }
        // Only the listed columns get a stretch; unlike gridOf there is no even default.
        for (std::size_t c = 0; c < node.columnStretch.size(); ++c)
            grid->setColumnStretch(static_cast<int>(c), node.columnStretch[c]);
        return grid;
    }

    static bool isLayout(const Place &node)
    {
        return node.kind == Place::Kind::Row || node.kind == Place::Kind::Column || node.kind == Place::Kind::Form ||
               node.kind == Place::Kind::Grid || node.kind == Place::Kind::Table;
    }

    static void space(QLayout *layout, const Place &node)
    {
        // Margins are optional and a negative spacing leaves the layout's default.
        if (node.margins)
            layout->setContentsMargins(*node.margins);
        if (node.spacing >= 0)
            layout->setSpacing(node.spacing);
    }

    QWidget *widgetOf(const Place &node)
    {
        QWidget *made = madeWidget(node);
        // A label already got its look in madeWidget, so it is not applied twice.
        if (node.look && node.kind != Place::Kind::Label)
            applyLook(made, *node.look);
        // A zero or negative size leaves the widget as it is; fixedWidth is set last, so it wins
        // over minWidth.
        if (node.minWidth > 0)
            made->setMinimumWidth(node.minWidth);
        if (node.minHeight > 0)
            made->setMinimumHeight(node.minHeight);
        if (node.fixedWidth > 0)
            made->setFixedWidth(node.fixedWidth);
        return made;
    }

    QWidget *madeWidget(const Place &node)
    {
        switch (node.kind) {
        case Place::Kind::Part: {
            QWidget *control = partOf_(node.name);
            if (!control)
                qFatal("arrange: no control named %s", qPrintable(node.name));
            // The name is recorded before the control is returned, so a second placement anywhere
            // in the tree fails.
            if (!placed_.insert(node.name).second)
                qFatal("arrange: %s placed twice", qPrintable(node.name));
            return control;
        }
        case Place::Kind::Label: {
            QLabel *label = makeLabel(node.name, node.caption);
            if (node.look)
                applyLook(label, *node.look);
            if (node.wrap)
                label->setWordWrap(true);
            remember(node.name, label);
            return label;
        }
        case Place::Kind::Frame:
        case Place::Kind::FrameRow: {
            QGroupBox *group = makeGroup(node.name, node.caption);
            // A FrameRow lays its children across, a Frame down.
            fill(group, node, node.kind == Place::Kind::FrameRow ? Place::Kind::Row : Place::Kind::Column);
            remember(node.name, group);
            return group;
        }
        case Place::Kind::Tabs: {
            auto *tabs = new QTabWidget;
            tabs->setObjectName(node.name);
            // Each child becomes a tab titled by its caption; the first tab is shown.
            for (const Place &page : node.children)
                tabs->addTab(widgetOf(page), page.caption);
            tabs->setCurrentIndex(0);
            remember(node.name, tabs);
            return tabs;
        }
        case Place::Kind::Above: {
            // The caption sits 2 pixels above the control with no margins; the host itself is not
            // remembered, only its caption under its name.
            QWidget *control = partOf(node.name);
            auto *host = new QWidget;
            auto *box = new QVBoxLayout(host);
            box->setContentsMargins(0, 0, 0, 0);
            box->setSpacing(2);
            box->addWidget(captionOf(node, control));
            box->addWidget(control);
            return host;
        }
        case Place::Kind::Page: {
            auto *page = new QWidget;
            page->setObjectName(node.name);
            fill(page, node, Place::Kind::Column);
            remember(node.name, page);
            return page;
        }
        default: {
            // A row, column or form standing alone where a widget is wanted.
            auto *holder = new QWidget;
            auto *box = new QVBoxLayout(holder);
            box->setContentsMargins(0, 0, 0, 0);
            // add sends a layout kind to layoutOf, so the holder carries that layout with zero
            // margins.
            add(box, node);
            return holder;
        }
        }
    }

    // Same checks as the Part case: a missing control or a second placement stops the program.
    QWidget *partOf(const QString &name)
    {
        QWidget *control = partOf_(name);
        if (!control)
            qFatal("arrange: no control named %s", qPrintable(name));
        if (!placed_.insert(name).second)
            qFatal("arrange: %s placed twice", qPrintable(name));
        return control;
    }

    // `widget` gets a layout of `kind` holding the node's children.
    void fill(QWidget *widget, const Place &node, Place::Kind kind)
    {
        // A grid alone is the widget's own layout: its rows share the height.
        if (node.children.size() == 1 && node.children.front().kind == Place::Kind::Grid) {
            // In this case the node's own margins and spacing are not applied; only the grid's own
            // settings count.
            widget->setLayout(gridOf(node.children.front()));
            return;
        }
        // The box is created on `widget`, so it becomes that widget's layout.
        QBoxLayout *box = kind == Place::Kind::Row ? static_cast<QBoxLayout *>(new QHBoxLayout(widget))
                                                   : static_cast<QBoxLayout *>(new QVBoxLayout(widget));
        space(box, node);
        for (const Place &child : node.children)
            add(box, child);
    }

    void remember(const QString &name, QWidget *widget)
    {
        // Unnamed widgets are not recorded; a repeated name replaces the earlier entry.
        if (!name.isEmpty())
            made_[name] = widget;
    }

    std::map<QString, QWidget *> made() const { return made_; }

private:
    // References to the caller's callbacks: valid only while arrange runs.
    const PartOf &partOf_;
    const LayoutPartOf &layoutOf_;
    std::set<QString> placed_;
    std::map<QString, QWidget *> made_;
};

// Pre-order: a node's name comes before its children's.
void collect(const Place &node, std::vector<QString> &names)
{
    if (node.kind == Place::Kind::Part || node.kind == Place::Kind::Above)
        names.push_back(node.name);
    for (const Place &child : node.children)
        collect(child, names);
}

} // namespace

// A Row or Column root lays out `host` directly; any other root is wrapped in a vertical box on
// `host`.
std::map<QString, QWidget *> arrange(QWidget *host, const Place &root, const PartOf &partOf,
                                     const LayoutPartOf &layoutOf)
{
    Arranger arranger(partOf, layoutOf);
    switch (root.kind) {
    case Place::Kind::Row:
    case Place::Kind::Column:
        arranger.fill(host, root, root.kind);
        break;
    default: {
        auto *box = new QVBoxLayout(host);
        arranger.add(box, root);
        break;
    }
    }
    return arranger.made();
}

// The names arrange will ask partOf for, Above nodes included, in tree order.
std::vector<QString> partsOf(const Place &root)
{
    std::vector<QString> names;
    collect(root, names);
    return names;
}

} // namespace tes::kit
