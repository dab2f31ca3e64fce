#pragma once
// The main menu's store of hover descriptions, one entry per line.

#include <QStringList>

namespace tes {
QStringList mainMenuStore();
// The quick finder button's description, shown as the others' blocks are.
QString finderDescription();
} // namespace tes
