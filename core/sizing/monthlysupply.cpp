#include "core/sizing/monthlysupply.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

constexpr double pi = std::numbers::pi;
// Solar constant [kW/m²].
constexpr double solarConstant = 1.367;

constexpr std::array<int, 12> meanDays = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};

double radians(double degrees)
{
    return degrees * pi / 180;
}

double degrees(double radians)
{
    return radians * 180 / pi;
}

// δ = 23.45 sin(360 (284 + n) ÷ 365) [°] (Cooper 1969).
double declination(int n)
{
    return 23.45 * std::sin(radians(360.0 * (284 + n) / 365));
}

// ω = arccos(−tan a × tan δ) [°]; 0 where the sun stays down, 180 where it
// stays up.
double sunsetHourAngle(double latitude, double delta)
{
    return degrees(std::acos(std::clamp(-std::tan(radians(latitude)) * std::tan(radians(delta)), -1.0, 1.0)));
}

// cos a × cos δ × sin ω + (π ω ÷ 180) × sin a × sin δ: the daily sum of the
// cosine of incidence over the day's half, on a surface at latitude a.
double dayIntegral(double latitude, double delta, double omega)
{
    return std::cos(radians(latitude)) * std::cos(radians(delta)) * std::sin(radians(omega))
           + pi * omega / 180 * std::sin(radians(latitude)) * std::sin(radians(delta));
}

// H̄d ÷ H̄ = 1.391 − 3.560 K̄T + 4.189 K̄T² − 2.137 K̄T³ for ωs ≤ 81.4°,
// 1.311 − 3.022 K̄T + 3.427 K̄T² − 1.821 K̄T³ above (Erbs, Klein & Duffie
// 1982, fitted for 0.3 ≤ K̄T ≤ 0.8); kept within 0…1.
double diffuseFraction(double KT, double omegaS)
{
    const double f = omegaS <= 81.4 ? 1.391 - 3.560 * KT + 4.189 * KT * KT - 2.137 * KT * KT * KT
                                    : 1.311 - 3.022 * KT + 3.427 * KT * KT - 1.821 * KT * KT * KT;
    return std::clamp(f, 0.0, 1.0);
}

} // namespace

int meanDayOfMonth(int month)
{
    return meanDays.at(std::size_t(month - 1));
}

std::optional<TiltedMonth> tiltedMonth(double H, double phi, double beta, int month)
{
    if (!(phi >= 0 && phi <= 66) || !(beta >= 0 && beta <= 90) || !(H >= 0 && std::isfinite(H)) || month < 1
        || month > 12)
        return std::nullopt;
    TiltedMonth m;
    m.month = month;
    m.day = meanDayOfMonth(month);
    m.H = H;
    m.delta = declination(m.day);
    m.omegaS = sunsetHourAngle(phi, m.delta);
    // The panel at β facing south sees the sun as a horizontal surface at
    // latitude φ − β, but never after the sun has set.
    m.omegaSTilted = std::min(m.omegaS, sunsetHourAngle(phi - beta, m.delta));
    // H̄0 = 24 ÷ π × Gsc × (1 + 0.033 cos(360 n ÷ 365)) × dayIntegral [kWh/m²·d]
    m.H0 = 24 / pi * solarConstant * (1 + 0.033 * std::cos(radians(360.0 * m.day / 365)))
           * dayIntegral(phi, m.delta, m.omegaS);
    if (!(m.H0 > 0))
        return std::nullopt;
    m.KT = H / m.H0;
    m.diffuse = diffuseFraction(m.KT, m.omegaS);
    // R̄b = dayIntegral(φ − β, δ, ω′s) ÷ dayIntegral(φ, δ, ωs) (Klein 1977)
    m.Rb = std::max(0.0,
                    dayIntegral(phi - beta, m.delta, m.omegaSTilted) / dayIntegral(phi, m.delta, m.omegaS));
    // R̄ = (1 − H̄d/H̄) R̄b + H̄d/H̄ × (1 + cos β) ÷ 2 + ρ (1 − cos β) ÷ 2
    const double cosBeta = std::cos(radians(beta));
    m.R = (1 - m.diffuse) * m.Rb + m.diffuse * (1 + cosBeta) / 2 + groundReflectance * (1 - cosBeta) / 2;
    m.HT = H * m.R;
    return m;
}

MonthlyOutcome monthlyBalance(const MonthlyInputs &in)
{
    MonthlyOutcome out;
    const ModuleVoltageRule *rule = findModuleVoltageRule(in.systemVoltage);
    if (!rule) {
        out.gap = u"光源工作电压不是 12 V 或 24 V，组件工作电压无法确定"_s;
        return out;
    }
    if (!(in.needAh > 0) || !std::isfinite(in.needAh)) {
        out.gap = u"日耗电量 Q 不大于 0 或无法计算"_s;
        return out;
    }
    if (!(in.moduleWp >= 0) || !std::isfinite(in.moduleWp)) {
        out.gap = u"组件功率 P 无法计算"_s;
        return out;
    }
    if (!(in.phi >= 0 && in.phi <= 66)) {
        out.gap = u"纬度不在 0°～66° 之间"_s;
        return out;
    }
    if (!(in.beta >= 0 && in.beta <= 90)) {
        out.gap = u"倾角不在 0°～90° 之间"_s;
        return out;
    }
    MonthlyBalance balance;
    balance.Vm = in.systemVoltage + rule->allowance;
    for (int m = 0; m < 12; ++m) {
        const double H = in.horizontal[std::size_t(m)];
        const std::optional<TiltedMonth> sun = tiltedMonth(H, in.phi, in.beta, m + 1);
        if (!sun) {
            out.gap = QString::number(m + 1) + u"月水平面日照无效"_s;
            return out;
        }
        MonthBalance &month = balance.months[std::size_t(m)];
        month.sun = *sun;
        // The modules' current Wp ÷ Vm [A] for H̄T hours, less what charging,
        // the battery and the controller lose [Ah/d].
        month.supplyAh = in.moduleWp / balance.Vm * sun->HT * in.losses.delivered();
        month.needAh = in.needAh;
        month.margin = month.supplyAh / month.needAh - 1;
        if (!std::isfinite(month.supplyAh) || !std::isfinite(month.margin)) {
            out.gap = QString::number(m + 1) + u"月供电量超出计算范围"_s;
            return out;
        }
        if (month.margin < balance.months[std::size_t(balance.worst)].margin)
            balance.worst = m;
    }
    balance.coversEveryMonth = balance.months[std::size_t(balance.worst)].margin >= 0;
    out.balance = balance;
    return out;
}

} // namespace vantorel
