/*
 * Builds a page from a TallyPageDef and tallies its selectors' choices into one counter per
 * conclusion. The constructor lays out the heading, the selector grid, the result group, the
 * Calculate/Again row and, when a percent group is named, the percent panel. It keeps selectors,
 * value labels and bars in vectors indexed like def_'s selectors and conclusions. calculate reads
 * counters() from the current choices, writes the strict leader's text and fills the panel; again
 * restores prompts and empties the results.
 */
#include "framework/widgets/tallypage.h"

#include "framework/core/numbers.h"
#include "framework/widgets/calccycle.h"
#include "framework/widgets/errordisplay.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/selector.h"
#include "framework/widgets/style.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tes {

TallyPage::TallyPage(SectionScreen &screen, QWidget *page, TallyPageDef def) : QObject(page), def_(std::move(def))
{
    layout_ = new QVBoxLayout(page);
    if (!def_.heading.isEmpty()) {
        QLabel *heading = makeLabel(def_.headingName, def_.heading);
        setTextColour(heading, colour::kMaroon);
        setFontStyle(heading, 19, true);
        heading->setWordWrap(true);
        layout_->addWidget(heading);
    }

    QGroupBox *inputs = makeGroup(def_.inputGroupName, def_.inputGroupCaption);
    auto *grid = new QGridLayout(inputs);
    // Selectors fill column by column: 5 selectors in 2 columns give perColumn (5+2-1)/2 = 3, so
    // selectors 0–2 go in column 0 and 3–4 in column 1; columns must be at least 1.
    const int perColumn = (static_cast<int>(def_.selectors.size()) + def_.columns - 1) / def_.columns;
    for (int i = 0; i < static_cast<int>(def_.selectors.size()); ++i) {
        const TallySelector &sd = def_.selectors[i];
        auto *selector = makeSelector(screen, sd.name, itemTexts(sd.items), sd.prompt, sd.hint, inputs);
        grid->addWidget(selector, i % perColumn, i / perColumn);
        selectors_.push_back(selector);
    }
    layout_->addWidget(inputs);
    if (def_.hintsOnFocus)
        screen.hintsOnFocusInto(inputs);

    QGroupBox *resultGroup = makeGroup(def_.resultGroupName, def_.resultGroupCaption);
    auto *resultLayout = new QVBoxLayout(resultGroup);
    result_ = makeLabel(def_.resultLabelName, def_.resultLabelStart);
    setTextColour(result_, colour::kRed);
    setFontStyle(result_, 16, true);
    result_->setMinimumHeight(24);
    resultLayout->addWidget(result_);
    layout_->addWidget(resultGroup);

    // The cycle's buttons call back into this page through these lambdas.
    cycle_ = new CalcCycle(
        this, def_.calcName, def_.calcText, def_.againName, def_.againText, [this] { calculate(); },
        [this] { again(); });
    layout_->addLayout(cycle_->row());

    if (!def_.percentGroupName.isEmpty()) {
        QGroupBox *panel = makeGroup(def_.percentGroupName, kPercentCaption);
        auto *rows = new QGridLayout(panel);
        for (int i = 0; i < static_cast<int>(def_.conclusions.size()); ++i) {
            const Conclusion &c = def_.conclusions[i];
            rows->addWidget(makeLabel(c.captionName, c.caption), i, 0);
            auto *bar = new QProgressBar;
            bar->setObjectName(c.barName);
            bar->setRange(0, 100);
            bar->setValue(0);
            bar->setTextVisible(false);
            rows->addWidget(bar, i, 1);
            QLabel *value = makeLabel(c.valueName, QString());
            setTextColour(value, colour::kRed);
            setFontStyle(value, 0, true);
            value->setMinimumWidth(40);
            rows->addWidget(value, i, 2);
            bars_.push_back(bar);
            values_.push_back(value);
        }
        rows->setColumnStretch(1, 1);
        layout_->addWidget(panel);
    }
    layout_->addStretch();
}

std::vector<double> TallyPage::counters() const
{
    std::vector<double> counts(def_.conclusions.size(), 0.0);
    for (std::size_t s = 0; s < selectors_.size(); ++s) {
        const int pos = selectors_[s]->position();
        // A selector showing a prompt, or a text that is no item, gives -1 and adds no votes.
        if (pos < 0 || pos >= static_cast<int>(def_.selectors[s].items.size()))
            continue;
        // Each vote adds its weight to the counter it names, so vote.counter must index
        // def_.conclusions.
        for (const Vote &vote : def_.selectors[s].items[pos].votes)
            counts[vote.counter] += vote.weight;
    }
    return counts;
}

void TallyPage::calculate()
{
    cycle_->showAgain();
    const std::vector<double> counts = counters();
    // With no strict leader the result label keeps the text it had.
    if (const auto leader = strictLeader(counts))
        result_->setText(def_.conclusions[*leader].text);
    // values_ is empty when the page has no percent panel, and fill is then skipped.
    if (!values_.empty())
        fill();
}

void TallyPage::fill()
{
    const std::vector<double> share = shares(counters());
    std::vector<int> shown;
    for (double s : share)
        shown.push_back(shownShare(s));
    for (std::size_t i = 0; i < shown.size(); ++i)
        values_[i]->setText(intText(shown[i]));
    // Each bar reads back the figure just written to its label, so bar and label show the same
    // number, clamped into the bar's 0–100 range.
    for (std::size_t i = 0; i < shown.size(); ++i)
        bars_[i]->setValue(std::clamp(readInt(values_[i]->text()), 0, 100));
}

void TallyPage::again()
{
    cycle_->showCalculate();
    for (std::size_t s = 0; s < selectors_.size(); ++s) {
        const TallySelector &sd = def_.selectors[s];
        // An empty againPrompt falls back to the start prompt; showPrompt emits nothing, so the
        // reset sends no choiceChanged.
        selectors_[s]->showPrompt(sd.againPrompt.isEmpty() ? sd.prompt : sd.againPrompt);
    }
    result_->setText(QString());
    for (QLabel *value : values_)
        value->setText(QString());
    for (QProgressBar *bar : bars_)
        bar->setValue(0);
}

} // namespace tes
