// The page kit through its widgets: Calculate runs its steps in their
// order, an error stops it where it happens, a check changes nothing,
// Again puts the prompts back, a live page follows every change, the shares'
// bars show on screen.

#include "framework/core/errors.h"
#include "framework/core/numbers.h"
#include "framework/widgets/looks.h"
#include "framework/widgets/pagekit.h"
#include "framework/widgets/screen.h"
#include "tests/ui/ui_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

namespace tes::test {
namespace {

// Vote targets for the tally: each selector item votes for one side, and the check box carries two
// votes, one for each side.
enum Finding { left, right };

// A two-way tally page. Each selector casts one vote and the check box casts one vote per side. A
// share is a side's votes over all votes. For example, "лево" on both selectors plus the tick
// gives left 3 of 4 (75) and right 1 of 4 (25). `swap` is passed through so a test can pick when
// Calculate swaps its buttons.
kit::PageDef tallyDef(kit::Swap swap)
{
    // Designated initializers must follow the declaration order of PageDef's members, so fields
    // cannot be reordered here.
    return {
        .inputs = {{.name = "ComboBox1",
                    .prompt = "Выбор:",
                    .againPrompt = "Выбор снова:",
                    .items = {{.text = "лево", .votes = {{left}}}, {.text = "право", .votes = {{right}}}}},
                   {.name = "ComboBox2",
                    .prompt = "Второй:",
                    .items = {{.text = "лево", .votes = {{left}}}, {.text = "право", .votes = {{right}}}}},
                   {.kind = kit::InputKind::Check, .name = "CheckBox1", .caption = "Оба", .votes = {{left}, {right}}}},
        .conclusions = {{.text = "  Левое!",
                         .caption = "Левое:",
                         .captionName = "Label3",
                         .valueName = "Label5",
                         .barName = "ProgressBar1"},
                        {.text = "  Правое!",
                         .caption = "Правое:",
                         .captionName = "Label4",
                         .valueName = "Label6",
                         .barName = "ProgressBar2"}},
        .resultLabel = "Label1",
        .percentGroup = "GroupBox1",
        .calcName = "BitBtn1",
        .againName = "BitBtn2",
        .swap = swap,
    };
}

// Each test gets its own screen and `host` page widget. `catcher` gathers the messages raised
// during the test so they can be compared with a list.
class PageKit : public ::testing::Test {
protected:
    SectionScreen screen{"FormT", "Тест", QSize(600, 400), false};
    // Declared after `screen` because members are built in declaration order and `host` needs
    // `screen` as its parent. Being a Qt child, `host` is deleted with the screen.
    QWidget *host = new QWidget(&screen);
    MessageCatcher catcher;

    // The screen opens with the page built on `page`, filling it.
    void open(QWidget *page)
    {
        // Sizing before showing makes the page lay itself out over the whole screen area.
        page->setGeometry(screen.rect());
        page->show();
        screen.show();
    }
};

TEST_F(PageKit, TallyCalculateWritesTheStrictLeaderAndTheShares)
{
    // The Page is created with `new` and not kept; it is reached only through the widgets it
    // builds on `host`.
    new kit::Page(screen, host, tallyDef({}));
    open(host);
    pick(host, "ComboBox1", "лево");
    pick(host, "ComboBox2", "лево");
    tick(host, "CheckBox1");
    press(host, "BitBtn1");
    // Left has 3 of 4 votes, a strict lead, so its conclusion text is written.
    EXPECT_EQ(textOf(host, "Label1"), "  Левое!");
    EXPECT_EQ(textOf(host, "Label5"), "75");
    EXPECT_EQ(textOf(host, "Label6"), "25");
    EXPECT_EQ(barOf(host, "ProgressBar1"), 75);
    // The default swap hides Calculate once it has run, which leaves Again as the button to press.
    EXPECT_TRUE(find<QPushButton>(host, "BitBtn1")->isHidden());

    press(host, "BitBtn2");
    // Again restores each selector's prompt. ComboBox1 has an againPrompt, so it shows that;
    // ComboBox2 has none and falls back to its first prompt.
    EXPECT_EQ(textOf(host, "ComboBox1"), "Выбор снова:");
    EXPECT_EQ(textOf(host, "ComboBox2"), "Второй:");
    EXPECT_FALSE(find<QCheckBox>(host, "CheckBox1")->isChecked());
    EXPECT_EQ(textOf(host, "Label1"), "");
    EXPECT_EQ(textOf(host, "Label5"), "");
    EXPECT_EQ(barOf(host, "ProgressBar1"), 0);
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_F(PageKit, TheSharesBarsShowOnScreenInTheFrameAfterCalculate)
{
    new kit::Page(screen, host, tallyDef({}));
    // Placed through the screen's layout instead of open(), so the bar sits where the real frame
    // puts it.
    screen.layout()->addWidget(host);
    screen.show();
    // The short waits let the window system paint before its pixels are grabbed.
    QTest::qWait(20);
    auto *bar = find<QProgressBar>(&screen, "ProgressBar1");
    // The bar's rectangle in the window's coordinates, which is where the grabbed image is
    // cropped.
    const QRect place(bar->mapTo(&screen, QPoint()), bar->size());
    // What the window shows there, as the window system has it.
    const auto shown = [&] { return screen.screen()->grabWindow(screen.winId()).copy(place).toImage(); };
    // The bar's pixels before any Calculate, used as the empty look to compare against.
    const QImage empty = shown();
    // Item 0 is "лево". It is the only vote, so left gets 100%.
    choose(&screen, "ComboBox1", 0);
    press(&screen, "BitBtn1");
    QTest::qWait(20);
    EXPECT_EQ(bar->value(), 100);
    EXPECT_NE(shown(), empty);
    press(&screen, "BitBtn2");
    QTest::qWait(20);
    // Again must return the bar to exactly the pixels it showed before Calculate.
    EXPECT_EQ(shown(), empty);
}

TEST_F(PageKit, ATieWritesNoConclusionButShowsTheShares)
{
    new kit::Page(screen, host, tallyDef({}));
    open(host);
    // The tick alone gives one vote to each side: 50 against 50. With no strict leader, no
    // conclusion is written.
    tick(host, "CheckBox1");
    press(host, "BitBtn1");
    EXPECT_EQ(textOf(host, "Label1"), "");
    EXPECT_EQ(textOf(host, "Label5"), "50");
}

TEST_F(PageKit, AnErrorStopsCalculateAtItsStep)
{
    // Buttons swapped last: the empty tally's 0/0 stops before the swap.
    new kit::Page(screen, host, tallyDef(kit::Swap::last));
    open(host);
    // Nothing chosen means zero votes, so the share's 0/0 raises. With Swap::last the error comes
    // before the swap, and Calculate stays visible.
    press(host, "BitBtn1");
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_FALSE(find<QPushButton>(host, "BitBtn1")->isHidden());

    // Buttons swapped first (the usual order): they stay swapped.
    QWidget *other = new QWidget(&screen);
    kit::PageDef def = tallyDef({});
    for (kit::Input &input : def.inputs)
        input.name += "b";
    def.resultLabel = "Label1b";
    def.calcName = "BitBtn1b";
    def.againName = "BitBtn2b";
    for (kit::Conclusion &c : def.conclusions)
        c.barName.clear();
    def.percentGroup.clear();
    new kit::Page(screen, other, def);
    open(other);
    press(other, "BitBtn1b");
    // Swapped first, the buttons change before the shares raise, so Calculate is hidden despite
    // the error.
    EXPECT_TRUE(find<QPushButton>(other, "BitBtn1b")->isHidden());
}

TEST_F(PageKit, ACheckThatRaisesChangesNothing)
{
    // One free-text field whose rule parses an integer. A parse failure raises out of the rule.
    kit::PageDef def{
        .inputs = {{.kind = kit::InputKind::Field,
                    .name = "Edit1",
                    .caption = "Баллы:",
                    .prompt = "",
                    .valid = kit::FieldRule{}}},
        .rule = [](const kit::PageReading &r) -> std::optional<long long> { return readInt(r.text("Edit1")); },
        .totalLabel = "Label2",
        .calcName = "BitBtn1",
        .againName = "BitBtn2",
    };
    new kit::Page(screen, host, def);
    open(host);
    type(host, "Edit1", "1,5");
    press(host, "BitBtn1");
    // "1,5" is not an integer. The message is shown, the buttons stay as they were, and the total
    // label stays empty.
    EXPECT_EQ(catcher.messages, QStringList({"'1,5' is not a valid integer value."}));
    EXPECT_FALSE(find<QPushButton>(host, "BitBtn1")->isHidden());
    EXPECT_EQ(textOf(host, "Label2"), "");
    type(host, "Edit1", "7");
    press(host, "BitBtn1");
    // Once the field holds a valid integer, the same press writes the rule's value.
    EXPECT_EQ(textOf(host, "Label2"), "7");
}

TEST_F(PageKit, ALiveTotalFollowsEveryChangeAndGrades)
{
    // A live page has no Calculate. Every change recomputes the total, a sum of points, and the
    // grade label picks the first grade whose range holds that total.
    kit::PageDef def{
        .inputs = {{.name = "ComboBox1", .items = {{.text = "0", .points = 0}, {.text = "4", .points = 4}}},
                   {.kind = kit::InputKind::Check, .name = "CheckBox1", .caption = "+3", .points = 3}},
        .totalLabel = "Label1",
        .grades = {{.label = "Label2",
                    .grades = {{.where = between(0, 3), .text = "мало"}, {.where = atLeast(4), .text = "много"}}}},
        .live = true,
        .resetName = "BitBtn1",
        .resetText = "Очистить",
    };
    new kit::Page(screen, host, def);
    open(host);
    pick(host, "ComboBox1", "4");
    EXPECT_EQ(textOf(host, "Label1"), "4");
    // 4 lies in atLeast(4), so the grade is "много". Then 0 lies in between(0, 3), so it is
    // "мало".
    EXPECT_EQ(textOf(host, "Label2"), "много");
    pick(host, "ComboBox1", "0");
    EXPECT_EQ(textOf(host, "Label1"), "0");
    EXPECT_EQ(textOf(host, "Label2"), "мало");
    tick(host, "CheckBox1");
    // 0 from the selector plus 3 from the tick gives 3.
    EXPECT_EQ(textOf(host, "Label1"), "3");
    // The reset button empties both labels and also unticks the box and leaves the selector with
    // no current item (-1).
    press(host, "BitBtn1");
    EXPECT_EQ(textOf(host, "Label1"), "");
    EXPECT_EQ(textOf(host, "Label2"), "");
    EXPECT_FALSE(find<QCheckBox>(host, "CheckBox1")->isChecked());
    EXPECT_EQ(find<QComboBox>(host, "ComboBox1")->currentIndex(), -1);
}

TEST_F(PageKit, AFormulaResultIsWrittenByCalculateAndEmptiedByAgain)
{
    // The rule, and not the points, sets the total: 1 when CheckBox1 is ticked. The formula
    // instead reads the points sum through calc::Values and divides it by 4.
    kit::PageDef def{
        .inputs = {{.kind = kit::InputKind::Check, .name = "CheckBox1", .caption = "+3", .points = 3},
                   {.kind = kit::InputKind::Check, .name = "CheckBox2", .caption = "+4", .points = 4}},
        .rule = [](const kit::PageReading &r) -> std::optional<long long> { return r.ticked("CheckBox1") ? 1 : 0; },
        .totalLabel = "Label1",
        .calcName = "BitBtn1",
        .againName = "BitBtn2",
        .formulas = {{.label = "Label2",
                      .formula = [](const calc::Values &v) { return static_cast<double>(v.sum()) / 4; },
                      .format = calc::inText({}, calc::fixed(4, 1), "%"),
                      .caption = "Доля:"}},
    };
    new kit::Page(screen, host, def);
    open(host);
    // A formula with a caption gets a titled group box around its label.
    auto *frame = qobject_cast<QGroupBox *>(find<QLabel>(host, "Label2")->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Доля:");
    EXPECT_EQ(textOf(host, "Label2"), "");
    tick(host, "CheckBox1");
    tick(host, "CheckBox2");
    // The page is not live, so ticking changes nothing until Calculate.
    EXPECT_EQ(textOf(host, "Label2"), "") << "written by Calculate only";
    press(host, "BitBtn1");
    EXPECT_EQ(textOf(host, "Label1"), "1");
    // The points are 3 + 4 = 7, and 7 / 4 = 1.75 shows with one decimal as 1.8, using the regional
    // separator. Label1 shows 1 from the rule, not 7.
    EXPECT_EQ(textOf(host, "Label2"), "1" + QString(decimalSeparator()) + "8%"); // 7 / 4
    press(host, "BitBtn2");
    EXPECT_EQ(textOf(host, "Label2"), "");
    press(host, "BitBtn1");
    // After Again nothing is ticked: 0 / 4 shows as 0.0%.
    EXPECT_EQ(textOf(host, "Label2"), "0" + QString(decimalSeparator()) + "0%");
    EXPECT_TRUE(catcher.messages.isEmpty());
}

TEST_F(PageKit, AFormulaVerdictGradesTheValueAsShownAndARaisingFormulaChangesNothing)
{
    // The formula parses Edit1 as a float with the page's separator. Its verdict writes to Label3,
    // the same label as resultLabel, and colours the value label with the chosen grade's look.
    kit::PageDef def{
        .inputs = {{.kind = kit::InputKind::Field, .name = "Edit1", .caption = "Значение:", .prompt = ""},
                   {.kind = kit::InputKind::Check, .name = "CheckBox1", .caption = "+1", .points = 1}},
        .resultLabel = "Label3",
        .totalLabel = "Label1",
        .calcName = "BitBtn1",
        .againName = "BitBtn2",
        .formulas = {{.label = "Label2",
                      .formula = [](const calc::Values &v) { return readFloat(v.text("Edit1"), v.separator()); },
                      .format = calc::fixed(4, 1),
                      .verdict = {.label = "Label3",
                                  .grades = {{.where = below(3), .text = "низкое", .look = Look::scoreClear},
                                             {.where = atLeast(3), .text = "высокое", .look = Look::scoreAlarm}}}}},
    };
    new kit::Page(screen, host, def);
    open(host);
    // The cases are written with a comma; `dec` swaps in the current regional separator so they
    // hold under either separator.
    const auto dec = [](QString text) { return text.replace(u',', decimalSeparator()); };
    const auto colourOf = [](QLabel *label) { return label->palette().color(QPalette::WindowText); };
    // Reference labels carrying each look give the colours to compare against. The assert makes
    // sure the two looks really differ, so a colour match proves which grade was chosen.
    QLabel alarm;
    applyLook(&alarm, Look::scoreAlarm);
    QLabel clear;
    applyLook(&clear, Look::scoreClear);
    ASSERT_NE(colourOf(&alarm), colourOf(&clear));

    struct Case {
        QString typed;
        QString shown;
        QString verdict;
        QLabel *look;
    };
    // The verdict grades the value as shown, not as parsed. 2.96 rounds to 3.0, so atLeast(3)
    // applies even though 2.96 is below 3. 2.949 shows 2.9 and -5 shows -5.0, and both stay
    // below(3).
    const Case cases[] = {
        {"2,949", "2,9", "низкое", &clear},
        {"2,96", "3,0", "высокое", &alarm}, // below 3, shown as 3,0
        {"3", "3,0", "высокое", &alarm},
        {"-5", "-5,0", "низкое", &clear},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        type(host, "Edit1", dec(c.typed));
        press(host, "BitBtn1");
        EXPECT_EQ(textOf(host, "Label2"), dec(c.shown));
        EXPECT_EQ(textOf(host, "Label3"), c.verdict);
        EXPECT_EQ(colourOf(find<QLabel>(host, "Label2")), colourOf(c.look));
        // Again between cases empties both the value and its verdict, so each case starts clean.
        press(host, "BitBtn2");
        EXPECT_EQ(textOf(host, "Label2"), "");
        EXPECT_EQ(textOf(host, "Label3"), "");
    }

    // A formula that raises stops Calculate before its first step: the
    // buttons stay, the total is not written.
    tick(host, "CheckBox1");
    // "abc" makes readFloat raise. Every later check confirms that nothing was written or cleared:
    // the buttons have not swapped, the labels are empty, and the inputs keep what the user
    // entered.
    type(host, "Edit1", "abc");
    press(host, "BitBtn1");
    EXPECT_EQ(catcher.messages, QStringList({"'abc' is not a valid floating point value."}));
    EXPECT_FALSE(find<QPushButton>(host, "BitBtn1")->isHidden());
    EXPECT_TRUE(find<QPushButton>(host, "BitBtn2")->isHidden());
    EXPECT_EQ(textOf(host, "Label1"), "");
    EXPECT_EQ(textOf(host, "Label2"), "");
    EXPECT_EQ(textOf(host, "Label3"), "");
    EXPECT_EQ(textOf(host, "Edit1"), "abc");
    EXPECT_TRUE(find<QCheckBox>(host, "CheckBox1")->isChecked());
}

TEST_F(PageKit, TheButtonsSwapLastWhereThePageSaysSo)
{
    // An empty tally raises in the shares: with the usual steps the buttons
    // have swapped already, swapped last they have not.
    for (const kit::Swap swap : {kit::Swap::first, kit::Swap::last}) {
        // A fresh page per round, deleted at the end of the round, so the two swap settings never
        // share widgets.
        QWidget *page = new QWidget(&screen);
        kit::PageDef def = tallyDef({});
        def.swap = swap;
        new kit::Page(screen, page, def);
        open(page);
        // Cleared so each round's message list holds only its own error.
        catcher.messages.clear();
        press(page, "BitBtn1");
        EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
        // Calculate is hidden only when the buttons swap before the failing share step.
        EXPECT_EQ(find<QPushButton>(page, "BitBtn1")->isHidden(), swap == kit::Swap::first);
        delete page;
    }
}

TEST_F(PageKit, TypingAnItemsTextChoosesItAndOtherTextCountsNothing)
{
    new kit::Page(screen, host, tallyDef({}));
    open(host);
    // Typing text equal to an item's text selects that item: "право" is index 1, a single vote for
    // right, so right leads at 100%.
    type(host, "ComboBox1", "право");
    EXPECT_EQ(find<QComboBox>(host, "ComboBox1")->currentIndex(), 1);
    press(host, "BitBtn1");
    EXPECT_EQ(textOf(host, "Label1"), "  Правое!");
    press(host, "BitBtn2");
    pick(host, "ComboBox1", "право");
    // "правее" matches no item. Only the tick then counts, one vote each, which is a tie and gives
    // no conclusion. Had the edited selector still counted "право", right would lead 2 to 1.
    type(host, "ComboBox1", "правее");
    tick(host, "CheckBox1");
    press(host, "BitBtn1");
    EXPECT_EQ(textOf(host, "Label1"), "") << "the edited selector no longer counts";
}

// A declared arrangement: each part placed once where the tree says, with
// the labels and frames it names; the page still counts as declared.
TEST_F(PageKit, ADeclaredArrangementPlacesEachPartWhereItSays)
{
    // The heading item has no points. Its text ends the parts list and it is shown disabled.
    kit::PageDef def{
        .inputs = {{.name = "ComboBox1", .items = {{.text = "0", .points = 0}, {.text = "4", .points = 4}}},
                   {.kind = kit::InputKind::CheckList,
                    .name = "CheckListBox1",
                    .items = {{.text = "ГРУППА:", .heading = true}, {.text = "пять", .points = 5}}}},
        .totalLabel = "Label1",
        .calcName = "BitBtn1",
        .againName = "BitBtn2",
    };
    // The layout tree: a grid with a caption and selector on row 0 and a framed list spanning two
    // columns on row 1, then a framed row for the total, then the page's buttons by the kButtons
    // name.
    def.layout = kit::column({
        kit::grid({kit::cell(kit::label("Label7", "Выбор:"), 0, 0), kit::cell(kit::part("ComboBox1"), 0, 1),
                   kit::cell(kit::frame("GroupBox3", "Список:", {kit::part("CheckListBox1")}), 1, 0, 1, 2)}),
        kit::frameRow("GroupBox4", "Итог:", {kit::label("Label8", "Сумма:"), kit::part("Label1")}),
        kit::part(kit::kButtons),
    });
    auto *page = new kit::Page(screen, host, def);
    open(host);

    auto *list = find<QListWidget>(host, "CheckListBox1");
    EXPECT_EQ(list->parentWidget(), find<QGroupBox>(host, "GroupBox3"));
    auto *sum = find<QGroupBox>(host, "GroupBox4");
    EXPECT_EQ(find<QLabel>(host, "Label1")->parentWidget(), sum);
    // Labels the arrangement declares are registered with the page, so page->label finds the same
    // widget that sits in the frame.
    EXPECT_EQ(page->label("Label8"), find<QLabel>(sum, "Label8")) << "a declared label is the page's own";
    EXPECT_EQ(textOf(host, "Label8"), "Сумма:");
    // The caption to the left of its selector, on its row.
    const QRect caption(find<QLabel>(host, "Label7")->mapTo(host, QPoint()), find<QLabel>(host, "Label7")->size());
    const QRect selector(find<QComboBox>(host, "ComboBox1")->mapTo(host, QPoint()),
                         find<QComboBox>(host, "ComboBox1")->size());
    // The caption ends left of the selector and its bottom is below the selector's top, so the two
    // overlap vertically on one row.
    EXPECT_LT(caption.right(), selector.left());
    EXPECT_GT(caption.bottom(), selector.top());

    // The heading row is greyed and cannot be ticked; the other row counts.
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsUserCheckable);
    pick(host, "ComboBox1", "4");
    tickRow(host, "CheckListBox1", 1);
    press(host, "BitBtn1");
    // The selector's 4 plus the ticked row's 5 gives 9. The heading row adds nothing.
    EXPECT_EQ(textOf(host, "Label1"), "9");
    press(host, "BitBtn2");
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(list->item(0)->flags() & Qt::ItemIsEnabled) << "Again leaves the heading greyed";
}

// A selector's declared width in characters sets its width.
TEST_F(PageKit, ASelectorsDeclaredWidthSetsItsWidth)
{
    // The item is longer than either declared width, so the declared character count, not the
    // text, must set each size hint.
    const kit::Item longItem{.text = "очень длинный пункт списка, длиннее двенадцати знаков"};
    kit::PageDef def{.inputs = {{.name = "ComboBox1", .items = {longItem}, .width = 30},
                                {.name = "ComboBox2", .items = {longItem}, .width = 8}}};
    new kit::Page(screen, host, def);
    const int wide = find<QComboBox>(host, "ComboBox1")->sizeHint().width();
    const int narrow = find<QComboBox>(host, "ComboBox2")->sizeHint().width();
    // 30 against 8 characters is 22 character widths, which must come to more than 100 pixels.
    EXPECT_GT(wide - narrow, 100) << "22 characters more";
}

// The usual arrangement with what a page adds to it by declaration: more
// cells in the input grid, a look of the input group, a fixed-width note and
// a block the page makes, under the usual parts.
TEST_F(PageKit, DeclaredAdditionsTakeTheirPlaceInTheUsualArrangement)
{
    // Counts calls to the block's maker. It is captured by reference so the test can see that the
    // block is built exactly once.
    int made = 0;
    kit::PageDef def{
        .inputs = {{.kind = kit::InputKind::Check, .name = "CheckBox1", .caption = "Признак", .points = 2},
                   {.kind = kit::InputKind::Field, .name = "Edit1", .row = 1, .column = 1}},
        .inputGroup = "GroupBox1",
        .inputGroupCaption = "Признаки:",
        .totalLabel = "Label1",
        .calcName = "BitBtn1",
        .againName = "BitBtn2",
        .inputCells = {kit::cell(kit::label("Label2", "Поле:"), 0, 1)},
        .inputLook = Look::denseCaptions,
        .below = {kit::fixedWide(kit::label("Label3", "Примечание", std::nullopt, true), 120), kit::part("Block1")},
        .blocks = {{.name = "Block1",
                    .make =
                        [&made](SectionScreen &) {
                            ++made;
                            auto *block = new QLineEdit;
                            block->setObjectName("Edit9");
                            return block;
                        }}},
    };
    auto *page = new kit::Page(screen, host, def);
    open(host);

    auto *group = find<QGroupBox>(host, "GroupBox1");
    // The input group's look is applied as the kRoleProperty property under its name.
    EXPECT_EQ(group->property(kRoleProperty).toString(), "denseCaptions");
    // The caption in the grid above its field, in the input group.
    auto *caption = find<QLabel>(host, "Label2");
    auto *field = find<QLineEdit>(host, "Edit1");
    EXPECT_EQ(caption->parentWidget(), group);
    EXPECT_EQ(page->label("Label2"), caption);
    EXPECT_LT(caption->mapTo(host, QPoint()).y(), field->mapTo(host, QPoint()).y());
    EXPECT_EQ(caption->mapTo(host, QPoint()).x(), field->mapTo(host, QPoint()).x());
    // The note its fixed width, under the buttons; the block made once, under the note.
    auto *note = find<QLabel>(host, "Label3");
    EXPECT_EQ(note->width(), 120);
    EXPECT_GT(note->mapTo(host, QPoint()).y(), find<QPushButton>(host, "BitBtn1")->mapTo(host, QPoint()).y());
    EXPECT_EQ(made, 1);
    // The block's widget is found by the name its maker gave it, below the note.
    EXPECT_GT(find<QLineEdit>(host, "Edit9")->mapTo(host, QPoint()).y(), note->mapTo(host, QPoint()).y());

    tick(host, "CheckBox1");
    press(host, "BitBtn1");
    // The check box's 2 points, written by Calculate.
    EXPECT_EQ(textOf(host, "Label1"), "2");
}

// A grid's declared column shares: a column without one keeps its width.
TEST_F(PageKit, AGridsColumnSharesGiveTheSpareWidth)
{
    // A bare widget arranged directly. The lookup lambda resolves each part name to a child of
    // `area`.
    QWidget *area = new QWidget(&screen);
    for (const char *name : {"Label1", "Label2"}) {
        auto *label = new QLabel(name, area);
        label->setObjectName(name);
    }
    kit::arrange(
        area,
        kit::grid({kit::cell(kit::part("Label1"), 0, 0), kit::cell(kit::part("Label2"), 0, 1)}, std::vector<int>{1}),
        [area](const QString &name) { return area->findChild<QWidget *>(name); });
    area->resize(600, 100);
    area->show();
    EXPECT_GT(find<QLabel>(area, "Label1")->width(), 400);
    EXPECT_LT(find<QLabel>(area, "Label2")->width(), 100);
}

} // namespace
} // namespace tes::test
