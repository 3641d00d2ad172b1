/*
 * Turns the equipment tab's choice fields into SizingChoices and computes the daily consumption
 * from them. readSizingChoices checks the battery name, the catalogue choice and each dimming step
 * in tab order, and returns at the first refusal. Its steps then feed consumptionSteps and
 * dailyConsumption, which the field-reading overload chains in that order. The chemistry table is
 * one static array, and every lookup returns pointers into it.
 */
#include "core/sizing/sizingchoices.h"

#include "core/numbers/conversions.h"
#include "core/sizing/sizing.h"

#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// The coefficients and their grounds are listed in core/sizing/data/README.md.
constexpr std::array<BatteryChemistry, 2> chemistryTable = {{
    {BatteryType::Gel, u"胶体蓄电池", 0.75, 0.85, 12, u"电池为全密封免维护胶体蓄电池", u"胶体蓄电池"},
    {BatteryType::LiFePO4, u"磷酸铁锂", 0.9, 0.95, 12.8, u"电池为磷酸铁锂电池组（内置电池管理系统）",
     u"磷酸铁锂电池组"},
}};

// A step's two fields, in the order of the tab.
struct StepFields {
    // References into the caller's SizingFields, so a StepFields must not outlive the fields it
    // was built from.
    const QString &hours;
    const QString &percent;
    const char *hoursField;
    const char *percentField;
};

} // namespace

std::span<const BatteryChemistry> batteryChemistries()
{
    return chemistryTable;
}

const BatteryChemistry *batteryChemistryNamed(const QString &text)
{
    // Only an exactly empty text falls back to gel. Names match exactly, so " 磷酸铁锂" with a space
    // is refused.
    if (text.isEmpty())
        return &chemistryTable.front();
    for (const BatteryChemistry &chemistry : chemistryTable)
        if (text == QStringView(chemistry.name))
            return &chemistry;
    return nullptr;
}

const BatteryChemistry &batteryChemistry(BatteryType type)
{
    for (const BatteryChemistry &chemistry : chemistryTable)
        if (chemistry.type == type)
            return chemistry;
    // Unreachable while the table holds a row for each BatteryType, but it keeps the reference
    // valid.
    return chemistryTable.front();
}

QString catalogueOffText()
{
    return u"不选用"_s;
}

QString catalogueOnText()
{
    return u"选用"_s;
}

bool SizingChoices::dimmed() const
{
    // A single 10 h step at 100 % sizes the same as an empty schedule, so it is not counted as
    // dimmed.
    return !(steps.isEmpty() || (steps.size() == 1 && steps.front().percent == 100));
}

std::variant<SizingChoices, ChoiceRefusal> readSizingChoices(const SizingFields &fields)
{
    SizingChoices choices;
    choices.battery = batteryChemistryNamed(fields.batteryType);
    if (!choices.battery) {
        QStringList names;
        for (const BatteryChemistry &chemistry : chemistryTable)
            names << QString::fromUtf16(chemistry.name);
        return ChoiceRefusal{u"蓄电池类型“"_s + fields.batteryType + u"”不是"_s + names.join(u"或"_s) + u"。"_s,
                             "batteryType"};
    }
    // Checked after the battery, so a press with both fields wrong reports only the battery.
    if (fields.catalogueParts.isEmpty() || fields.catalogueParts == catalogueOffText())
        choices.catalogue = false;
    else if (fields.catalogueParts == catalogueOnText())
        choices.catalogue = true;
    else
        return ChoiceRefusal{u"产品目录选型“"_s + fields.catalogueParts + u"”不是"_s + catalogueOffText()
                                 + u"或"_s + catalogueOnText() + u"。"_s,
                             "catalogueParts"};

    const std::array<StepFields, dimmingStepCount> stepFields{{
        {fields.dimmingHours1, fields.dimmingPercent1, "dimmingHours1", "dimmingPercent1"},
        {fields.dimmingHours2, fields.dimmingPercent2, "dimmingHours2", "dimmingPercent2"},
        {fields.dimmingHours3, fields.dimmingPercent3, "dimmingHours3", "dimmingPercent3"},
        {fields.dimmingHours4, fields.dimmingPercent4, "dimmingHours4", "dimmingPercent4"},
    }};
    // The number is counted before the blank-step skip, so a message names the tab's step even
    // when earlier steps are empty.
    int number = 0;
    for (const StepFields &step : stepFields) {
        ++number;
        if (step.hours.trimmed().isEmpty() && step.percent.trimmed().isEmpty())
            continue;
        const DimmingStep read{ParseNumber(step.hours), ParseNumber(step.percent)};
        const QString which = u"分时段调光第"_s + QString::number(number) + u"时段"_s;
        // Written as a negated comparison so that a NaN value is refused too.
        if (!(read.hours >= 0))
            return ChoiceRefusal{which + u"的小时数“"_s + step.hours + u"”不能小于 0。"_s, step.hoursField};
        if (!(read.percent >= 0 && read.percent <= 100))
            return ChoiceRefusal{which + u"的功率百分比“"_s + step.percent + u"”应在 0～100 之间。"_s,
                                 step.percentField};
        choices.steps << read;
    }
    // With no steps, H is not checked here.
    if (choices.steps.isEmpty())
        return choices;

    // The steps share out the night: Σt = H [h], up to the rounding of the sum.
    double sum = 0;
    for (const DimmingStep &step : std::as_const(choices.steps))
        sum += step.hours;
    const double H = ParseNumber(fields.H);
    // The tolerance is relative above 1 h: H = 10 allows 1e-8 h, and H = 0.5 allows 1e-9 h. A NaN
    // sum or H fails the test and is refused.
    if (!(std::abs(sum - H) <= 1e-9 * std::max(1.0, std::abs(H)))) {
        return ChoiceRefusal{u"分时段调光各时段小时数之和 Σt = "_s + NumberToText(sum)
                                 + u" h，与平均工作小时 H = "_s + NumberToText(H)
                                 + u" h 不相等，请修改后再计算。"_s,
                             "dimmingHours1"};
    }
    return choices;
}

QList<DimmingStep> consumptionSteps(const SizingChoices &choices, double H)
{
    if (choices.steps.isEmpty())
        return {{H, 100}};
    return choices.steps;
}

// Example: W = 40, V = 12 and the steps 4 h × 100 %, 2 h × 50 %, 4 h × 30 % give E = 160 + 40 + 48
// = 248 Wh, so Q ≈ 20.67 Ah/day.
std::optional<double> dailyConsumption(double W, const QList<DimmingStep> &steps, double V)
{
    // E = Σ W × k × t [Wh/day], summed from the first step on, so that one
    // step at 100 % gives W × H exactly (its sign of zero included).
    double energy = 0;
    // Starting from 0 and adding would turn a −0 term into +0.
    bool first = true;
    for (const DimmingStep &step : steps) {
        const double term = W * (step.percent / 100) * step.hours;
        energy = first ? term : energy + term;
        first = false;
    }
    return divide(energy, V);
}

std::optional<double> dailyConsumption(const SizingFields &fields)
{
    // A refusal gives none here and drops its message; callers that need the message call
    // readSizingChoices themselves.
    const auto choices = readSizingChoices(fields);
    if (const auto *read = std::get_if<SizingChoices>(&choices))
        return dailyConsumption(ParseNumber(fields.W), consumptionSteps(*read, ParseNumber(fields.H)),
                                ParseNumber(fields.V));
    return std::nullopt;
}

// The parts are joined with a full-width comma and no space, as the report writes Chinese text.
QString scheduleText(const QList<DimmingStep> &steps)
{
    QStringList parts;
    for (const DimmingStep &step : steps)
        parts << NumberToText(step.hours) + u" h × "_s + NumberToText(step.percent) + u"%"_s;
    return parts.join(u"，"_s);
}

} // namespace vantorel
