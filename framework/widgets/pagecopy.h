#pragma once
// A page's copy read from its declaration (framework/widgets/copyresult.h):
// the parts of its declared arrangement that hold values, in reading order,
// each with the caption the arrangement gives it and the groups it sits in.
//
// A value's caption is, nearest first: its own in the arrangement (a form's
// or table's field, a caption above it); the caption part just before it in
// its row or column; in a grid, the caption cell to its left in its row (not
// past another value), else the one just above it in its column; the title
// of a frame around it alone. Any other titled frame, and a tab page, make a
// group: their captions head the values in a copy.

#include "framework/widgets/arrange.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace tes::kit {

struct PlacedValue {
    QString name;
    QString caption = {};   // the caption the arrangement gives it (empty: none)
    QStringList group = {}; // the frames and tab pages around it that make groups, outermost first
};

// What the parts of an arrangement are to a copy. A Label of the
// arrangement captions what follows it unless it shows a result (its look,
// or `isValue` of its name).
struct PartRoles {
    std::function<bool(const QString &name)> isValue;      // a control that holds a value
    std::function<QString(const QString &name)> captionOf; // a part that captions the next one: its text (else empty)
};

std::vector<PlacedValue> placedValues(const Place &tree, const PartRoles &roles);

} // namespace tes::kit
