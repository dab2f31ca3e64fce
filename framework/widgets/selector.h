#pragma once
// A drop-down selector with an editable text field that shows a prompt (or
// nothing) until the user picks an item. Its choice is the position of the
// item it shows as selected; typing never makes a choice.

#include <QComboBox>
#include <QStringList>

namespace tes {

class Selector : public QComboBox {
    Q_OBJECT
public:
    Selector(const QString &objectName, const QStringList &items, const QString &prompt, QWidget *parent = nullptr);

    // Position of the item the field shows as chosen, -1 for none.
    int position() const;

    // Back to a prompt (or an empty text) with no item chosen; emits nothing.
    void showPrompt(const QString &prompt);

    // As wide as `characters` characters and an icon, whatever its items:
    // the size Qt's AdjustToMinimumContentsLengthWithIcon policy gives. The
    // policy itself makes the drop-down list (its window, view and
    // delegate) at once, for every selector so set; this waits until the
    // list first drops down.
    void setContentsLength(int characters);
    // The dropped list at least as wide as its longest item; `whole`: and
    // no item's text shortened.
    void fitListToItems(bool whole);

    // Whether the field shows its prompt on several lines: a prompt wider
    // than the field wraps at word boundaries, and the selector is as tall
    // as the lines it needs at its width. A chosen item, or typed text,
    // shows on one line from its start.
    bool wrapsPrompt() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

signals:
    // The choice may have changed (an item picked, or typing dropped it).
    void choiceChanged();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onTextEdited(const QString &text);
    QSize lengthHint() const;
    // The hint of one line, grown by the lines the prompt wraps to.
    QSize withPromptLines(QSize hint) const;
    // The lines the prompt takes in the field of a selector `width` wide.
    int promptLines(int width) const;

    QString prompt_;
    mutable int promptLinesShown_ = 1; // as the size hint last gave them

    int contentsLength_ = 0; // 0: Qt's own size
    enum class ListFit { Qt, Items, WholeItems } listFit_ = ListFit::Qt;
};

class SectionScreen;

// A selector whose hint (if any) joins the screen's hint display.
Selector *makeSelector(SectionScreen &screen, const QString &objectName, const QStringList &items,
                       const QString &prompt, const QString &hint, QWidget *parent);

// The texts of declared items, in order.
template <class Items> QStringList itemTexts(const Items &items)
{
    QStringList texts;
    for (const auto &item : items)
        texts << item.text;
    return texts;
}

} // namespace tes
