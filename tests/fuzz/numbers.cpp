// Fuzz target: reading and writing numbers. Any text, read as a whole number
// and as a floating number with either decimal separator, gives the error
// the user would see, or a value whose text reads back to the same value;
// it is a number exactly when it is written as one (optional sign, ASCII
// digits, the separator, an exponent, blanks around), and its value is the
// C library's for the same digits.

#include "framework/core/numbers.h"
#include "framework/core/errors.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace {

using namespace tes;

[[noreturn]] void fail(const QString &text, const QString &what)
{
    std::fprintf(stderr, "\nfault: %s\ntext: \"%s\"\n", qPrintable(what), qPrintable(text));
    std::fflush(stderr);
    std::abort();
}

void checkInteger(const QString &text)
{
    std::optional<int> value;
    QString error;
    try {
        value = readInt(text);
    } catch (const AppError &e) {
        error = e.text();
    }
    static const QRegularExpression written(QStringLiteral("^[+-]?0*([0-9]{0,10})$"));
    const auto match = written.match(text.trimmed());
    std::optional<long long> expected;
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    if (match.hasMatch() && text.trimmed().contains(digit)) {
        const long long magnitude = match.captured(1).isEmpty() ? 0 : match.captured(1).toLongLong();
        const long long v = text.trimmed().startsWith(u'-') ? -magnitude : magnitude;
        if (v >= INT32_MIN && v <= INT32_MAX)
            expected = v;
    }
    if (!expected) {
        if (error != errtext::notInteger(text))
            fail(text, QStringLiteral("read as a whole number: %1, not the conversion error")
                           .arg(value ? QString::number(*value) : error));
        return;
    }
    if (!value || *value != *expected)
        fail(text, QStringLiteral("read as a whole number: %1, expected %2")
                       .arg(value ? QString::number(*value) : error)
                       .arg(*expected));
    const QString shown = intText(*value);
    if (readInt(shown) != *value)
        fail(text, QStringLiteral("whole number %1 reads back as another").arg(shown));
}

void checkFloat(const QString &text, QChar sep)
{
    std::optional<double> value;
    QString error;
    try {
        value = readFloat(text, sep);
    } catch (const AppError &e) {
        error = e.text();
    }
    static const auto grammar = [](QChar separator) {
        return QRegularExpression(QStringLiteral("^[+-]?([0-9]+(%1[0-9]*)?|%1[0-9]+)([eE][+-]?[0-9]+)?$")
                                      .arg(QRegularExpression::escape(QString(separator))));
    };
    static const QRegularExpression withComma = grammar(u','), withPoint = grammar(u'.');
    const QRegularExpression &written = sep == u',' ? withComma : withPoint;
    const QString t = text.trimmed();
    const QString with = QStringLiteral(" with \"%1\"").arg(sep);
    if (!written.match(t).hasMatch()) {
        if (error != errtext::notFloat(text))
            fail(text, QStringLiteral("read as a number%1: %2, not the conversion error")
                           .arg(with, value ? QString::number(*value, 'g', 17) : error));
        return;
    }
    // The C library reads the same digits written with a point; past the
    // largest double, up to its general text, the largest double.
    const QByteArray c = QString(t).replace(sep, u'.').toLatin1();
    double expected = std::strtod(c.constData(), nullptr);
    if (std::isinf(expected)) {
        static const long double largestText = std::strtold("1.79769313486232e308", nullptr);
        const long double wide = std::fabs(std::strtold(c.constData(), nullptr));
        if (wide > largestText || (wide == largestText && error == errtext::kOverflow)) {
            if (error != errtext::kOverflow)
                fail(text, QStringLiteral("read as a number%1: %2, not the overflow error")
                               .arg(with, value ? QString::number(*value, 'g', 17) : error));
            return;
        }
        expected = std::copysign(std::numeric_limits<double>::max(), expected);
    }
    if (!value || *value != expected || std::signbit(*value) != std::signbit(expected))
        fail(text, QStringLiteral("read as a number%1: %2, expected %3")
                       .arg(with, value ? QString::number(*value, 'g', 17) : error)
                       .arg(expected, 0, 'g', 17));
    // What the program writes for it reads back to a value written the same.
    const QString shown = generalText(*value, sep);
    try {
        const double again = readFloat(shown, sep);
        if (generalText(again, sep) != shown || std::fabs(again - *value) > std::fabs(*value) * 1e-14)
            fail(text, QStringLiteral("\"%1\" reads back as %2").arg(shown).arg(again, 0, 'g', 17));
    } catch (const AppError &e) {
        fail(text, QStringLiteral("\"%1\" does not read back: %2").arg(shown, e.text()));
    }
    // A fixed text rounded past the largest double reads as too large.
    for (const auto &[precision, decimals] : {std::pair{5, 1}, std::pair{15, 2}, std::pair{4, 0}}) {
        const QString fixed = fixedText(*value, precision, decimals, sep);
        QString back;
        try {
            back = fixedText(readFloat(fixed, sep), precision, decimals, sep);
        } catch (const AppError &e) {
            if (e.text() != errtext::kOverflow || std::fabs(*value) < 1e308)
                back = e.text();
        }
        if (!back.isEmpty() && back != fixed)
            fail(text,
                 QStringLiteral("fixed %1/%2 \"%3\" reads back as %4").arg(precision).arg(decimals).arg(fixed, back));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    checkInteger(text);
    for (const QChar sep : {QChar(u','), QChar(u'.')})
        checkFloat(text, sep);
    return 0;
}
