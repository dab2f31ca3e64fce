#pragma once
// Line access to multi-line text boxes, and the window of a hover list:
// a block of store lines copied into a box, the rest of the window emptied.

#include <QPlainTextEdit>
#include <QStringList>

namespace tes {

// A multi-line box holding `lines` (at least `minLines` lines, empty ones added).
QPlainTextEdit *makeTextBox(const QString &objectName, const QStringList &lines, int minLines, bool readOnly,
                            QWidget *parent = nullptr);

QString lineOf(const QPlainTextEdit *box, int index);
void setLineOf(QPlainTextEdit *box, int index, const QString &text);
QStringList linesOf(const QPlainTextEdit *box);

// Lines first..first+count-1 of `store` into lines 0..count-1 of `box`, then
// lines count..window-1 of `box` emptied. Lines at `window` and beyond stay.
void showBlock(QPlainTextEdit *box, const QStringList &store, int first, int count, int window);
// Lines 0..window-1 of `box` emptied.
void clearWindow(QPlainTextEdit *box, int window);

} // namespace tes
