#include "framework/widgets/calcrun_widgets.h"

#include <QLineEdit>
#include <stdexcept>

namespace tes {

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
    if (from.hasPicture())
        setPixmap(from.pixmap().copy());
    else
        clear();
}

bool ImageBox::hasPicture() const { return !pixmap().isNull(); }

WidgetSurface::WidgetSurface(QWidget *root, std::function<calc::Sex()> sex,
                             std::map<calc::Picture, const ImageBox *> palette)
    : root_(root), sex_(std::move(sex)), palette_(std::move(palette))
{}

QWidget *WidgetSurface::widget(const QString &name) const
{
    QPointer<QWidget> &found = byName_[name];
    if (!found)
        found = root_->findChild<QWidget *>(name);
    if (!found)
        throw std::logic_error("the calculation run names a missing control: " + name.toStdString());
    return found;
}

QString WidgetSurface::text(const QString &name) const
{
    QWidget *w = widget(name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    throw std::logic_error("the calculation run reads a control without a text: " + name.toStdString());
}

void WidgetSurface::setText(const QString &name, const QString &text)
{
    auto *label = qobject_cast<QLabel *>(widget(name));
    if (!label)
        throw std::logic_error("the calculation run writes a control that is not a label: " + name.toStdString());
    label->setText(text);
}

calc::Sex WidgetSurface::sex() const { return sex_(); }

void WidgetSurface::setPicture(const QString &icon, calc::Picture picture)
{
    auto *box = qobject_cast<ImageBox *>(widget(icon));
    if (!box)
        throw std::logic_error("the calculation run gives a picture to a control that is not an image: " +
                               icon.toStdString());
    const auto source = palette_.find(picture);
    if (source == palette_.end() || !source->second)
        throw std::logic_error("the icon palette has no such picture");
    box->copyPicture(*source->second);
}

} // namespace tes
