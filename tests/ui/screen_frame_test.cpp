// A section screen's frame: the side button of the group shown looks
// pressed, and a screen taller than the desktop scrolls within it, its pages
// at their own size.

#include "app/screen_table.h"
#include "framework/widgets/screen.h"
#include "tests/ui/ui_fixture.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace tes::test {
namespace {

// The mean lightness of the button's face, without the focus ring.
double lightness(QPushButton *button)
{
    const QImage face = button->grab().toImage();
    double sum = 0;
    for (int y = 4; y < face.height() - 4; ++y)
        for (int x = 4; x < face.width() - 4; ++x)
            sum += face.pixelColor(x, y).lightness();
    return sum / ((face.width() - 8) * (face.height() - 8));
}

TEST(SideButtons, TheButtonOfTheGroupShownLooksPressed)
{
    int pressedButtons = 0;
    for (const ScreenEntry &entry : screenTable()) {
        if (!entry.table)
            continue;
        const ScreenDef def = entry.table();
        QDialog *form = screens().form(entry.screen);
        std::vector<std::pair<QPushButton *, QTabWidget *>> shows;
        for (const SideButton &b : def.sideButtons)
            if (b.shows >= 0)
                shows.emplace_back(find<QPushButton>(form, b.name),
                                   find<QTabWidget>(form, def.groups[static_cast<std::size_t>(b.shows)].name));
        if (shows.size() < 2)
            continue;
        form->show();
        for (const auto &[button, group] : shows) {
            const std::string name = nameOf(button);
            press(form, button->objectName());
            form->setFocus(); // no focus ring on the button
            QApplication::processEvents();
            ++pressedButtons;
            for (const auto &[other, itsGroup] : shows) {
                EXPECT_EQ(other->isChecked(), other == button) << name << " pressed; " << nameOf(other);
                EXPECT_EQ(itsGroup->isVisible(), other == button) << name << " pressed; " << nameOf(itsGroup);
            }
            // Pressed, its face is darker than raised.
            const double pressed = lightness(button);
            QPushButton *another = (button == shows.front().first ? shows.back() : shows.front()).first;
            press(form, another->objectName());
            form->setFocus();
            QApplication::processEvents();
            EXPECT_LT(pressed + 8, lightness(button)) << name << " looks the same pressed and raised";
        }
        press(form, shows.front().first->objectName());
        form->hide();
    }
    EXPECT_GE(pressedButtons, 10);
}

// The lowest control of the page the screen shows that takes the focus by Tab.
QWidget *lowestControl(QWidget *screen)
{
    QWidget *lowest = nullptr;
    int bottom = -1;
    for (QWidget *w : screen->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && !w->focusProxy()) {
            const int at = w->mapTo(screen, QPoint(0, w->height())).y();
            if (at > bottom) {
                bottom = at;
                lowest = w;
            }
        }
    return lowest;
}

TEST(WindowFit, AScreenTallerThanTheDesktopScrollsWithinIt)
{
    for (const ScreenEntry &entry : screenTable()) {
        const std::unique_ptr<QDialog> made = entry.make();
        auto *screen = qobject_cast<SectionScreen *>(made.get());
        if (!screen)
            continue; // About: a small dialog of its own
        const std::string key = screenKey(entry.screen);
        const QSize client = screen->clientSize();
        ASSERT_EQ(screen->size(), client) << key;

        // A desktop wider than the screen but too low for it, as 1920×1080
        // at scale 1.5 is for some.
        const QSize room(client.width() + 100, client.height() - 40);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen)) << key;
        screen->fitInto(room);
        QApplication::processEvents();
        auto *area = screen->findChild<QScrollArea *>(QStringLiteral("windowScroll"));
        ASSERT_NE(area, nullptr) << key;
        EXPECT_EQ(screen->height(), room.height()) << key;
        EXPECT_LE(screen->width(), room.width()) << key;
        // The pages at their own size, reached whole by scrolling down only.
        EXPECT_EQ(area->widget()->size(), client) << key;
        EXPECT_EQ(area->verticalScrollBar()->maximum(), client.height() - area->viewport()->height()) << key;
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << key;
        // Tab onto the lowest control scrolls it into view (the middle of
        // a text box taller than the view, the caret of a field).
        QWidget *lowest = lowestControl(screen);
        ASSERT_NE(lowest, nullptr) << key;
        QApplication::setActiveWindow(screen);
        QWidget *before = lowest->previousInFocusChain();
        while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() || !before->isEnabled())
            before = before->previousInFocusChain();
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), lowest) << key;
        const QPoint middle = lowest->mapTo(area->viewport(), lowest->rect().center());
        EXPECT_TRUE(area->viewport()->rect().contains(middle)) << key << ": " << nameOf(lowest) << " out of view";

        // On a desktop it fits, the screen has its own size again.
        screen->fitInto(QSize(4000, 4000));
        QApplication::processEvents();
        EXPECT_EQ(screen->size(), client) << key;
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << key;
        screen->hide();
    }
}

TEST(WindowFit, AScreenThatFitsIsLeftAsBuilt)
{
    const std::unique_ptr<QDialog> made = screenTable().front().make();
    auto *screen = qobject_cast<SectionScreen *>(made.get());
    ASSERT_NE(screen, nullptr);
    screen->fitInto(screen->clientSize());
    EXPECT_EQ(screen->size(), screen->clientSize());
    EXPECT_EQ(screen->findChild<QScrollArea *>(QStringLiteral("windowScroll")), nullptr);
}

} // namespace
} // namespace tes::test
