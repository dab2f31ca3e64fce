#include "framework/widgets/hoverlist.h"

#include "framework/widgets/screen.h"
#include "framework/widgets/style.h"
#include "framework/widgets/textbox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace tes {

HoverLabel::HoverLabel(const QString &objectName, const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setObjectName(objectName);
    setMouseTracking(true);
}

void HoverLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit entered();
}

void HoverLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit left();
}

void HoverLabel::mouseMoveEvent(QMouseEvent *event) { event->accept(); }

HoverList::HoverList(SectionScreen &screen, QWidget *itemsParent, HoverListDef def, std::vector<QPlainTextEdit *> boxes)
    : QObject(itemsParent), screen_(screen), def_(std::move(def)), boxes_(std::move(boxes))
{
    int storeLines = 0;
    for (const HoverItem &item : def_.items)
        for (const HoverBlock &b : item.blocks)
            storeLines = std::max(storeLines, b.first + b.count);
    auto *store = makeTextBox(def_.storeName, def_.store, storeLines, true, itemsParent);
    store->hide();

    for (std::size_t i = 0; i < def_.items.size(); ++i) {
        const HoverItem &item = def_.items[i];
        auto *label = new HoverLabel(item.name, item.caption, itemsParent);
        setTextColour(label, def_.normal);
        if (!item.hint.isEmpty())
            screen_.addHint(label, item.hint);
        connect(label, &HoverLabel::entered, this, [this, i] { enter(static_cast<int>(i)); });
        connect(label, &HoverLabel::left, this, [this, i] { leave(static_cast<int>(i)); });
        labels_.push_back(label);
    }
}

void HoverList::enter(int item)
{
    setTextColour(labels_[item], def_.highlight);
    if (def_.hintsOnEnter)
        screen_.setHintsOn();
    for (const HoverBlock &b : def_.items[item].blocks)
        showBlock(boxes_[b.box], def_.store, b.first, b.count, def_.windows[b.box]);
}

void HoverList::leave(int item) { setTextColour(labels_[item], def_.normal); }

void HoverList::clear()
{
    for (std::size_t b = 0; b < boxes_.size(); ++b)
        clearWindow(boxes_[b], def_.windows[b]);
}

void HoverList::clearOnMouseMove(QWidget *area)
{
    area->setMouseTracking(true);
    area->installEventFilter(this);
    clearAreas_.push_back(area);
}

bool HoverList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove &&
        std::find(clearAreas_.begin(), clearAreas_.end(), watched) != clearAreas_.end())
        clear();
    return QObject::eventFilter(watched, event);
}

} // namespace tes
