/*
 * Builds a kit page of check boxes grouped in stages, with a gap between stages and only the first
 * stage enabled. Each click asks climb for the stage that the ladder rules reach from the current
 * reading, the clicked box and the stage reached so far. A result enables the stages up to it,
 * disables the rest and shows the reached stage's text in the stage label. The page's restart
 * returns to stage 0, disables the later stages and empties the label.
 */
#include "framework/widgets/ladderpage.h"

#include "framework/widgets/errordisplay.h"
#include "framework/widgets/pagekit.h"

#include <QCheckBox>
#include <QLabel>

namespace tes::kit {

LadderPage::LadderPage(SectionScreen &screen, QWidget *host, LadderDef ladder, QLabel *stageLabel)
    : QObject(host), ladder_(std::move(ladder)), label_(stageLabel)
{
    std::vector<Input> inputs;
    std::vector<Place> gaps; // a small gap between stages
    int row = 0;
    for (std::size_t s = 0; s < ladder_.stages.size(); ++s) {
        if (s > 0)
            gaps.push_back(cell(gap(10), row++, 0));
        for (const auto &[name, caption] : ladder_.stages[s])
            inputs.push_back({.kind = InputKind::Check,
                              .name = name,
                              .caption = caption,
                              .row = row++,
                              .enabled = s == 0,
                              .wrap = true});
    }
    page_ = new Page(screen, host,
                     {
                         .inputs = std::move(inputs),
                         .inputGroup = ladder_.group,
                         .inputGroupCaption = ladder_.caption,
                         .live = true,
                         .resetName = ladder_.reset,
                         .resetText = ladder_.resetText,
                         .inputCells = std::move(gaps),
                     });
    connect(page_, &Page::restarted, this, &LadderPage::restart);
    for (const auto &stage : ladder_.stages)
        for (const auto &[name, caption] : stage)
            connect(page_->check(name), &QCheckBox::clicked, this,
                    [this, name = name] { runHandler([this, &name] { clicked(name); }); });
}

void LadderPage::clicked(const QString &box)
{
    const PageReading reading = page_->reading();
    const std::optional<int> stage = climb(ladder_.rules, {reading, box}, reached_);
    // When climb gives no stage, the reached stage, the enabled boxes and the label stay as they
    // are.
    if (!stage)
        return;
    reached_ = *stage;
    enableReachedStages();
    if (reached_ > 0)
        label_->setText(ladder_.texts.at(reached_ - 1));
}

void LadderPage::enableReachedStages()
{
    for (std::size_t s = 1; s < ladder_.stages.size(); ++s)
        for (const auto &[name, caption] : ladder_.stages[s])
            page_->setEnabled(name, static_cast<int>(s) <= reached_);
}

void LadderPage::restart()
{
    reached_ = 0;
    enableReachedStages();
    label_->setText(QString());
}

} // namespace tes::kit
