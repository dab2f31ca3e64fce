#include "framework/widgets/arrange.h"

#include "framework/widgets/style.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <set>

namespace tes::kit {

namespace {

class Arranger {
public:
    explicit Arranger(const PartOf &partOf) : partOf_(partOf) {}

    // The widget or layout a node becomes, added to `box` with its stretch.
    void add(QBoxLayout *box, const Place &node)
    {
        switch (node.kind) {
        case Place::Kind::Stretch:
            box->addStretch(node.stretch);
            return;
        case Place::Kind::Row:
        case Place::Kind::Column:
        case Place::Kind::Form:
        case Place::Kind::Grid:
            box->addLayout(layoutOf(node), node.stretch);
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
                if (field.caption.isEmpty()) {
                    form->addRow(control);
                    continue;
                }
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
        auto *box = node.kind == Place::Kind::Row ? static_cast<QBoxLayout *>(new QHBoxLayout)
                                                  : static_cast<QBoxLayout *>(new QVBoxLayout);
        space(box, node);
        for (const Place &child : node.children)
            add(box, child);
        return box;
    }

    QLabel *captionOf(const Place &field, QWidget *control)
    {
        const QString name = field.captionName.isEmpty() ? field.name + QStringLiteral("Caption") : field.captionName;
        QLabel *caption = makeLabel(name, field.caption);
        caption->setBuddy(control);
        made_[name] = caption;
        return caption;
    }

    QLayout *gridOf(const Place &node)
    {
        auto *grid = new QGridLayout;
        int row = 0;
        for (const Place &child : node.children) {
            switch (child.kind) {
            case Place::Kind::Stretch:
                grid->setRowStretch(row, child.stretch);
                break;
            case Place::Kind::Row: {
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
                if (child.kind == Place::Kind::Part && !child.caption.isEmpty()) {
                    grid->addWidget(captionOf(child, control), row, 0);
                    grid->addWidget(control, row, 1, child.align);
                } else if (child.column >= 0) {
                    grid->addWidget(control, row, child.column, child.align);
                } else {
                    grid->addWidget(control, row, 0, 1, -1, child.align);
                }
                break;
            }
            }
            ++row;
        }
        for (std::size_t c = 0; c < node.columnStretch.size(); ++c)
            grid->setColumnStretch(static_cast<int>(c), node.columnStretch[c]);
        return grid;
    }

    static bool isLayout(const Place &node)
    {
        return node.kind == Place::Kind::Row || node.kind == Place::Kind::Column || node.kind == Place::Kind::Form ||
               node.kind == Place::Kind::Grid;
    }

    static void space(QLayout *layout, const Place &node)
    {
        if (node.margins)
            layout->setContentsMargins(*node.margins);
        if (node.spacing >= 0)
            layout->setSpacing(node.spacing);
    }

    QWidget *widgetOf(const Place &node)
    {
        switch (node.kind) {
        case Place::Kind::Part:
            return partOf(node.name);
        case Place::Kind::Frame:
        case Place::Kind::FrameRow: {
            QGroupBox *group = makeGroup(node.name, node.caption);
            fill(group, node, node.kind == Place::Kind::FrameRow ? Place::Kind::Row : Place::Kind::Column);
            remember(node.name, group);
            return group;
        }
        case Place::Kind::Tabs: {
            auto *tabs = new QTabWidget;
            tabs->setObjectName(node.name);
            for (const Place &page : node.children)
                tabs->addTab(widgetOf(page), page.caption);
            tabs->setCurrentIndex(0);
            remember(node.name, tabs);
            return tabs;
        }
        case Place::Kind::Above: {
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
            add(box, node);
            return holder;
        }
        }
    }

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
        QBoxLayout *box = kind == Place::Kind::Row ? static_cast<QBoxLayout *>(new QHBoxLayout(widget))
                                                   : static_cast<QBoxLayout *>(new QVBoxLayout(widget));
        space(box, node);
        for (const Place &child : node.children)
            add(box, child);
    }

    void remember(const QString &name, QWidget *widget)
    {
        if (!name.isEmpty())
            made_[name] = widget;
    }

    std::map<QString, QWidget *> made() const { return made_; }

private:
    const PartOf &partOf_;
    std::set<QString> placed_;
    std::map<QString, QWidget *> made_;
};

void collect(const Place &node, std::vector<QString> &names)
{
    if (node.kind == Place::Kind::Part || node.kind == Place::Kind::Above)
        names.push_back(node.name);
    for (const Place &child : node.children)
        collect(child, names);
}

} // namespace

std::map<QString, QWidget *> arrange(QWidget *host, const Place &root, const PartOf &partOf)
{
    Arranger arranger(partOf);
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

std::vector<QString> partsOf(const Place &root)
{
    std::vector<QString> names;
    collect(root, names);
    return names;
}

} // namespace tes::kit
