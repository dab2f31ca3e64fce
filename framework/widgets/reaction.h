#pragma once
// A declared reaction (framework/core/reaction.h) bound to a built window:
// the choice's picks fill the targets at once.

#include "framework/core/reaction.h"

class QWidget;

namespace tes {

// Binds `reaction` to its choice below `root`: a Selector answers each
// change of its choice (its shown item's position; typing that drops the
// choice writes nothing), a combo box each change of its index, a radio
// group the button checked. A choice the window does not hold is a fault of
// the table (std::logic_error).
void bindReaction(QWidget *root, const calc::Reaction &reaction);

} // namespace tes
