#pragma once
// The calculation engine bound to a window's widgets: fields and results are
// line edits and labels, text boxes are plain text edits, choices are radio
// groups or selectors, result icons are small images that copy the picture
// of a palette image.

#include "framework/core/calc.h"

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

    // What the picture says of a value (Blank when it says nothing); a copied
    // picture says what its source said.
    calc::Picture meaning() const { return meaning_; }
    void setMeaning(calc::Picture meaning) { meaning_ = meaning; }

private:
    calc::Picture meaning_ = calc::Picture::Blank;
};

// What the calculation engine reads from and writes into one control (`name`
// names it in a fault): a field's, label's or selector's text; a label or a
// field written.
QString controlText(QWidget *control, const QString &name);
void setControlText(QWidget *control, const QString &name, const QString &text);

// Finds the controls the engine names below `root`. A name the window does
// not hold, or a control of the wrong kind, is a fault of the tables
// (std::logic_error).
//   text:       QLineEdit, QLabel, QComboBox (its shown text)
//   setText:    QLabel, QLineEdit
//   choice:     a bound callback, else a QComboBox's index, else the checked
//               QRadioButton among those below the named group (-1: none)
//   lines:      QPlainTextEdit; lines go after the last line appended since
//               clearLines (after its content when it was never cleared)
//   setPicture: ImageBox, copying the palette image of the picture
//   clearField: QLineEdit; clearChoice: QComboBox, or the QRadioButtons
//               below the named group
class WidgetSurface : public calc::Surface {
public:
    explicit WidgetSurface(QWidget *root, std::map<calc::Picture, const ImageBox *> palette = {});

    // The choice of `name` comes from `choice` (a group the window keeps
    // itself, e.g. a QButtonGroup).
    void bindChoice(const QString &name, std::function<int()> choice);

    QString text(const QString &name) const override;
    void setText(const QString &name, const QString &text) override;
    int choice(const QString &name) const override;
    void clearLines(const QString &memo) override;
    void appendLine(const QString &memo, const QString &line) override;
    void setPicture(const QString &icon, calc::Picture picture) override;
    // A line edit cleared as its own clear() does (its undo history kept).
    void clearField(const QString &name) override;
    // A selector's item, or every radio button of the named group, unchosen.
    void clearChoice(const QString &name) override;

    // The tool-tip hint of a control (found once, as every control).
    void setHint(const QString &name, const QString &hint);
    // What the picture of an icon says of its value.
    calc::Picture picture(const QString &icon) const;

private:
    QWidget *widget(const QString &name) const;

    QWidget *root_;
    std::map<calc::Picture, const ImageBox *> palette_;
    QHash<QString, std::function<int()>> choices_;
    QHash<QString, int> nextLine_;
    mutable QHash<QString, QPointer<QWidget>> byName_;
};

} // namespace tes
