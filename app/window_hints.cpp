#include "app/window_hints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <QThread>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tes {
namespace {

// The Motif window-manager hints: which functions and decorations a window
// wants.
constexpr std::uint32_t kFunctions = 1u << 0, kDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kDecorBorder = 1u << 1, kDecorTitle = 1u << 3;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

void writeHints(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t hints = atom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE)
        return;
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> value = {kFunctions | kDecorations, kFunctionMove, kDecorBorder | kDecorTitle, 0,
                                                0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hints, hints, 32,
                        static_cast<std::uint32_t>(value.size()), value.data());
    xcb_flush(connection);
}

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

std::optional<QMargins> readExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> found;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        found = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom
        // A window manager empties the frame of a window it no longer shows.
        if (found && found->isNull())
            found.reset();
    }
    std::free(reply);
    return found;
}

// The window that `owner` names in its _NET_SUPPORTING_WM_CHECK property
// (none: XCB_WINDOW_NONE). A window that no longer exists reads as none.
xcb_window_t checkWindowOf(xcb_connection_t *connection, xcb_window_t owner, xcb_atom_t check)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, owner, check, XCB_ATOM_WINDOW, 0, 1), &error);
    xcb_window_t found = XCB_WINDOW_NONE;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        found = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    std::free(reply);
    std::free(error);
    return found;
}

class HintsOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show comes before the window is mapped: the window manager reads
        // the hints as it takes the window.
        if (event->type() == QEvent::Show)
            writeHints(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

bool windowManagerRuns(xcb_connection_t *connection, std::uint32_t root)
{
    // A manager that has gone leaves the root's property behind, naming a
    // window that is gone or names nothing.
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t child = checkWindowOf(connection, root, check);
    return child != XCB_WINDOW_NONE && checkWindowOf(connection, child, check) == child;
}

namespace {
// The frame in the window system's pixels.
std::optional<QMargins> deviceFrameExtents(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (auto known = readExtents(connection, id, extents))
        return known;
    // Not framed yet: ask the window manager what it will put around it.
    // Without one nobody answers, and there is no frame.
    const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!windowManagerRuns(connection, root->root))
        return std::nullopt;
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // A window manager answers within a few milliseconds.
    for (int i = 0; i < 20; ++i) {
        if (auto answered = readExtents(connection, id, extents))
            return answered;
        QThread::msleep(5);
    }
    return std::nullopt;
}

// The window system's pixels in the window's own (logical) ones, rounded up.
QMargins inLogicalPixels(QMargins device, qreal ratio)
{
    const auto logical = [ratio](int pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
    return QMargins(logical(device.left()), logical(device.top()), logical(device.right()), logical(device.bottom()));
}
} // namespace

std::optional<QMargins> frameExtents(QWidget *window)
{
    const std::optional<QMargins> device = deviceFrameExtents(window);
    return device ? std::optional(inLogicalPixels(*device, window->devicePixelRatioF())) : std::nullopt;
}

void askForNoTitleButtons(QWidget *window)
{
    window->setWindowFlags((window->windowFlags() &
                            ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)) |
                           Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->installEventFilter(new HintsOnShow(window));
}

} // namespace tes
