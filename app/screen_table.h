#pragma once
// The section screens in start-up order: each one's identity, the main menu
// button that opens it, and the function that builds it.

#include "framework/core/screen_id.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

namespace tes {

struct ScreenEntry {
    Screen screen;
    QString menuButton; // empty: opened from another screen, not the menu
    std::unique_ptr<QDialog> (*make)();
};

const std::vector<ScreenEntry> &screenTable();

} // namespace tes
