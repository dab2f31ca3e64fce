#include "framework/widgets/scorepage.h"

#include "framework/core/numbers.h"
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

int sumOfPoints(const std::vector<std::optional<int>> &points)
{
    int sum = 0;
    for (const auto &p : points)
        sum += p.value_or(0);
    return sum;
}

LiveScorePage::LiveScorePage(SectionScreen &screen, QWidget *page, LiveScoreDef def)
    : QObject(page), def_(std::move(def))
{
    layout_ = new QVBoxLayout(page);
    groups_ = new QGridLayout;
    for (const ScoreSelector &sd : def_.selectors) {
        QGroupBox *group = makeGroup(sd.groupName, sd.groupCaption);
        auto *inner = new QVBoxLayout(group);
        QStringList items;
        for (const ScoreItem &item : sd.items)
            items << item.text;
        auto *selector = new Selector(sd.name, items, sd.prompt, group);
        if (!sd.hint.isEmpty())
            screen.addHint(selector, sd.hint);
        inner->addWidget(selector);
        groups_->addWidget(group, sd.row, sd.column, 1, sd.columnSpan);
        selectors_.push_back(selector);
        connect(selector, &Selector::choiceChanged, this, [this] { runHandler([this] { showTotal(); }); });
    }
    // The grid's columns share the page's width equally, so that a group
    // spanning two columns of four stands centred under two columns of two.
    int columns = 0;
    for (const ScoreSelector &sd : def_.selectors)
        columns = std::max(columns, sd.column + sd.columnSpan);
    for (int c = 0; c < columns; ++c)
        groups_->setColumnStretch(c, 1);
    layout_->addLayout(groups_);

    QGroupBox *totalGroup = makeGroup(def_.totalGroupName, def_.totalGroupCaption);
    auto *totalLayout = new QVBoxLayout(totalGroup);
    total_ = makeLabel(def_.totalLabelName, QString());
    total_->setAlignment(Qt::AlignCenter);
    setTextColour(total_, colour::kRed);
    setFontStyle(total_, 32, true);
    total_->setMinimumSize(120, 44);
    totalLayout->addWidget(total_);
    reset_ = makeButton(def_.resetName, def_.resetText);
    reset_->setMinimumSize(def_.resetSize);
    auto *totalRow = new QHBoxLayout;
    totalRow->addStretch();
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

int LiveScorePage::total() const
{
    std::vector<std::optional<int>> points;
    for (std::size_t s = 0; s < selectors_.size(); ++s) {
        const int pos = selectors_[s]->position();
        const auto &items = def_.selectors[s].items;
        points.push_back(pos >= 0 && pos < static_cast<int>(items.size()) ? std::optional(items[pos].points)
                                                                          : std::nullopt);
    }
    return def_.rule(points);
}

void LiveScorePage::showTotal()
{
    const int value = total();
    total_->setText(intText(value));
    emit totalShown(value);
}

void LiveScorePage::reset()
{
    for (std::size_t s = 0; s < selectors_.size(); ++s)
        selectors_[s]->showPrompt(def_.selectors[s].prompt);
    total_->setText(QString());
}

} // namespace tes
