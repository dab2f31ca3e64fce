#pragma once
// The user guide: what each section holds, the keys, how a page works and
// where the records live. F1 on the main menu shows it.

#include "framework/core/help.h"

namespace tes {

help::Doc userGuide();

} // namespace tes
