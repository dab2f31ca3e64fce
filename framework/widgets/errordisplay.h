#pragma once
// The one place where a handler's error reaches the user: a message box with
// the error icon, an OK button and "Tesmaryn" as caption. Tests replace the
// sink to read the message instead.

#include "framework/core/errors.h"

#include <QString>
#include <functional>

class QWidget;

namespace tes {

inline const QString kAppTitle = QStringLiteral("Tesmaryn");

using ErrorSink = std::function<void(const QString &message)>;

// Replaces where messages go; an empty sink restores the message box.
void setErrorSink(ErrorSink sink);

// Shows `text` with the full-stop rule applied.
void showError(const QString &text);

// Shows `error`'s text; where it names a field whose text is not a number,
// the focus then goes to that field in the window of `where` (the active
// window when null), its text selected, the tab pages that hold it shown.
void showError(const AppError &error, QWidget *where);

// Puts the focus on the edit field (or editable selector) named `name` in
// `window`, its text selected and its tab pages shown; nothing for a control
// the user cannot type into.
void pointAtField(QWidget *window, const QString &name);

// Runs a handler; an AppError it raises stops it there and is shown (see
// showError above; `where` is a control of the handler's window).
template <class F> void runHandler(F &&handler, QWidget *where = nullptr)
{
    try {
        handler();
    } catch (const AppError &error) {
        showError(error, where);
    }
}

} // namespace tes
