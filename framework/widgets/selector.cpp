#include "framework/widgets/selector.h"

#include "framework/widgets/copyresult.h"
#include "framework/widgets/screen.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>

namespace tes {
namespace {

// The text of a line edit keeps this far from its sides (QLineEdit's own
// margins inside its contents).
constexpr int kTextMarginX = 2, kTextMarginY = 1;

// The field of a selector: a prompt the field cannot show on one line is
// drawn on as many lines as it wraps to.
class PromptField : public QLineEdit {
public:
    PromptField(Selector *selector) : QLineEdit(selector), selector_(selector) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!selector_->wrapsPrompt()) {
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
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        const QRect drawn = painter.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
        // Typing starts at the beginning of the prompt.
        if (hasFocus())
            painter.drawLine(drawn.left(), drawn.top(), drawn.left(), drawn.top() + fontMetrics().height() - 1);
    }

private:
    Selector *selector_;
};

} // namespace

Selector::Selector(const QString &objectName, const QStringList &items, const QString &prompt, QWidget *parent)
    : QComboBox(parent)
{
    setObjectName(objectName);
    // Editable, as setEditable(true) makes it, less the drop-down list: that
    // builds the list's popup window, view and delegate at once, about 8 MiB
    // of the program's peak memory with every screen built; Qt builds them
    // when the list first drops down.
    auto *field = new PromptField(this);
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
    if (prompt != prompt_) {
        prompt_ = prompt;
        updateGeometry();
    }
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

int Selector::promptLines(int width) const
{
    if (prompt_.isEmpty())
        return 1;
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.rect = QRect(0, 0, width, height());
    const int room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() -
                     2 * kTextMarginX;
    const QFontMetrics fm = fontMetrics();
    if (room <= 0 || fm.horizontalAdvance(prompt_) <= room)
        return 1;
    const QRect wrapped = fm.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, prompt_);
    return std::max(1, (wrapped.height() + fm.leading()) / fm.lineSpacing());
}

QSize Selector::withPromptLines(QSize hint) const
{
    // Before it is shown a selector is as wide as its hint at least; once
    // shown its layout has given it its width.
    const int lines = promptLines(isVisible() ? width() : std::max(width(), hint.width()));
    promptLinesShown_ = lines;
    hint.rheight() += (lines - 1) * fontMetrics().lineSpacing();
    return hint;
}

QSize Selector::sizeHint() const { return withPromptLines(contentsLength_ > 0 ? lengthHint() : QComboBox::sizeHint()); }

QSize Selector::minimumSizeHint() const
{
    return withPromptLines(contentsLength_ > 0 ? lengthHint() : QComboBox::minimumSizeHint());
}

bool Selector::wrapsPrompt() const
{
    return currentIndex() < 0 && !prompt_.isEmpty() && lineEdit() && lineEdit()->text() == prompt_ &&
           promptLines(width()) > 1;
}

void Selector::resizeEvent(QResizeEvent *event)
{
    QComboBox::resizeEvent(event);
    // A width that takes the prompt on another number of lines asks the
    // layout for another height.
    if (promptLines(width()) != promptLinesShown_)
        updateGeometry();
}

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
