#pragma once
// Errors a handler can raise. A handler stops where the error happens; the
// error display (framework/widgets/errordisplay.h) shows its text.

#include <QString>
#include <stdexcept>

namespace tes {

class AppError : public std::runtime_error {
public:
    explicit AppError(QString text);
    const QString &text() const { return text_; }

    // The control (by object name) whose text could not be read as a
    // number, where the error comes from reading one: the error display
    // points the user at it. Empty for any other error.
    const QString &field() const { return field_; }
    void setField(const QString &name) { field_ = name; }
    // Whether the error says that `text` is not a number (of either kind).
    bool saysNotANumber(const QString &text) const;

private:
    QString text_;
    QString field_;
};

namespace errtext {
inline const QString kDivByZero = QStringLiteral("Floating point division by zero");
inline const QString kInvalidOp = QStringLiteral("Invalid floating point operation");
inline const QString kOverflow = QStringLiteral("Floating point overflow");
inline const QString kIntOverflow = QStringLiteral("Integer overflow");
QString notInteger(const QString &text); // "'%s' is not a valid integer value"
QString notFloat(const QString &text);   // "'%s' is not a valid floating point value"
} // namespace errtext

// The message a user reads: a full stop is appended when the last character
// has a higher code than the full stop itself.
QString withFullStop(const QString &text);

// Checked floating arithmetic: no NaN or infinity ever leaves these.
double checked(double value);        // inf -> overflow, NaN -> invalid
double fdiv(double num, double den); // x/0 -> division by zero, 0/0 -> invalid
double fsqrt(double value);          // negative -> invalid
double fln(double value);            // <= 0 -> invalid
double fexp(double value);           // overflow checked

} // namespace tes
