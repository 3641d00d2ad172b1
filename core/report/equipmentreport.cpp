#include "core/report/equipmentreport.h"

#include "core/app/conversions.h"
#include "core/report/reportblocks.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

QString number(double value)
{
    return NumberToText(value);
}

// A count or size as the report writes it: four-decimal fixed point, an unset
// value as 0. Fails only beyond the fixed-point range.
template <typename T>
std::optional<QString> fixedPoint(std::optional<T> value)
{
    const std::optional<Currency> rounded = RoundCurrency(double(value.value_or(0)));
    if (!rounded)
        return std::nullopt;
    return rounded->text();
}

// A known condition under "【输入参数】：", e.g. "  光源额定功率  W = 40 W".
QString inputLine(const QString &label, const QString &symbol, double value, const QString &unit)
{
    return u"  "_s + label + u"  "_s + symbol + u" = "_s + number(value) + unit;
}

// Width in half-width columns: a Chinese character takes two.
qsizetype columns(const QString &text)
{
    qsizetype width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x2E80 ? 2 : 1;
    return width;
}

// One formula with the values put in and its result to two decimals:
//   "       Q = W × H ÷ V = 40 × 10 ÷ 12 = 33.33 Ah"
// or, when the quantity (or one it rests on) could not be computed, the
// formula and the reason in words rather than a misleading 0. A line wider
// than the page continues on a new line under the formula's "=".
QString formulaLine(const QString &formula, const QString &withValues,
                    std::optional<double> value, const QString &unit, const QString &reason,
                    const QLocale &locale)
{
    constexpr qsizetype pageColumns = 66; // 11 pt on A4 between 3.17 cm margins
    const QString lead = u"       "_s + formula;
    const std::optional<QString> result = value ? FormatFixed(*value, 2, locale) : std::nullopt;
    if (!result)
        return lead + u"，"_s + reason;
    const QString tail = u"= "_s + withValues + u" = "_s + *result + u" "_s + unit;
    if (columns(lead) + 1 + columns(tail) <= pageColumns)
        return lead + u" "_s + tail;
    return lead + u"\r\n"_s + QString(lead.indexOf(u'='), u' ') + tail;
}

QString twoDecimals(std::optional<double> value, const QLocale &locale)
{
    return FormatFixed(value.value_or(0), 2, locale).value_or(u"0"_s);
}

QStringList inputLines(const SizingOutcome &out, const QStringList &siteLines)
{
    const SizingInputs &in = out.inputs;
    const QString latitude = u"  地区纬度  "_s + number(in.latFromDeg) + u"°"_s
        + number(in.latFromMin) + u"′ 至 "_s + number(in.latToDeg) + u"°"_s
        + number(in.latToMin) + u"′"_s;
    QStringList lines{
        inputLine(u"光源额定功率"_s, u"W"_s, in.W, u" W"_s),
        inputLine(u"光源工作电压"_s, u"V"_s, in.V, u" V"_s),
        inputLine(u"平均工作小时"_s, u"H"_s, in.H, u" h/天"_s),
        inputLine(u"平均日照时数"_s, u"h"_s, in.h, u" h/天"_s),
        inputLine(u"连续阴雨天数"_s, u"d"_s, in.d, u" 天"_s),
        inputLine(u"阴雨天间隔时长"_s, u"T"_s, in.T, u" 天"_s),
        latitude,
    };
    lines << siteLines;
    lines << QString(); // a blank line before the next heading, as after the references
    return lines;
}

// Lines S1 to S16 with a formula line under S1, S2, S7, S11 and S13. A line
// whose text cannot be built is left out.
QStringList calculationLines(const SizingOutcome &out, const QLocale &userLocale)
{
    // Figures inside a formula read better without digit grouping; the tilt
    // line keeps the user's own number format.
    QLocale locale = userLocale;
    locale.setNumberOptions(userLocale.numberOptions() | QLocale::OmitGroupSeparator);
    const SizingInputs &in = out.inputs;
    const QString missing = u"缺少设计参数，无法计算"_s;
    // A value that rests on one that could not be computed is not shown: the
    // report counts the unset one as 0, which would be a misleading figure.
    const std::optional<double> Q = out.Q;
    std::optional<double> I1, C, I2, P;
    if (Q) {
        I1 = out.I1;
        C = out.C;
    }
    if (C)
        I2 = out.I2;
    if (out.Vm && I1 && I2)
        P = out.P;

    QStringList lines;
    lines << u"    1、负载日耗电量:"_s;
    lines << formulaLine(u"Q = W × H ÷ V"_s,
                         number(in.W) + u" × "_s + number(in.H) + u" ÷ "_s + number(in.V),
                         Q, u"Ah"_s, missing, locale);

    lines << u"    2、太阳能电池组件的充电电流:"_s;
    lines << formulaLine(u"I1 = Q × 1.05 ÷ h ÷ 0.85 ÷ 0.9"_s,
                         twoDecimals(out.Q, locale) + u" × 1.05 ÷ "_s + number(in.h)
                             + u" ÷ 0.85 ÷ 0.9"_s,
                         I1, u"A"_s, missing, locale);
    lines << u"       式中: 1.05为太阳能充电综合损失系数"_s;
    lines << u"             0.85为蓄电池充电效率"_s;
    lines << u"             0.9为控制器效率"_s;

    lines << u"    3、蓄电池容量确定:"_s;
    lines << u"       满足连续"_s + number(in.d) + u"个阴雨天正常工作的电池容量C:"_s;
    lines << formulaLine(u"C = Q × (d + 1) ÷ 0.75 × 1.1"_s,
                         twoDecimals(out.Q, locale) + u" × ("_s + number(in.d)
                             + u" + 1) ÷ 0.75 × 1.1"_s,
                         C, u"Ah"_s, missing, locale);
    lines << u"       式中：0.75为蓄电池放电深度"_s;
    lines << u"             1.1为蓄电池安全系数"_s;
    const std::optional<QString> groups = fixedPoint(out.nb);
    const std::optional<QString> groupAh = fixedPoint(out.cb);
    if (groups && groupAh) {
        lines << u"       选取"_s + *groups + u"组"_s + number(in.V) + u"V/"_s + *groupAh
                     + u"Ah电池组成电池组件: \r\n       电池为全密封免维护胶体蓄电池:"_s;
    }

    lines << u"    4、连续阴雨天过后需要恢复蓄电池容量的太阳能电池组件充电电流I2:"_s;
    lines << formulaLine(u"I2 = C × 0.75 ÷ h ÷ T"_s,
                         twoDecimals(out.C, locale) + u" × 0.75 ÷ "_s + number(in.h) + u" ÷ "_s
                             + number(in.T),
                         I2, u"A"_s, missing, locale);
    lines << u"       式中： 0.75为蓄电池放电深度"_s;

    lines << u"    5、太阳能电池组件功率:"_s;
    lines << formulaLine(u"P = Vm × (I1 + I2)"_s,
                         number(out.Vm.value_or(0)) + u" × ("_s
                             + twoDecimals(out.I1, locale) + u" + "_s + twoDecimals(out.I2, locale)
                             + u")"_s,
                         P, u"Wp"_s,
                         out.Vm ? missing : u"光源工作电压须为12V或24V，无法计算"_s, locale);
    if (const std::optional<QString> Vm = fixedPoint(out.Vm))
        lines << u"       式中： "_s + *Vm + u"为太阳能电池电池组件工作电压"_s;
    const std::optional<QString> modules = fixedPoint(out.nm);
    const std::optional<QString> modulePower = fixedPoint(out.pm);
    if (modules && modulePower) {
        lines << u"       选取"_s + *modules + u"块功率为 "_s + *modulePower
                     + u" Wp的太阳能电池组件:"_s;
    }

    // β is set only inside a latitude band; its absence leaves S16 out.
    if (const std::optional<QString> tilt =
            out.beta ? FormatFixed(*out.beta, 2, userLocale) : std::nullopt) {
        lines << u"    6、太阳能电池板倾角确定: 根据地区纬度太阳能板倾斜角度为 "_s + *tilt
                     + u"度："_s;
    }
    return lines;
}

} // namespace

QString equipmentReportTitle()
{
    return u"太阳能路灯系统设备计算书"_s;
}

DocumentWriter equipmentReport(const SizingFields &fields, const QString &dateText,
                               const QLocale &locale, const QStringList &siteLines)
{
    const SizingOutcome out = sizeEquipment(fields, SizingMode::Report, locale);
    DocumentWriter w;
    writeReportOpening(w, equipmentReportTitle(), dateText, textFormat(21));
    writeBlock(w, {u"【输入参数】："_s}, headingFormat(22));
    writeBlock(w, inputLines(out, siteLines), textFormat(21));
    writeBlock(w, {u"【计算过程】："_s}, headingFormat(22));
    writeBlock(w, calculationLines(out, locale), textFormat(22, reportFont()));
    return w;
}

} // namespace vantorel
