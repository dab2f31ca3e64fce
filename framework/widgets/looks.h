#pragma once
// The table of looks: for each look its text colour, background, type and
// alignment, set here once. `applyLook` gives a control its look and names
// it in the control's "role" property.

#include "framework/core/look.h"

#include <QColor>
#include <QString>
#include <Qt>
#include <vector>

class QWidget;

namespace tes {

inline constexpr char kRoleProperty[] = "role";

enum class Weight { keep, normal, bold };

struct LookRow {
    Look look;
    const char *name;
    QColor text = {};       // invalid: the control's own
    QColor background = {}; // invalid: none
    int pixelSize = 0;      // 0: the control's own
    Weight weight = Weight::keep;
    Qt::Alignment alignment = {}; // a label's; empty: its own
};

// Every look, one row each.
const std::vector<LookRow> &lookTable();
const LookRow &lookRow(Look look);
// The row a "role" property names (null for a name no look has).
const LookRow *lookNamed(const QString &name);

void applyLook(QWidget *widget, Look look);
// Takes a look off again: the control shows the colours it inherits, as a
// control that never had a look of its own (an input's error look gone).
void dropLook(QWidget *widget);

// Hints (tool tips) on white, for the whole application.
void applyHintLook();

} // namespace tes
