/*
 * Implements AppError and the checked arithmetic that turns NaN, infinity, zero divisors and
 * out-of-domain arguments into AppError with fixed message texts.
 */
#include "framework/core/errors.h"

#include <cmath>

namespace tes {

// The text is kept as a QString and also given to runtime_error as a UTF-8 copy for what().
AppError::AppError(QString text) : std::runtime_error(text.toStdString()), text_(std::move(text)) {}

bool AppError::saysNotANumber(const QString &text) const
{
    // Matches only when the whole message is one of the two texts built for exactly this `text`.
    return text_ == errtext::notFloat(text) || text_ == errtext::notInteger(text);
}

namespace errtext {
QString notInteger(const QString &text) { return QStringLiteral("'%1' is not a valid integer value").arg(text); }
QString notFloat(const QString &text) { return QStringLiteral("'%1' is not a valid floating point value").arg(text); }
} // namespace errtext

QString withFullStop(const QString &text)
{
    // ")" and "!" sort below "." and get no stop; "Integer overflow" becomes "Integer overflow.".
    if (!text.isEmpty() && text.back() > QChar(u'.'))
        return text + u'.';
    return text;
}

double checked(double value)
{
    if (std::isnan(value))
        throw AppError(errtext::kInvalidOp);
    if (std::isinf(value))
        throw AppError(errtext::kOverflow);
    return value;
}

double fdiv(double num, double den)
{
    if (den == 0.0) {
        // 0/0 and NaN/0 are invalid; any other x/0, infinity included, is division by zero.
        if (num == 0.0 || std::isnan(num))
            throw AppError(errtext::kInvalidOp);
        throw AppError(errtext::kDivByZero);
    }
    return checked(num / den);
}

double fsqrt(double value)
{
    if (value < 0.0)
        throw AppError(errtext::kInvalidOp);
    return checked(std::sqrt(value));
}

double fln(double value)
{
    // The negated test also rejects NaN.
    if (!(value > 0.0))
        throw AppError(errtext::kInvalidOp);
    return checked(std::log(value));
}

// The argument is checked first, so an infinite or NaN argument raises before exp is taken.
double fexp(double value) { return checked(std::exp(checked(value))); }

} // namespace tes
