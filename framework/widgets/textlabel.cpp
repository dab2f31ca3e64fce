/*
 * Paints a TextLabel from a kept QTextLayout when its text and settings are plain enough for that
 * layout to match what QLabel would draw, and leaves any other label to QLabel's painting.
 * paintEvent decides this at each paint through drawsItself, computes the area QLabel would give
 * the text, and builds a new Laid only when text, font, area or flags differ from the kept one.
 * Laid lays the lines out once, then draws each aligned on its own and clipped where the block
 * overflows.
 */
#include "framework/widgets/textlabel.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <cmath>

namespace tes {

// The lines of one text as QPainter::drawText(rect, flags, text) lays them
// out: a line separator for each line break, no wrapping unless asked, whole
// pixels between lines, the block aligned in the rectangle and each line
// aligned in it on its own, clipped to the rectangle when it overflows.
struct TextLabel::Laid {
    QString text;
    QFont font;
    QRect rect;
    int flags = 0;

    QTextLayout layout;
    qreal width = 0;
    qreal height = 0;

    Laid(const QString &shown, const QFont &f, const QRect &r, int fl) : text(shown), font(f), rect(r), flags(fl)
    {
        // A carriage return becomes a space and a newline a line separator, so QTextLayout breaks
        // lines where the text does while the string keeps its length.
        QString lines = shown;
        for (QChar &c : lines) {
            if (c == u'\r')
                c = u' ';
            else if (c == u'\n')
                c = QChar::LineSeparator;
        }
        layout.setText(lines);
        layout.setFont(f);
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft); // each line is aligned when drawn
        option.setWrapMode((fl & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);

        const bool wrap = fl & Qt::TextWordWrap;
        // Without wrapping, each line gets a width far beyond any label, so only the separators
        // break lines.
        const qreal lineWidth = wrap ? qMax<qreal>(0, r.width()) : 0x01000000;
        const qreal leading = QFontMetricsF(f).leading();
        // Starting at minus the leading puts no leading above the first line; each later line adds
        // the leading and is rounded up to a whole pixel before it is placed.
        height = -leading;
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            height += leading;
            height = std::ceil(height);
            line.setPosition(QPointF(0., height));
            height += line.ascent() + line.descent();
            width = qMax(width, line.naturalTextWidth());
            // Layout stops after the first line that reaches the rectangle's bottom; that line is
            // still laid out and is clipped when drawn.
            if (height >= r.height())
                break;
        }
        layout.endLayout();
    }

    bool fits(const QString &shown, const QFont &f, const QRect &r, int fl) const
    {
        return fl == flags && r == rect && shown == text && f == font;
    }

    void draw(QPainter &painter) const
    {
        qreal yoff = 0;
        // For example, a 40-pixel-high rectangle and a 16-pixel block centred vertically give yoff
        // (40-16)/2 = 12.
        if (flags & Qt::AlignBottom)
            yoff = rect.height() - height;
        else if (flags & Qt::AlignVCenter)
            yoff = (rect.height() - height) / 2;
        qreal xoff = 0;
        if (flags & Qt::AlignRight)
            xoff = rect.width() - width;
        else if (flags & Qt::AlignHCenter)
            xoff = (rect.width() - width) / 2;
        const QRectF bounds(rect.x() + xoff, rect.y() + yoff, width, height);
        // A clip is set, with the painter's state saved and restored around it, only when the
        // block spills out of the rectangle.
        const bool clip = !QRectF(rect).contains(bounds);
        if (clip) {
            painter.save();
            painter.setClipRect(rect, Qt::IntersectClip);
        }
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const qreal advance = line.horizontalAdvance();
            // Each line is aligned by its own advance; the block's width (xoff) only decides
            // whether to clip.
            qreal x = 0;
            if (flags & Qt::AlignRight)
                x = rect.width() - advance;
            else if (flags & Qt::AlignHCenter)
                x = (rect.width() - advance) / 2;
            line.draw(&painter, QPointF(rect.x() + x, rect.y() + yoff));
        }
        if (clip)
            painter.restore();
    }
};

TextLabel::TextLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

TextLabel::~TextLabel() = default;

bool TextLabel::drawsItself() const
{
    const QString &shown = text();
    if (shown.isEmpty() || !isEnabled() || shown.isRightToLeft())
        return false;
    const Qt::TextFormat format = textFormat();
    if (format != Qt::PlainText && (format != Qt::AutoText || Qt::mightBeRichText(shown)))
        return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
        return false;
    if (buddy() && shown.contains(u'&')) // a mnemonic
        return false;
    if (shown.contains(u'\x9c') || shown.contains(u'\t')) // length variants, tab stops
        return false;
    if (alignment() & Qt::AlignJustify)
        return false;
    return style() == QApplication::style(); // no style sheet of its own
}

void TextLabel::paintEvent(QPaintEvent *event)
{
    // Decided at every paint, since any property of the label may change between paints; the
    // result also answers paintedFromLayout.
    fromLayout_ = drawsItself();
    if (!fromLayout_) {
        laid_.reset();
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);

    // Where QLabel places a text: the contents less the margin, and the
    // indent on the sides the text is aligned to (with a frame and no
    // indent given, half an "x").
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int indentBy = indent();
    if (indentBy < 0 && frameWidth())
        indentBy = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (indentBy > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indentBy);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indentBy);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indentBy);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indentBy);
    }
    const int flags = int(align) | (wordWrap() ? int(Qt::TextWordWrap) : 0);

    QStyleOption option;
    option.initFrom(this);
    // The pen takes the label's foreground brush from its palette and keeps the pen's current
    // width.
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    // The painter's font, which starts as the widget's, is part of what must match for the kept
    // layout to be reused.
    if (!laid_ || !laid_->fits(text(), painter.font(), area, flags))
        laid_ = std::make_unique<Laid>(text(), painter.font(), area, flags);
    laid_->draw(painter);
}

} // namespace tes
