#pragma once
// Controls shared by the pages of the infusion therapy screen.

#include "framework/widgets/calcrun_widgets.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tes::infusion {

// An input field with its starting text.
QLineEdit *makeField(const QString &name, const QString &text = {});
// A field the program only writes: black, with `colour` text.
QLineEdit *makeOutputField(const QString &name, const QColor &colour);
// A frame with `caption` around one control (named `<control>Frame`).
QGroupBox *framed(const QString &caption, QWidget *control);
// A caption (named `<control>Caption`) above a control, in one widget.
QWidget *captioned(const QString &caption, QWidget *control);
// A radio group: a frame with one radio button per item, none checked.
QGroupBox *makeRadioGroup(const QString &name, const QString &caption, const QStringList &items);
// No item of the radio group checked.
void clearRadioGroup(QGroupBox *group);
// A text box of result lines: dark blue, borderless, `colour` text.
QPlainTextEdit *makeLinesBox(const QString &name, const QColor &colour, bool readOnly, int pixelSize = 14);
// A page heading label.
QWidget *makeHeading(const QString &name, const QString &text);

// The calculation engine on a page's widgets; a check box's choice is 1 when
// ticked, 0 when clear.
WidgetSurface surfaceOf(QWidget *page);

inline const QColor kDarkBlue{0, 0, 128};
inline const QColor kYellow{255, 255, 0};

} // namespace tes::infusion
