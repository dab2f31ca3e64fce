#pragma once
// The look of the severity scales screen's result labels.

#include "framework/widgets/style.h"

#include <QLabel>

namespace tes::scales {

// A result label shown in `text` colour on black, centred.
inline void onBlack(QLabel *label, const QColor &text)
{
    setTextColour(label, text);
    setBackground(label, Qt::black);
    label->setAlignment(Qt::AlignCenter);
}

// A run of spaces inside a caption (they push the next phrase onto a new line).
inline QString spaces(int count) { return QString(count, u' '); }

} // namespace tes::scales
