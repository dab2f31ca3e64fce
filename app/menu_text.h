#pragma once
// The main menu's store of hover descriptions, one entry per line.

#include <QStringList>

namespace tes {
QStringList mainMenuStore();
}
