#include "framework/core/numbers.h"

#include "framework/core/errors.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace tes {

namespace {

// Number of significant digits every text starts from: enough to show a
// double's decimal value, few enough to drop the binary noise
// (0.285 * 100 = 28.499999999999996 reads as 28.5).
constexpr int kSignificant = 15;

// A finite value in decimal: value = ±0.d1d2...dn × 10^exponent, with d1 != 0
// and no trailing zeros; an empty digit string means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

void rejectNonFinite(double value)
{
    if (std::isnan(value))
        throw AppError(errtext::kInvalidOp);
    if (std::isinf(value))
        throw AppError(errtext::kOverflow);
}

void dropTrailingZeros(std::string &digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

// The value correctly rounded to 15 significant digits.
Decimal toDecimal(double value)
{
    rejectNonFinite(value);
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0.0)
        return d;

    // "d.dddddddddddddde±x": locale-independent, correctly rounded.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, kSignificant - 1);
    const std::string text(buf, res.ptr);
    const auto ePos = text.find('e');
    for (std::size_t i = 0; i < ePos; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            d.digits.push_back(text[i]);
    }
    d.exponent = std::stoi(text.substr(ePos + 1)) + 1;
    dropTrailingZeros(d.digits);
    return d;
}

QString fromAscii(const std::string &s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// Digit i (0-based) of the significand, zeros past its end.
char digitAt(const Decimal &d, int i)
{
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

// Integer digits, then the separator and the fraction digits when any are
// wanted: `decimals` < 0 writes every remaining digit, else exactly that many.
QString fixedNotation(const Decimal &d, int decimals, QChar sep)
{
    std::string intDigits;
    if (d.exponent <= 0) {
        intDigits = "0";
    } else {
        for (int i = 0; i < d.exponent; ++i)
            intDigits.push_back(digitAt(d, i));
    }
    std::string frac;
    const int fracCount = decimals >= 0 ? decimals : std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    for (int j = 0; j < fracCount; ++j)
        frac.push_back(digitAt(d, d.exponent + j)); // digit 10^-(j+1) of 0.d1d2... × 10^E
    QString out = fromAscii(intDigits);
    if (!frac.empty())
        out += sep + fromAscii(frac);
    return out;
}

// First digit, the separator and the remaining digits if any, "E", exponent.
QString scientificNotation(const Decimal &d, int minExponentDigits, QChar sep)
{
    QString out(QChar::fromLatin1(d.digits.front()));
    if (d.digits.size() > 1)
        out += sep + fromAscii(d.digits.substr(1));
    const int exp10 = d.exponent - 1;
    out += u'E';
    if (exp10 < 0)
        out += u'-';
    QString expText = QString::number(std::abs(exp10));
    if (expText.size() < minExponentDigits)
        expText.prepend(QString(minExponentDigits - expText.size(), u'0'));
    return out + expText;
}

// Keeps at most `keep` significant digits (keep may be zero or negative:
// then the value is rounded at a place above its first digit), ties away
// from zero.
Decimal roundDigits(Decimal d, int keep)
{
    if (d.isZero())
        return d;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return d;
    }
    const bool up = digitAt(d, keep) >= '5';
    std::string kept;
    for (int i = 0; i < keep; ++i)
        kept.push_back(digitAt(d, i));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            kept.insert(kept.begin(), '1');
            ++d.exponent;
        }
    }
    dropTrailingZeros(kept);
    d.digits = kept;
    if (d.isZero())
        d.exponent = 0;
    return d;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// An optional leading sign at `i`, passed over; true for a minus.
bool takeSign(const QString &t, qsizetype &i)
{
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        return t[i++] == u'-';
    return false;
}

} // namespace

QChar decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

QString intText(long long value) { return QString::number(value); }

QString generalText(double value, QChar sep)
{
    const Decimal d = toDecimal(value);
    if (d.isZero())
        return QStringLiteral("0");
    // Fixed for magnitudes in [1e-4, 1e15), judged on the rounded digits.
    const bool fixed = d.exponent >= -3 && d.exponent <= kSignificant;
    const QString body = fixed ? fixedNotation(d, -1, sep) : scientificNotation(d, 0, sep);
    return d.negative ? u'-' + body : body;
}

QString generalText(double value) { return generalText(value, decimalSeparator()); }

QString fixedText(double value, int precision, int decimals, QChar sep)
{
    const Decimal exact = toDecimal(value);
    const int keep = std::min(precision, exact.exponent + decimals);
    const Decimal r = roundDigits(exact, exact.isZero() ? 0 : keep);
    const int intDigits = r.isZero() ? 0 : std::max(r.exponent, 0);
    QString body;
    if (intDigits <= precision)
        body = fixedNotation(r, std::max(decimals, 0), sep);
    else
        body = scientificNotation(r, decimals >= 1 && decimals <= 4 ? decimals : 0, sep);
    return r.negative && !r.isZero() ? u'-' + body : body;
}

QString fixedText(double value, int precision, int decimals)
{
    return fixedText(value, precision, decimals, decimalSeparator());
}

double readFloat(const QString &text, QChar sep)
{
    const auto fail = [&text]() { return AppError(errtext::notFloat(text)); };
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();

    const bool negative = takeSign(t, i);
    std::string intDigits;
    while (i < n && isAsciiDigit(t[i]))
        intDigits.push_back(t[i++].toLatin1());
    std::string fracDigits;
    if (i < n && t[i] == sep) {
        ++i;
        while (i < n && isAsciiDigit(t[i]))
            fracDigits.push_back(t[i++].toLatin1());
    }
    if (intDigits.empty() && fracDigits.empty())
        throw fail();
    std::string expText;
    long long exponent = 0;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) {
            expNegative = t[i] == u'-';
            ++i;
        }
        std::string expDigits;
        while (i < n && isAsciiDigit(t[i])) {
            const char c = t[i++].toLatin1();
            expDigits.push_back(c);
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
        }
        if (expDigits.empty())
            throw fail();
        if (expNegative)
            exponent = -exponent;
        expText = std::string("e") + (expNegative ? "-" : "") + expDigits;
    }
    if (i != n)
        throw fail();

    const std::string normal =
        (intDigits.empty() ? "0" : intDigits) + (fracDigits.empty() ? "" : "." + fracDigits) + expText;
    double value = 0.0;
    const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range either way: too large, or too small for a double.
        // The value is 0.d1d2... × 10^magnitude (d1 the first significant
        // digit): a positive magnitude is too large.
        const std::string all = intDigits + fracDigits;
        const auto first = all.find_first_not_of('0');
        value = 0.0;
        if (first != std::string::npos) {
            const long long magnitude =
                static_cast<long long>(intDigits.size()) - static_cast<long long>(first) + exponent;
            if (magnitude > 0) {
                // Up to the largest double's own text ("1,79769313486232E308",
                // rounded up past it) the text reads as the largest double.
                static const Decimal largest = toDecimal(std::numeric_limits<double>::max());
                std::string digits = all.substr(first);
                dropTrailingZeros(digits);
                if (magnitude != largest.exponent || digits > largest.digits)
                    throw AppError(errtext::kOverflow);
                value = std::numeric_limits<double>::max();
            }
        }
    } else if (res.ec != std::errc() || res.ptr != normal.data() + normal.size()) {
        throw fail();
    }
    if (std::isinf(value))
        throw AppError(errtext::kOverflow);
    return negative ? -value : value;
}

double readFloat(const QString &text) { return readFloat(text, decimalSeparator()); }

int readInt(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    const bool negative = takeSign(t, i);
    if (i == n)
        throw AppError(errtext::notInteger(text));
    const long long limit =
        negative ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    long long magnitude = 0;
    for (; i < n; ++i) {
        if (!isAsciiDigit(t[i]))
            throw AppError(errtext::notInteger(text));
        magnitude = magnitude * 10 + (t[i].unicode() - u'0');
        if (magnitude > limit)
            throw AppError(errtext::notInteger(text));
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

double intPart(double value) { return std::trunc(value); }

} // namespace tes
