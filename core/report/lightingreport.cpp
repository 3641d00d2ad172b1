#include "core/report/lightingreport.h"

#include "core/app/conversions.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

const QString songti = u"宋体"_s;
constexpr int black = 1;

// The number a field reads as, in its general text form; a negative value in
// brackets so that it reads well inside a formula.
QString term(const QString &field)
{
    const double value = ParseNumber(field);
    const QString text = NumberToText(value);
    return value < 0 ? u"("_s + text + u")"_s : text;
}

// The paragraphs of block F. A field written with fixed decimals must read as
// a number in the user's format; if it does not, its paragraph, and the empty
// paragraph that belongs to it, are left out.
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

} // namespace

QString lightingReportTitle()
{
    return u"太阳能路灯照明计算书"_s;
}

DocumentWriter lightingReport(const LightingReportFields &fields, const QString &dateText,
                              const QLocale &locale)
{
    const LightingFields &c = fields.calculation;
    DocumentWriter w;

    w.open();
    w.setAlignment(Alignment::Centre);

    w.appendParagraph(u"");
    w.advance();

    w.appendParagraph(lightingReportTitle() + u"\r"_s);
    w.setFont(songti, 18, true, black);
    w.advance();

    w.appendParagraph(u"工程名:");
    w.appendParagraph(u"计算者:");
    w.appendParagraph(u"计算时间:  "_s + dateText + u"\r"_s);
    w.appendParagraph(u"【计算依据】：");
    w.setFont(songti, 13, true, black);
    w.setAlignment(Alignment::Left);
    w.setLineSpacing(18);
    w.advance();

    w.appendParagraph(u"  〖1〗 《城市道路照明设计标准》CJJ 45-2006");
    w.appendParagraph(u"  〖2〗 《道路照明用LED灯 性能要求》GB/T 24907-2010");
    w.appendParagraph(u"  〖3〗 《太阳能光伏照明装置总技术规范》GB 24460-2009 \r");
    w.setFont(std::nullopt, 11, true, black);
    w.setAlignment(Alignment::Left);
    w.setLineSpacing(20, LineRule::Exact);
    w.advance();

    w.appendParagraph(u"【已知条件】：");
    w.setFont(songti, 13, true, black);
    w.setAlignment(Alignment::Left);
    w.setLineSpacing(20);
    w.advance();

    for (const QString &paragraph : knownConditions(fields, locale))
        w.appendParagraph(paragraph);
    w.setFont(std::nullopt, 11, true, black);
    w.setAlignment(Alignment::Left);
    w.setLineSpacing(18, LineRule::Exact);
    w.advance();

    w.appendParagraph(u"【计算过程】：");
    w.setFont(songti, 13, true, black);
    w.setAlignment(Alignment::Left);
    w.setLineSpacing(20);
    w.advance();

    const int N = ArrangementCoefficient(c.layout);
    w.appendParagraph(u"    平均照度…");
    w.appendParagraph(u"    计算公式: ");
    w.appendParagraph(u"         Eav = Φ×U×K×N ÷ (S×We)\r\n"
                      u"         We = W − N×(b − a)，b--灯臂长度，a--灯杆至缘石距离，m；");
    w.appendParagraph(u"         式中， Φ--光源的总光通量，lm； Φ=灯功率(W)×灯光通量(lm/W) ");
    w.appendParagraph(u"                U--利用系数(由灯具利用系数曲线查出)；");
    w.appendParagraph(u"                K--维护系数；");
    w.appendParagraph(u"                W--道路宽度，m；");
    w.appendParagraph(u"                S--路灯安装间距，m；");
    w.appendParagraph(u"                N--与排列方式有关的数值，当路灯一侧排列或交错排列时N = 1");
    w.appendParagraph(u"                相对双侧排列时N = 2");
    w.appendParagraph(u"                Eav --平均照度计算值；\r");
    w.appendParagraph(u"    计算结果:  ");

    const LightingOutcome outcome = computeLighting(c, LightingMode::Report);
    const Currency eav = outcome.eavRounded.value_or(Currency{});
    const Currency lpd = outcome.lpd.value_or(Currency{});
    const LightingRemarks remarks = lightingRemarks(eav.toDouble(), lpd,
                                                    fields.standardIlluminance,
                                                    fields.standardPowerDensity);
    const QString N_ = QString::number(N);

    w.appendParagraph(u"         Eav = "_s + term(c.flux) + u"×"_s + term(c.U) + u"×"_s + term(c.K)
                      + u"×"_s + N_ + u" ÷ ["_s + term(c.S) + u"×("_s + term(c.W) + u" − "_s + N_
                      + u"×("_s + term(c.b) + u" − "_s + term(c.a) + u"))]\r\n"_s
                      + u"             = "_s + eav.text() + u" lx"_s
                      + standardLine(remarks.illuminance, fields.standardIlluminance, u"lx"_s)
                      + u"\r"_s); // a blank line before the next quantity
    w.appendParagraph(u"    功率密度…");
    w.appendParagraph(u"    计算公式: ");
    w.appendParagraph(u"         LPD = P×N ÷ (W×S)");
    w.appendParagraph(u"         式中，P--为每台灯具中的光源功率(W);");
    w.appendParagraph(u"               N --为系数, 双侧对称布置时N = 2, 一侧排列或交错排列时, N = 1");
    w.appendParagraph(u"               S--为相邻路灯安装间距，m；");
    w.appendParagraph(u"               （双侧交错布置时S=1/2相邻两个路灯间距）");
    w.appendParagraph(u"               W--为道路的宽度，m； ");
    w.appendParagraph(u"    计算结果:  ");
    const QString spacing = c.layout == u"双侧交错布置" ? term(c.S) + u"÷2"_s : term(c.S);
    w.appendParagraph(u"         LPD = "_s + term(c.P) + u"×"_s + N_ + u" ÷ ("_s + term(c.W) + u"×"_s
                      + spacing + u") = "_s + lpd.text() + u" W/m²"_s
                      + standardLine(remarks.powerDensity, fields.standardPowerDensity,
                                     u"W/m²"_s));
    w.setFont(std::nullopt, 11, true, black);
    w.setAlignment(Alignment::Left);
    w.setLineSpacing(20, LineRule::Exact);
    return w;
}

} // namespace vantorel
