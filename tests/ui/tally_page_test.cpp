// Tally pages own their counters: two counting pages of one screen never see
// each other's votes, and weighted votes count as declared.

#include "framework/widgets/pagekit.h"
#include "framework/widgets/screen.h"
#include "tests/ui/ui_fixture.h"

namespace tes::test {
namespace {

// The two conclusions a vote can name; each item's votes pair one of them with a weight, and a
// vote written without a weight counts 1, as the "c" item's one vote each shows (two for "b", as
// declared).
enum Conclusion { firstOne, secondOne };

// Every object name carries the suffix, so two pages built on one screen ("A" and "B") get
// distinct names for choose, press and textOf to address.
kit::PageDef page(const QString &suffix)
{
    return {
        .inputs = {{.name = "Choice" + suffix,
                    .prompt = "Выбор:",
                    .againPrompt = "Снова:",
                    .items = {{.text = "a", .votes = {{firstOne}}},
                              {.text = "b", .votes = {{secondOne, 2.0}}},
                              {.text = "c", .votes = {{firstOne}, {secondOne}}}}},
                   {.name = "Other" + suffix, .prompt = "Другое:", .items = {{.text = "d", .votes = {{secondOne}}}}}},
        .inputGroup = "Inputs" + suffix,
        .conclusions = {{.text = "  Первое",
                         .caption = "Первое:",
                         .captionName = "Cap1" + suffix,
                         .valueName = "Val1" + suffix,
                         .barName = "Bar1" + suffix},
                        {.text = "Второе",
                         .caption = "Второе:",
                         .captionName = "Cap2" + suffix,
                         .valueName = "Val2" + suffix,
                         .barName = "Bar2" + suffix}},
        .resultLabel = "Result" + suffix,
        .percentGroup = "Panel" + suffix,
        .calcName = "Calc" + suffix,
        .againName = "Again" + suffix,
    };
}

// Members are built in declaration order, which this needs: the page group needs the screen, and
// both pages need the group; catcher collects the messages raised while a test runs.
class TwoTallyPages : public ::testing::Test {
protected:
    SectionScreen screen{"FormT", "t", QSize(800, 600), false};
    QTabWidget *group = screen.addPageGroup("PageControl1");
    kit::Page first{screen, screen.addPage(group, "TabSheet1", "1"), page("A")};
    kit::Page second{screen, screen.addPage(group, "TabSheet2", "2"), page("B")};
    MessageCatcher catcher;

    void SetUp() override { screen.show(); }
};

// Page B is calculated with only page A's choice made, so its tally is empty: the division error
// is reported and Val1B stays blank.
TEST_F(TwoTallyPages, VotesOfOnePageNeverReachTheOther)
{
    choose(&screen, "ChoiceA", 0);
    showPage(&screen, "TabSheet2");
    press(&screen, "CalcB");
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_EQ(textOf(&screen, "Val1B"), QString());

    // After Again the same two picks are made anew, so the second conclusion holds 2 + 1 = 3 of 3
    // votes, 100 percent.
    choose(&screen, "ChoiceB", 1); // weight 2 for the second conclusion
    choose(&screen, "OtherB", 0);
    press(&screen, "AgainB");
    choose(&screen, "ChoiceB", 1);
    choose(&screen, "OtherB", 0);
    press(&screen, "CalcB");
    EXPECT_EQ(textOf(&screen, "ResultB"), "Второе");
    EXPECT_EQ(textOf(&screen, "Val2B"), "100");

    // Page A still holds just its "a" vote: the first conclusion has 1 of 1, 100, and its text
    // keeps its leading spaces.
    showPage(&screen, "TabSheet1");
    press(&screen, "CalcA");
    EXPECT_EQ(textOf(&screen, "ResultA"), "  Первое");
    EXPECT_EQ(textOf(&screen, "Val1A"), "100");
    EXPECT_EQ(barOf(&screen, "Bar2A"), 0);
}

TEST_F(TwoTallyPages, WeightedVotesAndAgainPrompts)
{
    choose(&screen, "ChoiceA", 2); // one vote each
    choose(&screen, "OtherA", 0);  // one more for the second
    press(&screen, "CalcA");
    EXPECT_EQ(textOf(&screen, "ResultA"), "Второе");
    // One vote of three is 33.3 and two of three 66.7; both are shown cut, not rounded, as 33 and
    // 66.
    EXPECT_EQ(textOf(&screen, "Val1A"), "33");
    EXPECT_EQ(textOf(&screen, "Val2A"), "66");
    EXPECT_EQ(barOf(&screen, "Bar2A"), 66);
    press(&screen, "AgainA");
    // ChoiceA returns to its againPrompt, while OtherA, declared without one, returns to its
    // ordinary prompt.
    EXPECT_EQ(textOf(&screen, "ChoiceA"), "Снова:");
    EXPECT_EQ(textOf(&screen, "OtherA"), "Другое:");
}

} // namespace
} // namespace tes::test
