// The keyboard on every page of every screen: Tab in reading order, the
// focused control marked, Enter and Space pressing buttons, the Calculate /
// Again cycle handing the focus on, reference items read without a mouse.

#include "app/app_names.h"
#include "app/main_menu.h"
#include "app/screen_table.h"
#include "framework/widgets/accessibility.h"
#include "framework/widgets/copyresult.h"
#include "framework/widgets/hoverlist.h"
#include "framework/widgets/keyboard.h"
#include "framework/widgets/wrappedtabs.h"
#include "screens/calculators/calc_names.h"
#include "tests/ui/ui_fixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace tes::test {
namespace {

bool takesTab(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() && w->isEnabled();
}

bool isTabPage(const QWidget *w)
{
    auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget());
    return stack && qobject_cast<QTabWidget *>(stack->parentWidget());
}

QWidget *pageOf(const QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (isTabPage(p))
            return p;
    return nullptr;
}

bool isButton(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QCheckBox *>(w) &&
           !qobject_cast<const QRadioButton *>(w);
}

bool isInput(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w) || (qobject_cast<const QAbstractButton *>(w) && !isButton(w));
}

template <class T> bool has(const std::vector<T> &list, const T &item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The page's controls in the order of the window's focus chain.
std::vector<QWidget *> tabChain(QWidget *page)
{
    std::vector<QWidget *> chain;
    QWidget *window = page->window();
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (takesTab(w) && pageOf(w) == page && !qobject_cast<QTabBar *>(w) &&
            !qobject_cast<QTabBar *>(w->parentWidget()))
            chain.push_back(w);
    return chain;
}

std::string where(const QWidget *page)
{
    return (page->window()->objectName() + " / " + page->objectName()).toStdString();
}

// The page shown, its window active and laid out, its Tab order chained.
void bringUp(QWidget *page)
{
    showPage(page->window(), page);
    QApplication::setActiveWindow(page->window());
    QApplication::processEvents();
    QApplication::processEvents();
}

// What the user reaches with Tab, key by key from the page's first control,
// until the focus leaves the page.
std::vector<QWidget *> walk(QWidget *page, QWidget *first)
{
    first->setFocus(Qt::TabFocusReason);
    std::vector<QWidget *> visited{first};
    for (;;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (!now || pageOf(now) != page || has(visited, now))
            return visited;
        visited.push_back(now);
    }
}

// Whether Tab reaches `w`, or, for a radio item, the item of its choice that
// Tab stops at (the arrow keys move among them).
bool reached(QWidget *w, const std::vector<QWidget *> &visited)
{
    if (has(visited, w))
        return true;
    // Tab stops once in a choice of one (radio items, the rows of tabs): on
    // one of its buttons, as Qt does; the arrow keys move within it.
    auto *button = qobject_cast<QAbstractButton *>(w);
    if (!button)
        return false;
    if (const QButtonGroup *group = button->group(); group && group->exclusive())
        return std::any_of(visited.begin(), visited.end(), [group](QWidget *v) {
            const auto *b = qobject_cast<QAbstractButton *>(v);
            return b && b->group() == group;
        });
    auto *radio = qobject_cast<QRadioButton *>(w);
    return radio && radio->autoExclusive() && std::any_of(visited.begin(), visited.end(), [radio](QWidget *v) {
               return qobject_cast<QRadioButton *>(v) && v->parentWidget() == radio->parentWidget();
           });
}

// ---- reading order, as the eye reads the page ------------------------------
//
// A page or a frame around several controls holds units: its controls (with
// the frame a control has alone) and its frames of several controls.

struct Unit {
    QWidget *widget;
    QRect rect;
    int first; // where Tab first reaches it
    bool button;
    bool group;
};

QRect rectOn(const QWidget *page, const QWidget *w) { return QRect(w->mapTo(page, QPoint()), w->size()); }

int controlsIn(const QWidget *frame, const std::vector<QWidget *> &controls)
{
    return static_cast<int>(
        std::count_if(controls.begin(), controls.end(), [frame](QWidget *c) { return frame->isAncestorOf(c); }));
}

// The frame (or page) whose reading order places `w`, and the unit that
// stands for `w` there.
std::pair<QWidget *, QWidget *> placeOf(QWidget *w, QWidget *page, const std::vector<QWidget *> &controls)
{
    QWidget *unit = w;
    for (QWidget *p = w->parentWidget(); p != page; p = p->parentWidget()) {
        if (!qobject_cast<QGroupBox *>(p))
            continue;
        if (controlsIn(p, controls) > 1)
            return {p, unit};
        unit = p;
    }
    return {page, unit};
}

bool overlapAcross(const QRect &a, const QRect &b) { return a.left() <= b.right() && b.left() <= a.right(); }
bool overlapDown(const QRect &a, const QRect &b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// Fails where Tab reaches a unit before one that reading order puts first.
void expectReadingOrder(QWidget *page, const std::vector<QWidget *> &visited)
{
    std::map<QWidget *, std::vector<Unit>> containers;
    const auto index = [&](QWidget *w) {
        return static_cast<int>(std::find(visited.begin(), visited.end(), w) - visited.begin());
    };
    for (QWidget *w : visited) {
        QWidget *unit = w;
        QWidget *container = page;
        // Each frame of several controls is a unit of the container above it.
        for (QWidget *inner = w;;) {
            std::tie(container, unit) = placeOf(inner, page, visited);
            std::vector<Unit> &units = containers[container];
            const auto known =
                std::find_if(units.begin(), units.end(), [unit](const Unit &u) { return u.widget == unit; });
            if (known == units.end())
                units.push_back({unit, rectOn(page, unit), index(w), isButton(w) && unit == w,
                                 unit != w && controlsIn(unit, visited) > 1});
            if (container == page)
                break;
            inner = container;
        }
    }
    for (const auto &[container, units] : containers) {
        const bool groupsOnly =
            std::any_of(units.begin(), units.end(), [](const Unit &u) { return u.group; }) &&
            std::all_of(units.begin(), units.end(), [](const Unit &u) { return u.group || u.button; });
        for (const Unit &u : units)
            for (const Unit &v : units) {
                if (u.first <= v.first)
                    continue; // Tab reaches u after v: only wrong if u reads first
                const QRect a = u.rect, b = v.rect;
                std::string why;
                if (overlapAcross(a, b) && a.bottom() < b.top())
                    why = "which is above it in its column";
                else if (!groupsOnly && a.right() < b.left()) {
                    const bool bridged = std::any_of(units.begin(), units.end(), [&](const Unit &w) {
                        const QRect r = w.rect;
                        return !w.button && r.left() <= a.right() && r.right() >= b.left() &&
                               ((r.top() > a.bottom() && r.bottom() < b.top()) ||
                                (r.top() > b.bottom() && r.bottom() < a.top()));
                    });
                    if (!bridged)
                        why = "which stands in a column to its left";
                } else if (groupsOnly && !u.button && !v.button &&
                           (a.bottom() < b.top() || (overlapDown(a, b) && a.right() < b.left())))
                    why = "which comes first in reading order";
                EXPECT_TRUE(why.empty()) << where(page) << ": Tab reaches " << nameOf(v.widget) << " before "
                                         << nameOf(u.widget) << ", " << why;
            }
        // A frame's controls are reached together.
        if (container != page) {
            std::vector<int> at;
            for (QWidget *w : visited)
                if (container->isAncestorOf(w))
                    at.push_back(index(w));
            EXPECT_EQ(at.back() - at.front() + 1, static_cast<int>(at.size()))
                << where(page) << ": Tab leaves " << nameOf(container) << " and comes back";
        }
    }
}

// ---- every page ------------------------------------------------------------

// How a control looks where it stands, with a margin round it as wide as
// the focus ring (which goes round a control that draws no box of its own).
QImage lookOf(QWidget *w)
{
    const int r = kFocusRingWidth;
    return w->parentWidget()->grab(w->geometry().adjusted(-r, -r, r, r)).toImage();
}

// Whether the focused look marks the control all round: along each of its
// four edges, nearly every point has a pixel, within the ring's width inside
// or outside the edge, far from the colour it has without the focus.
::testing::AssertionResult markedAllRound(const QImage &focused, const QImage &unfocused)
{
    if (focused.size() != unfocused.size())
        return ::testing::AssertionFailure() << "the focus changes its size";
    const auto far = [&](int x, int y) {
        const QColor a = focused.pixelColor(x, y), b = unfocused.pixelColor(x, y);
        return std::max(
                   {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) >= 80;
    };
    const int w = focused.width(), h = focused.height();
    constexpr int depth = 2 * kFocusRingWidth;
    // Along an edge, between the corners.
    const auto share = [&](int length, auto marked) {
        int count = 0;
        for (int i = depth; i < length - depth; ++i)
            count += marked(i) ? 1 : 0;
        return double(count) / std::max(1, length - 2 * depth);
    };
    const auto anyDeep = [](auto marked) {
        for (int d = 0; d < depth; ++d)
            if (marked(d))
                return true;
        return false;
    };
    const double sides[] = {
        share(w, [&](int x) { return anyDeep([&](int d) { return far(x, d); }); }),
        share(w, [&](int x) { return anyDeep([&](int d) { return far(x, h - 1 - d); }); }),
        share(h, [&](int y) { return anyDeep([&](int d) { return far(d, y); }); }),
        share(h, [&](int y) { return anyDeep([&](int d) { return far(w - 1 - d, y); }); }),
    };
    for (double side : sides)
        if (side < 0.9)
            return ::testing::AssertionFailure() << "an edge is marked along " << int(side * 100) << "% of it";
    return ::testing::AssertionSuccess();
}

std::vector<QWidget *> tabPages(QWidget *window)
{
    std::vector<QWidget *> pages;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (isTabPage(w))
            pages.push_back(w);
    return pages;
}

TEST(Keyboard, TabWalksEveryPageInReadingOrderAndMarksTheFocus)
{
    int walked = 0;
    for (QWidget *screen : builtWindows()) {
        for (QWidget *page : tabPages(screen)) {
            bringUp(page);
            const std::vector<QWidget *> chain = tabChain(page);
            if (chain.empty())
                continue;
            ++walked;
            std::map<QWidget *, QImage> focusedLook;
            const std::vector<QWidget *> visited = walk(page, chain.front());
            for (QWidget *w : chain)
                EXPECT_TRUE(reached(w, visited)) << where(page) << ": Tab never reaches " << nameOf(w);
            expectReadingOrder(page, visited);

            // The focused control looks unlike itself without the focus.
            for (QWidget *w : visited) {
                w->setFocus(Qt::TabFocusReason);
                focusedLook[w] = lookOf(w);
            }
            screen->setFocus(Qt::OtherFocusReason);
            for (QWidget *w : visited) {
                EXPECT_TRUE(markedAllRound(focusedLook[w], lookOf(w)))
                    << where(page) << ": the focus on " << nameOf(w) << " is hard to see";
            }
        }
        screen->hide();
    }
    EXPECT_GT(walked, 60);
}

TEST(Keyboard, MainMenuButtonsShowTheFocus)
{
    QWidget *menu = screens().form1.get();
    menu->show();
    QApplication::setActiveWindow(menu);
    const QList<QPushButton *> buttons = menu->findChildren<QPushButton *>();
    ASSERT_EQ(buttons.size(), 11);
    for (QPushButton *button : buttons) {
        button->setFocus(Qt::TabFocusReason);
        const QImage focused = lookOf(button);
        menu->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(markedAllRound(focused, lookOf(button))) << "the focus on " << nameOf(button);
    }
}

TEST(Keyboard, MainMenuTabGoesAlongTheRowsAsRead)
{
    QWidget *menu = screens().form1.get();
    menu->show();
    QApplication::setActiveWindow(menu);
    QApplication::processEvents();
    // The section buttons' row left to right, then the row under the
    // description box: the finder, About, exit; then round again.
    namespace m = names::menu;
    const QStringList expected = {m::nervous, m::respiratory, m::cardiovascular, m::urinary, m::digestive, m::infusion,
                                  m::scales,  m::calculators, m::finder,         m::about,   m::exit,      m::nervous};
    find<QWidget>(menu, expected.front())->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    EXPECT_EQ(visited.join(u' ').toStdString(), expected.join(u' ').toStdString());
    menu->hide();
}

// ---- the focus when a screen opens ------------------------------------------

// The screen just opened, as the window system activates it: the focus is
// on the page it shows (its first control, or its row of tabs), Tab moves
// it on within the screen, and Ctrl+Tab turns to the next page.
void expectFocusOnThePageShown(QDialog *screen, const std::string &how)
{
    ASSERT_TRUE(screen->isVisible()) << how;
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    QWidget *page = currentPage(screen);
    ASSERT_NE(page, nullptr) << how;
    auto *group = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << how << ": nothing has the focus";
    QWidget *first = firstControl(page) ? firstControl(page) : tabRowControl(group);
    EXPECT_EQ(focus, first) << how << ": the focus is on " << nameOf(focus) << ", not on " << nameOf(first);
    QTest::keyClick(focus, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    EXPECT_TRUE(next && next != focus && screen->isAncestorOf(next))
        << how << ": Tab leaves the focus on " << (next ? nameOf(next) : "nothing");
    // Ctrl+Tab turns the page of the tab control the focus is in (of a tab
    // control inside the page, where the first control is on one).
    QTabWidget *turned = groupOfTabButton(first);
    for (QWidget *w = first; w && !turned; w = w->parentWidget())
        turned = qobject_cast<QTabWidget *>(w);
    ASSERT_NE(turned, nullptr) << how;
    if (turned->count() > 1) {
        first->setFocus(Qt::TabFocusReason);
        const int shown = turned->currentIndex();
        QTest::keyClick(first, Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_NE(turned->currentIndex(), shown) << how << ": Ctrl+Tab turns no page";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(turned->currentIndex(), shown) << how << ": Ctrl+Shift+Tab does not turn back";
    }
}

TEST(Keyboard, EveryScreenHoweverOpenedGivesTheFocusToThePageShown)
{
    Screens &s = screens();
    s.runModal = [](QDialog *window) { window->show(); };
    TForm1 *menu = s.form1.get();
    menu->show();
    const auto closeAll = [&s] {
        for (const auto &[id, form] : s.forms)
            form->hide();
        QApplication::processEvents();
    };
    int screensSeen = 0;
    for (const ScreenEntry &entry : screenTable()) {
        if (entry.screen == Screen::about)
            continue;
        ++screensSeen;
        closeAll();
        const std::string name = screenKey(entry.screen);
        QDialog *screen = s.form(entry.screen);
        // By its menu button, or by the side button that opens it.
        if (!entry.menuButton.isEmpty()) {
            find<QPushButton>(menu, entry.menuButton)->click();
        } else {
            // The screen whose side button opens it, opened first.
            QPushButton *opener = nullptr;
            for (const ScreenEntry &other : screenTable())
                for (const SideButton &b : other.table ? other.table().sideButtons : std::vector<SideButton>{})
                    if (b.opens == entry.screen) {
                        s.openModal(other.screen);
                        opener = find<QPushButton>(s.form(other.screen), b.name);
                    }
            ASSERT_NE(opener, nullptr) << name;
            opener->click();
        }
        expectFocusOnThePageShown(screen, name + " by its button");
        // Opened again after another page was shown and the focus moved.
        QWidget *page = currentPage(screen);
        auto *group = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
        group->setCurrentIndex(group->count() - 1);
        if (QWidget *last = tabChain(currentPage(screen)).empty() ? nullptr : tabChain(currentPage(screen)).back())
            last->setFocus(Qt::TabFocusReason);
        closeAll();
        s.openModal(entry.screen);
        expectFocusOnThePageShown(screen, name + " opened again");
        closeAll();
        // By the finder.
        s.goTo({.screen = entry.screen});
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        expectFocusOnThePageShown(screen, name + " by the finder");
        group->setCurrentIndex(0);
        closeAll();
    }
    EXPECT_EQ(screensSeen, 10);
}

// The controls of `page` reached by Tab, the page up and walked.
std::vector<QWidget *> walked(QWidget *page)
{
    bringUp(page);
    const std::vector<QWidget *> chain = tabChain(page);
    return chain.empty() ? chain : walk(page, chain.front());
}

TEST(Keyboard, EnterCalculatesThenAgainAndSpaceStartOverFromTheFirstInput)
{
    MessageCatcher messages;
    int cycles = 0;
    for (QWidget *screen : builtWindows()) {
        for (QWidget *page : tabPages(screen)) {
            const std::vector<QWidget *> visited = walked(page);
            for (QWidget *calc : visited) {
                auto *button = qobject_cast<QPushButton *>(calc);
                if (!button || button->text() != "Расчет")
                    continue;
                QPushButton *again = nullptr;
                for (QPushButton *b : button->parentWidget()->findChildren<QPushButton *>())
                    if (b->text() == "Еще раз!")
                        again = b;
                if (!again)
                    continue;
                ++cycles;
                const std::string name = where(page) + ": " + nameOf(button);
                button->setFocus(Qt::TabFocusReason);
                const qsizetype shown = messages.messages.size();
                QTest::keyClick(button, Qt::Key_Return);
                if (!again->isVisible()) {
                    // A page that wants its inputs first says so.
                    EXPECT_GT(messages.messages.size(), shown) << name << ": Enter did not calculate";
                    continue;
                }
                EXPECT_EQ(QApplication::focusWidget(), again) << name << ": the focus is not on \"Еще раз!\"";
                // The first input of the part of the page the buttons serve,
                // in keyboard order.
                QWidget *area = button->parentWidget();
                const auto inArea = [&area](QWidget *w) { return isInput(w) && area->isAncestorOf(w); };
                while (area != page && std::none_of(visited.begin(), visited.end(), inArea))
                    area = area->parentWidget();
                QWidget *first = *std::find_if(visited.begin(), visited.end(), inArea);
                QTest::keyClick(again, Qt::Key_Space);
                EXPECT_TRUE(button->isVisible()) << name << ": Space did not start over";
                EXPECT_EQ(QApplication::focusWidget(), first)
                    << name << ": after \"Еще раз!\" the focus is on "
                    << (QApplication::focusWidget() ? nameOf(QApplication::focusWidget()) : "nothing") << ", not on "
                    << nameOf(first);
            }
        }
        screen->hide();
    }
    EXPECT_GT(cycles, 30);
}

TEST(Keyboard, CalculatorInputsGoDownEachColumnOfAFrame)
{
    using namespace calculators::names;
    QWidget *screen = open(Screen::calculators);
    QWidget *page = find<QWidget>(screen, inputPage);
    std::vector<QWidget *> visited = walked(page);
    visited.resize(std::min<std::size_t>(visited.size(), 12));
    QStringList names;
    for (QWidget *w : visited)
        names << w->objectName();
    const QStringList expected = {
        age,           weight,      height,      pulse,    systolicPressure, diastolicPressure, respiratoryRate,
        sex + "Item0", haematocrit, haemoglobin, redCells, myelocytes};
    EXPECT_EQ(names.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

// ---- reference pages -------------------------------------------------------

// Every text a screen shows in its boxes, fields and labels.
QStringList shownTexts(QWidget *screen)
{
    QStringList texts;
    for (QPlainTextEdit *box : screen->findChildren<QPlainTextEdit *>())
        texts << box->toPlainText();
    for (QLineEdit *field : screen->findChildren<QLineEdit *>())
        texts << field->text();
    for (QLabel *label : screen->findChildren<QLabel *>())
        if (!qobject_cast<HoverLabel *>(label))
            texts << label->text();
    return texts;
}

TEST(Keyboard, ReferenceItemsShowTheirTextWithTheFocusAsWithTheMouse)
{
    int lists = 0;
    for (QWidget *screen : builtWindows()) {
        for (HoverItems *list : screen->findChildren<HoverItems *>()) {
            const std::vector<HoverLabel *> &items = list->labels();
            QWidget *page = pageOf(items.front());
            ++lists;
            bringUp(page);
            // By keyboard: the first item by Tab, the others by the arrow key.
            std::vector<QStringList> byKeys;
            const std::vector<QWidget *> visited = walk(page, tabChain(page).front());
            EXPECT_TRUE(has(visited, static_cast<QWidget *>(items.front())))
                << where(page) << ": Tab never reaches " << nameOf(items.front());
            items.front()->setFocus(Qt::TabFocusReason);
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i > 0)
                    QTest::keyClick(items[i - 1], Qt::Key_Down);
                EXPECT_EQ(QApplication::focusWidget(), items[i])
                    << where(page) << ": the arrow key does not reach " << nameOf(items[i]);
                byKeys.push_back(shownTexts(screen));
                const QStringList said = items[i]->accessibleDescription().split(u'\n', Qt::SkipEmptyParts);
                EXPECT_FALSE(said.isEmpty()) << where(page) << ": " << nameOf(items[i]) << " describes nothing";
                const QString shown = byKeys.back().join(u'\n');
                for (const QString &line : said)
                    EXPECT_TRUE(shown.contains(line.trimmed()))
                        << where(page) << ": " << nameOf(items[i]) << " describes \"" << line.toStdString()
                        << "\", which it does not show";
            }
            screen->setFocus(Qt::OtherFocusReason);
            // By mouse, in the same order.
            hover(page, QPoint(page->width() - 2, page->height() - 2));
            for (std::size_t i = 0; i < items.size(); ++i) {
                hover(items[i]);
                EXPECT_EQ(shownTexts(screen), byKeys[i])
                    << where(page) << ": " << nameOf(items[i]) << " shows otherwise with the focus";
            }
        }
        screen->hide();
    }
    EXPECT_GT(lists, 10);
}

// ---- the rule on a small page ----------------------------------------------

TEST(TabOrder, ColumnsOfAGroupGroupsTogetherAndAgainAfterCalculate)
{
    QWidget window;
    auto *tabs = new QTabWidget(&window);
    (new QVBoxLayout(&window))->addWidget(tabs);
    auto *page = new QWidget;
    tabs->addTab(page, "Страница");
    auto *grid = new QGridLayout(page);
    // Created in an order unlike the one on screen.
    auto *again = new QPushButton("Еще раз!");
    auto *calculate = new QPushButton("Расчет");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addWidget(again);
    again->hide();
    auto *right = new QGroupBox("Справа");
    auto *rightTick = new QCheckBox("Отметка", right);
    auto *rightField = new QLineEdit(right);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(rightTick);
    rightLayout->addWidget(rightField);
    auto *left = new QGroupBox("Слева");
    auto *leftGrid = new QGridLayout(left);
    QLineEdit *bottomLeft = new QLineEdit, *topRight = new QLineEdit, *topLeft = new QLineEdit, *wide = new QLineEdit;
    leftGrid->addWidget(bottomLeft, 1, 0);
    leftGrid->addWidget(topRight, 0, 1);
    leftGrid->addWidget(wide, 2, 0, 1, 2);
    leftGrid->addWidget(topLeft, 0, 0);
    grid->addLayout(buttons, 1, 0, 1, 2);
    grid->addWidget(right, 0, 1);
    grid->addWidget(left, 0, 0);
    orderTabsOfPages(&window);

    window.resize(500, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    // Down the left column, then the right one, then what spans both; the
    // frames side by side as read; the button under them last.
    EXPECT_EQ(tabChain(page),
              (std::vector<QWidget *>{topLeft, bottomLeft, topRight, wide, rightTick, rightField, calculate}));

    // Again takes Calculate's place in the order.
    calculate->hide();
    again->show();
    EXPECT_EQ(tabChain(page),
              (std::vector<QWidget *>{topLeft, bottomLeft, topRight, wide, rightTick, rightField, again}));
}

} // namespace
} // namespace tes::test
