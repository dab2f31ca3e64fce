// The hover list of a reference page: items show their store blocks in a
// fixed window of the visible box, the surrounding area clears it.

#include "framework/widgets/hoverlist.h"
#include "framework/widgets/screen.h"
#include "framework/widgets/textbox.h"
#include "tests/ui/ui_fixture.h"

#include <QCursor>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tes::test {
namespace {

class HoverListPage : public ::testing::Test {
protected:
    SectionScreen screen{"FormT", "t", QSize(600, 400), false};
    QWidget *page = screen.addPage(screen.addPageGroup("PageControl1"), "TabSheet1", "t");
    QPlainTextEdit *box = makeTextBox("Memo1", {}, 6, true, page);
    QPlainTextEdit *second = makeTextBox("Memo2", {}, 2, true, page);
    // As the tests read them, each item's blocks are {box, first line, count} into the shared line
    // list, with windows of 4 lines in box and 1 in second. Label1 thus puts a0, a1, a2 into box
    // and b0 into second. Label3 puts c0, c1 into box and the empty entry at index 3 into second.
    HoverList list{screen,
                   page,
                   HoverListDef{"Memo9",
                                {"a0", "a1", "a2", "", "b0", "c0", "c1"},
                                {4, 1},
                                {{"Label1", "1.  A", "hint A", {{0, 0, 3}, {1, 4, 1}}},
                                 {"Label2", "2.  B", "", {{0, 4, 1}}},
                                 {"Label3", "3.  C", "", {{0, 5, 2}, {1, 3, 1}}}},
                                QColor(0, 0, 128),
                                QColor(255, 0, 0),
                                true},
                   {box, second}};

    void SetUp() override
    {
        auto *layout = new QVBoxLayout(page);
        for (HoverLabel *label : list.labels())
            layout->addWidget(label);
        layout->addWidget(box);
        layout->addWidget(second);
        // Mouse moves over the page itself clear the windows, which the third test depends on.
        list.clearOnMouseMove(page);
        setLineOf(box, 5, "beyond the window");
        QCursor::setPos(-100, -100); // nowhere near the items when the page shows
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        QTest::mouseMove(page, {page->width() - 3, page->height() - 3}); // away from the items
    }
    // The first four lines of box, the part the tests treat as the hover window.
    QStringList window() const { return linesOf(box).mid(0, 4); }
};

// Label2 has no block for second, so second keeps b0 from Label1; Label3 then replaces it with the
// empty entry.
TEST_F(HoverListPage, ShorterBlockEmptiesTheRestOfTheWindow)
{
    QTest::mouseMove(list.labels()[0], {2, 2});
    EXPECT_EQ(window(), QStringList({"a0", "a1", "a2", ""}));
    EXPECT_EQ(lineOf(second, 0), "b0");
    QTest::mouseMove(list.labels()[1], {2, 2});
    EXPECT_EQ(window(), QStringList({"b0", "", "", ""}));
    EXPECT_EQ(lineOf(second, 0), "b0");
    QTest::mouseMove(list.labels()[2], {2, 2});
    EXPECT_EQ(window(), QStringList({"c0", "c1", "", ""}));
    EXPECT_EQ(lineOf(second, 0), "");
    EXPECT_EQ(lineOf(box, 5), "beyond the window");
}

TEST_F(HoverListPage, HighlightAndHintsFollowTheMouse)
{
    HoverLabel *a = list.labels()[0];
    // The hint is set as a tooltip only once the item is hovered, not beforehand.
    EXPECT_TRUE(a->toolTip().isEmpty());
    QTest::mouseMove(a, {2, 2});
    // The hovered item takes the second colour; moving to another item restores the first.
    EXPECT_EQ(a->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(a->toolTip(), "hint A");
    QTest::mouseMove(list.labels()[1], {2, 2});
    EXPECT_EQ(a->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

TEST_F(HoverListPage, MovesOverItemsKeepTheTextMovesOverThePageClearIt)
{
    QTest::mouseMove(list.labels()[0], {2, 2});
    // A second move inside the same label must leave the window as it was.
    QTest::mouseMove(list.labels()[0], {6, 4});
    EXPECT_EQ(window(), QStringList({"a0", "a1", "a2", ""}));
    QTest::mouseMove(page, {page->width() - 3, page->height() - 3});
    EXPECT_EQ(window(), QStringList(4, QString()));
    EXPECT_EQ(lineOf(second, 0), "");
    EXPECT_EQ(lineOf(box, 5), "beyond the window");
}

} // namespace
} // namespace tes::test
