// The page model on its own: what each kind of input counts, exact decimal
// totals at a threshold, a grid rule, several grade tables.

#include "framework/core/ladder.h"
#include "framework/core/pagemodel.h"
#include "tests/core/test_util.h"

#include <gtest/gtest.h>

namespace tes::kit {
namespace {

enum Conclusion { mild, severe };

const std::vector<Input> kInputs = {
    {.name = "ComboBox1",
     .items = {{.text = "a", .points = 1, .votes = {{mild}}}, {.text = "b", .points = 3, .votes = {{severe}, {mild}}}}},
    {.kind = InputKind::Check, .name = "CheckBox1", .caption = "x", .points = 5, .votes = {{severe, 2.0}}},
    {.kind = InputKind::CheckList,
     .name = "CheckListBox1",
     .items = {{.text = "r0", .points = 10, .votes = {{mild}}}, {.text = "r1", .points = 20}}},
    {.kind = InputKind::Field, .name = "Edit1"},
};

PageReading read(int choice, bool ticked, std::vector<bool> rows, QString text = {})
{
    return PageReading(kInputs, {{.choice = choice}, {.ticked = ticked}, {.rows = std::move(rows)}, {.text = text}});
}

TEST(PageModel, EachInputCountsWhatItShows)
{
    struct Case {
        int choice;
        bool ticked;
        std::vector<bool> rows;
        long long sum;
        std::vector<double> counters;
    };
    const Case cases[] = {
        {-1, false, {false, false}, 0, {0, 0}}, // prompts and nothing ticked count nothing
        {0, false, {false, false}, 1, {1, 0}},  // a selector's item
        {1, false, {false, false}, 3, {1, 1}},  // another item replaces the first
        {1, true, {false, false}, 8, {1, 3}},   // a ticked box with a weighted vote
        {-1, false, {true, true}, 30, {1, 0}},  // every ticked row of a check list
        {7, false, {false, true}, 20, {0, 0}},  // a position past the items counts nothing
    };
    for (const Case &c : cases) {
        const PageReading r = read(c.choice, c.ticked, c.rows);
        EXPECT_EQ(r.sum(), c.sum) << c.choice << c.ticked;
        EXPECT_EQ(r.counters(2), c.counters) << c.choice << c.ticked;
    }
    EXPECT_EQ(read(-1, false, {}).points("CheckListBox1"), std::nullopt);
    EXPECT_EQ(read(-1, false, {}, "12").text("Edit1"), "12");
}

TEST(PageModel, ACompleteRuleWritesNothingUntilEverySelectorIsChosen)
{
    EXPECT_EQ(completeSumRule(read(-1, true, {})), std::nullopt);
    EXPECT_EQ(completeSumRule(read(0, true, {})), 6);
    EXPECT_EQ(sumRule(read(-1, true, {})), 5);
}

// A selector of three items worth 0, 1 and `top` points.
Input graded(const QString &name, long long top, QString supersededBy = {})
{
    return {.name = name,
            .items = {{.text = "0", .points = 0},
                      {.text = "1", .points = 1, .votes = {{mild}}},
                      {.text = "top", .points = top, .votes = {{severe}}}},
            .supersededBy = std::move(supersededBy)};
}

TEST(PageModel, SumOfWorstScoresEachGroupOnceByItsWorstInput)
{
    // Two groups and an input of its own: a kidney of three variables, a
    // heart of two, the brain alone.
    const std::vector<Input> inputs = {graded("urea", 5),  graded("creatinine", 3), graded("diuresis", 5),
                                       graded("pulse", 5), graded("pressure", 3),   graded("brain", 4)};
    const Rule rule = sumOfWorst({{.name = "kidney", .inputs = {"urea", "creatinine", "diuresis"}},
                                  {.name = "heart", .inputs = {"pulse", "pressure"}}});
    struct Case {
        std::vector<int> choices; // urea, creatinine, diuresis, pulse, pressure, brain
        long long total;
    };
    const Case cases[] = {
        {{-1, -1, -1, -1, -1, -1}, 0}, {{2, 2, 2, -1, -1, -1}, 5}, // 5 + 3 + 5: the kidney scores its worst once
        {{1, 2, 0, -1, -1, -1}, 3},                                // the worst need not come first
        {{0, 0, 0, 0, 0, 0}, 0},                                   // chosen, all normal
        {{-1, 1, -1, 1, 2, -1}, 4},                                // kidney 1 + heart 3
        {{-1, -1, -1, -1, -1, 2}, 4},                              // an input in no group counts its own points
        {{2, 2, 2, 2, 2, 2}, 14},                                  // every group at its worst
    };
    for (const Case &c : cases) {
        std::vector<InputState> states;
        for (int choice : c.choices)
            states.push_back({.choice = choice});
        EXPECT_EQ(rule(PageReading(inputs, std::move(states))), c.total) << ::testing::PrintToString(c.choices);
    }
    const Rule misnamed = sumOfWorst({{.name = "liver", .inputs = {"bilirubin"}}});
    EXPECT_THROW(misnamed(PageReading(inputs, std::vector<InputState>(inputs.size()))), std::logic_error);
}

TEST(PageModel, ASupersededInputCountsNothingWhileTheOtherShowsAChoice)
{
    // PaO2 counts only while the A-aDO2 shows no choice.
    const std::vector<Input> inputs = {graded("pao2", 15, "aado2"), graded("aado2", 14), graded("age", 5)};
    struct Case {
        int pao2, aado2;
        long long sum;
        std::vector<double> counters;
    };
    const Case cases[] = {
        {2, -1, 15, {0, 1}}, // alone it counts, points and votes
        {2, 1, 1, {1, 0}},   // the other chosen: only the other counts
        {2, 0, 0, {0, 0}},   // even an item worth nothing supersedes it
        {-1, 2, 14, {0, 1}}, {-1, -1, 0, {0, 0}},
    };
    for (const Case &c : cases) {
        const PageReading r(inputs, {{.choice = c.pao2}, {.choice = c.aado2}, {.choice = -1}});
        EXPECT_EQ(r.sum(), c.sum) << c.pao2 << " " << c.aado2;
        EXPECT_EQ(r.counters(2), c.counters) << c.pao2 << " " << c.aado2;
    }
    // A superseded selector still shows its choice: the page is complete.
    const PageReading both(inputs, {{.choice = 2}, {.choice = 1}, {.choice = 0}});
    EXPECT_EQ(both.points("pao2"), std::nullopt);
    EXPECT_EQ(both.choice("pao2"), 2);
    EXPECT_EQ(completeSumRule(both), 1);

    const std::vector<Input> misnamed = {graded("pao2", 15, "nowhere")};
    EXPECT_THROW(PageReading(misnamed, {{.choice = -1}}).sum(), std::logic_error);
}

TEST(PageModel, DecimalWeightsAreExactAtTheirThreshold)
{
    // Tenths: 1.2 + 3.4 + 7.8 = 12.4 exactly, graded at "12.4 and more".
    std::vector<Input> boxes;
    for (long long tenths : {12, 34, 78})
        boxes.push_back({.kind = InputKind::Check, .name = QString::number(tenths), .points = tenths});
    const PageReading r(boxes, {{.ticked = true}, {.ticked = true}, {.ticked = true}});
    const GradeTable verdict{
        .label = "Label1",
        .grades = {{.where = atMost(123), .text = "нет"}, {.where = atLeast(124), .text = "да", .colour = 0xFF0000}}};
    const Grade *band = verdict.gradeOf(r.sum());
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->text, "да");
    EXPECT_EQ(band->colour, 0xFF0000u);
    const TotalFormat tenths{.kind = TotalFormat::Kind::General, .unit = 10};
    EXPECT_EQ(tenths.text(r.sum(), u','), "12,4");
    EXPECT_EQ((TotalFormat{.kind = TotalFormat::Kind::Fixed, .unit = 4, .precision = 3, .decimals = 1}.text(11, u',')),
              "2,8");
}

TEST(PageModel, DeclaredFieldRulesConditionsAndZeroTotals)
{
    // A typed whole number in its range; an empty field counts nothing.
    const FieldRule gcs{.low = 3, .high = 15, .outOfRange = "3-15!", .whenEmpty = "15?"};
    EXPECT_EQ(gcs.read(""), std::nullopt);
    EXPECT_EQ(gcs.read("7"), 7);
    EXPECT_EQ(test::errorOf([&] { gcs.read("2"); }), "3-15!");
    EXPECT_EQ(test::errorOf([&] { gcs.read("16"); }), "3-15!");
    EXPECT_EQ(test::errorOf([&] { gcs.read("1,5"); }), "'1,5' is not a valid integer value");
    std::vector<Input> field = {{.kind = InputKind::Field, .name = "Edit1", .valid = gcs}};
    EXPECT_EQ(test::errorOf([&] { PageReading(field, {{.text = "20"}}).number("Edit1"); }), "3-15!");
    field[0].valid.reset(); // any whole number
    EXPECT_EQ(PageReading(field, {{.text = "20"}}).number("Edit1"), 20);

    // A condition on the check list's rows.
    const Condition open = noRowTicked({"CheckListBox1"});
    EXPECT_TRUE(open(read(1, true, {false, false})));
    EXPECT_FALSE(open(read(-1, false, {false, true})));

    // A total of no points in a text of its own, any other as the format says.
    const TotalFormat quarters{.kind = TotalFormat::Kind::Fixed, .unit = 4, .precision = 3, .decimals = 1, .zero = "0"};
    EXPECT_EQ(quarters.text(0, u','), "0");
    EXPECT_EQ(quarters.text(1, u','), "0,3");
    EXPECT_EQ((TotalFormat{.kind = TotalFormat::Kind::Fixed, .unit = 4, .precision = 3, .decimals = 1}.text(0, u',')),
              "0,0");
}

TEST(PageModel, AGridRuleLooksUpTwoSelectorsByPosition)
{
    // Rows by the first selector, columns by the second: a transposed grid
    // gives another total.
    const std::vector<Input> inputs = {
        {.name = "rows", .items = {{.text = "r0"}, {.text = "r1"}}},
        {.name = "cols", .items = {{.text = "c0"}, {.text = "c1"}, {.text = "c2"}}},
    };
    const long long grid[2][3] = {{1, 2, 3}, {4, 5, 6}};
    const Rule rule = [&grid](const PageReading &r) -> std::optional<long long> {
        const int row = r.choice("rows");
        const int col = r.choice("cols");
        if (row < 0 || col < 0)
            return std::nullopt;
        return grid[row][col];
    };
    EXPECT_EQ(rule(PageReading(inputs, {{.choice = 1}, {.choice = 2}})), 6);
    EXPECT_EQ(rule(PageReading(inputs, {{.choice = 0}, {.choice = 1}})), 2);
    EXPECT_EQ(rule(PageReading(inputs, {{.choice = -1}, {.choice = 1}})), std::nullopt);
}

TEST(PageModel, SeveralGradeTablesEachWriteTheirBand)
{
    const std::vector<GradeTable> tables = {
        {.label = "grade",
         .grades = {{.where = between(0, 4), .text = "лёгкая"}, {.where = between(5, 9), .text = "тяжёлая"}}},
        {.label = "risk", .grades = {{.where = between(0, 2), .text = "1%"}, {.where = between(3, 9), .text = "5%"}}},
    };
    QStringList shown;
    for (const GradeTable &t : tables)
        if (const Grade *b = t.gradeOf(3))
            shown << b->text;
    EXPECT_EQ(shown, QStringList({"лёгкая", "5%"}));
    EXPECT_EQ(tables[0].gradeOf(10), nullptr);
}

TEST(PageModel, InColumnsPutsTheFirstHalfRoundedUpOnTheLeft)
{
    std::vector<Input> inputs(5);
    const std::vector<Input> placed = inColumns(inputs, 2);
    std::vector<std::pair<int, int>> cells;
    for (const Input &input : placed)
        cells.emplace_back(input.row, input.column);
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}));
    // One column: the inputs keep their own places (the next free row).
    for (const Input &input : inColumns(inputs, 1))
        EXPECT_EQ(std::make_pair(input.row, input.column), std::make_pair(-1, 0));
}

TEST(PageModel, AReadingNeedsOneStatePerInput)
{
    EXPECT_THROW(PageReading(kInputs, {}), std::logic_error);
    EXPECT_THROW(read(0, false, {}).points("NoSuchInput"), std::logic_error);
}

} // namespace
} // namespace tes::kit

namespace tes::kit {
namespace {

TEST(StageLadder, ClimbsByItsRulesAndNeverGoesBack)
{
    const std::vector<Input> boxes = {{.kind = InputKind::Check, .name = "a"},
                                      {.kind = InputKind::Check, .name = "b"},
                                      {.kind = InputKind::Check, .name = "c"},
                                      {.kind = InputKind::Check, .name = "d"}};
    const std::vector<LadderRule> rules = {
        {.stage = 1, .clickedBy = {"a", "b"}, .holds = atLeastTicked(2, {"a", "b"})},
        {.stage = 2, .clickedBy = {"c"}, .holds = clickedBoxTicked},
        {.stage = 3, .clickedBy = {"d", "a"}, .holds = allAndAnyTicked({"d"}, {"a", "b"})},
    };
    auto reading = [&boxes](bool a, bool b, bool c, bool d) {
        return PageReading(boxes, {{.ticked = a}, {.ticked = b}, {.ticked = c}, {.ticked = d}});
    };
    const PageReading one = reading(true, false, false, false);
    EXPECT_EQ(climb(rules, {one, "a"}, 0), std::nullopt) << "one box of two: no rule holds";
    const PageReading two = reading(true, true, false, false);
    EXPECT_EQ(climb(rules, {two, "b"}, 0), 1);
    const PageReading third = reading(true, true, true, false);
    EXPECT_EQ(climb(rules, {third, "c"}, 1), 2);
    // A stage-1 box clicked again on stage 2: its rule holds, the ladder stays.
    EXPECT_EQ(climb(rules, {third, "a"}, 2), 2);
    const PageReading all = reading(true, true, true, true);
    EXPECT_EQ(climb(rules, {all, "d"}, 2), 3);
    EXPECT_EQ(climb(rules, {all, "b"}, 3), 3);
    // A box unticked: its rule no longer holds.
    EXPECT_EQ(climb(rules, {reading(true, true, false, false), "c"}, 1), std::nullopt);
}

} // namespace
} // namespace tes::kit
