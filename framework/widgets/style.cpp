/*
 * Creates labels, group boxes and push buttons that carry an object name, and adjusts a widget's
 * palette or font in place: each helper reads the widget's current palette or font, changes only
 * the roles or attributes it names, and sets it back.
 */
#include "framework/widgets/style.h"

#include "framework/widgets/screen.h"
#include "framework/widgets/textlabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tes {

QLabel *makeLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    // Labels are TextLabel, so they keep their laid-out text between paints.
    auto *label = new TextLabel(text, parent);
    label->setObjectName(objectName);
    return label;
}

QGroupBox *makeGroup(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *group = new QGroupBox(caption, parent);
    group->setObjectName(objectName);
    return group;
}

QPushButton *makeButton(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    plainButton(button);
    return button;
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::ButtonText, colour);
    widget->setPalette(pal);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Base, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setFontStyle(QWidget *widget, int pixelSize, bool bold)
{
    QFont font = widget->font();
    // A pixel size of zero or less keeps the font's current size, so only the weight changes.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace tes
