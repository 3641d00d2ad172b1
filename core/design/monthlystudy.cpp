/*
 * Gathers a design's twelve monthly horizontal sun figures, either typed or from the picked city,
 * sizes the equipment in report form for the daily need, module power, latitude and tilt, and runs
 * monthlyBalance on them. Typed figures take precedence: when any month is typed, the city is
 * never consulted, even if the typed set is incomplete. Every failure leaves a gap text in the
 * outcome in place of a balance. The table, the conclusion and the report section are then all
 * written from the resulting study.
 */
#include "core/design/monthlystudy.h"

#include "core/numbers/conversions.h"
#include "core/report/reportblocks.h"
#include "core/sites/citydata.h"
#include "core/sizing/sizingchoices.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// Two decimals in the report's number form.
QString twoDecimals(double value)
{
    // A value FormatFixed cannot format shows as a dash.
    return FormatFixed(value, 2, reportLocale()).value_or(u"—"_s);
}

// The typed figures, when any is typed: all twelve must be numbers.
std::optional<std::array<double, 12>> typedMonths(const SizingDesign &sizing, QString &gap)
{
    // Three results: none with an empty gap when nothing is typed; none with a gap when a typed
    // month is not a number or some month is blank; otherwise all twelve values. Example: months 1
    // to 11 typed and 12 blank gives the gap "逐月日照未填全（缺 12月）".
    std::array<double, 12> values{};
    QStringList missing;
    bool any = false;
    int m = 0;
    for (QString SizingDesign::*text : monthlySunHoursTexts()) {
        const QString &typed = sizing.*text;
        // m runs 1 to 12 in the order of monthlySunHoursTexts, and the value goes to index m − 1.
        ++m;
        if (typed.trimmed().isEmpty()) {
            missing << QString::number(m) + u"月"_s;
            continue;
        }
        any = true;
        const std::optional<double> value = StrictNumber(typed);
        if (!value) {
            // The first non-number stops the scan, so it is reported even when other months are
            // blank.
            gap = QString::number(m) + u"月水平面日照“"_s + typed + u"”不是一个数"_s;
            return std::nullopt;
        }
        values[std::size_t(m - 1)] = *value;
    }
    if (!any)
        return std::nullopt;
    if (!missing.isEmpty()) {
        gap = u"逐月日照未填全（缺 "_s + missing.join(u"、"_s) + u"）"_s;
        return std::nullopt;
    }
    return values;
}

} // namespace

MonthlyStudy monthlyStudy(const SizingDesign &sizing)
{
    MonthlyStudy study;
    QString typedGap;
    const std::optional<std::array<double, 12>> typed = typedMonths(sizing, typedGap);
    const std::vector<CityRecord> &cities = cityTable();
    const std::optional<int> city = cityNamed(cities, sizing.city);
    // Checked before `typed`, so a partial or bad typed set is reported with its gap instead of
    // falling back to the city's figures.
    if (!typedGap.isEmpty()) {
        study.source = MonthlySource::Typed;
        study.sourceText = u"逐月日照：手工输入的水平面各月峰值日照"_s;
        study.outcome.gap = typedGap;
        return study;
    }
    if (typed) {
        study.source = MonthlySource::Typed;
        study.sourceText = u"逐月日照：手工输入的水平面各月峰值日照"_s;
        study.inputs.horizontal = *typed;
    } else if (city && sunBasisNamed(sizing.sunBasis)) {
        const CityRecord &record = cities[std::size_t(*city)];
        study.source = MonthlySource::City;
        study.sourceText = u"逐月日照："_s + record.city + u"（"_s + record.station() + u"站 "_s
                           + record.stationNumber + u"，"_s + record.period
                           + u"年）水平面各月峰值日照，CDSRD 模型估算值"_s;
        for (std::size_t m = 0; m < 12; ++m)
            study.inputs.horizontal[m] = record.monthlyHorizontal[m].toDouble();
    } else {
        study.outcome.gap = u"未选择城市，也未输入逐月日照"_s;
        return study;
    }

    const SizingOutcome sized = sizeEquipment(sizingFields(sizing), SizingMode::Report, reportLocale());
    // Both the daily need Q and the module power P are needed before any month can be balanced.
    if (!sized.Q || !sized.P) {
        study.outcome.gap = u"日耗电量或组件功率无法计算"_s;
        return study;
    }
    if (!sized.beta) {
        study.outcome.gap = u"倾角无法判断"_s
                            + (sized.tiltGap.isEmpty() ? QString() : u"（"_s + sized.tiltGap + u"）"_s);
        return study;
    }
    // Charged into the battery the design chose: its own charging efficiency.
    if (sized.choices.battery)
        study.inputs.losses.batteryEfficiency = sized.choices.battery->chargeEfficiency;
    study.inputs.needAh = *sized.Q;
    study.inputs.moduleWp = *sized.P;
    study.inputs.systemVoltage = sized.inputs.V;
    // A missing latitude is passed as 0.
    study.inputs.phi = sized.phi.value_or(0);
    study.inputs.beta = *sized.beta;
    study.outcome = monthlyBalance(study.inputs);
    return study;
}

QString marginText(double margin)
{
    // One decimal of the percentage, in the report's locale; 0.123 gives "+12.3%", −0.05 gives
    // "-5.0%", and 0 gets a plus sign.
    const QString percent = FormatFixed(margin * 100, 1, reportLocale()).value_or(u"—"_s);
    return (margin >= 0 ? u"+"_s : QString()) + percent + u"%"_s;
}

QList<QStringList> monthlyTable(const MonthlyBalance &balance)
{
    QList<QStringList> rows;
    // The header row comes first, then one row per month in the order of balance.months.
    rows << QStringList{u"月份"_s,           u"水平面日照\n(h/d)"_s, u"倾斜面日照\n(h/d)"_s,
                        u"日发电量\n(Ah)"_s, u"日需电量\n(Ah)"_s,    u"余量"_s};
    for (const MonthBalance &month : balance.months) {
        rows << QStringList{QString::number(month.sun.month) + u"月"_s,
                            twoDecimals(month.sun.H),
                            twoDecimals(month.sun.HT),
                            twoDecimals(month.supplyAh),
                            twoDecimals(month.needAh),
                            marginText(month.margin)};
    }
    return rows;
}

QStringList monthlyConclusion(const MonthlyStudy &study)
{
    if (!study.outcome.balance)
        return {u"逐月能量平衡：无法计算（"_s + study.outcome.gap + u"）"_s};
    const MonthlyBalance &balance = *study.outcome.balance;
    // balance.worst is an index into months.
    const MonthBalance &worst = balance.months[std::size_t(balance.worst)];
    QStringList lines;
    lines << u"最差月份：%1月，倾斜面日照 %2 h/d，日发电量 %3 Ah，日需电量 %4 Ah，余量 %5"_s.arg(
        QString::number(worst.sun.month), twoDecimals(worst.sun.HT), twoDecimals(worst.supplyAh),
        twoDecimals(worst.needAh), marginText(worst.margin));
    if (balance.coversEveryMonth) {
        lines << u"所选组件功率满足全年每个月的用电需要"_s;
    } else {
        QStringList shortMonths;
        // Only negative margins are listed, so a month with a margin of exactly 0 counts as
        // covered here.
        for (const MonthBalance &month : balance.months)
            if (month.margin < 0)
                shortMonths << QString::number(month.sun.month) + u"月"_s;
        lines << u"所选组件功率不能满足 "_s + shortMonths.join(u"、"_s) + u" 的用电需要"_s;
    }
    return lines;
}

std::optional<MonthlySection> monthlySection(const MonthlyStudy &study, const QByteArray &chartPng)
{
    // Returns none only when no source was found; a study that failed after finding its source
    // still gets a section.
    if (study.source == MonthlySource::None)
        return std::nullopt;
    MonthlySection section;
    section.source = study.sourceText;
    // Without a balance, the section carries only the source and the gap line, and the chart is
    // dropped.
    if (study.outcome.balance) {
        section.table = monthlyTable(*study.outcome.balance);
        section.chartPng = chartPng;
    }
    section.conclusion = monthlyConclusion(study);
    return section;
}

} // namespace vantorel
