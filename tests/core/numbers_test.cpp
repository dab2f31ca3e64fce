// Number texts and reading texts back into numbers.

#include "framework/core/errors.h"
#include "framework/core/numbers.h"
#include "tests/core/test_util.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using tes::AppError;

using tes::test::errorOf;
using tes::test::str;

// "'text" followed by the rest of a conversion error text.
std::string quoted(const char *text, const char *rest)
{
    // Builds the expected conversion error. The leading apostrophe comes first, then the text as
    // given, then the rest, which opens with the closing apostrophe. For example, quoted("70.5",
    // "' is not a valid floating point value") gives "'70.5' is not a valid floating point value".
    std::string out(1, '\'');
    out.append(text);
    out.append(rest);
    return out;
}

// The same text written with another decimal separator.
std::string withSeparator(std::string text, char sep)
{
    // Every comma is replaced. This works because each table text uses a comma only as its decimal
    // separator, so the tables written with a comma serve both separators.
    for (char &c : text) {
        if (c == ',')
            c = sep;
    }
    return text;
}

// The infinity and NaN constants feed the tests that expect the overflow and invalid-operation
// errors.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Pins the default locale for a test and puts the previous one back.
class LocaleTest : public ::testing::Test {
protected:
    // saved_ is a default-constructed QLocale, taken from the default before the test body changes
    // it. Putting it back keeps a later test from inheriting the Russian or C locale.
    void TearDown() override { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

// ---------------------------------------------------------------- intText

TEST(IntText, DigitsWithLeadingMinus)
{
    struct Case {
        long long value;
        const char *text;
    };
    // The extremes pin that both ends of long long print in full, LLONG_MIN included, whose
    // magnitude has no positive long long.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {-7, "-7"},
        {1234567, "1234567"}, // no grouping
        {-1000, "-1000"},
        {LLONG_MAX, "9223372036854775807"},
        {LLONG_MIN, "-9223372036854775808"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(str(tes::intText(c.value)), c.text);
    }
}

// ------------------------------------------------------------ generalText

struct GeneralCase {
    double value;
    const char *text; // written with a comma
};

// The table pins the general form. It shows up to 15 significant digits with trailing zeros
// dropped and no grouping, and negative zero prints as "0". It is fixed from 1e-4 up to below 1e15
// and otherwise scientific, with "E", no plus sign and no exponent padding. Rounding to 15 digits
// comes before the choice of form: 999999999999999.9 becomes 1e15 and so prints "1E15".
const GeneralCase kGeneralCases[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {1.0, "1"},
    {-1.0, "-1"},
    {0.5, "0,5"},
    {-0.5, "-0,5"},
    {100.0, "100"},
    {12.5, "12,5"},
    {-123.456, "-123,456"},
    {1234567.25, "1234567,25"}, // no grouping of thousands
    {1.0 / 3.0, "0,333333333333333"},
    {2.0 / 3.0, "0,666666666666667"},
    {-2.0 / 3.0, "-0,666666666666667"},
    {0.1 + 0.2, "0,3"},      // binary noise beyond 15 digits is dropped
    {0.285 * 100.0, "28,5"}, // 28.499999999999996
    {1.005, "1,005"},
    // Lower end of fixed notation: 1e-4 is fixed, below it scientific.
    {0.0001, "0,0001"},
    {-0.0001, "-0,0001"},
    {0.00012345, "0,00012345"},
    {0.00001, "1E-5"},
    {-0.00001, "-1E-5"},
    {0.000099999, "9,9999E-5"},
    {9.99999999999999999e-5, "0,0001"}, // rounds up to 1e-4 first
    {1.5e-7, "1,5E-7"},
    {-1.5e-7, "-1,5E-7"},
    {1.25e-100, "1,25E-100"},
    {5e-324, "4,94065645841247E-324"}, // smallest subnormal
    // Upper end: below 1e15 fixed, from 1e15 scientific.
    {999999999999999.0, "999999999999999"},
    {-999999999999999.0, "-999999999999999"},
    {99999999999999.9, "99999999999999,9"},
    {999999999999999.9, "1E15"}, // rounds to 15 digits, then reaches 1e15
    {1e15, "1E15"},
    {-1e15, "-1E15"},
    {123456789012345678.0, "1,23456789012346E17"},
    {1e20, "1E20"},
    {2.5e20, "2,5E20"},
    {DBL_MAX, "1,79769313486232E308"},
};

TEST(GeneralText, CommaSeparator)
{
    for (const GeneralCase &c : kGeneralCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(str(tes::generalText(c.value, u',')), c.text);
    }
}

TEST(GeneralText, PointSeparator)
{
    for (const GeneralCase &c : kGeneralCases) {
        SCOPED_TRACE(c.text);
        // The point run reuses the comma table through withSeparator, so both separators are held
        // to the same digits.
        EXPECT_EQ(str(tes::generalText(c.value, u'.')), withSeparator(c.text, '.'));
    }
}

TEST(GeneralText, InfinityAndNaNRaise)
{
    // Infinity of either sign raises the overflow text, while NaN raises the invalid-operation
    // text instead of producing a string.
    EXPECT_EQ(errorOf([] { tes::generalText(kInf, u','); }), "Floating point overflow");
    EXPECT_EQ(errorOf([] { tes::generalText(-kInf, u','); }), "Floating point overflow");
    EXPECT_EQ(errorOf([] { tes::generalText(kNaN, u','); }), "Invalid floating point operation");
}

// -------------------------------------------------------------- fixedText

struct FixedCase {
    double value;
    int precision;
    int decimals;
    const char *text; // written with a comma
};

// fixedText(value, precision, decimals, sep) rounds once to the given decimals, with ties away
// from zero judged on the decimal digits. That is why 1.005 gives "1,01", though its double lies
// just below 1.005. Precision caps the significant digits, even after the separator. A result that
// rounds to zero loses its sign: -0.04 gives "0,0". More integer digits than precision switch to
// scientific form, with the exponent padded to the decimals count only when that count is 1 to 4.
// So 1234567 at 5/3 gives "1,2346E006".
const FixedCase kFixedCases[] = {
    // The reference examples of the fixed form.
    {123.456, 4, 2, "123,50"},
    {2.25, 5, 1, "2,3"},
    {-0.04, 5, 1, "0,0"},
    {12345.6, 5, 1, "12346,0"},
    {1040.0, 3, 1, "1,04E3"},
    {100000.0, 5, 1, "1E5"},
    {1234567.0, 5, 2, "1,2346E06"},
    // Ties go away from zero, decided on the decimal digits.
    {22.5, 5, 0, "23"},
    {-22.5, 5, 0, "-23"},
    {-2.25, 5, 1, "-2,3"},
    {1.005, 5, 2, "1,01"},       // 1.00499999999999989...
    {1.45, 5, 1, "1,5"},         // 1.4499999999999999556
    {2.675, 5, 2, "2,68"},       // 2.67499999999999982
    {0.285 * 100.0, 5, 0, "29"}, // 28.499999999999996
    {0.05, 5, 1, "0,1"},
    {-0.05, 5, 1, "-0,1"},
    {0.5, 5, 0, "1"},
    {2.24999, 5, 1, "2,2"},
    // Rounding below the first significant digit.
    {0.06, 5, 1, "0,1"},
    {0.04, 5, 1, "0,0"},
    {0.4, 5, 0, "0"},
    {-0.4, 5, 0, "0"},
    {0.004, 5, 2, "0,00"},
    {1e-10, 5, 2, "0,00"},
    {-1e-10, 5, 2, "0,00"},
    // Carry into a new digit.
    {9.99, 5, 1, "10,0"},
    {-9.99, 5, 1, "-10,0"},
    {0.96, 5, 1, "1,0"},
    {99999.9, 5, 0, "1E5"},
    {99999.5, 5, 0, "1E5"},
    {999.6, 3, 1, "1E3"},
    // Zero and padding with zeros.
    {0.0, 5, 2, "0,00"},
    {-0.0, 5, 2, "0,00"},
    {0.0, 5, 0, "0"},
    {-2.0, 5, 1, "-2,0"},
    {7.0, 3, 4, "7,0000"},
    {0.5, 5, 3, "0,500"},
    // The precision limits the digits kept after the separator as well.
    {3.14159265, 3, 4, "3,1400"},
    {0.00012345, 3, 5, "0,00012"},
    {0.000125, 4, 5, "0,00013"},
    {12.3456, 4, 3, "12,350"},
    // Exactly P integer digits stays fixed; one more goes scientific.
    {12345.0, 5, 2, "12345,00"},
    {-12345.4, 5, 0, "-12345"},
    {123456.0, 5, 0, "1,2346E5"},
    {-123456.0, 5, 1, "-1,2346E5"},
    {123456.0, 6, 0, "123456"},
    // The exponent is padded to D digits for D from 1 to 4 only.
    {1234567.0, 5, 1, "1,2346E6"},
    {1234567.0, 5, 3, "1,2346E006"},
    {1234567.0, 5, 4, "1,2346E0006"},
    {1234567.0, 5, 5, "1,2346E6"},
    {1e15, 5, 2, "1E15"},
    {1e20, 3, 3, "1E020"},
    {DBL_MAX, 5, 1, "1,7977E308"},
};

TEST(FixedText, CommaSeparator)
{
    for (const FixedCase &c : kFixedCases) {
        // The trace names value, precision and decimals, since several cases share a value.
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.precision << "/" << c.decimals);
        EXPECT_EQ(str(tes::fixedText(c.value, c.precision, c.decimals, u',')), c.text);
    }
}

TEST(FixedText, PointSeparator)
{
    for (const FixedCase &c : kFixedCases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.precision << "/" << c.decimals);
        EXPECT_EQ(str(tes::fixedText(c.value, c.precision, c.decimals, u'.')), withSeparator(c.text, '.'));
    }
}

TEST(FixedText, InfinityAndNaNRaise)
{
    // Non-finite input raises the same errors as in generalText, whatever the precision and
    // decimals.
    EXPECT_EQ(errorOf([] { tes::fixedText(kInf, 5, 1, u','); }), "Floating point overflow");
    EXPECT_EQ(errorOf([] { tes::fixedText(-kInf, 5, 1, u','); }), "Floating point overflow");
    EXPECT_EQ(errorOf([] { tes::fixedText(kNaN, 5, 1, u','); }), "Invalid floating point operation");
}

// -------------------------------------------------------------- readFloat

struct ReadCase {
    const char *text; // UTF-8
    double value;
};

TEST(ReadFloat, AcceptedWithComma)
{
    // Accepted forms include surrounding blanks, a leading plus, a missing integer or fraction
    // part and an exponent in either case with a sign. Comparison is exact, so "0,1" must give the
    // same double as the literal. A text slightly above DBL_MAX within rounding reaches DBL_MAX,
    // so a generalText of DBL_MAX reads back. Values too small for a double become zero and raise
    // no error.
    const ReadCase cases[] = {
        {"70,5", 70.5},
        {"0,1", 0.1}, // converted exactly: the same double as the literal
        {"  70,5  ", 70.5},
        {"\t12\n", 12.0},
        {"-2,25", -2.25},
        {"+3", 3.0},
        {"0", 0.0},
        {"007", 7.0},
        {",5", 0.5},
        {"5,", 5.0},
        {"1E3", 1000.0},
        {"1e+2", 100.0},
        {"1,5e-3", 0.0015},
        {"-1,5E-3", -0.0015},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"2,2250738585072014e-308", DBL_MIN},
        {"1,7976931348623157e308", DBL_MAX},
        {"1,79769313486232E308", DBL_MAX}, // the largest double as written: rounded up past it
        {"-1,797693134862320E308", -DBL_MAX},
        {"1e-400", 0.0}, // too small for a double: zero
        {"1e-99999999999999999999", 0.0},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tes::readFloat(QString::fromUtf8(c.text), u','), c.value);
    }
}

TEST(ReadFloat, AcceptedWithPoint)
{
    // With a point as separator the same loose forms hold: ".25", "3." and a bare exponent.
    const ReadCase cases[] = {
        {"70.5", 70.5}, {"-0.04", -0.04}, {".25", 0.25}, {"3.", 3.0}, {"1.5E2", 150.0},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tes::readFloat(QString::fromUtf8(c.text), u'.'), c.value);
    }
}

TEST(ReadFloat, NegativeZeroReadsAsZero) { EXPECT_EQ(tes::readFloat(QStringLiteral("-0"), u','), 0.0); }

struct RejectCase {
    const char *text; // UTF-8
    char16_t sep;
};

TEST(ReadFloat, RejectedTextsNameTheOriginalText)
{
    // A rejected text appears in the message exactly as given, blanks included. The other
    // separator is rejected, not reinterpreted. Group separators, a second separator, infinities,
    // NaN, hex, dangling exponents, doubled signs, trailing units and non-ASCII digits are all
    // rejected the same way.
    const RejectCase cases[] = {
        {"", u','},
        {"   ", u','},
        {"70.5", u','}, // the other separator
        {"70,5", u'.'},
        {" 70.5 ", u','}, // the message keeps the blanks
        {"1 000", u','},
        {"1\u00a0000", u','}, // Russian group separator
        {"1.000,5", u','},
        {"1,2,3", u','},
        {"inf", u','},
        {"-inf", u','},
        {"Infinity", u','},
        {"nan", u','},
        {"NaN", u'.'},
        {"0x1A", u','},
        {"0x1p3", u'.'},
        {"1e", u','},
        {"1e+", u','},
        {"e5", u','},
        {",e5", u','},
        {"-", u','},
        {"+", u','},
        {",", u','},
        {"--1", u','},
        {"+-1", u','},
        {"12a", u','},
        {"1 5", u','},
        {"1e5,5", u','},
        {"1,5 e3", u','},
        {"\u0661\u0662", u','}, // Arabic-Indic digits
        {"\uff11\uff12", u','}, // fullwidth digits
        {"7,5\u00b0", u','},
    };
    for (const RejectCase &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(errorOf([&] { tes::readFloat(text, c.sep); }),
                  quoted(c.text, "' is not a valid floating point value"));
    }
}

TEST(ReadFloat, OutOfRangeRaisesOverflow)
{
    // Values beyond DBL_MAX after rounding raise the overflow text, not the invalid-value text.
    // "1,797693134862321E308" overflows where "1,79769313486232E308" was accepted, and
    // "0,0000001e316" overflows because the shift and the exponent combine to 1e309.
    const char *const texts[] = {
        "1e309",
        "-1e400",
        "1,8e308",
        "1,797693134862321E308",
        "1e99999999999999999999",
        "0,0000001e316",
        "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorOf([&] { tes::readFloat(QString::fromUtf8(text), u','); }), "Floating point overflow");
    }
}

// Texts of thousands of characters, as a paste may bring: the value is that
// of all their digits, up to the largest double written out in full.
TEST(ReadFloat, LongTextsReadByAllTheirDigits)
{
    // Leading zeros, zeros after the separator and huge exponents must offset each other exactly.
    // For example, "0," + 4000 zeros + "25e4001" is 2.5e-4001 × 1e4001 = 2.5. largest is
    // 179769313486232 followed by 294 zeros, a 309-digit integer that reads as DBL_MAX.
    const QString zeros = QString(4000, u'0');
    const QString largest = QStringLiteral("179769313486232") + QString(294, u'0'); // 309 digits
    const struct {
        QString text;
        // An empty optional marks a case that must raise the overflow error instead of returning a
        // value.
        std::optional<double> value; // none: the overflow error
    } cases[] = {
        {zeros + QStringLiteral("70,5"), 70.5},
        {QStringLiteral("0,") + zeros + QStringLiteral("1"), 0.0}, // 1e-4001: too small, zero
        {QStringLiteral("1") + zeros + QStringLiteral("e-4000"), 1.0},
        {QStringLiteral("0,") + zeros + QStringLiteral("25e4001"), 2.5},
        {QStringLiteral("0,") + zeros + QStringLiteral("1e4309"), 1e308},
        {QStringLiteral("0,") + zeros + QStringLiteral("1e4310"), std::nullopt}, // 1e309
        {largest, DBL_MAX},
        {QStringLiteral("-") + largest + QStringLiteral(",") + zeros, -DBL_MAX},
        {largest + QStringLiteral(",") + zeros + QStringLiteral("1"), std::nullopt},
        {largest + QStringLiteral("0"), std::nullopt},
        {QStringLiteral("1") + zeros, std::nullopt},
    };
    for (const auto &c : cases) {
        // The trace shows only the first 40 characters and the length, so thousands of zeros do
        // not flood the output.
        SCOPED_TRACE(c.text.left(40).toStdString() + "… (" + std::to_string(c.text.size()) + " characters)");
        if (c.value)
            EXPECT_EQ(tes::readFloat(c.text, u','), *c.value);
        else
            EXPECT_EQ(errorOf([&] { tes::readFloat(c.text, u','); }), "Floating point overflow");
    }
}

TEST(ReadFloat, ReadsBackGeneralAndFixedTexts)
{
    // Each general text must read back within a relative 1e-14, the loss from showing 15
    // significant digits.
    const double values[] = {0.1, -2.0 / 3.0, 1e-5, 123456789012345678.0, 28.5, 1.5e-7};
    for (double v : values) {
        SCOPED_TRACE(v);
        const double back = tes::readFloat(tes::generalText(v, u','), u',');
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14);
    }
    // "1,2346E06" reads back as 1234600, so the padded exponent is readable, and the digits beyond
    // precision are lost. "123,50" reads back as 123.5.
    EXPECT_EQ(tes::readFloat(tes::fixedText(1234567.0, 5, 2, u','), u','), 1234600.0);
    EXPECT_EQ(tes::readFloat(tes::fixedText(123.456, 4, 2, u','), u','), 123.5);
}

// ---------------------------------------------------------------- readInt

TEST(ReadInt, Accepted)
{
    struct Case {
        const char *text;
        int value;
    };
    // readInt accepts blanks, a sign and any number of leading zeros, over exactly INT_MIN to
    // INT_MAX.
    const Case cases[] = {
        {"45", 45},
        {" 45 ", 45},
        {"\t-7\n", -7},
        {"+7", 7},
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"00000000000000000000042", 42},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tes::readInt(QString::fromUtf8(c.text)), c.value);
    }
}

TEST(ReadInt, RejectedTextsNameTheOriginalText)
{
    // One past either end of int raises the same invalid-integer text, not an overflow. Decimals
    // with either separator, exponents, hex, currency signs and group blanks are rejected too.
    const char *const texts[] = {
        "",
        "  ",
        "45,5",
        "45.5",
        "45,",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "1e3",
        "0x10",
        "$10",
        "-",
        "+",
        "--1",
        "4 5",
        "1 000",
        "12a",
        "\uff11\uff12", // fullwidth digits
        "\u0661",       // Arabic-Indic one
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(errorOf([&] { tes::readInt(QString::fromUtf8(text)); }),
                  quoted(text, "' is not a valid integer value"));
    }
}

// ---------------------------------------------------------------- intPart

TEST(IntPart, TruncatesTowardZero)
{
    struct Case {
        double value;
        double part;
    };
    // The last value lies just below 2^52, where doubles are spaced 0.5 apart, so it is exact.
    // Truncation must drop the .5 without rounding, giving -4503599627370495.
    const Case cases[] = {
        {2.7, 2.0},
        {-2.7, -2.0},
        {0.5, 0.0},
        {-0.5, 0.0},
        {3.0, 3.0},
        {1e300, 1e300},
        {-4503599627370495.5, -4503599627370495.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(tes::intPart(c.value), c.part);
    }
}

// -------------------------------------------------- the regional separator

TEST_F(LocaleTest, RussianSettingsUseComma)
{
    // Without a separator argument, the functions take it from the default locale, which is a
    // comma for Russian. A point is then rejected.
    QLocale::setDefault(QLocale(QLocale::Russian));
    EXPECT_EQ(tes::decimalSeparator(), QChar(u','));
    EXPECT_EQ(str(tes::generalText(1234.5)), "1234,5");
    EXPECT_EQ(str(tes::fixedText(2.25, 5, 1)), "2,3");
    EXPECT_EQ(tes::readFloat(QStringLiteral("70,5")), 70.5);
    EXPECT_EQ(errorOf([] { tes::readFloat(QStringLiteral("70.5")); }), "'70.5' is not a valid floating point value");
}

TEST_F(LocaleTest, CLocaleUsesPoint)
{
    // The C locale gives a point, so a comma text is now the rejected one.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(tes::decimalSeparator(), QChar(u'.'));
    EXPECT_EQ(str(tes::generalText(1234.5)), "1234.5");
    EXPECT_EQ(str(tes::fixedText(2.25, 5, 1)), "2.3");
    EXPECT_EQ(tes::readFloat(QStringLiteral("70.5")), 70.5);
    EXPECT_EQ(errorOf([] { tes::readFloat(QStringLiteral("70,5")); }), "'70,5' is not a valid floating point value");
}

} // namespace
