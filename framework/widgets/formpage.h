#pragma once
// A calculator page declared as tables: its controls, their arrangement (a
// kit::Place tree, see arrange.h), its actions and its reactions. One
// function builds the controls, arranges them and binds the actions; the
// page file holds nothing else.
//
//   - A control: its kind, its object name and what it starts with (an
//     input's prompt, a selector's prompt and items, a radio group's caption
//     and items, a check box's text), its look.
//   - An action: a button whose press runs on the page's controls through
//     the calculation engine. With an Again button it is a Calculate/Again
//     cycle: a press that succeeds shows the captions of its results and
//     swaps Calculate for Again; Again puts every control of the cycle's
//     area back as it started (an input shows its prompt, a selector its
//     prompt with no choice, a radio group no choice, a check box unticked,
//     an output empty, a result caption hidden) and swaps back. A press that
//     fails changes nothing more than what it wrote.
//   - A reaction: choosing an item of a selector fills fields with the texts
//     of that item's row of a table.
//
// A copy of the page (framework/widgets/copyresult.h) reads its controls in
// the tree's order, captioned and grouped by the tree (pagecopy.h); where
// actions name areas, it shows an area only when that area shows a result
// or its action ran last, and a text box outside every area with the last
// action's area.
//
// Example: a field with its prompt, a result and their cycle.
//   using namespace tes::kit;
//   FormPage page{
//       .controls = {input("Edit1", "Масса тела:", ClickEmpties::prompt), result("Label3", Look::conclusionLine)},
//       .tree = column({part("Edit1"), part("Label3"), cycleRow("BitBtn1", "BitBtn2")}),
//       .actions = {cycle("BitBtn1", "BitBtn2", pressOn(myPress()))},
//   };
//   buildFormPage(screen, pageWidget, std::move(page));

#include "framework/core/calc.h"
#include "framework/core/look.h"
#include "framework/core/reaction.h"
#include "framework/widgets/arrange.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tes {
class SectionScreen;
}

namespace tes::kit {

// Whether a click into an input takes its text away.
enum class ClickEmpties { never, prompt };

struct Control {
    enum class Kind {
        Input,         // an edit field starting with `text` (its prompt, or empty)
        Output,        // an edit field only the page writes
        Selector,      // a drop-down of `items` showing the prompt `text`
        Radios,        // a framed radio group: caption `text`, one button per item
        Check,         // a check box with `text`
        Result,        // a label a press writes
        ResultCaption, // a label with `text`, shown only with a result
        Heading,       // the page's heading `text`, centred
        Label,         // a plain label with `text`
        Lines,         // a borderless text box of result lines
    };
    Kind kind = Kind::Input;
    QString name = {};
    QString text = {};
    QStringList items = {};
    std::optional<Look> look = {};
    ClickEmpties clickEmpties = ClickEmpties::never;
    bool readOnly = false; // Lines: the user cannot type into it
    QString panel = {};    // Lines: the rounded dark blue panel it sits on (placed by the box's name)
};

Control input(QString name, QString prompt = {}, ClickEmpties click = ClickEmpties::never);
Control output(QString name, Look look);
Control selector(QString name, QString prompt, QStringList items);
Control radios(QString name, QString caption, QStringList items);
Control check(QString name, QString text);
Control result(QString name, Look look);
Control resultCaption(QString name, QString text, Look look);
Control heading(QString name, QString text);
Control fixedLabel(QString name, QString text, std::optional<Look> look = {});
Control lines(QString name, Look look, bool readOnly, QString panel = {});

// A press on the page's controls (an AppError is shown as a message).
using Run = std::function<void(calc::Surface &)>;
Run pressOn(calc::Press press);

struct Action {
    QString button;
    QString text;
    Run run;
    QSize minimumSize = {120, 32};
    QString again = {}; // a cycle's Again button (empty: a single button)
    QString againText = QStringLiteral("Еще раз!");
    // The part of the tree the action works on (empty: the whole page): the
    // frame a cycle's Again resets; a copy of the page shows an area only
    // when it shows a result or its action ran last.
    QString area = {};
};
// A Calculate/Again cycle ("Расчет" / "Еще раз!") over `area`.
Action cycle(QString calc, QString again, Run run, QString area = {});
// One button (working on `area`, see Action).
Action button(QString name, QString text, Run run, QSize minimumSize = {120, 32}, QString area = {});
// Where a cycle's buttons sit: both centred in a row, one shown at a time.
Place cycleRow(const QString &calc, const QString &again);

struct FormPage {
    std::vector<Control> controls;
    Place tree = {};
    std::vector<Action> actions = {};
    std::vector<calc::Reaction> reactions = {}; // a selector's choice fills fields
};

// A control framed with `caption` (the frame named `<name>Frame`), close
// around it.
Place framed(const QString &name, const QString &caption);

// Builds `form` into `page` (which has no layout yet). A control the tree
// does not place, or a name the tables do not declare, is a fault of the
// tables (std::logic_error).
void buildFormPage(SectionScreen &screen, QWidget *page, FormPage form);

// The forms of the pages built below `root`, as they were declared.
std::vector<const FormPage *> formsIn(const QWidget *root);

} // namespace tes::kit
