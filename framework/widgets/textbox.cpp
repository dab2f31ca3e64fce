/*
 * Treats a QPlainTextEdit as a list of lines, one text block each, read and written by index;
 * showBlock uses setLineOf to copy a run of store lines to the top of the box and empty the rest
 * of a window.
 */
#include "framework/widgets/textbox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace tes {

QPlainTextEdit *makeTextBox(const QString &objectName, const QStringList &lines, int minLines, bool readOnly,
                            QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(readOnly);
    // Long lines wrap at word boundaries on screen; a line stays one line of
    // the box (lineOf, setLineOf count whole lines).
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList all = lines;
    // Pads so the box starts with at least minLines blocks: minLines 3 with no lines gives the
    // text "\n\n".
    while (all.size() < minLines)
        all.append(QString());
    box->setPlainText(all.join(u'\n'));
    return box;
}

QString lineOf(const QPlainTextEdit *box, int index)
{
    const QTextBlock block = box->document()->findBlockByNumber(index);
    // An index past the last block gives an empty string.
    return block.isValid() ? block.text() : QString();
}

void setLineOf(QPlainTextEdit *box, int index, const QString &text)
{
    QTextDocument *doc = box->document();
    while (doc->blockCount() <= index) {
        QTextCursor end(doc);
        end.movePosition(QTextCursor::End);
        end.insertBlock();
    }
    const QTextBlock block = doc->findBlockByNumber(index);
    if (block.text() == text)
        return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

QStringList linesOf(const QPlainTextEdit *box) { return box->toPlainText().split(u'\n'); }

void showBlock(QPlainTextEdit *box, const QStringList &store, int first, int count, int window)
{
    for (int j = 0; j < std::max(window, count); ++j)
        setLineOf(box, j, j < count ? store.value(first + j) : QString());
}

void clearWindow(QPlainTextEdit *box, int window) { showBlock(box, {}, 0, 0, window); }

} // namespace tes
