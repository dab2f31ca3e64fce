#pragma once
// F1: what a page computes, from what, and where it comes from.
//
// The help of a page is composed from what the page declares, never from the
// widgets the kit built: its entry in the screen's table (what it is for, its
// sources, mends and notes), the declarations the kit was handed for it
// (kit::PageDef: inputs with their items and points or votes, the rule of its
// total, grade tables, formula results, mends and notes; kit::LadderDef: the
// stages and their rules) and, for a calculator page, the notations of its
// results with their normal ranges, the patient's values put in where the
// page shows them.
//
// F1 on a screen opens the window `FormHelp` beside it with the help of the
// page shown; F1 again or Esc closes it. F1 on the main menu opens the user
// guide (app/guide.h) in the same kind of window.

#include "framework/core/calcrun.h"
#include "framework/core/help.h"
#include "framework/core/notation.h"
#include "framework/widgets/ladderpage.h"
#include "framework/widgets/pagekit.h"
#include "framework/widgets/screendef.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

class QTextBrowser;

namespace tes {

// What the help knows of one page of a screen: its table entry (name,
// caption, what it is for, sources, mends, notes) and, on a calculator page,
// its results' formulas and ranges.
struct HelpPage {
    PageEntry entry;
    std::vector<calc::Notation> formulas = {};
    std::vector<calc::Indicator> indicators = {}; // their ranges, by label
};

// The help of a screen's pages; `sexChoice`: the radio group a calculator
// page's formulas read the sex from (where its entry names none).
struct ScreenHelp {
    std::vector<HelpPage> pages = {};
    QString sexChoice = {};
};
// The help of a screen's table, every page of every group.
ScreenHelp helpOf(const ScreenDef &def);

namespace help {

// The parts of a page's help its declarations give. Points are written in
// the page's unit (tenths as "0,5") with the separator `sep`.
std::vector<Section> sectionsOf(const kit::PageDef &def, QChar sep);
std::vector<Section> sectionsOf(const kit::LadderDef &def);
// The inputs table alone (score or tally), as sectionsOf writes it.
Table inputsTable(const kit::PageDef &def, QChar sep);
// A grade table's bands: range and text.
Table gradesTable(const GradeTable &grades, const kit::TotalFormat &format, QChar sep);
// How the total is formed (none: the page has no total).
QStringList totalLines(const kit::PageDef &def);
// A calculator result: its formula, with the values put in when `values`
// reads them, its unit and its normal range. `values` may be null.
Section formulaSection(const calc::Notation &notation, const calc::Indicator *indicator, calc::Values *values);
// The formula line with the values put in, e.g. "Среднее АД = 80 + (120 −
// 80) / 3 = 93,3 мм рт. ст."; empty when an operand does not read as a
// number.
QString formulaWithValues(const calc::Notation &notation, calc::Values &values);

// The whole help of a page: its entry, then what the kit's declarations
// below `pageWidget` say (each kit page and ladder in building order), then
// its calculator formulas (read through `values` when given).
Doc pageDoc(const HelpPage &page, const QWidget *pageWidget, calc::Values *values);

} // namespace help

// The help window: a text view of one document beside its screen.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *screen);

    // Shows `doc` (caption "Справка: <title>") beside the screen.
    void showDoc(const help::Doc &doc);
    QTextBrowser *view() const { return view_; }
    QString title() const { return title_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeBeside();
    QTextBrowser *view_;
    QString title_;
};

// F1 on `screen`: the help of its page shown (the deepest page of the
// screen's help in view), or closes the help when it shows.
void installPageHelp(QDialog *screen, ScreenHelp help);
// F1 on `window` (the main menu, About): the document `guide` gives (the
// user guide), or closes it.
void installGuide(QWidget *window, std::function<help::Doc()> guide);
// Shows `doc` in the help window of `window` (made when it has none).
void showHelp(QWidget *window, const help::Doc &doc);
// The help window of a screen or the main menu (null before the first F1).
HelpWindow *helpWindowOf(QWidget *window);

} // namespace tes
