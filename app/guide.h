#pragma once
// The user guide: what each section holds, the keys, how a page works and
// where the records live. F1 on the main menu shows it, and so does the
// quick finder's row for it.

#include "framework/core/help.h"
#include "framework/widgets/finder_places.h"

namespace tes {

help::Doc userGuide();

// The quick finder's row for the guide ("справка", "источник").
FinderEntry guidePlace();

} // namespace tes
