#pragma once
// A year month by month for the solar sizing: each month's mean daily
// irradiation on the tilted panel from the site's monthly horizontal figures,
// what the modules deliver per day from it and what the lamp needs per day.
//
// The horizontal-to-tilt conversion is the monthly-average isotropic-sky
// method of Liu & Jordan with Klein's (1977) mean beam ratio R̄b, the diffuse
// fraction from the monthly correlation of Erbs, Klein & Duffie (1982), as in
// Duffie & Beckman, Solar Engineering of Thermal Processes, §1.6–1.10, §2.12
// and §2.19. The panel faces south (northern latitudes only).

#include "core/sizing/sizing.h"

#include <QString>

#include <array>
#include <optional>

namespace vantorel {

// One month's conversion, every intermediate a hand check recomputes.
struct TiltedMonth {
    int month = 0;           // 1–12
    int day = 0;             // Klein's mean day of the month, day of the year
    double H = 0;            // H̄, horizontal [kWh/m²·d], i.e. peak sun hours [h/d]
    double delta = 0;        // δ, declination [°]
    double omegaS = 0;       // ωs, sunset hour angle on the horizontal [°]
    double omegaSTilted = 0; // ω′s, sunset hour angle on the panel [°]
    double H0 = 0;           // H̄0, extraterrestrial on the horizontal [kWh/m²·d]
    double KT = 0;           // K̄T = H̄ ÷ H̄0
    double diffuse = 0;      // H̄d ÷ H̄
    double Rb = 0;           // R̄b, mean beam ratio tilted ÷ horizontal
    double R = 0;            // R̄ = H̄T ÷ H̄
    double HT = 0;           // H̄T, on the panel [kWh/m²·d] = peak sun hours [h/d]
};

// Ground reflectance ρ of the isotropic-sky model (no snow).
inline constexpr double groundReflectance = 0.2;

// Klein's mean day for month 1–12 (17, 47, 75, …, 344).
int meanDayOfMonth(int month);

// H̄ [kWh/m²·d] on the horizontal in `month` (1–12) at latitude φ [°N] onto a
// south-facing panel at tilt β [°]. None outside 0 ≤ φ ≤ 66, 0 ≤ β ≤ 90, for
// a negative H̄, or where the sun stays down (H̄0 = 0).
std::optional<TiltedMonth> tiltedMonth(double H, double phi, double beta, int month);

// Everything the balance takes, as plain values; whoever calls it decides
// where the need and the module power come from.
struct MonthlyInputs {
    double needAh = 0;        // Q, daily need [Ah/d]
    double moduleWp = 0;      // total module power [Wp]
    double systemVoltage = 0; // V, the lamp and battery voltage [V]; Vm from moduleVoltageRules()
    ChargeLosses losses = chargeLosses;
    double phi = 0;                      // latitude [°N]
    double beta = 0;                     // panel tilt [°]
    std::array<double, 12> horizontal{}; // H̄ per month [h/d]
};

struct MonthBalance {
    TiltedMonth sun;
    double supplyAh = 0; // Wp ÷ Vm × H̄T × losses.delivered() [Ah/d]
    double needAh = 0;   // Q [Ah/d]
    double margin = 0;   // supply ÷ need − 1
};

struct MonthlyBalance {
    double Vm = 0; // the module working voltage the supply is counted at [V]
    std::array<MonthBalance, 12> months;
    int worst = 0;                 // index of the month with the least margin (the first of equals)
    bool coversEveryMonth = false; // every month's supply ≥ its need
};

// The balance, or why there is none (the text says which input).
struct MonthlyOutcome {
    std::optional<MonthlyBalance> balance;
    QString gap;
};

MonthlyOutcome monthlyBalance(const MonthlyInputs &inputs);

} // namespace vantorel
