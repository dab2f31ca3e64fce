#pragma once
// A list that scrolls shows whole rows, never a row cut through its text at
// its bottom edge.

class QListView;

namespace tes {

// `list`, alone in the layout of the widget that holds it, scrolls row by
// row and is as tall as the rows that fit wholly in the room that layout
// gives it, counted from the row at its top; what is left of the room stays
// free below it. Rows of several lines count whole.
void showWholeRows(QListView *list);

} // namespace tes
