#include "core/report/lightingreport.h"

#include "core/lighting/roadlists.h"
#include "core/numbers/conversions.h"
#include "core/report/formulatext.h"
#include "core/report/reportblocks.h"

#include <QStringList>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

const QString resultIndent = u"         "_s; // under "计算结果:"

// The paragraphs under "【已知条件】", one group per heading. A field written
// with fixed decimals must read as a number in the user's format; if it does
// not, its paragraph, and the empty paragraph that belongs to it, are left
// out. The pole-to-kerb distance and the total flux, which the calculation
// reads too, are given as the calculation reads them.
QList<ParagraphGroup> knownConditions(const LightingReportFields &f, const QLocale &locale)
{
    const LightingFields &c = f.calculation;
    ParagraphGroup group;
    QList<ParagraphGroup> groups;
    const auto fixed = [&](const QString &label, const QString &field, int decimals, const QString &after) {
        if (const std::optional<QString> value = FormatFixed(field, decimals, locale))
            group << label + *value + after;
    };
    const auto number = [](const QString &field) { return NumberToText(ParseNumber(field)); };
    const auto read = [](const QString &field) { return typedValue(ParseNumber(field)); };
    const auto next = [&] {
        groups << group;
        group.clear();
    };

    group << u"  　一、道路参数:"_s;
    group << u"      　道路类型: "_s + f.roadType;
    group << u"      　路面材料: "_s + f.surface;
    fixed(u"      　道路宽度: "_s, c.W, 2, u" (m)\r"_s);
    next();
    group << u"  　二、其他参数:"_s;
    group << u"      　布置方式: "_s + c.layout;
    fixed(u"      　安装高度: "_s, f.poleHeight, 2, u" (m)"_s);
    fixed(u"      　安装间距: "_s, c.S, 2, u" (m)"_s);
    fixed(u"      　灯臂长度: "_s, c.b, 2, u" (m)"_s);
    // Two decimals like the other lengths, of the value the calculation reads.
    if (const std::optional<QString> a = FormatFixed(ParseNumber(c.a), 2, locale))
        group << u"      　灯杆至缘石距离: "_s + *a + u" (m)"_s;
    fixed(u"      　灯具仰角: "_s, f.tilt, 2, u" (°)\r"_s);
    next();
    group << u"    三、灯具参数:"_s;
    group << u"        灯具类型: "_s + f.lampModel;
    group << u"        光源功率: "_s + number(c.P) + u" (W)"_s;
    group << u"        光源光效: "_s + number(f.efficacy) + u" (lm/W)"_s;
    group << u"        总光通量: "_s + read(c.flux) + u" (lm)"_s;
    fixed(u"        利用系数: "_s, c.U, 4, QString());
    fixed(u"        维护系数: "_s, c.K, 4, u"\r"_s);
    next();
    group << u"    四、照明标准:"_s;
    // The standards with their units, where one has been picked.
    const auto withUnit = [](const QString &value, const QString &unit) {
        return value.trimmed().isEmpty() ? value : value + u" "_s + unit;
    };
    group << u"        平均照度值: "_s + withUnit(f.standardIlluminance, u"lx"_s);
    group << u"        功率密度值: "_s + withUnit(f.standardPowerDensity, u"W/m²"_s) + u"\r"_s;
    next();
    return groups;
}

// The comparison with a picked standard; nothing while no standard has been
// picked.
QStringList standardLine(const QString &remark, const QString &standard, const QString &unit)
{
    if (remark.isEmpty())
        return {};
    return {resultIndent + u"标准值 "_s + standard.trimmed() + u" "_s + unit + u"，"_s + remark};
}

// The numbers the calculation reads, as it reads them.
struct LightingValues {
    double W, b, a, S, flux, U, K, P, efficacy;
    int N;
};

LightingValues lightingValues(const LightingReportFields &fields)
{
    const LightingFields &c = fields.calculation;
    return {ParseNumber(c.W),
            ParseNumber(c.b),
            ParseNumber(c.a),
            ParseNumber(c.S),
            ParseNumber(c.flux),
            ParseNumber(c.U),
            ParseNumber(c.K),
            ParseNumber(c.P),
            ParseNumber(fields.efficacy),
            arrangementCoefficient(c.layout)};
}

// Whether Eav and the LPD are worked out: a failed step, or a value out of
// range among their inputs, leaves the result uncomputed (counted as 0).
bool eavWorkedOut(const LightingValues &v, const LightingOutcome &outcome)
{
    return !outcome.eavFailed
           && !anyOutOfRange({{u"Φ"_s, v.flux}, {u"U"_s, v.U}, {u"K"_s, v.K}, {u"S"_s, v.S}});
}

bool lpdWorkedOut(const LightingValues &v, const LightingOutcome &outcome)
{
    return !outcome.lpdFailed && !anyOutOfRange({{u"P"_s, v.P}, {u"W"_s, v.W}, {u"S"_s, v.S}});
}

// Φ = P × η from the lamp; the calculation itself takes the total flux as
// given, which the line says when the two differ.
QString fluxLine(const LightingValues &v)
{
    const QString formula = u"Φ = P × η"_s;
    const double product = v.P * v.efficacy;
    const QString used = u"；计算采用已知条件中的总光通量 Φ = "_s + typedValue(v.flux) + u" lm"_s;
    if (!printable(product) || anyOutOfRange({{u"P"_s, v.P}, {u"η"_s, v.efficacy}})) {
        return resultIndent + formula + u"，"_s + whyNotComputed({{u"P"_s, v.P}, {u"η"_s, v.efficacy}}, {})
               + used;
    }
    const QString line = formulaLine(resultIndent, formula, typedTerm(v.P) + u" × "_s + typedTerm(v.efficacy),
                                     product, u"lm"_s);
    return product == v.flux ? line : line + used;
}

// The spacing a staggered layout counts: half the entered one, worked out
// where the formula uses it; nothing for the other layouts.
QStringList countedSpacingLines(const QString &layout, double S)
{
    const CountedSpacing counted = countedSpacing(S, layout);
    if (!counted.halved || !printable(S))
        return {};
    return {formulaLine(resultIndent, u"S"_s, typedTerm(S) + u" ÷ 2"_s, counted.value, u"m"_s) + u"（"_s
            + layout + u"，相邻两灯间距的一半）"_s};
}

QString arrangementLine(const QString &layout, int N)
{
    const QString why = findArrangement(layout) ? layout
                        : layout.isEmpty()      ? u"未选择布置方式"_s
                                                : u"布置方式不在排列方式表中"_s;
    return resultIndent + u"N = "_s + QString::number(N) + u"（"_s + why + u"）"_s;
}

// The average illuminance: N, We and Eav, each recomputable from the lines
// before it, then the comparison with the standard.
ParagraphGroup illuminanceLines(const LightingReportFields &fields, const LightingValues &v,
                                const LightingOutcome &outcome, const QString &remark)
{
    const QString N = QString::number(v.N);
    ParagraphGroup lines{u"    计算结果:  "_s, fluxLine(v), arrangementLine(fields.calculation.layout, v.N)};

    const QString widthFormula = u"We = W − N × (b − a)"_s;
    const std::initializer_list<Operand> widthInputs = {{u"W"_s, v.W}, {u"b"_s, v.b}, {u"a"_s, v.a}};
    if (outcome.We && !anyOutOfRange(widthInputs)) {
        lines << formulaLine(resultIndent, widthFormula,
                             typedTerm(v.W) + u" − "_s + N + u" × ("_s + typedTerm(v.b) + u" − "_s
                                 + typedTerm(v.a) + u")"_s,
                             *outcome.We, u"m"_s);
    } else {
        lines << failedLine(resultIndent, widthFormula, whyNotComputed(widthInputs, {}));
    }
    const double We = anyOutOfRange(widthInputs) ? 0 : outcome.We.value_or(0);

    const QString formula = u"Eav = Φ × U × K × N ÷ (S × We)"_s;
    const std::initializer_list<Operand> inputs = {
        {u"Φ"_s, v.flux}, {u"U"_s, v.U}, {u"K"_s, v.K}, {u"S"_s, v.S}};
    const CountedSpacing counted = countedSpacing(v.S, fields.calculation.layout);
    const double S = counted.value;
    // The entered spacing as typed; half of it as a value carried on.
    const auto spacing = [&](int e) { return counted.halved ? term(S, e) : typedTerm(S); };
    lines << countedSpacingLines(fields.calculation.layout, v.S);
    if (eavWorkedOut(v, outcome)) {
        lines << formulaLine(
            resultIndent, formula,
            [&](int e) {
                return typedTerm(v.flux) + u" × "_s + typedTerm(v.U) + u" × "_s + typedTerm(v.K) + u" × "_s + N
                       + u" ÷ ("_s + spacing(e) + u" × "_s + term(We, e) + u")"_s;
            },
            outcome.eavRounded->toDouble(), u"lx"_s);
        lines << standardLine(remark, fields.standardIlluminance, u"lx"_s);
    } else {
        lines << failedLine(resultIndent, formula, whyNotComputed(inputs, {{u"S × We"_s, S * We}}));
    }
    lines.last() += u"\r"_s; // a blank line before the next quantity
    return lines;
}

// The power density, with the counted spacing of a staggered layout.
ParagraphGroup powerDensityLines(const LightingReportFields &fields, const LightingValues &v,
                                 const LightingOutcome &outcome, const QString &remark)
{
    const CountedSpacing counted = countedSpacing(v.S, fields.calculation.layout);
    const double S = counted.value;
    const auto spacing = [&](int e) { return counted.halved ? term(S, e) : typedTerm(S); };
    const QString formula = u"LPD = P × N ÷ (W × S)"_s;
    const std::initializer_list<Operand> inputs = {{u"P"_s, v.P}, {u"W"_s, v.W}, {u"S"_s, v.S}};
    ParagraphGroup lines{u"    计算结果:  "_s};
    lines << countedSpacingLines(fields.calculation.layout, v.S);
    if (lpdWorkedOut(v, outcome)) {
        lines << formulaLine(
            resultIndent, formula,
            [&](int e) {
                return typedTerm(v.P) + u" × "_s + QString::number(v.N) + u" ÷ ("_s + typedTerm(v.W) + u" × "_s
                       + spacing(e) + u")"_s;
            },
            outcome.lpd->toDouble(), u"W/m²"_s);
        lines << standardLine(remark, fields.standardPowerDensity, u"W/m²"_s);
    } else {
        lines << failedLine(resultIndent, formula, whyNotComputed(inputs, {{u"W × S"_s, v.W * S}}));
    }
    return lines;
}

// The formulas with their legends and the two results worked out.
QList<ParagraphGroup> calculationLines(const LightingReportFields &fields)
{
    const LightingFields &c = fields.calculation;
    const LightingOutcome outcome = computeLighting(c, LightingMode::Report);
    const LightingValues v = lightingValues(fields);
    const LightingRemarks remarks = lightingRemarks(c, outcome.eavRounded->toDouble(), *outcome.lpd,
                                                    fields.standardIlluminance, fields.standardPowerDensity);
    return {
        {precisionNote()},
        {
            u"    平均照度…"_s,
            u"    计算公式: "_s,
            u"         Eav = Φ × U × K × N ÷ (S × We)"_s,
            u"         We = W − N × (b − a)，b--灯臂长度，a--灯杆至缘石距离，m；"_s,
            u"         式中， Φ--光源的总光通量，lm； Φ=灯功率(W)×灯光通量(lm/W) "_s,
            u"                U--利用系数(由灯具利用系数曲线查出)；"_s,
            u"                K--维护系数；"_s,
            u"                W--道路宽度，m；"_s,
            u"                S--路灯安装间距，m；"_s,
            u"                N--与排列方式有关的数值，当路灯一侧排列或交错排列时N = 1"_s,
            u"                相对双侧排列时N = 2"_s,
            u"                Eav --平均照度计算值；\r"_s,
        },
        illuminanceLines(fields, v, outcome, remarks.illuminance),
        {
            u"    功率密度…"_s,
            u"    计算公式: "_s,
            u"         LPD = P × N ÷ (W × S)"_s,
            u"         式中，P--为每台灯具中的光源功率(W);"_s,
            u"               N --为系数, 双侧对称布置时N = 2, 一侧排列或交错排列时, N = 1"_s,
            u"               S--为相邻路灯安装间距，m；"_s,
            u"               （双侧交错布置时S=1/2相邻两个路灯间距）"_s,
            u"               W--为道路的宽度，m； "_s,
        },
        powerDensityLines(fields, v, outcome, remarks.powerDensity),
    };
}

} // namespace

QList<Conclusion> lightingConclusions(const LightingReportFields &fields)
{
    const LightingFields &c = fields.calculation;
    const LightingOutcome outcome = computeLighting(c, LightingMode::Report);
    const LightingValues v = lightingValues(fields);
    const LightingRemarks remarks = lightingRemarks(c, outcome.eavRounded->toDouble(), *outcome.lpd,
                                                    fields.standardIlluminance, fields.standardPowerDensity);
    // A result judged as its remark judges it; no verdict on a result not
    // worked out, or without a standard.
    const auto check = [](const QString &item, bool workedOut, double value, const QString &unit,
                          const QString &remark, const QString &bound, const QString &standard,
                          const QString &clause) {
        const QString required = (remark.isEmpty() ? u"未选取标准值"_s
                                                   : bound + u" "_s + standard.trimmed() + u" "_s + unit)
                                 + u"（CJJ 45-2006 第"_s + clause + u"条、表"_s + clause + u"）"_s;
        Verdict verdict = Verdict::Unknown;
        if (workedOut && remarkVerdict(remark) != RemarkVerdict::None)
            verdict = remarkVerdict(remark) == RemarkVerdict::Met ? Verdict::Met : Verdict::NotMet;
        return Conclusion{item, workedOut ? figure(value) + u" "_s + unit : u"未算出"_s, required,
                          verdictText(verdict)};
    };
    return {
        check(u"平均照度 Eav"_s, eavWorkedOut(v, outcome), outcome.eavRounded->toDouble(), u"lx"_s,
              remarks.illuminance, u"≥"_s, fields.standardIlluminance, u"3.3.1"_s),
        check(u"照明功率密度 LPD"_s, lpdWorkedOut(v, outcome), outcome.lpd->toDouble(), u"W/m²"_s,
              remarks.powerDensity, u"≤"_s, fields.standardPowerDensity, u"7.1.2"_s),
    };
}

QList<Conclusion> gridConclusions(const GridReport &grid)
{
    const auto *computed = std::get_if<DesignGrid>(&grid.grid);
    const QString clause = u"（CJJ 45-2006 第3.3.1条、表3.3.1）"_s;
    const auto verdictOf = [](const std::optional<bool> &met) {
        return verdictText(!met ? Verdict::Unknown : *met ? Verdict::Met : Verdict::NotMet);
    };
    if (!computed) {
        return {{u"平均照度 Eav（逐点计算）"_s, u"未算出"_s, u"—"_s, verdictText(Verdict::Unknown)},
                {u"照度均匀度 UE（逐点计算）"_s, u"未算出"_s, u"—"_s, verdictText(Verdict::Unknown)}};
    }
    const QString eavRequired = computed->eavStandard
                                    ? u"≥ "_s + figure(*computed->eavStandard) + u" lx"_s + clause
                                    : u"未选取标准值"_s + clause;
    const QString ueRequired = computed->ueMinimum ? u"≥ "_s + figure(*computed->ueMinimum) + clause
                                                   : u"未选道路类型"_s + clause;
    return {
        {u"平均照度 Eav（逐点计算）"_s, figure(computed->grid.eav) + u" lx"_s, eavRequired,
         verdictOf(computed->eavMet)},
        {u"照度均匀度 UE（逐点计算）"_s, figure(computed->grid.ue), ueRequired, verdictOf(computed->ueMet)},
    };
}

QString lightingReportTitle()
{
    return u"太阳能路灯照明计算书"_s;
}

Document lightingReport(const LightingReportFields &fields, const QString &dateText,
                        const ReportContext &context, const std::optional<GridReport> &grid)
{
    const QLocale locale = reportLocale();
    Document report = reportOpening(lightingReportTitle(), dateText, textFormat(20), context.project);
    writeBlock(report, {u"【已知条件】："_s}, headingFormat(20));
    writeBlock(report, knownConditions(fields, locale), textFormat(18));
    writeConditions(report, context.conditions);
    writeBlock(report, {u"【计算过程】："_s}, headingFormat(20));
    const QList<ParagraphGroup> calculation = calculationLines(fields);
    writeBlock(report, calculation, textFormat(20));
    QList<Conclusion> conclusions = lightingConclusions(fields);
    if (grid) {
        writeBlock(report, QList<ParagraphGroup>{writeGridSection(report, *grid)}, textFormat(20));
        conclusions += gridConclusions(*grid);
    }
    // The conclusions at a glance, then the lines to sign kept with the
    // line that sums them up.
    writeConclusions(report, conclusions);
    writeSignOff(report, {conclusionSummary(conclusions)}, textFormat(20), context.project);
    return report;
}

} // namespace vantorel
