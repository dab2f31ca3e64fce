/*
 * Writes fixed texts into labels, line edits or plain text boxes. HoverTexts hands its items to
 * HoverItems as labels; entering one calls show, which writes the item's text at position t into
 * target t. clear writes an empty string into every target.
 */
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
    // A target of any other type is left unchanged.
    if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *field = qobject_cast<QLineEdit *>(target))
        field->setText(text);
    else if (auto *box = qobject_cast<QPlainTextEdit *>(target))
        box->setPlainText(text);
}

HoverTexts::HoverTexts(SectionScreen &screen, QWidget *itemsParent, HoverTextsDef def, std::vector<QWidget *> targets)
    : HoverItems(screen, itemsParent, {def.normal, def.highlight, def.hintsOnEnter}), def_(std::move(def)),
      targets_(std::move(targets))
{
    for (const HoverTextItem &item : def_.items)
        addItem(item.name, item.caption, item.hint, item.texts.join(u'\n').trimmed());
}

void HoverTexts::show(int item)
{
    const QStringList &texts = def_.items[static_cast<std::size_t>(item)].texts;
    for (std::size_t t = 0; t < targets_.size(); ++t)
        setTargetText(targets_[t], texts.value(static_cast<int>(t)));
}

void HoverTexts::clear()
{
    for (QWidget *target : targets_)
        setTargetText(target, QString());
}

} // namespace tes
