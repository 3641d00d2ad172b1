// The number conversions against the rules they implement, read here a
// second, independent way:
// - ParseNumber against a transition table of its grammar and the C
//   library's strtod;
// - NumberToText: its form, its distance from the value, that it reads
//   back finite, and that reading it back and writing it again gives the
//   same text;
// - RoundCurrency and RoundInteger: range, distance, halves to even, and
//   the text read back gives the same value;
// - FormatFixed in several regional formats: exactly n decimals, the text
//   reads back in the same format as the value rounded, and formatting that
//   text again gives it unchanged.
// Input: one selector byte (locale and decimals), then UTF-8 text; the first
// eight bytes also stand for a double bit for bit.
#include "core/numbers/conversions.h"
#include "fuzzsupport.h"

#include <QLocale>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using namespace vantorel;

namespace {

bool ascii(QChar c, char from, char to)
{
    return c.unicode() >= char16_t(from) && c.unicode() <= char16_t(to);
}

// The grammar [+-] digits [. digits] [(E|e|D|d) [+-] digits] as a table:
// from each state, the state a character class leads to (-1: stop).
enum State { Start, Signed, Whole, Point, LonePoint, Fraction, Mark, MarkSign, Exponent, StateCount };
enum Class { Sign, Digit, Dot, Letter, Other, ClassCount };
constexpr int next[StateCount][ClassCount] = {
    //            Sign      Digit     Dot        Letter  Other
    /* Start   */ {Signed, Whole, LonePoint, -1, -1},
    /* Signed  */ {-1, Whole, LonePoint, -1, -1},
    /* Whole   */ {-1, Whole, Point, Mark, -1},
    /* Point   */ {-1, Fraction, -1, Mark, -1},
    /* LonePt  */ {-1, Fraction, -1, -1, -1},
    /* Fraction*/ {-1, Fraction, -1, Mark, -1},
    /* Mark    */ {MarkSign, Exponent, -1, -1, -1},
    /* MarkSign*/ {-1, Exponent, -1, -1, -1},
    /* Exponent*/ {-1, Exponent, -1, -1, -1},
};
constexpr bool accepting[StateCount] = {false, false, true, true, false, true, false, false, true};

Class classOf(QChar c)
{
    if (c == u'+' || c == u'-')
        return Sign;
    if (ascii(c, '0', '9'))
        return Digit;
    if (c == u'.')
        return Dot;
    if (c == u'E' || c == u'e' || c == u'D' || c == u'd')
        return Letter;
    return Other;
}

double referenceParse(QStringView text, bool &inexact)
{
    inexact = false;
    QString s;
    for (const QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n')
            s += c;

    if (s.size() >= 2 && s[0] == u'&' && QStringView(u"HhOo").contains(s[1])) {
        const int base = (s[1] == u'H' || s[1] == u'h') ? 16 : 8;
        long double value = 0;
        int digits = 0;
        for (qsizetype i = 2; i < s.size(); ++i) {
            const QChar c = s[i];
            int digit = -1;
            if (ascii(c, '0', base == 16 ? '9' : '7'))
                digit = c.unicode() - u'0';
            else if (base == 16 && ascii(c, 'a', 'f'))
                digit = c.unicode() - u'a' + 10;
            else if (base == 16 && ascii(c, 'A', 'F'))
                digit = c.unicode() - u'A' + 10;
            if (digit < 0)
                break;
            value = value * base + digit;
            ++digits;
        }
        // Beyond 52 bits the reader may round at each digit.
        inexact = digits * (base == 16 ? 4 : 3) > 52;
        return double(value);
    }

    int state = Start;
    qsizetype longest = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        state = next[state][classOf(s[i])];
        if (state < 0)
            break;
        if (accepting[state])
            longest = i + 1;
    }
    if (longest == 0)
        return 0;
    std::string number = s.first(longest).toStdString();
    for (char &c : number)
        if (c == 'D' || c == 'd')
            c = 'e';
    return std::strtod(number.c_str(), nullptr);
}

void checkParse(QStringView text)
{
    bool inexact = false;
    const double expected = referenceParse(text, inexact);
    const double actual = ParseNumber(text);
    const QByteArray detail = fuzz::shown(text) + " read as " + QByteArray::number(actual, 'g', 17)
                              + ", expected " + QByteArray::number(expected, 'g', 17);
    if (inexact && std::isfinite(expected))
        FUZZ_CHECK(std::abs(actual - expected) <= std::abs(expected) * 1e-15, detail);
    else
        FUZZ_CHECK(actual == expected && std::signbit(actual) == std::signbit(expected), detail);
}

// Plain: -?(0|[1-9][0-9]*)(.[0-9]*[1-9])?   Scientific: -?[1-9](.[0-9]*[1-9])?E[+-][0-9]{2,}
bool generalForm(const QString &t, bool &scientific, int &exponent, int &significant)
{
    qsizetype i = t.startsWith(u'-') ? 1 : 0;
    const qsizetype e = t.indexOf(u'E');
    scientific = e >= 0;
    const QStringView mantissa = QStringView(t).sliced(i, (scientific ? e : t.size()) - i);
    const qsizetype point = mantissa.indexOf(u'.');
    const QStringView whole = point < 0 ? mantissa : mantissa.first(point);
    const QStringView fraction = point < 0 ? QStringView() : mantissa.sliced(point + 1);
    if (whole.isEmpty() || (point >= 0 && (fraction.isEmpty() || fraction.back() == u'0')))
        return false;
    for (const QChar c : whole)
        if (!ascii(c, '0', '9'))
            return false;
    for (const QChar c : fraction)
        if (!ascii(c, '0', '9'))
            return false;
    if (whole.size() > 1 && whole.front() == u'0')
        return false;
    QString digits = whole.toString() + fraction.toString();
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    significant = int(digits.size());
    if (!scientific)
        return true;
    if (whole.size() != 1 || whole.front() == u'0')
        return false;
    const QStringView tail = QStringView(t).sliced(e + 1);
    if (tail.size() < 3 || (tail[0] != u'+' && tail[0] != u'-'))
        return false;
    for (const QChar c : tail.sliced(1))
        if (!ascii(c, '0', '9'))
            return false;
    exponent = tail.toInt();
    return true;
}

void checkNumberToText(double x)
{
    if (!std::isfinite(x))
        return;
    const QString t = NumberToText(x);
    const QByteArray detail = QByteArray::number(x, 'g', 17) + " written as " + t.toLatin1();
    if (x == 0) {
        FUZZ_CHECK(t == u"0", detail);
        return;
    }
    bool scientific = false;
    int exponent = 0, significant = 0;
    FUZZ_CHECK(generalForm(t, scientific, exponent, significant), detail);
    FUZZ_CHECK(significant <= 15, detail);
    // Off by at most half a unit of the 15th digit (5e-15 of the value) plus
    // the rounding of reading the text back into a double. Above
    // 1.797693134862315E+308 rounding to nearest would pass DBL_MAX, so the
    // text is rounded toward zero there: off by under one unit of that digit.
    const double back = std::strtod(t.toLatin1().constData(), nullptr);
    FUZZ_CHECK(std::isfinite(back), detail);
    const bool belowTop = std::abs(x) <= 1.797693134862315e308;
    FUZZ_CHECK(belowTop || std::abs(back) < std::abs(x), detail);
    FUZZ_CHECK(std::abs(back - x)
                   <= std::abs(x) * (belowTop ? 5.5e-15 : 1e-14) + std::numeric_limits<double>::denorm_min(),
               detail);
    FUZZ_CHECK(std::signbit(back) == std::signbit(x), detail);
    const double magnitude = std::abs(back);
    if (scientific)
        FUZZ_CHECK(exponent < -4 || exponent >= 15, detail);
    else
        FUZZ_CHECK(magnitude >= 0.0001 && magnitude < 1e15, detail);
    FUZZ_CHECK(ParseNumber(t) == back, detail);
    FUZZ_CHECK(NumberToText(ParseNumber(t)) == t, detail);
}

void checkRoundCurrency(double x)
{
    const std::optional<Currency> r = RoundCurrency(x);
    const QByteArray detail = QByteArray::number(x, 'g', 17) + " gave "
                              + (r ? r->text().toLatin1() : QByteArray("a failure"));
    if (!std::isfinite(x) || std::abs(x) >= 922337203685478.0) {
        FUZZ_CHECK(!r, detail);
        return;
    }
    if (std::abs(x) <= 922337203685477.0)
        FUZZ_CHECK(r.has_value(), detail);
    if (!r)
        return;
    const double scaled = x * 10000.0;
    if (std::abs(scaled) < 0x1p52) {
        const double distance = double(r->tenThousandths) - scaled;
        FUZZ_CHECK(std::abs(distance) <= 0.5, detail);
        if (std::abs(distance) == 0.5)
            FUZZ_CHECK(r->tenThousandths % 2 == 0, detail);
    } else {
        FUZZ_CHECK(double(r->tenThousandths) == scaled, detail);
    }
    const QString t = r->text();
    bool scientific = false;
    int exponent = 0, significant = 0;
    FUZZ_CHECK(generalForm(t, scientific, exponent, significant) && !scientific, detail);
    FUZZ_CHECK(t.indexOf(u'.') < 0 || t.size() - t.indexOf(u'.') - 1 <= 4, detail);
    FUZZ_CHECK(t != u"-0", detail);
    if (std::abs(r->tenThousandths) < (std::int64_t(1) << 53))
        FUZZ_CHECK(RoundCurrency(ParseNumber(t)) == r, detail);
}

void checkRoundInteger(double x)
{
    const std::optional<std::int16_t> r = RoundInteger(x);
    const QByteArray detail = QByteArray::number(x, 'g', 17) + " gave "
                              + (r ? QByteArray::number(*r) : QByteArray("a failure"));
    FUZZ_CHECK(r.has_value() == (x >= -32768.5 && x < 32767.5), detail);
    if (!r)
        return;
    const double distance = double(*r) - x;
    FUZZ_CHECK(std::abs(distance) <= 0.5, detail);
    if (std::abs(distance) == 0.5)
        FUZZ_CHECK(*r % 2 == 0, detail);
}

// Regional formats with ASCII digits and different grouping, decimal point
// and minus sign: none, ",", ".", narrow no-break space, Indian 2-3
// grouping, U+2212 minus, "’".
const std::array<QLocale, 7> &locales()
{
    static const std::array<QLocale, 7> all = {
        QLocale::c(),
        QLocale(QStringLiteral("zh_CN")),
        QLocale(QStringLiteral("de_DE")),
        QLocale(QStringLiteral("fr_FR")),
        QLocale(QStringLiteral("en_IN")),
        QLocale(QStringLiteral("sv_SE")),
        QLocale(QStringLiteral("de_CH")),
    };
    return all;
}

void checkFormatFixed(double x, int decimals, const QLocale &locale)
{
    const std::optional<QString> r = FormatFixed(x, decimals, locale);
    const QByteArray detail = QByteArray::number(x, 'g', 17) + " to " + QByteArray::number(decimals)
                              + " decimals in " + locale.name().toLatin1() + " gave "
                              + (r ? fuzz::shown(*r) : QByteArray("a failure"));
    FUZZ_CHECK(r.has_value() == (std::isfinite(x) && decimals <= 30), detail);
    if (!r)
        return;
    const qsizetype point = r->indexOf(locale.decimalPoint());
    FUZZ_CHECK(decimals == 0 ? point < 0 : r->size() - point - locale.decimalPoint().size() == decimals,
               detail);
    bool ok = false;
    const double back = locale.toDouble(*r, &ok);
    FUZZ_CHECK(ok, detail);
    const bool belowTop = std::abs(x) <= 1.797693134862315e308; // as in checkNumberToText
    FUZZ_CHECK(std::abs(back - x)
                   <= 0.5000001 * std::pow(10.0, -decimals) + std::abs(x) * (belowTop ? 5.5e-15 : 1e-14),
               detail);
    if (back == 0)
        FUZZ_CHECK(!r->startsWith(locale.negativeSign()), detail);
    FUZZ_CHECK(FormatFixed(QStringView(*r), decimals, locale) == r, detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    const std::uint8_t selector = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    checkParse(text);

    std::array<double, 2> values = {ParseNumber(text), 0};
    if (size >= 9)
        std::memcpy(&values[1], data + 1, sizeof(double));
    const QLocale &locale = locales()[selector % locales().size()];
    const int decimals = selector / 8; // 0 to 31; above 30 fails
    for (const double x : values) {
        checkNumberToText(x);
        checkRoundCurrency(x);
        checkRoundInteger(x);
        checkFormatFixed(x, decimals, locale);
    }

    // A text reads for FormatFixed only when it is a number in that format.
    bool ok = false;
    const double regional = locale.toDouble(text.trimmed(), &ok);
    const std::optional<QString> fromText = FormatFixed(QStringView(text), decimals, locale);
    FUZZ_CHECK(fromText == (ok ? FormatFixed(regional, decimals, locale) : std::nullopt),
               fuzz::shown(text) + " in " + locale.name().toLatin1());
    return 0;
}
