/*
 * Builds one kit page from its declaration and runs its calculation. `build` first makes every
 * part by name: inputs, result, total, grade and formula labels, the calculate/again row, the
 * reset button, the percent panel and the page's blocks. It then hands them to an arrangement, the
 * declared layout or the standard one, which places each once. Named controls are kept in
 * `controls_`, and inputs also go in `inputs_` in the order of `def_.inputs`. Everything read from
 * the page goes through `reading()`, which feeds the total rule, the counters, the enable
 * conditions and the formulas. `again` and `reset` restore prompts while `resetting_` keeps the
 * change handler quiet.
 */
#include "framework/widgets/pagekit.h"

#include "framework/core/numbers.h"
#include "framework/widgets/calccycle.h"
#include "framework/widgets/calcrun_widgets.h"
#include "framework/widgets/copyresult.h"
#include "framework/widgets/errordisplay.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/selector.h"
#include "framework/widgets/style.h"
#include "framework/widgets/wrapcheckbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace tes::kit {

namespace {
// Upper bound on the result label's minimum width, so a long conclusion cannot widen the page past
// the space beside the side buttons.
constexpr int kWidestResult = 860; // the width of a page beside the side buttons
QString percentCaption() { return QStringLiteral("Процентное соотношение:"); }

// A percent bar's new value, painted with the rest of the page's frame:
// QProgressBar repaints itself at once on each new value, and with it every
// control beneath it, a frame of its own for each bar.
void setBar(QProgressBar *bar, int value)
{
    // An unchanged value returns early, so updates are not toggled for nothing.
    if (bar->value() == value)
        return;
    // With updates off, setValue does not repaint at once; turning them back on schedules a single
    // repaint with the rest of the frame.
    bar->setUpdatesEnabled(false);
    bar->setValue(value);
    bar->setUpdatesEnabled(true); // repainted in the next frame
}

// `content` in a frame when the frame has a name or a caption.
Place framedIf(const QString &name, const QString &caption, Place content)
{
    // With neither a name nor a caption there is nothing to show on a frame, so the content is
    // placed bare.
    if (name.isEmpty() && caption.isEmpty())
        return content;
    return frame(name, caption, {std::move(content)});
}
} // namespace

std::vector<Phase> phasesOf(const PageDef &def)
{
    // Pages with conclusions take the tally phases, all others the score phases.
    std::vector<Phase> phases = def.conclusions.empty() ? kScorePhases : kTallyPhases;
    // std::rotate moves the first phase to the end and keeps the order of the rest, e.g. [A, B, C]
    // becomes [B, C, A].
    if (def.swap == Swap::last)
        std::rotate(phases.begin(), phases.begin() + 1, phases.end()); // ShowAgain, first, to the end
    return phases;
}

// phases_ is computed from def_, not def, because def has already been moved from; this needs def_
// to be declared before phases_.
Page::Page(SectionScreen &screen, QWidget *host, PageDef def)
    : QObject(host), screen_(screen), def_(std::move(def)), phases_(phasesOf(def_))
{
    // Building runs after every member is set, because build reads def_ and phases_ through the
    // calculate and again callbacks.
    build(host);
}

Place inputPlace(const Input &input)
{
    // An input is framed when it has a group name or a frame caption, or a caption on anything but
    // a check box, which shows its caption on itself. A check box with only a caption is therefore
    // placed bare.
    const bool framedInput = !input.group.isEmpty() || !input.frameCaption.isEmpty() ||
                             (!input.caption.isEmpty() && input.kind != InputKind::Check);
    if (!framedInput)
        return part(input.name);
    // A check box's frame takes frameCaption, since its own caption is already on the box; every
    // other input's frame takes its caption.
    const bool ownCaption = input.kind == InputKind::Check && !input.frameCaption.isEmpty();
    return frame(input.group, ownCaption ? input.frameCaption : input.caption, {part(input.name)});
}

Place inputsPlace(const PageDef &def)
{
    std::vector<Place> cells;
    // Each input gets one grid cell, one row high and columnSpan columns wide, at its declared row
    // and column.
    for (const Input &input : def.inputs)
        cells.push_back(cell(inputPlace(input), input.row, input.column, 1, input.columnSpan));
    // Cells the declaration adds go after the inputs' own cells, in the same grid.
    cells.insert(cells.end(), def.inputCells.begin(), def.inputCells.end());
    Place inputs = framedIf(def.inputGroup, def.inputGroupCaption, grid(std::move(cells)));
    // A declared look applies to the whole inputs block, frame included.
    return def.inputLook ? looking(std::move(inputs), *def.inputLook) : inputs;
}

// The grade tables whose label is not already the total's or the conclusion's.
std::vector<const GradeTable *> ownGrades(const PageDef &def)
{
    // Tables sharing the result's or the total's label write into that label and get none of their
    // own. Of several tables with one label, only the first is kept, so each label is made once.
    std::vector<const GradeTable *> own;
    for (const GradeTable &table : def.grades)
        if (table.label != def.resultLabel && table.label != def.totalLabel &&
            std::none_of(own.begin(), own.end(), [&](const GradeTable *t) { return t->label == table.label; }))
            own.push_back(&table);
    return own;
}

Place resultsRow(const PageDef &def)
{
    // A stretch at each end centres the result boxes in their row.
    std::vector<Place> row{stretch(0)};
    if (!def.resultLabel.isEmpty())
        row.push_back(framedIf(def.resultGroup, def.resultGroupCaption, part(def.resultLabel)));
    if (!def.totalLabel.isEmpty())
        row.push_back(frame(def.totalGroup, def.totalCaption, {part(def.totalLabel)}));
    // Tables not marked ownRow sit in the results row; ownRow tables get a row of their own below
    // it in standardLayout.
    for (const GradeTable *table : ownGrades(def))
        if (!table->ownRow)
            row.push_back(framedIf(table->group, table->caption, part(table->label)));
    // Formulas placed by the page get no label here; the page's own layout or blocks provide one
    // under that name.
    for (const FormulaResult &formula : def.formulas)
        if (!formula.placedByPage)
            row.push_back(framedIf(formula.group, formula.caption, part(formula.label)));
    row.push_back(stretch(0));
    return kit::row(std::move(row));
}

Place standardLayout(const PageDef &def)
{
    std::vector<Place> page;
    // kHeading names the heading label that build stores in `parts`.
    if (!def.heading.isEmpty())
        page.push_back(part(kHeading));
    page.push_back(inputsPlace(def));
    page.push_back(resultsRow(def));
    for (const GradeTable *table : ownGrades(def))
        if (table->ownRow)
            page.push_back(framedIf(table->group, table->caption, part(table->label)));
    // kButtons is a layout, not a widget; the arrangement's layout lookup gives it the cycle's
    // button row.
    if (!def.calcName.isEmpty())
        page.push_back(part(kButtons));
    if (!def.resetName.isEmpty())
        page.push_back(row({stretch(0), part(def.resetName), stretch(0)}));
    if (!def.percentGroup.isEmpty())
        page.push_back(part(def.percentGroup));
    // The declaration's extra places come after everything the kit places, and a stretch closes
    // the column.
    page.insert(page.end(), def.below.begin(), def.below.end());
    page.push_back(stretch(0));
    return column(std::move(page));
}

// `parts` holds widgets only the arrangement looks up (heading, percent panel, blocks), while
// `controls_` holds every control later found by name. The arrangement's lookup tries `parts`
// first, then the controls.
void Page::build(QWidget *host)
{
    // Every part first, none of them placed yet.
    std::map<QString, QWidget *> parts;
    if (!def_.heading.isEmpty()) {
        QLabel *heading = makeLabel(def_.headingName, def_.heading);
        applyLook(heading, Look::pageHeading);
        heading->setWordWrap(true);
        parts[kHeading] = heading;
    }
    for (const Input &input : def_.inputs)
        makeInput(input);

    if (!def_.resultLabel.isEmpty()) {
        // The result label's width is fixed once from its starting text and every conclusion text.
        // For example, a hint width of 250 and a conclusion 400 wide with a zero margin give
        // max(300, 250, 400 + 0 + 8) = 408, below the 860 cap.
        result_ = makeResultLabel(def_.resultLabel, def_.resultStart, def_.resultLook);
        // As wide as the widest text it can show (its text at start, each
        // conclusion), from the start: the box keeps its width whatever it
        // shows, or when it is emptied.
        int widest = std::max(300, result_->sizeHint().width());
        for (const Conclusion &c : def_.conclusions)
            widest = std::max(widest, result_->fontMetrics().horizontalAdvance(c.text) + 2 * result_->margin() + 8);
        result_->setMinimumWidth(std::min(widest, kWidestResult));
        controls_[def_.resultLabel] = result_;
    }
    if (!def_.totalLabel.isEmpty()) {
        total_ = makeResultLabel(def_.totalLabel, QString(), def_.totalLook);
        // The total label keeps a minimum size even while it is empty.
        total_->setMinimumSize(120, 44);
        controls_[def_.totalLabel] = total_;
    }
    for (const GradeTable *table : ownGrades(def_)) {
        QLabel *grade = makeResultLabel(table->label, QString(), table->look);
        // A grade on its own row is wider (500) than one sharing the results row (200).
        grade->setMinimumWidth(table->ownRow ? 500 : 200);
        if (table->centred)
            grade->setAlignment(Qt::AlignCenter);
        controls_[table->label] = grade;
    }
    for (const FormulaResult &formula : def_.formulas) {
        if (formula.placedByPage)
            continue;
        QLabel *value = makeResultLabel(formula.label, QString(), formula.look);
        value->setMinimumWidth(200);
        controls_[formula.label] = value;
    }

    QHBoxLayout *buttons = nullptr;
    if (!def_.calcName.isEmpty()) {
        // The cycle owns the calculate and again buttons and calls calculate() or again(); its
        // button row is the layout that kButtons resolves to.
        cycle_ = new CalcCycle(
            this, def_.calcName, def_.calcText, def_.againName, def_.againText, [this] { calculate(); },
            [this] { again(); });
        buttons = cycle_->row();
    }
    if (!def_.resetName.isEmpty()) {
        QPushButton *reset = makeButton(def_.resetName, def_.resetText);
        reset->setMinimumSize(100, 32);
        // Reset is run through runHandler with the button it came from, as the calculate and again
        // callbacks are run by the cycle.
        connect(reset, &QPushButton::clicked, this, [this, reset] { runHandler([this] { this->reset(); }, reset); });
        controls_[def_.resetName] = reset;
    }

    if (!def_.percentGroup.isEmpty()) {
        QGroupBox *panel = makeGroup(def_.percentGroup, percentCaption());
        auto *rows = new QGridLayout(panel);
        // Only conclusions with a bar name get a row, and bars_ and values_ are filled together,
        // so index i in one matches index i in the other.
        int r = 0;
        for (const Conclusion &c : def_.conclusions) {
            if (c.barName.isEmpty())
                continue;
            rows->addWidget(makeLabel(c.captionName, c.caption), r, 0);
            auto *bar = new QProgressBar;
            bar->setObjectName(c.barName);
            bar->setRange(0, 100);
            bar->setValue(0);
            bar->setTextVisible(false);
            rows->addWidget(bar, r, 1);
            QLabel *value = makeLabel(c.valueName, QString());
            applyLook(value, Look::share);
            value->setMinimumWidth(40);
            rows->addWidget(value, r, 2);
            bars_.push_back(bar);
            values_.push_back(value);
            ++r;
        }
        // Column 1, the bars, takes all extra width, while the captions and percent values keep
        // their size.
        rows->setColumnStretch(1, 1);
        parts[def_.percentGroup] = panel;
        controls_[def_.percentGroup] = panel;
    }

    // Each block is made with the screen and placed by its name.
    for (const Block &block : def_.blocks)
        parts[block.name] = block.make(screen_);

    // Then each placed once, where the arrangement says.
    const auto made = arrange(
        host, def_.layout ? *def_.layout : standardLayout(def_),
        [&](const QString &name) -> QWidget * {
            // Names not among the parts fall back to the controls, such as inputs and result
            // labels.
            const auto found = parts.find(name);
            return found != parts.end() ? found->second : control(name);
        },
        [&](const QString &name) -> QLayout * { return name == kButtons ? buttons : nullptr; });
    // Widgets the arrangement itself made, such as frames, become reachable by name unless a
    // control already has that name.
    for (const auto &[name, widget] : made)
        if (!controls_.count(name))
            controls_[name] = widget;
    // Focus hints are attached only when the arrangement made the widget named by inputGroup.
    if (def_.hintsOnFocus)
        if (const auto group = made.find(def_.inputGroup); group != made.end())
            screen_.hintsOnFocusInto(group->second);
    // react() uses selector(choice) without checking for null, so a reaction on anything but a
    // selector is refused here at build time.
    for (const calc::Reaction &reaction : def_.reactions)
        if (!selector(reaction.choice))
            throw std::logic_error("a reaction listens to a control that is not a selector: " +
                                   reaction.choice.toStdString());
    // Applies each input's enabledWhen condition to the starting values before the page is shown.
    updateEnabled();
    declareCopy(host, [this] { return copyItems(); });
}

QLabel *Page::makeResultLabel(const QString &name, const QString &start, Look look)
{
    QLabel *label = makeLabel(name, start);
    applyLook(label, look);
    // Keeps empty result labels one line high so the layout does not jump when text arrives.
    label->setMinimumHeight(24);
    return label;
}

QWidget *Page::makeInput(const Input &input)
{
    QWidget *control = nullptr;
    // Controls are made without a parent; the arrangement places them and reparents them.
    QWidget *owner = nullptr; // placed by the arrangement
    switch (input.kind) {
    case InputKind::Selector: {
        auto *selector = makeSelector(screen_, input.name, itemTexts(input.items), input.prompt, input.hint, owner);
        // A width of 0 or less keeps the selector's default content length.
        if (input.width > 0)
            selector->setContentsLength(input.width);
        if (input.keepName != KeepName::no)
            selector->keepName(input.keepName == KeepName::shortened);
        connect(selector, &Selector::choiceChanged, this, [this, name = input.name] { onInputChanged(name); });
        control = selector;
        break;
    }
    case InputKind::Check: {
        // A caption wider than a column's usual width wraps onto lines.
        const bool wide =
            QFontMetrics(QApplication::font()).horizontalAdvance(input.caption) > WrapCheckBox::kPreferredTextWidth;
        auto *box = input.wrap || wide ? new WrapCheckBox(input.caption, owner) : new QCheckBox(input.caption, owner);
        box->setObjectName(input.name);
        if (!input.hint.isEmpty())
            screen_.addHint(box, input.hint);
        connect(box, &QCheckBox::toggled, this, [this, name = input.name] { onInputChanged(name); });
        control = box;
        break;
    }
    case InputKind::Field: {
        // A field starts with its prompt as its text, and restorePrompts puts the prompt back the
        // same way.
        auto *field = new QLineEdit(input.prompt, owner);
        field->setObjectName(input.name);
        declarePrompt(field, input.prompt);
        if (!input.hint.isEmpty())
            screen_.addHint(field, input.hint);
        connect(field, &QLineEdit::textChanged, this, [this, name = input.name] { onInputChanged(name); });
        control = field;
        break;
    }
    case InputKind::CheckList: {
        auto *list = new QListWidget(owner);
        list->setObjectName(input.name);
        // Rows as wide as the list, long ones wrapped onto lines.
        list->setWordWrap(true);
        list->setResizeMode(QListView::Adjust);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Each row starts unchecked; heading rows then lose the enabled and checkable flags, so
        // they show as captions that cannot be ticked.
        for (const Item &item : input.items) {
            auto *row = new QListWidgetItem(item.text, list);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(Qt::Unchecked);
            if (item.heading)
                row->setFlags(row->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
        }
        if (!input.hint.isEmpty())
            screen_.addHint(list, input.hint);
        // itemChanged also fires when a row's check state changes, so ticking a row counts as a
        // change of the input.
        connect(list, &QListWidget::itemChanged, this, [this, name = input.name] { onInputChanged(name); });
        control = list;
        break;
    }
    }
    // The declared starting state; updateEnabled later overrides it for inputs that have an
    // enabledWhen.
    control->setEnabled(input.enabled);
    controls_[input.name] = control;
    // inputs_ follows def_.inputs index for index; reading, updateEnabled, nameField and
    // restorePrompts all rely on this.
    inputs_.push_back(control);
    return control;
}

PageReading Page::reading() const
{
    // One state per input, built by its kind. The static_casts hold because makeInput created the
    // widget for that same kind.
    std::vector<InputState> states;
    states.reserve(inputs_.size());
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        InputState s;
        QWidget *w = inputs_[i];
        s.enabled = w->isEnabled();
        switch (def_.inputs[i].kind) {
        case InputKind::Selector:
            // A selector gives both its position and its shown text, so rules can read either.
            s.choice = static_cast<Selector *>(w)->position();
            s.text = controlText(w, def_.inputs[i].name);
            break;
        case InputKind::Check:
            s.ticked = static_cast<QCheckBox *>(w)->isChecked();
            break;
        case InputKind::Field:
            s.text = controlText(w, def_.inputs[i].name);
            break;
        case InputKind::CheckList: {
            auto *list = static_cast<QListWidget *>(w);
            for (int r = 0; r < list->count(); ++r)
                s.rows.push_back(list->item(r)->checkState() == Qt::Checked);
            break;
        }
        }
        states.push_back(std::move(s));
    }
    return PageReading(def_.inputs, std::move(states));
}

// Counters are read with one slot per conclusion, the basis for writeConclusion and fillPercent.
std::vector<double> Page::counters() const { return reading().counters(static_cast<int>(def_.conclusions.size())); }

// The rule gives no value when the page cannot be totalled, and writeTotal then clears the total.
std::optional<long long> Page::total() const { return def_.rule(reading()); }

// A field with validation whose text does not read as a number reports its whenEmpty message;
// fields without such a message are left to the formulas.
void Page::checkFields() const
{
    const PageReading read = reading();
    for (const Input &input : def_.inputs)
        if (input.valid && !read.number(input.name) && !input.valid->whenEmpty.isEmpty())
            showError(input.valid->whenEmpty);
}

// Inputs without a condition keep whatever enabled state they have.
void Page::updateEnabled()
{
    const PageReading read = reading();
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        if (const Condition &when = def_.inputs[i].enabledWhen)
            inputs_[i]->setEnabled(when(read));
}

void Page::react(const QString &choice)
{
    // With no row for the selector's position, no target changes. Row texts pair with targets by
    // index.
    for (const calc::Reaction &reaction : def_.reactions)
        if (reaction.choice == choice)
            if (const calc::Reaction::Row *row = calc::rowFor(reaction, selector(choice)->position()))
                for (qsizetype i = 0; i < reaction.targets.size(); ++i)
                    setControlText(control(reaction.targets[i]), reaction.targets[i], row->texts[i]);
}

// A failing calculation names its field before the error goes on to the caller.
void Page::calculate()
{
    try {
        checkFields();
        // Every formula before anything changes: one that raises leaves the
        // page as it was.
        const std::vector<FormulaShown> formulas = evaluateFormulas();
        for (Phase phase : phases_)
            runPhase(phase, formulas);
    } catch (AppError &error) {
        nameField(error);
        throw;
    }
}

// A field the error already names is kept; otherwise the first number field whose text the error
// reports as not a number is named.
void Page::nameField(AppError &error) const
{
    if (!error.field().isEmpty())
        return;
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const Input &input = def_.inputs[i];
        if (input.kind == InputKind::Field && error.saysNotANumber(controlText(inputs_[i], input.name))) {
            error.setField(input.name);
            return;
        }
    }
}

void Page::runPhase(Phase phase, const std::vector<FormulaShown> &formulas)
{
    switch (phase) {
    case Phase::ShowAgain:
        showAgain();
        break;
    case Phase::Conclusion:
        writeConclusion();
        break;
    case Phase::Percent:
        fillPercent();
        break;
    case Phase::Total:
        writeTotal();
        break;
    case Phase::Grades:
        writeGrades();
        break;
    case Phase::Formulas:
        writeFormulas(formulas);
        break;
    }
}

void Page::writeConclusion()
{
    if (!result_)
        return;
    // Without a strict leader among the counters, the result keeps its current text.
    if (const auto leader = strictLeader(counters()))
        result_->setText(def_.conclusions[static_cast<std::size_t>(*leader)].text);
}

void Page::fillPercent()
{
    if (values_.empty())
        return;
    // The shares are rounded by shownShare and written as text. Each bar then reads its value back
    // from that text, clamped to 0–100, so bar and number always agree.
    const std::vector<double> share = shares(counters());
    std::vector<int> shown;
    for (double s : share)
        shown.push_back(shownShare(s));
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i]->setText(intText(shown[i]));
    for (std::size_t i = 0; i < bars_.size(); ++i)
        setBar(bars_[i], std::clamp(readInt(values_[i]->text()), 0, 100));
}

void Page::writeTotal()
{
    if (!total_)
        return;
    // No total value clears the label rather than leaving a stale number.
    if (const auto value = total())
        total_->setText(def_.format.text(*value, decimalSeparator()));
    else
        total_->setText(QString());
}

void Page::writeGrades()
{
    // All grade tables are written, including those that share the result's or total's label.
    const auto value = total();
    for (const GradeTable &table : def_.grades) {
        QLabel *shown = label(table.label);
        const Grade *grade = value ? table.gradeOf(static_cast<double>(*value)) : nullptr;
        // When there is a total but no band matches, the old text stays; only a missing total
        // clears it.
        if (!grade) {
            if (!value)
                shown->setText(QString());
            continue;
        }
        shown->setText(grade->text);
        // The colour is set only when the grade has one; an earlier colour is otherwise left on
        // the label.
        if (grade->colour)
            setTextColour(shown, QColor::fromRgb(*grade->colour));
    }
}

std::vector<FormulaShown> Page::evaluateFormulas() const
{
    std::vector<FormulaShown> shown;
    // A page with no formulas skips reading its inputs entirely.
    if (def_.formulas.empty())
        return shown;
    const PageReading read = reading();
    calc::Values values(read);
    for (const FormulaResult &formula : def_.formulas)
        shown.push_back(shownOf(formula, values));
    return shown;
}

void Page::writeFormulas(const std::vector<FormulaShown> &shown)
{
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const FormulaResult &formula = def_.formulas[i];
        QLabel *value = label(formula.label);
        // A result with a grade also writes the grade's text to its verdict label and may restyle
        // the value.
        if (const Grade *grade = shown[i].grade) {
            if (grade->look)
                applyLook(value, *grade->look);
            setText(formula.verdict.label, grade->text);
        }
        value->setText(shown[i].text);
    }
}

void Page::clearFormulas()
{
    for (const FormulaResult &formula : def_.formulas) {
        label(formula.label)->setText(QString());
        // Verdict labels are cleared only when the formula declares one.
        if (!formula.verdict.label.isEmpty())
            setText(formula.verdict.label, QString());
    }
}

void Page::restorePrompts()
{
    // Selectors are reset without a signal blocker, so resetting_ is what keeps onInputChanged
    // from reacting to them.
    resetting_ = true;
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const Input &input = def_.inputs[i];
        // The prompt shown after a restart may differ from the starting one when againPrompt is
        // declared.
        const QString prompt = input.againPrompt.isEmpty() ? input.prompt : input.againPrompt;
        QWidget *w = inputs_[i];
        switch (input.kind) {
        case InputKind::Selector:
            static_cast<Selector *>(w)->showPrompt(prompt);
            break;
        case InputKind::Check: {
            auto *box = static_cast<QCheckBox *>(w);
            const QSignalBlocker blocker(box);
            box->setChecked(false);
            break;
        }
        case InputKind::Field: {
            auto *field = static_cast<QLineEdit *>(w);
            const QSignalBlocker blocker(field);
            field->setText(prompt);
            break;
        }
        case InputKind::CheckList: {
            auto *list = static_cast<QListWidget *>(w);
            const QSignalBlocker blocker(list);
            for (int r = 0; r < list->count(); ++r)
                list->item(r)->setCheckState(Qt::Unchecked);
            break;
        }
        }
    }
    resetting_ = false;
}

void Page::again()
{
    // Unlike reset, again also brings back the calculate button and clears the conclusion, the
    // percent values and the bars.
    showCalculate();
    restorePrompts();
    if (result_)
        result_->setText(QString());
    if (total_)
        total_->setText(QString());
    for (const GradeTable &table : def_.grades)
        label(table.label)->setText(QString());
    clearFormulas();
    for (QLabel *value : values_)
        value->setText(QString());
    for (QProgressBar *bar : bars_)
        setBar(bar, 0);
    updateEnabled();
    emit restarted();
}

void Page::reset()
{
    // Reset clears the inputs, the total, the grades and the formulas, but leaves the conclusion
    // and the percentages as they were.
    restorePrompts();
    if (total_)
        total_->setText(QString());
    for (const GradeTable &table : def_.grades)
        label(table.label)->setText(QString());
    clearFormulas();
    updateEnabled();
    emit restarted();
}

void Page::refresh()
{
    // Live pages recompute only total, grades and formulas on each change, not the conclusion or
    // the percentages.
    writeTotal();
    writeGrades();
    writeFormulas(evaluateFormulas());
}

void Page::onInputChanged(const QString &input)
{
    // Changes made by restorePrompts itself are ignored.
    if (resetting_)
        return;
    runHandler([this, &input] {
        try {
            if (def_.live)
                refresh();
            // Enable states are recomputed before reactions run, then `changed` is emitted only
            // when none of these steps throws.
            updateEnabled();
            react(input);
        } catch (AppError &error) {
            // The user is at the input that changed, maybe typing: the
            // focus stays where it is.
            error.setField(QString());
            throw;
        }
        emit changed();
    });
}

// Each typed lookup gives null for an unknown name or a control of another type.
Selector *Page::selector(const QString &name) const { return qobject_cast<Selector *>(control(name)); }
QCheckBox *Page::check(const QString &name) const { return qobject_cast<QCheckBox *>(control(name)); }
QLineEdit *Page::field(const QString &name) const { return qobject_cast<QLineEdit *>(control(name)); }
QListWidget *Page::checkList(const QString &name) const { return qobject_cast<QListWidget *>(control(name)); }
QLabel *Page::label(const QString &name) const { return qobject_cast<QLabel *>(control(name)); }

QWidget *Page::control(const QString &name) const
{
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

void Page::setEnabled(const QString &input, bool enabled)
{
    // An unknown name is ignored.
    if (QWidget *w = control(input))
        w->setEnabled(enabled);
}

void Page::setText(const QString &name, const QString &text)
{
    // Text goes only to a label; any other control or an unknown name is left alone.
    if (QLabel *l = label(name))
        l->setText(text);
}

void Page::showAgain()
{
    // A page without a calculate button has no cycle, so both button swaps do nothing.
    if (cycle_)
        cycle_->showAgain();
}

void Page::showCalculate()
{
    if (cycle_)
        cycle_->showCalculate();
}

} // namespace tes::kit
