/*
 * Declares the named colours and the helpers that create and style page controls; the factories'
 * parent defaults to none, so the caller places each control in a layout.
 */
#pragma once
// Small helpers for the look of the pages' controls.

#include <QColor>
#include <QString>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tes {

namespace colour {
// Each colour is an inline constant, so every file that includes this header shares one object.
inline const QColor kNavy{0, 0, 128};
inline const QColor kMaroon{128, 0, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kGreen{0, 128, 0};
inline const QColor kLime{0, 255, 0};
inline const QColor kBlue{0, 0, 255};
inline const QColor kMoneyGreen{192, 220, 192};
inline const QColor kSkyBlue{166, 202, 240};
inline const QColor kYellow{255, 255, 0};
inline const QColor kCrimson{220, 20, 60};
inline const QColor kStarGreen{0, 170, 0};
} // namespace colour

QLabel *makeLabel(const QString &objectName, const QString &text, QWidget *parent = nullptr);
QGroupBox *makeGroup(const QString &objectName, const QString &caption, QWidget *parent = nullptr);
QPushButton *makeButton(const QString &objectName, const QString &text, QWidget *parent = nullptr);

void setTextColour(QWidget *widget, const QColor &colour);
void setBackground(QWidget *widget, const QColor &colour);
void setFontStyle(QWidget *widget, int pixelSize, bool bold);

} // namespace tes
