#include "core/sizing/sizing.h"

#include "core/lighting/lampcatalogue.h"
#include "core/numbers/conversions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

namespace vantorel {

namespace {

// Every formula is evaluated left to right exactly as the engineering writes
// it: the band edges depend on the double rounding of that order. A step
// whose value is not a finite number fails instead of passing it on.

std::optional<double> finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> over(std::optional<double> numerator, double denominator)
{
    if (!numerator)
        return std::nullopt;
    return divide(*numerator, denominator);
}

// Vm = V + allowance [V]: 5.5 V above a 12 V lamp, 11 V above a 24 V lamp.
constexpr std::array<ModuleVoltageRule, 2> moduleVoltageTable = {{{12, 5.5}, {24, 11}}};

// Vm = V + allowance [V]; none for a voltage the table does not hold.
std::optional<double> moduleVoltage(double V)
{
    if (const ModuleVoltageRule *rule = findModuleVoltageRule(V))
        return V + rule->allowance;
    return std::nullopt;
}

// I1 = Q × 1.05 ÷ h ÷ ηc ÷ 0.9 [A]: 1.05 charging loss, ηc the battery's
// charging efficiency (gel 0.85), 0.9 controller efficiency.
std::optional<double> chargeCurrent(double Q, double h, double etaC)
{
    return over(over(divide(Q * 1.05, h), etaC), 0.9);
}

// C = Q × (d + 1) ÷ DoD × 1.1 [Ah]: DoD the battery's depth of discharge
// (gel 0.75), 1.1 safety factor.
std::optional<double> batteryAh(double Q, double d, double dod)
{
    const std::optional<double> drawn = divide(Q * (d + 1), dod);
    if (!drawn)
        return std::nullopt;
    return finite(*drawn * 1.1);
}

// I2 = C × DoD ÷ h ÷ T [A]: restores the drawn charge within T days.
std::optional<double> recoveryCurrent(double C, double h, double T, double dod)
{
    return over(divide(C * dod, h), T);
}

// P = Vm × (I1 + I2) [Wp]
std::optional<double> modulePower(double Vm, double I1, double I2)
{
    return finite(Vm * (I1 + I2));
}

// φ = (from° + to° + (to′ + from′) ÷ 60) ÷ 2 [°]
std::optional<double> meanLatitude(const SizingInputs &in)
{
    const std::optional<double> minutes = divide(in.latToMin + in.latFromMin, 60);
    if (!minutes)
        return std::nullopt;
    return divide(in.latFromDeg + in.latToDeg + *minutes, 2);
}

// Upper bounds of the module bands [Wp], band k for k modules; the
// seven-module band is twice as wide as the others.
constexpr std::array<double, 9> moduleBandTops = {270, 540, 810, 1080, 1350, 1620, 2160, 2430, 2700};

// Upper bounds of the battery bands [Ah], band k for k groups: 250·k.
constexpr std::array<double, 10> batteryBandTops = {250, 500, 750, 1000, 1250, 1500, 1750, 2000, 2250, 2500};

// The number of the first band whose upper bound the value stays within;
// none above the last.
template <std::size_t Size>
std::optional<int> bandOf(const std::array<double, Size> &tops, double value)
{
    for (std::size_t i = 0; i < tops.size(); ++i) {
        if (value <= tops[i])
            return int(i + 1);
    }
    return std::nullopt;
}

// The lamp power beyond which the screen warns [W]: the largest lamp of the
// catalogue. (The module and battery limits are the tops of the last bands.)
double lampPowerLimit()
{
    double limit = 0;
    for (const LampModel &model : LampCatalogue())
        limit = std::max(limit, double(model.power));
    return limit;
}

// β = φ + added [°] by mean latitude φ [°]: up to 25° the panel tilts at φ,
// then 7.5°, 12.5° and 17.5° more.
constexpr std::array<TiltBand, 4> tiltTable = {{
    {0, 25, 0},
    {26, 40, 7.5},
    {41, 55, 12.5},
    {55, std::nullopt, 17.5},
}};

QString degrees(double value)
{
    return QString::number(value) + QStringLiteral("°");
}

QString hintText(const SizingOutcome &out, const QLocale &locale)
{
    QStringList lines;
    if (!out.moduleGap.isEmpty()) {
        lines << QStringLiteral("太阳能电池组件：无法判断（%1）").arg(out.moduleGap);
    } else if (out.nm && out.pm) {
        lines << QStringLiteral("选取%1块功率为 %2 Wp的太阳能电池组件").arg(*out.nm).arg(*out.pm);
    }
    if (!out.batteryGap.isEmpty()) {
        lines << QStringLiteral("蓄电池组：无法判断（%1）").arg(out.batteryGap);
    } else if (out.nb && out.cb) {
        lines << QStringLiteral("选取%1组%2V/%3Ah电池组成电池组件")
                     .arg(*out.nb)
                     .arg(NumberToText(out.inputs.V))
                     .arg(*out.cb);
    }
    if (out.choices.catalogue) {
        if (out.moduleChoice)
            lines << moduleChoiceText(*out.moduleChoice);
        if (out.batteryChoice)
            lines << batteryChoiceText(*out.batteryChoice);
    }
    // The tilt in the report's form: two decimals, halves away from zero in
    // decimal (1.005 gives 1.01, where binary rounding would give 1).
    if (const std::optional<QString> tilt = out.beta ? FormatFixed(*out.beta, 2, locale) : std::nullopt)
        lines << QStringLiteral("太阳能电池板倾角: %1 度").arg(*tilt);
    else if (!out.tiltGap.isEmpty())
        lines << QStringLiteral("太阳能电池板倾角：无法判断（%1）").arg(out.tiltGap);
    return lines.join(QLatin1Char('\n'));
}

const QString lampPowerMessage = QStringLiteral("    光源功率不在计算范围内\r\n");
const QString modulePowerMessage = QStringLiteral("       太阳能电池功率超出计算范围！重新选择设计参数：");
const QString batteryMessage = QStringLiteral("       蓄电池功率超出计算范围！重新选择设计参数：");

} // namespace

std::span<const ModuleVoltageRule> moduleVoltageRules()
{
    return moduleVoltageTable;
}

const ModuleVoltageRule *findModuleVoltageRule(double V)
{
    for (const ModuleVoltageRule &rule : moduleVoltageTable) {
        if (rule.V == V)
            return &rule;
    }
    return nullptr;
}

std::span<const TiltBand> tiltBands()
{
    return tiltTable;
}

const TiltBand *findTiltBand(double phi)
{
    // From the last band: where two bands meet the later one applies.
    for (auto band = tiltTable.rbegin(); band != tiltTable.rend(); ++band) {
        if (phi >= band->lowest && (!band->highest || phi <= *band->highest))
            return &*band;
    }
    return nullptr;
}

TiltChoice chooseTiltBand(double phi)
{
    if (!(phi >= 0))
        return {};
    if (const TiltBand *band = findTiltBand(phi))
        return {band, false, phi};
    const double rounded = std::floor(phi + 0.5);
    if (const TiltBand *band = findTiltBand(rounded))
        return {band, true, rounded};
    return {};
}

QString tiltBandText(const TiltBand &band)
{
    if (!band.highest)
        return QStringLiteral("φ ≥ ") + degrees(band.lowest);
    return degrees(band.lowest) + QStringLiteral(" ≤ φ ≤ ") + degrees(*band.highest);
}

QString tiltBandRange(const TiltBand &band)
{
    if (!band.highest)
        return degrees(band.lowest) + QStringLiteral("以上");
    return degrees(band.lowest) + QStringLiteral("～") + degrees(*band.highest);
}

std::optional<int> moduleCount(double P)
{
    return bandOf(moduleBandTops, P);
}

std::optional<int> batteryGroupCount(double C)
{
    return bandOf(batteryBandTops, C);
}

double moduleBandTop(int count)
{
    return moduleBandTops.at(std::size_t(count - 1));
}

double batteryBandTop(int count)
{
    return batteryBandTops.at(std::size_t(count - 1));
}

int moduleBandCount()
{
    return int(moduleBandTops.size());
}

int batteryBandCount()
{
    return int(batteryBandTops.size());
}

QString noParametersMessage()
{
    return QStringLiteral("       没有设计参数\r\n");
}

SizingOutcome sizeEquipment(const SizingFields &fields, SizingMode mode, const QLocale &locale)
{
    const bool screen = mode == SizingMode::Screen;
    SizingOutcome out;

    // On screen the first failing step ends the press; in the report it only
    // leaves its quantity unset.
    auto settle = [screen](auto &slot, auto value) {
        // The report writes plain digits only: a quantity beyond them is
        // one it cannot state, so it counts as failed there.
        if constexpr (std::is_same_v<decltype(value), std::optional<double>>) {
            if (!screen && value && !hasPlainDigits(*value))
                value = std::nullopt;
        }
        slot = value;
        return value.has_value() || !screen;
    };
    auto fail = [&out]() -> SizingOutcome {
        out.failed = true;
        return out;
    };

    // The report reads a value beyond plain digits as out of range, as it
    // would an infinity.
    const auto read = [screen](const QString &text) {
        const double value = ParseNumber(text);
        return screen ? value : beyondPlainDigitsAsInfinite(value);
    };
    // Choices the lists do not hold, or a schedule that does not share out
    // the lighting hours, compute nothing.
    const std::variant<SizingChoices, ChoiceRefusal> choices = readSizingChoices(fields);
    if (const auto *refusal = std::get_if<ChoiceRefusal>(&choices)) {
        out.choices.battery = &batteryChemistry(BatteryType::Gel);
        out.refusal = refusal->message;
        return fail();
    }
    out.choices = std::get<SizingChoices>(choices);
    const BatteryChemistry &battery = *out.choices.battery;

    SizingInputs &in = out.inputs;
    in.W = read(fields.W);
    in.V = read(fields.V);
    out.Vm = moduleVoltage(in.V);
    in.H = read(fields.H);
    in.h = read(fields.h);
    in.d = read(fields.d);
    in.T = read(fields.T);
    out.steps = consumptionSteps(out.choices, in.H);
    for (DimmingStep &step : out.steps) {
        step.hours = screen ? step.hours : beyondPlainDigitsAsInfinite(step.hours);
        step.percent = screen ? step.percent : beyondPlainDigitsAsInfinite(step.percent);
    }

    if (!settle(out.Q, dailyConsumption(in.W, out.steps, in.V)))
        return fail();
    if (!settle(out.I1, chargeCurrent(out.Q.value_or(0), in.h, battery.chargeEfficiency)))
        return fail();
    if (!settle(out.C, batteryAh(out.Q.value_or(0), in.d, battery.depthOfDischarge)))
        return fail();
    if (!settle(out.I2, recoveryCurrent(out.C.value_or(0), in.h, in.T, battery.depthOfDischarge)))
        return fail();
    if (!settle(out.P, modulePower(out.Vm.value_or(0), out.I1.value_or(0), out.I2.value_or(0))))
        return fail();
    const double P = out.P.value_or(0);
    const double C = out.C.value_or(0);
    // A total that failed, or is not above 0, chooses nothing.
    const auto gap = [](const std::optional<double> &total, const QString &symbol, const QString &unit) {
        if (!total)
            return symbol + QStringLiteral(" 计算失败");
        if (!(*total > 0))
            return symbol + QStringLiteral(" = ") + NumberToText(*total) + QStringLiteral(" ") + unit;
        return QString();
    };
    out.moduleGap = gap(out.P, QStringLiteral("P"), QStringLiteral("Wp"));
    out.batteryGap = gap(out.C, QStringLiteral("C"), QStringLiteral("Ah"));

    std::optional<Currency> shownPower = RoundCurrency(P);
    std::optional<Currency> shownCapacity = RoundCurrency(C);
    if (screen && !(shownPower && shownCapacity))
        return fail();

    if (screen && in.W > lampPowerLimit()) {
        shownPower = Currency{};
        shownCapacity = Currency{};
        out.messages << lampPowerMessage;
    }

    out.nm = moduleCount(P);
    if (out.nm) {
        const std::optional<double> perModule = divide(P, *out.nm);
        if (!settle(out.pm, perModule ? RoundInteger(*perModule) : std::nullopt))
            return fail();
    }
    if (screen && P > moduleBandTops.back())
        out.messages << modulePowerMessage;

    out.nb = batteryGroupCount(C);
    if (out.nb) {
        const std::optional<double> perGroup = divide(C, *out.nb);
        if (!settle(out.cb, perGroup ? RoundInteger(*perGroup) : std::nullopt))
            return fail();
    }
    if (screen && C > batteryBandTops.back())
        out.messages << batteryMessage;

    if (out.moduleGap.isEmpty())
        out.moduleChoice = chooseModules(P, in.V);
    if (out.batteryGap.isEmpty())
        out.batteryChoice = chooseBatteries(C, in.V, battery.type);

    in.latFromDeg = read(fields.latFromDeg);
    in.latFromMin = read(fields.latFromMin);
    in.latToDeg = read(fields.latToDeg);
    in.latToMin = read(fields.latToMin);
    if (!settle(out.phi, meanLatitude(in)))
        return fail();
    // β = φ + added [°] from the band φ falls in; none without a latitude.
    const double phi = out.phi.value_or(0);
    if (fields.latFromDeg.trimmed().isEmpty() && fields.latToDeg.trimmed().isEmpty())
        out.tiltGap = QStringLiteral("纬度未填写");
    else if (!out.phi)
        out.tiltGap = QStringLiteral("纬度超出范围");
    const TiltChoice tilt = out.tiltGap.isEmpty() ? chooseTiltBand(phi) : TiltChoice{};
    out.tiltBand = tilt.band;
    if (tilt.byRounding)
        out.roundedPhi = tilt.rounded;
    if (out.tiltBand) {
        out.beta = phi + out.tiltBand->added;
        out.betaText = NumberToText(*out.beta);
    }

    if (shownPower)
        out.modulePowerText = shownPower->text();
    if (shownCapacity)
        out.batteryCapacityText = shownCapacity->text();
    out.hint = hintText(out, locale);
    return out;
}

} // namespace vantorel
