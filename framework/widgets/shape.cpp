/*
 * Paints the widget as one filled rounded rectangle (corner radius 14) in its colour with no
 * outline; setting the colour it already has skips the repaint.
 */
#include "framework/widgets/shape.h"

#include <QPainter>

namespace tes {

Shape::Shape(const QString &objectName, const QColor &colour, QWidget *parent) : QWidget(parent), colour_(colour)
{
    setObjectName(objectName);
}

void Shape::setColour(const QColor &colour)
{
    if (colour_ == colour)
        return;
    colour_ = colour;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    painter.drawRoundedRect(QRectF(rect()), 14, 14);
}

} // namespace tes
