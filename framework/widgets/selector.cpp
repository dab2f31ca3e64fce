#include "framework/widgets/selector.h"

#include "framework/widgets/accessibility.h"
#include "framework/widgets/copyresult.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/screen.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace tes {

// The text of a line edit keeps this far from its sides (QLineEdit's own
// margins inside its contents).
constexpr int kTextMarginX = 2, kTextMarginY = 1;

namespace {

// `text` laid out on lines `width` wide, broken at word boundaries; the
// height of its lines.
qreal layOut(QTextLayout &layout, int width)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

int linesOf(const QString &text, const QFont &font, int width)
{
    if (text.isEmpty() || width <= 0 || QFontMetrics(font).horizontalAdvance(text) <= width)
        return 1;
    QTextLayout layout(text, font);
    layOut(layout, width);
    return std::max(1, layout.lineCount());
}

} // namespace

// The field of a selector: a prompt the field cannot show on one line is
// drawn on as many lines as it wraps to, and a kept name before the chosen
// item; the caret and the selection where the field's own text is.
class SelectorField : public QLineEdit {
public:
    SelectorField(Selector *selector) : QLineEdit(selector), selector_(selector) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!selector_->drawsOnLines()) {
            QLineEdit::paintEvent(event);
            return;
        }
        QPainter painter(this);
        QStyleOptionFrame panel;
        initStyleOption(&panel);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
        const QRect room = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .adjusted(kTextMarginX, kTextMarginY, -kTextMarginX, -kTextMarginY);
        const QString shown = selector_->shownText();
        // The field's own text is at the end of what it shows.
        const int offset = static_cast<int>(shown.size() - text().size());
        QTextLayout layout(shown, font());
        const qreal height = layOut(layout, room.width());
        const QPointF at(room.left(), room.top() + std::max<qreal>(0, (room.height() - height) / 2));
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        QList<QTextLayout::FormatRange> selection;
        if (hasSelectedText()) {
            QTextLayout::FormatRange range;
            range.start = offset + selectionStart();
            range.length = static_cast<int>(selectedText().size());
            range.format.setBackground(palette().brush(group, QPalette::Highlight));
            range.format.setForeground(palette().brush(group, QPalette::HighlightedText));
            selection << range;
        }
        painter.setPen(palette().color(group, QPalette::Text));
        layout.draw(&painter, at, selection);
        if (hasFocus())
            layout.drawCursor(&painter, at, offset + cursorPosition());
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        selector_->refreshLook();
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        // Leaving the field: Qt has chosen the item it names, if any.
        QLineEdit::focusOutEvent(event);
        if (event->reason() != Qt::PopupFocusReason)
            selector_->refreshLook();
    }

private:
    Selector *selector_;
};

QString noSuchItemTip() { return QStringLiteral("Нет такого пункта: выберите из списка"); }

Selector::Selector(const QString &objectName, const QStringList &items, const QString &prompt, QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(objectName);
    // Editable, as setEditable(true) makes it, less the drop-down list: that
    // builds the list's popup window, view and delegate at once, about 8 MiB
    // of the program's peak memory with every screen built; Qt builds them
    // when the list first drops down. The field comes with Qt's inline
    // completion: typing completes to the first item the text starts, in
    // any case, and leaving the field with an item's text chooses it.
    auto *field = new SelectorField(this);
    field->setPalette(palette());
    setLineEdit(field);
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(20);
    addItems(items);
    showPrompt(prompt);
    declarePrompt(this, prompt);
    connect(this, &QComboBox::currentIndexChanged, this, &Selector::choiceChanged);
    // A chosen item longer than the field shows its beginning.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        lineEdit()->setCursorPosition(0);
        refreshLook();
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, &Selector::onTextEdited);
    connect(lineEdit(), &QLineEdit::textChanged, this, &Selector::refreshLook);
}

int Selector::position() const { return chosen() ? currentIndex() : -1; }

bool Selector::chosen() const
{
    const int index = currentIndex();
    return index >= 0 && currentText() == itemText(index);
}

void Selector::showPrompt(const QString &prompt)
{
    if (prompt != prompt_) {
        prompt_ = prompt;
        updateGeometry();
    }
    const QSignalBlocker blocker(this);
    setCurrentIndex(-1);
    setEditText(prompt);
    lineEdit()->setCursorPosition(0);
    refreshLook();
}

void Selector::keepName(bool shortened)
{
    keepName_ = true;
    shortenName_ = shortened;
    if (!prompt_.isEmpty())
        setAccessibleName(textAsSeen(prompt_, false));
    updateGeometry();
    update();
}

QString Selector::name() const { return keepName_ ? prompt_ : QString(); }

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

void Selector::refreshLook()
{
    const QString text = lineEdit()->text();
    bool none = !text.isEmpty() && text != prompt_ && !chosen();
    // While the user types, the start of an item is on its way to one.
    if (none && lineEdit()->hasFocus())
        for (int i = 0; i < count() && none; ++i)
            none = !itemText(i).startsWith(text, Qt::CaseInsensitive);
    if (none == noItem_)
        return;
    noItem_ = none;
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(lineEdit())}) {
        if (none)
            applyLook(w, Look::noSuchItem);
        else
            dropLook(w);
    }
}

bool Selector::showsNoItem() const { return noItem_; }

QString Selector::shownText() const
{
    if (keepName_ && !prompt_.isEmpty() && chosen())
        return namedText();
    return lineEdit() ? lineEdit()->text() : currentText();
}

QString Selector::namedText() const
{
    const QString item = currentText();
    if (!shortenName_)
        return prompt_ + u' ' + item;
    // Within the lines the prompt takes: the longest start of the name that
    // leaves the item whole.
    const int room = fieldRoom(width());
    const int lines = linesOf(prompt_, font(), room);
    const auto fits = [&](const QString &text) {
        return lines > 1 ? linesOf(text, font(), room) <= lines : fontMetrics().horizontalAdvance(text) <= room;
    };
    if (const QString whole = prompt_ + u' ' + item; fits(whole))
        return whole;
    QString name = prompt_;
    const bool colon = name.endsWith(u':');
    if (colon)
        name.chop(1);
    const auto shortened = [&](qsizetype length) {
        return name.left(length).trimmed() + u'…' + (colon ? QStringLiteral(":") : QString()) + u' ' + item;
    };
    qsizetype low = 0, high = name.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(shortened(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return shortened(low);
}

QString Selector::tip() const
{
    QStringList lines;
    if (noItem_)
        lines << noSuchItemTip();
    else if (chosen()) {
        const QString item = currentText();
        const QString whole = keepName_ && !prompt_.isEmpty() ? prompt_ + u' ' + item : item;
        if (whole != item || fontMetrics().horizontalAdvance(whole) > fieldRoom(width()))
            lines << whole;
    }
    if (!toolTip().isEmpty())
        lines << toolTip();
    return lines.join(u'\n');
}

bool Selector::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString text = tip();
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, this, QRect(), toolTipDuration());
        return true;
    }
    return QComboBox::event(event);
}

void Selector::setContentsLength(int characters)
{
    contentsLength_ = characters;
    updateGeometry();
}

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

int Selector::fieldRoom(int width) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, height());
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() -
           2 * kTextMarginX;
}

int Selector::textLines(int width) const
{
    if (prompt_.isEmpty())
        return 1;
    const int room = fieldRoom(width);
    int lines = linesOf(prompt_, font(), room);
    if (keepName_ && !shortenName_)
        for (int i = 0; i < count(); ++i)
            lines = std::max(lines, linesOf(prompt_ + u' ' + itemText(i), font(), room));
    return lines;
}

QSize Selector::withTextLines(QSize hint) const
{
    // Before it is shown a selector is as wide as its hint at least; once
    // shown its layout has given it its width.
    const int lines = textLines(isVisible() ? width() : std::max(width(), hint.width()));
    textLinesShown_ = lines;
    hint.rheight() += (lines - 1) * fontMetrics().lineSpacing();
    return hint;
}

QSize Selector::sizeHint() const { return withTextLines(contentsLength_ > 0 ? lengthHint() : QComboBox::sizeHint()); }

QSize Selector::minimumSizeHint() const
{
    return withTextLines(contentsLength_ > 0 ? lengthHint() : QComboBox::minimumSizeHint());
}

bool Selector::drawsOnLines() const
{
    if (prompt_.isEmpty() || !lineEdit())
        return false;
    if (keepName_ && chosen())
        return true;
    return currentIndex() < 0 && lineEdit()->text() == prompt_ && linesOf(prompt_, font(), fieldRoom(width())) > 1;
}

void Selector::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    // A width that takes its texts on another number of lines asks the
    // layout for another height.
    if (textLines(width()) != textLinesShown_)
        updateGeometry();
}

void Selector::showPopup()
{
    // As wide as the longest item, up to the screen's width.
    QAbstractItemView *list = view();
    int longest = list->sizeHintForColumn(0) + 2 * list->frameWidth() + 8;
    if (count() > maxVisibleItems())
        longest += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    if (const QScreen *on = screen())
        longest = std::min(longest, on->availableGeometry().width());
    list->setMinimumWidth(std::max(longest, width()));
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
