// Tally pages own their counters: two counting pages of one screen never see
// each other's votes, and weighted votes count as declared.

#include "framework/widgets/screen.h"
#include "framework/widgets/tallypage.h"
#include "tests/ui/ui_fixture.h"

namespace tes::test {
namespace {

TallyPageDef page(const QString &suffix)
{
    TallyPageDef d;
    d.inputGroupName = "Inputs" + suffix;
    d.selectors = {
        {"Choice" + suffix, "Выбор:", "Снова:", {}, {{"a", {{0}}}, {"b", {{1, 2.0}}}, {"c", {{0}, {1}}}}},
        {"Other" + suffix, "Другое:", {}, {}, {{"d", {{1}}}}},
    };
    d.resultLabelName = "Result" + suffix;
    d.calcName = "Calc" + suffix;
    d.againName = "Again" + suffix;
    d.conclusions = {{"  Первое", "Первое:", "Cap1" + suffix, "Val1" + suffix, "Bar1" + suffix},
                     {"Второе", "Второе:", "Cap2" + suffix, "Val2" + suffix, "Bar2" + suffix}};
    d.percentGroupName = "Panel" + suffix;
    return d;
}

class TwoTallyPages : public ::testing::Test {
protected:
    SectionScreen screen{"FormT", "t", QSize(800, 600), false};
    QTabWidget *group = screen.addPageGroup("PageControl1");
    TallyPage first{screen, screen.addPage(group, "TabSheet1", "1"), page("A")};
    TallyPage second{screen, screen.addPage(group, "TabSheet2", "2"), page("B")};
    MessageCatcher catcher;
};

TEST_F(TwoTallyPages, VotesOfOnePageNeverReachTheOther)
{
    choose(&screen, "ChoiceA", 0);
    press(&screen, "CalcB");
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_EQ(textOf(&screen, "Val1B"), QString());

    choose(&screen, "ChoiceB", 1); // weight 2 for the second conclusion
    choose(&screen, "OtherB", 0);
    press(&screen, "AgainB");
    choose(&screen, "ChoiceB", 1);
    choose(&screen, "OtherB", 0);
    press(&screen, "CalcB");
    EXPECT_EQ(textOf(&screen, "ResultB"), "Второе");
    EXPECT_EQ(textOf(&screen, "Val2B"), "100");

    press(&screen, "CalcA");
    EXPECT_EQ(textOf(&screen, "ResultA"), "  Первое");
    EXPECT_EQ(textOf(&screen, "Val1A"), "100");
    EXPECT_EQ(find<QProgressBar>(&screen, "Bar2A")->value(), 0);
}

TEST_F(TwoTallyPages, WeightedVotesAndAgainPrompts)
{
    choose(&screen, "ChoiceA", 2); // one vote each
    choose(&screen, "OtherA", 0);  // one more for the second
    press(&screen, "CalcA");
    EXPECT_EQ(textOf(&screen, "ResultA"), "Второе");
    EXPECT_EQ(textOf(&screen, "Val1A"), "33");
    EXPECT_EQ(textOf(&screen, "Val2A"), "66");
    EXPECT_EQ(find<QProgressBar>(&screen, "Bar2A")->value(), 66);
    press(&screen, "AgainA");
    EXPECT_EQ(find<QComboBox>(&screen, "ChoiceA")->currentText(), "Снова:");
    EXPECT_EQ(find<QComboBox>(&screen, "OtherA")->currentText(), "Другое:");
}

} // namespace
} // namespace tes::test
