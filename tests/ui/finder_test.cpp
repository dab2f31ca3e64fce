// The quick finder: what a query lists first, and where Enter takes the user
// from the main menu, from a screen and from a screen opened on top.

#include "app/app_names.h"
#include "app/finder.h"
#include "app/main_menu.h"
#include "framework/widgets/pagehelp.h"
#include "screens/calculators/calc_names.h"
#include "screens/digestive/digestive_names.h"
#include "screens/infusion/infusion_names.h"
#include "screens/respiratory/respiratory_names.h"
#include "tests/ui/pages/nervous.h"
#include "tests/ui/pages/scales.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>

#include <QElapsedTimer>
#include <QWindow>

#include <cmath>
#include <limits>

namespace tes::test {
namespace {
namespace sn = scales::names;
namespace nn = nervous::names;
namespace in = infusion::names;
namespace rn = respiratory::names;
namespace cn = calculators::names;
namespace dn = gi::names;

// Each test starts from the main menu, shown in SetUp, and reaches the finder through Ctrl+K or
// the other shortcuts, so every query begins with no screen opened by the test itself.
class Finder : public ::testing::Test {
protected:
    // The fixture works on the object that screens() returns; form1 in it is taken as the main
    // menu. Tests hide what they open, so later cases start with no screens open.
    Screens &s = screens();
    TForm1 *menu = s.form1.get();

    void SetUp() override
    {
        // Modal windows show and the test goes on; what opens is what the
        // user would see.
        s.runModal = [](QDialog *window) { window->show(); };
        menu->show();
    }

    // The finder showing over `window`.
    static FinderPopup *popupOf(QWidget *window)
    {
        // Popups are looked up among the window's children and only a visible one counts, so a
        // finder closed earlier but still a child is not returned. If none is visible the result
        // is null.
        for (FinderPopup *popup : window->findChildren<FinderPopup *>())
            if (popup->isVisible())
                return popup;
        return nullptr;
    }
    // Ctrl+K in `window`, then the query typed into the popup's field.
    FinderPopup *search(QWidget *window, const QString &query)
    {
        // Ctrl+K is sent to the window itself, not to a widget inside it, so the shortcut must
        // work wherever the focus is.
        QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
        FinderPopup *popup = popupOf(window);
        // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
        // returning void; callers assert on the returned pointer instead.
        EXPECT_NE(popup, nullptr) << "Ctrl+K opened no finder";
        if (popup) {
            EXPECT_TRUE(popup->isVisible());
            typeText(find<QLineEdit>(popup, "finderQuery"), query);
        }
        return popup;
    }
    // The listed rows in display order. Index 0 is what Enter opens unless the arrow keys moved
    // the choice.
    QStringList rows(FinderPopup *popup)
    {
        QStringList out;
        auto *list = find<QListWidget>(popup, "finderList");
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Enter in the field; the queued opening runs.
    void enter(FinderPopup *popup)
    {
        // The opening is queued, so events are processed a few times after Return before the test
        // looks at what opened.
        QTest::keyClick(find<QLineEdit>(popup, "finderQuery"), Qt::Key_Return);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // Shorthand for the dialog the shared Screens object holds for a screen id.
    QWidget *form(Screen id) { return s.form(id); }
    // The page is in front: its tab current and its group shown.
    void expectShown(Screen id, const QString &page)
    {
        // The screen must be visible first; only then can the page inside it, found by object
        // name, be checked as visible too, which for a tab page means its tab is current.
        QWidget *screen = form(id);
        ASSERT_TRUE(screen->isVisible()) << screenKey(id);
        auto *sheet = find<QWidget>(screen, page);
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->isVisible()) << page.toStdString() << " is not in front";
    }
};

struct Case {
    const char *query;
    const char *firstRow;
    Screen screen;
    QString page;      // the page in front afterwards
    QString indicator; // lit result label, if any
};

// Each query must put firstRow at the top of the list, and Enter must bring that page of that
// screen to the front. The three SOFA rows show that the Latin word, the same keys typed in the
// Russian layout, and the Cyrillic spelling all find it. Where indicator is set, the row is a
// result label rather than a page, so the page named is where that label lives.
const Case kCases[] = {
    {"sofa", "SOFA — Различные шкалы расчетов", Screen::scales, sn::sofa::page, {}},
    {"ыщаф", "SOFA — Различные шкалы расчетов", Screen::scales, sn::sofa::page, {}},
    {"софа", "SOFA — Различные шкалы расчетов", Screen::scales, sn::sofa::page, {}},
    {"глазго", "Шкала ком Глазго — Нервная система", Screen::nervous, nn::glasgowPage, {}},
    {"gcs", "Шкала ком Глазго — Нервная система", Screen::nervous, nn::glasgowPage, {}},
    {"шкг", "Шкала ком Глазго — Нервная система", Screen::nervous, nn::glasgowPage, {}},
    {"апаче 3", "APACHE III — Различные шкалы расчетов", Screen::scales, sn::apache3::page, {}},
    {"apache iii", "APACHE III — Различные шкалы расчетов", Screen::scales, sn::apache3::page, {}},
    {"ликвор", "Исследование ликвора — Нервная система", Screen::nervous, nn::csfPage, {}},
    {"клиренс креатинина", "Клиренс креатинина (мл\\мин) — Калькуляторы", Screen::calculators, cn::bloodVolumePage,
     cn::creatinineClearance},
    {"редфорд", "Номограмма Редфорда — Инфузионная терапия", Screen::infusion, in::redfordPage, {}},
    {"ожог", "Расчет объема инфузии при ожогах — Инфузионная терапия", Screen::infusion, in::burnsPage, {}},
    {"кровопотер", "Возмещение кровопотери — Инфузионная терапия", Screen::infusion, in::bloodLossPage, {}},
    {"жировая эмб", "Жировая эмболия — Различные шкалы расчетов", Screen::scales, sn::fatPage, {}},
    {"пневмон", "Пневмонии", Screen::pneumonia, rn::severity::page, {}},
    {"ивл", "ИВЛ", Screen::ventilation, rn::indications::page, {}},
    {"сепсис", "Сепсис — Различные шкалы расчетов", Screen::scales, sn::sepsisPage, {}},
};

TEST_F(Finder, EachQueryListsItsPlaceFirstAndEnterShowsIt)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.query);
        // QPointer, because the popup may be deleted once it opens a place; the check after Enter
        // must then read null rather than a dangling pointer.
        QPointer<FinderPopup> popup = search(menu, QString::fromUtf8(c.query));
        ASSERT_NE(popup, nullptr);
        const QStringList listed = rows(popup);
        ASSERT_FALSE(listed.isEmpty());
        EXPECT_EQ(listed.first(), QString::fromUtf8(c.firstRow));
        // The "nothing found" label stays hidden whenever at least one row is listed.
        EXPECT_TRUE(find<QLabel>(popup, "finderNothing")->isHidden());
        enter(popup);
        // Passes whether the popup was hidden or destroyed.
        EXPECT_FALSE(popup && popup->isVisible());
        expectShown(c.screen, c.page);
        // A found result label must be shown and marked with the finderLit property. Otherwise the
        // focus must have moved into the page, so the user can type into its first input straight
        // away.
        if (!c.indicator.isEmpty()) {
            auto *label = find<QLabel>(form(c.screen), c.indicator);
            EXPECT_TRUE(label->isVisible());
            EXPECT_TRUE(label->property("finderLit").toBool());
        } else {
            QWidget *focus = form(c.screen)->focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_TRUE(find<QWidget>(form(c.screen), c.page)->isAncestorOf(focus))
                << "the focus is not on the page's input but on " << nameOf(focus);
        }
        // Hiding every open screen returns the app to the bare main menu before the next case.
        for (QDialog *open : s.openScreens())
            open->hide();
    }
}

TEST_F(Finder, NothingMatchesSaysSoAndEnterOpensNothing)
{
    // A query matching nothing lists no rows and shows the label instead.
    FinderPopup *popup = search(menu, "zzqqxx");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(rows(popup).isEmpty());
    auto *nothing = find<QLabel>(popup, "finderNothing");
    EXPECT_TRUE(nothing->isVisible());
    EXPECT_EQ(nothing->text(), "Ничего не найдено");
    enter(popup);
    // With no row to open, Enter leaves the popup up and opens no screen.
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(s.openScreens().empty());
}

TEST_F(Finder, UpDownChooseTheRowEnterOpens)
{
    // "apache" lists exactly the two APACHE rows, II before III.
    FinderPopup *popup = search(menu, "apache");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(rows(popup),
              QStringList({"APACHE II — Различные шкалы расчетов", "APACHE III — Различные шкалы расчетов"}));
    auto *field = find<QLineEdit>(popup, "finderQuery");
    // The arrow keys go to the query field, yet they move the list's choice, which clamps at both
    // ends. Tracing the five keys over two rows: 1→2, stays 2, 2→1, stays 1, 1→2. So Enter opens
    // APACHE III.
    QTest::keyClick(field, Qt::Key_Down);
    QTest::keyClick(field, Qt::Key_Down); // stays on the last row
    QTest::keyClick(field, Qt::Key_Up);
    QTest::keyClick(field, Qt::Key_Up); // stays on the first
    QTest::keyClick(field, Qt::Key_Down);
    enter(popup);
    expectShown(Screen::scales, sn::apache3::page);
}

TEST_F(Finder, OpeningKeepsEveryChoiceOfTheScreen)
{
    // The screen is opened and set up through its page helper: a GCS choice is made inside SOFA,
    // the total is noted, another page is shown, and the dialog is hidden. The finder must then
    // show the same dialog again with its state intact, not a fresh one.
    const pages::Scales scales;
    scales.show(pages::sofa.page);
    scales.pick(sn::sofa::glasgow, "3-5");
    const QString total = scales.total(pages::sofa);
    scales.show(sn::lodPage);
    scales.form->hide();

    enter(search(menu, "sofa"));
    expectShown(Screen::scales, pages::sofa.page);
    EXPECT_EQ(scales.text(sn::sofa::glasgow), "3-5");
    EXPECT_EQ(scales.total(pages::sofa), total);
}

TEST_F(Finder, EscClosesAndChangesNothing)
{
    s.openModal(Screen::nervous);
    QWidget *nervous = form(Screen::nervous);
    showPage(nervous, nn::csfPage);
    // The finder can open over a screen as well as over the menu.
    QPointer<FinderPopup> popup = search(nervous, "sofa");
    ASSERT_NE(popup, nullptr);
    // Esc closes the popup without opening anything, leaving the nervous screen on the CSF page it
    // had.
    QTest::keyClick(find<QLineEdit>(popup, "finderQuery"), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(popup && popup->isVisible());
    expectShown(Screen::nervous, nn::csfPage);
    EXPECT_FALSE(form(Screen::scales)->isVisible());

    // Each opening starts empty.
    FinderPopup *again = search(nervous, "");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(find<QLineEdit>(again, "finderQuery")->text(), "");
    EXPECT_TRUE(rows(again).isEmpty());
}

TEST_F(Finder, FromAScreenTheOthersCloseFirst)
{
    s.openModal(Screen::nervous);
    // Opening a place from a screen closes that screen first, leaving only the target open.
    enter(search(form(Screen::nervous), "sofa"));
    EXPECT_FALSE(form(Screen::nervous)->isVisible());
    expectShown(Screen::scales, sn::sofa::page);
    ASSERT_EQ(s.openScreens().size(), 1u);
    EXPECT_EQ(s.openScreens().front(), form(Screen::scales));
}

TEST_F(Finder, FromPneumoniaToAScaleBothClose)
{
    // Pneumonia is opened on top of respiratory; opening a scale from it must close both.
    s.openModal(Screen::respiratory);
    s.openModal(Screen::pneumonia);
    enter(search(form(Screen::pneumonia), "апаче 3"));
    EXPECT_FALSE(form(Screen::pneumonia)->isVisible());
    EXPECT_FALSE(form(Screen::respiratory)->isVisible());
    expectShown(Screen::scales, sn::apache3::page);
}

TEST_F(Finder, FromRespiratoryVentilationOpensOnTop)
{
    // Ventilation is the exception: opened from respiratory, it stacks on top and respiratory
    // stays open. openScreens lists the lower screen first.
    s.openModal(Screen::respiratory);
    enter(search(form(Screen::respiratory), "ивл"));
    const std::vector<QDialog *> open = s.openScreens();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0], form(Screen::respiratory));
    EXPECT_EQ(open[1], form(Screen::ventilation));
}

TEST_F(Finder, HelpAndSourceListTheGuideAndEnterOpensIt)
{
    // From the main menu, the guide beside it; from a screen, beside the
    // screen, which stays open.
    for (const char *query : {"справка", "источник", "справку"}) {
        SCOPED_TRACE(query);
        QPointer<FinderPopup> popup = search(menu, QString::fromUtf8(query));
        ASSERT_NE(popup, nullptr);
        ASSERT_FALSE(rows(popup).isEmpty());
        EXPECT_EQ(rows(popup).first(), "Справка по программе");
        enter(popup);
        // The guide is looked up beside the window it was opened from. It is not a screen, so
        // openScreens stays empty.
        HelpWindow *help = helpWindowOf(menu);
        ASSERT_TRUE(help && help->isVisible());
        EXPECT_EQ(help->objectName(), "FormHelp");
        EXPECT_EQ(help->windowTitle(), "Справка: Tesmaryn");
        EXPECT_TRUE(s.openScreens().empty());
        help->hide();
    }
    s.openModal(Screen::nervous);
    // From a screen the guide opens beside that screen, and the screen stays visible.
    enter(search(form(Screen::nervous), "источники"));
    HelpWindow *help = helpWindowOf(form(Screen::nervous));
    ASSERT_TRUE(help && help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Справка: Tesmaryn");
    EXPECT_TRUE(form(Screen::nervous)->isVisible());
    help->hide();
}

TEST_F(Finder, MenuOpensItByItsButtonByALetterAndByCtrlF)
{
    auto *button = find<QPushButton>(menu, names::menu::finder);
    ASSERT_NE(button, nullptr);
    // The menu button has a fixed place and size, 60×60 at (528, 408).
    EXPECT_EQ(button->geometry(), QRect(528, 408, 60, 60));
    button->click();
    FinderPopup *popup = popupOf(menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(find<QLineEdit>(popup, "finderQuery")->placeholderText(), "Поиск: шкала, страница, показатель");
    popup->reject();
    QApplication::processEvents();

    // A plain letter on the menu opens the finder with that letter already in the field, and it
    // lists rows.
    QTest::keyClick(menu, Qt::Key_S);
    popup = popupOf(menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(find<QLineEdit>(popup, "finderQuery")->text(), "s");
    EXPECT_FALSE(rows(popup).isEmpty());
    popup->reject();
    QApplication::processEvents();

    QDialog *calculators = open(Screen::calculators);
    // Ctrl+F also opens the finder, and it works even while the focus is in a screen's input
    // field.
    QTest::keyClick(find<QLineEdit>(calculators, cn::age), Qt::Key_F, Qt::ControlModifier);
    EXPECT_NE(popupOf(calculators), nullptr);
}

TEST_F(Finder, TypingOnTheMenuKeepsEveryLetter)
{
    for (const QString &word : {QStringLiteral("sofa"), QStringLiteral("глазго")}) {
        SCOPED_TRACE(word.toStdString());
        QApplication::setActiveWindow(menu);
        // The keys go where the window system sends them: to the window that
        // has the keyboard, the menu, until the finder it opens is active.
        QWidget *keys = QApplication::focusWidget() ? QApplication::focusWidget() : menu;
        // Letters are fed in three stages. For "sofa": "s" opens the finder, "of" still arrive at
        // the menu before the popup is active, and "a" is typed into the active popup. For
        // "глазго" the stages are "г", "ла" and "зго". The field must still end up holding the
        // whole word, so keys that reach the menu after the finder opens have to be passed on to
        // it.
        typeText(keys, word.left(1));
        QPointer<FinderPopup> popup = popupOf(menu);
        ASSERT_NE(popup, nullptr) << "a letter on the menu opened no finder";
        auto *field = find<QLineEdit>(popup, "finderQuery");
        QApplication::setActiveWindow(menu);
        typeText(keys, word.mid(1, 2));
        // Then the popup is active, its field given the focus as a dialog
        // shown gives it, as Tab would.
        QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
        // A FocusIn with the tab reason stands for the focus a shown dialog gives its first field.
        QCoreApplication::sendEvent(field, &tab);
        QApplication::setActiveWindow(popup);
        typeText(QApplication::focusWidget(), word.mid(3));
        EXPECT_EQ(field->text(), word);
        EXPECT_FALSE(rows(popup).isEmpty());
        popup->reject();
        QApplication::processEvents();
    }
}

TEST_F(Finder, AClickIntoAnotherWindowClosesIt)
{
    QPointer<FinderPopup> popup = search(menu, "sofa");
    ASSERT_NE(popup, nullptr);
    // Activating the popup and then the menu imitates a click into another window; the popup must
    // close and open nothing.
    QApplication::setActiveWindow(popup);
    QApplication::setActiveWindow(menu);
    QApplication::processEvents();
    EXPECT_FALSE(popup && popup->isVisible());
    EXPECT_TRUE(s.openScreens().empty());
}

// An input field found by its caption: Enter opens its page with the focus
// in it.
struct FieldCase {
    const char *query;
    const char *row;
    Screen screen;
    QString page;
    QString field;
};

TEST_F(Finder, EveryInputFieldIsFoundByItsCaptionAndEnterPutsTheFocusInIt)
{
    const FieldCase cases[] = {
        // A score's selector, the calculators' fields.
        {"натрий", "Натрий (ммоль\\л) — SAPS II — Различные шкалы расчетов", Screen::scales, sn::saps2::page,
         sn::saps2::sodium},
        {"калий ммоль", "Калий (ммоль\\л) — Электролиты — Калькуляторы", Screen::calculators, cn::inputPage,
         cn::potassium},
        {"натрий сут", "Натрий (ммоль\\сут.) — Моча — Калькуляторы", Screen::calculators, cn::inputPage,
         cn::urineSodium},
        // A form page's field, captioned beside it; a converter's, on a tab
        // page inside its page; a field captioned by the label above it.
        {"ад систолическое", "АД систолическое — Возмещение кровопотери — Инфузионная терапия", Screen::infusion,
         in::bloodLossPage, in::systolicPressure},
        {"скорость инфузии мг кг час", "Скорость инфузии в мг\\кг\\час — мг\\кг\\час — Калькуляторы",
         Screen::calculators, cn::infusionRatesPage, cn::mgKgHourRate},
        {"средний корпускулярный",
         "Средний корпускулярный объем эритроцитов (мкм*3) — Хр. алкогольная интоксикация — "
         "Желудочно-кишечный тракт",
         Screen::digestive, dn::alcoholPage, dn::meanCellVolume},
    };
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(c.query);
        QPointer<FinderPopup> popup = search(menu, QString::fromUtf8(c.query));
        ASSERT_NE(popup, nullptr);
        const QStringList listed = rows(popup);
        // The wanted row need not be first, so Down is pressed once for each row above it before
        // Enter.
        const qsizetype at = listed.indexOf(QString::fromUtf8(c.row));
        // On failure the first eight rows are printed, to show what the query matched instead.
        ASSERT_GE(at, 0) << "not listed; first rows: " << listed.mid(0, 8).join(" | ").toStdString();
        auto *field = find<QLineEdit>(popup, "finderQuery");
        for (qsizetype i = 0; i < at; ++i)
            QTest::keyClick(field, Qt::Key_Down);
        enter(popup);
        expectShown(c.screen, c.page);
        QWidget *focus = form(c.screen)->focusWidget();
        ASSERT_NE(focus, nullptr);
        // Enter on a field's row moves the focus into that very input, compared by object name,
        // and the input must be visible, even on a tab page nested inside the page.
        EXPECT_EQ(focus->objectName(), c.field) << "the focus is on " << nameOf(focus);
        EXPECT_TRUE(focus->isVisible());
        for (QDialog *open : s.openScreens())
            open->hide();
    }
}

TEST_F(Finder, EnterShowsAnIndicatorWithinATenthOfASecond)
{
    // From the menu, the calculators screen closed: Enter until the lit
    // indicator is painted; the best of three, each a place not lit yet.
    const std::pair<const char *, QString> cases[] = {{"клиренс креатинина", cn::creatinineClearance},
                                                      {"клиренс калия", cn::potassiumClearance},
                                                      {"клиренс натрия", cn::sodiumClearance}};
    QWidget *screen = form(Screen::calculators);
    // Starting at the largest qint64 means the first timing always becomes the best.
    qint64 best = std::numeric_limits<qint64>::max();
    // Each query lights a different label, so none is already lit from an earlier case when the
    // clock starts.
    for (const auto &[query, indicator] : cases) {
        SCOPED_TRACE(query);
        auto *label = find<QLabel>(screen, indicator);
        FinderPopup *popup = search(menu, QString::fromUtf8(query));
        ASSERT_NE(popup, nullptr);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(find<QLineEdit>(popup, "finderQuery"), Qt::Key_Return);
        // Events are pumped until the label carries finderLit, giving up after 2 s so a missing
        // light fails the check below instead of hanging the test.
        while (!label->property("finderLit").toBool() && clock.elapsed() < 2000) {
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        }
        // Delivering the window's pending UpdateRequest makes the repaint happen before the clock
        // is read, so the time includes painting.
        QCoreApplication::sendPostedEvents(screen->windowHandle(), QEvent::UpdateRequest);
        const qint64 took = clock.elapsed();
        EXPECT_TRUE(label->property("finderLit").toBool());
        EXPECT_TRUE(label->isVisible());
        // Only the fastest of the three must beat 100 ms, which absorbs a one-off stall.
        best = std::min(best, took);
        screen->hide();
    }
    EXPECT_LT(best, 100) << "ms from Enter to the lit indicator on screen";
}

// WCAG's contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    // Relative luminance of sRGB channels weighted 0.2126, 0.7152, 0.0722. The ratio adds 0.05 to
    // both luminances, so it runs from 1 for equal colours to 21 for white on black:
    // (1+0.05)/(0+0.05).
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(Finder, AFoundIndicatorIsLitReadablyForTwoSeconds)
{
    // Pure lime has luminance 0.7152. The pale yellow comes to about 0.943, since its blue channel
    // 128/255 maps to about 0.216. That gives (0.993)/(0.765) ≈ 1.3, well under 4.5.
    EXPECT_LT(contrast(QColor(0, 255, 0), QColor(255, 255, 128)), 4.5); // a result's lime on the pale yellow it had
    for (const char *query : {"клиренс креатинина", "калий"}) {
        SCOPED_TRACE(query);
        enter(search(menu, QString::fromUtf8(query)));
        QDialog *screen = s.form(Screen::calculators);
        ASSERT_TRUE(screen->isVisible());
        QWidget *lit = nullptr;
        // The lit widget is found by the property alone. If several carried it, the last one in
        // findChildren order would be checked.
        for (QWidget *w : screen->findChildren<QWidget *>())
            if (w->property("finderLit").toBool())
                lit = w;
        ASSERT_NE(lit, nullptr) << "nothing is lit";
        EXPECT_TRUE(lit->isVisible());
        const QPalette colours = lit->palette();
        EXPECT_GE(contrast(colours.color(QPalette::WindowText), colours.color(QPalette::Window)), 4.5)
            << colours.color(QPalette::WindowText).name().toStdString() << " on "
            << colours.color(QPalette::Window).name().toStdString();
        // Every label in it reads as well.
        for (QLabel *label : lit->findChildren<QLabel *>()) {
            if (!label->isVisible() || label->text().trimmed().isEmpty())
                continue;
            // A label that fills its own background is read against that colour; otherwise it is
            // read against the lit widget's window colour.
            const QColor behind = label->autoFillBackground() ? label->palette().color(QPalette::Window)
                                                              : colours.color(QPalette::Window);
            EXPECT_GE(contrast(label->palette().color(QPalette::WindowText), behind), 4.5) << nameOf(label);
        }
        // The light must last at least 1.8 s and be gone by 2.2 s, so it stays on for about two
        // seconds.
        QTest::qWait(1800);
        EXPECT_TRUE(lit->property("finderLit").toBool()) << "no longer lit after 1.8 s";
        QTest::qWait(400);
        EXPECT_FALSE(lit->property("finderLit").toBool()) << "still lit after 2.2 s";
        screen->hide();
    }
}

} // namespace
} // namespace tes::test
