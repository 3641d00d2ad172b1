#pragma once
// The choices the equipment tab adds to the sizing: the battery chemistry,
// whose coefficients enter the charging current and the capacity, and a
// dimming schedule, whose steps make the daily consumption. Empty fields give
// today's sizing: a gel battery and the lighting hours at full power.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <variant>

namespace vantorel {

struct SizingFields;

enum class BatteryType { Gel, LiFePO4 };

// A row of the battery table: what a chemistry puts into the sizing and how
// the tab, the design file and the report name it.
struct BatteryChemistry {
    BatteryType type;
    const char16_t *name;       // the list item and the design file's text
    double depthOfDischarge;    // usable share of the rated capacity
    double chargeEfficiency;    // charge stored ÷ charge delivered
    double unitVoltage;         // nominal voltage of one 12 V-class block or pack [V]
    const char16_t *reportText; // the report's line under the battery choice
    const char16_t *partName;   // the catalogue part as the 选用 line names it
};

// Gel first: the default of an empty or missing field.
std::span<const BatteryChemistry> batteryChemistries();
// The row named `text`; the gel row for an empty text; none for an unknown one.
const BatteryChemistry *batteryChemistryNamed(const QString &text);
const BatteryChemistry &batteryChemistry(BatteryType type);

// The catalogue choice's list: not chosen (the default) or chosen.
QString catalogueOffText(); // "不选用"
QString catalogueOnText();  // "选用"

// One step of the dimming schedule: `hours` [h] at `percent` [%] of the
// rated power.
struct DimmingStep {
    double hours;
    double percent;
};

// The most steps a schedule holds.
constexpr int dimmingStepCount = 4;

// The choices as the sizing reads them.
struct SizingChoices {
    const BatteryChemistry *battery = nullptr;
    // The schedule's steps; empty when no step was typed (the lighting hours
    // at 100 %).
    QList<DimmingStep> steps;
    bool catalogue = false; // the 选用 lines are shown

    // A schedule other than the lighting hours at full power.
    bool dimmed() const;
};

// Why the choices refuse a press: the message, and the control to be typed
// over (its designer name in the field table).
struct ChoiceRefusal {
    QString message;
    const char *field;
};

// The choices of `fields`, or the refusal of the press: a battery
// type or a catalogue choice the lists do not hold, a dimming percent outside
// 0…100 or hours below 0, or step hours whose sum is not the lighting hours H
// (Text3). A step counts when either of its fields holds text; its other
// field then reads as 0.
std::variant<SizingChoices, ChoiceRefusal> readSizingChoices(const SizingFields &fields);

// The steps the daily consumption sums: the schedule's, or one step of H
// hours at 100 %.
QList<DimmingStep> consumptionSteps(const SizingChoices &choices, double H);

// Q = Σ (W × k × t) ÷ V [Ah/day], k = percent ÷ 100: the daily consumption
// of a lamp of W [W] at V [V] by the steps; none when a step or the quotient
// is not finite.
std::optional<double> dailyConsumption(double W, const QList<DimmingStep> &steps, double V);

// The same straight from the fields as the button reads them: none when the
// choices are refused or V is 0.
std::optional<double> dailyConsumption(const SizingFields &fields);

// "4 h × 100%，2 h × 50%，4 h × 30%": a schedule as the report lists it.
QString scheduleText(const QList<DimmingStep> &steps);

} // namespace vantorel
