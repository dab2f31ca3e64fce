#include "framework/widgets/selector.h"

#include "framework/widgets/copyresult.h"
#include "framework/widgets/screen.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace tes {

Selector::Selector(const QString &objectName, const QStringList &items, const QString &prompt, QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(objectName);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(20);
    addItems(items);
    showPrompt(prompt);
    declarePrompt(this, prompt);
    connect(this, &QComboBox::currentIndexChanged, this, &Selector::choiceChanged);
    connect(lineEdit(), &QLineEdit::textEdited, this, &Selector::onTextEdited);
}

int Selector::position() const
{
    const int index = currentIndex();
    return index >= 0 && currentText() == itemText(index) ? index : -1;
}

void Selector::showPrompt(const QString &prompt)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(-1);
    setEditText(prompt);
    lineEdit()->setCursorPosition(0);
}

void Selector::onTextEdited(const QString &text)
{
    // Typed text is not a choice: drop the item the field no longer shows.
    if (currentIndex() < 0 || text == itemText(currentIndex()))
        return;
    const int cursor = lineEdit()->cursorPosition();
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(-1);
        setEditText(text);
    }
    lineEdit()->setCursorPosition(cursor);
    emit choiceChanged();
}

void Selector::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

Selector *makeSelector(SectionScreen &screen, const QString &objectName, const QStringList &items,
                       const QString &prompt, const QString &hint, QWidget *parent)
{
    auto *selector = new Selector(objectName, items, prompt, parent);
    if (!hint.isEmpty())
        screen.addHint(selector, hint);
    return selector;
}

} // namespace tes
