/*
 * Turns numbers into the text a calculation report prints and checks that a printed derivation
 * adds up. figure and typedValue format computed and typed values, and term and typedTerm wrap
 * negatives in parentheses so they can sit inside an expression. The callback form of formulaLine
 * asks for the substituted values with more and more decimals until ExpressionReader, reading that
 * text back, lands within half a unit of the printed result's last place. fitLine and formulaLine
 * wrap at a fixed column width, counting wide characters as two columns. failedLine and
 * whyNotComputed explain a step that counts as 0.
 */
#include "core/report/formulatext.h"

#include "core/numbers/conversions.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

QString outOfRangeText()
{
    return u"超出范围"_s;
}

namespace {

// Plain digits with `decimals` decimals, trailing zeros dropped.
QString plainDigits(double value, int decimals)
{
    QString text = QString::number(value, 'f', std::clamp(decimals, 0, 40));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // A small negative rounds to "-0.0000", which trims to "-0"; it is printed as plain 0.
    return text == u"-0"_s ? u"0"_s : text;
}

// The position of the leading digit: 0 for 1 to 9.99…, -2 for 0.0457.
int magnitude(double value)
{
    // log10(0) would be minus infinity, so 0 is mapped to 0. E.g. 0.0457 gives log10 ≈ -1.34,
    // floored to -2.
    return value == 0 ? 0 : int(std::floor(std::log10(std::abs(value))));
}

} // namespace

bool printable(double value)
{
    return hasPlainDigits(value);
}

QString figure(double value, int extra)
{
    if (!printable(value))
        return outOfRangeText();
    // Four decimals, or six significant figures where that shows more; never
    // beyond the 17 significant digits a double holds.
    const int decimals = std::max(4, 5 - magnitude(value)) + extra;
    return plainDigits(value, std::min(decimals, 16 - magnitude(value)));
}

QString term(double value, int extra)
{
    const QString text = figure(value, extra);
    return value < 0 ? u"("_s + text + u")"_s : text;
}

QString typedValue(double value)
{
    if (!printable(value))
        return outOfRangeText();
    // 15 significant digits, as the field's number reads back.
    return plainDigits(ParseNumber(NumberToText(value)), 14 - magnitude(value));
}

QString typedTerm(double value)
{
    const QString text = typedValue(value);
    return value < 0 ? u"("_s + text + u")"_s : text;
}

namespace {

// Recursive descent over what a line prints.
class ExpressionReader
{
public:
    explicit ExpressionReader(QStringView text) : text(text) {}

    std::optional<double> read()
    {
        const std::optional<double> value = sum();
        skipBlanks();
        // Text left after the sum, such as a trailing unit in "33.33 Ah", makes the whole read
        // fail rather than return a partial value.
        if (!value || at != text.size())
            return std::nullopt;
        return value;
    }

private:
    void skipBlanks()
    {
        while (at < text.size() && text[at] == u' ')
            ++at;
    }

    bool take(char16_t c)
    {
        skipBlanks();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }

    // Precedence comes from the call chain: sums of products of factors, each folded left to
    // right. Once any operand fails, the result stays empty.
    std::optional<double> sum()
    {
        std::optional<double> value = product();
        while (value) {
            if (take(u'+')) {
                const std::optional<double> right = product();
                value = right ? std::optional(*value + *right) : std::nullopt;
            } else if (take(u'−') || take(u'-')) {
                const std::optional<double> right = product();
                value = right ? std::optional(*value - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> product()
    {
        std::optional<double> value = factor();
        while (value) {
            if (take(u'×')) {
                const std::optional<double> right = factor();
                value = right ? std::optional(*value * *right) : std::nullopt;
            } else if (take(u'÷')) {
                const std::optional<double> right = factor();
                // Dividing by zero gives no value, so formulaLine treats that attempt as not
                // matching.
                value = right && *right != 0 ? std::optional(*value / *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> factor()
    {
        if (take(u'(')) {
            const std::optional<double> inner = sum();
            return inner && take(u')') ? inner : std::nullopt;
        }
        skipBlanks();
        const qsizetype start = at;
        // A leading '-' belongs to the number only here, so term's "(-3)" parses as a
        // parenthesised negative factor.
        if (at < text.size() && text[at] == u'-')
            ++at;
        while (at < text.size() && (text[at].isDigit() || text[at] == u'.'))
            ++at;
        bool ok = false;
        const double value = text.sliced(start, at - start).toDouble(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }

    QStringView text;
    qsizetype at = 0;
};

} // namespace

std::optional<double> evaluateExpression(QStringView expression)
{
    return ExpressionReader(expression).read();
}

qsizetype columns(const QString &text)
{
    qsizetype width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x2E80 ? 2 : 1;
    return width;
}

namespace {

constexpr qsizetype pageColumns = 66; // 11 pt on A4 between 3.17 cm margins

} // namespace

QString fitLine(const QString &lead, const QString &separator, const QString &rest)
{
    if (columns(lead) + columns(separator) + columns(rest) <= pageColumns)
        return lead + separator + rest;
    // The continuation is indented by the whitespace trimmed off lead, plus two. A separator such
    // as " " trims to nothing at the line end.
    const qsizetype indent = lead.size() - QStringView(lead).trimmed().size() + 2;
    return lead + separator.trimmed() + u"\r\n"_s + QString(indent, u' ') + rest;
}

QString formulaLine(const QString &indent, const QString &formula, const QString &withValues, double result,
                    const QString &unit)
{
    const QString lead = indent + formula;
    // Units follow with a space, degrees without: 33.3333 Ah, 38.5°.
    const bool spaced = !unit.isEmpty() && !unit.startsWith(u'°');
    const QString tail = u"= "_s + withValues + u" = "_s + figure(result) + (spaced ? u" "_s : QString())
                         + unit;
    if (columns(lead) + 1 + columns(tail) <= pageColumns)
        return lead + u" "_s + tail;
    // The wrapped tail starts under the formula's first '='. If lead has no '=', left(-1) returns
    // the whole lead.
    return lead + u"\r\n"_s + QString(columns(lead.left(lead.indexOf(u'='))), u' ') + tail;
}

QString formulaLine(const QString &indent, const QString &formula,
                    const std::function<QString(int extra)> &withValues, double result, const QString &unit)
{
    const QString printed = figure(result);
    const qsizetype point = printed.indexOf(u'.');
    const int lastPlace = point < 0 ? 0 : int(printed.size() - point - 1);
    // E.g. a printed "33.3333" has 4 decimals, so halfUnit is 0.00005.
    const double halfUnit = 0.5 * std::pow(10.0, -lastPlace);
    const double shown = printed.toDouble();
    QString values = withValues(0);
    // Tries extra = 0 to 12 and keeps the first text that recomputes close enough; if none does,
    // the extra = 12 text is used. Callbacks that ignore extra get the same text on every try.
    for (int extra = 0; extra <= 12; ++extra) {
        values = withValues(extra);
        const std::optional<double> recomputed = evaluateExpression(values);
        // The comparison allows for the rounding of the arithmetic itself.
        if (recomputed && std::abs(*recomputed - shown) <= halfUnit * (1 + 1e-9) + 1e-12 * std::abs(shown))
            break;
    }
    return formulaLine(indent, formula, values, result, unit);
}

QString failedLine(const QString &indent, const QString &formula, const QString &reason)
{
    // The closing "按 0 计" tells the reader that later lines use 0 for this quantity.
    return fitLine(indent + formula, u"，"_s, reason + u"，无法计算，按 0 计"_s);
}

bool anyOutOfRange(std::initializer_list<Operand> operands)
{
    for (const Operand &operand : operands) {
        if (!printable(operand.value))
            return true;
    }
    return false;
}

// Reasons come in a fixed order: the first unprintable operand, then the first zero divisor
// (noting whether its field was left empty), and otherwise the result itself being out of range.
QString whyNotComputed(std::initializer_list<Operand> operands, std::initializer_list<Operand> divisors)
{
    for (const Operand &operand : operands) {
        if (!printable(operand.value))
            return operand.symbol + u" "_s + outOfRangeText();
    }
    for (const Operand &divisor : divisors) {
        if (divisor.value == 0) {
            return u"除数 "_s + divisor.symbol + (divisor.leftEmpty ? u" 未填写（按 0 读入）"_s : u" = 0"_s);
        }
    }
    return u"结果"_s + outOfRangeText();
}

QString precisionNote()
{
    return u"    "
           u"注：已知数值按输入列出；其余数值取四位小数与六位有效数字中位数较多者，后续式中所用数值必要时多列"
           u"数位，使各式按所列数值复算与结果之差不超过结果末位的半个单位。"_s;
}

} // namespace vantorel
