#pragma once
// The page kit: a tally or score page declared as a PageDef and built into a
// host widget that the screen lays out.
//
// The kit makes the declared inputs (each in a grid cell, framed where the
// input names a group), the results (a conclusion label for the strict
// leader, a percent panel, a total label, grade tables writing one label
// each, labels written by formulas of what the page shows) and the buttons:
// a Calculate/Again cycle, or a live total rewritten after every change with
// a reset button. Counters and totals are computed from what the inputs show
// (framework/core/pagemodel.h), never accumulated.
//
// Calculate runs the usual phases, the buttons swapped first or last as the
// page declares (`swap`). A phase that raises an error stops Calculate there,
// as every handler does; the fields' declared rules are checked before any
// phase and may raise to change nothing, and so does every formula result,
// evaluated before the first phase and written in the Formulas phase.
//
// The kit makes every part of the page first (each input, the heading, the
// result labels, the button row, the reset button, the percent panel), then
// lays them out by the page's declared arrangement (`layout`, a tree of
// arrange.h naming the parts), or by the usual one: heading, the inputs in
// their grid (in the input group's frame), the results side by side, the
// grades on rows of their own, the buttons, the percent panel. A page lays
// its parts out once and never moves them after.
//
// Example: a tally page of two selectors voting for two conclusions.
//   enum { mild, severe };
//   PageDef d{
//       .inputs = {{.name = "ComboBox1", .prompt = "Сознание:",
//                   .items = {{.text = "Ясное.", .votes = {{mild}}}, {.text = "Кома.", .votes = {{severe}}}}}},
//       .conclusions = {{.text = "Легкая!"}, {.text = "Тяжелая!"}},
//       .resultLabel = "Label1",
//       .calcName = "BitBtn1", .againName = "BitBtn2"};
//   auto *page = new Page(screen, host, std::move(d));

#include "framework/core/copytext.h"
#include "framework/core/pagemodel.h"
#include "framework/core/reaction.h"
#include "framework/widgets/arrange.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;

namespace tes {

class CalcCycle;
class SectionScreen;
class Selector;

namespace kit {

// The phases of Calculate (a calculator's calc::Step is another thing: a
// guard over outputs).
enum class Phase {
    ShowAgain,  // Calculate hidden, Again shown
    Conclusion, // the strict leader's text into the result label (a tie writes nothing)
    Percent,    // the percent panel: shares truncated (0/0 raises the invalid operation error)
    Total,      // the total label (nothing written when the rule gives no total)
    Grades,     // every grade table's label
    Formulas,   // every formula result's label
};
inline const std::vector<Phase> kTallyPhases = {Phase::ShowAgain, Phase::Conclusion, Phase::Percent};
inline const std::vector<Phase> kScorePhases = {Phase::ShowAgain, Phase::Total, Phase::Grades, Phase::Formulas};

// When Calculate swaps its buttons.
enum class Swap {
    first, // before the results: a result that raises leaves "Еще раз!" showing
    last,  // after the results: a result that raises (an empty tally's shares)
           // leaves "Расчет" showing, for the user to choose and press again
};

// A block of controls a page makes by a function of its own (a small
// calculator beside the score), a part of the arrangement by its name.
struct Block {
    QString name;
    std::function<QWidget *(SectionScreen &)> make;
};

struct PageDef {
    // Inputs, in the page's order; a framed group around them all when named.
    std::vector<Input> inputs = {};
    QString inputGroup = {};
    QString inputGroupCaption = {};
    bool hintsOnFocus = false; // the focus entering the input group switches hints on

    // A heading label above the inputs.
    QString headingName = {};
    QString heading = {};

    // Tally results.
    std::vector<Conclusion> conclusions = {};
    QString resultGroup = {};
    QString resultGroupCaption = {};
    QString resultLabel = {}; // empty: no conclusion label
    QString resultStart = {}; // its text at start
    Look resultLook = Look::result;
    QString percentGroup = {}; // empty: no percent panel

    // Score results: the total and grade tables.
    Rule rule = sumRule;
    QString totalGroup = {};
    QString totalCaption = QStringLiteral("Сумма баллов:");
    QString totalLabel = {}; // empty: the total is not shown
    Look totalLook = Look::total;
    TotalFormat format = {};
    std::vector<GradeTable> grades = {};

    // Buttons. A live page (`live`) rewrites its total and grades after every
    // change; its reset button (when named) puts the prompts back and empties
    // the results. Otherwise the Calculate/Again cycle (when named).
    bool live = false;
    QString resetName = {};
    QString resetText = {};
    QString calcName = {};
    QString calcText = QStringLiteral("Расчет");
    QString againName = {};
    QString againText = QStringLiteral("Еще раз!");

    // Choices filling labels from a table at once (after a live page's
    // total).
    std::vector<calc::Reaction> reactions = {};

    // Results written by formulas (after the grade tables, in the Formulas
    // phase; a live page rewrites them with its total).
    std::vector<FormulaResult> formulas = {};
    // When Calculate swaps the buttons.
    Swap swap = Swap::first;
    // The page's arrangement of its parts (none: `standardLayout`). The parts:
    // each input by its name (the control alone, unframed), `kHeading`, the
    // result, total and grade labels by their names (unframed), `kButtons`
    // (the Calculate/Again row), the reset button and the percent panel by
    // their names.
    std::optional<Place> layout = {};
    // More cells of the input grid, after the inputs' own (a caption over a
    // field, a label beside them); the usual arrangement places them.
    std::vector<Place> inputCells = {};
    // The input group's look (its frame: the page names an input group).
    std::optional<Look> inputLook = {};
    // Rows under the usual arrangement's parts (a fixed note, a block).
    std::vector<Place> below = {};
    // Blocks the kit makes, parts of the arrangement by their names.
    std::vector<Block> blocks = {};

    // What the page's help says of how it scores, a line each, in the
    // clinician's words; nothing on the page shows them. `mends`: where the
    // page deliberately differs from the table it was built from. `notes`:
    // what the page leaves to the user (a row it does not ask, a factor it
    // does not apply).
    QStringList mends = {};
    QStringList notes = {};
    // How the total is formed, in words, where the rule is the page's own
    // (the help describes the kit's rules itself).
    QString totalRule = {};
};

// The phases of Calculate a page runs: kTallyPhases with conclusions, else
// kScorePhases, with the buttons swapped as the page says.
std::vector<Phase> phasesOf(const PageDef &def);

inline const QString kHeading = QStringLiteral("heading");
inline const QString kButtons = QStringLiteral("buttons");

// The usual arrangement of a page and its pieces: an input in its frame
// (when it has one); the inputs in their grid, framed when the page names an
// input group; the results row; the whole page.
Place inputPlace(const Input &input);
Place inputsPlace(const PageDef &def);
Place resultsRow(const PageDef &def);
Place standardLayout(const PageDef &def);

class Page : public QObject {
    Q_OBJECT
public:
    // Builds the page's controls into `host` (which gets its layout from the
    // page's arrangement).
    Page(SectionScreen &screen, QWidget *host, PageDef def);

    const PageDef &def() const { return def_; }
    SectionScreen &screen() const { return screen_; }

    // What the page's inputs show now.
    PageReading reading() const;
    // What the page shows, as copied (framework/widgets/copyresult.h): in
    // the order of its arrangement, each input with its value (on a score,
    // a chosen item with its points) and each result that shows something,
    // with their declared captions, grouped as the arrangement frames them.
    std::vector<CopyItem> copyItems() const;
    std::vector<double> counters() const;
    std::optional<long long> total() const;

    void calculate(); // the Calculate button
    void again();     // the Again button
    void reset();     // a live page's reset button
    void refresh();   // a live page: total and grades rewritten

    // The page's controls by object name (null when it has none of that name).
    Selector *selector(const QString &name) const;
    QCheckBox *check(const QString &name) const;
    QLineEdit *field(const QString &name) const;
    QListWidget *checkList(const QString &name) const;
    QLabel *label(const QString &name) const;
    QWidget *control(const QString &name) const;

    void setEnabled(const QString &input, bool enabled);
    void setText(const QString &label, const QString &text);
    void showAgain();     // Calculate hidden, Again shown
    void showCalculate(); // Calculate shown, Again hidden

signals:
    void changed();
    void restarted(); // after Again, or a live page's reset

private:
    void build(QWidget *host);
    QWidget *makeInput(const Input &input);
    QLabel *makeResultLabel(const QString &name, const QString &start, Look look);
    void runPhase(Phase phase, const std::vector<FormulaShown> &formulas);
    void writeConclusion();
    void fillPercent();
    void writeTotal();
    void writeGrades();
    std::vector<FormulaShown> evaluateFormulas() const;
    void writeFormulas(const std::vector<FormulaShown> &shown);
    void clearFormulas(); // values and verdicts emptied
    void restorePrompts();
    void checkFields() const; // the fields' declared rules
    void updateEnabled();     // the inputs enabled while their condition holds
    void react(const QString &choice);
    void onInputChanged(const QString &input);
    // An error saying a text is not a number names the field that shows it.
    void nameField(AppError &error) const;

    SectionScreen &screen_;
    PageDef def_;
    std::vector<Phase> phases_; // what Calculate runs
    std::map<QString, QWidget *> controls_;
    std::vector<QWidget *> inputs_; // in declaration order
    QLabel *result_ = nullptr;
    QLabel *total_ = nullptr;
    std::vector<QLabel *> values_;
    std::vector<QProgressBar *> bars_;
    CalcCycle *cycle_ = nullptr;
    bool resetting_ = false;
};

} // namespace kit
} // namespace tes
