#include "app/desktop.h"

#include "app/window_hints.h"
#include "framework/widgets/screen.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// Resources of a static library are registered by name, outside any namespace.
static void registerIconResources() { Q_INIT_RESOURCE(desktop); }

namespace tes {
namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Parentless windows of the program; popups, tool tips and message boxes
// (placed over their parent by Qt) are left alone.
bool isCentredWindow(const QWidget *w)
{
    if (!w->isWindow() || w->parentWidget())
        return false;
    switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Tool:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

class CentreOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show reaches the filter before the window is mapped, so the window
        // appears in its place; a show from the window system (a restore)
        // keeps where the user left it.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (isCentredWindow(w))
                placeCentred(w);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QIcon appIcon()
{
    static const bool registered = (registerIconResources(), true);
    Q_UNUSED(registered);
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(QLatin1String(kAppId)), QSize(size, size));
    return icon;
}

void setUpDesktop()
{
    static QPointer<CentreOnShow> filter;
    if (filter)
        return;
    filter = new CentreOnShow(qApp);
    qApp->installEventFilter(filter);
    QGuiApplication::setDesktopFileName(QLatin1String(kAppId));
    QApplication::setWindowIcon(appIcon());
}

QRect centredIn(const QRect &available, const QSize &size)
{
    const int left = available.left() + std::max(0, (available.width() - size.width()) / 2);
    const int top = available.top() + std::max(0, (available.height() - size.height()) / 2);
    return QRect(QPoint(left, top), size);
}

void placeCentred(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // The frame (title bar and border) is centred with the window and stays
    // on the desktop: the window manager's own account of it where it gives
    // one (also before a window is first shown, so that it opens at the same
    // place every time), else what Qt knows of it.
    const QRect shown = window->geometry(), frame = window->frameGeometry();
    const bool frameless = window->windowFlags() & Qt::FramelessWindowHint;
    const QMargins border = (frameless ? std::nullopt : frameExtents(window))
                                .value_or(QMargins(shown.left() - frame.left(), shown.top() - frame.top(),
                                                   frame.right() - shown.right(), frame.bottom() - shown.bottom()));
    // A section screen taller than the desktop scrolls within it.
    if (auto *section = qobject_cast<SectionScreen *>(window))
        section->fitInto(screen->availableGeometry().size().shrunkBy(border));
    const QSize client = window->size();
    const QRect at = centredIn(screen->availableGeometry(), client.grownBy(border));
    window->setGeometry(QRect(at.topLeft() + QPoint(border.left(), border.top()), client));
}

} // namespace tes
