#pragma once
// A drop-down selector with an editable text field that shows a prompt (or
// nothing) until the user picks an item. Its choice is the position of the
// item it shows as selected; typing never makes a choice by itself: a typed
// text is completed to the first item it starts, and leaving the field with
// an item's exact text chooses that item (Qt's own matching). A text that is
// no item counts nothing and shows so: the error look, and a tooltip that
// says to choose from the list.
//
// Its open list is as wide as its longest item (up to the screen's width);
// a chosen item longer than the closed field shows whole in its tooltip. A
// selector that keeps its name shows its prompt before the chosen item.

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

    // The prompt stays in view as the parameter's name: before the chosen
    // item in the field ("Температура: 39-40,9"), in the tooltip and as the
    // name a screen reader says. The field's text, the items and the choice
    // stay the item's own. The field takes the lines the name and each item
    // need, or, `shortened`, the lines its prompt takes: the name's end then
    // gives way to "…" where the item needs the room.
    void keepName(bool shortened = false);
    // The name kept in view (the prompt), empty where the selector keeps none.
    QString name() const;

    // As wide as `characters` characters and an icon, whatever its items:
    // the size Qt's AdjustToMinimumContentsLengthWithIcon policy gives. The
    // policy itself makes the drop-down list (its window, view and
    // delegate) at once, for every selector so set; this waits until the
    // list first drops down.
    void setContentsLength(int characters);

    // What the field shows: the name and the chosen item where it keeps its
    // name, else its text.
    QString shownText() const;
    // Whether the field draws what it shows on lines of its own: a prompt
    // wider than the field wraps at word boundaries, and so does a kept
    // name with its item; the selector is as tall as the most lines any of
    // them needs at its width. Another text (a chosen item of a selector
    // that keeps no name, typed text) shows on one line from its start.
    bool drawsOnLines() const;
    // Whether its text counts nothing and shows the error look: a text that
    // is no item (nor the start of one while the user types it).
    bool showsNoItem() const;
    // The tooltip it shows now: "Нет такого пункта: …" for a text that is no
    // item, else the name and chosen item where the item is cut or the name
    // kept; then its hint. Empty: none.
    QString tip() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

signals:
    // The choice may have changed (an item picked, or typing dropped it).
    void choiceChanged();

protected:
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class SelectorField;
    void onTextEdited(const QString &text);
    // The error look on or off, as the text and the focus say.
    void refreshLook();
    bool chosen() const; // the field shows its current item
    QSize lengthHint() const;
    // The hint of one line, grown by the lines its texts wrap to.
    QSize withTextLines(QSize hint) const;
    // The most lines any text it may draw on lines takes in the field of a
    // selector `width` wide.
    int textLines(int width) const;
    int fieldRoom(int width) const; // the width of text the field holds
    // The kept name and the chosen item, the name shortened where it must be.
    QString namedText() const;

    QString prompt_;
    bool keepName_ = false;
    bool shortenName_ = false;
    bool noItem_ = false;
    mutable int textLinesShown_ = 1; // as the size hint last gave them
    int contentsLength_ = 0;         // 0: Qt's own size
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

// The tooltip of a selector's text that is no item.
QString noSuchItemTip();

} // namespace tes
