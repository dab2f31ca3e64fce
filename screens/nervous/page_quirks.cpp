/*
 * Reshapes a page the kit has already built: it moves a caption into a result label's frame,
 * inserts a second heading line under the first and gathers named frames into one new group.
 * regroup depends on holderOf, which walks the page's layout tree to find the box layout that
 * directly holds a frame, so the frames may sit at any depth. Each function also hands its new
 * widget to the page through adopt.
 */
#include "screens/nervous/page_quirks.h"

#include "framework/widgets/looks.h"
#include "framework/widgets/pagekit.h"
#include "framework/widgets/style.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

namespace tes::nervous {

namespace {
// The box layout below `root` that holds `widget` directly.
QBoxLayout *holderOf(QLayout *root, QWidget *widget)
{
    if (!root)
        return nullptr;
    // indexOf only sees the layout's own items, so a widget nested deeper is found by the
    // recursion below, not here.
    if (root->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout *>(root);
    // Items that are widgets or spacers return a null layout(), and that null ends the recursive
    // call at once.
    for (int i = 0; i < root->count(); ++i)
        if (QBoxLayout *found = holderOf(root->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}
} // namespace

void captionAbove(kit::Page &page, const QString &result, QLabel *caption)
{
    QLabel *label = page.label(result);
    Q_ASSERT(label && label->parentWidget());
    // The caption goes into the layout of the label's parent widget, which must be a box layout
    // for the insert to work.
    auto *frame = qobject_cast<QBoxLayout *>(label->parentWidget()->layout());
    Q_ASSERT(frame);
    // Index 0 puts the caption above the label and every other item of that frame.
    frame->insertWidget(0, caption);
    page.adopt(caption);
}

void addHeadingLine(kit::Page &page, const QString &name, const QString &text)
{
    QLabel *heading = makeLabel(name, text);
    applyLook(heading, Look::pageHeading);
    heading->setWordWrap(true);
    // Position 1 puts the new line right after the first item of the page layout, the place the
    // header gives to the page's heading.
    page.layout()->insertWidget(1, heading);
    page.adopt(heading);
}

QGroupBox *regroup(kit::Page &page, const QString &name, const QString &caption, const QStringList &members)
{
    QWidget *host = page.layout()->parentWidget();
    QGroupBox *group = makeGroup(name, caption);
    auto *row = new QHBoxLayout(group);
    bool placed = false;
    for (const QString &member : members) {
        auto *frame = host->findChild<QGroupBox *>(member);
        Q_ASSERT(frame);
        QBoxLayout *holder = holderOf(page.layout(), frame);
        Q_ASSERT(holder);
        if (!placed) {
            // The group is inserted only once, at the first member's position and before that
            // member is removed, so it takes the first frame's place.
            holder->insertWidget(holder->indexOf(frame), group);
            placed = true;
        }
        // removeWidget only takes the frame out of its old layout; adding it to the group's row
        // then reparents it into the group.
        holder->removeWidget(frame);
        row->addWidget(frame);
    }
    return group;
}

} // namespace tes::nervous
