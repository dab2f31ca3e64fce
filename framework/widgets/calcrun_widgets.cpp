/*
 * Implements the image box and the WidgetSurface through which calculations read and write
 * controls by object name. widget() finds a control below the root and caches it. Each text,
 * choice, line, picture and clearing call casts the control to the kind it needs and throws
 * std::logic_error through fault when the name is missing or the kind is wrong.
 */
#include "framework/widgets/calcrun_widgets.h"

#include "framework/widgets/textbox.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <stdexcept>

namespace tes {

namespace {

// Every fault in a declaration ends here, as std::logic_error naming the control.
[[noreturn]] void fault(const char *what, const QString &name)
{
    throw std::logic_error(std::string(what) + ": " + name.toStdString());
}

} // namespace

ImageBox::ImageBox(const QString &objectName, QWidget *parent) : QLabel(parent)
{
    setObjectName(objectName);
    setFixedSize(16, 16);
    setAlignment(Qt::AlignCenter);
}

ImageBox::ImageBox(const QString &objectName, const QPixmap &picture, QWidget *parent) : ImageBox(objectName, parent)
{
    setPixmap(picture);
}

void ImageBox::copyPicture(const ImageBox &from)
{
    // The pixmap is copied so the box keeps its own image; a source with no picture empties this
    // box.
    if (from.hasPicture())
        setPixmap(from.pixmap().copy());
    else
        clear();
    meaning_ = from.meaning_;
}

bool ImageBox::hasPicture() const { return !pixmap().isNull(); }

WidgetSurface::WidgetSurface(QWidget *root, std::map<calc::Picture, const ImageBox *> palette)
    : root_(root), palette_(std::move(palette))
{}

void WidgetSurface::bindChoice(const QString &name, std::function<int()> choice) { choices_[name] = std::move(choice); }

QWidget *WidgetSurface::widget(const QString &name) const
{
    // byName_ caches by name. QPointer turns null when its widget is destroyed, so a removed
    // control is looked up again rather than used after it is gone.
    QPointer<QWidget> &found = byName_[name];
    if (!found)
        found = root_->findChild<QWidget *>(name);
    if (!found)
        fault("the calculation names a missing control", name);
    return found;
}

QString controlText(QWidget *w, const QString &name)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    fault("the calculation reads a control without a text", name);
}

void setControlText(QWidget *w, const QString &name, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setText(text);
    else
        fault("the calculation writes a control that is neither a label nor an edit field", name);
}

QString WidgetSurface::text(const QString &name) const { return controlText(widget(name), name); }

void WidgetSurface::setText(const QString &name, const QString &text) { setControlText(widget(name), name, text); }

int WidgetSurface::choice(const QString &name) const
{
    // A choice bound with bindChoice is read from its function first, so its name need not name a
    // widget.
    if (const auto bound = choices_.find(name); bound != choices_.end())
        return (*bound)();
    QWidget *w = widget(name);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentIndex();
    // The radio buttons below the control are counted in findChildren order, and the index of the
    // first checked one is the choice.
    const QList<QRadioButton *> items = w->findChildren<QRadioButton *>();
    if (items.isEmpty())
        fault("the calculation reads a choice from a control that offers none", name);
    for (int i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked())
            return i;
    }
    // When no button is checked the choice reads -1.
    return -1;
}

void WidgetSurface::clearLines(const QString &memo)
{
    auto *box = qobject_cast<QPlainTextEdit *>(widget(memo));
    if (!box)
        fault("the calculation empties a control that is not a text box", memo);
    box->clear();
    nextLine_[memo] = 0;
}

void WidgetSurface::appendLine(const QString &memo, const QString &line)
{
    auto *box = qobject_cast<QPlainTextEdit *>(widget(memo));
    if (!box)
        fault("the calculation appends to a control that is not a text box", memo);
    // A box emptied or changed behind the surface's back: after its content.
    if (!nextLine_.contains(memo) || nextLine_[memo] > box->document()->blockCount())
        nextLine_[memo] = box->toPlainText().isEmpty() ? 0 : box->document()->blockCount();
    setLineOf(box, nextLine_[memo]++, line);
}

void WidgetSurface::setPicture(const QString &icon, calc::Picture picture)
{
    auto *box = qobject_cast<ImageBox *>(widget(icon));
    if (!box)
        fault("the calculation gives a picture to a control that is not an image", icon);
    const auto source = palette_.find(picture);
    // A picture missing from the palette, or mapped to null, is a fault of the palette and is
    // reported without a control name.
    if (source == palette_.end() || !source->second)
        throw std::logic_error("the icon palette has no such picture");
    box->copyPicture(*source->second);
    // The meaning is kept beside the pixmap, so picture() returns what was set rather than reading
    // the image.
    box->setMeaning(picture);
}

void WidgetSurface::clearField(const QString &name)
{
    auto *edit = qobject_cast<QLineEdit *>(widget(name));
    if (!edit)
        fault("the page empties a control that is not an edit field", name);
    edit->clear();
}

void WidgetSurface::clearChoice(const QString &name)
{
    QWidget *w = widget(name);
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        combo->setCurrentIndex(-1);
        return;
    }
    const QList<QRadioButton *> items = w->findChildren<QRadioButton *>();
    if (items.isEmpty())
        fault("the page clears a choice of a control that offers none", name);
    // An exclusive group keeps one button checked: it lets go for a moment.
    for (QRadioButton *item : items) {
        QButtonGroup *group = item->group();
        // A button with no group, or in a group that is not exclusive, is simply unchecked.
        const bool exclusive = group && group->exclusive();
        if (exclusive)
            group->setExclusive(false);
        item->setChecked(false);
        if (exclusive)
            group->setExclusive(true);
    }
}

void WidgetSurface::setHint(const QString &name, const QString &hint) { widget(name)->setToolTip(hint); }

calc::Picture WidgetSurface::picture(const QString &icon) const
{
    auto *box = qobject_cast<ImageBox *>(widget(icon));
    if (!box)
        fault("the calculation reads a picture from a control that is no image", icon);
    return box->meaning();
}

} // namespace tes
