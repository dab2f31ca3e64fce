#pragma once
// The section screens in start-up order: each one's identity, the main menu
// button that opens it, and the function that builds it.

#include "framework/core/screen_id.h"
#include "framework/widgets/finder_places.h"
#include "framework/widgets/pagehelp.h"
#include "framework/widgets/screendef.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

namespace tes {

struct ScreenEntry {
    Screen screen;
    QString menuButton; // empty: opened from another screen, not the menu
    std::unique_ptr<QDialog> (*make)();
    // What the quick finder lists of the screen: its table, or its places
    // where the screen is built by hand (neither: not listed).
    ScreenDef (*table)() = nullptr;
    std::vector<FinderEntry> (*places)() = nullptr;
    // What F1 tells of the pages of a screen built by hand (one with a table
    // takes its help from the table; neither: F1 shows the user guide).
    ScreenHelp (*help)() = nullptr;
};

const std::vector<ScreenEntry> &screenTable();

} // namespace tes
