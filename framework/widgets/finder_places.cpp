/*
 * Builds the entries the finder searches. placesOf lists the screen, each side button that shows a
 * valid page group, and each page. fieldPlacesOf adds one entry per captioned input on each built
 * page, aimed at that field. Field captions come from the page declarations (the layouts and grids
 * of kit::PageDef and kit::FormPage) and, for inputs no declaration covers, from the accessible
 * name. Each caption passes through plainCaption, and a field whose caption reduces to empty is
 * left out.
 */
#include "framework/widgets/finder_places.h"

#include "framework/widgets/formpage.h"
#include "framework/widgets/pagekit.h"
#include "framework/widgets/screendef.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <functional>

namespace tes {

namespace {

using kit::Place;

// Each page of a screen's table with where the finder takes the user for it.
void forEachPage(Screen screen, const ScreenDef &def,
                 const std::function<void(const PageEntry &, const FinderTarget &)> &visit)
{
    // The side button that shows each page group, where one does.
    std::vector<QString> showsGroup(def.groups.size());
    // Buttons whose group index is out of range are ignored. When two buttons show one group the
    // later wins, and a group with no button leaves the side button empty.
    for (const SideButton &b : def.sideButtons)
        if (b.shows >= 0 && b.shows < static_cast<int>(def.groups.size()))
            showsGroup[static_cast<std::size_t>(b.shows)] = b.name;
    for (std::size_t g = 0; g < def.groups.size(); ++g)
        for (const PageEntry &p : def.groups[g].pages)
            visit(p, {.screen = screen, .sideButton = showsGroup[g], .pages = {p.name}});
}

// Part and Above places are controls; frames, grids and labels are not.
bool isControl(const Place &node) { return node.kind == Place::Kind::Part || node.kind == Place::Kind::Above; }

// Collects the control names of the subtree, depth first.
void controlsIn(const Place &node, QStringList &names)
{
    if (isControl(node))
        names << node.name;
    for (const Place &child : node.children)
        controlsIn(child, names);
}

// The caption the arrangement `tree` gives the control `name`: a form's or
// table's caption beside it, the caption above it, a label just before it
// in its row or column (left or above in a grid), or the frame around it
// alone; empty when none does.
QString captionIn(const Place &tree, const QString &name)
{
    if (isControl(tree) && tree.name == name)
        return tree.caption;
    // A captioned frame names the control only when it holds that control and no other.
    if ((tree.kind == Place::Kind::Frame || tree.kind == Place::Kind::FrameRow) && !tree.caption.isEmpty()) {
        QStringList inside;
        controlsIn(tree, inside);
        if (inside == QStringList{name})
            return tree.caption;
    }
    const std::vector<Place> &children = tree.children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Place &child = children[i];
        // Only a direct child with this name and no caption of its own is matched by position.
        if (!isControl(child) || child.name != name || !child.caption.isEmpty())
            continue;
        if (tree.kind == Place::Kind::Grid) {
            // The label must end right where the control starts: in the same column with its
            // bottom on the control's row, or in the same row with its right edge on the control's
            // column. Example: a label at row 0 with rowSpan 1 matches a control at row 1, since 0
            // + 1 == 1.
            for (const Place &cell : children)
                if (cell.kind == Place::Kind::Label && child.row >= 0 &&
                    ((cell.column == child.column && cell.row + cell.rowSpan == child.row) ||
                     (cell.row == child.row && cell.column + cell.columnSpan == child.column)))
                    return cell.caption;
        } else if (i > 0 && children[i - 1].kind == Place::Kind::Label) {
            // Outside a grid, only a label immediately before the control counts.
            return children[i - 1].caption;
        }
    }
    // Then each child subtree is searched in turn, and the first non-empty caption wins.
    for (const Place &child : children)
        if (QString caption = captionIn(child, name); !caption.isEmpty())
            return caption;
    return {};
}

// The label cell of a page's input grid just above the input or to its left.
QString captionInGrid(const std::vector<Place> &cells, const kit::Input &input)
{
    // An input with a negative row is not placed in the grid.
    if (input.row < 0)
        return {};
    for (const Place &cell : cells)
        if (cell.kind == Place::Kind::Label &&
            ((cell.column == input.column && cell.row + cell.rowSpan == input.row) ||
             (cell.row == input.row && cell.column + cell.columnSpan == input.column)))
            return cell.caption;
    return {};
}

void add(std::vector<DeclaredField> &fields, const QString &name, const QString &caption)
{
    // Fields whose caption reduces to empty are dropped, so a control without a caption never
    // becomes an entry.
    if (QString shown = plainCaption(caption); !shown.isEmpty())
        fields.push_back({name, shown});
}

// Whether a control is one the user fills in: a selector, a field the user
// types into, a check box or a spin box.
bool isInput(const QWidget *w)
{
    // The line edit inside a QComboBox or spin box belongs to that control and is not counted;
    // read-only fields are not inputs either.
    if (const auto *field = qobject_cast<const QLineEdit *>(w))
        return !field->isReadOnly() && !qobject_cast<const QComboBox *>(w->parentWidget()) &&
               !qobject_cast<const QAbstractSpinBox *>(w->parentWidget());
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QCheckBox *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w);
}

} // namespace

QString plainCaption(const QString &caption)
{
    // Collapses whitespace, strips trailing colons and trims. Example: "  Weight:: " simplifies to
    // "Weight::", loses both colons and gives "Weight".
    QString text = caption.simplified();
    while (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

std::vector<FinderEntry> placesOf(Screen screen, const ScreenDef &def)
{
    const QString screenCaption = plainCaption(def.caption);
    std::vector<FinderEntry> places;
    // The first entry is the screen itself, aimed at no side button or page.
    places.push_back({{screenCaption, def.keywords}, screenCaption, {.screen = screen}});
    for (const SideButton &b : def.sideButtons)
        if (b.shows >= 0 && b.shows < static_cast<int>(def.groups.size()))
            places.push_back(
                {{plainCaption(b.caption), b.keywords}, screenCaption, {.screen = screen, .sideButton = b.name}});
    forEachPage(screen, def, [&](const PageEntry &p, const FinderTarget &target) {
        places.push_back({{plainCaption(p.caption), p.keywords}, screenCaption, target});
    });
    return places;
}

std::vector<DeclaredField> fieldsOf(const kit::PageDef &def)
{
    std::vector<DeclaredField> fields;
    for (const kit::Input &input : def.inputs) {
        QString caption = input.caption;
        // Caption fallbacks for each input: its own caption, then for a check box its frame
        // caption, then the layout tree, the input grid and, except for check boxes, its prompt.
        if (input.kind == kit::InputKind::Check && caption.trimmed().isEmpty())
            caption = input.frameCaption;
        if (caption.trimmed().isEmpty() && def.layout)
            caption = captionIn(*def.layout, input.name);
        if (caption.trimmed().isEmpty())
            caption = captionInGrid(def.inputCells, input);
        if (caption.trimmed().isEmpty() && input.kind != kit::InputKind::Check)
            caption = input.prompt;
        add(fields, input.name, caption);
    }
    return fields;
}

std::vector<DeclaredField> fieldsOf(const kit::FormPage &form)
{
    using Kind = kit::Control::Kind;
    std::vector<DeclaredField> fields;
    for (const kit::Control &control : form.controls) {
        if (control.kind != Kind::Input && control.kind != Kind::Selector && control.kind != Kind::Radios &&
            control.kind != Kind::Check)
            continue;
        // A radio group and a check box carry their own caption; a field or
        // selector the one its arrangement gives it, else its prompt.
        QString caption = control.kind == Kind::Radios || control.kind == Kind::Check ? control.text : QString();
        if (caption.trimmed().isEmpty())
            caption = captionIn(form.tree, control.name);
        if (caption.trimmed().isEmpty())
            caption = control.text;
        add(fields, control.name, caption);
    }
    return fields;
}

std::vector<DeclaredField> fieldsOnPage(const QWidget *page)
{
    std::vector<DeclaredField> fields;
    QStringList declared;
    // findChildren is recursive, so nested pages and forms are all gathered; every name they
    // declare is recorded for the scan below.
    for (const kit::Page *built : page->findChildren<kit::Page *>()) {
        const std::vector<DeclaredField> own = fieldsOf(built->def());
        fields.insert(fields.end(), own.begin(), own.end());
        for (const kit::Input &input : built->def().inputs)
            declared << input.name;
    }
    for (const kit::FormPage *form : kit::formsIn(page)) {
        const std::vector<DeclaredField> own = fieldsOf(*form);
        fields.insert(fields.end(), own.begin(), own.end());
        for (const kit::Control &control : form->controls)
            declared << control.name;
    }
    // Inputs no declaration names, by the name a screen reader gives them.
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        // Unnamed controls and those hidden relative to the page are skipped.
        if (!isInput(w) || w->objectName().isEmpty() || !w->isVisibleTo(page))
            continue;
        bool covered = false;
        // A control is covered when it or any ancestor below the page has a declared name, so the
        // parts inside a declared control are not listed again.
        for (const QWidget *at = w; at && at != page && !covered; at = at->parentWidget())
            covered = declared.contains(at->objectName());
        if (!covered)
            add(fields, w->objectName(), w->accessibleName());
    }
    return fields;
}

std::vector<FinderEntry> fieldPlacesOf(Screen screen, const ScreenDef &def, const QWidget *built)
{
    const QString screenCaption = plainCaption(def.caption);
    std::vector<FinderEntry> places;
    forEachPage(screen, def, [&](const PageEntry &p, const FinderTarget &target) {
        // Pages are found by object name in the built screen; a page that was not built is
        // skipped.
        const QWidget *page = built->findChild<QWidget *>(p.name);
        if (!page)
            return;
        for (const DeclaredField &field : fieldsOnPage(page)) {
            FinderTarget at = target;
            at.field = field.name;
            // Each entry keeps its page's target with the field name added, and carries the page
            // caption.
            places.push_back({{field.caption, {}, true}, screenCaption, at, plainCaption(p.caption)});
        }
    });
    return places;
}

} // namespace tes
