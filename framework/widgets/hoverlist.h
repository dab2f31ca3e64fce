#pragma once
// A reference page's hover list: numbered item labels, a hidden store of text
// lines and visible text boxes. The mouse entering an item shows its blocks of
// store lines in the boxes; the area around the items clears them.

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QStringList>
#include <vector>

class QPlainTextEdit;

namespace tes {

class SectionScreen;

// A label that reports the mouse entering and leaving it and keeps mouse
// moves over it from reaching the area around it.
class HoverLabel : public QLabel {
    Q_OBJECT
public:
    HoverLabel(const QString &objectName, const QString &text, QWidget *parent = nullptr);

signals:
    void entered();
    void left();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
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

class HoverList : public QObject {
    Q_OBJECT
public:
    // Makes the item labels (children of `itemsParent`, placed by the caller)
    // and the hidden store; `boxes` are the visible text boxes.
    HoverList(SectionScreen &screen, QWidget *itemsParent, HoverListDef def, std::vector<QPlainTextEdit *> boxes);

    const std::vector<HoverLabel *> &labels() const { return labels_; }

    void enter(int item);
    void leave(int item);
    void clear(); // every box's window emptied

    // Mouse moves over `area` itself (not over an item) clear the boxes.
    void clearOnMouseMove(QWidget *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SectionScreen &screen_;
    HoverListDef def_;
    std::vector<QPlainTextEdit *> boxes_;
    std::vector<HoverLabel *> labels_;
    std::vector<QWidget *> clearAreas_;
};

} // namespace tes
