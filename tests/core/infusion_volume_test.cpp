// The whole-number infusion calculators without widgets: the Redford daily
// volume with its age rows, and the burn resuscitation volumes.

#include "screens/infusion/infusion_names.h"
#include "screens/infusion/rules/infusion_rules.h"
#include "tests/core/test_util.h"

#include <gtest/gtest.h>

namespace {

using namespace tes::infusion;
using tes::calc::MapSurface;
using tes::test::errorOf;
using tes::test::str;

// ---------------------------------------------------------------------------
// Redford nomogram

// What the page shows, as the press reads it.
struct Redford {
    // The age is given as the item text and looked up in redfordAgeRows(). Empty text stands for
    // the prompt and becomes choice -1, which the press refuses with "Выберите возраст!" before it
    // reads anything else.
    QString age = {}; // item text, empty: the prompt
    QString weight = "70";
    QString respRate = "16";
    // Empty text becomes choice -1. The cases show that this prompt adds no fever, the same as
    // "Норма" or "37 градусов".
    QString temperature = {}; // item text, empty: the prompt
    // A raw choice index rather than item text: -1 means no paresis, and kParesis2 and kParesis3
    // name the indices 0 and 1.
    int paresis = -1;
    bool vomiting = false;
    bool detox = false;
};

// Turns displayed item text into its combo index. Empty text means the prompt and returns -1
// without a check. Any other text missing from the list fails the test through EXPECT_GE but still
// returns -1.
int indexOf(const QStringList &items, const QString &item)
{
    if (item.isEmpty())
        return -1;
    const int i = items.indexOf(item);
    EXPECT_GE(i, 0) << "no item " << str(item);
    return i;
}

// Builds the surface that the press reads. The item lists are rebuilt from the rules' own rows, so
// each index follows their order and changes with them.
MapSurface surfaceOf(const Redford &r)
{
    QStringList ages, temperatures;
    for (const AgeRow &row : redfordAgeRows())
        ages << row.item;
    for (const TemperatureItem &t : redfordTemperatures())
        temperatures << t.item;
    MapSurface s;
    // The result is seeded with "old", so a refused press can be seen to leave the label
    // untouched.
    s.texts = {{names::redfordWeight, r.weight}, {names::redfordRespRate, r.respRate}, {names::redfordResult, "old"}};
    // The checkboxes go in as 0/1 choices next to the combo indices.
    s.choices = {{names::redfordAge, indexOf(ages, r.age)},
                 {names::redfordTemperature, indexOf(temperatures, r.temperature)},
                 {names::redfordParesis, r.paresis},
                 {names::redfordVomiting, r.vomiting ? 1 : 0},
                 {names::redfordDetox, r.detox ? 1 : 0}};
    return s;
}

// The result label after one press, and the message raised.
std::pair<std::string, std::string> redford(const Redford &r)
{
    MapSurface s = surfaceOf(r);
    // errorOf returns the thrown message, or kNone when the press completes.
    const std::string error = errorOf([&] { tes::calc::press(redfordPress(), s); });
    return {str(s.texts[names::redfordResult]), error};
}

// Paresis choice indices: the first two items of the paresis combo.
constexpr int kParesis2 = 0;
constexpr int kParesis3 = 1;
const std::string kNone = "<no error>";

TEST(Redford, DailyVolumes)
{
    struct Case {
        const char *what;
        Redford page;
        const char *shown;
    };
    // Worked example: "1 год" has a rate of 35, so 50 breaths is an excess of 15. That adds 100 at
    // 10 kg, and the case shows 2000. Detoxification adds that age's diuresis of 450, giving 2450.
    // For the adult with detoxification, 1500 + 1500 and an excess of 30 (rate 46) at 70 kg adds
    // 1400, giving 4400. An excess of 41 or more adds 2100, as 31–40 does, giving 5100.
    const Case cases[] = {
        {"1 year, 10 kg, excess 15, 39 degrees, paresis III",
         {.age = "1 год", .weight = "10", .respRate = "50", .temperature = "39 градусов", .paresis = kParesis3},
         "2000мл."},
        {"the same with detoxification",
         {.age = "1 год",
          .weight = "10",
          .respRate = "50",
          .temperature = "39 градусов",
          .paresis = kParesis3,
          .detox = true},
         "2450мл."},
        {"adult at rest, normal temperature", {.age = "Взрослый", .temperature = "Норма"}, "1500мл."},
        {"adult, detoxification, 39 degrees",
         {.age = "Взрослый", .temperature = "39 градусов", .detox = true},
         "4400мл."},
        {"adult, detoxification, 39 degrees, excess 14",
         {.age = "Взрослый", .respRate = "30", .temperature = "39 градусов", .detox = true},
         "5100мл."},
        {"adult, detoxification, excess 41 adds as 31-40 does",
         {.age = "Взрослый", .respRate = "57", .detox = true},
         "5100мл."},
        {"adult, detoxification, excess 30", {.age = "Взрослый", .respRate = "46", .detox = true}, "4400мл."},
        {"paresis II and vomiting", {.age = "Взрослый", .paresis = kParesis2, .vomiting = true}, "4300мл."},
        {"37 degrees adds no fever", {.age = "Взрослый", .temperature = "37 градусов"}, "1500мл."},
        {"38 degrees", {.age = "Взрослый", .temperature = "38 градусов"}, "2200мл."},
        {"40 degrees", {.age = "Взрослый", .temperature = "40 градусов"}, "3600мл."},
        {"41 degrees", {.age = "Взрослый", .temperature = "41 градус"}, "4300мл."},
        {"the temperature prompt adds no fever", {.age = "Взрослый"}, "1500мл."},
        {"2 years: detoxification adds 400",
         {.age = "2 года ", .weight = "12", .respRate = "30", .detox = true},
         "1750мл."},
        {"negative weight is a whole number too",
         {.age = "Взрослый", .weight = "-10", .paresis = kParesis3},
         "1100мл."},
    };
    // Every case must press without an error and show exactly the volume followed by "мл.".
    for (const Case &c : cases) {
        const auto [shown, error] = redford(c.page);
        EXPECT_EQ(error, kNone) << c.what;
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

// The tachypnoea addition by the excess over the age's rate (adult: 16),
// 10 kg: never less fluid for faster breathing.
TEST(Redford, TachypnoeaAdditionNeverFallsWithFasterBreathing)
{
    struct Case {
        int excess;
        int added;
    };
    // Boundary pairs at 10 kg: an excess up to 10 adds 0, 11–20 adds 100, 21–30 adds 200, and
    // anything from 31 up stays at 300. A negative excess (a rate of 0) adds nothing.
    const Case cases[] = {{-16, 0},  {0, 0},    {10, 0},   {11, 100}, {20, 100}, {21, 200},
                          {30, 200}, {31, 300}, {40, 300}, {41, 300}, {200, 300}};
    for (const Case &c : cases) {
        // The rate is 16 plus the excess because the adult row's rate is 16. Only weight, rate and
        // age are set, so fever, paresis and detoxification add nothing.
        const auto [shown, error] =
            redford({.age = "Взрослый", .weight = "10", .respRate = QString::number(16 + c.excess)});
        EXPECT_EQ(shown, std::to_string(1500 + c.added) + "мл.") << "excess " << c.excess;
    }
}

// Each age's base need, detoxification diuresis and respiratory rate, read
// from what the calculation adds: 1 kg, detoxification, breathing 11 above
// the age's rate adds 10.
TEST(Redford, EveryAgeRowCountsItsNeedDiuresisAndRate)
{
    struct Case {
        const char *age;
        int need, diuresis, rate;
    };
    // The rows are in redfordAgeRows() order. "2 года " keeps its trailing space because the
    // lookup compares the exact item text.
    const Case cases[] = {
        {"3 дня", 230, 20, 60},      {"10 дней", 400, 150, 45},    {"3 месяца", 750, 250, 40},
        {"9 месяцев", 950, 250, 35}, {"1 год", 1300, 450, 35},     {"2 года ", 1350, 400, 30},
        {"4 года", 1600, 600, 25},   {"6 лет", 1800, 650, 25},     {"10 лет", 2000, 800, 20},
        {"14 лет", 2200, 1000, 20},  {"Взрослый", 1500, 1500, 16},
    };
    // Equal sizes make sure that each age row is checked, and that a newly added row fails here
    // until it is listed.
    ASSERT_EQ(redfordAgeRows().size(), std::size(cases));
    for (const Case &c : cases) {
        // Breathing exactly 10 above the rate stays in the lowest band, so at 1 kg the label is
        // the base need alone.
        EXPECT_EQ(redford({.age = c.age, .weight = "1", .respRate = QString::number(c.rate + 10)}).first,
                  std::to_string(c.need) + "мл.")
            << c.age;
        // One breath more adds 10 at 1 kg, and detoxification adds the diuresis. For "1 год": 1300
        // + 450 + 10 = 1760.
        EXPECT_EQ(redford({.age = c.age, .weight = "1", .respRate = QString::number(c.rate + 11), .detox = true}).first,
                  std::to_string(c.need + c.diuresis + 10) + "мл.")
            << c.age;
    }
}

// The normal values of each age, right-aligned: weight and daily need to 13
// characters, respiratory rate and diuresis to 12 (11 for the first age),
// haematocrit to 11.
TEST(Redford, NormalValuesOfEveryAge)
{
    struct Case {
        const char *age, *weight, *need, *rate, *diuresis, *haematocrit;
    };
    const Case cases[] = {
        {"3 дня", "3 кг.", "230-300 мл.", "40-60", "20-60", "54%"},
        {"10 дней", "3.2 кг.", "400-500 мл.", "40-45", "150-200", "49%"},
        {"3 месяца", "5.4 кг.", "750-850 мл.", "35-40", "250-360", "36%"},
        {"9 месяцев", "7.3 кг.", "950-1100 мл.", "30-35", "250-450", "35%"},
        {"1 год", "10 кг.", "1300-1500 мл.", "30-35", "450-500", "35%"},
        {"2 года ", "12 кг.", "1350-1500 мл.", "25-30", "450-600", "36%"},
        {"4 года", "16 кг.", "1600-1800 мл.", "25", "600-700", "37%"},
        {"6 лет", "20 кг.", "1800-2000 мл.", "25", "650-1000", "38%"},
        {"10 лет", "30 кг.", "2000-2500 мл.", "20", "800-1000", "39%"},
        {"14 лет", "45 кг.", "2200-2700 мл.", "18-20", "1000-1400", "39%"},
        {"Взрослый", "70 кг.", "1500-2500 мл.", "16", "1400-1800", "42%"},
    };
    // Right-aligns the text by prepending spaces up to the width. The width is counted in QString
    // characters, so each Cyrillic letter counts once, not as its UTF-8 bytes.
    const auto pad = [](const char *text, int width) {
        const QString t = QString::fromUtf8(text);
        return str(QString(width - t.size(), u' ') + t);
    };
    ASSERT_EQ(redfordAgeRows().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        const AgeRow &row = redfordAgeRows()[i];
        EXPECT_EQ(str(row.item), c.age);
        // Only the first age row, "3 дня", pads rate and diuresis to 11 instead of 12.
        const int narrow = i == 0 ? 11 : 12;
        // normalValueTexts yields field–text pairs in a fixed order: weight, need, rate, diuresis,
        // haematocrit.
        const std::vector<FieldText> texts = normalValueTexts(row);
        ASSERT_EQ(texts.size(), 5u);
        // The expected widths are 13 for weight and need, the row's narrow width for rate and
        // diuresis, and 11 for haematocrit, matched in the same order.
        const std::pair<QString, std::string> expected[] = {
            {names::normalWeight, pad(c.weight, 13)},           {names::normalNeed, pad(c.need, 13)},
            {names::normalRespRate, pad(c.rate, narrow)},       {names::normalDiuresis, pad(c.diuresis, narrow)},
            {names::normalHaematocrit, pad(c.haematocrit, 11)},
        };
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(str(texts[k].field), expected[k].first.toStdString()) << c.age;
            EXPECT_EQ(str(texts[k].text), expected[k].second) << c.age;
        }
    }
}

// The age must be chosen before anything is read or written; then the
// fields are read weight first.
TEST(Redford, AgeFirstThenWholeNumbersThenA32BitResult)
{
    struct Case {
        const char *what;
        Redford page;
        const char *error;
    };
    // Order of checks: "no age" has a garbage weight but still reports the age. "The weight
    // prompt" has both fields invalid but names the weight, so the weight is read before the rate.
    const Case cases[] = {
        {"no age", {.weight = "x"}, "Выберите возраст!"},
        {"the weight prompt",
         {.age = "1 год", .weight = "Масса тела:", .respRate = "Введите ЧДД:"},
         "'Масса тела:' is not a valid integer value"},
        {"a decimal weight", {.age = "1 год", .weight = "70,5"}, "'70,5' is not a valid integer value"},
        {"the rate prompt",
         {.age = "1 год", .respRate = "Введите ЧДД:"},
         "'Введите ЧДД:' is not a valid integer value"},
        {"a volume past 32 bits",
         {.age = "Взрослый", .weight = "2147483647", .paresis = kParesis3},
         "Integer overflow"},
    };
    for (const Case &c : cases) {
        const auto [shown, error] = redford(c.page);
        EXPECT_EQ(error, c.error) << c.what;
        // Every refusal leaves the result label at "old"; nothing is written part way.
        EXPECT_EQ(shown, "old") << c.what;
    }
    // The total is summed in 64 bits, then refused: no wrap-around to a
    // plausible-looking volume.
    EXPECT_EQ(redford({.age = "Взрослый", .weight = "-60000000", .respRate = "16", .paresis = kParesis3}).second,
              "Integer overflow");
    // Index 10 is the adult row "Взрослый". The 64-bit total of 2400001500 exceeds 2147483647,
    // which is why the press above reports an overflow for the same inputs.
    EXPECT_EQ(redfordTotal({.age = 10, .weight = 60000000, .respRate = 16, .paresis = kParesis3}), 2400001500LL);
}

// ---------------------------------------------------------------------------
// Burns

const QString kAdultResults[] = {names::evansDay, names::evansColloids, names::evansCrystalloids, names::evansGlucose,
                                 names::moore48h, names::mooreFirst12h, names::mooreNext12h,      names::mooreNext24h};

TEST(Burns, AdultsAfterEvansAndMoore)
{
    struct Case {
        const char *weight, *percent;
        const char *error;
        std::vector<std::string> shown;
    };
    const std::vector<std::string> old(8, "old");
    // Worked example for 70 kg and 20 %: colloids and crystalloids are each 70 × 20 = 1400, and
    // with 2000 of glucose the day is 4800. Moore's 48 hours are 70 × 100 + 2500 = 9500. Each
    // later 12 hours are 70 × 25 = 1750, and the first 12 hours take the rest, 6000.
    const Case cases[] = {
        {"65", "35", "", {"6550", "2275", "2275", "2000мл", "9000", "5750", "1625", "1625"}},
        {"70", "20", "", {"4800", "1400", "1400", "2000мл", "9500", "6000", "1750", "1750"}},
        {"7", "1", "", {"2014", "7", "7", "2000мл", "3200", "2850", "175", "175"}},
        {"70", "0", "", {"2000", "0", "0", "2000мл", "9500", "6000", "1750", "1750"}},
        // Evans counts burns over 50 % as 50 %; Moore does not read the burn.
        {"70", "50", "", {"9000", "3500", "3500", "2000мл", "9500", "6000", "1750", "1750"}},
        {"70", "51", "", {"9000", "3500", "3500", "2000мл", "9500", "6000", "1750", "1750"}},
        {"70", "80", "", {"9000", "3500", "3500", "2000мл", "9500", "6000", "1750", "1750"}},
        {"70,5", "20", "'70,5' is not a valid integer value", old},
        {"", "x", "'' is not a valid integer value", old},
        // 30000000 × 100 does not fit: nothing is written, not even Evans.
        {"30000000", "80", "Integer overflow", old},
        // Moore's 48 hours do not fit though Evans's day does.
        {"25000000", "1", "Integer overflow", old},
        // Twice the percent times the weight passes even 64 bits.
        {"-2147483648", "-2147483648", "Integer overflow", old},
    };
    // Each case starts from a fresh surface with all eight results set to "old", so even one
    // partial write shows up.
    for (const Case &c : cases) {
        MapSurface s;
        s.texts = {{names::adultWeight, c.weight}, {names::adultPercent, c.percent}};
        for (const QString &name : kAdultResults)
            s.texts[name] = "old";
        const std::string error = errorOf([&] { tes::calc::press(adultBurnsPress(), s); });
        // An empty error string in a case means that the press must complete.
        EXPECT_EQ(error, *c.error ? c.error : kNone) << c.weight << " kg";
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(str(s.texts[kAdultResults[i]]), c.shown[i])
                << c.weight << " kg, " << kAdultResults[i].toStdString();
    }
}

// The order matches each child case's shown vector.
const QString kChildResults[] = {names::darrowDay, names::darrowColloids, names::darrowCrystalloids,
                                 names::darrowFirst8h, names::darrowNext16h};

TEST(Burns, ChildrenAfterDarrow)
{
    struct Case {
        const char *what;
        int age;
        const char *weight, *percent;
        const char *error;
        std::vector<std::string> shown;
    };
    const std::vector<std::string> old(5, "old");
    // Worked example: age index 1 is "2 года", with a need of 1450. The day is 1450 + 2 × 13 × 9 =
    // 1684, colloids are its third (561), and the first 8 hours and the next 16 hours each get
    // half (842).
    const Case cases[] = {
        {"2 years (1450 ml), 13 kg, 9%", 1, "13", "9", "", {"1684", "561", "1122", "842", "842"}},
        {"4 years, 16 kg, 10%", 2, "16", "10", "", {"2020", "673", "1346", "1010", "1010"}},
        {"T × 2 does not fit 32 bits, its third does",
         0,
         "749999300",
         "1",
         "",
         {"1500000000", "500000000", "1000000000", "750000000", "750000000"}},
        {"a day volume past 32 bits", 5, "1073741823", "1", "Integer overflow", old},
        {"a day volume past 64 bits", 0, "-2147483648", "-2147483648", "Integer overflow", old},
        {"no age", -1, "13", "9", "Выберите возраст!", old},
        {"the percent is read before the weight", 1,
         "Масса тела:", "% ожога:", "'% ожога:' is not a valid integer value", old},
        {"a decimal weight", 1, "16,5", "10", "'16,5' is not a valid integer value", old},
    };
    for (const Case &c : cases) {
        MapSurface s;
        // The age is a raw choice index into childAges(); -1 is the prompt.
        s.texts = {{names::childWeight, c.weight}, {names::childPercent, c.percent}};
        s.choices = {{names::childAge, c.age}};
        for (const QString &name : kChildResults)
            s.texts[name] = "old";
        const std::string error = errorOf([&] { tes::calc::press(childBurnsPress(), s); });
        EXPECT_EQ(error, *c.error ? c.error : kNone) << c.what;
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(str(s.texts[kChildResults[i]]), c.shown[i]) << c.what << ", " << kChildResults[i].toStdString();
    }
}

TEST(Burns, ChildrensPhysiologicalNeedByAge)
{
    // Same order as childAges(). Index 1's 1450 is the need used by the first Darrow case.
    const std::pair<const char *, const char *> expected[] = {{"1 год", "1400мл"},  {"2 года", "1450мл"},
                                                              {"4 года", "1700мл"}, {"6 лет", "1900мл"},
                                                              {"10 лет", "2200мл"}, {"14 лет", "2500мл"}};
    // Equal sizes keep each child age row covered.
    ASSERT_EQ(childAges().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(str(childAges()[i].item), expected[i].first);
        // childNeedText formats the need with the "мл" suffix and no space.
        EXPECT_EQ(str(childNeedText(childAges()[i].need)), expected[i].second);
    }
}

} // namespace
