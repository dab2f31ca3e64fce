// The two-way differential page: its signs in the declared columns, the
// buttons swapped after the results (an empty tally stops at the shares with
// "Расчет" still showing), the conclusion framed under "Заключение:", narrow
// selectors when the table says so.

#include "framework/widgets/screen.h"
#include "framework/widgets/twowaypage.h"
#include "tests/ui/ui_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace tes::test {
namespace {

// Longer than a narrow selector, so it tests that the dropped list still shows it whole.
const QString kLong = QStringLiteral("Очень длинный текст признака, который не помещается в узкий список");

// Builds five signs, with sign i named "ComboBox" + i + suffix (i = 3 and "b" give "ComboBox3b"),
// prompt "Признак i:", first item "да" and second "нет", except sign 5, whose second item is
// kLong; the suffix keeps several pages on one screen apart.
kit::TwoWayDef table(const QString &suffix, int columns)
{
    std::vector<kit::TwoWaySign> signs;
    for (int i = 1; i <= 5; ++i)
        signs.push_back({.name = QStringLiteral("ComboBox%1%2").arg(i).arg(suffix),
                         .prompt = QStringLiteral("Признак %1:").arg(i),
                         .first = "да",
                         .second = i == 5 ? kLong : QStringLiteral("нет")});
    return {.signsGroup = "GroupBox1" + suffix,
            .signs = std::move(signs),
            .columns = columns,
            .first = {.text = "  Первое!"},
            .second = {.text = "Второе!"},
            .resultLabel = "Label1" + suffix,
            .calc = "BitBtn1" + suffix,
            .again = "BitBtn2" + suffix};
}

// The table with the percent panel.
kit::TwoWayDef withShares(const QString &suffix)
{
    // Same signs in one column, plus the percent panel; its caption, value and bar names carry no
    // suffix.
    kit::TwoWayDef def = table(suffix, 1);
    def.first = {
        .text = "  Первое!", .caption = "Первое:", .captionName = "Cap1", .valueName = "Val1", .barName = "Bar1"};
    def.second = {
        .text = "Второе!", .caption = "Второе:", .captionName = "Cap2", .valueName = "Val2", .barName = "Bar2"};
    def.percentGroup = "GroupBox2" + suffix;
    return def;
}

class TwoWayPage : public ::testing::Test {
protected:
    SectionScreen screen{"FormT", "Тест", QSize(900, 600), false};
    MessageCatcher catcher;

    // Each call adds a new host over the whole screen and fills it with a page, so one test can
    // build several pages side by side.
    QWidget *build(const kit::TwoWayDef &def)
    {
        auto *host = new QWidget(&screen);
        kit::makeTwoWayPage(screen, host, def);
        host->setGeometry(screen.rect());
        host->show();
        screen.show();
        return host;
    }
    // The named control's top-left corner in the host's coordinates, used to compare rows and
    // columns.
    QPoint at(QWidget *host, const QString &name) const
    {
        QWidget *w = find<QWidget>(host, name);
        return w->mapTo(host, QPoint());
    }
};

// With five signs in two columns the left column takes three: 1 beside 4, 2 beside 5, and 3 alone
// under 2.
TEST_F(TwoWayPage, TwoColumnsPutTheFirstHalfOnTheLeft)
{
    QWidget *host = build(table("", 2));
    // 5 signs: 3 on the left, 2 on the right, row by row.
    for (const auto &[left, right] : {std::pair{"ComboBox1", "ComboBox4"}, std::pair{"ComboBox2", "ComboBox5"}}) {
        EXPECT_EQ(at(host, left).y(), at(host, right).y()) << left;
        EXPECT_LT(at(host, left).x(), at(host, right).x()) << left;
    }
    EXPECT_EQ(at(host, "ComboBox3").x(), at(host, "ComboBox1").x());
    EXPECT_GT(at(host, "ComboBox3").y(), at(host, "ComboBox2").y());

    // One column: each sign sits straight under the one before it.
    QWidget *single = build(table("b", 1));
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(at(single, QStringLiteral("ComboBox%1b").arg(i)).x(), at(single, "ComboBox1b").x());
        EXPECT_GT(at(single, QStringLiteral("ComboBox%1b").arg(i)).y(),
                  at(single, QStringLiteral("ComboBox%1b").arg(i - 1)).y());
    }
}

// Signs 1 and 2 pick the first ("да") and sign 3 the second, 2 votes to 1, so the first leads and
// its text keeps its leading spaces.
TEST_F(TwoWayPage, TheStrictLeaderFramedUnderItsCaptionAndAgainEmptiesIt)
{
    QWidget *host = build(table("", 2));
    choose(host, "ComboBox1", 0);
    choose(host, "ComboBox2", 0);
    choose(host, "ComboBox3", 1);
    press(host, "BitBtn1");
    EXPECT_EQ(textOf(host, "Label1"), "  Первое!");
    EXPECT_TRUE(hidden(host, "BitBtn1"));
    auto *frame = qobject_cast<QGroupBox *>(find<QLabel>(host, "Label1")->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Заключение:");
    EXPECT_EQ(find<QGroupBox>(host, "GroupBox1")->title(), "Признаки:");
    press(host, "BitBtn2");
    EXPECT_EQ(textOf(host, "Label1"), "");
    EXPECT_EQ(textOf(host, "ComboBox1"), "Признак 1:");
    // Nothing chosen, no percent panel: nothing written, the buttons swap.
    press(host, "BitBtn1");
    EXPECT_EQ(textOf(host, "Label1"), "");
    EXPECT_TRUE(hidden(host, "BitBtn1"));
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// No sign is chosen, so the share division fails: the error is caught, Calc stays and Again stays
// hidden.
TEST_F(TwoWayPage, AnEmptyTallyStopsAtTheSharesWithCalculateStillShown)
{
    QWidget *host = build(withShares(""));
    press(host, "BitBtn1");
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_FALSE(hidden(host, "BitBtn1"));
    EXPECT_TRUE(hidden(host, "BitBtn2"));
    EXPECT_EQ(textOf(host, "Val1"), "");

    catcher.messages.clear();
    // Sign 5's second item gives the second conclusion 1 of 1 votes, 100 percent.
    choose(host, "ComboBox5", 1);
    press(host, "BitBtn1");
    EXPECT_EQ(textOf(host, "Label1"), "Второе!");
    EXPECT_EQ(textOf(host, "Val2"), "100");
    EXPECT_EQ(barOf(host, "Bar2"), 100);
    EXPECT_TRUE(hidden(host, "BitBtn1"));
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_F(TwoWayPage, NarrowSelectorsDropTheirLongItemsInFull)
{
    kit::TwoWayDef narrow = table("n", 1);
    narrow.signWidth = kit::SignWidth::narrow;
    QWidget *wide = build(table("", 1));
    QWidget *small = build(narrow);
    auto *longest = find<QComboBox>(wide, "ComboBox5");
    auto *narrowed = find<QComboBox>(small, "ComboBox5n");
    // The narrow selector asks for less width than the wide one holding kLong, and every narrow
    // selector asks for the same width whatever its items.
    EXPECT_LT(narrowed->sizeHint().width(), longest->sizeHint().width());
    EXPECT_EQ(find<QComboBox>(small, "ComboBox1n")->sizeHint().width(), narrowed->sizeHint().width());
    narrowed->showPopup();
    // The dropped list still widens to the full text of kLong.
    EXPECT_GE(narrowed->view()->window()->width(), narrowed->fontMetrics().horizontalAdvance(kLong));
    narrowed->hidePopup();
}

} // namespace
} // namespace tes::test
