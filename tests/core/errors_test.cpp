// Error texts, the full stop of the message box and checked arithmetic.

#include "framework/core/errors.h"
#include "tests/core/test_util.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using tes::AppError;

using tes::test::errorOf;
using tes::test::str;

// These are the non-finite inputs: checked reports infinity as overflow and NaN as an invalid
// operation.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The expected messages are spelled out here and matched to the errtext constants once in
// FloatTexts, so the other tests compare against plain strings.
const char kDivByZero[] = "Floating point division by zero";
const char kInvalid[] = "Invalid floating point operation";
const char kOverflow[] = "Floating point overflow";

TEST(AppError, CarriesItsTextAlsoAsWhat)
{
    // what() is expected to give the same UTF-8 bytes as text(), Cyrillic included.
    const AppError e(QStringLiteral("Ошибка ввода"));
    EXPECT_EQ(str(e.text()), "Ошибка ввода");
    EXPECT_STREQ(e.what(), "Ошибка ввода");
}

TEST(ErrorTexts, ConversionTextsQuoteTheText)
{
    // The text is put between single quotes as it is, decimal comma or point included; an empty
    // text gives ''.
    EXPECT_EQ(str(tes::errtext::notInteger(QStringLiteral("45,5"))), "'45,5' is not a valid integer value");
    EXPECT_EQ(str(tes::errtext::notFloat(QStringLiteral("70.5"))), "'70.5' is not a valid floating point value");
    EXPECT_EQ(str(tes::errtext::notFloat(QString())), "'' is not a valid floating point value");
    // A text that itself looks like a placeholder is kept as it is.
    EXPECT_EQ(str(tes::errtext::notInteger(QStringLiteral("%1%2"))), "'%1%2' is not a valid integer value");
}

TEST(ErrorTexts, FloatTexts)
{
    EXPECT_EQ(str(tes::errtext::kDivByZero), kDivByZero);
    EXPECT_EQ(str(tes::errtext::kInvalidOp), kInvalid);
    EXPECT_EQ(str(tes::errtext::kOverflow), kOverflow);
}

TEST(WithFullStop, AppendedOnlyAfterCharactersAboveTheFullStop)
{
    struct Case {
        const char *text; // UTF-8
        const char *shown;
    };
    // A full stop is added only when the last character's code is above that of '.'. Letters,
    // digits, '/' and '?' get one, while '-', ',', '!', ')', the apostrophe, a space and '.'
    // itself do not. An empty text stays empty.
    const Case cases[] = {
        {"", ""},
        {"abc", "abc."},
        {"abc.", "abc."},
        {"abc!", "abc!"},
        {"abc,", "abc,"},
        {"abc ", "abc "},
        {"abc-", "abc-"},  // '-' is just below '.'
        {"abc/", "abc/."}, // '/' is just above '.'
        {"abc)", "abc)"},
        {"abc'", "abc'"},
        {"abc?", "abc?."},
        {"12", "12."},
        {"ошибка", "ошибка."},
        {"Floating point division by zero", "Floating point division by zero."},
        {"Invalid floating point operation", "Invalid floating point operation."},
        {"Floating point overflow", "Floating point overflow."},
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(str(tes::withFullStop(QString::fromUtf8(c.text))), c.shown);
    }
}

TEST(Checked, PassesFiniteValuesAndRaisesOnOthers)
{
    EXPECT_EQ(tes::checked(1.5), 1.5);
    // -0.0 compares equal to 0.0, so its sign is not checked here. denorm_min shows that subnormal
    // values count as finite and pass.
    EXPECT_EQ(tes::checked(-0.0), 0.0);
    EXPECT_EQ(tes::checked(std::numeric_limits<double>::max()), std::numeric_limits<double>::max());
    EXPECT_EQ(tes::checked(std::numeric_limits<double>::denorm_min()), std::numeric_limits<double>::denorm_min());

    // volatile makes the products be computed at run time from a read value. 1e308 × 10 exceeds
    // the largest double, so the result is infinite and is reported as overflow for either sign.
    volatile double big = 1e308;
    EXPECT_EQ(errorOf([&] { tes::checked(big * 10.0); }), kOverflow);
    EXPECT_EQ(errorOf([&] { tes::checked(-big * 10.0); }), kOverflow);
    EXPECT_EQ(errorOf([] { tes::checked(kInf); }), kOverflow);
    EXPECT_EQ(errorOf([] { tes::checked(kNaN); }), kInvalid);
}

TEST(Fdiv, Results)
{
    struct Case {
        double num;
        double den;
        double quotient;
    };
    const Case cases[] = {
        {6.0, 3.0, 2.0}, {1.0, 4.0, 0.25},     {-1.0, 8.0, -0.125},
        {0.0, 5.0, 0.0}, {1e-300, 1e300, 0.0}, // underflow is not an error
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.num << " / " << c.den);
        EXPECT_EQ(tes::fdiv(c.num, c.den), c.quotient);
    }
}

TEST(Fdiv, Errors)
{
    struct Case {
        double num;
        double den;
        const char *error;
    };
    const Case cases[] = {
        {1.0, 0.0, kDivByZero},    {-1.0, 0.0, kDivByZero},    {1.0, -0.0, kDivByZero},
        {1e-300, 0.0, kDivByZero}, {0.0, 0.0, kInvalid},       {-0.0, 0.0, kInvalid},
        {0.0, -0.0, kInvalid},     {1e308, 1e-308, kOverflow}, {-1e308, 0.1, kOverflow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.num << " / " << c.den);
        EXPECT_EQ(errorOf([&] { tes::fdiv(c.num, c.den); }), c.error);
    }
}

TEST(Fsqrt, RootOrInvalid)
{
    EXPECT_EQ(tes::fsqrt(4.0), 2.0);
    EXPECT_EQ(tes::fsqrt(0.0), 0.0);
    EXPECT_EQ(tes::fsqrt(2.25), 1.5);
    EXPECT_EQ(errorOf([] { tes::fsqrt(-1.0); }), kInvalid);
    // Any negative argument is invalid, even one as small as -1e-300.
    EXPECT_EQ(errorOf([] { tes::fsqrt(-1e-300); }), kInvalid);
    EXPECT_EQ(errorOf([] { tes::fsqrt(kNaN); }), kInvalid);
}

TEST(Fln, LogarithmOrInvalid)
{
    EXPECT_EQ(tes::fln(1.0), 0.0);
    EXPECT_DOUBLE_EQ(tes::fln(std::exp(2.0)), 2.0);
    // The logarithm of zero is reported as invalid, not as division by zero or overflow.
    EXPECT_EQ(errorOf([] { tes::fln(0.0); }), kInvalid);
    EXPECT_EQ(errorOf([] { tes::fln(-1.0); }), kInvalid);
    EXPECT_EQ(errorOf([] { tes::fln(kNaN); }), kInvalid);
}

TEST(Fexp, ExponentialOrOverflow)
{
    EXPECT_EQ(tes::fexp(0.0), 1.0);
    EXPECT_DOUBLE_EQ(tes::fexp(1.0), std::exp(1.0));
    // exp(-1000) underflows to 0 and is accepted, while exp(1000) is too large and is reported as
    // overflow.
    EXPECT_EQ(tes::fexp(-1000.0), 0.0);
    EXPECT_EQ(errorOf([] { tes::fexp(1000.0); }), kOverflow);
    EXPECT_EQ(errorOf([] { tes::fexp(kNaN); }), kInvalid);
}

} // namespace
