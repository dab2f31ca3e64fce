/*
 * Makes one label per item and, when the mouse enters an item, writes that item's texts into the
 * line edits or labels given as fields, so the text at position f goes to field f. Leaving an item
 * only restores its colour, so the fields keep the last texts until clear runs. Each area passed
 * to clearOnMouseMove sends its mouse moves through this object's event filter, and any move there
 * empties every field.
 */
#include "framework/widgets/hoverfields.h"

#include "framework/widgets/screen.h"
#include "framework/widgets/style.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace tes {

HoverFields::HoverFields(SectionScreen &screen, QWidget *itemsParent, HoverFieldsDef def, std::vector<QWidget *> fields)
    : QObject(itemsParent), screen_(screen), def_(std::move(def)), fields_(std::move(fields))
{
    for (std::size_t i = 0; i < def_.items.size(); ++i) {
        const HoverFieldItem &item = def_.items[i];
        auto *label = new HoverLabel(item.name, item.caption, itemsParent);
        setTextColour(label, def_.normal);
        if (!item.hint.isEmpty())
            screen_.addHint(label, item.hint);
        connect(label, &HoverLabel::entered, this, [this, i] { enter(static_cast<int>(i)); });
        connect(label, &HoverLabel::left, this, [this, i] { leave(static_cast<int>(i)); });
        labels_.push_back(label);
    }
}

void HoverFields::write(QWidget *field, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(field))
        label->setText(text);
}

void HoverFields::enter(int item)
{
    setTextColour(labels_[item], def_.highlight);
    const QStringList &texts = def_.items[item].texts;
    // texts.value gives an empty string past the end of the list, so with two texts and three
    // fields the third field is emptied.
    for (std::size_t f = 0; f < fields_.size(); ++f)
        write(fields_[f], texts.value(static_cast<int>(f)));
}

void HoverFields::leave(int item) { setTextColour(labels_[item], def_.normal); }

void HoverFields::clear()
{
    for (QWidget *field : fields_)
        write(field, QString());
}

void HoverFields::clearOnMouseMove(QWidget *area)
{
    area->setMouseTracking(true);
    area->installEventFilter(this);
    clearAreas_.push_back(area);
}

bool HoverFields::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove &&
        std::find(clearAreas_.begin(), clearAreas_.end(), watched) != clearAreas_.end())
        clear();
    return QObject::eventFilter(watched, event);
}

} // namespace tes
