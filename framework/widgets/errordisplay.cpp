#include "framework/widgets/errordisplay.h"

#include <QApplication>
#include <QMessageBox>

namespace tes {
namespace {
ErrorSink &sink()
{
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

} // namespace tes
