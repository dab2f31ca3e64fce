#pragma once
// The places the quick finder lists, derived from the declared screens: each
// knows its title and other names, the screen it is on, and how to show it
// there (side button, tab pages, result label, input field).

#include "framework/core/finder.h"
#include "framework/core/screen_id.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace tes {

struct ScreenDef;

namespace kit {
struct FormPage;
struct PageDef;
} // namespace kit

struct FinderTarget {
    Screen screen = Screen::nervous;
    QString sideButton = {}; // pressed first: shows the page group
    QStringList pages = {};  // tab pages made current, outermost first
    QString indicator = {};  // a result label or frame scrolled into view and lit
    QString field = {};      // an input given the focus (the tab pages inside the page that hold it shown)
    bool guide = false;      // the user guide instead (the help F1 opens on the main menu), beside the window on top
};

struct FinderEntry {
    finder::Place place;
    QString screenCaption; // the screen's caption without its colon
    FinderTarget target;
    QString pageCaption = {}; // an input field's page
};

// An input of a page as the finder lists it: the control's object name and
// the caption the user reads for it.
struct DeclaredField {
    QString name;
    QString caption;
};

// A caption as a list shows it: on one line, without the trailing colon and
// spaces.
QString plainCaption(const QString &caption);

// The screen itself, each side button's page group and each page of a
// screen built from its table, with the keywords declared there.
std::vector<FinderEntry> placesOf(Screen screen, const ScreenDef &def);

// The input fields (selectors, fields, check boxes, check lists, radio
// groups) a page's declaration names, each by its caption: the caption
// declared with it, else the one its arrangement gives it (a form's caption,
// the label above it or to its left, the frame around it alone), else its
// own text (a prompt, a check box's text).
std::vector<DeclaredField> fieldsOf(const kit::PageDef &def);
std::vector<DeclaredField> fieldsOf(const kit::FormPage &form);

// The input fields of a built page: those of the declarations its pages
// were built from, then any input no declaration names (a control a screen
// makes by hand) by the name a screen reader gives it.
std::vector<DeclaredField> fieldsOnPage(const QWidget *page);

// The input fields of every page of a screen built from its table.
std::vector<FinderEntry> fieldPlacesOf(Screen screen, const ScreenDef &def, const QWidget *built);

} // namespace tes
