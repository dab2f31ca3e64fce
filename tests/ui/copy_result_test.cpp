// Copying a page's result as text: Ctrl+C and "Копировать результат" in the
// page's context menu, on the pages a physician copies from, with a comma and
// with a point as the regional separator.

#include "screens/infusion/infusion_names.h"
#include "screens/nervous/nervous_names.h"
#include "screens/scales/live_names.h"
#include "tests/ui/calculators_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>

namespace tes::test {
namespace {

const QString kUntouched = QStringLiteral("(earlier clipboard)");

// What the clipboard holds.
QString clipText() { return QGuiApplication::clipboard()->text(); }
QString clipHtml()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasHtml() ? data->html() : QString();
}

// Starts from a clipboard holding something else and no tooltip.
void freshClipboard()
{
    QGuiApplication::clipboard()->setText(kUntouched);
    QToolTip::hideText();
}

// The user presses Ctrl+C with the focus on `control`.
void pressCopy(QWidget *control)
{
    control->setFocus();
    QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
}

// The user right-clicks `control` and chooses "Копировать результат"; the
// other items of the menu it shows are returned.
QStringList copyFromMenu(QWidget *control)
{
    const QPoint at(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr) << "no context menu";
    if (!menu)
        return {};
    QStringList items;
    QAction *copy = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == "Копировать результат")
            copy = action;
        else if (!action->isSeparator())
            items << action->text();
    }
    EXPECT_NE(copy, nullptr) << "no \"Копировать результат\" in the menu";
    if (copy)
        copy->trigger();
    menu->close();
    return items;
}

class CopyResult : public BothSeparators {
protected:
    void SetUp() override
    {
        BothSeparators::SetUp();
        freshClipboard();
    }
};

TEST_P(CopyResult, Debug)
{
    QDialog *form = open(Screen::scales);
    showPage(form, scales::names::sofa::page);
    pick(form, scales::names::sofa::glasgow, "6-9");
    pick(form, scales::names::sofa::oxygenation, "200-299");
    pick(form, scales::names::sofa::diuresis, "200-500");
    pressCopy(find<QWidget>(form, scales::names::sofa::diuresis));
    qDebug().noquote() << clipText() << "\n" << clipHtml() << QToolTip::text();
    form->close();
}

TES_BOTH_SEPARATORS(CopyResult);

} // namespace
} // namespace tes::test
