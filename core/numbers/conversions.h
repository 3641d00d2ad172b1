#pragma once
// The number conversions every calculation and report uses to turn field
// text into numbers and numbers back into text. Pure functions; a step that
// can fail returns an empty optional and the caller decides what that means.

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace vantorel {

// The leading number of a field's text: blanks, tabs and line feeds are
// removed wherever they stand; "&H"/"&O" read hexadecimal/octal digits; the
// decimal separator is always the point; an exponent may be written with E or
// D. Text without a leading number reads as 0. Never fails; a value beyond
// the range of a double reads as an infinity, which every checked step below
// rejects.
double ParseNumber(QStringView text);

// The whole text (blanks around it allowed) as a plain decimal number with an
// optional sign, point and E exponent. Anything else, the empty text
// included, fails.
std::optional<double> StrictNumber(QStringView text);

// Whether a value has a plain decimal form: finite and below 10^15, where
// NumberToText turns to the scientific form. A report writes no other.
bool hasPlainDigits(double value);

// A finite value without plain digits as the infinity of its sign, so that
// whatever reads it as out of range treats both alike; others as they are.
double beyondPlainDigitsAsInfinite(double value);

// General text form: up to 15 significant digits, no trailing zeros, no
// grouping; scientific form ("1E+15", "1.5E-07") below 0.0001 and from 1E15.
// Every text reads back as a finite number: next to ±DBL_MAX, where rounding
// would overflow, the 15th digit is rounded toward zero
// ("1.79769313486231E+308").
QString NumberToText(double value);

// A fixed-point value with four decimals, held as ten-thousandths.
struct Currency {
    std::int64_t tenThousandths = 0;

    double toDouble() const { return double(tenThousandths) / 10000.0; }
    // Plain decimal, at most four decimals, no trailing zeros: 17.5, 35, 196.
    QString text() const;
    friend bool operator==(const Currency &, const Currency &) = default;
};

// Rounds to four decimals, exact halves to even; fails outside
// ±922337203685477.5807 (and on a value that is not finite).
std::optional<Currency> RoundCurrency(double value);

// Rounds to a whole number, exact halves to even; fails outside the signed
// 16-bit range (and on a value that is not finite).
std::optional<std::int16_t> RoundInteger(double value);

// Exactly n decimals with a leading zero; the value's 15-significant-digit
// decimal form is rounded half away from zero. Grouping, decimal point and
// minus sign follow the locale. Fails on a value that is not finite.
std::optional<QString> FormatFixed(double value, int decimals, const QLocale &locale);

// The same for a text, which must read as a whole as a number in the locale
// (grouping allowed, blanks around it allowed); empty or other text fails.
std::optional<QString> FormatFixed(QStringView text, int decimals, const QLocale &locale);

// numerator / denominator; a zero divisor (0/0 included) or a result that is
// not finite is a failure, never an infinity or NaN that flows on.
std::optional<double> divide(double numerator, double denominator);

} // namespace vantorel
