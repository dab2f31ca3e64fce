#include "framework/widgets/wrapcheckbox.h"

#include <QEvent>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace tes {

namespace {
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int kPreferredTextWidth = 360;
} // namespace

WrapCheckBox::WrapCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString WrapCheckBox::shownText(const QString &text)
{
    static const QRegularExpression run(QStringLiteral(" {3,}"));
    QString shown = text;
    return shown.replace(run, QStringLiteral("\n"));
}

int WrapCheckBox::textOffset() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

const QString &WrapCheckBox::shown() const
{
    if (measured_ != text()) {
        measured_ = text();
        shown_ = shownText(measured_);
        heights_.clear();
    }
    return shown_;
}

QRect WrapCheckBox::textRect(int width) const
{
    const int textWidth = std::max(width - textOffset(), 20);
    const QString &lines = shown();
    auto known = std::find_if(heights_.begin(), heights_.end(), [&](const auto &h) { return h.first == textWidth; });
    if (known == heights_.end()) {
        if (heights_.size() >= 4)
            heights_.erase(heights_.begin());
        const QRect bound = fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000), kFlags, lines);
        known = heights_.insert(heights_.end(), {textWidth, bound.height()});
    }
    return QRect(textOffset(), 0, textWidth, known->second);
}

void WrapCheckBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        heights_.clear();
    QCheckBox::changeEvent(event);
}

int WrapCheckBox::heightForWidth(int width) const
{
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    return std::max(textRect(width).height(), indicator) + 2;
}

QSize WrapCheckBox::sizeHint() const
{
    const int width = textOffset() + kPreferredTextWidth;
    return QSize(width, heightForWidth(width));
}

QSize WrapCheckBox::minimumSizeHint() const
{
    const int width = textOffset() + 120;
    return QSize(width, heightForWidth(width));
}

void WrapCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    // The indicator beside the first line.
    option.rect.setHeight(
        std::max(fontMetrics().height(), style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this)));
    painter.drawControl(QStyle::CE_CheckBox, option);
    style()->drawItemText(&painter, textRect(width()), kFlags, palette(), isEnabled(), shown(), QPalette::WindowText);
}

bool WrapCheckBox::hitButton(const QPoint &pos) const { return rect().contains(pos); }

} // namespace tes
