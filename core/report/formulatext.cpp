#include "core/report/formulatext.h"

#include "core/numbers/conversions.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

QString outOfRangeText()
{
    return u"超出范围"_s;
}

QString figure(double value)
{
    if (!std::isfinite(value))
        return outOfRangeText();
    if (const std::optional<Currency> rounded = RoundCurrency(value))
        return rounded->text();
    return NumberToText(value);
}

QString term(double value)
{
    const QString text = figure(value);
    return value < 0 ? u"("_s + text + u")"_s : text;
}

QString typedValue(double value)
{
    return std::isfinite(value) ? NumberToText(value) : outOfRangeText();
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
    return lead + u"\r\n"_s + QString(columns(lead.left(lead.indexOf(u'='))), u' ') + tail;
}

QString failedLine(const QString &indent, const QString &formula, const QString &reason)
{
    return fitLine(indent + formula, u"，"_s, reason + u"，无法计算，按 0 计"_s);
}

bool anyOutOfRange(std::initializer_list<Operand> operands)
{
    for (const Operand &operand : operands) {
        if (!std::isfinite(operand.value))
            return true;
    }
    return false;
}

QString whyNotComputed(std::initializer_list<Operand> operands, std::initializer_list<Operand> divisors)
{
    for (const Operand &operand : operands) {
        if (!std::isfinite(operand.value))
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
    return u"    注：中间结果按全精度参与计算，式中数值保留至多四位小数。"_s;
}

} // namespace vantorel
