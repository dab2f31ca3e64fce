#pragma once
// Number texts of the program and reading texts back into numbers.
// Every text uses the decimal separator passed in; the widgets pass the one
// of the user's regional settings (decimalSeparator()).

#include <QChar>
#include <QString>

namespace tes {

// The decimal separator of the user's regional settings (QLocale()).
QChar decimalSeparator();

// Decimal integer text: digits with a leading "-" for negatives.
QString intText(long long value);

// General number text: up to 15 significant digits, no trailing zeros; fixed
// notation for 0 and for magnitudes in [1e-4, 1e15), else "1,5E-5" / "1E15".
// Raises the overflow / invalid operation error for infinity / NaN.
QString generalText(double value, QChar sep);
QString generalText(double value);

// Fixed P/D: rounded once to at most P significant digits and at most D
// decimals, ties away from zero on the value's decimal digits; fixed notation
// with exactly D decimals, or scientific past P integer digits ("1,04E3").
QString fixedText(double value, int precision, int decimals, QChar sep);
QString fixedText(double value, int precision, int decimals);

// Reading: the whole text must be a number written with `sep`; no grouping,
// no "inf"/"nan"; surrounding blanks are ignored. Raise the conversion errors
// with the text as it was given, the overflow error past the largest double
// (a text up to the largest double's general text reads as the largest
// double, so that every general text reads back); a value too small for a
// double reads as zero.
double readFloat(const QString &text, QChar sep);
double readFloat(const QString &text);
int readInt(const QString &text);

// Integer part: truncation toward zero, still a floating value.
double intPart(double value);

} // namespace tes
