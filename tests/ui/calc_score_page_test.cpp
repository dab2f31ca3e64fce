// A score page computed on Calculate: the total and grade of what the
// selectors show, the Calculate/Again cycle, prompts restored by Again.

#include "framework/widgets/pagekit.h"
#include "framework/widgets/screen.h"
#include "tests/ui/ui_fixture.h"

namespace tes::test {
namespace {

// Each test gets a fresh screen whose one page holds two selectors, a total label, a grade label
// and the Calculate and Again buttons. The members initialise in declaration order, so the screen
// exists before the page is added, and the page exists before the kit wires the definition onto
// it.
class CalcScore : public ::testing::Test {
protected:
    SectionScreen screen{"FormT", "t", QSize(800, 600), false};
    QWidget *page = screen.addPage(screen.addPageGroup("PageControl1"), "TabSheet1", "t");
    // The items' points add up across the shown choices. "a" and "c" give 4 + 5 = 9, which only
    // exactly(9) takes; "c" alone gives 5, in between(4, 8); a total of 0 lies in no band.
    kit::Page scores{screen, page,
                     kit::PageDef{
                         .inputs = {{.name = "ComboBox1",
                                     .caption = "Глаза:",
                                     .prompt = "Выбор 1",
                                     .againPrompt = "Снова 1",
                                     .items = {{.text = "a", .points = 4}, {.text = "b", .points = 1}}},
                                    {.name = "ComboBox2",
                                     .caption = "Речь:",
                                     .prompt = "Выбор 2",
                                     .againPrompt = "Снова 2",
                                     .items = {{.text = "c", .points = 5}, {.text = "d", .points = 0}}}},
                         .totalLabel = "Label1",
                         .grades = {{.label = "Label2",
                                     .grades = {{.where = exactly(9), .text = "  Ясно!"},
                                                {.where = between(4, 8), .text = "Средне"},
                                                {.where = between(1, 3), .text = "Плохо"}}}},
                         .calcName = "BitBtn1",
                         .againName = "BitBtn2",
                     }};

    void SetUp() override { screen.show(); }
};

TEST_F(CalcScore, CalculateShowsTotalAndGradeOfWhatIsShown)
{
    // Choosing twice in one selector counts only the last choice, so the total below is 4 + 5 and
    // not 4 + 1 + 5.
    choose(page, "ComboBox1", 1);
    choose(page, "ComboBox1", 0); // replaces "b"
    choose(page, "ComboBox2", 0);
    EXPECT_EQ(textOf(page, "Label1"), QString()); // nothing before Calculate
    press(page, "BitBtn1");
    EXPECT_EQ(textOf(page, "Label1"), "9");
    EXPECT_EQ(textOf(page, "Label2"), "  Ясно!");
    // Calculate hides itself and reveals Again, the cycle the second test continues.
    EXPECT_TRUE(find<QPushButton>(page, "BitBtn1")->isHidden());
    EXPECT_FALSE(find<QPushButton>(page, "BitBtn2")->isHidden());
}

TEST_F(CalcScore, AgainRestoresItsPromptsAndATotalOutsideEveryBandWritesNoGrade)
{
    choose(page, "ComboBox2", 0);
    press(page, "BitBtn1");
    EXPECT_EQ(textOf(page, "Label2"), "Средне");
    // Again writes each selector's againPrompt in place of its choice and clears both labels.
    press(page, "BitBtn2");
    EXPECT_EQ(textOf(page, "ComboBox1"), "Снова 1");
    EXPECT_EQ(textOf(page, "ComboBox2"), "Снова 2");
    EXPECT_EQ(textOf(page, "Label1"), QString());
    EXPECT_EQ(textOf(page, "Label2"), QString());
    press(page, "BitBtn1"); // nothing chosen: 0 is in no band
    EXPECT_EQ(textOf(page, "Label1"), "0");
    EXPECT_EQ(textOf(page, "Label2"), QString());
}

} // namespace
} // namespace tes::test
