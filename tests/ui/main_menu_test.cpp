// The main menu: its buttons, hover descriptions, the screens it opens and
// the About screen.

#include "app/about.h"
#include "app/icons.h"
#include "app/main_menu.h"
#include "app/menu_text.h"
#include "app/screen_table.h"
#include "framework/widgets/shape.h"
#include "framework/widgets/textbox.h"
#include "tests/ui/pages/main_menu.h"

#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>

namespace tes::test {
namespace {

namespace m = names::menu;

// Fixture that shows the page object's menu window before each test and hides it after, so every
// test starts from a visible menu with a blank description; the page-object base supplies the
// menu, its button names and the mouse helpers.
class MainMenu : public ::testing::Test, protected pages::MainMenu {
protected:
    void SetUp() override
    {
        // The cursor is parked off screen before the window shows, so no button gets an enter
        // event on show and the description box starts blank, as the first checks of each test
        // expect.
        QCursor::setPos(-100, -100); // the mouse is nowhere near the menu when it shows
        menu->show();
        // Hover and key events sent before the window system exposes the window may not reach its
        // widgets; an ASSERT in SetUp stops the test outright if it never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    }
    void TearDown() override { menu->hide(); }
};

// The window is fixed: it has a title, a size of 807 by 480 and no close button. Every named
// button must exist, the description shows 13 blank lines on opening, and the 54-line store is
// checked because the hover blocks are cut from it.
TEST_F(MainMenu, WindowAndButtons)
{
    EXPECT_EQ(menu->windowTitle(), "Tesmaryn 1.0.3");
    EXPECT_EQ(menu->size(), QSize(807, 480));
    EXPECT_FALSE(menu->windowFlags() & Qt::WindowCloseButtonHint);
    for (const QString &button : buttons)
        EXPECT_NE(menu->findChild<QPushButton *>(button), nullptr) << button.toStdString();
    EXPECT_EQ(descriptionLines(), QStringList(13, QString()));
    const QStringList store = linesOf(find<QPlainTextEdit>(menu, m::descriptions));
    // The store holds the buttons' blocks one after another; the offsets used below, 0, 9, 15 up
    // to 49, index into these 54 lines, so a line added here shifts every later block.
    EXPECT_EQ(store.size(), 54);
    EXPECT_EQ(store[0], QString(49, u' ') + "Диагностика заболеваний ЦНС.");
    EXPECT_EQ(store[41], "2. Apache 2-3");
}

TEST_F(MainMenu, HoverShowsEachButtonsBlock)
{
    const std::vector<std::tuple<QString, int, int>> cases = {
        {m::nervous, 0, 8},  {m::respiratory, 9, 5},  {m::cardiovascular, 15, 4},
        {m::urinary, 20, 5}, {m::digestive, 26, 5},   {m::infusion, 32, 5},
        {m::scales, 38, 5},  {m::calculators, 44, 4}, {m::about, 49, 5},
    };
    for (const auto &[button, first, count] : cases) {
        // Crossing the banner first clears the box, so each button's block is checked against a
        // blank box and not against what the previous button left there.
        moveOver(m::banner, {5, 5});
        EXPECT_EQ(description(), QStringList(8, QString()));
        moveOver(button);
        EXPECT_EQ(description(), block(first, count)) << button.toStdString();
    }
}

// The descriptions say what the sections hold: the cardiovascular screen has
// its angina and infarction pages, the calculators their infusion-rate
// converters.
TEST_F(MainMenu, DescriptionsSayWhatTheSectionsHold)
{
    moveOver(m::cardiovascular);
    // mid(2, 2) takes the third and fourth lines, where each of these blocks begins its numbered
    // list of pages.
    EXPECT_EQ(description().mid(2, 2),
              QStringList({"1. Сердечная недостаточность", "2. Стенокардия, инфаркт миокарда"}));
    moveOver(m::calculators);
    EXPECT_EQ(description().mid(2, 2),
              QStringList({"1. 90 расчетных показателей", "2. Пересчет скоростей введения препаратов"}));
    moveOver(m::respiratory);
    EXPECT_EQ(description()[2], "1. Типы нарушения дыхания. Показатели спирограммы. ОДН.");
}

TEST_F(MainMenu, FinderButtonDescribesItselfLikeTheOthers)
{
    moveOver(m::about);
    // Moving from about's 5-line block to the finder must leave only the finder's one line. Its
    // text is not in the store, so the expected lines are built by hand.
    moveOver(m::finder);
    QStringList expected(8, QString());
    expected[0] = "Быстрый поиск страницы, шкалы или показателя (Ctrl+K).";
    EXPECT_EQ(description(), expected);
    // Keyboard order, as read: the finder's button, then About.
    EXPECT_EQ(find<QWidget>(menu, m::finder)->nextInFocusChain(), find<QWidget>(menu, m::about));
}

TEST_F(MainMenu, BannerClearsAndTheNextButtonShows)
{
    // Nervous fills all 8 lines. After the banner clears them, respiratory writes 5 lines, and the
    // check of the last 3 shows nothing of the nervous block lingers.
    moveOver(m::nervous);
    EXPECT_EQ(description(), block(0, 8));
    moveOver(m::banner, {5, 5});
    EXPECT_EQ(description(), QStringList(8, QString()));
    moveOver(m::respiratory);
    EXPECT_EQ(description(), block(9, 5));
    EXPECT_EQ(description().mid(5), QStringList(3, QString()));
}

TEST_F(MainMenu, PassingStraightToTheNextButtonShowsItsDescription)
{
    // The move from nervous goes straight onto respiratory without crossing the banner. The second
    // move stays inside the same button and must neither clear nor rewrite its block.
    moveOver(m::nervous);
    moveOver(m::respiratory); // without crossing the banner
    EXPECT_EQ(description(), block(9, 5));
    moveOver(m::respiratory, {20, 20});
    EXPECT_EQ(description(), block(9, 5));
}

TEST_F(MainMenu, DescriptionStaysOverTheBoxAndGoesOverTheBareWindow)
{
    // Scales' block survives the description box, its frame and even the exit button, although
    // exit's own focus shows a blank box. Only the bare window area at (5, 470) clears it.
    moveOver(m::scales);
    moveOver(m::description, {100, 100});
    moveOver(m::descriptionFrame, {3, 3});
    moveOver(m::exit);
    EXPECT_EQ(description(), block(38, 5));
    moveOverWindow({5, 470});
    EXPECT_EQ(description(), QStringList(8, QString()));
}

TEST_F(MainMenu, DescriptionFollowsTheKeyboardFocusInReadingOrder)
{
    // Key events reach the focus widget only in the active window, so the menu is made active
    // before any Tab.
    QApplication::setActiveWindow(menu);
    QStringList finderLine(8, QString());
    finderLine[0] = "Быстрый поиск страницы, шкалы или показателя (Ctrl+K).";
    // Tab from the exit button round to the first button, then the row of
    // sections left to right, then the row under the box; each button's
    // description as the mouse shows it.
    const std::vector<std::pair<QString, QStringList>> cases = {
        {m::nervous, block(0, 8)},  {m::respiratory, block(9, 5)},        {m::cardiovascular, block(15, 4)},
        {m::urinary, block(20, 5)}, {m::digestive, block(26, 5)},         {m::infusion, block(32, 5)},
        {m::scales, block(38, 5)},  {m::calculators, block(44, 4)},       {m::finder, finderLine},
        {m::about, block(49, 5)},   {m::exit, QStringList(8, QString())},
    };
    // Focus starts on exit, whose description is blank; the first Tab wraps round to nervous.
    find<QWidget>(menu, m::exit)->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(description(), QStringList(8, QString()));
    for (const auto &[button, shown] : cases) {
        // Each Tab goes to whatever widget has focus, so the loop follows the chain the menu
        // builds rather than setting focus itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // If focus ever leaves the menu, the next keyClick would get a null widget, so the ASSERT
        // stops the loop there.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), button);
        EXPECT_EQ(description(), shown) << button.toStdString();
    }
    // Back with Shift+Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // From exit, Shift+Tab goes back to about and then to the finder, and each step rewrites the
    // box with that button's lines.
    EXPECT_EQ(description(), block(49, 5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(description(), finderLine);
    // The mouse still writes its button's block over the focused one's.
    moveOver(m::scales);
    EXPECT_EQ(description(), block(38, 5));
}

TEST_F(MainMenu, BannerLightsUpUnderTheMouseAndTurnsNavyOverTheWindow)
{
    // The banner is a Shape; navy (0, 0, 128) is its resting colour. The hover check below only
    // tests that the colour changed, not what it changed to.
    auto *banner = find<Shape>(menu, m::banner);
    EXPECT_EQ(banner->colour(), QColor(0, 0, 128));
    moveOver(m::banner, {5, 5});
    EXPECT_NE(banner->colour(), QColor(0, 0, 128));
    moveOverWindow({5, 470});
    EXPECT_EQ(banner->colour(), QColor(0, 0, 128));
}

TEST_F(MainMenu, OnlyTheExitButtonCloses)
{
    // close() returns false when the close is refused, and the menu stays visible; only the exit
    // button's press hides it.
    EXPECT_FALSE(menu->close());
    EXPECT_TRUE(menu->isVisible());
    press(m::exit);
    EXPECT_FALSE(menu->isVisible());
}

TEST_F(MainMenu, ButtonsOpenTheirScreensModally)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {m::nervous, "Нервная система:"},
        {m::respiratory, "Дыхательная система:"},
        {m::cardiovascular, "Сердечно-сосудистая система:"},
        {m::urinary, "Мочевыделительная система:"},
        {m::digestive, "Желудочно-кишечный тракт:"},
        {m::infusion, "Инфузионная терапия:"},
        {m::scales, "Различные шкалы расчетов:"},
        {m::calculators, "Калькуляторы:"},
        {m::about, "О программе:"},
    };
    // The screens are modal, so press() blocks inside their own event loop. The zero-delay timer
    // queued beforehand runs inside that loop, records the active modal widget's title and
    // modality, and closes it so press() returns. If nothing modal is up when it fires, seen stays
    // empty and the caption check fails.
    for (const auto &[button, caption] : cases) {
        QString seen;
        bool modal = false;
        QTimer::singleShot(0, [&] {
            QWidget *top = QApplication::activeModalWidget();
            if (!top)
                return;
            seen = top->windowTitle();
            modal = top->isModal();
            top->close();
        });
        press(button);
        EXPECT_EQ(seen, caption) << button.toStdString();
        EXPECT_TRUE(modal);
    }
}

TEST_F(MainMenu, AboutScreenCarriesItsLines)
{
    // The About dialog is taken from the shared screen set and checked directly, without going
    // through the menu.
    QDialog *about = screens().form(Screen::about);
    EXPECT_EQ(about->windowTitle(), "О программе:");
    EXPECT_EQ(textOf(about, names::about::title), "Tesmaryn 1.0.3");
    const QStringList note = linesOf(find<QPlainTextEdit>(about, names::about::note));
    EXPECT_TRUE(note.contains("    Данная программа рассчитана на разрешение экрана:"));
    EXPECT_TRUE(note.contains("        1024х768    "));
    // exec() blocks in the dialog's loop; the queued click on OK runs there and accepts the
    // dialog, so exec() returns Accepted.
    QTimer::singleShot(0, [] {
        QTest::mouseClick(QApplication::activeModalWidget()->findChild<QPushButton *>(names::about::ok),
                          Qt::LeftButton);
    });
    EXPECT_EQ(about->exec(), QDialog::Accepted);
}

} // namespace
} // namespace tes::test

namespace tes::test {
namespace {

// The pictures stored with the program are the ones its drawing code makes:
// a change to the drawing must be written to them too.
TEST(MenuPictures, StoredAreTheDrawnOnes)
{
    // The pictures were drawn with the font the program's set-up installs;
    // another font draws other letters, not a fault of the program.
    const QString family = QFontInfo(QApplication::font()).family();
    // The pictures are compared pixel for pixel, so a machine drawing in another font family would
    // fail every one of them; the test is skipped there instead.
    if (family != QStringLiteral("DejaVu Sans"))
        GTEST_SKIP() << "the stored pictures are drawn in DejaVu Sans, this machine draws in " << family.toStdString();
    const QStringList names = menuIconNames();
    ASSERT_EQ(names.size(), 11);
    for (const QString &name : names) {
        // Both sides are brought to 48 by 48 pixels in ARGB32, so the comparison looks at the
        // pixels of one size and one format.
        const QImage stored = menuIcon(name).pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = drawnMenuPicture(name).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(stored.size(), QSize(48, 48)) << name.toStdString();
        EXPECT_TRUE(stored == drawn) << name.toStdString()
                                     << ": write them again with tesmaryn_bench --menu-pictures app/menu_pictures";
    }
}

// The program shows its main menu first and builds the section screens in the
// event loop's first turn; the menu then opens them as before.
TEST(StartUp, MainMenuFirstThenEveryScreen)
{
    std::unique_ptr<Screens> started;
    bool shownBeforeScreens = false;
    bool ready = false;
    // The first callback inspects the top-level widgets and the second marks the screens as built.
    // The check right after startUp returns shows the first callback has already run, with a
    // visible Form1 and no Form2 yet.
    started = startUp(
        [&] {
            bool menu = false;
            bool others = false;
            for (QWidget *w : QApplication::topLevelWidgets()) {
                // Form1 is the menu's object name and Form2 the nervous screen's, so any Form2 at
                // this point means the section screens were built before the menu showed.
                menu = menu || (w->objectName() == "Form1" && w->isVisible());
                others = others || w->objectName() == "Form2";
            }
            shownBeforeScreens = menu && !others;
        },
        [&] { ready = true; });
    ASSERT_TRUE(shownBeforeScreens);
    EXPECT_TRUE(started->form1->isVisible());
    // Right after startUp the screen map is still empty. QTRY_VERIFY then spins the event loop
    // until the second callback has run.
    EXPECT_TRUE(started->forms.empty());
    QTRY_VERIFY(ready);
    // Eleven screens map to their object names; the list holds no Form11.
    const std::pair<Screen, const char *> windows[] = {
        {Screen::nervous, "Form2"},      {Screen::respiratory, "Form3"},    {Screen::pneumonia, "Form4"},
        {Screen::ventilation, "Form5"},  {Screen::cardiovascular, "Form6"}, {Screen::infusion, "Form7"},
        {Screen::urinary, "Form8"},      {Screen::digestive, "Form9"},      {Screen::scales, "Form10"},
        {Screen::calculators, "Form12"}, {Screen::about, "Form13"}};
    for (const auto &[id, name] : windows) {
        // A count of 1 shows each screen was built exactly once, which also makes the form(id)
        // calls below valid; every screen must start hidden.
        ASSERT_EQ(started->forms.count(id), 1u) << name;
        EXPECT_EQ(started->form(id)->objectName(), QString::fromLatin1(name));
        EXPECT_FALSE(started->form(id)->isVisible());
    }
    QString seen;
    QTimer::singleShot(0, [&] {
        if (QWidget *top = QApplication::activeModalWidget()) {
            seen = top->windowTitle();
            top->close();
        }
    });
    // The started menu must open screens as the fixture's menu does; the same close-on-timer
    // lambda ends the calculators dialog.
    press(started->form1.get(), names::menu::calculators);
    EXPECT_EQ(seen, "Калькуляторы:");
    // Pressing exit hides the started menu, so it does not stay on screen after the test.
    press(started->form1.get(), names::menu::exit);
}

// Pages, formulas and tests find a control by its name within its screen:
// no two controls of one screen share a name.
TEST(Screens, EachControlNameOnceWithinItsScreen)
{
    // For every screen in the table, the test collects the object names of all its named child
    // widgets.
    for (const ScreenEntry &entry : screenTable()) {
        QStringList names;
        for (const QWidget *w : screens().form(entry.screen)->findChildren<QWidget *>()) {
            // Qt's own parts (a tab bar's scroll buttons) are not the screen's.
            const bool qtPart = w->objectName().startsWith(QLatin1String("qt_")) ||
                                qobject_cast<const QTabBar *>(w->parentWidget()) != nullptr;
            if (!w->objectName().isEmpty() && !qtPart)
                names << w->objectName();
        }
        // Sorting puts equal names next to each other, and each repeated name is recorded once.
        // For example, a, a, a, b gives a list holding just a.
        names.sort();
        QStringList twice;
        for (qsizetype i = 1; i < names.size(); ++i) {
            if (names[i] == names[i - 1] && (twice.isEmpty() || twice.last() != names[i]))
                twice << names[i];
        }
        // Joining the repeated names and comparing the result to an empty string makes a failure
        // print the offending names along with the screen's key.
        EXPECT_EQ(twice.join(u' ').toStdString(), "") << screenKey(entry.screen);
    }
}

} // namespace
} // namespace tes::test
