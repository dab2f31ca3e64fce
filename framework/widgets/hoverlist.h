#pragma once
// A reference page's hover list: numbered item labels, a hidden store of text
// lines and visible text boxes. The mouse entering an item shows its blocks of
// store lines in the boxes; the area around the items clears them.

#include "framework/widgets/textlabel.h"

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QStringList>
#include <vector>

class QPlainTextEdit;

namespace tes {

class SectionScreen;

// A label that reports the mouse entering and leaving it and keeps mouse
// moves over it from reaching the area around it. It takes the keyboard
// focus by Tab, and reports the focus the keys bring and its going as the
// mouse's, and the arrow keys as steps to the previous or next item.
class HoverLabel : public TextLabel {
    Q_OBJECT
public:
    HoverLabel(const QString &objectName, const QString &text, QWidget *parent = nullptr);

signals:
    void entered();
    void left();
    void stepped(int by); // -1: Up or Left, +1: Down or Right

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// The item labels of a hover list and what they share: the highlight while
// the mouse (or the keyboard focus) is on an item, the hint display switched
// on by entering one where the page says so, and the areas around the items
// whose mouse moves clear what the list shows. What an item shows is the
// list's own; the item carries it as its accessible description.
class HoverItems : public QObject {
    Q_OBJECT
public:
    const std::vector<HoverLabel *> &labels() const { return labels_; }

    void enter(int item);
    void leave(int item);
    virtual void clear() = 0;

    // Mouse moves over `area` itself (not over an item or another control
    // inside it) clear what the list shows.
    void clearOnMouseMove(QWidget *area);

protected:
    struct Look {
        QColor normal;
        QColor highlight;
        bool hintsOnEnter = false;
    };
    HoverItems(SectionScreen &screen, QWidget *itemsParent, Look look);
    // An item label, child of the items' parent, placed by the caller;
    // `shows` is the text its item shows.
    void addItem(const QString &name, const QString &caption, const QString &hint, const QString &shows);
    virtual void show(int item) = 0;
    bool eventFilter(QObject *watched, QEvent *event) override;

    SectionScreen &screen_;

private:
    QWidget *itemsParent_;
    Look look_;
    std::vector<HoverLabel *> labels_;
    std::vector<QWidget *> clearAreas_;
};

struct HoverBlock {
    int box;   // index into the list's boxes
    int first; // first store line
    int count; // number of lines
};

struct HoverItem {
    QString name;
    QString caption;
    QString hint;
    std::vector<HoverBlock> blocks;
};

struct HoverListDef {
    QString storeName;
    QStringList store;
    std::vector<int> windows; // window size of each box
    std::vector<HoverItem> items;
    QColor normal;
    QColor highlight = QColor(255, 0, 0);
    bool hintsOnEnter = false;
};

class HoverList : public HoverItems {
    Q_OBJECT
public:
    // Makes the item labels (children of `itemsParent`, placed by the caller)
    // and the hidden store; `boxes` are the visible text boxes.
    HoverList(SectionScreen &screen, QWidget *itemsParent, HoverListDef def, std::vector<QPlainTextEdit *> boxes);

    void clear() override; // every box's window emptied

protected:
    void show(int item) override;

private:
    QString shownText(const HoverItem &item) const;

    HoverListDef def_;
    std::vector<QPlainTextEdit *> boxes_;
};

} // namespace tes
