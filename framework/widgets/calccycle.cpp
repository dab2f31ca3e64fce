#include "framework/widgets/calccycle.h"

#include "framework/widgets/accessibility.h"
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
    connect(calc_, &QPushButton::clicked, this, [this, f = std::move(onCalculate)] { runHandler(f, calc_); });
    connect(again_, &QPushButton::clicked, this, [this, f = std::move(onAgain)] { runHandler(f, again_); });
}

CalcCycle::CalcCycle(QObject *owner, QPushButton *calc, QPushButton *again, std::function<void()> onCalculate,
                     std::function<void()> onAgain)
    : QObject(owner), calc_(calc), again_(again)
{
    again_->setVisible(false);
    connect(calc_, &QPushButton::clicked, this, [this, f = std::move(onCalculate)] {
        runHandler(
            [&] {
                f();
                showAgain();
            },
            calc_);
    });
    connect(again_, &QPushButton::clicked, this, [this, f = std::move(onAgain)] {
        runHandler(
            [&] {
                f();
                showCalculate();
            },
            again_);
    });
}

namespace {
bool focused(const QWidget *w) { return w->window()->focusWidget() == w; }

// The part of the page the buttons act on: the nearest frame or page around
// them that holds an input.
QWidget *inputsOf(QWidget *button)
{
    QWidget *area = button->parentWidget();
    while (area && !area->isWindow() && !firstInput(area))
        area = area->parentWidget();
    return area;
}
} // namespace

// The button that takes the other's place takes the keyboard focus from it
// before the other hides (else the focus would move on to the next control
// in the window); Again hands it on to the first input.
void CalcCycle::showAgain()
{
    again_->setVisible(true);
    if (focused(calc_))
        again_->setFocus(Qt::OtherFocusReason);
    calc_->setVisible(false);
}

void CalcCycle::showCalculate()
{
    calc_->setVisible(true);
    if (focused(again_)) {
        QWidget *area = inputsOf(calc_);
        QWidget *input = area ? firstInput(area) : nullptr;
        (input ? input : calc_)->setFocus(Qt::OtherFocusReason);
    }
    again_->setVisible(false);
}

} // namespace tes
