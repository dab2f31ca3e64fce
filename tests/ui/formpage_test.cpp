// A calculator page declared as tables: two halves with a Calculate/Again
// cycle each, a reaction, and the faults of a table found when it is built.

#include "framework/core/errors.h"
#include "framework/widgets/formpage.h"
#include "framework/widgets/screen.h"
#include "tests/ui/ui_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <stdexcept>

namespace tes::test {
namespace {

using namespace kit;

// Each half sums its fields into its result; "0" in the first field is an
// error after the half's first output is written.
calc::Press sumPress(const QString &h)
{
    // The required selector is checked before any step runs, so pressing with nothing chosen only
    // shows this message and writes nothing, as the second test expects of kStart.
    calc::Press press;
    press.required = {{.control = h + "Choice", .message = "Выберите вариант!"}};
    // Steps run in order and are not rolled back: the First output is set before the Result lambda
    // runs, so a throw in the lambda still leaves "записано" on the page.
    press.steps = {calc::unguarded(
        {calc::set(h + "First", "записано"), calc::set(h + "Result", calc::integer(), [h](calc::Values &v) {
             // The zero check comes before the sum; with A = 0 the throw leaves Result empty and
             // the cycle does not swap Calculate for Again.
             if (v.integer(h + "A") == 0)
                 throw AppError("ноль");
             // A worked sum: A = 2, B = 3 and the ticked box counting 1 give 6, the result
             // kCalculated expects.
             return double(v.integer(h + "A") + v.integer(h + "B") + v.choice(h + "ACheck"));
         })})};
    return press;
}

// One half: a selector, two fields (the first with a prompt a click takes
// away), a check box, a radio group, an output filled by the selector, a
// result with its caption.
std::vector<Control> half(const QString &h)
{
    // Every name carries the prefix h, so the controls of the two halves never share a name when
    // both lists are merged into one page.
    return {selector(h + "Choice", "Вариант:", {"первый", "второй"}),
            input(h + "A", "Введите:", ClickEmpties::prompt),
            input(h + "B"),
            check(h + "ACheck", "Учесть"),
            radios(h + "Radio", "Выбор:", {"да", "нет"}),
            output(h + "Filled", Look::outputOnBlack),
            output(h + "First", Look::outputOnBlack),
            resultCaption(h + "Caption", "Итого=", Look::subHeading),
            result(h + "Result", Look::conclusionLine)};
}

// The frame named h + "Frame" is the area each cycle resets, so Again clears only what this frame
// holds; the caption shares a row with the result.
Place halfTree(const QString &h)
{
    return frame(h + "Frame", h,
                 {part(h + "Choice"), part(h + "A"), part(h + "B"), part(h + "ACheck"), part(h + "Radio"),
                  framed(h + "Filled", "По выбору:"), table({field(h + "First", "Первое:")}),
                  row({part(h + "Caption"), part(h + "Result", 1)}), cycleRow(h + "Calc", h + "Again")});
}

// Builds one page from both halves: the merged controls, a row of the two frames, one
// Calculate/Again cycle per frame and one reaction per selector.
FormPage twoHalves()
{
    std::vector<Control> controls = half("L");
    // The R controls are moved in after the L ones, and half("R") is a temporary, so the moves
    // take nothing needed later.
    for (Control &c : half("R"))
        controls.push_back(std::move(c));
    // Each reaction maps the selector's item text to what its Filled output shows, for example
    // "второй" to "2-й", the text kCalculated expects.
    const auto fill = [](const QString &h) {
        return calc::Reaction{
            .choice = h + "Choice", .targets = {h + "Filled"}, .rows = {{"первый", {"1-й"}}, {"второй", {"2-й"}}}};
    };
    // Each cycle is tied to its own frame name, which is why pressing LAgain leaves every R
    // control as it was.
    return {.controls = std::move(controls),
            .tree = row({halfTree("L"), halfTree("R")}),
            .actions = {cycle("LCalc", "LAgain", pressOn(sumPress("L")), "LFrame"),
                        cycle("RCalc", "RAgain", pressOn(sumPress("R")), "RFrame")},
            .reactions = {fill("L"), fill("R")}};
}

class FormPageTest : public ::testing::Test {
protected:
    // The page is built and shown in the constructor, so every test starts from a fresh page with
    // nothing chosen.
    FormPageTest()
    {
        buildFormPage(screen, &page, twoHalves());
        page.show();
    }

    // A half filled in and calculated: 2 + 3 + the ticked box.
    void calculate(const QString &h)
    {
        // Index 1 picks "второй", which the reaction turns into "2-й" in Filled.
        choose(&page, h + "Choice", 1);
        type(&page, h + "A", "2");
        type(&page, h + "B", "3");
        tick(&page, h + "ACheck");
        chooseRadio(&page, h + "Radio", 1);
        press(&page, h + "Calc");
    }
    // Returns -1 when neither radio of the two is checked, which is the state Again must restore.
    int radioChoice(const QString &h)
    {
        for (int i = 0; i < 2; ++i)
            if (find<QRadioButton>(&page, h + "RadioItem" + QString::number(i))->isChecked())
                return i;
        return -1;
    }
    // The order of entries matches kStart and kCalculated; the last entry reports which of the two
    // cycle buttons is visible.
    QStringList shown(const QString &h)
    {
        return {textOf(&page, h + "Choice"),
                textOf(&page, h + "A"),
                textOf(&page, h + "B"),
                textOf(&page, h + "Filled"),
                textOf(&page, h + "First"),
                textOf(&page, h + "Result"),
                hidden(&page, h + "Caption") ? "caption hidden" : "caption shown",
                find<QCheckBox>(&page, h + "ACheck")->isChecked() ? "ticked" : "clear",
                hidden(&page, h + "Calc") ? "Again" : "Calculate"};
    }

    // Members are built in declaration order, so the locale and the message catcher exist before
    // the screen and the page the constructor body uses.
    LocaleScope locale{QLocale(QLocale::Russian)};
    MessageCatcher catcher;
    SectionScreen screen{"FormT", "t", QSize(1016, 717), false};
    QWidget page;
};

// At start the selector and the first field show their prompts, not values, and the result's
// caption is hidden.
const QStringList kStart = {"Вариант:", "Введите:", "", "", "", "", "caption hidden", "clear", "Calculate"};
// The result 6 is 2 + 3 + 1 for the ticked box.
const QStringList kCalculated = {"второй", "2", "3", "2-й", "записано", "6", "caption shown", "ticked", "Again"};

TEST_F(FormPageTest, EachHalfCalculatesAndStartsAgainOnItsOwn)
{
    EXPECT_EQ(shown("L"), kStart);
    calculate("L");
    calculate("R");
    EXPECT_EQ(shown("L"), kCalculated);
    EXPECT_EQ(shown("R"), kCalculated);
    EXPECT_TRUE(catcher.messages.isEmpty());

    // Only the L frame is reset; the R half keeps its values, its radio at 1 and its Again button.
    press(&page, "LAgain");
    EXPECT_EQ(shown("L"), kStart);
    EXPECT_EQ(shown("R"), kCalculated);
    EXPECT_EQ(radioChoice("L"), -1);
    EXPECT_EQ(radioChoice("R"), 1);
    // Again leaves the selector with no current item, not merely at item 0.
    EXPECT_EQ(find<QComboBox>(&page, "LChoice")->currentIndex(), -1);

    // The half works again as it did at first.
    calculate("L");
    EXPECT_EQ(shown("L"), kCalculated);
}

// A press that fails keeps what it wrote before the error and swaps nothing:
// the result's caption stays hidden, Calculate stays.
TEST_F(FormPageTest, AFailedPressChangesNothingMore)
{
    // Nothing is chosen, so the required check stops the press with its single message.
    press(&page, "LCalc");
    EXPECT_EQ(catcher.messages, QStringList{"Выберите вариант!"});
    EXPECT_EQ(shown("L"), kStart);

    choose(&page, "LChoice", 0);
    type(&page, "LA", "0");
    press(&page, "LCalc");
    // The text "ноль" thrown by the lambda is shown with a full stop added.
    EXPECT_EQ(catcher.messages.last(), "ноль.");
    // First was written and Filled came from the reaction for "первый"; the failed sum leaves
    // Result empty, the caption hidden and Calculate in place.
    EXPECT_EQ(shown("L"),
              (QStringList{"первый", "0", "", "1-й", "записано", "", "caption hidden", "clear", "Calculate"}));
    EXPECT_EQ(shown("R"), kStart);
}

TEST_F(FormPageTest, AClickTakesOnlyThePromptAway)
{
    // The first click on the field removes its prompt.
    QTest::mouseClick(find<QLineEdit>(&page, "LA"), Qt::LeftButton);
    EXPECT_EQ(textOf(&page, "LA"), "");
    type(&page, "LA", "7");
    // A click on typed text leaves it as it is: only the prompt is removed by a click.
    QTest::mouseClick(find<QLineEdit>(&page, "LA"), Qt::LeftButton);
    EXPECT_EQ(textOf(&page, "LA"), "7");
}

// Each case breaks one rule of a table, and building it must throw std::logic_error rather than
// build a faulty page.
TEST(FormPageTables, FaultsOfATableAreFoundWhenItIsBuilt)
{
    SectionScreen screen{"FormT", "t", QSize(400, 300), false};
    struct Case {
        const char *what;
        FormPage form;
    };
    std::vector<Case> cases;
    // Edit2 is declared but never placed in the tree.
    cases.push_back({"a control the tree does not place",
                     {.controls = {input("Edit1"), input("Edit2")}, .tree = column({part("Edit1")})}});
    // The cycle names "NoFrame" as its area, which the tree does not contain.
    cases.push_back({"a cycle over an area the tree does not hold",
                     {.controls = {input("Edit1")},
                      .tree = column({part("Edit1"), cycleRow("Calc", "Again")}),
                      .actions = {cycle(
                          "Calc", "Again", [](calc::Surface &) {}, "NoFrame")}}});
    // A reaction's choice must be a selector; here it names a plain field.
    cases.push_back(
        {"a reaction on a field",
         {.controls = {input("Edit1")}, .tree = column({part("Edit1")}), .reactions = {{.choice = "Edit1"}}}});
    for (Case &c : cases) {
        // A fresh page for each case, so a partial build from one case cannot affect the next.
        QWidget page;
        // Each form is moved into the build, so the case vector cannot be reused after this loop.
        EXPECT_THROW(buildFormPage(screen, &page, std::move(c.form)), std::logic_error) << c.what;
    }
}

} // namespace
} // namespace tes::test
