/*
 * Sends error messages to a replaceable sink or, when none is set, to a modal critical message
 * box. After an AppError it moves the focus to the field the error names.
 */
#include "framework/widgets/errordisplay.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

namespace tes {
namespace {
ErrorSink &sink()
{
    // Function-local, so it exists on first use; it stays empty until setErrorSink, and while
    // empty showError uses the message box.
    static ErrorSink s;
    return s;
}
} // namespace

void setErrorSink(ErrorSink newSink) { sink() = std::move(newSink); }

void showError(const QString &text)
{
    const QString message = withFullStop(text);
    if (sink()) {
        sink()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, kAppTitle, message, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void showError(const AppError &error, QWidget *where)
{
    // The window is taken before the modal box runs its event loop, and it is guarded because it
    // may close in the meantime.
    QPointer<QWidget> window = where ? where->window() : QApplication::activeWindow();
    showError(error.text());
    if (window && !error.field().isEmpty())
        pointAtField(window, error.field());
}

void pointAtField(QWidget *window, const QString &name)
{
    auto *control = window->findChild<QWidget *>(name);
    auto *edit = qobject_cast<QLineEdit *>(control);
    // A non-editable selector has no line edit, so the check below leaves it alone.
    if (auto *selector = qobject_cast<QComboBox *>(control))
        edit = selector->lineEdit();
    if (!edit || !edit->isEnabled() || edit->isReadOnly())
        return;
    // The pages that hold it, outermost last: each shown in its tab control.
    for (QWidget *page = control; page && page != window; page = page->parentWidget()) {
        // From the control upward, each widget that is a page of a stack is made current, through
        // its tab control where there is one, so that the tab bar follows.
        auto *stack = qobject_cast<QStackedWidget *>(page->parentWidget());
        if (!stack)
            continue;
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setCurrentWidget(page);
        else
            stack->setCurrentWidget(page);
    }
    control->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

} // namespace tes
