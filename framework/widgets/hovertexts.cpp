#include "framework/widgets/hovertexts.h"

#include "framework/widgets/screen.h"
#include "framework/widgets/style.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace tes {

void setTargetText(QWidget *target, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *field = qobject_cast<QLineEdit *>(target))
        field->setText(text);
    else if (auto *box = qobject_cast<QPlainTextEdit *>(target))
        box->setPlainText(text);
}

HoverTexts::HoverTexts(SectionScreen &screen, QWidget *itemsParent, HoverTextsDef def, std::vector<QWidget *> targets)
    : QObject(itemsParent), screen_(screen), def_(std::move(def)), targets_(std::move(targets))
{
    for (std::size_t i = 0; i < def_.items.size(); ++i) {
        const HoverTextItem &item = def_.items[i];
        auto *label = new HoverLabel(item.name, item.caption, itemsParent);
        setTextColour(label, def_.normal);
        if (!item.hint.isEmpty())
            screen_.addHint(label, item.hint);
        connect(label, &HoverLabel::entered, this, [this, i] { enter(static_cast<int>(i)); });
        connect(label, &HoverLabel::left, this, [this, i] { leave(static_cast<int>(i)); });
        labels_.push_back(label);
    }
}

void HoverTexts::enter(int item)
{
    setTextColour(labels_[item], def_.highlight);
    if (def_.hintsOnEnter)
        screen_.setHintsOn();
    const QStringList &texts = def_.items[item].texts;
    for (std::size_t t = 0; t < targets_.size(); ++t)
        setTargetText(targets_[t], texts.value(static_cast<int>(t)));
}

void HoverTexts::leave(int item) { setTextColour(labels_[item], def_.normal); }

void HoverTexts::clear()
{
    for (QWidget *target : targets_)
        setTargetText(target, QString());
}

void HoverTexts::clearOnMouseMove(QWidget *area)
{
    area->setMouseTracking(true);
    area->installEventFilter(this);
    clearAreas_.push_back(area);
}

bool HoverTexts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove &&
        std::find(clearAreas_.begin(), clearAreas_.end(), watched) != clearAreas_.end())
        clear();
    return QObject::eventFilter(watched, event);
}

} // namespace tes
