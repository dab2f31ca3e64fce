#pragma once
// Controls shared by the pages of the infusion therapy screen.

#include "framework/core/look.h"
#include "framework/widgets/calcrun_widgets.h"

#include <QString>
#include <QStringList>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tes::infusion {

// An input field with its starting text.
QLineEdit *makeField(const QString &name, const QString &text = {});
// A field the program only writes, in `look`.
QLineEdit *makeOutputField(const QString &name, Look look);
// A frame with `caption` around one control (named `<control>Frame`).
QGroupBox *framed(const QString &caption, QWidget *control);
// A caption (named `<control>Caption`) above a control, in one widget.
QWidget *captioned(const QString &caption, QWidget *control);
// A radio group: a frame with one radio button per item, none checked.
QGroupBox *makeRadioGroup(const QString &name, const QString &caption, const QStringList &items);
// No item of the radio group checked.
void clearRadioGroup(QGroupBox *group);
// A borderless text box of result lines in `look`.
QPlainTextEdit *makeLinesBox(const QString &name, Look look, bool readOnly);
// A page heading label.
QWidget *makeHeading(const QString &name, const QString &text);

// The calculation engine on a page's widgets; a check box's choice is 1 when
// ticked, 0 when clear.
WidgetSurface surfaceOf(QWidget *page);

} // namespace tes::infusion
