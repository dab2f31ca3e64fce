/*
 * Builds a calculator page from its declaration tables. The small factory functions fill Control,
 * Action and Place values, and buildFormPage hands the resulting FormPage to a FormBinder parented
 * to the page. The binder checks that the declared names and the tree's parts match, makes the
 * widgets, arranges them by the tree, wires each action's button and each selector reaction, and
 * registers the page's copy. At each press or choice the calculation engine reaches the controls
 * through a fresh nested Surface, which looks names up in the binder's maps. formsIn later finds
 * the binders below a root and returns their kept declarations.
 */
#include "framework/widgets/formpage.h"

#include "framework/widgets/accessibility.h"
#include "framework/widgets/calcclick.h"
#include "framework/widgets/calccycle.h"
#include "framework/widgets/calcrun_widgets.h"
#include "framework/widgets/copyresult.h"
#include "framework/widgets/errordisplay.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/pagecopy.h"
#include "framework/widgets/selector.h"
#include "framework/widgets/shape.h"
#include "framework/widgets/style.h"
#include "framework/widgets/textbox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace tes::kit {

// The prompt becomes the field's starting text; reset restores it, and the copy treats a field
// still holding it as untouched.
Control input(QString name, QString prompt, ClickEmpties click)
{
    return {.kind = Control::Kind::Input, .name = std::move(name), .text = std::move(prompt), .clickEmpties = click};
}
Control output(QString name, Look look)
{
    return {.kind = Control::Kind::Output, .name = std::move(name), .look = look};
}
Control selector(QString name, QString prompt, QStringList items)
{
    return {
        .kind = Control::Kind::Selector, .name = std::move(name), .text = std::move(prompt), .items = std::move(items)};
}
Control radios(QString name, QString caption, QStringList items)
{
    return {
        .kind = Control::Kind::Radios, .name = std::move(name), .text = std::move(caption), .items = std::move(items)};
}
Control check(QString name, QString text)
{
    return {.kind = Control::Kind::Check, .name = std::move(name), .text = std::move(text)};
}
Control result(QString name, Look look)
{
    return {.kind = Control::Kind::Result, .name = std::move(name), .look = look};
}
// Made as a hidden label; a successful cycle press shows it when it lies in the cycle's area.
Control resultCaption(QString name, QString text, Look look)
{
    return {.kind = Control::Kind::ResultCaption, .name = std::move(name), .text = std::move(text), .look = look};
}
Control heading(QString name, QString text)
{
    return {
        .kind = Control::Kind::Heading, .name = std::move(name), .text = std::move(text), .look = Look::navyHeading};
}
Control fixedLabel(QString name, QString text, std::optional<Look> look)
{
    return {.kind = Control::Kind::Label, .name = std::move(name), .text = std::move(text), .look = look};
}
// With a non-empty panel the box is wrapped in a panel widget, and the tree places that panel
// under the box's own name.
Control lines(QString name, Look look, bool readOnly, QString panel)
{
    return {.kind = Control::Kind::Lines,
            .name = std::move(name),
            .look = look,
            .readOnly = readOnly,
            .panel = std::move(panel)};
}

// The press is moved into the closure, and each run applies it to the Surface built for that
// press.
Run pressOn(calc::Press press)
{
    return [p = std::move(press)](calc::Surface &surface) { calc::press(p, surface); };
}

// The Calculate button's text is fixed here; the Again button's text comes from Action's default
// againText.
Action cycle(QString calc, QString again, Run run, QString area)
{
    return {.button = std::move(calc),
            .text = QStringLiteral("Расчет"),
            .run = std::move(run),
            .again = std::move(again),
            .area = std::move(area)};
}

Action button(QString name, QString text, Run run, QSize minimumSize, QString area)
{
    return {.button = std::move(name),
            .text = std::move(text),
            .run = std::move(run),
            .minimumSize = minimumSize,
            .area = std::move(area)};
}

Place cycleRow(const QString &calc, const QString &again)
{
    // Stretches of no share: the spare room is split evenly around the buttons.
    return row({stretch(0), part(calc), part(again), stretch(0)});
}

Place framed(const QString &name, const QString &caption)
{
    // The frame is named after the control, e.g. "Edit1" gives "Edit1Frame", with 6/4 margins
    // around it.
    return spaced(frame(name + QStringLiteral("Frame"), caption, {part(name)}), QMargins(6, 4, 6, 4));
}

namespace {

[[noreturn]] void fault(const char *what, const QString &name)
{
    // Every table fault ends here as a std::logic_error reading "what: name", so a bad table stops
    // the build from the constructor.
    throw std::logic_error(std::string(what) + ": " + name.toStdString());
}

// The node of `tree` named `name`, null when none is.
const Place *nodeNamed(const Place &tree, const QString &name)
{
    // A part never matches, even when it carries the name, so an area must name a containing node;
    // a name found only on a part makes areaOf fault.
    if (tree.kind != Place::Kind::Part && tree.name == name)
        return &tree;
    // Depth first in child order: the first node with the name wins.
    for (const Place &child : tree.children) {
        if (const Place *found = nodeNamed(child, name))
            return found;
    }
    return nullptr;
}

// The page's controls, by name, and the page built from its tables.
class FormBinder : public QObject {
public:
    // Parented to the page, so the binder lives and dies with it; form_ is kept because the copy
    // and formsIn read it later.
    FormBinder(SectionScreen &screen, QWidget *page, FormPage form) : QObject(page), form_(std::move(form))
    {
        // The tables checked first: nothing is made for a table at fault.
        std::vector<QString> declared;
        // Declared names are control names, each action's button and each Again button, all in one
        // list so clashes between them are caught too.
        for (const Control &control : form_.controls)
            declared.push_back(control.name);
        for (const Action &action : form_.actions) {
            declared.push_back(action.button);
            if (!action.again.isEmpty())
                declared.push_back(action.again);
        }
        const std::vector<QString> parts = partsOf(form_.tree);
        for (const QString &name : declared) {
            // A count other than one catches any repeat, e.g. an action button named like a
            // control.
            if (std::count(declared.begin(), declared.end(), name) != 1)
                fault("the page declares a control twice", name);
            if (std::find(parts.begin(), parts.end(), name) == parts.end())
                fault("the page's tree does not place a declared control", name);
        }
        // With both directions checked, every part has a widget and every widget a place, so the
        // placed.at lookup in arrange cannot miss.
        for (const QString &name : parts) {
            if (std::find(declared.begin(), declared.end(), name) == declared.end())
                fault("the page's tree places an undeclared control", name);
        }

        for (const Control &control : form_.controls)
            make(screen, control);
        // Buttons are added to a copy of placed_ only, so they are arranged but never reachable by
        // name through control().
        std::map<QString, QWidget *> placed = placed_;
        for (const Action &action : form_.actions) {
            placed[action.button] = buttons_[action.button] =
                makeAction(action.button, action.text, action.minimumSize);
            if (!action.again.isEmpty())
                placed[action.again] = buttons_[action.again] =
                    makeAction(action.again, action.againText, action.minimumSize);
        }
        arrange(page, form_.tree, [&placed](const QString &name) { return placed.at(name); });
        // Binding follows arrange; the closures keep references into form_.actions and
        // form_.reactions, which are not changed after construction.
        for (const Action &action : form_.actions)
            bind(action);
        for (const calc::Reaction &reaction : form_.reactions)
            bind(reaction);
        declareCopy(page, [this] { return copyItems(); });
    }

    const FormPage &form() const { return form_; }

private:
    // What the calculation engine reads and writes: the page's own controls.
    class Surface : public calc::Surface {
    public:
        // A Surface is made per press or choice, so its line counters start empty each time.
        explicit Surface(const FormBinder &page) : page_(page) {}

        QString text(const QString &name) const override { return controlText(page_.control(name), name); }
        void setText(const QString &name, const QString &text) override
        {
            setControlText(page_.control(name), name, text);
        }
        // A check box's choice is 1 when ticked, 0 when clear.
        int choice(const QString &name) const override
        {
            QWidget *w = page_.control(name);
            if (auto *combo = qobject_cast<QComboBox *>(w))
                return combo->currentIndex();
            if (auto *box = qobject_cast<QCheckBox *>(w))
                return box->isChecked() ? 1 : 0;
            const auto items = page_.radioItems_.find(name);
            if (items == page_.radioItems_.end())
                fault("the calculation reads a choice from a control that offers none", name);
            for (std::size_t i = 0; i < items->second.size(); ++i) {
                if (items->second[i]->isChecked())
                    return static_cast<int>(i);
            }
            return -1;
        }
        void clearLines(const QString &memo) override
        {
            box(memo)->clear();
            nextLine_[memo] = 0;
        }
        void appendLine(const QString &memo, const QString &line) override
        {
            QPlainTextEdit *lines = box(memo);
            if (!nextLine_.contains(memo))
                nextLine_[memo] = lines->toPlainText().isEmpty() ? 0 : lines->document()->blockCount();
            setLineOf(lines, nextLine_[memo]++, line);
        }
        void setPicture(const QString &icon, calc::Picture) override
        {
            // Every picture request faults: a form page has no image controls.
            fault("the calculation gives a picture to a page without images", icon);
        }

    private:
        QPlainTextEdit *box(const QString &memo) const
        {
            auto *lines = qobject_cast<QPlainTextEdit *>(page_.control(memo));
            if (!lines)
                fault("the calculation writes lines into a control that is not a text box", memo);
            return lines;
        }

        const FormBinder &page_;
        std::map<QString, int> nextLine_;
    };

    QWidget *control(const QString &name) const
    {
        const auto it = controls_.find(name);
        // Action buttons are not in controls_, so naming one here faults too.
        if (it == controls_.end())
            fault("the calculation names a control the page does not declare", name);
        return it->second;
    }

    // made is what the engine reads and writes; placed is what the tree arranges, differing only
    // for a Lines box on a panel.
    void make(SectionScreen &screen, const Control &c)
    {
        QWidget *made = nullptr;
        QWidget *placed = nullptr;
        switch (c.kind) {
        case Control::Kind::Input:
        case Control::Kind::Output: {
            auto *edit = new QLineEdit(c.text);
            edit->setObjectName(c.name);
            // Output fields are read-only and take no focus, so only the page writes them.
            if (c.kind == Control::Kind::Output) {
                edit->setReadOnly(true);
                edit->setFocusPolicy(Qt::NoFocus);
            }
            // A click takes a prompt away; typed numbers stay.
            if (c.clickEmpties == ClickEmpties::prompt)
                installClickToEmpty(edit, {.field = c.name, .prompt = c.text});
            made = edit;
            break;
        }
        case Control::Kind::Selector:
            made = makeSelector(screen, c.name, c.items, c.text, {}, nullptr);
            break;
        case Control::Kind::Radios: {
            // The group box itself is the control; its buttons are named e.g. "SexItem0",
            // "SexItem1" and kept in radioItems_ for choice, reset and the copy.
            QGroupBox *group = makeGroup(c.name, c.text);
            auto *layout = new QVBoxLayout(group);
            std::vector<QRadioButton *> &items = radioItems_[c.name];
            for (int i = 0; i < c.items.size(); ++i) {
                auto *item = new QRadioButton(c.items[i]);
                item->setObjectName(c.name + QStringLiteral("Item") + QString::number(i));
                layout->addWidget(item);
                items.push_back(item);
            }
            made = group;
            break;
        }
        case Control::Kind::Check: {
            auto *box = new QCheckBox(c.text);
            box->setObjectName(c.name);
            made = box;
            break;
        }
        case Control::Kind::Heading:
        case Control::Kind::Label:
        case Control::Kind::Result:
        case Control::Kind::ResultCaption: {
            QLabel *label = makeLabel(c.name, c.text);
            if (c.kind == Control::Kind::Heading)
                label->setAlignment(Qt::AlignCenter);
            // A result caption stays hidden until a successful cycle press shows it.
            if (c.kind == Control::Kind::ResultCaption)
                label->hide();
            made = label;
            break;
        }
        case Control::Kind::Lines: {
            QPlainTextEdit *box = makeTextBox(c.name, {}, 0, c.readOnly, nullptr);
            box->setFrameShape(QFrame::NoFrame);
            made = box;
            if (!c.panel.isEmpty()) {
                // On a rounded dark blue panel.
                auto *panel = new Shape(c.panel, colour::kNavy);
                auto *layout = new QVBoxLayout(panel);
                // The box sits 14 pixels inside its panel.
                layout->setContentsMargins(14, 14, 14, 14);
                layout->addWidget(box);
                placed = panel;
            }
            break;
        }
        }
        // The look goes to the control itself, not to its panel.
        if (c.look)
            applyLook(made, *c.look);
        controls_[c.name] = made;
        // All three maps are keyed by the control's name; the checks above guarantee each name is
        // new.
        placed_[c.name] = placed ? placed : made;
        kinds_[c.name] = c.kind;
    }

    static QPushButton *makeAction(const QString &name, const QString &text, QSize minimumSize)
    {
        QPushButton *b = makeButton(name, text);
        b->setMinimumSize(minimumSize);
        return b;
    }

    // The parts of the tree an action works on (its area; none: the page's).
    std::vector<QString> areaOf(const Action &action) const
    {
        if (action.area.isEmpty())
            return partsOf(form_.tree);
        if (const Place *node = nodeNamed(form_.tree, action.area))
            return partsOf(*node);
        // An area the tree lacks is a table fault; it is found when the action is bound, i.e.
        // while the page is built.
        fault("an action names an area the tree does not hold", action.area);
    }

    void bind(const Action &action)
    {
        QPushButton *calc = buttons_.at(action.button);
        std::vector<QString> area = areaOf(action);
        if (action.again.isEmpty()) {
            // lastRun_ is set before the run, so a press that fails still counts as the last run
            // for the copy.
            connect(calc, &QPushButton::clicked, this, [this, &action, calc] {
                lastRun_ = &action;
                runHandler(
                    [&] {
                        Surface surface(*this);
                        action.run(surface);
                    },
                    calc);
            });
            return;
        }
        // Buttons are not in controls_ or kinds_, so they are dropped here before kinds_.at and
        // reset look names up.
        std::erase_if(area, [this](const QString &name) { return !controls_.contains(name); });
        new CalcCycle(
            this, calc, buttons_.at(action.again),
            [this, &action, area] {
                lastRun_ = &action;
                Surface surface(*this);
                action.run(surface);
                // Reached only when the run returns; if it throws, the area's result captions stay
                // hidden.
                for (const QString &name : area) {
                    if (kinds_.at(name) == Control::Kind::ResultCaption)
                        controls_.at(name)->show();
                }
            },
            [this, area] {
                // Again resets every remaining control of the area to how it was made.
                for (const QString &name : area)
                    reset(name);
            });
    }

    // Back to how the control started.
    void reset(const QString &name)
    {
        const Control &c = declared(name);
        QWidget *w = controls_.at(name);
        switch (c.kind) {
        case Control::Kind::Input:
        case Control::Kind::Output:
            // The cast relies on make having made a line edit for these kinds.
            static_cast<QLineEdit *>(w)->setText(c.text);
            break;
        case Control::Kind::Selector:
            static_cast<Selector *>(w)->showPrompt(c.text);
            break;
        case Control::Kind::Radios:
            for (QRadioButton *item : radioItems_.at(name)) {
                // Auto-exclusive buttons refuse to untick the checked one, so exclusivity is
                // lifted while it is cleared and then restored.
                item->setAutoExclusive(false);
                item->setChecked(false);
                item->setAutoExclusive(true);
            }
            break;
        case Control::Kind::Check:
            static_cast<QCheckBox *>(w)->setChecked(false);
            break;
        case Control::Kind::Result:
            static_cast<QLabel *>(w)->clear();
            break;
        case Control::Kind::ResultCaption:
            w->hide();
            break;
        case Control::Kind::Lines:
            static_cast<QPlainTextEdit *>(w)->clear();
            break;
        case Control::Kind::Heading:
        case Control::Kind::Label:
            break;
        }
    }

    const Control &declared(const QString &name) const
    {
        // A linear search over the declared controls; the first control with the name is returned.
        for (const Control &c : form_.controls) {
            if (c.name == name)
                return c;
        }
        fault("no control declared", name);
    }

    void bind(const calc::Reaction &reaction)
    {
        // Source and targets are checked at build time, so a wrong reaction faults when the page
        // is built rather than on a choice.
        auto *from = qobject_cast<Selector *>(control(reaction.choice));
        if (!from)
            fault("a reaction listens to a control that is not a selector", reaction.choice);
        for (const QString &target : reaction.targets)
            if (!qobject_cast<QLineEdit *>(control(target)))
                fault("a reaction fills a control that is not an edit field", target);
        connect(from, &Selector::choiceChanged, this, [this, from, &reaction] {
            Surface surface(*this);
            calc::react(reaction, from->position(), surface);
        });
    }

    // ---- the copy -----------------------------------------------------------

    static bool holdsResult(Control::Kind kind)
    {
        // Only these kinds count as showing a result: a non-blank value from one marks its area as
        // shown.
        return kind == Control::Kind::Output || kind == Control::Kind::Result || kind == Control::Kind::Lines;
    }

    // What the control `c` shows, as copied (nothing while it shows its prompt).
    void read(const Control &c, const PlacedValue &placed, std::vector<CopyItem> &items) const
    {
        QWidget *w = controls_.at(c.name);
        // A control's own text, when not blank, is its caption (an input's prompt); otherwise the
        // tree's caption is used.
        const QString caption = c.text.trimmed().isEmpty() ? placed.caption : c.text;
        const Look look = c.look.value_or(Look::result);
        const auto input = [&](const QString &caption, const QString &value) {
            // Inputs of disabled controls are left out of the copy.
            if (w->isEnabled())
                items.push_back(
                    {.kind = CopyItem::Kind::Input, .caption = caption, .value = value, .group = placed.group});
        };
        const auto result = [&](const QString &caption, const QString &value) {
            items.push_back({.caption = caption, .value = resultText(look, value), .group = placed.group});
        };
        switch (c.kind) {
        case Control::Kind::Input:
            // An input still showing its starting text is skipped, so an untouched prompt is not
            // copied.
            if (const QString text = static_cast<QLineEdit *>(w)->text(); text != c.text)
                input(caption, text);
            break;
        case Control::Kind::Selector:
            if (const int at = static_cast<Selector *>(w)->position(); at >= 0 && at < c.items.size())
                input(caption, c.items[at]);
            break;
        case Control::Kind::Radios: {
            const std::vector<QRadioButton *> &buttons = radioItems_.at(c.name);
            for (std::size_t i = 0; i < buttons.size(); ++i)
                if (buttons[i]->isChecked())
                    input(caption, c.items[static_cast<int>(i)]);
            break;
        }
        // A ticked check box is copied with no caption and its text, as copyCaption gives it, as
        // the value.
        case Control::Kind::Check:
            if (static_cast<QCheckBox *>(w)->isChecked())
                input({}, copyCaption(c.text));
            break;
        case Control::Kind::Output:
            result(placed.caption, static_cast<QLineEdit *>(w)->text());
            break;
        case Control::Kind::Result:
            result(placed.caption, textAsSeen(static_cast<QLabel *>(w)->text(), false));
            break;
        case Control::Kind::Lines: {
            QString first = placed.caption;
            // Only the first kept line carries the caption: with caption "X" and lines a, b, c
            // where resultText makes b empty, the items are (X, a) and ( , c).
            for (const QString &line : static_cast<QPlainTextEdit *>(w)->toPlainText().split(u'\n')) {
                if (resultText(look, line).isEmpty())
                    continue;
                result(first, line);
                first.clear();
            }
            break;
        }
        case Control::Kind::ResultCaption:
        case Control::Kind::Heading:
        case Control::Kind::Label:
            break;
        }
    }

    // The page as copied, in the order of its tree. Where actions work on
    // areas of the page, an area is copied when it shows a result, or when
    // its action ran last; results outside every area (a text box several
    // actions write) are the last action's and follow its area.
    std::vector<CopyItem> copyItems() const
    {
        const PartRoles roles{
            .isValue =
                [this](const QString &name) {
                    const auto kind = kinds_.find(name);
                    return kind != kinds_.end() && kind->second != Control::Kind::ResultCaption &&
                           kind->second != Control::Kind::Heading && kind->second != Control::Kind::Label;
                },
            .captionOf =
                [this](const QString &name) {
                    // Only a visible result caption or label lends its declared text as a caption,
                    // so a hidden result caption captions nothing.
                    const auto kind = kinds_.find(name);
                    if (kind == kinds_.end() || controls_.at(name)->isHidden() ||
                        (kind->second != Control::Kind::ResultCaption && kind->second != Control::Kind::Label))
                        return QString();
                    return declared(name).text;
                },
        };
        // Each action's area.
        std::vector<const Action *> actions;
        std::vector<std::vector<QString>> areas;
        // Only actions that name an area take part; page-wide actions form no area.
        for (const Action &action : form_.actions)
            if (!action.area.isEmpty()) {
                actions.push_back(&action);
                areas.push_back(areaOf(action));
            }
        const auto areaHolding = [&](const QString &name) {
            // Areas may overlap; the first area listing the name claims it.
            for (std::size_t a = 0; a < areas.size(); ++a)
                if (std::find(areas[a].begin(), areas[a].end(), name) != areas[a].end())
                    return static_cast<int>(a);
            return -1;
        };
        // Example: actions A (area), B (none), C (area) give [A, C]; after C, last is 1; after B
        // or no press, last is 2, past the end, so lastHasArea is false.
        const int last = static_cast<int>(std::find(actions.begin(), actions.end(), lastRun_) - actions.begin());
        const bool lastHasArea = last < static_cast<int>(actions.size());

        struct Entry {
            int area;
            CopyItem item;
        };
        std::vector<Entry> entries;
        std::vector<bool> shows(areas.size(), false);
        QStringList lastGroup;
        bool lastGroupKnown = false;
        for (const PlacedValue &placed : placedValues(form_.tree, roles)) {
            const int area = areaHolding(placed.name);
            // The group of the last area's first value is kept to prefix the groups of results
            // outside every area.
            if (lastHasArea && area == last && !lastGroupKnown) {
                lastGroup = placed.group;
                lastGroupKnown = true;
            }
            std::vector<CopyItem> items;
            const Control &c = declared(placed.name);
            read(c, placed, items);
            for (CopyItem &item : items) {
                // An area shows when one of its result-holding controls gives a non-blank value.
                if (area >= 0 && holdsResult(c.kind) && !item.value.trimmed().isEmpty())
                    shows[static_cast<std::size_t>(area)] = true;
                entries.push_back({area, std::move(item)});
            }
        }
        // The last run's area is shown even when it holds no result.
        if (lastHasArea)
            shows[static_cast<std::size_t>(last)] = true;

        std::vector<CopyItem> copied;
        std::vector<CopyItem> ofLast; // results outside every area
        std::size_t after = 0;        // where they go: after the last action's area
        bool placedLast = false;
        for (Entry &entry : entries) {
            // Out-of-area results are set aside only when an area action ran last; otherwise they
            // stay in tree order, and out-of-area inputs always do.
            if (entry.area < 0 && lastHasArea && entry.item.kind == CopyItem::Kind::Result) {
                entry.item.group = lastGroup + entry.item.group;
                ofLast.push_back(std::move(entry.item));
                continue;
            }
            // Items of an area that shows nothing are dropped.
            if (entry.area >= 0 && !shows[static_cast<std::size_t>(entry.area)])
                continue;
            copied.push_back(std::move(entry.item));
            // When no area action ran last, last is past every area index and never matches here.
            if (entry.area == last) {
                after = copied.size();
                placedLast = true;
            }
        }
        // If the last area gave no item, the set-aside results go at the end.
        if (!placedLast)
            after = copied.size();
        copied.insert(copied.begin() + static_cast<std::ptrdiff_t>(after), ofLast.begin(), ofLast.end());
        return copied;
    }

    FormPage form_;
    // Points into form_.actions; null until a button of this page is pressed.
    const Action *lastRun_ = nullptr;       // the action whose button was pressed last
    std::map<QString, QWidget *> controls_; // what the engine reads and writes
    std::map<QString, QWidget *> placed_;   // what the tree places (a panel for a box on one)
    std::map<QString, QPushButton *> buttons_;
    std::map<QString, Control::Kind> kinds_;
    std::map<QString, std::vector<QRadioButton *>> radioItems_;
};

} // namespace

void buildFormPage(SectionScreen &screen, QWidget *page, FormPage form)
{
    // The binder is owned by the page through its parent, so the pointer is not kept.
    new FormBinder(screen, page, std::move(form));
}

std::vector<const FormPage *> formsIn(const QWidget *root)
{
    std::vector<const FormPage *> forms;
    // findChildren searches recursively by default, so pages nested at any depth below root are
    // found; the pointers stay valid while their pages live.
    for (const QObject *o : root->findChildren<QObject *>())
        if (const auto *binder = dynamic_cast<const FormBinder *>(o))
            forms.push_back(&binder->form());
    return forms;
}

} // namespace tes::kit
