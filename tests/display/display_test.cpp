// The program on a real X display with a window manager (run by
// scripts/with-display.sh under Xvfb and openbox): the captions the window
// manager shows, what the main menu asks of it, and where screens open.

#include "app/desktop.h"
#include "app/main_menu.h"
#include "app/screen_table.h"
#include "app/startup.h"
#include "app/window_hints.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tes {
namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return found;
}

// A property of a window, as raw bytes.
QByteArray property(const QWidget *w, const char *name)
{
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection(),
                               xcb_get_property(connection(), 0, static_cast<xcb_window_t>(w->winId()), atom(name),
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr);
    QByteArray value;
    if (reply)
        value =
            QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    free(reply);
    return value;
}

std::vector<uint32_t> cardinals(const QByteArray &bytes)
{
    std::vector<uint32_t> out(static_cast<std::size_t>(bytes.size()) / 4);
    std::memcpy(out.data(), bytes.constData(), out.size() * 4);
    return out;
}

// Shown and framed by the window manager.
void showFramed(QWidget *w)
{
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY_WITH_TIMEOUT(w->frameGeometry() != w->geometry(), 3000);
    QTest::qWait(100);
}

class RealDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setUpDesktop();
        s = buildScreens().release();
    }
    void SetUp() override
    {
        if (!connection())
            GTEST_SKIP() << "not on an X display";
    }
    static Screens *s;
};
Screens *RealDisplay::s = nullptr;

// What the menu asks, and what the window manager then allows. Whether the
// buttons are drawn is the manager's choice: openbox draws minimise,
// maximise and close on every title bar whatever the window asks (the
// Motif hints, the window type); it only withholds maximising and resizing.
TEST_F(RealDisplay, MainMenuAsksForATitleBarWithoutButtons)
{
    TForm1 *menu = s->form1.get();
    showFramed(menu);
    EXPECT_EQ(QString::fromUtf8(property(menu, "_NET_WM_NAME")), "Tesmaryn 1.0.3");
    // Motif hints: flags, functions, decorations.
    const std::vector<uint32_t> hints = cardinals(property(menu, "_MOTIF_WM_HINTS"));
    ASSERT_GE(hints.size(), 3u);
    constexpr uint32_t functions = 1u << 0, decorations = 1u << 1;
    constexpr uint32_t resize = 1u << 1, minimise = 1u << 3, maximise = 1u << 4, close = 1u << 5, all = 1u << 0;
    constexpr uint32_t title = 1u << 3, menuBox = 1u << 4, minimiseBox = 1u << 5, maximiseBox = 1u << 6;
    ASSERT_EQ(hints[0] & (functions | decorations), functions | decorations);
    EXPECT_EQ(hints[1] & (all | resize | minimise | maximise | close), 0u) << "functions " << hints[1];
    EXPECT_EQ(hints[2] & (all | menuBox | minimiseBox | maximiseBox), 0u) << "decorations " << hints[2];
    EXPECT_TRUE(hints[2] & title);
    // What the window manager allows: no maximising a fixed window.
    const std::vector<uint32_t> allowed = cardinals(property(menu, "_NET_WM_ALLOWED_ACTIONS"));
    for (const char *action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_EQ(std::count(allowed.begin(), allowed.end(), atom(action)), 0) << action;
}

// The window manager's frame around a window: left, right, top, bottom.
std::vector<uint32_t> frameOf(const QWidget *w)
{
    std::vector<uint32_t> extents;
    for (int i = 0; i < 100 && extents.size() < 4; ++i, QTest::qWait(20))
        extents = cardinals(property(w, "_NET_FRAME_EXTENTS"));
    return extents;
}

TEST_F(RealDisplay, EveryScreenOpensCentredAtTheSamePlaceEachTimeUnderItsOwnCaption)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const ScreenEntry &entry : screenTable()) {
        QDialog *form = s->form(entry.screen);
        const std::string key = screenKey(entry.screen);
        showFramed(form);
        const QRect first = form->geometry();
        EXPECT_EQ(QString::fromUtf8(property(form, "_NET_WM_NAME")), form->windowTitle()) << key;
        form->hide();
        QTest::qWait(50);
        showFramed(form);
        const QRect second = form->geometry();
        EXPECT_EQ(first, second) << key << ": first at " << first.y() << ", then at " << second.y();
        // With its title bar and border, in the middle of the desktop (the
        // bottom border of a few points aside).
        const std::vector<uint32_t> frame = frameOf(form);
        ASSERT_EQ(frame.size(), 4u) << key;
        const QRect framed = second.adjusted(-int(frame[0]), -int(frame[2]), int(frame[1]), int(frame[3]));
        EXPECT_NEAR(framed.center().x(), area.center().x(), 3) << key;
        EXPECT_NEAR(framed.center().y(), area.center().y(), 3) << key;
        form->hide();
        QTest::qWait(50);
    }
}

// Every screen with its title bar and border on the desktop, whatever the
// desktop's size and scale: one taller than the desktop scrolls within it.
TEST_F(RealDisplay, EveryScreenFitsTheDesktopWithItsFrame)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const ScreenEntry &entry : screenTable()) {
        QDialog *form = s->form(entry.screen);
        const std::string key = screenKey(entry.screen);
        showFramed(form);
        const std::vector<uint32_t> frame = frameOf(form);
        ASSERT_EQ(frame.size(), 4u) << key;
        // The window manager's pixels in the window's own.
        const qreal ratio = form->devicePixelRatioF();
        const auto own = [ratio](uint32_t pixels) { return int(std::ceil(pixels / ratio)); };
        const QRect framed = form->geometry().adjusted(-own(frame[0]), -own(frame[2]), own(frame[1]), own(frame[3]));
        EXPECT_TRUE(area.contains(framed))
            << key << ": " << framed.top() << ".." << framed.bottom() << " on " << area.top() << ".." << area.bottom();
        form->hide();
        QTest::qWait(50);
    }
}

TEST_F(RealDisplay, AWindowManagerIsSeenRunning)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
    EXPECT_TRUE(windowManagerRuns(connection(), screen->root));
}

// A display of its own with no window manager on it.
class BareDisplay : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
        if (!server.waitForStarted(5000))
            GTEST_SKIP() << "Xvfb cannot start here";
        QByteArray number;
        for (int i = 0; i < 50 && !number.contains('\n'); ++i) {
            server.waitForReadyRead(100);
            number += server.readAllStandardOutput();
        }
        ASSERT_TRUE(number.contains('\n')) << "Xvfb names no display";
        bare = xcb_connect((":" + number.trimmed()).constData(), nullptr);
        ASSERT_FALSE(xcb_connection_has_error(bare));
        root = xcb_setup_roots_iterator(xcb_get_setup(bare)).data->root;
        check = atomOn("_NET_SUPPORTING_WM_CHECK");
    }
    void TearDown() override
    {
        if (bare)
            xcb_disconnect(bare);
        server.terminate();
        server.waitForFinished(3000);
    }
    xcb_atom_t atomOn(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            bare, xcb_intern_atom(bare, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    }
    void name(xcb_window_t on, xcb_window_t named)
    {
        xcb_change_property(bare, XCB_PROP_MODE_REPLACE, on, check, XCB_ATOM_WINDOW, 32, 1, &named);
        xcb_flush(bare);
    }
    QProcess server;
    xcb_connection_t *bare = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t check = 0;
};

TEST_F(BareDisplay, NoWindowManagerIsSeenWhereNoneRunsOrOneHasGone)
{
    EXPECT_FALSE(windowManagerRuns(bare, root)) << "nothing on the display";
    const xcb_window_t child = xcb_generate_id(bare);
    xcb_create_window(bare, XCB_COPY_FROM_PARENT, child, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    name(root, child);
    EXPECT_FALSE(windowManagerRuns(bare, root)) << "the window the root names does not name itself";
    name(child, child);
    EXPECT_TRUE(windowManagerRuns(bare, root)) << "a manager's check window";
    xcb_destroy_window(bare, child);
    xcb_flush(bare);
    EXPECT_FALSE(windowManagerRuns(bare, root)) << "the manager's window is gone";
}

} // namespace
} // namespace tes

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tes::initApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
