#pragma once
// A reaction of a page: a choice fills fields from a table. When the user
// picks item i of the choice, each target shows the i-th row's text for it
// at once; a choice outside the table (none, or typing that dropped it)
// writes nothing. The kit binds a declared reaction to the built choice
// (framework/widgets/reaction.h, a form page's or a kit page's own); here it
// is pure data on the engine's surface, for tests without widgets.

#include "framework/core/calc.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace tes::calc {

struct Reaction {
    QString choice = {};      // a selector or radio group
    QStringList targets = {}; // the labels or fields it fills
    struct Row {
        QString item = {};      // the item's text in the choice
        QStringList texts = {}; // one per target
    };
    std::vector<Row> rows = {}; // one per item, in the choice's order

    // The items' texts, in order (the choice's items).
    QStringList items() const
    {
        QStringList all;
        for (const Row &row : rows)
            all << row.item;
        return all;
    }
};

// The row the choice `chosen` (the item's position, -1 none) fills the
// targets from; null for a choice outside the table.
inline const Reaction::Row *rowFor(const Reaction &reaction, int chosen)
{
    if (chosen < 0 || chosen >= static_cast<int>(reaction.rows.size()))
        return nullptr;
    const Reaction::Row &row = reaction.rows[static_cast<std::size_t>(chosen)];
    if (row.texts.size() != reaction.targets.size())
        throw std::logic_error("a reaction row without a text for each target: " + row.item.toStdString());
    return &row;
}

// Fills the targets for the choice `chosen` (the item's position, -1 none).
inline void react(const Reaction &reaction, int chosen, Surface &surface)
{
    if (const Reaction::Row *row = rowFor(reaction, chosen))
        for (qsizetype i = 0; i < reaction.targets.size(); ++i)
            surface.setText(reaction.targets[i], row->texts[i]);
}

// Fills the targets for the choice the surface shows now.
inline void react(const Reaction &reaction, Surface &surface)
{
    react(reaction, surface.choice(reaction.choice), surface);
}

} // namespace tes::calc
