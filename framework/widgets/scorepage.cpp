/*
 * Builds score pages from selector declarations. ScoreSelectors makes each selector in its own
 * group on a shared grid and turns the shown positions into points. LiveScorePage recomputes its
 * total on every choice change and clears it on reset. CalcScorePage writes its total and grade
 * through a CalcCycle on Calculate and clears them on Again. Totals always come from the page's
 * rule over the points the selectors show now, never from a running sum.
 */
#include "framework/widgets/scorepage.h"

#include "framework/core/numbers.h"
#include "framework/widgets/calccycle.h"
#include "framework/widgets/errordisplay.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/selector.h"
#include "framework/widgets/style.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tes {

// A selector with no choice counts as zero: {2, nullopt, 3} sums to 5.
int sumOfPoints(const std::vector<std::optional<int>> &points)
{
    int sum = 0;
    for (const auto &p : points)
        sum += p.value_or(0);
    return sum;
}

// `defs_` is copied and `selectors_` is filled in the same order, so points() can read defs_[s]
// for selector s.
ScoreSelectors::ScoreSelectors(SectionScreen &screen, QWidget *parent, const std::vector<ScoreSelector> &defs)
    : QObject(parent), defs_(defs), grid_(new QGridLayout)
{
    for (const ScoreSelector &sd : defs_) {
        QGroupBox *group = makeGroup(sd.groupName, sd.groupCaption, parent);
        auto *inner = new QVBoxLayout(group);
        auto *selector = makeSelector(screen, sd.name, itemTexts(sd.items), sd.prompt, sd.hint, group);
        inner->addWidget(selector);
        grid_->addWidget(group, sd.row, sd.column, 1, sd.columnSpan);
        selectors_.push_back(selector);
        // Forwards each selector's change as this object's own signal, which the pages connect to.
        connect(selector, &Selector::choiceChanged, this, &ScoreSelectors::choiceChanged);
    }
    // The grid's columns share the page's width equally, so that a group
    // spanning two columns of four stands centred under two columns of two.
    int columns = 0;
    // The column count is the furthest right edge: a group at column 0 spanning 2 and one at
    // column 2 spanning 2 give 4 columns.
    for (const ScoreSelector &sd : defs_)
        columns = std::max(columns, sd.column + sd.columnSpan);
    for (int c = 0; c < columns; ++c)
        grid_->setColumnStretch(c, 1);
}

std::vector<std::optional<int>> ScoreSelectors::points() const
{
    std::vector<std::optional<int>> points;
    for (std::size_t s = 0; s < selectors_.size(); ++s) {
        // Any position outside the items counts as no choice: with three items, position -1 or 3
        // gives nullopt.
        const int pos = selectors_[s]->position();
        const auto &items = defs_[s].items;
        points.push_back(pos >= 0 && pos < static_cast<int>(items.size()) ? std::optional(items[pos].points)
                                                                          : std::nullopt);
    }
    return points;
}

void ScoreSelectors::showPrompts(const QStringList &againPrompts)
{
    for (std::size_t s = 0; s < selectors_.size(); ++s) {
        const auto i = static_cast<qsizetype>(s);
        // Where `againPrompts` is shorter than the selectors, the rest fall back to their declared
        // prompts: with two again-prompts and three selectors, the third gets defs_[2].prompt.
        selectors_[s]->showPrompt(i < againPrompts.size() ? againPrompts[i] : defs_[s].prompt);
    }
}

namespace {
QLabel *totalLabel(const QString &name)
{
    QLabel *total = makeLabel(name, QString());
    total->setAlignment(Qt::AlignCenter);
    setTextColour(total, colour::kRed);
    setFontStyle(total, 32, true);
    total->setMinimumSize(120, 44);
    return total;
}

// The layout built on `group` installs itself there, so the group holds `content`.
QGroupBox *framed(const QString &name, const QString &caption, QWidget *content)
{
    QGroupBox *group = makeGroup(name, caption);
    (new QVBoxLayout(group))->addWidget(content);
    return group;
}
} // namespace

LiveScorePage::LiveScorePage(SectionScreen &screen, QWidget *page, LiveScoreDef def)
    : QObject(page), def_(std::move(def))
{
    layout_ = new QVBoxLayout(page);
    selectors_ = new ScoreSelectors(screen, page, def_.selectors);
    layout_->addLayout(selectors_->grid());
    // The total is rewritten after every choice change, through runHandler like the reset button.
    connect(selectors_, &ScoreSelectors::choiceChanged, this, [this] { runHandler([this] { showTotal(); }); });

    total_ = totalLabel(def_.totalLabelName);
    QGroupBox *totalGroup = framed(def_.totalGroupName, def_.totalGroupCaption, total_);
    reset_ = makeButton(def_.resetName, def_.resetText);
    reset_->setMinimumSize(def_.resetSize);
    auto *totalRow = new QHBoxLayout;
    totalRow->addStretch();
    // Below stacks the group and button centred in a column; Beside puts them in a row. Either way
    // the stretches on both sides centre them.
    if (def_.resetPlace == LiveScoreDef::ResetPlace::Below) {
        auto *column = new QVBoxLayout;
        column->addWidget(totalGroup, 0, Qt::AlignHCenter);
        column->addWidget(reset_, 0, Qt::AlignHCenter);
        totalRow->addLayout(column);
    } else {
        totalRow->addWidget(totalGroup);
        totalRow->addWidget(reset_);
    }
    totalRow->addStretch();
    layout_->addLayout(totalRow);
    connect(reset_, &QPushButton::clicked, this, [this] { runHandler([this] { reset(); }); });
}

// Recomputed from the points on each call; nothing is cached.
int LiveScorePage::total() const { return def_.rule(selectors_->points()); }

void LiveScorePage::showTotal()
{
    const int value = total();
    // The label is written before the signal, so listeners already see the new text.
    total_->setText(intText(value));
    emit totalShown(value);
}

void LiveScorePage::reset()
{
    // Restores the start prompts, since no again-prompts are given. It emits no totalShown.
    selectors_->showPrompts();
    total_->setText(QString());
}

CalcScorePage::CalcScorePage(SectionScreen &screen, QWidget *page, CalcScoreDef def)
    : QObject(page), def_(std::move(def))
{
    layout_ = new QVBoxLayout(page);
    selectors_ = new ScoreSelectors(screen, page, def_.selectors);
    layout_->addLayout(selectors_->grid());

    auto *results = new QHBoxLayout;
    results->addStretch();
    // With no total label name, `total_` stays null, which calculate() and again() check.
    if (!def_.totalLabelName.isEmpty()) {
        total_ = totalLabel(def_.totalLabelName);
        results->addWidget(framed(def_.totalGroupName, def_.totalGroupCaption, total_));
    }
    grade_ = makeLabel(def_.gradeLabelName, QString());
    setTextColour(grade_, colour::kRed);
    setFontStyle(grade_, 16, true);
    grade_->setMinimumWidth(300);
    results->addWidget(framed(def_.gradeGroupName, def_.gradeGroupCaption, grade_));
    results->addStretch();
    layout_->addLayout(results);

    cycle_ = new CalcCycle(
        this, def_.calcName, def_.calcText, def_.againName, def_.againText, [this] { calculate(); },
        [this] { again(); });
    layout_->addLayout(cycle_->row());
}

int CalcScorePage::total() const { return def_.rule(selectors_->points()); }

void CalcScorePage::calculate()
{
    // Buttons are swapped before the total is computed, so if the rule raises, Again is already
    // showing.
    cycle_->showAgain();
    const int value = total();
    if (total_)
        total_->setText(intText(value));
    // A total in no grade band leaves the grade label as it is.
    if (const auto text = gradeOf(def_.grades, value))
        grade_->setText(*text);
}

void CalcScorePage::again()
{
    cycle_->showCalculate();
    selectors_->showPrompts(def_.againPrompts);
    if (total_)
        total_->setText(QString());
    grade_->setText(QString());
}

} // namespace tes
