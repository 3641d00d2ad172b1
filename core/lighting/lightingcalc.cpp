/*
 * Computes average illuminance and power density from the field texts and judges them against the
 * standards. computeLighting parses each field, halves the spacing for staggered layouts and
 * chains times, finite and over so a non-finite step or a missing operand leaves the result empty.
 * Screen mode gives one failed flag and stops at a failed illuminance; the other mode treats
 * values beyond plain digits as unreadable, keeps one failure flag per value and puts a zero
 * Currency in its place. The remark functions turn comparisons into fixed texts that remarkVerdict
 * maps back.
 */
#include "core/lighting/lightingcalc.h"

#include "core/lighting/roadlists.h"

#include <cmath>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

namespace {

// A product that overflows is a failed step, never an infinity that flows on.
std::optional<double> times(std::optional<double> x, double y)
{
    if (!x)
        return std::nullopt;
    const double product = *x * y;
    // For example 1e200 × 1e200 overflows to infinity and fails here instead of passing on.
    if (!std::isfinite(product))
        return std::nullopt;
    return product;
}

std::optional<double> finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> over(std::optional<double> numerator, std::optional<double> denominator)
{
    // A missing operand fails before divide is reached, so one failed step empties the whole
    // chain.
    if (!numerator || !denominator)
        return std::nullopt;
    return divide(*numerator, *denominator);
}

} // namespace

int arrangementCoefficient(QStringView layoutText)
{
    const Arrangement *arrangement = findArrangement(layoutText);
    return arrangement ? arrangement->N : 0;
}

CountedSpacing countedSpacing(double S, QStringView layoutText)
{
    const Arrangement *arrangement = findArrangement(layoutText);
    // A staggered spacing of 30 is counted as 15; an unknown layout leaves S as entered.
    if (arrangement && arrangement->halvesSpacing)
        return {S * 0.5, true};
    return {S, false};
}

std::optional<double> effectiveWidth(double W, double b, double a, int N)
{
    if (const auto overhang = times(finite(b - a), N)) {
        if (const auto width = finite(W - *overhang))
            return ParseNumber(NumberToText(*width));
    }
    return std::nullopt;
}

LightingOutcome computeLighting(const LightingFields &fields, LightingMode mode)
{
    const bool screen = mode == LightingMode::Screen;
    // The report reads a value beyond plain digits as out of range, as it
    // would an infinity.
    const auto read = [screen](const QString &text) {
        const double value = ParseNumber(text);
        return screen ? value : beyondPlainDigitsAsInfinite(value);
    };
    const double W = read(fields.W);
    const double b = read(fields.b);
    const double a = read(fields.a);
    const double S = countedSpacing(read(fields.S), fields.layout).value;
    const double flux = read(fields.flux);
    const double U = read(fields.U);
    const double K = read(fields.K);
    const double P = read(fields.P);
    const int N = arrangementCoefficient(fields.layout);

    LightingOutcome outcome;

    std::optional<double> We = effectiveWidth(W, b, a, N);
    // Outside Screen mode a width beyond plain digits is unreadable, so the illuminance fails like
    // a zero divisor.
    if (!screen && We && !hasPlainDigits(*We))
        We = std::nullopt;
    outcome.We = We;

    // Eav = (((Φ × U) × K) × N) / (S × We) [lx]; an unreadable We fails like a
    // zero divisor.
    if (We)
        outcome.eav = over(times(times(times(flux, U), K), N), times(S, *We));
    // In Screen mode a failed illuminance ends the calculation, leaving lpd unset.
    if (screen && !outcome.eav) {
        outcome.failed = true;
        return outcome;
    }
    if (!screen)
        outcome.eavRounded = outcome.eav ? RoundCurrency(*outcome.eav) : std::nullopt;

    // LPD = (P × N) / (W × S) [W/m²]
    const std::optional<double> lpd = over(times(P, N), times(W, S));
    outcome.lpd = lpd ? RoundCurrency(*lpd) : std::nullopt;

    if (screen) {
        outcome.failed = !outcome.lpd;
    } else {
        outcome.eavFailed = !outcome.eavRounded;
        outcome.lpdFailed = !outcome.lpd;
        // The failure flags are set first, so the zero Currency put in place of a failed value is
        // never mistaken for a result.
        if (!outcome.eavRounded)
            outcome.eavRounded = Currency{};
        if (!outcome.lpd)
            outcome.lpd = Currency{};
    }
    return outcome;
}

bool meetsIlluminanceStandard(double eav, double standard)
{
    return eav >= standard;
}

bool meetsPowerDensityStandard(const Currency &lpd, double standard)
{
    // The rounded Currency is compared, so a density that rounds down to the standard passes;
    // equality counts as met for both standards.
    return lpd.toDouble() <= standard;
}

QString lightingNoParametersMessage()
{
    return QStringLiteral("        没有设计参数\r\n");
}

namespace {

const QString illuminanceMetRemark = u"满足照度标准要求"_s;
const QString illuminanceFailedRemark = u"低于照度标准值"_s;
const QString powerDensityMetRemark = u"满足功率密度标准要求"_s;
const QString powerDensityFailedRemark = u"超出功率密度标准值"_s;
const QString uniformityMetRemark = u"满足均匀度标准要求"_s;
const QString uniformityFailedRemark = u"低于均匀度标准值"_s;

} // namespace

RemarkVerdict remarkVerdict(QStringView remark)
{
    // Only the exact fixed texts map to a verdict; any other text, including a "无法判断（…）" remark,
    // gives None.
    if (remark == illuminanceMetRemark || remark == powerDensityMetRemark || remark == uniformityMetRemark)
        return RemarkVerdict::Met;
    if (remark == illuminanceFailedRemark || remark == powerDensityFailedRemark
        || remark == uniformityFailedRemark)
        return RemarkVerdict::NotMet;
    return RemarkVerdict::None;
}

QString illuminanceRemark(bool met)
{
    return met ? illuminanceMetRemark : illuminanceFailedRemark;
}

QString uniformityRemark(bool met)
{
    return met ? uniformityMetRemark : uniformityFailedRemark;
}

LightingRemarks lightingRemarks(double eav, const Currency &lpd, QStringView eavStandard,
                                QStringView lpdStandard)
{
    LightingRemarks remarks;
    // A standard that is not a number above 0 leaves its remark empty and its met flag at its
    // default.
    if (const auto standard = StrictNumber(eavStandard); standard && *standard > 0) {
        remarks.illuminanceMet = meetsIlluminanceStandard(eav, *standard);
        remarks.illuminance = illuminanceRemark(remarks.illuminanceMet);
    }
    if (const auto standard = StrictNumber(lpdStandard); standard && *standard > 0) {
        remarks.powerDensityMet = meetsPowerDensityStandard(lpd, *standard);
        remarks.powerDensity = remarks.powerDensityMet ? powerDensityMetRemark : powerDensityFailedRemark;
    }
    return remarks;
}

VerdictGaps verdictGaps(const LightingFields &fields)
{
    VerdictGaps gaps;
    QString layout;
    // A layout gap takes priority over every empty field, and firstEmpty reports only the first
    // empty field in the given order.
    if (!findArrangement(fields.layout))
        layout = fields.layout.isEmpty() ? u"未选择布置方式"_s : u"布置方式不在排列方式表中"_s;
    const auto empty = [](const QString &text) { return text.trimmed().isEmpty(); };
    const auto firstEmpty = [&](std::initializer_list<std::pair<const QString *, const char16_t *>> inputs) {
        for (const auto &[text, label] : inputs)
            if (empty(*text))
                return QString::fromUtf16(label) + u"未填写"_s;
        return QString();
    };
    gaps.illuminance = !layout.isEmpty() ? layout
                                         : firstEmpty({{&fields.flux, u"总光通量"},
                                                       {&fields.U, u"利用系数"},
                                                       {&fields.K, u"维护系数"}});
    gaps.powerDensity = !layout.isEmpty() ? layout : firstEmpty({{&fields.P, u"额定功率"}});
    return gaps;
}

LightingRemarks lightingRemarks(const LightingFields &fields, double eav, const Currency &lpd,
                                QStringView eavStandard, QStringView lpdStandard)
{
    LightingRemarks remarks = lightingRemarks(eav, lpd, eavStandard, lpdStandard);
    const VerdictGaps gaps = verdictGaps(fields);
    // Only a verdict that was actually made is replaced, and the replacement counts as not met.
    if (!remarks.illuminance.isEmpty() && !gaps.illuminance.isEmpty()) {
        remarks.illuminance = u"无法判断（"_s + gaps.illuminance + u"）"_s;
        remarks.illuminanceMet = false;
    }
    if (!remarks.powerDensity.isEmpty() && !gaps.powerDensity.isEmpty()) {
        remarks.powerDensity = u"无法判断（"_s + gaps.powerDensity + u"）"_s;
        remarks.powerDensityMet = false;
    }
    return remarks;
}

std::optional<QString> standardIlluminanceText(QStringView surface, QStringView picked)
{
    const RoadSurface *row = findRoadSurface(surface);
    const std::optional<double> lux = StrictNumber(picked);
    if (!row || !lux)
        return std::nullopt;
    // The standard is the picked lux times the surface factor; an unknown surface, unreadable text
    // or a non-finite product gives nothing.
    const double standard = *lux * row->factor;
    if (!std::isfinite(standard))
        return std::nullopt;
    return NumberToText(standard);
}

} // namespace vantorel
