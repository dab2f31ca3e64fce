// A score page computed on Calculate: the total and grade of what the
// selectors show, the Calculate/Again cycle, prompts restored by Again.

#include "framework/widgets/scorepage.h"
#include "framework/widgets/screen.h"
#include "tests/ui/ui_fixture.h"

namespace tes::test {
namespace {

class CalcScore : public ::testing::Test {
protected:
    SectionScreen screen{"FormT", "t", QSize(800, 600), false};
    QWidget *page = screen.addPage(screen.addPageGroup("PageControl1"), "TabSheet1", "t");
    CalcScorePage scores{
        screen, page, [] {
            CalcScoreDef d;
            d.selectors = {
                {.groupCaption = "Глаза:", .name = "ComboBox1", .items = {{"a", 4}, {"b", 1}}, .prompt = "Выбор 1"},
                {.groupCaption = "Речь:",
                 .name = "ComboBox2",
                 .items = {{"c", 5}, {"d", 0}},
                 .row = 1,
                 .prompt = "Выбор 2"},
            };
            d.againPrompts = {"Снова 1", "Снова 2"};
            d.totalLabelName = "Label1";
            d.gradeLabelName = "Label2";
            d.grades = {{9, 9, "  Ясно!"}, {4, 8, "Средне"}, {1, 3, "Плохо"}};
            d.calcName = "BitBtn1";
            d.againName = "BitBtn2";
            return d;
        }()};
};

TEST_F(CalcScore, CalculateShowsTotalAndGradeOfWhatIsShown)
{
    choose(page, "ComboBox1", 1);
    choose(page, "ComboBox1", 0); // replaces "b"
    choose(page, "ComboBox2", 0);
    EXPECT_EQ(textOf(page, "Label1"), QString()); // nothing before Calculate
    press(page, "BitBtn1");
    EXPECT_EQ(textOf(page, "Label1"), "9");
    EXPECT_EQ(textOf(page, "Label2"), "  Ясно!");
    EXPECT_TRUE(find<QPushButton>(page, "BitBtn1")->isHidden());
    EXPECT_FALSE(find<QPushButton>(page, "BitBtn2")->isHidden());
}

TEST_F(CalcScore, AgainRestoresItsPromptsAndATotalOutsideEveryBandWritesNoGrade)
{
    choose(page, "ComboBox2", 0);
    press(page, "BitBtn1");
    EXPECT_EQ(textOf(page, "Label2"), "Средне");
    press(page, "BitBtn2");
    EXPECT_EQ(find<QComboBox>(page, "ComboBox1")->currentText(), "Снова 1");
    EXPECT_EQ(find<QComboBox>(page, "ComboBox2")->currentText(), "Снова 2");
    EXPECT_EQ(textOf(page, "Label1"), QString());
    EXPECT_EQ(textOf(page, "Label2"), QString());
    press(page, "BitBtn1"); // nothing chosen: 0 is in no band
    EXPECT_EQ(textOf(page, "Label1"), "0");
    EXPECT_EQ(textOf(page, "Label2"), QString());
}

} // namespace
} // namespace tes::test
