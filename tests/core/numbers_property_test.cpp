// Number texts and reading checked by properties over many random values,
// with a comma and with a point.

#include "framework/core/errors.h"
#include "framework/core/numbers.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tes {
namespace {

// Doubles over the whole range the program shows, both signs.
double randomValue(std::mt19937_64 &rng)
{
    // The mantissa lies in [1, 10) and the power in 10^-12 to 10^18, so magnitudes run from 1e-12
    // to just under 1e19. For example, mantissa 2.5 with exponent -7 gives 2.5e-7. This range
    // crosses both points where generalText switches between fixed and scientific notation.
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 18);
    std::uniform_int_distribution<int> sign(0, 1);
    const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
    return sign(rng) ? -v : v;
}

// The test parameter is the decimal separator. INSTANTIATE_TEST_SUITE_P below runs every property
// once with a comma and once with a point.
class NumberProperties : public ::testing::TestWithParam<char16_t> {};

TEST_P(NumberProperties, GeneralTextReadsBackToItsValue)
{
    const QChar sep = GetParam();
    // A fixed seed makes each run draw the same 20000 values, so a failure repeats. ASSERT stops
    // at the first bad value, and the streamed text shows what was written.
    std::mt19937_64 rng(20261213);
    for (int i = 0; i < 20000; ++i) {
        const double v = randomValue(rng);
        const QString text = generalText(v, sep);
        // The value read back must match within a relative 1e-14. The other separator may never
        // appear, even in scientific texts, whose exponent mark is a letter.
        const double back = readFloat(text, sep);
        // Fifteen significant digits shown.
        ASSERT_NEAR(back, v, std::abs(v) * 1e-14) << text.toStdString();
        ASSERT_FALSE(text.contains(sep == u',' ? u'.' : u',')) << text.toStdString();
    }
}

TEST_P(NumberProperties, FixedTextReadsBackWithinItsLastDigit)
{
    const QChar sep = GetParam();
    std::mt19937_64 rng(7);
    // Values within ±1e6 have at most seven integer digits, well under the precision of 15.
    // fixedText therefore stays in fixed notation, and the separator check below always applies.
    std::uniform_real_distribution<double> values(-1e6, 1e6);
    std::uniform_int_distribution<int> decimals(0, 4);
    for (int i = 0; i < 20000; ++i) {
        const double v = values(rng);
        const int d = decimals(rng);
        const QString text = fixedText(v, 15, d, sep);
        // The text is rounded once to d decimals, so it may differ by up to half a unit in its
        // last place. For d = 2 that is 0.005, and the 1e-9 factor allows for binary noise.
        const double back = readFloat(text, sep);
        // Rounded once to d decimals: within half a unit of the last digit.
        ASSERT_LE(std::abs(back - v), 0.5 * std::pow(10.0, -d) * (1 + 1e-9)) << text.toStdString();
        const qsizetype dot = text.indexOf(sep);
        // For d = 0 both sides reduce to -1 == dot, so no separator may appear. Otherwise the
        // digits after the separator must number exactly d: "12,50" has size 5 and dot 2, giving 5
        // - 2 - 1 = 2.
        ASSERT_EQ(d == 0 ? -1 : text.size() - dot - 1, d == 0 ? dot : d) << text.toStdString();
    }
}

TEST_P(NumberProperties, ReadingRejectsWhatIsNotAPlainNumber)
{
    const QChar sep = GetParam();
    // Texts are built from the separator under test, so "1" + s + "5abc" fails on its letters and
    // not on a foreign separator.
    const QString s(sep);
    const QStringList rejected = {"inf",      "-inf",  "nan",        "NaN",
                                  "infinity", "0x1p3", "0x10",       "1" + s + "5abc",
                                  "12 мл",    "1 000", "1\u00A0000", "1" + s + "2" + s + "3",
                                  "",         " ",     "+",          "-",
                                  "e5",       "1e",    "--1",        "1-",
                                  "١٢",       "1_000"};
    // Each text must fail both readers, and each message must quote the text unchanged.
    // ADD_FAILURE is non-fatal, so every accepted text is reported. An exception other than
    // AppError escapes the try and fails the test.
    for (const QString &text : rejected) {
        try {
            readFloat(text, sep);
            ADD_FAILURE() << "accepted \"" << text.toStdString() << "\"";
        } catch (const AppError &e) {
            EXPECT_EQ(e.text(), QStringLiteral("'%1' is not a valid floating point value").arg(text));
        }
        try {
            readInt(text);
            ADD_FAILURE() << "accepted \"" << text.toStdString() << "\" as an integer";
        } catch (const AppError &e) {
            EXPECT_EQ(e.text(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
}

// The name generator gives each instance the suffix "comma" or "point".
INSTANTIATE_TEST_SUITE_P(Separators, NumberProperties, ::testing::Values(u',', u'.'),
                         [](const auto &info) { return info.param == u',' ? "comma" : "point"; });

TEST(ErrorTexts, AreTheProgramsOwnWithTheFullStopRule)
{
    EXPECT_EQ(errtext::kDivByZero, "Floating point division by zero");
    EXPECT_EQ(errtext::kInvalidOp, "Invalid floating point operation");
    EXPECT_EQ(errtext::kOverflow, "Floating point overflow");
    // withFullStop appends a full stop to a message that ends in a letter. It leaves one ending in
    // an exclamation mark as it is.
    EXPECT_EQ(withFullStop(errtext::kInvalidOp), "Invalid floating point operation.");
    EXPECT_EQ(withFullStop("Выберите пол!"), "Выберите пол!");
    EXPECT_EQ(withFullStop("'1,5' is not a valid integer value"), "'1,5' is not a valid integer value.");
}

} // namespace
} // namespace tes
