#include "core/numbers/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace vantorel {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The longest beginning of `s` (from `pos`) of the form
//   [+-] digits [. digits] [(E|e|D|d) [+-] digits]
// with at least one mantissa digit, rewritten for std::from_chars
// (no '+', exponent letter 'e'). Returns the characters consumed, 0 if none.
std::size_t scanDecimal(const std::string &s, std::size_t pos, std::string &out)
{
    const std::size_t start = pos;
    out.clear();
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        if (s[pos] == '-')
            out += '-';
        ++pos;
    }
    std::size_t mantissaDigits = 0;
    while (pos < s.size() && isDigit(s[pos])) {
        out += s[pos++];
        ++mantissaDigits;
    }
    if (pos < s.size() && s[pos] == '.') {
        std::size_t after = pos + 1;
        std::string fraction;
        while (after < s.size() && isDigit(s[after]))
            fraction += s[after++];
        if (mantissaDigits > 0 || !fraction.empty()) {
            out += '.';
            out += fraction;
            mantissaDigits += fraction.size();
            pos = after;
        }
    }
    if (mantissaDigits == 0) {
        out.clear();
        return 0;
    }
    if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
        std::size_t after = pos + 1;
        std::string exponent = "e";
        if (after < s.size() && (s[after] == '+' || s[after] == '-'))
            exponent += s[after++];
        const std::size_t firstDigit = after;
        while (after < s.size() && isDigit(s[after]))
            exponent += s[after++];
        if (after > firstDigit) { // an exponent needs digits, else it is not part of the number
            out += exponent;
            pos = after;
        }
    }
    return pos - start;
}

// Converts the text scanDecimal produced. A result beyond the range of a
// double becomes an infinity, one below the smallest double becomes zero.
double toDouble(const std::string &number)
{
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc::result_out_of_range)
        return value;
    // Decide overflow or underflow from the decimal magnitude.
    const bool negative = number.front() == '-';
    const std::size_t e = number.find('e');
    const std::string mantissa = number.substr(
        negative ? 1 : 0, e == std::string::npos ? std::string::npos : e - (negative ? 1 : 0));
    // The exponent saturates far beyond any double's range yet far inside a
    // long long, so the magnitude sums below cannot overflow however many
    // digits the text gives it.
    constexpr long long exponentLimit = 1LL << 40;
    long long exponent = 0;
    if (e != std::string::npos) {
        const std::string digits = number.substr(e + 1);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
            exponent = digits.front() == '-' ? -exponentLimit : exponentLimit;
        exponent = std::clamp(exponent, -exponentLimit, exponentLimit);
    }
    const std::size_t point = mantissa.find('.');
    std::string integerPart = mantissa.substr(0, point);
    const std::string fractionPart = point == std::string::npos ? std::string() : mantissa.substr(point + 1);
    integerPart.erase(0, integerPart.find_first_not_of('0') == std::string::npos
                             ? integerPart.size()
                             : integerPart.find_first_not_of('0'));
    long long magnitude = exponent; // decimal exponent of the first significant digit
    if (!integerPart.empty()) {
        magnitude += static_cast<long long>(integerPart.size()) - 1;
    } else {
        const std::size_t zeros = fractionPart.find_first_not_of('0');
        magnitude += zeros == std::string::npos ? -exponentLimit : -static_cast<long long>(zeros) - 1;
    }
    if (magnitude > 0)
        return negative ? -HUGE_VAL : HUGE_VAL;
    return negative ? -0.0 : 0.0;
}

} // namespace

double ParseNumber(QStringView text)
{
    std::string s;
    s.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'\t' || u == u'\n')
            continue;
        s += u < 0x80 ? char(u) : '\x7f'; // any other character ends a number
    }

    if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        double value = 0;
        for (std::size_t i = 2; i < s.size(); ++i) {
            const char c = s[i];
            int digit = -1;
            if (c >= '0' && c <= (hex ? '9' : '7'))
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                break;
            value = value * (hex ? 16 : 8) + digit;
        }
        return value;
    }

    std::string number;
    if (scanDecimal(s, 0, number) == 0)
        return 0;
    return toDouble(number);
}

std::optional<double> StrictNumber(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    std::string s;
    for (QChar c : trimmed) {
        if (c.unicode() >= 0x80)
            return std::nullopt;
        s += char(c.unicode());
    }
    std::string number;
    const std::size_t used = scanDecimal(s, 0, number);
    if (used == 0 || used != s.size())
        return std::nullopt;
    // StrictNumber takes only E for the exponent, as a regional number reader does.
    if (s.find_first_of("Dd") != std::string::npos)
        return std::nullopt;
    return toDouble(number);
}

QString NumberToText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // -0 too
    char buffer[40];
    // %.15G is exactly the rule: 15 significant digits, trailing zeros
    // dropped, scientific when the rounded exponent is below -4 or from 15 on,
    // and an exponent of at least two digits.
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    // Within half a unit of the 15th digit below ±DBL_MAX, rounding gives
    // ±1.79769313486232E+308, which is beyond the largest double and reads back
    // as an infinity. There the value is written rounded toward zero instead,
    // ±1.79769313486231E+308: off by under one unit of the 15th digit, and
    // finite when read back. Every other value keeps its rounded text.
    if (std::isfinite(value) && std::isinf(std::strtod(buffer, nullptr))) {
        std::string text(buffer);
        const std::size_t e = text.find('E');
        std::size_t last = e - 1; // the 15th significant digit, never 0 here
        --text[last];
        while (text[last] == '0') // no trailing zeros
            text.erase(last--, 1);
        if (text[last] == '.')
            text.erase(last, 1);
        return QString::fromLatin1(text);
    }
    return QString::fromLatin1(buffer);
}

QString Currency::text() const
{
    const bool negative = tenThousandths < 0;
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - std::uint64_t(tenThousandths)
                                             : std::uint64_t(tenThousandths);
    QString result = QString::number(magnitude / 10000);
    std::uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        int width = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --width;
        }
        result += QLatin1Char('.') + QString::number(fraction).rightJustified(width, QLatin1Char('0'));
    }
    return negative ? QLatin1Char('-') + result : result;
}

std::optional<Currency> RoundCurrency(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The default floating-point rounding mode sends exact halves to even.
    const double scaled = std::nearbyint(value * 10000.0);
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!(scaled >= -limit && scaled < limit))
        return std::nullopt;
    return Currency{std::int64_t(scaled)};
}

std::optional<std::int16_t> RoundInteger(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return std::int16_t(rounded);
}

namespace {

// Digits of the locale's integer grouping, read off a formatted number:
// {primary, secondary}; {0, 0} when the locale does not group.
std::pair<int, int> groupSizes(const QLocale &locale)
{
    const QString sample = locale.toString(qlonglong(1234567890123LL));
    const QString separator = locale.groupSeparator();
    if (separator.isEmpty() || !sample.contains(separator))
        return {0, 0};
    const QStringList parts = sample.split(separator);
    const int primary = int(parts.last().size());
    const int secondary = parts.size() > 2 ? int(parts.at(parts.size() - 2).size()) : primary;
    return {primary, secondary};
}

QString groupDigits(const std::string &digits, const QLocale &locale)
{
    const auto [primary, secondary] = groupSizes(locale);
    const QString all = QString::fromLatin1(digits);
    if (primary <= 0 || all.size() <= primary)
        return all;
    QStringList groups;
    qsizetype end = all.size();
    groups.prepend(all.mid(end - primary, primary));
    end -= primary;
    while (end > 0) {
        const qsizetype size = std::min<qsizetype>(secondary, end);
        groups.prepend(all.mid(end - size, size));
        end -= size;
    }
    return groups.join(locale.groupSeparator());
}

} // namespace

std::optional<QString> FormatFixed(double value, int decimals, const QLocale &locale)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > 30)
        return std::nullopt;

    // The 15-significant-digit decimal form: d.dddddddddddddde±x.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    std::string form(buffer);
    // As in NumberToText: next to ±DBL_MAX, rounding to nearest would write a
    // number that reads back as an infinity, so the 15th digit rounds toward
    // zero there.
    if (std::isinf(std::strtod(buffer, nullptr)))
        --form[form.find('e') - 1];
    const bool negative = form.front() == '-';
    const std::size_t e = form.find('e');
    std::string significant;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (isDigit(form[i]))
            significant += form[i];
    const int exponent = std::stoi(form.substr(e + 1));
    const bool zero = significant.find_first_not_of('0') == std::string::npos;

    // `kept` digits of `significant` lie at or above 10^-decimals.
    const int integerDigits = zero ? 1 : exponent + 1;
    const int kept = integerDigits + decimals;
    std::string scaled; // |value| × 10^decimals, rounded, as decimal digits
    if (zero || kept < 0) {
        scaled.assign(1, '0');
    } else if (kept >= int(significant.size())) {
        scaled = significant + std::string(std::size_t(kept) - significant.size(), '0');
    } else {
        scaled = significant.substr(0, std::size_t(kept));
        if (significant[std::size_t(kept)] >= '5') { // half and above: away from zero
            int i = int(scaled.size()) - 1;
            while (i >= 0 && scaled[std::size_t(i)] == '9')
                scaled[std::size_t(i--)] = '0';
            if (i >= 0)
                ++scaled[std::size_t(i)];
            else
                scaled.insert(scaled.begin(), '1');
        }
        if (scaled.empty())
            scaled.assign(1, '0');
    }
    if (scaled.size() < std::size_t(decimals) + 1)
        scaled.insert(0, std::size_t(decimals) + 1 - scaled.size(), '0');

    const std::string integerPart = scaled.substr(0, scaled.size() - std::size_t(decimals));
    const std::string fractionPart = scaled.substr(scaled.size() - std::size_t(decimals));
    QString result = groupDigits(integerPart, locale);
    if (decimals > 0)
        result += locale.decimalPoint() + QString::fromLatin1(fractionPart);
    // A value that rounds to zero is written without a sign.
    const bool roundsToZero = scaled.find_first_not_of('0') == std::string::npos;
    if (negative && !roundsToZero)
        result.prepend(locale.negativeSign());
    return result;
}

std::optional<QString> FormatFixed(QStringView text, int decimals, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return FormatFixed(value, decimals, locale);
}

std::optional<double> divide(double numerator, double denominator)
{
    if (denominator == 0)
        return std::nullopt;
    const double quotient = numerator / denominator;
    if (!std::isfinite(quotient))
        return std::nullopt;
    return quotient;
}

bool hasPlainDigits(double value)
{
    return std::isfinite(value) && std::abs(value) < 1e15;
}

double beyondPlainDigitsAsInfinite(double value)
{
    if (hasPlainDigits(value) || !std::isfinite(value))
        return value;
    return std::copysign(std::numeric_limits<double>::infinity(), value);
}

} // namespace vantorel
