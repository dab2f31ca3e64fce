// The Glasgow coma scale and the two herniation pages of the nervous system
// screen, driven through their widgets.

#include "screens/nervous/nervous_names.h"
#include "tests/ui/ui_fixture.h"

namespace tes::test {
namespace {
namespace names = nervous::names;

// Member initialisers run before SetUp, so form is already open and catcher already collecting
// when SetUp turns to the Glasgow page; TearDown closes the form after every test.
class Glasgow : public ::testing::Test {
protected:
    QDialog *form = open(Screen::nervous);
    // catcher collects the messages the screen shows, so a test can check that none appeared.
    MessageCatcher catcher;

    void SetUp() override { showPage(form, names::glasgowPage); }
    void TearDown() override { form->close(); }

    // score sets all three selectors by item position and only then presses Calculate, because
    // Calculate reads whatever the selectors hold at that moment.
    void score(int eyes, int verbal, int motor)
    {
        choose(form, names::glasgowEyes, eyes);
        choose(form, names::glasgowVerbal, verbal);
        choose(form, names::glasgowMotor, motor);
        press(form, names::glasgowCalc);
    }
};

// In these cases each selector's position is subtracted from 15: eyes 1 gives 14, eyes 3 with
// verbal 3 and motor 1 gives 15 − 7 = 8, and eyes 3, verbal 4, motor 5 gives 15 − 12 = 3. The
// cases sit on both sides of each band: 15, 14 and 13, 12 and 9, 8 and 4, 3. The leading spaces of
// each grade are part of its expected text.
TEST_F(Glasgow, EachBandOfTheTotal)
{
    struct Case {
        int eyes, verbal, motor;
        QString total, grade;
    };
    const Case cases[] = {
        {0, 0, 0, "15", "Сознание ясное!"},        {1, 0, 0, "14", spaces(5) + "Оглушение!"},
        {2, 0, 0, "13", spaces(5) + "Оглушение!"}, {3, 0, 0, "12", spaces(9) + "Сопор!"},
        {3, 3, 0, "9", spaces(9) + "Сопор!"},      {3, 3, 1, "8", spaces(10) + "Кома!"},
        {3, 4, 4, "4", spaces(10) + "Кома!"},      {3, 4, 5, "3", spaces(2) + "Смерть мозга!"},
    };
    // Each case ends with Again, and the blank total and grade show that the page is back at its
    // start before the next case sets its selectors.
    for (const Case &c : cases) {
        score(c.eyes, c.verbal, c.motor);
        EXPECT_EQ(textOf(form, names::glasgowTotal), c.total);
        // The streamed total names the failing case, because several cases share a grade.
        EXPECT_EQ(textOf(form, names::glasgowGrade), c.grade) << c.total.toStdString();
        EXPECT_TRUE(hidden(form, names::glasgowCalc));
        press(form, names::glasgowAgain);
        EXPECT_EQ(textOf(form, names::glasgowTotal), QString());
        EXPECT_EQ(textOf(form, names::glasgowGrade), QString());
    }
    // No case, not even the lowest total, makes the screen show a message.
    EXPECT_TRUE(catcher.messages.isEmpty());
}

// Only motor gets an item here. Eyes and verbal have none, so Calculate writes nothing, yet it
// still hides itself.
TEST_F(Glasgow, AnIncompleteChoiceWritesNeitherTotalNorGrade)
{
    EXPECT_EQ(textOf(form, names::glasgowEyes), QString()); // no prompt: the field starts empty
    EXPECT_EQ(textOf(form, names::glasgowTotalCaption), "Сумма баллов:");
    // The motor item is picked by its text, and the other two selectors stay without a choice.
    pick(form, names::glasgowMotor, "Выполняет команды врача.");
    press(form, names::glasgowCalc);
    EXPECT_EQ(textOf(form, names::glasgowTotal), QString());
    EXPECT_EQ(textOf(form, names::glasgowGrade), QString());
    EXPECT_TRUE(hidden(form, names::glasgowCalc));

    // Again empties the selectors: their earlier choices are gone.
    press(form, names::glasgowAgain);
    // A full score after Again gives 15, so the selectors still work after being emptied.
    score(0, 0, 0);
    EXPECT_EQ(textOf(form, names::glasgowTotal), "15");
    press(form, names::glasgowAgain);
    // An index of −1 means no item is selected, which is the empty state the page starts in.
    EXPECT_EQ(find<QComboBox>(form, names::glasgowVerbal)->currentIndex(), -1);
    // Setting eyes alone must again write nothing. Had Again kept the verbal and motor choices
    // from the 15 score, this Calculate would total 15 − 3 = 12.
    choose(form, names::glasgowEyes, 3);
    press(form, names::glasgowCalc);
    EXPECT_EQ(textOf(form, names::glasgowTotal), QString());
    EXPECT_EQ(textOf(form, names::glasgowGrade), QString());
}

// Each selector holds a single choice. Eyes chosen at 3 and then at 0 counts only 0, so the total
// is 15 rather than 12.
TEST_F(Glasgow, ACalculateReadsWhatTheSelectorsShowNow)
{
    choose(form, names::glasgowEyes, 3);
    choose(form, names::glasgowEyes, 0); // the later choice replaces the earlier
    choose(form, names::glasgowVerbal, 0);
    choose(form, names::glasgowMotor, 0);
    press(form, names::glasgowCalc);
    EXPECT_EQ(textOf(form, names::glasgowTotal), "15");
    EXPECT_EQ(textOf(form, names::glasgowGrade), "Сознание ясное!");
}

// This is the Glasgow arrangement on the herniation page. shares reads the share labels as a list
// whose positions the tests match to the four stages.
class Herniation : public ::testing::Test {
protected:
    QDialog *form = open(Screen::nervous);
    MessageCatcher catcher;

    void SetUp() override { showPage(form, names::herniationPage); }
    void TearDown() override { form->close(); }
    QStringList shares() const { return textsOf(form, names::herniationShares); }
};

// A single pupil-size vote gives its stage the whole share, 100, and the others 0. Every stage
// text except the third starts with its own run of spaces.
TEST_F(Herniation, EachStageLeadsWithItsCentringSpaces)
{
    EXPECT_EQ(textOf(form, names::herniationHeading2), "и в большое затылочное отверстие!");
    const QString stages[] = {
        spaces(18) + "Вклинение в вырезку намета мозжечка. Диэнцефальная стадия.",
        spaces(17) + "Вклинение в вырезку намета мозжечка. Мезэнцефальная стадия.",
        "Вклинение в вырезку намета мозжечка. Стадия перехода к бульбарному синдрому.",
        spaces(35) + "Вклинение в большое затылочное отверстие.",
    };
    for (int stage = 0; stage < 4; ++stage) {
        choose(form, names::herniationPupilSize, stage); // one vote, for this stage only
        press(form, names::herniationCalc);
        EXPECT_EQ(textOf(form, names::herniationResult), stages[stage]);
        // This builds four "0" strings, and only the chosen stage is then set to "100".
        QStringList expected(4, "0");
        expected[stage] = "100";
        EXPECT_EQ(shares(), expected);
        // The stage's bar shows the same whole-number share as its label.
        EXPECT_EQ(barOf(form, names::herniationBars[stage]), 100);
        // Again between stages keeps one stage's vote from counting with the next.
        press(form, names::herniationAgain);
    }
}

// One consciousness item votes for the last three stages, a three-way tie. Each gets 1 × 100 / 3 =
// 33,33, shown truncated as 33, and a tie writes no conclusion.
TEST_F(Herniation, SharesAreTruncatedAndATieWritesNoConclusion)
{
    pick(form, names::herniationConsciousness, "Неуклонно прогрессир. угнетение сознания до глубокой комы.");
    press(form, names::herniationCalc);
    EXPECT_EQ(textOf(form, names::herniationResult), QString());
    EXPECT_EQ(shares(), QStringList({"0", "33", "33", "33"}));
    EXPECT_EQ(barsOf(form, names::herniationBars), QList<int>({0, 33, 33, 33}));
    press(form, names::herniationAgain);

    // Six votes: 3 × 100 / 6 shows 50, 1 × 100 / 6 = 16,67 shows 16 (truncated).
    choose(form, names::herniationConsciousness, 0);
    choose(form, names::herniationPupilSize, 0);
    choose(form, names::herniationSphincters, 1); // mesencephalic, bulbar, foramen
    choose(form, names::herniationBreathing, 0);
    press(form, names::herniationCalc);
    // With 50 against 16 the first stage leads alone, so its text is written.
    EXPECT_EQ(textOf(form, names::herniationResult),
              spaces(18) + "Вклинение в вырезку намета мозжечка. Диэнцефальная стадия.");
    EXPECT_EQ(shares(), QStringList({"50", "16", "16", "16"}));
}

// Choosing pupil size twice counts only the later item. The fourth stage gets all of the single
// vote, and the first stage keeps nothing from the replaced choice.
TEST_F(Herniation, AChangedChoiceReplacesTheEarlierOne)
{
    choose(form, names::herniationPupilSize, 0);
    choose(form, names::herniationPupilSize, 3);
    press(form, names::herniationCalc);
    EXPECT_EQ(shares(), QStringList({"0", "0", "0", "100"}));
}

// With no vote counted, the share calculation has a total of zero. The screen shows this message
// instead of shares, leaves the share labels empty rather than 0, and still hides Calculate.
TEST_F(Herniation, CalculateWithNothingCountedShowsTheError)
{
    press(form, names::herniationCalc);
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_TRUE(hidden(form, names::herniationCalc));
    EXPECT_EQ(textOf(form, names::herniationResult), QString());
    EXPECT_EQ(shares(), QStringList(4, QString()));
    press(form, names::herniationAgain);
    // After Again, the selector on this page shows its prompt as its text, unlike the Glasgow
    // selectors, which start empty.
    EXPECT_EQ(textOf(form, names::herniationConsciousness), "Состояние сознания:");
}

// This is the same arrangement for the transtentorial page, with five levels in place of four
// stages.
class Transtentorial : public ::testing::Test {
protected:
    QDialog *form = open(Screen::nervous);
    MessageCatcher catcher;

    void SetUp() override { showPage(form, names::transtentorialPage); }
    void TearDown() override { form->close(); }
    QStringList shares() const { return textsOf(form, names::transtentorialShares); }
};

TEST_F(Transtentorial, EachLevelLeadsWithItsCentringSpaces)
{
    const QString levels[] = {spaces(16) + "Ранняя диэнцефальная стадия!", spaces(15) + "Поздняя диэнцефальная стадия!",
                              spaces(24) + "Верхний отдел моста!", spaces(9) + "Верхний отдел продолговатого мозга!",
                              spaces(25) + "Продолговатый мозг!"};
    // Each breathing item alone gives its level the full bar. Again puts the breathing prompt back
    // each time, so no earlier vote remains.
    for (int level = 0; level < 5; ++level) {
        choose(form, names::transtentorialBreathing, level);
        press(form, names::transtentorialCalc);
        EXPECT_EQ(textOf(form, names::transtentorialResult), levels[level]);
        EXPECT_EQ(barOf(form, names::transtentorialBars[level]), 100);
        press(form, names::transtentorialAgain);
        EXPECT_EQ(textOf(form, names::transtentorialBreathing), "Дыхание:");
    }
}

// One pupils item splits its votes evenly between the first two levels, 50 each, and the tie
// writes no text. Breathing and oculocephalic then vote 1 to 2 between the fourth and fifth
// levels: one third gives 33, two thirds give 66,67 truncated to 66, so the fifth level leads and
// is written.
TEST_F(Transtentorial, TiesAndShares)
{
    pick(form, names::transtentorialPupils, "Узкие (1-3мм), реагирующие на свет с малой амплитудой.");
    press(form, names::transtentorialCalc);
    EXPECT_EQ(textOf(form, names::transtentorialResult), QString());
    EXPECT_EQ(shares(), QStringList({"50", "50", "0", "0", "0"}));
    press(form, names::transtentorialAgain);

    pick(form, names::transtentorialBreathing, "Агональное.");
    pick(form, names::transtentorialOculocephalic, "Отсутствует.");
    press(form, names::transtentorialCalc);
    EXPECT_EQ(textOf(form, names::transtentorialResult), spaces(25) + "Продолговатый мозг!");
    EXPECT_EQ(shares(), QStringList({"0", "0", "0", "33", "66"}));
    EXPECT_EQ(barsOf(form, names::transtentorialBars), QList<int>({0, 0, 0, 33, 66}));
}

TEST_F(Transtentorial, CalculateWithNothingCountedShowsTheError)
{
    pick(form, names::transtentorialReflexes, "Декортикационная ригидность.");
    press(form, names::transtentorialCalc);
    press(form, names::transtentorialAgain); // the prompts back: nothing counts
    press(form, names::transtentorialCalc);
    // Only one message is caught, so the first Calculate, with the reflexes item still counted,
    // showed none.
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_EQ(shares(), QStringList(5, QString()));
    EXPECT_TRUE(hidden(form, names::transtentorialCalc));
}

} // namespace
} // namespace tes::test
