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

#include <QString>
#include <functional>
#include <map>
#include <vector>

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
    };
    Kind kind = Kind::Part;
    QString name = {};    // Part: the control; Frame, Tabs, Page: the made widget's object name
    QString caption = {}; // Frame: its title; Page: its tab caption; a Form's Part: its caption
    std::vector<Place> children = {};
    int stretch = 0;          // the share of the parent's spare room
    QString captionName = {}; // a Form's caption label (default: `<name>Caption`)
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

// The made control of a Part by its name (null: a fault of the declaration).
using PartOf = std::function<QWidget *(const QString &name)>;

// Lays `root` out in `host` (which must have no layout yet) and returns the
// containers it made that have a name (frames, tab controls, tab pages,
// form captions), by name.
std::map<QString, QWidget *> arrange(QWidget *host, const Place &root, const PartOf &partOf);

// The names of the Parts of a tree, in reading order.
std::vector<QString> partsOf(const Place &root);

} // namespace tes::kit
