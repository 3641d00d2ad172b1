#pragma once
// Solar equipment sizing: from the lamp and the site's design data to the
// module power, the battery capacity, the module and battery-group choice and
// the panel tilt. One pure function serves both the "计   算" button and the
// equipment report; SizingMode picks which of the two behaviours applies.

#include "core/sizing/catalogue.h"
#include "core/sizing/sizingchoices.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

namespace vantorel {

// The design fields as the user left them (Text1..Text6, Text13..Text16,
// then the choices: empty ones give today's sizing).
struct SizingFields {
    QString W; // rated lamp power [W]
    QString V; // lamp working voltage [V]
    QString H; // lighting hours per day [h]
    QString h; // peak sun hours per day [h]
    QString d; // consecutive rainy days to bridge [d]
    QString T; // days between two rainy spells [d]
    QString latFromDeg, latFromMin, latToDeg, latToMin;
    QString batteryType; // "胶体蓄电池" (also when empty) or "磷酸铁锂"
    // The dimming schedule's steps: hours [h] and percent of W [%].
    QString dimmingHours1, dimmingPercent1, dimmingHours2, dimmingPercent2;
    QString dimmingHours3, dimmingPercent3, dimmingHours4, dimmingPercent4;
    QString catalogueParts; // "选用": the 选用 lines are shown; "不选用" or empty: not
};

enum class SizingMode {
    // The button: warns above the largest lamp of the catalogue (300 W) and
    // beyond the last module and battery bands (2700 Wp, 2500 Ah), and stops
    // at the first step that fails (division by zero, rounding out of range).
    Screen,
    // The report: no lamp-power limit, no messages, and a step that fails
    // only leaves its quantity unset (counted as 0 further on).
    Report,
};

// A row of the module voltage table: a lamp working at V [V] charges from
// modules working at Vm = V + allowance [V]. No other voltage has a Vm.
struct ModuleVoltageRule {
    double V;         // [V]
    double allowance; // [V]
};

std::span<const ModuleVoltageRule> moduleVoltageRules();
// The row for a lamp voltage V [V], or none.
const ModuleVoltageRule *findModuleVoltageRule(double V);

// The losses the charging current is sized for:
// I1 = Q × chargingLoss ÷ h ÷ batteryEfficiency ÷ controllerEfficiency [A].
struct ChargeLosses {
    double chargingLoss;         // the charging's overall loss factor
    double batteryEfficiency;    // battery charging efficiency
    double controllerEfficiency; // controller efficiency

    // The share of the modules' charge that reaches the load.
    constexpr double delivered() const { return batteryEfficiency * controllerEfficiency / chargingLoss; }
};
inline constexpr ChargeLosses chargeLosses{1.05, 0.85, 0.9};

// A band of the panel tilt table: a mean latitude φ from `lowest` to
// `highest` [°] (with no highest: `lowest` and above) takes the tilt
// β = φ + added [°]. Where two bands meet the later one applies, so φ = 55
// gives 72.5. A latitude between two bands (25 < φ < 26, 40 < φ < 41) takes
// the band of φ rounded to the whole degree, halves up, and β still from φ
// itself; a latitude below 0 has no tilt.
struct TiltBand {
    double lowest;                 // [°]
    std::optional<double> highest; // [°]
    double added;                  // [°]
};

std::span<const TiltBand> tiltBands();
// The band φ [°] falls in, or none.
const TiltBand *findTiltBand(double phi);

// The band that gives the tilt for φ [°]: the one φ falls in, else the one
// φ rounded to the whole degree (halves up) falls in; none below 0.
struct TiltChoice {
    const TiltBand *band = nullptr;
    bool byRounding = false; // φ lies between two bands; its rounding chose
    double rounded = 0;      // φ rounded, when byRounding [°]
};
TiltChoice chooseTiltBand(double phi);
// The band as the report states it: "26° ≤ φ ≤ 40°", "φ ≥ 55°".
QString tiltBandText(const TiltBand &band);
// The band's range as the report lists the table: "26°～40°", "55°以上".
QString tiltBandRange(const TiltBand &band);

// The design fields read as numbers, for whoever writes them out again.
struct SizingInputs {
    double W = 0, V = 0, H = 0, h = 0, d = 0, T = 0;
    double latFromDeg = 0, latFromMin = 0, latToDeg = 0, latToMin = 0;
};

struct SizingOutcome {
    SizingInputs inputs;

    // The choices the sizing ran with (the defaults when refused: the gel
    // battery, no schedule); the daily consumption sums `steps`.
    SizingChoices choices;
    QList<DimmingStep> steps;
    // Why the choices refuse the press (readSizingChoices()); nothing is
    // computed then and `failed` is set. Empty when they stand.
    QString refusal;

    // Each quantity is unset until its step sets it.
    std::optional<double> Vm;           // module working voltage [V]
    std::optional<double> Q;            // daily consumption [Ah/day]
    std::optional<double> I1;           // charging current [A]
    std::optional<double> C;            // battery capacity [Ah]
    std::optional<double> I2;           // recovery current after a rainy spell [A]
    std::optional<double> P;            // module power [Wp]
    std::optional<int> nm;              // module count
    std::optional<std::int16_t> pm;     // power per module [Wp]
    std::optional<int> nb;              // battery group count
    std::optional<std::int16_t> cb;     // capacity per battery group [Ah]
    std::optional<double> phi;          // mean latitude [°]
    std::optional<double> beta;         // panel tilt [°]
    const TiltBand *tiltBand = nullptr; // the band of the tilt table beta comes from
    std::optional<double> roundedPhi;   // φ rounded to choose the band, when it lies between two
    QString betaText;                   // beta in its general text form; empty when unset

    // Why a choice is no conclusion, so the hint and the report state none:
    // its total could not be computed or is not above 0, or no latitude was
    // given or it could not be computed. Empty when the choice stands.
    QString moduleGap;  // the module count and power
    QString batteryGap; // the battery groups and their capacity
    QString tiltGap;    // the panel tilt

    // Catalogue parts covering P and C (catalogue.h), whether or not the
    // choices show them; none beyond the range or for another voltage.
    std::optional<ModuleChoice> moduleChoice;
    std::optional<BatteryChoice> batteryChoice;

    // Screen only: the range warnings, in the order the steps raised them.
    QStringList messages;
    // Screen only: a step failed; the press ends with noParametersMessage()
    // after the messages above and changes no field. Also set, in both modes,
    // when the choices are refused (`refusal`).
    bool failed = false;

    // The result fields, filled when not failed.
    QString modulePowerText;     // Text7 [Wp]
    QString batteryCapacityText; // Text8 [Ah]
    QString hint;                // Text17: module choice, battery choice, tilt
};

// `locale` is the user's regional number format, in which the hint writes
// the tilt.
SizingOutcome sizeEquipment(const SizingFields &fields, SizingMode mode, const QLocale &locale);

// nm: the module band P [Wp] falls in, 1 to 9 (tops 270, 540, 810, 1080,
// 1350, 1620, 2160, 2430, 2700; each top inside its band); none above 2700.
std::optional<int> moduleCount(double P);

// nb: the k in 1..10 with 250·(k − 1) < C ≤ 250·k [Ah]; none above 2500 Ah.
std::optional<int> batteryGroupCount(double C);

// The upper bound of the band for `count` modules (1 to 9) [Wp] and for
// `count` battery groups (1 to 10) [Ah]; the last one is the range limit.
double moduleBandTop(int count);
double batteryBandTop(int count);
int moduleBandCount();
int batteryBandCount();

// The message that ends a press whose step failed.
QString noParametersMessage();

} // namespace vantorel
