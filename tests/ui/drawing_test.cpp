// What the framework does to draw less keeps what the user sees: a selector
// set to a length is as wide as Qt's own policy makes it and its list, built
// when it first drops down, is an editable combo box's showing whole items; a
// tab control still moves its parts when they must move; a screen prepared
// for its first showing shows exactly as one shown straight away.

#include "app/screen_table.h"
#include "framework/widgets/keyboard.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/steadytabs.h"
#include "tests/ui/ui_fixture.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tes::test {
namespace {

const QStringList kItems = {"Короткий", "Очень длинный пункт списка, намного длиннее самого поля выбора"};

TEST(SelectorLength, IsTheSizeQtsOwnPolicyGives)
{
    for (int characters : {8, 12, 24}) {
        Selector selector("ComboBox1", kItems, "Выбор:");
        selector.setContentsLength(characters);
        QComboBox reference;
        reference.setEditable(true);
        reference.addItems(kItems);
        reference.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        reference.setMinimumContentsLength(characters);
        EXPECT_EQ(selector.sizeHint(), reference.sizeHint()) << characters;
        EXPECT_EQ(selector.minimumSizeHint(), reference.minimumSizeHint()) << characters;
    }
}

TEST(SelectorLength, TheDroppedListShowsTheLongestItem)
{
    QWidget window;
    auto *selector = new Selector("ComboBox1", kItems, "Выбор:", &window);
    selector->setContentsLength(8);
    window.show();
    selector->showPopup();
    QAbstractItemView *list = selector->view();
    EXPECT_GE(list->viewport()->width(), list->sizeHintForColumn(0));
    selector->hidePopup();
}

TEST(SelectorLength, DropsTheSameListAsAnEditableComboBox)
{
    // The list a selector builds when it first drops down is the one an
    // editable QComboBox builds at once: same delegate, scroll bars and rows.
    QWidget window;
    auto *selector = new Selector("ComboBox1", kItems, "Выбор:", &window);
    auto *reference = new QComboBox(&window);
    reference->setEditable(true);
    reference->addItems(kItems);
    reference->move(0, 40);
    window.show();
    for (QComboBox *combo : {static_cast<QComboBox *>(selector), reference}) {
        combo->showPopup();
        QTest::qWait(10);
    }
    const QAbstractItemView *list = selector->view(), *expected = reference->view();
    EXPECT_STREQ(list->itemDelegate()->metaObject()->className(), expected->itemDelegate()->metaObject()->className());
    EXPECT_EQ(list->verticalScrollBarPolicy(), expected->verticalScrollBarPolicy());
    EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(),
              expected->visualRect(expected->model()->index(1, 0)).height());
    EXPECT_EQ(list->window()->height(), expected->window()->height());
}

// Two tab controls, one with steadyTabs, shown side by side.
class SteadyTabControl : public ::testing::Test {
protected:
    struct Tabs {
        QWidget host;
        QTabWidget *tabs = new QTabWidget(&host);
        QLabel *text = new QLabel("Итог:");
        Tabs()
        {
            (new QVBoxLayout(&host))->addWidget(tabs);
            auto *page = new QWidget;
            auto *lines = new QVBoxLayout(page);
            lines->addWidget(text);
            lines->addStretch();
            tabs->addTab(page, "Первая");
            tabs->addTab(new QWidget, "Вторая");
            host.resize(500, 300);
        }
    };
    Tabs steady, plain;
    void SetUp() override
    {
        steadyTabs(&steady.host);
        steady.host.show();
        plain.host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&steady.host));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain.host));
        QTest::qWait(20);
    }
};

TEST_F(SteadyTabControl, MovesItsPagesWhenItsTabBarGrows)
{
    for (Tabs *t : {&steady, &plain}) {
        QFont large = t->tabs->tabBar()->font();
        large.setPixelSize(28);
        t->tabs->tabBar()->setFont(large);
    }
    QTest::qWait(20);
    const QWidget *page = steady.tabs->widget(0);
    EXPECT_GT(page->mapTo(&steady.host, QPoint()).y(), 40); // below the taller tabs
    EXPECT_EQ(steady.tabs->tabBar()->geometry(), plain.tabs->tabBar()->geometry());
    EXPECT_EQ(page->geometry(), plain.tabs->widget(0)->geometry());
    EXPECT_EQ(page->mapTo(&steady.host, QPoint()), plain.tabs->widget(0)->mapTo(&plain.host, QPoint()));
}

TEST_F(SteadyTabControl, ShowsAGrownTextWhole)
{
    // What the window shows where the text is, as the window system has it.
    const auto shown = [this] {
        const QRect place(steady.text->mapTo(&steady.host, QPoint()), QSize(400, steady.text->height()));
        return steady.host.screen()->grabWindow(steady.host.winId()).copy(place).toImage();
    };
    const QImage before = shown();
    for (Tabs *t : {&steady, &plain})
        t->text->setText("Итог: значительно более длинный текст результата,\nво вторую строку\nи в третью");
    QTest::qWait(50);
    EXPECT_GE(steady.text->height(), steady.text->sizeHint().height());
    EXPECT_GE(steady.text->width(), steady.text->sizeHint().width());
    EXPECT_EQ(steady.text->geometry(), plain.text->geometry());
    EXPECT_NE(shown(), before);
}

TEST(FirstShowing, APreparedScreenShowsAsOneShownStraightAway)
{
    for (const ScreenEntry &entry : screenTable()) {
        const std::unique_ptr<QDialog> prepared = entry.make(), straight = entry.make();
        prepareFirstShow(prepared.get());
        prepared->show();
        straight->show();
        QTest::qWait(10);
        // The page's controls; the focus ring goes with the focus, to
        // whichever window has it.
        const auto controls = [](QDialog *screen) {
            QList<QWidget *> found = screen->findChildren<QWidget *>();
            found.removeIf([](const QWidget *w) { return isFocusRing(w); });
            return found;
        };
        const QList<QWidget *> a = controls(prepared.get()), b = controls(straight.get());
        ASSERT_EQ(a.size(), b.size()) << screenKey(entry.screen);
        for (qsizetype i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i]->objectName(), b[i]->objectName());
            EXPECT_EQ(a[i]->isVisible(), b[i]->isVisible())
                << screenKey(entry.screen) << " " << a[i]->objectName().toStdString();
            EXPECT_EQ(QRect(a[i]->mapTo(prepared.get(), QPoint()), a[i]->size()),
                      QRect(b[i]->mapTo(straight.get(), QPoint()), b[i]->size()))
                << screenKey(entry.screen) << " " << a[i]->metaObject()->className() << " "
                << a[i]->objectName().toStdString();
        }
        prepared->close();
        straight->close();
    }
}

} // namespace
} // namespace tes::test
