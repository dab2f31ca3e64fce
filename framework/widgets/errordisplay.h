#pragma once
// The one place where a handler's error reaches the user: a message box with
// the error icon, an OK button and "Tesmaryn" as caption. Tests replace the
// sink to read the message instead.

#include "framework/core/errors.h"

#include <QString>
#include <functional>

namespace tes {

inline const QString kAppTitle = QStringLiteral("Tesmaryn");

using ErrorSink = std::function<void(const QString &message)>;

// Replaces where messages go; an empty sink restores the message box.
void setErrorSink(ErrorSink sink);

// Shows `text` with the full-stop rule applied.
void showError(const QString &text);

// Runs a handler; an AppError it raises stops it there and is shown.
template <class F> void runHandler(F &&handler)
{
    try {
        handler();
    } catch (const AppError &error) {
        showError(error.text());
    }
}

} // namespace tes
