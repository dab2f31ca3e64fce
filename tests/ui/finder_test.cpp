// The quick finder: what a query lists first, and where Enter takes the user
// from the main menu, from a screen and from a screen opened on top.

#include "app/app_names.h"
#include "app/finder.h"
#include "app/main_menu.h"
#include "screens/calculators/calc_names.h"
#include "screens/infusion/infusion_names.h"
#include "screens/respiratory/respiratory_names.h"
#include "tests/ui/pages/nervous.h"
#include "tests/ui/pages/scales.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>

namespace tes::test {
namespace {
namespace sn = scales::names;
namespace nn = nervous::names;
namespace in = infusion::names;
namespace rn = respiratory::names;
namespace cn = calculators::names;

class Finder : public ::testing::Test {
protected:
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
        for (FinderPopup *popup : window->findChildren<FinderPopup *>())
            if (popup->isVisible())
                return popup;
        return nullptr;
    }
    // Ctrl+K in `window`, then the query typed into the popup's field.
    FinderPopup *search(QWidget *window, const QString &query)
    {
        QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
        FinderPopup *popup = popupOf(window);
        EXPECT_NE(popup, nullptr) << "Ctrl+K opened no finder";
        if (popup) {
            EXPECT_TRUE(popup->isVisible());
            typeText(find<QLineEdit>(popup, "finderQuery"), query);
        }
        return popup;
    }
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
        QTest::keyClick(find<QLineEdit>(popup, "finderQuery"), Qt::Key_Return);
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    QWidget *form(Screen id) { return s.form(id); }
    // The page is in front: its tab current and its group shown.
    void expectShown(Screen id, const QString &page)
    {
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
        QPointer<FinderPopup> popup = search(menu, QString::fromUtf8(c.query));
        ASSERT_NE(popup, nullptr);
        const QStringList listed = rows(popup);
        ASSERT_FALSE(listed.isEmpty());
        EXPECT_EQ(listed.first(), QString::fromUtf8(c.firstRow));
        EXPECT_TRUE(find<QLabel>(popup, "finderNothing")->isHidden());
        enter(popup);
        EXPECT_FALSE(popup && popup->isVisible());
        expectShown(c.screen, c.page);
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
        for (QDialog *open : s.openScreens())
            open->hide();
    }
}

TEST_F(Finder, NothingMatchesSaysSoAndEnterOpensNothing)
{
    FinderPopup *popup = search(menu, "zzqqxx");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(rows(popup).isEmpty());
    auto *nothing = find<QLabel>(popup, "finderNothing");
    EXPECT_TRUE(nothing->isVisible());
    EXPECT_EQ(nothing->text(), "Ничего не найдено");
    enter(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(s.openScreens().empty());
}

TEST_F(Finder, UpDownChooseTheRowEnterOpens)
{
    FinderPopup *popup = search(menu, "apache");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(rows(popup),
              QStringList({"APACHE II — Различные шкалы расчетов", "APACHE III — Различные шкалы расчетов"}));
    auto *field = find<QLineEdit>(popup, "finderQuery");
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
    QPointer<FinderPopup> popup = search(nervous, "sofa");
    ASSERT_NE(popup, nullptr);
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
    enter(search(form(Screen::nervous), "sofa"));
    EXPECT_FALSE(form(Screen::nervous)->isVisible());
    expectShown(Screen::scales, sn::sofa::page);
    ASSERT_EQ(s.openScreens().size(), 1u);
    EXPECT_EQ(s.openScreens().front(), form(Screen::scales));
}

TEST_F(Finder, FromPneumoniaToAScaleBothClose)
{
    s.openModal(Screen::respiratory);
    s.openModal(Screen::pneumonia);
    enter(search(form(Screen::pneumonia), "апаче 3"));
    EXPECT_FALSE(form(Screen::pneumonia)->isVisible());
    EXPECT_FALSE(form(Screen::respiratory)->isVisible());
    expectShown(Screen::scales, sn::apache3::page);
}

TEST_F(Finder, FromRespiratoryVentilationOpensOnTop)
{
    s.openModal(Screen::respiratory);
    enter(search(form(Screen::respiratory), "ивл"));
    const std::vector<QDialog *> open = s.openScreens();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0], form(Screen::respiratory));
    EXPECT_EQ(open[1], form(Screen::ventilation));
}

TEST_F(Finder, MenuOpensItByItsButtonByALetterAndByCtrlF)
{
    auto *button = find<QPushButton>(menu, names::menu::finder);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry(), QRect(528, 408, 60, 60));
    button->click();
    FinderPopup *popup = popupOf(menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(find<QLineEdit>(popup, "finderQuery")->placeholderText(), "Поиск: шкала, страница, показатель");
    popup->reject();
    QApplication::processEvents();

    QTest::keyClick(menu, Qt::Key_S);
    popup = popupOf(menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(find<QLineEdit>(popup, "finderQuery")->text(), "s");
    EXPECT_FALSE(rows(popup).isEmpty());
    popup->reject();
    QApplication::processEvents();

    QDialog *calculators = open(Screen::calculators);
    QTest::keyClick(find<QLineEdit>(calculators, cn::age), Qt::Key_F, Qt::ControlModifier);
    EXPECT_NE(popupOf(calculators), nullptr);
}

} // namespace
} // namespace tes::test
