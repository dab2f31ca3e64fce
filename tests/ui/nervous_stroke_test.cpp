// The stroke pages of the nervous system screen: the kind of stroke from
// its findings, and the character of a stroke from weighted signs.

#include "screens/nervous/nervous_names.h"
#include "tests/ui/ui_fixture.h"

#include <QCheckBox>

namespace tes::test {
namespace {
namespace names = nervous::names;

// This is the same arrangement as the other pages. shares reads the four share labels one by one,
// in the order of names::strokeShares.
class Stroke : public ::testing::Test {
protected:
    QDialog *form = open(Screen::nervous);
    MessageCatcher catcher;
    void SetUp() override { showPage(form, names::strokePage); }
    void TearDown() override { form->close(); }
    QStringList shares() const
    {
        QStringList out;
        for (const QString &label : names::strokeShares)
            out << textOf(form, label);
        return out;
    }
};

// Each age item alone gives one kind the full share. After Again, the age selector shows its
// prompt and all four shares are empty strings, not 0.
TEST_F(Stroke, EachKindLeadsWithItsCentringSpaces)
{
    const QString kinds[] = {spaces(11) + "Геморрагический. Кровоизлияние в мозг.",
                             "Геморрагический. Субарахноидальное кровоизлияние.",
                             spaces(6) + "Ишемический инсульт. Тромбоз сосудов мозга.",
                             spaces(6) + "Ишемический инсульт. Эмболия сосудов мозга."};
    for (int kind = 0; kind < 4; ++kind) {
        choose(form, names::strokeAge, kind);
        press(form, names::strokeCalc);
        EXPECT_EQ(textOf(form, names::strokeResult), kinds[kind]);
        EXPECT_EQ(barOf(form, names::strokeBars[kind]), 100);
        press(form, names::strokeAgain);
        EXPECT_EQ(textOf(form, names::strokeAge), "Возраст:");
        EXPECT_EQ(shares(), QStringList(4, QString()));
    }
}

// One onset-pace item votes for three kinds, 33 each after truncation, and the tie writes no text.
// When the look selector is picked twice, only the facial hyperaemia item counts, and all of its
// votes go to intracerebral haemorrhage, giving 100.
TEST_F(Stroke, ThreeWayTieAndAReplacedChoice)
{
    pick(form, names::strokeOnsetPace, "Быстрый.");
    press(form, names::strokeCalc);
    EXPECT_EQ(textOf(form, names::strokeResult), QString());
    EXPECT_EQ(shares(), QStringList({"33", "33", "0", "33"}));
    press(form, names::strokeAgain);

    pick(form, names::strokeLook, "Бледность.");
    pick(form, names::strokeLook, "Гиперемия лица, инъекция склер."); // replaces the pallor's votes
    press(form, names::strokeCalc);
    EXPECT_EQ(textOf(form, names::strokeResult), spaces(11) + "Геморрагический. Кровоизлияние в мозг.");
    EXPECT_EQ(shares(), QStringList({"100", "0", "0", "0"}));
}

// With no vote counted, the zero total gives the message and empty shares, and Calculate still
// hides.
TEST_F(Stroke, CalculateWithNothingCountedShowsTheError)
{
    press(form, names::strokeCalc);
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_TRUE(hidden(form, names::strokeCalc));
    EXPECT_EQ(shares(), QStringList(4, QString()));
}

// The character page has two shares, haemorrhagic first and ischaemic second.
class StrokeCharacter : public ::testing::Test {
protected:
    QDialog *form = open(Screen::nervous);
    MessageCatcher catcher;
    void SetUp() override { showPage(form, names::strokeCharacterPage); }
    void TearDown() override { form->close(); }
    QStringList shares() const
    {
        return {textOf(form, names::characterShares[0]), textOf(form, names::characterShares[1])};
    }
};

// Ticked boxes add their weights to their side, and each share is weight × 100 / sum, truncated.
// Weights of 20 and 10 give 2000 / 30 = 66,67, shown as 66, and 1000 / 30 = 33,33, shown as 33.
TEST_F(StrokeCharacter, WeightsOfTheTickedBoxes)
{
    tick(form, names::characterBloodInCsf); // 20 haemorrhagic
    press(form, names::characterCalc);
    EXPECT_EQ(shares(), QStringList({"100", "0"}));
    EXPECT_EQ(barOf(form, names::characterBars[0]), 100);
    EXPECT_TRUE(find<QCheckBox>(form, names::characterBloodInCsf)->isChecked()); // kept after Calculate
    EXPECT_EQ(textOf(form, names::characterClear), "Очистить!");
    press(form, names::characterClear);
    EXPECT_FALSE(find<QCheckBox>(form, names::characterBloodInCsf)->isChecked());
    // Clear unticks the boxes and empties both shares, where Calculate left the boxes ticked.
    EXPECT_EQ(shares(), QStringList({"", ""}));

    tick(form, names::characterBloodInCsf);
    tick(form, names::characterGradualOnset); // 10 ischaemic
    press(form, names::characterCalc);
    EXPECT_EQ(shares(), QStringList({"66", "33"}));
    EXPECT_EQ(barOf(form, names::characterBars[1]), 33);
    press(form, names::characterClear);

    // Every box: haemorrhagic 2+5+2+3+5+3+2+3+10+10+10+6+3+2+5+2+3+4+20 = 100,
    // ischaemic 3+5+3+5+10+10+4+10+5+3+5 = 63: 100 × 100 / 163 and 63 × 100 / 163.
    for (int box = 1; box <= 30; ++box)
        tick(form, QStringLiteral("CheckBox%1").arg(box));
    // The boxes are ticked by their object names, CheckBox1 to CheckBox30. The two sums give 10000
    // / 163 = 61,3, shown as 61, and 6300 / 163 = 38,7, shown as 38.
    press(form, names::characterCalc);
    EXPECT_EQ(shares(), QStringList({"61", "38"}));
}

// With nothing ticked, both sums are zero, so the screen shows the message instead of shares.
TEST_F(StrokeCharacter, NothingTickedShowsTheError)
{
    press(form, names::characterCalc);
    EXPECT_EQ(catcher.messages, QStringList({"Invalid floating point operation."}));
    EXPECT_TRUE(hidden(form, names::characterCalc));
    EXPECT_EQ(shares(), QStringList({"", ""}));
}

} // namespace
} // namespace tes::test
