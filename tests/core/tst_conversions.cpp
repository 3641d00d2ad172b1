// The shared number conversions, one table per conversion.
#include "core/numbers/conversions.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

// Each test below is data-driven: the slot ending in _data fills a table with QTest::newRow, and
// QtTest then runs the slot of the same name once per row, reading the columns back with QFETCH in
// the order they were added.
class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void parseNumber_data();
    void parseNumber();
    void parseNumberOutOfRange_data();
    void parseNumberOutOfRange();
    void strictNumber_data();
    void strictNumber();
    void numberToText_data();
    void numberToText();
    void numberToTextOfInfinities();
    void roundCurrency_data();
    void roundCurrency();
    void roundInteger_data();
    void roundInteger();
    void formatFixed_data();
    void formatFixed();
    void formatFixedText_data();
    void formatFixedText();
    void divide_data();
    void divide();
};

// The rows describe lenient reading. Blanks, tabs and line feeds are dropped wherever they stand,
// reading stops at the first character that cannot continue the number, and text with no leading
// digits reads as 0 rather than failing.
void TestConversions::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks around") << "  12.5 " << 12.5;
    QTest::newRow("unit after number") << "12V" << 12.0;
    QTest::newRow("12.5m") << "12.5m" << 12.5;
    // Inner blanks vanish before the digits are joined, so "1 2" reads as 12 and "\t3\n4" as 34. A
    // carriage return is not dropped, so "5\r6" stops at 5.
    QTest::newRow("blank inside") << "1 000" << 1000.0;
    QTest::newRow("blank inside digits") << "1 2" << 12.0;
    QTest::newRow("tab and line feed removed") << "\t3\n4" << 34.0;
    // A comma is not taken as grouping here: "1,000" stops at the comma and gives 1, while the
    // locale-aware FormatFixed text rows accept "1,234.5".
    QTest::newRow("comma ends the number") << "1,000" << 1.0;
    QTest::newRow("1,5") << "1,5" << 1.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("sign and point") << "-.25" << -0.25;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("trailing point") << "3." << 3.0;
    QTest::newRow("exponent") << "-3e2" << -300.0;
    // A d or D is taken as an exponent mark just like e, so "2.5D-1" is 2.5 × 10^-1 = 0.25.
    QTest::newRow("D exponent") << "1d2" << 100.0;
    QTest::newRow("capital D exponent") << "2.5D-1" << 0.25;
    // An exponent mark with no digits after it, even with a sign, leaves the mantissa as it is:
    // "1e" and "1e+" both give 1.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
    QTest::newRow("exponent with blank inside") << "1 e 3" << 1000.0;
    QTest::newRow("abc") << "abc" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    // The &H and &O prefixes read hexadecimal and octal in either letter case. Digits stop at the
    // first invalid one, so "&O78" gives 7 because 8 is not an octal digit.
    QTest::newRow("hex lower case") << "&Hff" << 255.0;
    QTest::newRow("hex stops at non-digit") << "&H1Fz" << 31.0;
    QTest::newRow("octal") << "&o17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O78" << 7.0;
    QTest::newRow("hex without digits") << "&H" << 0.0;
    // Only ASCII digits count; the full-width digit ends the number after 5.
    QTest::newRow("full-width digit ends it") << QString::fromUtf8("5１") << 5.0;
    QTest::newRow("carriage return ends it") << "5\r6" << 5.0;
    // A subnormal such as 1e-320 is kept as is, and an exponent too small for any double gives 0
    // instead of an error.
    QTest::newRow("tiny") << "1e-320" << 1e-320;
    QTest::newRow("underflow reads as 0") << "1e-999" << 0.0;
}

void TestConversions::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(ParseNumber(text), expected);
}

// Values outside the double range: overflow gives an infinity with the mantissa's sign, and
// underflow gives 0, even when the exponent itself does not fit a 64-bit integer.
void TestConversions::parseNumberOutOfRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    constexpr double inf = std::numeric_limits<double>::infinity();
    // Beyond a double: an infinity, which every checked step then rejects.
    QTest::newRow("1e999") << "1e999" << inf;
    QTest::newRow("-1e999") << "-1e999" << -inf;
    // The exponent alone, 310, is past the double range, but 0.0001 × 10^310 = 1e306 is finite.
    // Overflow therefore has to be judged on the whole value, not on the exponent digits alone.
    QTest::newRow("mantissa digits pull it back in range") << "0.0001e310" << 1e306;
    // Exponents at and past the limits of a 64-bit integer weigh like any
    // other huge exponent: the sign of the exponent decides.
    QTest::newRow("largest 64-bit exponent, two digits") << "11e9223372036854775807" << inf;
    QTest::newRow("largest 64-bit exponent, one digit") << "1e9223372036854775807" << inf;
    QTest::newRow("largest 64-bit exponent, negative") << "-11e9223372036854775807" << -inf;
    // One step past the largest 64-bit value must still read as a huge positive exponent and must
    // not wrap to a negative one, so the result stays infinite.
    QTest::newRow("one past the largest") << "11e9223372036854775808" << inf;
    QTest::newRow("twenty-five exponent digits") << "5e1234567890123456789012345" << inf;
    // 0.01 × 10^-9223372036854775808 underflows to 0. The rows below check that one step past that
    // exponent, and a negative mantissa, give 0 as well.
    QTest::newRow("smallest 64-bit exponent, fraction") << "0.01e-9223372036854775808" << 0.0;
    QTest::newRow("smallest 64-bit exponent, integer") << "11e-9223372036854775808" << 0.0;
    QTest::newRow("one past the smallest") << "0.01e-9223372036854775809" << 0.0;
    QTest::newRow("smallest plus one, fraction") << "0.01e-9223372036854775807" << 0.0;
    QTest::newRow("negative mantissa, smallest exponent") << "-0.01e-9223372036854775808" << 0.0;
}

// Besides the parsed value, an infinite result must be refused by both RoundCurrency and
// RoundInteger, so an overflowing input cannot reach a rounded field.
void TestConversions::parseNumberOutOfRange()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double value = ParseNumber(text);
    QCOMPARE(value, expected);
    // Only the overflow rows take this branch; the underflow rows give a finite 0 that rounds
    // normally.
    if (std::isinf(expected))
        QVERIFY(!RoundCurrency(value) && !RoundInteger(value));
}

// StrictNumber accepts only text that is one plain number apart from blanks around it, and returns
// an empty optional otherwise.
void TestConversions::strictNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << "20" << true << 20.0;
    QTest::newRow("blanks around") << " 30 " << true << 30.0;
    QTest::newRow("leading blank kept by the grid") << " 0.55" << true << 0.55;
    QTest::newRow("decimal") << "10.5" << true << 10.5;
    QTest::newRow("negative") << "-8" << true << -8.0;
    QTest::newRow("point first") << ".5" << true << 0.5;
    QTest::newRow("exponent") << "1E3" << true << 1000.0;
    // Empty and blank-only text fail here, while ParseNumber reads both as 0.
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blank only") << "  " << false << 0.0;
    QTest::newRow("unit after") << "12m" << false << 0.0;
    QTest::newRow("blank inside") << "1 0" << false << 0.0;
    QTest::newRow("grouping") << "1,000" << false << 0.0;
    // The d exponent mark that ParseNumber accepts is refused here.
    QTest::newRow("D exponent") << "1d2" << false << 0.0;
    QTest::newRow("text") << "abc" << false << 0.0;
    QTest::newRow("lone minus") << "-" << false << 0.0;
}

// The expected column is read only on rows where ok is true.
void TestConversions::strictNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    const std::optional<double> value = StrictNumber(text);
    QCOMPARE(value.has_value(), ok);
    if (ok)
        QCOMPARE(*value, expected);
}

// NumberToText keeps 15 significant digits and drops trailing zeros. It writes plain notation from
// 0.0001 up to values that still round below 1E+15, and scientific notation outside that band. For
// example, 0.1 + 0.2 is 0.30000000000000004, which at 15 digits is 0.300000000000000 and is
// written "0.3".
void TestConversions::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("60 x 65") << 60.0 * 65.0 << "3900";
    QTest::newRow("20 x 0.7") << 20 * 0.7 << "14";
    QTest::newRow("30 x 0.7") << 30 * 0.7 << "21";
    QTest::newRow("15 x 0.7") << 15 * 0.7 << "10.5";
    QTest::newRow("8 x 0.7") << 8 * 0.7 << "5.6";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
    QTest::newRow("1/3") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("2/3") << 2.0 / 3.0 << "0.666666666666667";
    QTest::newRow("17.5") << 17.5 << "17.5";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("negative quarter") << -0.25 << "-0.25";
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero is written without a sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("eav worked example") << 4400 * 0.45 * 0.8 * 1 / (25 * 6.3) << "10.0571428571429";
    QTest::newRow("0.0001 stays plain") << 0.0001 << "0.0001";
    // Scientific text uses a capital E, an explicit exponent sign and at least two exponent
    // digits, as in "1E-05".
    QTest::newRow("1E-05") << 1e-5 << "1E-05";
    QTest::newRow("1.5E-07") << 1.5e-7 << "1.5E-07";
    QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999";
    QTest::newRow("1E15") << 1e15 << "1E+15";
    // The notation is chosen after rounding. 999999999999999.9 rounds at 15 digits to
    // 1000000000000000, so it is written "1E+15", and 9.9999999999999995e-05 rounds to 0.0001,
    // which is written plainly.
    QTest::newRow("rounds up into scientific") << 999999999999999.9 << "1E+15";
    QTest::newRow("just below 0.0001 rounds up") << 9.9999999999999995e-05 << "0.0001";
    // Rounded to 15 digits, the doubles from just above 1.797693134862315E+308
    // up to DBL_MAX give 1.79769313486232E+308, which exceeds DBL_MAX: they are
    // written with the 15th digit rounded toward zero so that they read back.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.79769313486231E+308";
    QTest::newRow("negative largest double") << -std::numeric_limits<double>::max() << "-1.79769313486231E+308";
    QTest::newRow("first double that would round past the largest")
        << std::nextafter(1.797693134862315e308, HUGE_VAL) << "1.79769313486231E+308";
    QTest::newRow("last double that rounds down anyway") << 1.797693134862315e308 << "1.79769313486231E+308";
    // Away from DBL_MAX, ordinary rounding applies: 1.7976931348623046 rounds up to
    // 1.79769313486230, and the trailing zero is dropped.
    QTest::newRow("below the top, rounds up as usual") << 1.7976931348623046e308 << "1.7976931348623E+308";
    QTest::newRow("tiny") << 4.9406564584124654e-324 << "4.94065645841247E-324";
    QTest::newRow("negative scientific") << -2.5e20 << "-2.5E+20";
    QTest::newRow("15 digits rounded") << 123456789.123456789 << "123456789.123457";
}

// Besides the exact text, each row checks a round trip. ParseNumber of the text must be finite and
// within |value| × 1e-14 of the value. For 1/3 the difference is about 3.3e-16. For the zero rows
// the tolerance is 0, so "0" must read back exactly.
void TestConversions::numberToText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(NumberToText(value), expected);
    // The text reads back finite, within one unit of its 15th digit.
    const double back = ParseNumber(expected);
    // An infinite read-back fails here, which is what the DBL_MAX rows guard against. On failure
    // the message shows the read-back value to 17 digits.
    QVERIFY2(std::isfinite(back) && std::abs(back - value) <= std::abs(value) * 1e-14,
             qPrintable(QString::number(back, 'g', 17)));
}

// Beyond the finite doubles the text stays as the C library writes it; the
// rounding toward zero near ±DBL_MAX applies to finite values only (an
// infinity has no 15th digit to lower).
void TestConversions::numberToTextOfInfinities()
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Infinities skip the round-trip check used in numberToText; only their text is compared.
    QCOMPARE(NumberToText(inf), u"INF"_s);
    QCOMPARE(NumberToText(-inf), u"-INF"_s);
}

// RoundCurrency keeps four decimals, breaks ties toward the even digit and drops trailing zeros in
// its text. 242.84375 is exact in binary and lies halfway, so the odd 7 becomes 8, giving
// 242.8438.
void TestConversions::roundCurrency_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");

    QTest::newRow("half to even up") << 242.84375 << true << "242.8438";
    QTest::newRow("trailing zeros dropped") << 17.5 << true << "17.5";
    QTest::newRow("whole") << 35.0 << true << "35";
    QTest::newRow("module power") << 242.94117647058823 << true << "242.9412";
    QTest::newRow("lpd 0.22857") << 0.22857142857142856 << true << "0.2286";
    QTest::newRow("0.00025 to even 0.0002") << 0.00025 << true << "0.0002";
    QTest::newRow("0.00035 to even 0.0004") << 0.00035 << true << "0.0004";
    // 0.00004 is less than half of 0.0001, so it rounds to "0".
    QTest::newRow("below half a unit") << 0.00004 << true << "0";
    QTest::newRow("negative") << -1.23456 << true << "-1.2346";
    QTest::newRow("negative zero") << -0.0 << true << "0";
    // 900000000000000 still fits and 922337203685478 does not, for either sign. The limit lies
    // between them.
    QTest::newRow("large") << 900000000000000.0 << true << "900000000000000";
    QTest::newRow("above range") << 922337203685478.0 << false << "";
    QTest::newRow("below range") << -922337203685478.0 << false << "";
    QTest::newRow("huge") << 1e300 << false << "";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << "";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << "";
}

// The text is compared only on rows where rounding succeeded.
void TestConversions::roundCurrency()
{
    QFETCH(double, value);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    const std::optional<Currency> rounded = RoundCurrency(value);
    QCOMPARE(rounded.has_value(), ok);
    if (ok)
        QCOMPARE(rounded->text(), text);
}

// RoundInteger rounds half to even into a 16-bit signed range, and the range is checked after
// rounding. 32767.4 gives 32767, but 32767.5 ties to the even 32768, which is out of range, so it
// fails. -32768.5 ties to the even -32768 and is accepted.
void TestConversions::roundInteger_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("expected");

    QTest::newRow("161.7") << 161.7 << true << 162;
    QTest::newRow("162.5 to even") << 162.5 << true << 162;
    QTest::newRow("163.5 to even") << 163.5 << true << 164;
    QTest::newRow("0.5") << 0.5 << true << 0;
    QTest::newRow("1.5") << 1.5 << true << 2;
    QTest::newRow("2.5") << 2.5 << true << 2;
    QTest::newRow("-1.5") << -1.5 << true << -2;
    QTest::newRow("upper bound") << 32767.0 << true << 32767;
    QTest::newRow("upper bound plus a bit") << 32767.4 << true << 32767;
    QTest::newRow("rounds past upper bound") << 32767.5 << false << 0;
    QTest::newRow("lower bound") << -32768.0 << true << -32768;
    QTest::newRow("rounds to lower bound") << -32768.5 << true << -32768;
    QTest::newRow("below lower bound") << -32769.0 << false << 0;
    QTest::newRow("40000") << 40000.0 << false << 0;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void TestConversions::roundInteger()
{
    QFETCH(double, value);
    QFETCH(bool, ok);
    QFETCH(int, expected);
    const std::optional<std::int16_t> rounded = RoundInteger(value);
    QCOMPARE(rounded.has_value(), ok);
    // The int16 result is widened to int to match the type of the column.
    if (ok)
        QCOMPARE(int(*rounded), expected);
}

// FormatFixed rounds to a given number of decimals with ties away from zero, unlike RoundCurrency
// and RoundInteger. It groups digits by the locale's rules.
void TestConversions::formatFixed_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");

    // Trailing zeros are kept up to the requested decimals, so 38.5 with 2 decimals is "38.50".
    QTest::newRow("38.5, 2") << 38.5 << 2 << "38.50";
    QTest::newRow("0.7, 4") << 0.7 << 4 << "0.7000";
    QTest::newRow("2.5, 0 away from zero") << 2.5 << 0 << "3";
    QTest::newRow("-2.5, 0 away from zero") << -2.5 << 0 << "-3";
    QTest::newRow("1234.5 grouped") << 1234.5 << 2 << "1,234.50";
    QTest::newRow("million grouped") << 1234567.0 << 0 << "1,234,567";
    QTest::newRow("spin 56") << 56 / 10.0 / 10.0 << 2 << "0.56";
    QTest::newRow("spin 7") << 7 / 10.0 / 10.0 << 2 << "0.07";
    QTest::newRow("spin 100") << 100 / 10.0 / 10.0 << 2 << "1.00";
    QTest::newRow("spin 0") << 0 / 10.0 / 10.0 << 2 << "0.00";
    // The double nearest 1.005 lies slightly below it, yet the row expects 1.01. Rounding behaves
    // as if it worked on the value's 15-digit decimal form.
    QTest::newRow("binary 1.005 is decimal 1.005") << 1.005 << 2 << "1.01";
    QTest::newRow("0.125 half away") << 0.125 << 2 << "0.13";
    // The carry can cross the point (9.995 gives 10.00) and add a digit and a group (999.6 gives
    // 1,000).
    QTest::newRow("carry across point") << 9.995 << 2 << "10.00";
    QTest::newRow("carry adds a digit") << 999.6 << 0 << "1,000";
    QTest::newRow("negative grouped") << -1234.5 << 2 << "-1,234.50";
    // A negative value that rounds to zero is shown without a minus sign.
    QTest::newRow("tiny negative is unsigned zero") << -0.0001 << 2 << "0.00";
    QTest::newRow("tiny rounds up") << 0.005 << 2 << "0.01";
    QTest::newRow("far below the last digit") << 1e-20 << 2 << "0.00";
    QTest::newRow("1E15") << 1e15 << 2 << "1,000,000,000,000,000.00";
    // Digits past the 15th are written as zeros: 1234567890123456789 keeps 123456789012346, then
    // four zeros.
    QTest::newRow("beyond 15 digits are zeros") << 1234567890123456789.0 << 0 << "1,234,567,890,123,460,000";
    QTest::newRow("latitude") << 31.0 + 7.5 << 2 << "38.50";
    // 1.79769313486232E+308 would pass DBL_MAX: the 15th digit rounds toward zero.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 0
                                    << u"179,769,313,486,231"_s + u",000"_s.repeated(98);
    QTest::newRow("negative largest double") << -std::numeric_limits<double>::max() << 1
                                             << u"-179,769,313,486,231"_s + u",000"_s.repeated(98) + u".0"_s;
}

void TestConversions::formatFixed()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    const std::optional<QString> text = FormatFixed(value, decimals, QLocale(QLocale::Chinese, QLocale::China));
    QVERIFY(text.has_value());
    QCOMPARE(*text, expected);
    bool ok = false;
    QLocale(QLocale::Chinese, QLocale::China).toDouble(*text, &ok);
    QVERIFY2(ok, "the text does not read back as a finite number");
}

// This overload first reads the text under the given locale's rules, accepting blanks around it
// and grouping, then formats it. It returns an empty optional when the text cannot be read.
void TestConversions::formatFixedText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");

    QTest::newRow("road width") << "zh_CN"
                                << "7" << 2 << true << "7.00";
    QTest::newRow("utilization") << "zh_CN"
                                 << "0.4" << 4 << true << "0.4000";
    QTest::newRow("blanks around") << "zh_CN"
                                   << " 12.5 " << 2 << true << "12.50";
    QTest::newRow("grouped input") << "zh_CN"
                                   << "1,234.5" << 2 << true << "1,234.50";
    QTest::newRow("empty fails") << "zh_CN"
                                 << "" << 2 << false << "";
    QTest::newRow("unit fails") << "zh_CN"
                                << "12m" << 2 << false << "";
    QTest::newRow("German decimal comma") << "de_DE"
                                          << "1234,5" << 2 << true << "1.234,50";
    // Under de_DE the row expects "38.5" to be refused, while "1234,5" is read with the comma as
    // the decimal point.
    QTest::newRow("German reads the point as grouping") << "de_DE"
                                                        << "38.5" << 2 << false << "";
    // The en_IN locale groups the digits as 12,34,567.
    QTest::newRow("Indian grouping") << "en_IN"
                                     << "1234567" << 0 << true << "12,34,567";
}

void TestConversions::formatFixedText()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    const std::optional<QString> result = FormatFixed(QStringView(text), decimals, QLocale(locale));
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(*result, expected);
}

// divide returns an empty optional for a zero divisor of either sign, for 0/0, and when the
// quotient overflows. For example, 1e300 / 1e-300 = 1e600 is beyond any double.
void TestConversions::divide_data()
{
    QTest::addColumn<double>("numerator");
    QTest::addColumn<double>("denominator");
    QTest::addColumn<bool>("ok");

    QTest::newRow("ordinary") << 1.0 << 4.0 << true;
    QTest::newRow("zero divisor") << 1.0 << 0.0 << false;
    QTest::newRow("zero over zero") << 0.0 << 0.0 << false;
    QTest::newRow("negative zero divisor") << 1.0 << -0.0 << false;
    QTest::newRow("overflowing quotient") << 1e300 << 1e-300 << false;
}

void TestConversions::divide()
{
    QFETCH(double, numerator);
    QFETCH(double, denominator);
    QFETCH(bool, ok);
    const std::optional<double> quotient = vantorel::divide(numerator, denominator);
    QCOMPARE(quotient.has_value(), ok);
    // On success the quotient must equal plain division.
    if (ok)
        QCOMPARE(*quotient, numerator / denominator);
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object. The moc include is
// needed because this Q_OBJECT class is declared in the .cpp file.
QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
