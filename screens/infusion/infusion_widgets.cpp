/*
 * Creates the widgets the infusion pages are built from: input and output line edits, framed and
 * captioned wrappers, radio groups, result text boxes and headings. It also builds a calculation
 * surface over a page. Every widget gets an object name. A wrapper derives its own name by adding
 * a suffix to the wrapped control's name, so the control must be named before it is wrapped.
 */
#include "screens/infusion/infusion_widgets.h"

#include "framework/widgets/looks.h"
#include "framework/widgets/style.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tes::infusion {

QLineEdit *makeField(const QString &name, const QString &text)
{
    auto *edit = new QLineEdit(text);
    edit->setObjectName(name);
    return edit;
}

QLineEdit *makeOutputField(const QString &name, Look look)
{
    QLineEdit *edit = makeField(name);
    // Read-only with no focus, so the user can neither type into the field nor tab onto it.
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    applyLook(edit, look);
    return edit;
}

QGroupBox *framed(const QString &caption, QWidget *control)
{
    // For example, wrapping a control named "Edit17" gives a frame named "Edit17Frame".
    QGroupBox *frame = makeGroup(control->objectName() + QStringLiteral("Frame"), caption);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(control);
    return frame;
}

QWidget *captioned(const QString &caption, QWidget *control)
{
    auto *host = new QWidget;
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QLabel *label = makeLabel(control->objectName() + QStringLiteral("Caption"), caption);
    // Buddying lets a mnemonic in the caption move focus to the control.
    label->setBuddy(control);
    layout->addWidget(label);
    layout->addWidget(control);
    return host;
}

QGroupBox *makeRadioGroup(const QString &name, const QString &caption, const QStringList &items)
{
    QGroupBox *group = makeGroup(name, caption);
    auto *layout = new QVBoxLayout(group);
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QRadioButton(items[i]);
        // Items are named by group and index, e.g. "RadioGroup1Item0" for the first item.
        item->setObjectName(name + QStringLiteral("Item") + QString::number(i));
        layout->addWidget(item);
    }
    return group;
}

void clearRadioGroup(QGroupBox *group)
{
    for (QRadioButton *item : group->findChildren<QRadioButton *>()) {
        // An auto-exclusive radio button ignores being unchecked while it is the checked one.
        // Exclusivity is therefore switched off for each item, the item is cleared, and
        // exclusivity is switched back on.
        item->setAutoExclusive(false);
        item->setChecked(false);
        item->setAutoExclusive(true);
    }
}

QPlainTextEdit *makeLinesBox(const QString &name, Look look, bool readOnly)
{
    auto *box = new QPlainTextEdit;
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    box->setFrameShape(QFrame::NoFrame);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    applyLook(box, look);
    return box;
}

QWidget *makeHeading(const QString &name, const QString &text)
{
    QLabel *heading = makeLabel(name, text);
    applyLook(heading, Look::navyHeading);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

WidgetSurface surfaceOf(QWidget *page)
{
    WidgetSurface surface(page);
    // Every check box under the page is bound, nested ones included. The lambda keeps the pointer
    // and reads the box's state each time the choice is asked for.
    for (QCheckBox *box : page->findChildren<QCheckBox *>())
        surface.bindChoice(box->objectName(), [box] { return box->isChecked() ? 1 : 0; });
    return surface;
}

} // namespace tes::infusion
