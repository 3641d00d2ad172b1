#include "core/report/equipmentreport.h"

#include "core/numbers/conversions.h"
#include "core/report/formulatext.h"
#include "core/report/reportblocks.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

const QString formulaIndent = u"       "_s; // under the step headings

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
    return u"  "_s + label + u"  "_s + symbol + u" = "_s + typedValue(value) + unit;
}

QStringList inputLines(const SizingOutcome &out, const QStringList &siteLines)
{
    const SizingInputs &in = out.inputs;
    // The choices only where they differ from a gel battery at full power
    // all night: today's report stays as it was.
    const BatteryChemistry &battery = *out.choices.battery;
    QStringList choiceLines;
    if (battery.type != BatteryType::Gel) {
        choiceLines << u"  蓄电池类型  "_s + QString::fromUtf16(battery.name) + u"（放电深度 "_s
                           + figure(battery.depthOfDischarge) + u"，充电效率 "_s
                           + figure(battery.chargeEfficiency) + u"）"_s;
    }
    if (out.choices.dimmed())
        choiceLines << u"  分时段调光  "_s + scheduleText(out.steps);
    QStringList lines{
        inputLine(u"光源额定功率"_s, u"W"_s, in.W, u" W"_s),
        inputLine(u"光源工作电压"_s, u"V"_s, in.V, u" V"_s),
        inputLine(u"平均工作小时"_s, u"H"_s, in.H, u" h/天"_s),
        inputLine(u"平均日照时数"_s, u"h"_s, in.h, u" h/天"_s),
        inputLine(u"连续阴雨天数"_s, u"d"_s, in.d, u" 天"_s),
        inputLine(u"阴雨天间隔时长"_s, u"T"_s, in.T, u" 天"_s),
        u"  地区纬度  "_s + latitudeText(in.latFromDeg, in.latFromMin) + u" 至 "_s
            + latitudeText(in.latToDeg, in.latToMin),
    };
    lines << choiceLines;
    lines << siteLines;
    lines << QString(); // a blank line before the next heading, as after the references
    return lines;
}

// One step: its formula line with the values put in, or, when the step could
// not be computed (or an input it reads is out of range), why, and that it
// counts as 0 from here on.
QString stepLine(const QString &formula, const std::function<QString(int)> &withValues,
                 std::optional<double> value, const QString &unit, std::initializer_list<Operand> operands,
                 std::initializer_list<Operand> divisors)
{
    if (value && !anyOutOfRange(operands))
        return formulaLine(formulaIndent, formula, withValues, *value, unit);
    return failedLine(formulaIndent, formula, whyNotComputed(operands, divisors));
}

// Q by a dimming schedule: every step's W × k × t, k its percent ÷ 100.
QString dimmedConsumptionLine(const SizingFields &fields, const SizingOutcome &out)
{
    const SizingInputs &in = out.inputs;
    const QString formula = u"Q = Σ(W × k × t) ÷ V"_s;
    for (const DimmingStep &step : out.steps) {
        if (anyOutOfRange({{u"t"_s, step.hours}, {u"k"_s, step.percent}}))
            return failedLine(formulaIndent, formula,
                              whyNotComputed({{u"t"_s, step.hours}, {u"k"_s, step.percent}}, {}));
    }
    QStringList terms;
    for (const DimmingStep &step : out.steps)
        terms << typedTerm(in.W) + u" × "_s + typedTerm(step.percent / 100) + u" × "_s + typedTerm(step.hours);
    return stepLine(formula, [&](int) { return u"("_s + terms.join(u" + "_s) + u") ÷ "_s + typedTerm(in.V); },
                    out.Q, u"Ah"_s, {{u"W"_s, in.W}, {u"V"_s, in.V}},
                    {Operand{u"V"_s, in.V, fields.V.trimmed().isEmpty()}});
}

// The band a count falls in, as "500 Ah < C ≤ 750 Ah".
QString bandText(const QString &symbol, double bottom, double top, const QString &unit, bool first)
{
    const QString upper = symbol + u" ≤ "_s + figure(top) + u" "_s + unit;
    return first ? upper : figure(bottom) + u" "_s + unit + u" < "_s + upper;
}

// How a count and the size per unit follow from a total: the band that gives
// the count, the total divided by it, rounded to the size; or why there is no
// choice. E.g. battery groups from C, modules from P.
struct Choice {
    QString countName;   // 电池组数
    QString countSymbol; // nb
    QString sizeName;    // 每组容量
    QString sizeSymbol;  // cb
    QString totalSymbol; // C
    QString unit;        // Ah
};

QStringList choiceLines(const Choice &c, double total, std::optional<int> count,
                        std::optional<std::int16_t> size, double limit, double (*bandTop)(int))
{
    const QString countAndSize = c.countSymbol + u"、"_s + c.sizeSymbol;
    if (!count) {
        return {fitLine(formulaIndent + c.countName + u"："_s + c.totalSymbol + u" = "_s + figure(total)
                            + u" "_s + c.unit + u" > "_s + figure(limit) + u" "_s + c.unit,
                        u"，"_s, u"超出计算范围，无法选取，"_s + countAndSize + u" 按 0 计"_s)};
    }
    const int k = *count;
    QStringList lines;
    lines << formulaIndent + c.countName + u"："_s
                 + bandText(c.totalSymbol, k > 1 ? bandTop(k - 1) : 0, bandTop(k), c.unit, k == 1) + u"，"_s
                 + c.countSymbol + u" = "_s + QString::number(k);
    const QString division = c.sizeName + u"："_s + c.totalSymbol + u" ÷ "_s + c.countSymbol;
    const double perUnit = total / k;
    if (size) {
        lines << fitLine(
            formulaLine(
                formulaIndent, division, [&](int e) { return term(total, e) + u" ÷ "_s + QString::number(k); },
                perUnit, c.unit),
            u"，"_s, u"取整 "_s + c.sizeSymbol + u" = "_s + QString::number(*size) + u" "_s + c.unit);
    } else {
        lines << fitLine(formulaLine(
                             formulaIndent, division,
                             [&](int e) { return term(total, e) + u" ÷ "_s + QString::number(k); }, perUnit,
                             c.unit),
                         u"，"_s, u"超出取整范围，"_s + c.sizeSymbol + u" 按 0 计"_s);
    }
    return lines;
}

// Vm from the module voltage table, or why the lamp voltage has none.
QString moduleVoltageLine(double V, double Vm)
{
    if (const ModuleVoltageRule *rule = findModuleVoltageRule(V)) {
        const QString allowance = u" + "_s + figure(rule->allowance);
        return formulaLine(formulaIndent, u"Vm = V"_s + allowance, figure(rule->V) + allowance, Vm, u"V"_s);
    }
    QStringList voltages;
    for (const ModuleVoltageRule &rule : moduleVoltageRules())
        voltages << figure(rule.V) + u" V"_s;
    return fitLine(formulaIndent + u"Vm：光源工作电压 V = "_s + typedValue(V) + u" V"_s, u"，"_s,
                   u"不是 "_s + voltages.join(u" 或 "_s) + u"，组件工作电压无法确定，按 0 计"_s);
}

// The mean latitude and the band of the tilt table that gives the tilt.
QStringList tiltLines(const SizingOutcome &out)
{
    const SizingInputs &in = out.inputs;
    QStringList lines;
    if (out.tiltGap == u"纬度未填写"_s)
        return {formulaIndent + u"φ：纬度未填写，无法判断"_s};
    const QString formula = u"φ = ("_s + latitudeText(in.latFromDeg, in.latFromMin) + u" + "_s
                            + latitudeText(in.latToDeg, in.latToMin) + u") ÷ 2"_s;
    const double phi = out.phi.value_or(0);
    if (out.phi
        && !anyOutOfRange(
            {{u"φ"_s, in.latFromDeg}, {u"φ"_s, in.latFromMin}, {u"φ"_s, in.latToDeg}, {u"φ"_s, in.latToMin}})) {
        lines << formulaLine(formulaIndent, formula,
                             u"("_s + typedTerm(in.latFromDeg) + u" + "_s + typedTerm(in.latToDeg) + u" + ("_s
                                 + typedTerm(in.latToMin) + u" + "_s + typedTerm(in.latFromMin)
                                 + u") ÷ 60) ÷ 2"_s,
                             phi, u"°"_s);
    } else {
        lines << failedLine(formulaIndent, formula, u"纬度"_s + outOfRangeText());
    }
    if (!out.tiltGap.isEmpty())
        return lines;
    if (!out.tiltBand || !out.beta) {
        QStringList ranges;
        for (const TiltBand &band : tiltBands())
            ranges << tiltBandRange(band);
        lines << formulaIndent + u"φ = "_s + figure(phi) + u"°，不在倾角表的 "_s + ranges.join(u"、"_s)
                     + u" 任一范围内"_s;
        return lines;
    }
    // What β lies above φ as computed: the band's added degrees, or nothing
    // where φ is so large that adding them leaves it unchanged.
    const double added = *out.beta - phi;
    // Between two bands, φ rounded to the whole degree chose the band.
    const QString rounding = out.roundedPhi
                                 ? u"φ = "_s + figure(phi) + u"° 取整为 "_s + figure(*out.roundedPhi) + u"°，"_s
                                 : QString();
    const QString band = formulaIndent + rounding + tiltBandText(*out.tiltBand) + u"，"_s;
    if (added == 0) {
        lines << band + u"β = φ = "_s + figure(*out.beta) + u"°"_s;
    } else {
        const QString step = u" + "_s + figure(added);
        lines << formulaLine(
            band, u"β = φ"_s + step, [&](int e) { return term(phi, e) + step; }, *out.beta, u"°"_s);
    }
    return lines;
}

// The calculation's lines, grouped by step, with the formula and derivation
// lines a reviewer recomputes: every quantity from the printed values before
// it, a failed step as 0 in every line after it.
QList<ParagraphGroup> calculationLines(const SizingFields &fields, const SizingOutcome &out,
                                       const QLocale &userLocale)
{
    const SizingInputs &in = out.inputs;
    // A divisor whose field was left empty reads as 0; the reason says so.
    const auto divisor = [](const QString &symbol, double value, const QString &text) {
        return Operand{symbol, value, text.trimmed().isEmpty()};
    };
    const double Q = out.Q.value_or(0);
    const double I1 = out.I1.value_or(0);
    const double C = out.C.value_or(0);
    const double I2 = out.I2.value_or(0);
    const double P = out.P.value_or(0);
    const double Vm = out.Vm.value_or(0);

    // The battery's coefficients as the formulas print them: gel 0.85 and 0.75.
    const BatteryChemistry &chemistry = *out.choices.battery;
    const QString etaC = figure(chemistry.chargeEfficiency);
    const QString dod = figure(chemistry.depthOfDischarge);

    QList<ParagraphGroup> groups;
    groups << ParagraphGroup{precisionNote()};

    if (out.choices.dimmed()) {
        double hours = 0;
        for (const DimmingStep &step : out.steps)
            hours += step.hours;
        groups << ParagraphGroup{
            u"    1、负载日耗电量:"_s,
            u"       分时段调光："_s + scheduleText(out.steps) + u"，共 "_s + typedValue(hours) + u" h = H"_s,
            dimmedConsumptionLine(fields, out),
            u"       式中：k为各时段功率百分比，t为各时段小时数"_s,
        };
    } else {
        groups << ParagraphGroup{
            u"    1、负载日耗电量:"_s,
            stepLine(
                u"Q = W × H ÷ V"_s,
                [&](int) { return typedTerm(in.W) + u" × "_s + typedTerm(in.H) + u" ÷ "_s + typedTerm(in.V); },
                out.Q, u"Ah"_s, {{u"W"_s, in.W}, {u"H"_s, in.H}, {u"V"_s, in.V}},
                {divisor(u"V"_s, in.V, fields.V)}),
        };
    }

    groups << ParagraphGroup{
        u"    2、太阳能电池组件的充电电流:"_s,
        stepLine(u"I1 = Q × 1.05 ÷ h ÷ "_s + etaC + u" ÷ 0.9"_s,
                 [&](int e) {
                     return term(Q, e) + u" × 1.05 ÷ "_s + typedTerm(in.h) + u" ÷ "_s + etaC + u" ÷ 0.9"_s;
                 },
                 out.I1, u"A"_s, {{u"h"_s, in.h}}, {divisor(u"h"_s, in.h, fields.h)}),
        u"       式中: 1.05为太阳能充电综合损失系数"_s,
        u"             "_s + etaC + u"为蓄电池充电效率"_s,
        u"             0.9为控制器效率"_s,
    };

    ParagraphGroup battery{
        u"    3、蓄电池容量确定:"_s,
        u"       满足连续"_s + typedValue(in.d) + u"个阴雨天正常工作的电池容量C:"_s,
        stepLine(
            u"C = Q × (d + 1) ÷ "_s + dod + u" × 1.1"_s,
            [&](int e) { return term(Q, e) + u" × ("_s + typedTerm(in.d) + u" + 1) ÷ "_s + dod + u" × 1.1"_s; },
            out.C, u"Ah"_s, {{u"d"_s, in.d}}, {}),
        u"       式中："_s + dod + u"为蓄电池放电深度"_s,
        u"             1.1为蓄电池安全系数"_s,
    };
    // A choice only from a capacity computed and above 0, and only the one made.
    const std::optional<QString> groupCount = out.nb ? fixedPoint(out.nb) : std::nullopt;
    const std::optional<QString> groupAh = out.cb ? fixedPoint(out.cb) : std::nullopt;
    if (!out.batteryGap.isEmpty()) {
        battery << formulaIndent + u"电池组数、每组容量：无法判断（"_s + out.batteryGap + u"），不作选取"_s;
    } else {
        battery << choiceLines({u"电池组数"_s, u"nb"_s, u"每组容量"_s, u"cb"_s, u"C"_s, u"Ah"_s}, C, out.nb,
                               out.cb, batteryBandTop(batteryBandCount()), batteryBandTop);
    }
    if (out.batteryGap.isEmpty() && groupCount && groupAh) {
        battery << u"       选取"_s + *groupCount + u"组"_s + typedValue(in.V) + u"V/"_s + *groupAh
                       + u"Ah电池组成电池组件: \r\n       "_s + QString::fromUtf16(chemistry.reportText)
                       + u":"_s;
    }
    if (out.choices.catalogue && out.batteryChoice) {
        battery << fitLine(formulaIndent + batteryChoiceText(*out.batteryChoice), u" "_s,
                           u"≥ C = "_s + figure(C) + u" Ah"_s);
    }
    groups << battery;

    groups << ParagraphGroup{
        u"    4、连续阴雨天过后需要恢复蓄电池容量的太阳能电池组件充电电流I2:"_s,
        stepLine(u"I2 = C × "_s + dod + u" ÷ h ÷ T"_s,
                 [&](int e) {
                     return term(C, e) + u" × "_s + dod + u" ÷ "_s + typedTerm(in.h) + u" ÷ "_s
                            + typedTerm(in.T);
                 },
                 out.I2, u"A"_s, {{u"h"_s, in.h}, {u"T"_s, in.T}},
                 {divisor(u"h"_s, in.h, fields.h), divisor(u"T"_s, in.T, fields.T)}),
        u"       式中： "_s + dod + u"为蓄电池放电深度"_s,
    };

    ParagraphGroup modules{u"    5、太阳能电池组件功率:"_s};
    modules << moduleVoltageLine(in.V, Vm);
    modules << stepLine(
        u"P = Vm × (I1 + I2)"_s,
        [&](int e) { return term(Vm, e) + u" × ("_s + term(I1, e) + u" + "_s + term(I2, e) + u")"_s; }, out.P,
        u"Wp"_s, {}, {});
    if (const std::optional<QString> shownVm = fixedPoint(out.Vm))
        modules << u"       式中： "_s + *shownVm + u"为太阳能电池组件工作电压"_s;
    const std::optional<QString> moduleCountText = out.nm ? fixedPoint(out.nm) : std::nullopt;
    const std::optional<QString> modulePower = out.pm ? fixedPoint(out.pm) : std::nullopt;
    if (!out.moduleGap.isEmpty()) {
        modules << formulaIndent + u"组件块数、每块功率：无法判断（"_s + out.moduleGap + u"），不作选取"_s;
    } else {
        modules << choiceLines({u"组件块数"_s, u"nm"_s, u"每块功率"_s, u"pm"_s, u"P"_s, u"Wp"_s}, P, out.nm,
                               out.pm, moduleBandTop(moduleBandCount()), moduleBandTop);
    }
    if (out.moduleGap.isEmpty() && moduleCountText && modulePower) {
        modules << u"       选取"_s + *moduleCountText + u"块功率为 "_s + *modulePower
                       + u" Wp的太阳能电池组件:"_s;
    }
    if (out.choices.catalogue && out.moduleChoice) {
        modules << fitLine(formulaIndent + moduleChoiceText(*out.moduleChoice), u" "_s,
                           u"≥ P = "_s + figure(P) + u" Wp"_s);
    }
    groups << modules;

    // β is set only inside a latitude band; without it the heading gives no
    // tilt, and the line after says why.
    ParagraphGroup tilt;
    if (const std::optional<QString> beta = out.beta ? FormatFixed(*out.beta, 2, userLocale) : std::nullopt) {
        tilt << u"    6、太阳能电池板倾角确定: 根据地区纬度太阳能板倾斜角度为 "_s + *beta + u"度："_s;
    } else if (!out.tiltGap.isEmpty()) {
        tilt << u"    6、太阳能电池板倾角确定: 无法判断（"_s + out.tiltGap + u"），不给出倾斜角度"_s;
    } else {
        tilt << u"    6、太阳能电池板倾角确定: 纬度不在倾角表范围内，不给出倾斜角度"_s;
    }
    tilt << tiltLines(out);
    groups << tilt;
    return groups;
}

// 【逐月能量平衡】: where the figures come from, the chart, the table of the
// months; returns the conclusion, which goes with the lines to sign.
ParagraphGroup writeMonthlySection(Document &report, const MonthlySection &months)
{
    writeBlock(report, {QString(), u"【逐月能量平衡】："_s}, headingFormat(22));
    writeBlock(report, {u"  "_s + months.source}, textFormat(22, reportFont()));
    const float width = reportTextWidth();
    if (!months.chartPng.isEmpty()) {
        // The picture is drawn 15 : 8.
        writeFigure(
            report,
            {months.chartPng, width, width * 8 / 15, u"逐月日发电量与日需电量柱状图，发电量不足的月份为红色"_s},
            u"图1  逐月日发电量与日需电量（红色：发电量不足的月份）"_s);
    }
    if (!months.table.isEmpty()) {
        // 月份 narrower, the five figures alike.
        const float first = 50;
        const float other = std::min(80.0f, (width - first) / 5);
        writeTable(report, {u"表1  逐月能量平衡"_s, {first, other, other, other, other, other}, months.table});
        // A paragraph between the table and the kept sign-off block, itself a
        // table row: two tables that touch are read as one, whose header row
        // then heads the signatures on the next page.
        writeBlock(report, {QString()}, textFormat(22, reportFont()));
    }
    ParagraphGroup conclusion;
    for (const QString &line : months.conclusion)
        conclusion << u"  "_s + line;
    return conclusion;
}

} // namespace

QString latitudeText(double degrees, double minutes)
{
    QString minuteText = typedValue(minutes);
    if (minutes >= 0 && minutes < 10)
        minuteText.prepend(u'0');
    return typedValue(degrees) + u"°"_s + minuteText + u"′"_s;
}

QList<Conclusion> equipmentConclusions(const SizingFields &fields)
{
    const SizingOutcome out = sizeEquipment(fields, SizingMode::Report, reportLocale());
    const SizingInputs &in = out.inputs;
    // A count of units of a size against the total they must reach; the
    // choice only where the report states one.
    const auto choice = [](const QString &item, bool chosen, int count, int size, const QString &sizeText,
                           const QString &symbol, std::optional<double> total, const QString &unit) {
        const QString required = u"≥ "_s + symbol + u" = "_s + figure(total.value_or(0)) + u" "_s + unit;
        if (!chosen)
            return Conclusion{item, u"未选取"_s, required, verdictText(Verdict::Unknown)};
        const double chosenTotal = double(count) * size;
        // The total is worked out in binary fractions: 30 × 6 ÷ 0.9 × 1.1 comes
        // out 2 × 10⁻¹⁴ above 220. A choice that meets it to within such an
        // error meets it, as the printed figures show.
        const bool met = chosenTotal >= *total * (1 - 1e-12);
        return Conclusion{
            item, QString::number(count) + u" × "_s + sizeText + u" = "_s + figure(chosenTotal) + u" "_s + unit,
            required, verdictText(met ? Verdict::Met : Verdict::NotMet)};
    };
    const bool modules = out.moduleGap.isEmpty() && out.nm && out.pm && out.P && fixedPoint(out.nm);
    const bool batteries = out.batteryGap.isEmpty() && out.nb && out.cb && out.C && fixedPoint(out.nb);
    QList<Conclusion> conclusions{
        choice(u"太阳能电池组件"_s, modules, out.nm.value_or(0), out.pm.value_or(0),
               QString::number(out.pm.value_or(0)) + u" Wp"_s, u"P"_s, out.P, u"Wp"_s),
        choice(u"蓄电池组"_s, batteries, out.nb.value_or(0), out.cb.value_or(0),
               typedValue(in.V) + u"V/"_s + QString::number(out.cb.value_or(0)) + u"Ah"_s, u"C"_s, out.C,
               u"Ah"_s),
    };
    Conclusion tilt{u"太阳能电池板倾角 β"_s, u"无法确定"_s, u"按地区纬度由倾角表确定"_s,
                    verdictText(Verdict::Unknown)};
    if (out.beta && out.tiltBand && out.phi) {
        const double added = *out.beta - *out.phi;
        tilt.value = figure(*out.beta) + u"°"_s;
        tilt.required = u"φ = "_s + figure(*out.phi) + u"°，"_s + tiltBandText(*out.tiltBand) + u"，β = φ"_s
                        + (added == 0 ? QString() : u" + "_s + figure(added));
        tilt.verdict = verdictText(Verdict::Met);
    }
    conclusions << tilt;
    return conclusions;
}

QString equipmentReportTitle()
{
    return u"太阳能路灯系统设备计算书"_s;
}

Document equipmentReport(const SizingFields &fields, const QString &dateText, const QStringList &siteLines,
                         const ReportContext &context, const std::optional<MonthlySection> &months)
{
    const QLocale locale = reportLocale();
    const SizingOutcome out = sizeEquipment(fields, SizingMode::Report, locale);
    Document report = reportOpening(equipmentReportTitle(), dateText, textFormat(21), context.project);
    writeBlock(report, {u"【输入参数】："_s}, headingFormat(22));
    writeBlock(report, inputLines(out, siteLines), textFormat(21));
    writeConditions(report, context.conditions);
    writeBlock(report, {u"【计算过程】："_s}, headingFormat(22));
    const QList<ParagraphGroup> calculation = calculationLines(fields, out, locale);
    writeBlock(report, calculation, textFormat(22, reportFont()));
    // The conclusions at a glance, then the lines to sign kept with the
    // line that sums them up.
    const QList<Conclusion> conclusions = equipmentConclusions(fields);
    writeConclusions(report, conclusions);
    ParagraphGroup last{conclusionSummary(conclusions)};
    if (months)
        last << writeMonthlySection(report, *months);
    writeSignOff(report, last, textFormat(22, reportFont()), context.project);
    return report;
}

} // namespace vantorel
