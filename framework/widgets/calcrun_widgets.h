#pragma once
// The calculation run bound to a screen's widgets: fields are line edits,
// results are labels, result icons are small images that copy the picture of
// a palette image.

#include "framework/core/calcrun.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <functional>
#include <map>

namespace tes {

// A 16 × 16 image whose picture can be copied from another image.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(const QString &objectName, QWidget *parent = nullptr);
    ImageBox(const QString &objectName, const QPixmap &picture, QWidget *parent = nullptr);

    // Gets its own copy of `from`'s picture (an empty one blanks it).
    void copyPicture(const ImageBox &from);
    bool hasPicture() const;
};

// Finds the fields, labels and icons a run names below `root`, the palette
// images by their picture, and the sex choice through a callback.
class WidgetSurface : public calc::RunSurface {
public:
    WidgetSurface(QWidget *root, std::function<calc::Sex()> sex, std::map<calc::Picture, const ImageBox *> palette);

    QString text(const QString &name) const override;
    void setText(const QString &name, const QString &text) override;
    calc::Sex sex() const override;
    void setPicture(const QString &icon, calc::Picture picture) override;

private:
    QWidget *widget(const QString &name) const;

    QWidget *root_;
    std::function<calc::Sex()> sex_;
    std::map<calc::Picture, const ImageBox *> palette_;
    mutable QHash<QString, QPointer<QWidget>> byName_;
};

} // namespace tes
