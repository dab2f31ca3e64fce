// The calculation engine on a surface kept in memory, as the infusion
// calculators use it: whole-number fields and 32-bit results, edit fields and
// text box lines, required choices checked before anything is written, quiet
// steps, named values passed between lines, click-to-empty rules.

#include "framework/core/calc.h"
#include "framework/core/errors.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tes::calc;
using tes::AppError;

// Converts to std::string so that gtest prints a failing text readably.
std::string str(const QString &s) { return s.toStdString(); }

// Runs a press and returns the text of the error raised, empty when none.
QString pressIt(const Press &p, MapSurface &surface)
{
    // Only AppError is caught; any other exception goes on to the test.
    try {
        press(p, surface);
    } catch (const AppError &e) {
        return e.text();
    }
    return {};
}

// Adult burns on whole numbers: weight W and burnt percent P, results in edit
// fields, integer divisions truncating toward zero.
Press burns()
{
    Press p;
    // Both fields are read as integers before any step writes. A bad Percent therefore stops the
    // press with every result still "old".
    p.integersFirst = {"Weight", "Percent"};
    // Steps run in order and each writes its field as it finishes. An overflow in First12 thus
    // leaves Day, Colloids and Glucose already written.
    p.steps = {unguarded({
        set("Day", integer(),
            [](Values &v) {
                const long long w = v.integer("Weight");
                const long long pc = v.integer("Percent");
                // Computed in long long and checked by intResult. For 70 kg and 20%: (20 + 20) ×
                // 70 + 2000 = 4800. For 2000000 and 1000: the result is 4000002000, which
                // overflows.
                return intResult((pc + pc) * w + 2000);
            }),
        set("Colloids", integer(), [](Values &v) { return intResult(v.integer("Percent") * v.integer("Weight")); }),
        set("Glucose", "2000мл"),
        set("First12", integer(), [](Values &v) { return intResult(v.integer("Weight") * 100 / 2 + 2500); }),
        set("Next12", inText("", integer(), "мл."),
            [](Values &v) { return intResult(-v.integer("Weight") * 100 / 8); }),
    })};
    return p;
}

TEST(CalcEngine, WholeNumberFieldsAndResults)
{
    struct Case {
        const char *what;
        QString weight, percent;
        QString error;
        QString day, colloids, glucose, first12, next12;
    };
    // Expected texts traced through burns(). For 7 kg, First12 is 700 / 2 + 2500 = 2850, and
    // Next12 is −700 / 8 truncated to −87. For −21474836 kg, W × 100 = −2147483600 still fits in
    // 32 bits. For 50000000 kg, Day is 100002000 and Colloids is 50000000, but First12,
    // 2500002500, passes 2147483647, so First12 and Next12 stay "old".
    const Case cases[] = {
        {"70 kg, 20%", "70", "20", "", "4800", "1400", "2000мл", "6000", "-875мл."},
        {"blanks around a number are ignored", " 70 ", "+20", "", "4800", "1400", "2000мл", "6000", "-875мл."},
        {"divisions truncate toward zero", "7", "1", "", "2014", "7", "2000мл", "2850", "-87мл."},
        {"negative numbers", "-21474836", "1", "", "-42947672", "-21474836", "2000мл", "-1073739300", "268435450мл."},
        {"a decimal weight stops before anything is written", "70,5", "20", "'70,5' is not a valid integer value",
         "old", "old", "old", "old", "old"},
        {"the second field is read before anything is written", "70", "", "'' is not a valid integer value", "old",
         "old", "old", "old", "old"},
        {"a field past 32 bits is no integer", "2147483648", "1", "'2147483648' is not a valid integer value", "old",
         "old", "old", "old", "old"},
        {"a result past 32 bits stops where it happens", "2000000", "1000", "Integer overflow", "old", "old", "old",
         "old", "old"},
        {"a later result past 32 bits keeps the earlier ones", "50000000", "1", "Integer overflow", "100002000",
         "50000000", "2000мл", "old", "old"},
    };
    // A fresh surface per case, with every result preset to "old" so that a field left unwritten
    // shows.
    for (const Case &c : cases) {
        MapSurface s;
        s.texts = {{"Weight", c.weight}, {"Percent", c.percent}, {"Day", "old"},   {"Colloids", "old"},
                   {"Glucose", "old"},   {"First12", "old"},     {"Next12", "old"}};
        EXPECT_EQ(str(pressIt(burns(), s)), str(c.error)) << c.what;
        EXPECT_EQ(str(s.texts["Day"]), str(c.day)) << c.what;
        EXPECT_EQ(str(s.texts["Colloids"]), str(c.colloids)) << c.what;
        EXPECT_EQ(str(s.texts["Glucose"]), str(c.glucose)) << c.what;
        EXPECT_EQ(str(s.texts["First12"]), str(c.first12)) << c.what;
        EXPECT_EQ(str(s.texts["Next12"]), str(c.next12)) << c.what;
    }
}

TEST(CalcEngine, IntegerFormatRefusesWhatDoesNotFit)
{
    // Both ends of the 32-bit range are written. One past either end, or a huge double, throws
    // "Integer overflow".
    EXPECT_EQ(str(integer().text(2147483647.0)), "2147483647");
    EXPECT_EQ(str(integer().text(-2147483648.0)), "-2147483648");
    for (double big : {2147483648.0, -2147483649.0, 1e300}) {
        try {
            integer().text(big);
            ADD_FAILURE() << big << " was written";
        } catch (const AppError &e) {
            EXPECT_EQ(str(e.text()), "Integer overflow");
        }
    }
    // The expected value is written as −2147483647 − 1 because 2147483648 alone is not an int
    // literal, so negating it would give a wider type.
    EXPECT_EQ(intResult(-2147483648LL), -2147483647 - 1);
    EXPECT_THROW(intResult(2147483648LL), AppError);
}

// A nutrition-like press: required choices first, the box emptied, lines
// appended with named values; a quiet step whose data are missing writes
// nothing; an error leaves the lines written before it.
class LinesPress : public ::testing::TestWithParam<QChar> {
protected:
    Press nutrition() const
    {
        Press p;
        p.sexChoice = "Sex";
        // Checked in this order, so with both choices unset the age message wins.
        p.required = {{"Age", "Выберите возраст!"}, {"Sex", "Выберите пол!"}};
        p.clears = {"Memo"};
        // Sex choice 0 is male here: 80 kg gives 80 × 30 = 2400, and choice 1 gives 80 × 25 =
        // 2000. v.let keeps E for the protein step.
        Step energy = unguarded({
            line("Memo", inText("Энергия - ", fixed(5, 1), " ккал."),
                 [](Values &v) { return v.let("E", v("Weight") * (v.male() ? 30 : 25)); }),
        });
        // Only when a nitrogen content is typed.
        Step protein = step(0, {"Nitrogen"}, false, {},
                            {line("Memo", inText("Белок - ", fixed(5, 1), " г"),
                                  [](Values &v) { return v.let("P", 0.15 * v.named("E") / 4); }),
                             line("Memo", inText("Препарат - ", fixed(5, 1), " мл."),
                                  [](Values &v) { return tes::fdiv(v.named("P") * 100, v("Nitrogen")) / 6.25; })});
        // Quiet: an empty Nitrogen skips the step without writing a line. A zero Nitrogen still
        // runs the step, and its division stops the press after the Белок line. With E = 2400, P =
        // 0.15 × 2400 / 4 = 90, and the preparation is 90 × 100 / 1.5 / 6.25 = 960.
        protein.quiet = true;
        Step rest = unguarded({
            line("Memo", QString(89, u'-')),
            line("Memo",
                 [](Values &v) {
                     // 80 kg gives l = 0.8, so each half is written as 0.40 litres with the
                     // surface's separator.
                     const double l = v("Weight") / 100;
                     return "Кристаллоидов =" + fixed(5, 2).text(l / 2, v.separator()) + "л." +
                            " Коллоидов =" + fixed(5, 2).text(l / 2, v.separator()) + "л.";
                 }),
        });
        p.steps = {energy, protein, rest};
        return p;
    }
    MapSurface surface()
    {
        MapSurface s;
        // Every case runs once with a comma and once with a point as the surface's decimal
        // separator.
        s.sep = GetParam();
        s.texts = {{"Weight", "80"}, {"Nitrogen", withSep("1,5")}};
        s.choices = {{"Age", 2}, {"Sex", 0}};
        s.memos = {{"Memo", {"earlier line"}}};
        return s;
    }
    // Replaces every comma, so expected texts are written once, with commas, and still fit both
    // parameters.
    QString withSep(QString text) const { return text.replace(u',', GetParam()); }
    QStringList withSep(QStringList lines) const
    {
        for (QString &l : lines)
            l = withSep(l);
        return lines;
    }
};

// Names the two instances Comma and Point after their separator.
INSTANTIATE_TEST_SUITE_P(Separators, LinesPress, ::testing::Values(QChar(u','), QChar(u'.')),
                         [](const auto &info) { return info.param == u',' ? "Comma" : "Point"; });

TEST_P(LinesPress, LinesAppendedInOrderWithNamedValues)
{
    MapSurface s = surface();
    EXPECT_EQ(str(pressIt(nutrition(), s)), "");
    EXPECT_EQ(s.memos["Memo"], withSep({"Энергия - 2400,0 ккал.", "Белок - 90,0 г", "Препарат - 960,0 мл.",
                                        QString(89, u'-'), "Кристаллоидов =0,40л. Коллоидов =0,40л."}));
}

TEST_P(LinesPress, MissingDataOfAQuietStepWritesNothing)
{
    MapSurface s = surface();
    // Female gives 80 × 25 = 2000, and the empty Nitrogen drops both protein lines without an
    // error.
    s.texts["Nitrogen"] = "";
    s.choices["Sex"] = 1;
    EXPECT_EQ(str(pressIt(nutrition(), s)), "");
    EXPECT_EQ(s.memos["Memo"],
              withSep({"Энергия - 2000,0 ккал.", QString(89, u'-'), "Кристаллоидов =0,40л. Коллоидов =0,40л."}));
}

TEST_P(LinesPress, AnErrorLeavesTheLinesWrittenBeforeIt)
{
    MapSurface s = surface();
    // The earlier line is gone because the box was emptied before the steps ran. The Белок line is
    // kept because it was written before the division by zero.
    s.texts["Nitrogen"] = "0";
    EXPECT_EQ(str(pressIt(nutrition(), s)), "Floating point division by zero");
    EXPECT_EQ(s.memos["Memo"], withSep({"Энергия - 2400,0 ккал.", "Белок - 90,0 г"}));

    s.texts["Nitrogen"] = withSep("1,5");
    // Uses the separator the surface does not accept, so Weight fails to parse. Weight is not read
    // first, so the box is already empty when the error is raised.
    s.texts["Weight"] = GetParam() == u',' ? "80.5" : "80,5";
    EXPECT_EQ(str(pressIt(nutrition(), s)), str("'" + s.texts["Weight"] + "' is not a valid floating point value"));
    EXPECT_EQ(s.memos["Memo"], QStringList());
}

// Each required choice is checked in its order before anything is read or
// written: the box keeps its lines, even when a field is bad as well.
TEST_P(LinesPress, RequiredChoicesComeFirst)
{
    struct Case {
        int age, sex;
        const char *message;
    };
    for (const Case &c :
         {Case{-1, 0, "Выберите возраст!"}, Case{-1, -1, "Выберите возраст!"}, Case{3, -1, "Выберите пол!"}}) {
        MapSurface s = surface();
        s.choices = {{"Age", c.age}, {"Sex", c.sex}};
        // "x" would fail to parse, but the choice check comes first, so only the choice message is
        // raised.
        s.texts["Weight"] = "x";
        EXPECT_EQ(str(pressIt(nutrition(), s)), c.message);
        EXPECT_EQ(s.memos["Memo"], QStringList{"earlier line"});
    }
}

// A field read first stops the press before the boxes are emptied.
TEST(CalcEngine, FieldsReadFirstStopBeforeTheBoxesAreEmptied)
{
    Press p;
    // An empty Pressure fails while the fields are read first, so Memo keeps "old". A zero
    // Pressure passes that read, and its division fails after Memo was emptied. With 60 and 120
    // the index is 0.5.
    p.readsFirst = {"Rate", "Pressure"};
    p.clears = {"Memo"};
    p.steps = {unguarded({line("Memo", inText("Индекс - ", fixed(5, 1), "; Норма"),
                               [](Values &v) { return tes::fdiv(v("Rate"), v("Pressure")); })})};
    MapSurface s;
    s.sep = u',';
    s.memos = {{"Memo", {"old"}}};
    s.texts = {{"Rate", "60"}, {"Pressure", ""}};
    EXPECT_EQ(str(pressIt(p, s)), "'' is not a valid floating point value");
    EXPECT_EQ(s.memos["Memo"], QStringList{"old"});
    s.texts["Pressure"] = "120";
    EXPECT_EQ(str(pressIt(p, s)), "");
    EXPECT_EQ(s.memos["Memo"], QStringList{"Индекс - 0,5; Норма"});
    s.texts["Pressure"] = "0";
    EXPECT_EQ(str(pressIt(p, s)), "Floating point division by zero");
    EXPECT_EQ(s.memos["Memo"], QStringList());
}

TEST(CalcEngine, ClickToEmptyAlwaysOrWhileThePromptShows)
{
    const ClickToEmpty always{.field = "Edit7"};
    const ClickToEmpty prompt{.field = "Edit1", .prompt = "Масса тела:"};
    // Without a prompt the field empties on any click. With a prompt it empties only when its text
    // equals the prompt exactly, so a trailing blank or an empty field is kept.
    EXPECT_TRUE(emptiesOnClick(always, "70"));
    EXPECT_TRUE(emptiesOnClick(always, ""));
    EXPECT_TRUE(emptiesOnClick(prompt, "Масса тела:"));
    EXPECT_FALSE(emptiesOnClick(prompt, "70"));
    EXPECT_FALSE(emptiesOnClick(prompt, "Масса тела: "));
    EXPECT_FALSE(emptiesOnClick(prompt, ""));
}

// A formula that names a value not let yet, or the sex of a press without a
// sex group, is a fault of the table.
TEST(CalcEngine, FaultsOfTheTableAreLogicErrors)
{
    MapSurface s;
    Press p;
    // Reads named("k") although no step ever let "k".
    p.steps = {unguarded({set("L", general(), [](Values &v) { return v.named("k"); })})};
    EXPECT_THROW(press(p, s), std::logic_error);
    // Asks male() although the press has no sexChoice.
    p.steps = {unguarded({set("L", general(), [](Values &v) { return v.male() ? 1.0 : 0.0; })})};
    EXPECT_THROW(press(p, s), std::logic_error);
}

} // namespace
