// The floating infusion calculators without widgets: blood-loss replacement
// with its ladder in three boxes, and the parenteral nutrition plan. Every
// case runs with a comma and with a point as the decimal separator.

#include "screens/infusion/infusion_names.h"
#include "screens/infusion/rules/infusion_rules.h"
#include "tests/core/test_util.h"

#include <gtest/gtest.h>

namespace {

using namespace tes::infusion;
using tes::calc::MapSurface;
using tes::test::errorOf;
using tes::test::str;

// This is what errorOf is expected to return when the call raises nothing.
const std::string kNone = "<no error>";

// "'%s' is not a valid floating point value" for `text`.
std::string notFloat(const QString &text)
{
    // Builds the conversion error text for an input, so expectations can quote texts already
    // rewritten into the separator under test.
    return str(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

// Each case is written once with commas and rewritten into the separator under test, for the typed
// texts and the expected lines alike.
class WithSeparator : public ::testing::TestWithParam<QChar> {
protected:
    // Every comma is replaced, so a text passed here must use commas only as decimal separators.
    QString num(QString text) const { return text.replace(u',', GetParam()); }
    QStringList num(QStringList lines) const
    {
        for (QString &l : lines)
            l = num(l);
        return lines;
    }
    // The other separator: "1.5" where the comma is the separator.
    QString foreign(QString text) const { return text.replace(u',', GetParam() == u',' ? u'.' : u','); }
};

// Runs each suite twice, with ',' and with '.', naming the instances "comma" and "point".
#define WITH_BOTH_SEPARATORS(Suite)                                                                                    \
    INSTANTIATE_TEST_SUITE_P(Separators, Suite, ::testing::Values(QChar(u','), QChar(u'.')),                           \
                             [](const auto &info) { return info.param == u',' ? "comma" : "point"; })

// ---------------------------------------------------------------------------
// Blood loss

class BloodLoss : public WithSeparator {
protected:
    // Weight, haematocrit and haemoglobin default to empty, and a sex of -1 means nothing is
    // chosen.
    struct Page {
        QString heartRate, pressure, weight = {}, haematocrit = {}, haemoglobin = {};
        int sex = -1;
    };
    MapSurface surface(const Page &p) const
    {
        MapSurface s;
        s.sep = GetParam();
        // Each text goes through num, so the page holds its numbers in the separator under test.
        s.texts = {{names::heartRate, num(p.heartRate)},
                   {names::systolicPressure, num(p.pressure)},
                   {names::lossWeight, num(p.weight)},
                   {names::lossHaematocrit, num(p.haematocrit)},
                   {names::lossHaemoglobin, num(p.haemoglobin)}};
        s.choices = {{names::lossSex, p.sex}};
        // Each box starts with one old line, so a test can tell a box that was kept from one that
        // was emptied or rewritten.
        s.memos = {{names::shockIndexLines, {"old 2"}},
                   {names::haematocritLines, {"old 3"}},
                   {names::haemoglobinLines, {"old 4"}}};
        return s;
    }
    static std::string count(MapSurface &s)
    {
        // Runs the blood-loss press on s in place and gives its error text, or kNone; the boxes
        // are read afterwards.
        return errorOf([&] { pressBloodLoss(s); });
    }
    // Indices into the sex choice list.
    static constexpr int kMale = 0;
    static constexpr int kFemale = 1;
};
WITH_BOTH_SEPARATORS(BloodLoss);

TEST_P(BloodLoss, ShockIndexAndItsReplacementLine)
{
    struct Case {
        const char *heartRate, *pressure;
        QStringList lines;
    };
    // The shock index is heart rate over systolic pressure, shown to one decimal, but the
    // replacement uses the unrounded value. For example, 201/100 = 2.01 shows "2,0" yet gives 0.4
    // × 2.01 = 0.80 l of red cells, 0.1 × 2.01 = 0.20 l of plasma and 0.25 × 2.01 = 0.50 l of each
    // solution. An index of 0.5 or -0.5 is "Норма" with zero replacement. 0.51 and 1.0 split into
    // two halves, 1.5 and 2.0 into three thirds, and above 3.5 (176/50 = 3.52) the shares are 0.5,
    // 0.1, 0.2 and 0.2.
    const Case cases[] = {
        {"120",
         "80",
         {"Индекс Альговера - 1,5; Объем кровопотери -  1,5 л.",
          "Эритроцитарной массы =0,50л. Кристаллоидных растворов =0,50л. Коллоидных растворов =0,50л."}},
        {"60", "120", {"Индекс Альговера - 0,5; Норма", "Восполнение кристаллоидными растворами в V=0,00л."}},
        {"51",
         "100",
         {"Индекс Альговера - 0,5; Объем кровопотери -  0,5 л.",
          "Кристаллоидных растворов =0,26л. Коллоидных растворов =0,26л."}},
        {"100",
         "100",
         {"Индекс Альговера - 1,0; Объем кровопотери -  1,0 л.",
          "Кристаллоидных растворов =0,50л. Коллоидных растворов =0,50л."}},
        {"200",
         "100",
         {"Индекс Альговера - 2,0; Объем кровопотери -  2,0 л.",
          "Эритроцитарной массы =0,67л. Кристаллоидных растворов =0,67л. Коллоидных растворов =0,67л."}},
        {"201",
         "100",
         {"Индекс Альговера - 2,0; Объем кровопотери -  2,0 л.",
          "Эритроцитарной массы =0,80л. СЗП =0,20л. Кристаллоидных растворов =0,50л. Коллоидных растворов =0,50л."}},
        // 3.5 exactly is the fourth rung, not the fifth.
        {"175",
         "50",
         {"Индекс Альговера - 3,5; Объем кровопотери -  3,5 л.",
          "Эритроцитарной массы =1,40л. СЗП =0,35л. Кристаллоидных растворов =0,88л. Коллоидных растворов =0,88л."}},
        {"176",
         "50",
         {"Индекс Альговера - 3,5; Объем кровопотери -  3,5 л.",
          "Эритроцитарной массы =1,76л. СЗП =0,35л. Кристаллоидных растворов =0,70л. Коллоидных растворов =0,70л."}},
        {"-60", "120", {"Индекс Альговера - -0,5; Норма", "Восполнение кристаллоидными растворами в V=0,00л."}},
    };
    for (const Case &c : cases) {
        MapSurface s = surface({.heartRate = c.heartRate, .pressure = c.pressure});
        EXPECT_EQ(count(s), kNone) << c.heartRate << "/" << c.pressure;
        // With only heart rate and pressure typed, the shock-index box gets its two lines while
        // the other two boxes are emptied, not left with their old line.
        EXPECT_EQ(s.memos[names::shockIndexLines], num(c.lines)) << c.heartRate << "/" << c.pressure;
        EXPECT_EQ(s.memos[names::haematocritLines], QStringList()) << c.heartRate << "/" << c.pressure;
        EXPECT_EQ(s.memos[names::haemoglobinLines], QStringList()) << c.heartRate << "/" << c.pressure;
    }
}

TEST_P(BloodLoss, ByHaematocritAndHaemoglobinOnlyWithWeightSexAndValue)
{
    struct Case {
        const char *what;
        Page page;
        QStringList haematocrit, haemoglobin;
    };
    // An empty list marks a box expected to be emptied with nothing written into it.
    const QStringList none;
    // The haematocrit and haemoglobin losses each need weight, sex and their own value; without
    // weight or sex, both boxes are emptied without an error. Values above the norm give a loss of
    // 0,0 l and the zero-replacement line. Otherwise the loss is split into equal shares as on the
    // shock-index ladder, for example 1.7 l into three shares of 0.57 l.
    const Case cases[] = {
        {"male, 80 kg, haematocrit 30",
         {.heartRate = "60", .pressure = "120", .weight = "80", .haematocrit = "30", .sex = kMale},
         {"Объем кровопотери по гематокриту =1,7 л.",
          "Эритроцитарной массы =0,57л. Кристаллоидных растворов =0,57л. Коллоидных растворов =0,57л."},
         none},
        {"female, 60 kg, haematocrit 30 and haemoglobin 90",
         {.heartRate = "60",
          .pressure = "120",
          .weight = "60",
          .haematocrit = "30",
          .haemoglobin = "90",
          .sex = kFemale},
         {"Объем кровопотери по гематокриту =0,9 л.", "Кристаллоидных растворов =0,44л. Коллоидных растворов =0,44л."},
         {"Объем кровопотери по гемоглобину =1,1 л.",
          "Эритроцитарной массы =0,35л. Кристаллоидных растворов =0,35л. Коллоидных растворов =0,35л."}},
        {"male, haemoglobin 100",
         {.heartRate = "60", .pressure = "120", .weight = "80", .haemoglobin = "100", .sex = kMale},
         none,
         {"Объем кровопотери по гемоглобину =1,4 л.",
          "Эритроцитарной массы =0,46л. Кристаллоидных растворов =0,46л. Коллоидных растворов =0,46л."}},
        {"indicators above the norm are no loss",
         {.heartRate = "60",
          .pressure = "120",
          .weight = "80",
          .haematocrit = "50",
          .haemoglobin = "160",
          .sex = kMale},
         {"Объем кровопотери по гематокриту =0,0 л.", "Восполнение кристаллоидными растворами в V=0,00л."},
         {"Объем кровопотери по гемоглобину =0,0 л.", "Восполнение кристаллоидными растворами в V=0,00л."}},
        {"no sex",
         {.heartRate = "60", .pressure = "120", .weight = "80", .haematocrit = "30", .haemoglobin = "100"},
         none,
         none},
        {"no weight",
         {.heartRate = "60", .pressure = "120", .haematocrit = "30", .haemoglobin = "100", .sex = kMale},
         none,
         none},
    };
    for (const Case &c : cases) {
        MapSurface s = surface(c.page);
        EXPECT_EQ(count(s), kNone) << c.what;
        // The shock-index lines are written in every case here.
        EXPECT_EQ(s.memos[names::shockIndexLines].size(), 2) << c.what;
        EXPECT_EQ(s.memos[names::haematocritLines], num(c.haematocrit)) << c.what;
        EXPECT_EQ(s.memos[names::haemoglobinLines], num(c.haemoglobin)) << c.what;
    }
}

// Heart rate and pressure stop the press before the boxes are emptied; a bad
// weight or indicator stops it after the boxes before it are filled.
TEST_P(BloodLoss, WhereAnErrorStopsThePress)
{
    struct Case {
        const char *what;
        Page page;
        std::string error;
        int lines2, lines3, lines4; // -1: the old line kept
    };
    // A zero pressure is division by zero and 0/0 an invalid operation, both raised before any box
    // changes. A bad weight still leaves the two indicator boxes emptied, so they are cleared
    // before the weight is read. A bad haemoglobin comes after the haematocrit lines are written.
    const Case cases[] = {
        {"empty heart rate", {.heartRate = "", .pressure = "120"}, notFloat(""), -1, -1, -1},
        {"empty pressure", {.heartRate = "60", .pressure = ""}, notFloat(""), -1, -1, -1},
        {"zero pressure", {.heartRate = "60", .pressure = "0"}, "Floating point division by zero", -1, -1, -1},
        {"zero over zero", {.heartRate = "0", .pressure = "0"}, "Invalid floating point operation", -1, -1, -1},
        {"a bad weight",
         {.heartRate = "60", .pressure = "120", .weight = "8x", .haematocrit = "30", .sex = kMale},
         notFloat("8x"),
         2,
         0,
         0},
        {"a bad haemoglobin",
         {.heartRate = "60", .pressure = "120", .weight = "80", .haematocrit = "30", .haemoglobin = "?", .sex = kMale},
         notFloat("?"),
         2,
         2,
         0},
    };
    for (const Case &c : cases) {
        MapSurface s = surface(c.page);
        EXPECT_EQ(count(s), c.error) << c.what;
        const std::pair<QString, int> boxes[] = {{names::shockIndexLines, c.lines2},
                                                 {names::haematocritLines, c.lines3},
                                                 {names::haemoglobinLines, c.lines4}};
        for (const auto &[memo, lines] : boxes) {
            if (lines < 0)
                EXPECT_EQ(s.memos[memo].size(), 1) << c.what << ", " << memo.toStdString() << " keeps its line";
            else
                EXPECT_EQ(s.memos[memo].size(), lines) << c.what << ", " << memo.toStdString();
        }
    }
    // A number written with the other separator is no number.
    MapSurface s = surface({.heartRate = "60", .pressure = "120"});
    // The error quotes the text exactly as typed, with its foreign separator.
    s.texts[names::systolicPressure] = foreign("120,5");
    EXPECT_EQ(count(s), notFloat(foreign("120,5")));
}

// ---------------------------------------------------------------------------
// Parenteral nutrition

class Nutrition : public WithSeparator {
protected:
    // The defaults make a valid page, so each case changes only the fields it needs.
    struct Page {
        QString weight = "80", nitrogen = "1,5", height = "180", age = "40";
        int sex = 0, temperature = 0, injury = 3; // male, "До 38 градусов", "Перитонит"
    };
    MapSurface surface(const Page &p) const
    {
        MapSurface s;
        s.sep = GetParam();
        s.texts = {{names::nutritionWeight, num(p.weight)},
                   {names::nitrogen, num(p.nitrogen)},
                   {names::nutritionHeight, num(p.height)},
                   {names::nutritionAge, num(p.age)}};
        s.choices = {
            {names::nutritionSex, p.sex}, {names::temperatureFactor, p.temperature}, {names::injuryFactor, p.injury}};
        // One earlier line lets a test see whether the plan was kept, emptied or rewritten.
        s.memos = {{names::nutritionLines, {"earlier plan"}}};
        return s;
    }
    static std::string calculate(MapSurface &s)
    {
        // Runs the nutrition press through the general calc::press on s, returning the error text
        // or kNone.
        return errorOf([&] { tes::calc::press(nutritionPress(), s); });
    }
    QStringList plan(MapSurface &s) const { return s.memos[names::nutritionLines]; }
};
WITH_BOTH_SEPARATORS(Nutrition);

const QString kHyphens =
    QStringLiteral("-----------------------------------------------------------------------------------------");

TEST_P(Nutrition, FullPlanOfAMaleWithPeritonitis)
{
    MapSurface s = surface({});
    EXPECT_EQ(calculate(s), kNone);
    // Energy is a base figure times the temperature and injury factors: 2765.9 / (1.1 × 1.4) ≈
    // 1796.0, with a deficit factor of 1.0 because 80 kg is above the ideal 74.4 kg. The
    // electrolyte volumes scale with body weight: 72.0 ml of KCl for 80 kg is 0.9 ml per kg, as is
    // 45.0 ml for the 50 kg case below.
    EXPECT_EQ(plan(s), num({
                           "Суточная потребность в энергии - 2765,9 ккал.",
                           "Суточная потребность в белке - 103,7 г\\сут",
                           "Суточный объем белкового препарата - 1106,4 мл.",
                           "Суточная потребность в жирах - 92,2 г\\сут",
                           "Суточная потребность в углеводах - 380,3 г\\сут",
                           "Объем 20% глюкозы - 1901,6 мл.",
                           kHyphens,
                           "Суточная потребность в (калии) 7.5% KCl - 72,0 мл.",
                           "Суточная потребность в (натрии) 0.9% NaCl - 727,3 мл.",
                           "Суточная потребность в (кальции) 10% CaCl - 4,9 мл.",
                           "Суточная потребность в (магнии) 25% MgSO4 - 0,8 мл.",
                       }));
    // Checks the separator line on its own, since the expected plan reuses kHyphens and could not
    // catch a miscounted literal.
    EXPECT_EQ(kHyphens.size(), 89);
    // Every word in one script: each "Суточн…" line opens with the Cyrillic
    // "С", and "KCl" and "CaCl" are Latin throughout.
    const QStringList lines = plan(s);
    // QChar(0x0421) is the Cyrillic capital Es. Indices 5 and 6, the glucose line and the hyphens,
    // do not open with it and are skipped.
    for (int i : {0, 1, 2, 3, 4, 7, 8, 9, 10})
        EXPECT_EQ(lines[i].at(0), QChar(0x0421)) << i;
    EXPECT_TRUE(lines[7].contains(QLatin1String("7.5% KCl")));
    EXPECT_TRUE(lines[9].contains(QLatin1String("10% CaCl")));
}

TEST_P(Nutrition, FemaleWithBurnsTakesTheSecondShares)
{
    // 165 cm, 50 kg, 30 years: ideal weight 59.8, deficit 16.4% (factor 1.1);
    // "Выше 40 градусов" 1.4, "Ожоги (50-70%)" 2.0.
    MapSurface s = surface(
        {.weight = "50", .nitrogen = "1,2", .height = "165", .age = "30", .sex = 1, .temperature = 3, .injury = 9});
    EXPECT_EQ(calculate(s), kNone);
    // Before the three factors named above, the base energy here is 3997.7 / (1.4 × 2.0 × 1.1) ≈
    // 1297.9.
    EXPECT_EQ(plan(s), num({
                           "Суточная потребность в энергии - 3997,7 ккал.",
                           "Суточная потребность в белке - 199,9 г\\сут",
                           "Суточный объем белкового препарата - 2665,1 мл.",
                           "Суточная потребность в жирах - 133,3 г\\сут",
                           "Суточная потребность в углеводах - 499,7 г\\сут",
                           "Объем 20% глюкозы - 2498,6 мл.",
                           kHyphens,
                           "Суточная потребность в (калии) 7.5% KCl - 45,0 мл.",
                           "Суточная потребность в (натрии) 0.9% NaCl - 454,5 мл.",
                           "Суточная потребность в (кальции) 10% CaCl - 3,1 мл.",
                           "Суточная потребность в (магнии) 25% MgSO4 - 0,5 мл.",
                       }));
}

// 180 cm (ideal 74.4 kg), 40 years, 1.1 × 1.1: the deficit factor by band.
TEST_P(Nutrition, WeightDeficitFactor)
{
    // Only the deficit factor changes between cases. For example, 55 kg is (74.4 − 55) / 74.4 =
    // 26.1% below ideal, giving a factor of 1.2, and 2108.8 / (1.1 × 1.1 × 1.2) ≈ 1452.3 is its
    // base energy.
    const std::pair<const char *, const char *> cases[] = {
        {"80", "2173,2"}, // deficit −7.5%: 1.0
        {"60", "2024,5"}, // 19.4%: 1.1
        {"55", "2108,8"}, // 26.1%: 1.2
        {"50", "2176,4"}, // 32.8%: 1.3
    };
    for (const auto &[weight, energy] : cases) {
        MapSurface s = surface({.weight = weight, .injury = 0});
        EXPECT_EQ(calculate(s), kNone) << weight;
        EXPECT_EQ(plan(s).value(0), num(QStringLiteral("Суточная потребность в энергии - %1 ккал.").arg(energy)))
            << weight;
    }
}

TEST_P(Nutrition, FactorTables)
{
    const std::pair<const char *, double> temperatures[] = {
        {"До 38 градусов", 1.1}, {"До 39 градусов", 1.2}, {"До 40 градусов", 1.3}, {"Выше 40 градусов", 1.4}};
    // Order matters because the choice index on the page picks the entry. The defaults,
    // temperature 0 and injury 3, mean 1.1 and "Перитонит" 1.4, and injury 9 is "Ожоги (50-70%)"
    // at 2.0.
    ASSERT_EQ(temperatureFactors().size(), std::size(temperatures));
    for (std::size_t i = 0; i < std::size(temperatures); ++i) {
        EXPECT_EQ(str(temperatureFactors()[i].item), temperatures[i].first);
        EXPECT_EQ(temperatureFactors()[i].factor, temperatures[i].second);
    }
    struct Injury {
        const char *item;
        double factor;
        int variant;
    };
    const Injury injuries[] = {
        {"Небольшие операции", 1.1, 1},      {"Переломы костей", 1.2, 1},
        {"Большие операции", 1.3, 1},        {"Перитонит", 1.4, 1},
        {"Сепсис, панкреатит", 1.5, 1},      {"Множественные травмы", 1.6, 2},
        {"Черепно-мозговые травмы", 1.7, 2}, {"Ожоги (до 30%)", 1.7, 2},
        {"Ожоги (30-50%)", 1.8, 2},          {"Ожоги (50-70%)", 2.0, 2},
        {"Ожоги ( > 70%)", 2.2, 2},
    };
    ASSERT_EQ(injuryFactors().size(), std::size(injuries));
    for (std::size_t i = 0; i < std::size(injuries); ++i) {
        EXPECT_EQ(str(injuryFactors()[i].item), injuries[i].item);
        EXPECT_EQ(injuryFactors()[i].factor, injuries[i].factor);
        EXPECT_EQ(injuryFactors()[i].variant, injuries[i].variant);
    }
}

// Sex, temperature and injury are checked in this order before the box is
// emptied: it keeps its lines.
TEST_P(Nutrition, MissingChoicesKeepTheEarlierPlan)
{
    struct Case {
        int sex, temperature, injury;
        const char *message;
    };
    // A value of -1 means no choice, and the first missing choice in the order sex, temperature,
    // injury decides the message.
    const Case cases[] = {{-1, -1, -1, "Выберите пол!"},
                          {-1, 0, 0, "Выберите пол!"},
                          {0, -1, -1, "Выберите температуру тела!"},
                          {1, -1, 0, "Выберите температуру тела!"},
                          {0, 0, -1, "Выберите вид травмы или операции!"}};
    for (const Case &c : cases) {
        // The height "x" would raise a conversion error if any number were read, so the expected
        // messages show that the choices are checked before any text.
        MapSurface s = surface({.height = "x", .sex = c.sex, .temperature = c.temperature, .injury = c.injury});
        EXPECT_EQ(calculate(s), c.message);
        EXPECT_EQ(plan(s), QStringList{"earlier plan"}) << c.message;
    }
}

// The box is emptied first and filled line by line: an error leaves the
// lines written before it.
TEST_P(Nutrition, AnErrorLeavesTheLinesBeforeIt)
{
    struct Case {
        const char *what;
        Page page;
        std::string error;
        int lines;
    };
    // Height is read before weight, and weight before age, all before the first line; a height of
    // 87 cm makes the ideal weight 0, which is division by zero. A zero or empty nitrogen fails
    // after the energy and protein lines are written.
    const Case cases[] = {
        {"nitrogen 0", {.nitrogen = "0"}, "Floating point division by zero", 2},
        {"nitrogen empty", {.nitrogen = ""}, notFloat(""), 2},
        {"a bad height is read first", {.weight = "y", .height = "x", .age = "z"}, notFloat("x"), 0},
        {"then the weight", {.weight = "y", .age = "z"}, notFloat("y"), 0},
        {"then the age", {.age = "z"}, notFloat("z"), 0},
        {"an ideal weight of 0", {.height = "87"}, "Floating point division by zero", 0},
    };
    for (const Case &c : cases) {
        MapSurface s = surface(c.page);
        EXPECT_EQ(calculate(s), c.error) << c.what;
        EXPECT_EQ(plan(s).size(), c.lines) << c.what;
    }
    // Besides their count, the two lines left by a zero nitrogen must match the opening lines of
    // the full plan.
    MapSurface s = surface({.nitrogen = "0"});
    calculate(s);
    EXPECT_EQ(plan(s),
              num({"Суточная потребность в энергии - 2765,9 ккал.", "Суточная потребность в белке - 103,7 г\\сут"}));
}

} // namespace
