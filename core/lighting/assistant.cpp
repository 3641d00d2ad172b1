/*
 * Answers two design questions from the lighting fields and the two picked standards: which
 * spacings meet both the illuminance and the power-density standard, and which catalogue model and
 * efficacy pairs meet both at the entered spacing. Each entry point reads its inputs through one
 * InputReader, which notes every unusable input instead of stopping at the first, and any note
 * makes the answer carry only the notes. Otherwise closed-form bounds come from the formulas, and
 * each offered spacing or lamp is rechecked by check(), which runs computeLighting and the two
 * standard comparisons.
 */
#include "core/lighting/assistant.h"

#include "core/lighting/lampcatalogue.h"

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// A search along the 0.5 m grid only steps over the odd spacing that rounding
// of We or of the LPD puts on the wrong side of a bound; a few steps suffice.
constexpr int gridSteps = 8;

// Reads the inputs one by one and notes each that cannot be used.
class InputReader
{
public:
    // Notes in the order the inputs are read; callers test it only after all reads, so the window
    // lists every problem at once.
    std::vector<MissingInput> missing;

    // A number above 0, as a positive quantity must be.
    std::optional<double> positive(QStringView text, AssistantInput input, const QString &name,
                                   const QString &hint = {})
    {
        // number() has already noted an empty or unreadable text, so only a readable value at or
        // below 0 adds a note here; "0" gives one "须大于0" note, an empty text only the "未填写" one.
        const std::optional<double> value = number(text, input, name, hint);
        if (value && *value <= 0) {
            note(input, name + u" 须大于0"_s);
            return std::nullopt;
        }
        return value;
    }

    std::optional<double> number(QStringView text, AssistantInput input, const QString &name,
                                 const QString &hint = {})
    {
        if (text.trimmed().isEmpty()) {
            note(input, name + u" 未填写"_s + hint);
            return std::nullopt;
        }
        const std::optional<double> value = StrictNumber(text);
        if (!value || !std::isfinite(*value)) {
            note(input, name + u" 不是数字：“"_s + text.toString() + u"”"_s);
            return std::nullopt;
        }
        return value;
    }

    int arrangement(QStringView layout)
    {
        const int N = arrangementCoefficient(layout);
        // N is 0 exactly when no arrangement matches the text, and the message tells an empty
        // choice from text not in the list.
        if (N == 0) {
            note(AssistantInput::Arrangement,
                 layout.isEmpty()
                     ? u"布置方式 未选择（布置系数 N = 0）"_s
                     : u"布置方式“"_s + layout.toString() + u"”不是列表中的一项（布置系数 N = 0）"_s);
        }
        return N;
    }

    // A standard counts as picked when it reads as a number above 0, as the
    // remark lines take it.
    std::optional<double> standard(QStringView text, AssistantInput input, const QString &message)
    {
        const std::optional<double> value = StrictNumber(text);
        if (!value || !(*value > 0) || !std::isfinite(*value)) {
            note(input, message);
            return std::nullopt;
        }
        return value;
    }

    void note(AssistantInput input, const QString &text) { missing.push_back({input, text}); }
};

const QString roadWidthName = u"路面宽度 W"_s;
const QString armName = u"灯臂水平长度 b"_s;
const QString kerbName = u"灯杆至缘石距离 a"_s;
const QString spacingName = u"灯间距 S"_s;
const QString utilizationName = u"利用系数 U"_s;
const QString maintenanceName = u"维护系数 K"_s;
const QString eavStandardMissing =
    u"平均照度标准值 未选取（选择道路类型，在“照度标准”中点选，再选择路面材质）"_s;
const QString lpdStandardMissing = u"照明功率密度标准值 未选取（按“─→”在“功率密度值”中点选）"_s;

// The inputs both answers share: the road, the arrangement and the standards.
struct Road {
    // Each stays empty when its text could not be used; W, U and K must be above 0, while b and a
    // only need to be numbers and may be zero or negative.
    std::optional<double> W, b, a, U, K, eavStandard, lpdStandard;
    int N = 0;
    // Set only when readRest finds the effective width above 0; when no note was made it is always
    // positive, so the divisions by We have a nonzero divisor.
    double We = 0;
};

// Reads the road and the photometric factors, which both answers need.
Road readRoad(const LightingFields &f, InputReader &in)
{
    // Kept apart from readRest so each caller can read its own fields (flux and power, or the
    // spacing) in between, keeping the notes in the window's order.
    Road road;
    road.W = in.positive(f.W, AssistantInput::RoadWidth, roadWidthName);
    road.b = in.number(f.b, AssistantInput::ArmLength, armName);
    road.a = in.number(f.a, AssistantInput::KerbDistance, kerbName);
    road.U = in.positive(f.U, AssistantInput::Utilization, utilizationName);
    road.K = in.positive(f.K, AssistantInput::Maintenance, maintenanceName);
    return road;
}

void readRest(const AssistantFields &fields, InputReader &in, Road &road)
{
    road.N = in.arrangement(fields.lighting.layout);
    road.eavStandard = in.standard(fields.eavStandard, AssistantInput::IlluminanceStandard, eavStandardMissing);
    road.lpdStandard = in.standard(fields.lpdStandard, AssistantInput::PowerDensityStandard,
                                   lpdStandardMissing);
    // We is computed only when its inputs are readable and the arrangement known, so a missing
    // width or layout is not reported twice; W = 15, b = 2, a = 0.5, N = 2 give 15 − 2 × 1.5 = 12.
    if (road.W && road.b && road.a && road.N > 0) {
        // We as the calculation carries it.
        const std::optional<double> We = effectiveWidth(*road.W, *road.b, *road.a, road.N);
        if (!We || !(*We > 0)) {
            in.note(AssistantInput::EffectiveWidth,
                    u"有效路面宽度 We = W − N × (b − a) = "_s + (We ? NumberToText(*We) : u"?"_s)
                        + u" m，须大于0（检查路面宽度、灯臂长度和灯杆至缘石距离）"_s);
        } else {
            road.We = *We;
        }
    }
}

// Both remark comparisons pass for these fields, as "计 算" computes them.
struct Check {
    double eav = 0;
    Currency lpd;
    bool passes = false;
};

Check check(const LightingFields &fields, double eavStandard, double lpdStandard)
{
    const LightingOutcome out = computeLighting(fields, LightingMode::Screen);
    if (out.failed)
        return {};
    // In Screen mode failed is false only when both eav and lpd are set, so both can be read here.
    return {*out.eav, *out.lpd,
            meetsIlluminanceStandard(*out.eav, eavStandard)
                && meetsPowerDensityStandard(*out.lpd, lpdStandard)};
}

bool spacingPasses(LightingFields fields, double spacing, double eavStandard, double lpdStandard)
{
    // The fields are a copy, so the trial spacing never reaches the caller; it goes in as text so
    // computeLighting reads and halves it just as an entered spacing.
    fields.S = NumberToText(spacing);
    return check(fields, eavStandard, lpdStandard).passes;
}

// Two decimals in the user's format without grouping, as the fields show
// their numbers: "2916.67", not "2,916.67".
QString fixed(double value, const QLocale &locale)
{
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return FormatFixed(value, 2, ungrouped).value_or(NumberToText(value));
}

} // namespace

std::optional<double> greatestGridSpacing(const PhotometricFile &file, RoadGeometry geometry,
                                          double eavStandard, double ueMinimum, double from, double to)
{
    // Half-metre steps are counted as integers: from = 10 and to = 60 give steps 20 to 120; the
    // 1e-9 margin keeps a bound on the grid from being dropped by floating rounding, and step > 0
    // keeps S above 0.
    const int first = int(std::ceil(from * 2 - 1e-9));
    for (int step = int(std::floor(to * 2 + 1e-9)); step >= first && step > 0; --step) {
        geometry.S = step / 2.0;
        const RoadGrid grid = computeRoadGrid(file, geometry, GridScope::PointsOnly);
        if (meetsIlluminanceStandard(grid.eav, eavStandard) && grid.ue >= ueMinimum)
            return geometry.S;
    }
    return std::nullopt;
}

double roundDownToHalfMetre(double spacing)
{
    return std::floor(spacing * 2) / 2;
}

SpacingAnswer spacingForStandards(const AssistantFields &fields)
{
    const LightingFields &f = fields.lighting;
    InputReader in;
    Road road = readRoad(f, in);
    const std::optional<double> flux = in.positive(f.flux, AssistantInput::Flux, u"总光通量 Φ"_s,
                                                   u"（请选择光效）"_s);
    const std::optional<double> P = in.positive(f.P, AssistantInput::Power, u"额定功率 P"_s,
                                                u"（请选择型号）"_s);
    readRest(fields, in, road);

    SpacingAnswer answer;
    // Each optional below is read only because no note was made: every read that did not note its
    // input returned a value.
    if (!in.missing.empty()) {
        answer.missing = std::move(in.missing);
        return answer;
    }
    answer.flux = *flux;
    answer.U = *road.U;
    answer.K = *road.K;
    answer.P = *P;
    answer.W = *road.W;
    answer.We = road.We;
    answer.N = road.N;
    answer.eavStandard = *road.eavStandard;
    answer.lpdStandard = *road.lpdStandard;

    // Asking about a spacing of 1 only learns whether the layout halves spacings; the factor 2
    // turns the counted-spacing bounds into entered spacings.
    answer.spacingsPerCounted = countedSpacing(1, f.layout).halved ? 2 : 1;
    const double perCounted = answer.spacingsPerCounted;
    // S_max = Φ·U·K·N ÷ (We·E_std) [m]: the widest spacing still bright enough.
    answer.sMax = perCounted * answer.flux * answer.U * answer.K * answer.N / (answer.We * answer.eavStandard);
    // S_min = P·N ÷ (W·LPD_std) [m]: the closest spacing within the power density.
    answer.sMin = perCounted * answer.P * answer.N / (answer.W * answer.lpdStandard);

    // Example: Φ = 7800, U = 0.5, K = 0.7, N = 2, We = 12, E_std = 20 give S_max = 5460 ÷ 240 =
    // 22.75; P = 60, W = 15, LPD_std = 1 give S_min = 120 ÷ 15 = 8, so a range exists and the grid
    // search runs.
    if (answer.sMin > answer.sMax) {
        SpacingAdvice advice;
        const double ratio = answer.eavStandard / answer.lpdStandard; // E_std ÷ LPD_std [lm/W]
        const double widths = answer.We / answer.W;                   // We ÷ W
        advice.efficacy = answer.flux / answer.P;
        // η·U·K·W ÷ We ≥ E_std ÷ LPD_std makes S_min ≤ S_max.
        advice.minimumEfficacy = ratio * widths / (answer.U * answer.K);
        advice.factors = answer.U * answer.K;
        advice.minimumFactors = ratio * widths / advice.efficacy;
        // With c = N·(b − a) > 0: W ÷ (W − c) ≥ q  ⇔  W ≤ q·c ÷ (q − 1).
        const double overhang = answer.W - answer.We;
        // S_min > S_max amounts to q·We ÷ W > 1, so with an overhang (W > We) q exceeds W ÷ We > 1
        // and q − 1 is never zero below.
        const double q = ratio / (advice.efficacy * advice.factors);
        if (overhang > 0)
            advice.maximumRoadWidth = q * overhang / (q - 1);
        answer.advice = advice;
        return answer;
    }

    // Both checks pass on one interval of spacings; find its ends on the grid.
    double highest = roundDownToHalfMetre(answer.sMax);
    double lowest = std::max(0.5, std::ceil(answer.sMin * 2) / 2);
    // Each end moves inward at most gridSteps times while the recomputed check fails, and stops
    // once the ends cross.
    for (int step = 0; step < gridSteps && highest >= lowest
                       && !spacingPasses(f, highest, answer.eavStandard, answer.lpdStandard);
         ++step)
        highest -= 0.5;
    for (int step = 0; step < gridSteps && lowest <= highest
                       && !spacingPasses(f, lowest, answer.eavStandard, answer.lpdStandard);
         ++step)
        lowest += 0.5;
    // Both ends are tested again because a loop can stop on its step limit with its end still
    // failing; only when both pass are lowest and highest set, otherwise both stay empty.
    if (lowest <= highest && spacingPasses(f, highest, answer.eavStandard, answer.lpdStandard)
        && spacingPasses(f, lowest, answer.eavStandard, answer.lpdStandard)) {
        answer.lowest = lowest;
        answer.highest = highest;
    }
    return answer;
}

QStringList spacingLines(const SpacingAnswer &answer, const QLocale &locale)
{
    if (!answer.missing.empty())
        return missingLines(answer.missing);
    const auto n = [](double value) { return NumberToText(value); };
    // A staggered layout's entered spacing is twice the counted one.
    const QString twice = answer.spacingsPerCounted == 2 ? u"2×"_s : QString();
    QStringList lines;
    lines << u"照度：S ≤ "_s + twice + u"Φ×U×K×N÷(We×E) = "_s + twice + n(answer.flux) + u"×"_s + n(answer.U)
                 + u"×"_s + n(answer.K) + u"×"_s + n(answer.N) + u"÷("_s + n(answer.We) + u"×"_s
                 + n(answer.eavStandard) + u") = "_s + fixed(answer.sMax, locale) + u" m"_s;
    lines << u"功率密度：S ≥ "_s + twice + u"P×N÷(W×LPD) = "_s + twice + n(answer.P) + u"×"_s + n(answer.N)
                 + u"÷("_s + n(answer.W) + u"×"_s + n(answer.lpdStandard) + u") = "_s
                 + fixed(answer.sMin, locale) + u" m"_s;
    if (const std::optional<SpacingAdvice> &advice = answer.advice) {
        lines << u"没有同时满足两项标准的灯间距：照度要求 S 不大于 "_s + fixed(answer.sMax, locale)
                     + u" m，功率密度要求 S 不小于 "_s + fixed(answer.sMin, locale) + u" m。"_s;
        QString lamp = u"须换用更亮而功率不增的灯具，即光效至少 "_s + fixed(advice->minimumEfficacy, locale)
                       + u" lm/W（现为 "_s + fixed(advice->efficacy, locale) + u" lm/W）"_s;
        const QStringList efficacies = efficacyItems();
        // The first efficacy item is taken as the list's highest, since the list runs from highest
        // to lowest.
        if (advice->minimumEfficacy > StrictNumber(efficacies.first()).value_or(0))
            lamp += u"，已超出光效列表（最高 "_s + efficacies.first() + u" lm/W）"_s;
        lines << lamp + u"；"_s;
        QString other = u"或将利用系数与维护系数之积 U×K 提高到 "_s + fixed(advice->minimumFactors, locale)
                        + u"（现为 "_s + fixed(advice->factors, locale) + u"）"_s;
        if (advice->maximumRoadWidth)
            other += u"；或路面宽度不大于 "_s + fixed(*advice->maximumRoadWidth, locale) + u" m"_s;
        lines << other + u"。"_s;
        return lines;
    }
    lines << u"灯间距在 "_s + fixed(answer.sMin, locale) + u" m 至 "_s + fixed(answer.sMax, locale)
                 + u" m 之间同时满足两项标准。"_s;
    if (answer.lowest && answer.highest) {
        lines << u"按 0.5 m 取整可选 "_s + n(*answer.lowest) + u" m 至 "_s + n(*answer.highest)
                     + u" m（间距越大，灯杆越少）。"_s;
    } else {
        lines << u"此范围内没有 0.5 m 整倍数的灯间距，请调整灯具后再试。"_s;
    }
    return lines;
}

LampAnswer lampsForSpacing(const AssistantFields &fields)
{
    const LightingFields &f = fields.lighting;
    InputReader in;
    Road road = readRoad(f, in);
    const std::optional<double> S = in.positive(f.S, AssistantInput::Spacing, spacingName);
    readRest(fields, in, road);

    LampAnswer answer;
    if (!in.missing.empty()) {
        answer.missing = std::move(in.missing);
        return answer;
    }
    answer.spacing = *S;
    // Φ ≥ E_std·S·We ÷ (U·K·N) [lm] and P ≤ LPD_std·W·S ÷ N [W], with the
    // counted spacing.
    const double counted = countedSpacing(*S, f.layout).value;
    // Example: E_std = 20, counted 30, We = 12, U = 0.5, K = 0.7, N = 2 give Φ ≥ 7200 ÷ 0.7 ≈
    // 10285.71 lm.
    answer.requiredFlux = *road.eavStandard * counted * road.We / (*road.U * *road.K * road.N);
    answer.powerLimit = *road.lpdStandard * *road.W * counted / road.N;

    const QStringList efficacies = efficacyItems();
    const auto models = LampCatalogue();
    // Every model is tried with every efficacy, 29 × 13 pairs, each through the full check rather
    // than the two limits, so rounding in computeLighting decides borderline lamps.
    for (std::size_t m = 0; m < models.size(); ++m) {
        for (qsizetype e = 0; e < efficacies.size(); ++e) {
            // The flux as the efficacy choice writes it: P × η.
            LightingFields lamp = f;
            lamp.P = QString::number(models[m].power);
            lamp.flux = NumberToText(models[m].power * StrictNumber(efficacies[e]).value_or(0));
            const Check c = check(lamp, *road.eavStandard, *road.lpdStandard);
            if (c.passes)
                answer.lamps.push_back({int(m), int(e), ParseNumber(lamp.flux), c.eav, c.lpd});
        }
    }
    const auto efficacy = [&](const LampOption &o) { return StrictNumber(efficacies[o.efficacy]).value_or(0); };
    // A stable sort keeps the loops' order, model then efficacy index, among lamps of equal power
    // and efficacy, such as two voltages of one wattage.
    std::stable_sort(answer.lamps.begin(), answer.lamps.end(), [&](const LampOption &x, const LampOption &y) {
        const int px = models[std::size_t(x.model)].power;
        const int py = models[std::size_t(y.model)].power;
        if (px != py)
            return px < py;
        return efficacy(x) < efficacy(y);
    });
    return answer;
}

QStringList lampLines(const LampAnswer &answer, const QLocale &locale)
{
    if (!answer.missing.empty())
        return missingLines(answer.missing);
    QStringList lines;
    lines << u"灯间距 S = "_s + NumberToText(answer.spacing) + u" m 时：照度要求总光通量 Φ ≥ "_s
                 + fixed(answer.requiredFlux, locale) + u" lm，功率密度要求额定功率 P ≤ "_s
                 + fixed(answer.powerLimit, locale) + u" W。"_s;
    if (answer.lamps.empty())
        lines << u"目录中没有同时满足两项标准的灯具：请先调整灯间距（见上），或提高利用系数。"_s;
    else
        lines << u"同时满足两项标准的灯具 "_s + QString::number(answer.lamps.size()) + u" 种，功率由低到高："_s;
    return lines;
}

QStringList missingLines(const std::vector<MissingInput> &missing)
{
    QStringList lines{u"无法计算，请先补全以下输入："_s};
    // Each note is indented by two spaces under the heading, in the order it was made.
    for (const MissingInput &m : missing)
        lines << u"  "_s + m.text;
    return lines;
}

} // namespace vantorel
