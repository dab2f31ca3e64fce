// The calculation run's engine on a surface kept in memory: guards, results
// built on shown (rounded) texts, "-" for missing data, an error at step k,
// and the icon pass with its range boundaries.

#include "framework/core/calcrun.h"
#include "framework/core/errors.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tes::calc;
using tes::AppError;

std::string str(const QString &s) { return s.toStdString(); }

// Pins the default locale: a comma or a point as decimal separator.
class EngineTest : public ::testing::TestWithParam<QLocale::Language> {
protected:
    void SetUp() override
    {
        saved_ = QLocale();
        QLocale::setDefault(QLocale(GetParam()));
    }
    void TearDown() override { QLocale::setDefault(saved_); }

    // A number text written with the locale's separator ("2,5" → "2.5").
    static QString num(QString text) { return text.replace(u',', QLocale().decimalPoint()); }
    static QString otherSeparator() { return QLocale().decimalPoint() == "," ? "." : ","; }

    // Runs and returns the text of the error raised, empty when none; the
    // field it names goes to `failedField`.
    QString runIt(const CalcRun &r)
    {
        failedField.clear();
        try {
            run(r, surface);
        } catch (const AppError &e) {
            failedField = e.field();
            return e.text();
        }
        return {};
    }
    QString failedField;
    QString at(const char *name) const { return surface.texts.value(name); }
    void choose(Sex sex) { surface.choices[kSex] = static_cast<int>(sex); }

    // The radio group of the sex in the runs below.
    static inline const QString kSex = QStringLiteral("Sex");

    MapSurface surface;

private:
    QLocale saved_;
};

INSTANTIATE_TEST_SUITE_P(Separators, EngineTest, ::testing::Values(QLocale::Russian, QLocale::English),
                         [](const auto &info) { return info.param == QLocale::Russian ? "Comma" : "Point"; });

Formula fieldTimes(const char *field, double factor)
{
    return [field, factor](const Values &v) { return v(field) * factor; };
}

TEST_P(EngineTest, FormatsWriteGeneralFixedAndSignedTexts)
{
    struct Case {
        Format format;
        double value;
        QString text;
    };
    Format percent = fixed(5, 1);
    percent.prefix = "~";
    percent.suffix = " %";
    const Case cases[] = {
        {general(), 3.4027777777777777, "3,40277777777778"},
        {general(), 15.0, "15"},
        {fixed(5, 1), 5035.9712230215825, "5036,0"},
        {fixed(3, 1), -2.0, "-2,0"},
        {fixed(5, 0), 168.96551724137933, "169"},
        {fixed(5, 1), -0.04, "0,0"},
        {signedGeneral("%"), 69, "+69%"},
        {signedGeneral("%"), 0, "-0%"},
        {signedGeneral("%"), -12.5, "-12,5%"},
        {percent, 2.25, "~2,3 %"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(str(c.format.text(c.value)), str(num(c.text))) << c.value;
}

TEST_P(EngineTest, ALabelShowsANumberUnlessEmptyOrADash)
{
    EXPECT_FALSE(showsNumber(""));
    EXPECT_FALSE(showsNumber("-"));
    for (const char *text : {"-2,0", "0", "-0%", "+69%", "--"})
        EXPECT_TRUE(showsNumber(text)) << text;
}

// One step guarded by two fields, the sex and an earlier result.
TEST_P(EngineTest, GuardTurnsEveryLabelOfTheStepIntoADash)
{
    CalcRun r;
    r.sexChoice = kSex;
    r.add({step(5, {"EditA", "EditB"}, true, {"LabelPrior"},
                {{"Label1", fixed(5, 1), [](const Values &v) { return v("EditA") + v("EditB") + v("LabelPrior"); }},
                 {"Label2", fixed(5, 1), fieldTimes("EditA", 2)}})},
          {});
    struct Case {
        const char *what;
        QString a, b, prior;
        Sex sex;
        QString label1, label2;
    };
    const Case cases[] = {
        {"everything given", "1", "2", "-2,0", Sex::Female, "1,0", "2,0"},
        {"first field empty", "", "2", "3", Sex::Male, "-", "-"},
        {"second field empty, first not a number: nothing is read", "x", "", "3", Sex::Male, "-", "-"},
        {"no sex", "1", "2", "3", Sex::None, "-", "-"},
        {"earlier result shows a dash", "1", "2", "-", Sex::Male, "-", "-"},
        {"earlier result never computed", "1", "2", "", Sex::Male, "-", "-"},
    };
    for (const Case &c : cases) {
        surface = MapSurface{};
        surface.texts = {{"EditA", c.a}, {"EditB", c.b}, {"LabelPrior", num(c.prior)}, {"Label1", "old"}};
        choose(c.sex);
        EXPECT_EQ(str(runIt(r)), "") << c.what;
        EXPECT_EQ(str(at("Label1")), str(num(c.label1))) << c.what;
        EXPECT_EQ(str(at("Label2")), str(num(c.label2))) << c.what;
    }
}

// A result built on another reads the other's rounded text: 40.05 shows as
// 40,1 (a tie away from zero), so the base excess is -1,9 and not the -2,0
// that the unrounded -1.95 would give; the next step reads "-1,9" in turn.
TEST_P(EngineTest, ChainsReadTheShownRoundedText)
{
    CalcRun r;
    r.add(
        {step(17, {"Na", "Cl"}, false, {},
              {{"BB", fixed(4, 1), [](const Values &v) { return v("Na") - v("Cl"); }},
               {"BE", fixed(3, 1), [](const Values &v) { return v("BB") - 42; }}}),
         step(43, {}, false, {"BE"}, {{"SB", fixed(5, 2), [](const Values &v) { return v("BE") * 0.8963 + 24.29; }}})},
        {});
    surface.texts = {{"Na", num("140,05")}, {"Cl", "100"}};
    EXPECT_EQ(str(runIt(r)), "");
    EXPECT_EQ(str(at("BB")), str(num("40,1")));
    EXPECT_EQ(str(at("BE")), str(num("-1,9")));
    EXPECT_EQ(str(at("SB")), str(num("22,59")));
}

// A label written twice in one step: first the general text, then the square
// root of the number read back from it (the body surface area of 70 kg and
// 175 cm is 1,84).
TEST_P(EngineTest, ALabelWrittenTwiceReadsItsFirstText)
{
    CalcRun r;
    r.add({step(2, {"W", "H"}, false, {},
                {{"Area", general(), [](const Values &v) { return v("W") * v("H") / 3600; }},
                 {"Area", fixed(5, 2), [](const Values &v) { return tes::fsqrt(v("Area")); }}})},
          {});
    ASSERT_EQ(r.steps.front().labels(), QStringList{"Area"});
    surface.texts = {{"W", "70"}, {"H", "175"}};
    EXPECT_EQ(str(runIt(r)), "");
    EXPECT_EQ(str(at("Area")), str(num("1,84")));
}

// Rows of several pages are walked in the order of their step numbers: step 2
// of the second page runs between steps 1 and 3 of the first.
TEST_P(EngineTest, StepsRunInTheOrderOfTheirNumbers)
{
    CalcRun r;
    r.add({step(3, {}, false, {"B"}, {{"C", general(), [](const Values &v) { return v("B") + 1; }}}),
           step(1, {"X"}, false, {}, {{"A", general(), fieldTimes("X", 1)}})},
          {});
    r.add({step(2, {}, false, {"A"}, {{"B", general(), [](const Values &v) { return v("A") * 10; }}})}, {});
    surface.texts = {{"X", "4"}};
    EXPECT_EQ(str(runIt(r)), "");
    EXPECT_EQ(str(at("C")), "41");
}

class ErrorAtStepK : public EngineTest {
protected:
    ErrorAtStepK()
    {
        run_.add({step(1, {"E1"}, false, {}, {{"L1", fixed(5, 1), fieldTimes("E1", 1)}}),
                  step(2, {"E2"}, false, {}, {{"L2", fixed(5, 1), fieldTimes("E2", 1)}}),
                  step(3, {"E3", "D"}, false, {},
                       {{"L3a", fixed(5, 1), fieldTimes("E3", 1)},
                        {"L3b", fixed(5, 1), [](const Values &v) { return tes::fdiv(v("E3"), v("D")); }}}),
                  step(4, {"E4"}, false, {}, {{"L4", fixed(5, 1), fieldTimes("E4", 1)}}),
                  step(5, {}, false, {"L1"}, {{"L5", fixed(5, 1), [](const Values &v) { return v("L1") + 1; }}})},
                 {{"I1", "L1", range(0, 10)}, {"I3", "L3b", range(0, 10)}, {"I4", "L4", range(0, 10)}});
    }
    // A run where everything went well, so stale results and icons exist.
    void runFirstPress()
    {
        surface.texts = {{"E1", "1"}, {"E2", "20"}, {"E3", "30"}, {"D", "2"}, {"E4", "40"}};
        ASSERT_EQ(str(runIt(run_)), "");
        ASSERT_EQ(surface.pictures.value("I4"), Picture::Above);
    }
    CalcRun run_;
};

INSTANTIATE_TEST_SUITE_P(Separators, ErrorAtStepK, ::testing::Values(QLocale::Russian, QLocale::English),
                         [](const auto &info) { return info.param == QLocale::Russian ? "Comma" : "Point"; });

TEST_P(ErrorAtStepK, FailingStepAndEveryLaterStepShowADashAndIconsStillChange)
{
    runFirstPress();
    // A division by zero in step 3, after its first label was written.
    surface.texts["E1"] = "5";
    surface.texts["D"] = "0";
    EXPECT_EQ(str(runIt(run_)), "Floating point division by zero");
    EXPECT_EQ(str(at("L1")), str(num("5,0")));
    EXPECT_EQ(str(at("L2")), str(num("20,0")));
    for (const char *label : {"L3a", "L3b", "L4", "L5"})
        EXPECT_EQ(str(at(label)), "-") << label;
    // The icon pass ran: the new value is graded, icons beside "-" are blank.
    EXPECT_EQ(surface.pictures.value("I1"), Picture::Normal);
    EXPECT_EQ(surface.pictures.value("I3"), Picture::Blank);
    EXPECT_EQ(surface.pictures.value("I4"), Picture::Blank);
}

TEST_P(ErrorAtStepK, TheFirstBadFieldInRunOrderIsTheOneNamed)
{
    runFirstPress();
    const QString bad2 = "2" + otherSeparator() + "5";
    surface.texts["E2"] = bad2;
    surface.texts["E4"] = "abc";
    EXPECT_EQ(str(runIt(run_)), str("'" + bad2 + "' is not a valid floating point value"));
    // The error names the field, for the display to point at.
    EXPECT_EQ(str(failedField), "E2");
    EXPECT_EQ(str(at("L1")), str(num("1,0")));
    EXPECT_EQ(str(at("L2")), "-");
    EXPECT_EQ(str(at("L5")), "-");
}

TEST_P(ErrorAtStepK, ZeroOverZeroAndOverflowRaiseTheirTexts)
{
    runFirstPress();
    surface.texts["E3"] = "0";
    surface.texts["D"] = "0";
    EXPECT_EQ(str(runIt(run_)), "Invalid floating point operation");
    EXPECT_EQ(str(failedField), ""); // no field's text at fault
    EXPECT_EQ(str(at("L3a")), "-");

    CalcRun big;
    big.add({step(1, {"E1"}, false, {}, {{"L1", general(), [](const Values &v) { return v("E1") * 1e300; }}})}, {});
    surface.texts["E1"] = "1E10";
    EXPECT_EQ(str(runIt(big)), "Floating point overflow");
    EXPECT_EQ(str(at("L1")), "-");
}

// A datum without a value (a table without an entry) shows "-", and results
// that need it follow through their guards; the run goes on.
TEST_P(EngineTest, NoValueShowsADashWithoutStoppingTheRun)
{
    CalcRun r;
    r.add({step(1, {"X"}, false, {},
                {{"A", general(),
                  [](const Values &v) {
                      if (v("X") > 10)
                          v.noValue();
                      return v("X");
                  }}}),
           step(2, {}, false, {"A"}, {{"B", general(), [](const Values &v) { return v("A") * 2; }}}),
           step(3, {"X"}, false, {}, {{"C", general(), fieldTimes("X", 3)}})},
          {});
    surface.texts = {{"X", "11"}, {"A", "5"}, {"B", "10"}};
    EXPECT_EQ(str(runIt(r)), "");
    EXPECT_EQ(str(at("A")), "-");
    EXPECT_EQ(str(at("B")), "-");
    EXPECT_EQ(str(at("C")), "33");
}

// A step that writes nothing in a case of its own keeps its label's text.
TEST_P(EngineTest, SkippedStepKeepsItsLabel)
{
    CalcRun r;
    Step s = step(70, {"P", "Q"}, false, {}, {{"R", fixed(5, 1), [](const Values &v) { return v("P") / v("Q"); }}});
    s.skip = [](const Values &v) { return v.text("P") == "0" || v.text("Q") == "0"; };
    r.add({s}, {});
    surface.texts = {{"P", "0"}, {"Q", "3"}, {"R", "earlier"}};
    EXPECT_EQ(str(runIt(r)), "");
    EXPECT_EQ(str(at("R")), "earlier");
    surface.texts["P"] = num("0,0");
    EXPECT_EQ(str(runIt(r)), "");
    EXPECT_EQ(str(at("R")), str(num("0,0")));
    surface.texts["Q"] = "";
    EXPECT_EQ(str(runIt(r)), "");
    EXPECT_EQ(str(at("R")), "-");
}

// The limits of a range belong to it; the shown decimal values compare
// exactly with them.
TEST_P(EngineTest, IconRangesAtTheirBoundaries)
{
    struct Case {
        double lo, hi;
        const char *shown;
        Picture picture;
    };
    const Case cases[] = {
        {40, 60, "39,9", Picture::Below},    {40, 60, "40,0", Picture::Normal},  {40, 60, "60,0", Picture::Normal},
        {40, 60, "60,1", Picture::Above},    {-3, 2.5, "-3,1", Picture::Below},  {-3, 2.5, "-3,0", Picture::Normal},
        {-3, 2.5, "2,5", Picture::Normal},   {-3, 2.5, "2,6", Picture::Above},   {25, 28, "24,99", Picture::Below},
        {0.6, 0.8, "0,8", Picture::Normal},  {0.6, 0.8, "0,6", Picture::Normal}, {4.8, 5.74, "5,74", Picture::Normal},
        {4.8, 5.74, "5,75", Picture::Above},
    };
    for (const Case &c : cases) {
        CalcRun r;
        r.add({}, {{"Icon", "Result", range(c.lo, c.hi)}});
        surface = MapSurface{};
        surface.texts = {{"Result", num(c.shown)}};
        EXPECT_EQ(str(runIt(r)), "");
        EXPECT_EQ(surface.pictures.value("Icon", Picture::Keep), c.picture) << c.shown << " in " << c.lo << "-" << c.hi;
    }
}

TEST_P(EngineTest, IconBesideADashOrNothingIsBlankAndKeepLeavesThePicture)
{
    CalcRun r;
    r.sexChoice = kSex;
    r.add({}, {{"I1", "L1", range(0, 1)},
               {"I2", "L2", range(0, 1)},
               {"I3", "L3", always(Picture::Keep)},
               {"I4", "L4", bySex(range(42, 52), range(38, 46), always(Picture::Keep))}});
    surface.texts = {{"L1", "-"}, {"L2", ""}, {"L3", "7"}, {"L4", "40"}};
    surface.pictures = {{"I1", Picture::Above}, {"I2", Picture::Normal}, {"I3", Picture::Info}, {"I4", Picture::Info}};
    EXPECT_EQ(str(runIt(r)), "");
    EXPECT_EQ(surface.pictures.value("I1"), Picture::Blank);
    EXPECT_EQ(surface.pictures.value("I2"), Picture::Blank);
    EXPECT_EQ(surface.pictures.value("I3"), Picture::Info);
    EXPECT_EQ(surface.pictures.value("I4"), Picture::Info); // no sex: unchanged
    choose(Sex::Male);
    runIt(r);
    EXPECT_EQ(surface.pictures.value("I4"), Picture::Below);
    choose(Sex::Female);
    runIt(r);
    EXPECT_EQ(surface.pictures.value("I4"), Picture::Normal);
}

// An icon whose rule divides by a zero field is blanked and its error shown
// after the pass; an error of a step comes first.
TEST_P(EngineTest, IconThatCannotBeGradedIsBlankAndItsErrorShown)
{
    const PictureRule perKilogram = [](double value, const Values &v) {
        return range(24, 34)(tes::fdiv(value, v("W")), v);
    };
    CalcRun r;
    r.add({step(1, {"S"}, false, {}, {{"Bad", general(), [](const Values &v) { return tes::fdiv(1, v("S")); }}})},
          {{"I1", "Vol", perKilogram}, {"I2", "Other", range(0, 10)}});
    surface.texts = {{"Vol", "0"}, {"W", "0"}, {"Other", "5"}};
    surface.pictures = {{"I1", Picture::Normal}};
    EXPECT_EQ(str(runIt(r)), "Invalid floating point operation");
    EXPECT_EQ(surface.pictures.value("I1"), Picture::Blank);
    EXPECT_EQ(surface.pictures.value("I2"), Picture::Normal);

    surface.texts["S"] = "0";
    EXPECT_EQ(str(runIt(r)), "Floating point division by zero");
}

} // namespace
