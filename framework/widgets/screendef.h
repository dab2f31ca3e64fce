#pragma once
// A section screen declared as a table: its window, side buttons, page
// groups and pages. Each page names the function that fills it.
//
//   ScreenDef{
//       .name = "Form3", .caption = "Дыхательная система:", .size = {1016, 705},
//       .sideButtons = {{.name = "BitBtn6", .caption = "Пневмонии", .opens = Screen::pneumonia}},
//       .groups = {{.name = "PageControl1",
//                   .pages = {{.name = "TabSheet1", .caption = "…", .build = buildBreathingPage}}}}};

#include "framework/core/help.h"
#include "framework/core/notation.h"
#include "framework/core/screen_id.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

namespace tes {

class SectionScreen;

// Fills a page: `page` is the tab's widget, empty until then.
using PageBuilder = std::function<void(SectionScreen &screen, QWidget *page)>;

struct PageEntry {
    QString name;    // `TabSheetN`
    QString caption; // tab caption
    PageBuilder build = {};
    // Other names the quick finder knows the page by: abbreviations,
    // synonyms, Latin and Russian spellings.
    QStringList keywords = {};
    // What the page's help (F1) says besides what its declarations show:
    // what the page is for, in a clinician's words; the publications its
    // score comes from; where a page the kit does not score (a calculator)
    // deliberately differs from the table it was built from, and notes.
    QString about = {};
    std::vector<help::Source> sources = {};
    QStringList mends = {};
    QStringList notes = {};
    // A calculator page's results as formulas (framework/core/notation.h),
    // read from the page's fields, and the radio group of the sex they read.
    std::vector<calc::Notation> formulas = {};
    QString sexChoice = {};
};

struct GroupEntry {
    QString name; // `PageControlN`
    std::vector<PageEntry> pages;
    QString active = {}; // the page shown first (empty: the first)
    int tabsPerRow = 0;  // tabs on each row of its tab bar (0: one row, wrapped only where it overflows)
};

struct SideButton {
    QString name;
    QString caption;
    int shows = -1;                   // index of the page group it shows
    std::optional<Screen> opens = {}; // the screen it opens modally on top
    QStringList keywords = {};        // other names of its page group
};

struct ScreenDef {
    QString name;            // `FormN`
    QString caption;         // window caption
    QSize size;              // client size
    bool panel = true;       // the left strip `Panel1`
    QString groupPanel = {}; // the name of the area that holds the page groups, where it has one
    std::vector<SideButton> sideButtons = {};
    std::vector<GroupEntry> groups = {};
    QStringList keywords = {}; // other names of the whole screen
};

// Builds a screen from its table.
std::unique_ptr<SectionScreen> buildScreen(const ScreenDef &def);

// Where a side button's "open that screen" goes; the application sets it (the
// screens know nothing of one another).
using ScreenOpener = std::function<void(Screen screen, QWidget *over)>;
void setScreenOpener(ScreenOpener opener);
void openScreen(Screen screen, QWidget *over);

} // namespace tes
