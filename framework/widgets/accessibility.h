#pragma once
// What a screen reader says and where Tab goes: input controls named after
// what the user sees beside them, and each page's controls chained in the
// order the eye reads them.

class QLayout;
class QString;
class QWidget;

namespace tes {

// A text as the user reads it: plain, on one line, without mnemonic marks
// (`mnemonics`: where the control draws them as underlines).
QString textAsSeen(QString text, bool mnemonics);

// Where `w` stands in its parent's layout, nested layouts included: that
// layout and the index there (no layout: not in one).
struct LayoutPlace {
    QLayout *layout = nullptr;
    int index = -1;
};
LayoutPlace layoutPlaceOf(const QWidget *w);

// Gives every selector, edit field, check box, radio button, list and spin
// box below `root` that has no accessible name one taken from what the user
// sees: a check box or radio button its own text; a selector its prompt (the
// text it shows when this runs); otherwise the label whose buddy it is, the
// label to its left (or above it) in its layout, or the title of the group
// around it.
void nameInputs(QWidget *root);

// Chains the Tab order of a page's controls in reading order: down each
// column of controls, the columns left to right; groups of controls in rows,
// left to right; a group's controls together; a button after the inputs it
// stands under. Pages of a tab
// control inside the page are left to their own call. Positions are read once
// the page is laid out: now if it is on screen, else when it is first shown.
void orderTabs(QWidget *page);

// orderTabs for every tab page below `screen`.
void orderTabsOfPages(QWidget *screen);

// orderTabs again for the tab page that holds `w`, after controls were added
// to it or moved on it once it was laid out.
void orderTabsOfPageHolding(QWidget *w);

// The first control below `container` a user would fill in, in reading order:
// an edit field, selector, text box, check box or radio button, shown and
// enabled; where it has none of its own, on the page its tab control shows
// (null when there is none).
QWidget *firstInput(QWidget *container);

// The first control Tab reaches on a page, in reading order: a control
// below it or, where a tab control inside the page reads first, the first
// control of the page it shows; shown, enabled and taking the focus by Tab
// (null when the page has none).
QWidget *firstControl(QWidget *page);

} // namespace tes
