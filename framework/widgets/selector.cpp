#include "framework/widgets/selector.h"

#include "framework/widgets/copyresult.h"
#include "framework/widgets/screen.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace tes {

Selector::Selector(const QString &objectName, const QStringList &items, const QString &prompt, QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(objectName);
    // Editable, as setEditable(true) makes it, less the drop-down list: that
    // builds the list's popup window, view and delegate at once, about 8 MiB
    // of the program's peak memory with every screen built; Qt builds them
    // when the list first drops down.
    auto *field = new QLineEdit(this);
    field->setPalette(palette());
    setLineEdit(field);
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(20);
    addItems(items);
    showPrompt(prompt);
    declarePrompt(this, prompt);
    connect(this, &QComboBox::currentIndexChanged, this, &Selector::choiceChanged);
    // A chosen item longer than the field shows its beginning.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { lineEdit()->setCursorPosition(0); });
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

void Selector::setContentsLength(int characters)
{
    contentsLength_ = characters;
    updateGeometry();
}

void Selector::fitListToItems(bool whole) { listFit_ = whole ? ListFit::WholeItems : ListFit::Items; }

QSize Selector::lengthHint() const
{
    // As QComboBox computes it for AdjustToMinimumContentsLengthWithIcon.
    const QFontMetrics fm = fontMetrics();
    const QSize icon = iconSize();
    QSize hint(contentsLength_ * fm.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
               std::max(qCeil(QFontMetricsF(fm).height()), 14) + 2);
    hint.setHeight(std::max(hint.height(), icon.height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, hint, this);
}

QSize Selector::sizeHint() const { return contentsLength_ > 0 ? lengthHint() : QComboBox::sizeHint(); }

QSize Selector::minimumSizeHint() const { return contentsLength_ > 0 ? lengthHint() : QComboBox::minimumSizeHint(); }

void Selector::showPopup()
{
    if (listFit_ != ListFit::Qt) {
        if (listFit_ == ListFit::WholeItems)
            view()->setTextElideMode(Qt::ElideNone);
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
    }
    QComboBox::showPopup();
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
