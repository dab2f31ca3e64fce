#include "framework/widgets/calccycle.h"

#include "framework/widgets/errordisplay.h"
#include "framework/widgets/style.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace tes {

CalcCycle::CalcCycle(QObject *owner, const QString &calcName, const QString &calcText, const QString &againName,
                     const QString &againText, std::function<void()> onCalculate, std::function<void()> onAgain)
    : QObject(owner), row_(new QHBoxLayout)
{
    calc_ = makeButton(calcName, calcText);
    again_ = makeButton(againName, againText);
    again_->setVisible(false);
    row_->addStretch();
    for (QPushButton *b : {calc_, again_}) {
        b->setMinimumSize(120, 32);
        row_->addWidget(b);
    }
    row_->addStretch();
    connect(calc_, &QPushButton::clicked, this, [f = std::move(onCalculate)] { runHandler(f); });
    connect(again_, &QPushButton::clicked, this, [f = std::move(onAgain)] { runHandler(f); });
}

void CalcCycle::showAgain()
{
    calc_->setVisible(false);
    again_->setVisible(true);
}

void CalcCycle::showCalculate()
{
    calc_->setVisible(true);
    again_->setVisible(false);
}

} // namespace tes
