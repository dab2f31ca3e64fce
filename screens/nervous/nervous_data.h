#pragma once
// Declared content of the nervous system screen's pages.

#include "framework/widgets/tallypage.h"

namespace tes::nervous {

TallyPageDef csfPage();

} // namespace tes::nervous
