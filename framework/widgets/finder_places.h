#pragma once
// The places the quick finder lists, derived from the declared screens: each
// knows its title and other names, the screen it is on, and how to show it
// there (side button, tab pages, result label).

#include "framework/core/finder.h"
#include "framework/core/screen_id.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tes {

struct ScreenDef;

struct FinderTarget {
    Screen screen = Screen::nervous;
    QString sideButton = {}; // pressed first: shows the page group
    QStringList pages = {};  // tab pages made current, outermost first
    QString indicator = {};  // a result label scrolled into view and lit
};

struct FinderEntry {
    finder::Place place;
    QString screenCaption; // the screen's caption without its colon
    FinderTarget target;
};

// A caption as a list shows it: without the trailing colon and spaces.
QString plainCaption(const QString &caption);

// The screen itself, each side button's page group and each page of a
// screen built from its table, with the keywords declared there.
std::vector<FinderEntry> placesOf(Screen screen, const ScreenDef &def);

} // namespace tes
