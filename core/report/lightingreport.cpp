#include "core/report/lightingreport.h"

#include "core/app/conversions.h"
#include "core/lighting/roadlists.h"
#include "core/report/reportblocks.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// The number a field reads as, in its general text form; a negative value in
// brackets so that it reads well inside a formula.
QString term(const QString &field)
{
    const double value = ParseNumber(field);
    const QString text = NumberToText(value);
    return value < 0 ? u"("_s + text + u")"_s : text;
}

// The paragraphs under "【已知条件】". A field written with fixed decimals
// must read as a number in the user's format; if it does not, its paragraph,
// and the empty paragraph that belongs to it, are left out.
QStringList knownConditions(const LightingReportFields &f, const QLocale &locale)
{
    const LightingFields &c = f.calculation;
    QStringList paragraphs;
    const auto fixed = [&](const QString &label, const QString &field, int decimals,
                           const QString &after) {
        if (const std::optional<QString> value = FormatFixed(field, decimals, locale))
            paragraphs << label + *value + after;
    };
    const auto number = [](const QString &field) { return NumberToText(ParseNumber(field)); };

    paragraphs << u"  　一、道路参数:"_s;
    paragraphs << u"      　道路类型: "_s + f.roadType;
    paragraphs << u"      　路面材料: "_s + f.surface;
    fixed(u"      　道路宽度: "_s, c.W, 2, u" (m)\r"_s);
    paragraphs << u"  　二、其他参数:"_s;
    paragraphs << u"      　布置方式: "_s + c.layout;
    fixed(u"      　安装高度: "_s, f.poleHeight, 2, u" (m)"_s);
    fixed(u"      　安装间距: "_s, c.S, 2, u" (m)"_s);
    fixed(u"      　灯臂长度: "_s, c.b, 2, u" (m)"_s);
    fixed(u"      　灯具仰角: "_s, f.tilt, 2, u" (°)\r"_s);
    paragraphs << u"    三、灯具参数:"_s;
    paragraphs << u"        灯具类型: "_s + f.lampModel;
    paragraphs << u"        光源功率: "_s + number(c.P) + u" (w)"_s;
    paragraphs << u"        光源光效: "_s + number(f.efficacy) + u" (lm\\W)"_s;
    fixed(u"        利用系数: "_s, c.U, 4, QString());
    fixed(u"        维护系数: "_s, c.K, 4, u"\r"_s);
    paragraphs << u"    四、照明标准:"_s;
    paragraphs << u"        平均照度值: "_s + f.standardIlluminance;
    paragraphs << u"        功率密度值: "_s + f.standardPowerDensity + u"\r"_s;
    return paragraphs;
}

// The comparison with a picked standard, on a line of its own; nothing while
// no standard has been picked.
QString standardLine(const QString &remark, const QString &standard, const QString &unit)
{
    if (remark.isEmpty())
        return {};
    return u"\r\n         标准值 "_s + standard.trimmed() + u" "_s + unit + u"，"_s + remark;
}

// The formulas with their legends and the two results put in.
QStringList calculationLines(const LightingReportFields &fields)
{
    const LightingFields &c = fields.calculation;
    const LightingOutcome outcome = computeLighting(c, LightingMode::Report);
    const Currency eav = outcome.eavRounded.value_or(Currency{});
    const Currency lpd = outcome.lpd.value_or(Currency{});
    const LightingRemarks remarks = lightingRemarks(eav.toDouble(), lpd,
                                                    fields.standardIlluminance,
                                                    fields.standardPowerDensity);
    const QString N = QString::number(ArrangementCoefficient(c.layout));
    const Arrangement *arrangement = findArrangement(c.layout);
    const QString spacing = arrangement && arrangement->halvesSpacing ? term(c.S) + u"÷2"_s : term(c.S);

    return {
        u"    平均照度…"_s,
        u"    计算公式: "_s,
        u"         Eav = Φ×U×K×N ÷ (S×We)\r\n"
        u"         We = W − N×(b − a)，b--灯臂长度，a--灯杆至缘石距离，m；"_s,
        u"         式中， Φ--光源的总光通量，lm； Φ=灯功率(W)×灯光通量(lm/W) "_s,
        u"                U--利用系数(由灯具利用系数曲线查出)；"_s,
        u"                K--维护系数；"_s,
        u"                W--道路宽度，m；"_s,
        u"                S--路灯安装间距，m；"_s,
        u"                N--与排列方式有关的数值，当路灯一侧排列或交错排列时N = 1"_s,
        u"                相对双侧排列时N = 2"_s,
        u"                Eav --平均照度计算值；\r"_s,
        u"    计算结果:  "_s,
        u"         Eav = "_s + term(c.flux) + u"×"_s + term(c.U) + u"×"_s + term(c.K) + u"×"_s + N
            + u" ÷ ["_s + term(c.S) + u"×("_s + term(c.W) + u" − "_s + N + u"×("_s + term(c.b)
            + u" − "_s + term(c.a) + u"))]\r\n"_s + u"             = "_s + eav.text() + u" lx"_s
            + standardLine(remarks.illuminance, fields.standardIlluminance, u"lx"_s)
            + u"\r"_s, // a blank line before the next quantity
        u"    功率密度…"_s,
        u"    计算公式: "_s,
        u"         LPD = P×N ÷ (W×S)"_s,
        u"         式中，P--为每台灯具中的光源功率(W);"_s,
        u"               N --为系数, 双侧对称布置时N = 2, 一侧排列或交错排列时, N = 1"_s,
        u"               S--为相邻路灯安装间距，m；"_s,
        u"               （双侧交错布置时S=1/2相邻两个路灯间距）"_s,
        u"               W--为道路的宽度，m； "_s,
        u"    计算结果:  "_s,
        u"         LPD = "_s + term(c.P) + u"×"_s + N + u" ÷ ("_s + term(c.W) + u"×"_s + spacing
            + u") = "_s + lpd.text() + u" W/m²"_s
            + standardLine(remarks.powerDensity, fields.standardPowerDensity, u"W/m²"_s),
    };
}

} // namespace

QString lightingReportTitle()
{
    return u"太阳能路灯照明计算书"_s;
}

DocumentWriter lightingReport(const LightingReportFields &fields, const QString &dateText,
                              const QLocale &locale)
{
    DocumentWriter w;
    writeReportOpening(w, lightingReportTitle(), dateText, textFormat(20));
    writeBlock(w, {u"【已知条件】："_s}, headingFormat(20));
    writeBlock(w, knownConditions(fields, locale), textFormat(18));
    writeBlock(w, {u"【计算过程】："_s}, headingFormat(20));
    writeBlock(w, calculationLines(fields), textFormat(20));
    return w;
}

} // namespace vantorel
