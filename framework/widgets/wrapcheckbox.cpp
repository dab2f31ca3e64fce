/*
 * Paints the indicator beside the first line and draws the text wrapped in the width left after
 * the indicator and its spacing. The same text rectangle sizes the box through heightForWidth,
 * sizeHint and minimumSizeHint and places the text when painting, so the measured text and the
 * drawn text agree.
 */
#include "framework/widgets/wrapcheckbox.h"

#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace tes {

namespace {
constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

WrapCheckBox::WrapCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QString WrapCheckBox::shownText(const QString &text)
{
    // Each run of three or more spaces becomes one newline: "one   two" shows "one" above "two".
    static const QRegularExpression run(QStringLiteral(" {3,}"));
    QString shown = text;
    return shown.replace(run, QStringLiteral("\n"));
}

int WrapCheckBox::textOffset() const
{
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) +
           style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

QRect WrapCheckBox::textRect(int width) const
{
    // The text width never drops below 20 points, even when the width barely covers the indicator.
    const int textWidth = std::max(width - textOffset(), 20);
    // The very tall rectangle lets the bound report the full wrapped height.
    const QRect bound = fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000), kFlags, shownText(text()));
    return QRect(textOffset(), 0, textWidth, bound.height());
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
    // The text is cleared so the style draws the indicator alone; the wrapped text is drawn next.
    option.text.clear();
    // The indicator beside the first line.
    option.rect.setHeight(
        std::max(fontMetrics().height(), style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this)));
    painter.drawControl(QStyle::CE_CheckBox, option);
    style()->drawItemText(&painter, textRect(width()), kFlags, palette(), isEnabled(), shownText(text()),
                          QPalette::WindowText);
}

// Any point in the widget toggles the box, the wrapped lines included.
bool WrapCheckBox::hitButton(const QPoint &pos) const { return rect().contains(pos); }

} // namespace tes
