#include "core/design/design.h"

#include "core/numbers/conversions.h"
#include "core/report/lightingreport.h"
#include "core/sites/citydata.h"

#include <array>

namespace vantorel {

LightingBindings lightingBindings()
{
    using L = LightingDesign;
    using F = LightingFields;
    using R = LightingReportFields;
    static constexpr auto bindings = std::to_array<LightingBinding>({
        {.key = "roadType", .field = "Combo4", .text = &L::roadType, .report = &R::roadType},
        {.key = "roadSurface", .field = "Combo5", .text = &L::roadSurface, .report = &R::surface},
        {.key = "roadWidth",
         .field = "Text18",
         .text = &L::roadWidth,
         .input = &F::W,
         .label = u"路面宽度",
         .number = NumberUse::Calculation},
        {.key = "arrangement", .field = "Combo6", .text = &L::arrangement, .input = &F::layout},
        {.key = "poleSpacing",
         .field = "Text30",
         .text = &L::poleSpacing,
         .input = &F::S,
         .label = u"灯间距",
         .number = NumberUse::Calculation},
        {.key = "poleHeight",
         .field = "Text35",
         .text = &L::poleHeight,
         .report = &R::poleHeight,
         .label = u"灯杆高度(h)",
         .number = NumberUse::ReportOnly},
        {.key = "armLength",
         .field = "Text19",
         .text = &L::armLength,
         .input = &F::b,
         .label = u"灯臂水平长度(b)",
         .number = NumberUse::Calculation},
        {.key = "kerbDistance",
         .field = "Text20",
         .text = &L::kerbDistance,
         .input = &F::a,
         .label = u"灯杆至缘石距离(a)",
         .number = NumberUse::Calculation},
        {.key = "lampTilt",
         .field = "Text21",
         .text = &L::lampTilt,
         .report = &R::tilt,
         .label = u"灯具倾斜度(c)",
         .number = NumberUse::ReportOnly},
        {.key = "lampModel", .field = "Combo7", .text = &L::lampModel, .report = &R::lampModel},
        {.key = "ratedPower",
         .field = "Text23",
         .text = &L::ratedPower,
         .input = &F::P,
         .label = u"额定功率",
         .number = NumberUse::Calculation},
        {.key = "workingVoltage", .field = "Text22", .text = &L::workingVoltage},
        {.key = "luminousFlux",
         .field = "Text24",
         .text = &L::luminousFlux,
         .input = &F::flux,
         .label = u"总光通量",
         .number = NumberUse::Calculation},
        {.key = "utilizationFactor",
         .field = "Text25",
         .text = &L::utilizationFactor,
         .input = &F::U,
         .label = u"利用系数",
         .number = NumberUse::Calculation},
        {.key = "efficacy",
         .field = "Combo8",
         .text = &L::efficacy,
         .report = &R::efficacy,
         .label = u"光效",
         .number = NumberUse::ReportOnly},
        {.key = "maintenanceFactor",
         .field = "Combo9",
         .text = &L::maintenanceFactor,
         .input = &F::K,
         .label = u"维护系数",
         .number = NumberUse::Calculation},
        {.key = "pickedIlluminance", .field = "Text28", .text = &L::pickedIlluminance},
        {.key = "standardIlluminance",
         .field = "Text27",
         .text = &L::standardIlluminance,
         .report = &R::standardIlluminance,
         .printed = true},
        {.key = "pickedPowerDensity", .field = "Text34", .text = &L::pickedPowerDensity},
        {.key = "standardPowerDensity",
         .field = "Text32",
         .text = &L::standardPowerDensity,
         .report = &R::standardPowerDensity,
         .printed = true},
        {.key = "averageIlluminance", .field = "Text26", .text = &L::averageIlluminance, .printed = true},
        {.key = "illuminanceRemark", .field = "Text29", .text = &L::illuminanceRemark, .printed = true},
        {.key = "powerDensity", .field = "Text31", .text = &L::powerDensity, .printed = true},
        {.key = "powerDensityRemark", .field = "Text33", .text = &L::powerDensityRemark, .printed = true},
    });
    ;
    return bindings;
}

SizingBindings sizingBindings()
{
    using S = SizingDesign;
    using F = SizingFields;
    static constexpr auto bindings = std::to_array<SizingBinding>({
        {.key = "lampPower",
         .field = "Text1",
         .text = &S::lampPower,
         .input = &F::W,
         .label = u"光源额定功率",
         .number = NumberUse::Calculation},
        {.key = "lampVoltage",
         .field = "Text2",
         .text = &S::lampVoltage,
         .input = &F::V,
         .label = u"光源工作电压",
         .number = NumberUse::Calculation},
        {.key = "lightingHours",
         .field = "Text3",
         .text = &S::lightingHours,
         .input = &F::H,
         .label = u"平均工作小时",
         .number = NumberUse::Calculation},
        {.key = "sunHours",
         .field = "Text4",
         .text = &S::sunHours,
         .input = &F::h,
         .label = u"平均日照时数",
         .number = NumberUse::Calculation},
        {.key = "rainyDays",
         .field = "Text5",
         .text = &S::rainyDays,
         .input = &F::d,
         .label = u"连续阴雨天数",
         .number = NumberUse::Calculation},
        {.key = "daysBetweenSpells",
         .field = "Text6",
         .text = &S::daysBetweenSpells,
         .input = &F::T,
         .label = u"阴雨天间隔时长(天)",
         .number = NumberUse::Calculation},
        {.key = "longitudeFromDeg", .field = "Text9", .text = &S::longitudeFromDeg},
        {.key = "longitudeFromMin", .field = "Text10", .text = &S::longitudeFromMin},
        {.key = "longitudeToDeg", .field = "Text11", .text = &S::longitudeToDeg},
        {.key = "longitudeToMin", .field = "Text12", .text = &S::longitudeToMin},
        {.key = "latitudeFromDeg",
         .field = "Text13",
         .text = &S::latitudeFromDeg,
         .input = &F::latFromDeg,
         .label = u"纬度（度）",
         .number = NumberUse::Calculation},
        {.key = "latitudeFromMin",
         .field = "Text14",
         .text = &S::latitudeFromMin,
         .input = &F::latFromMin,
         .label = u"纬度（分）",
         .number = NumberUse::Calculation},
        {.key = "latitudeToDeg",
         .field = "Text15",
         .text = &S::latitudeToDeg,
         .input = &F::latToDeg,
         .label = u"纬度至（度）",
         .number = NumberUse::Calculation},
        {.key = "latitudeToMin",
         .field = "Text16",
         .text = &S::latitudeToMin,
         .input = &F::latToMin,
         .label = u"纬度至（分）",
         .number = NumberUse::Calculation},
        {.key = "city", .field = nullptr, .text = &S::city},
        {.key = "sunBasis", .field = nullptr, .text = &S::sunBasis},
        {.key = "modulePower", .field = "Text7", .text = &S::modulePower, .printed = true},
        {.key = "batteryCapacity", .field = "Text8", .text = &S::batteryCapacity, .printed = true},
        {.key = "equipmentHint", .field = "Text17", .text = &S::equipmentHint, .printed = true},
    });
    ;
    return bindings;
}

namespace {

// The inputs a table binds, each read from its field's text in the design.
template <typename Inputs, typename Section, typename Bindings, typename Member>
Inputs boundInputs(const Section &section, const Bindings &bindings, Member member)
{
    Inputs inputs{};
    for (const auto &binding : bindings)
        if (binding.*member)
            inputs.*(binding.*member) = section.*binding.text;
    return inputs;
}

} // namespace

LightingFields lightingFields(const LightingDesign &lighting)
{
    using B = LightingBinding;
    return boundInputs<LightingFields>(lighting, lightingBindings(), &B::input);
}

LightingReportFields lightingReportFields(const LightingDesign &lighting)
{
    using B = LightingBinding;
    LightingReportFields fields = boundInputs<LightingReportFields>(lighting, lightingBindings(), &B::report);
    fields.calculation = lightingFields(lighting);
    return fields;
}

SizingFields sizingFields(const SizingDesign &sizing)
{
    using B = SizingBinding;
    return boundInputs<SizingFields>(sizing, sizingBindings(), &B::input);
}

namespace {

template <typename Section, typename Bindings>
std::optional<NotANumber> firstNotANumber(const Section &section, const Bindings &bindings, const char *name,
                                          NumberCheck check)
{
    for (const auto &binding : bindings) {
        if (binding.number == NumberUse::None
            || (binding.number == NumberUse::ReportOnly && check != NumberCheck::Report))
            continue;
        const QString &text = section.*binding.text;
        if (text.trimmed().isEmpty() || StrictNumber(text))
            continue;
        return NotANumber{QLatin1StringView(name) + u'.' + QLatin1StringView(binding.key),
                          QLatin1StringView(binding.field), QString::fromUtf16(binding.label), text};
    }
    return std::nullopt;
}

} // namespace

std::optional<NotANumber> firstNotANumber(const LightingDesign &lighting, NumberCheck check)
{
    return firstNotANumber(lighting, lightingBindings(), "lighting", check);
}

std::optional<NotANumber> firstNotANumber(const SizingDesign &sizing, NumberCheck check)
{
    return firstNotANumber(sizing, sizingBindings(), "sizing", check);
}

QString notANumberMessage(const NotANumber &field)
{
    // A decimal comma is the likeliest slip: say what the program reads.
    const bool comma = field.text.contains(u',') || field.text.contains(u'，');
    return field.label + QStringLiteral("“") + field.text + QStringLiteral("”不是一个数")
           + (comma ? QStringLiteral("，小数点请用“.”") : QString()) + QStringLiteral("。");
}

QStringList siteReportLines(const SizingDesign &sizing)
{
    const std::vector<CityRecord> &table = cityTable();
    const std::optional<int> city = cityNamed(table, sizing.city);
    const std::optional<SunBasis> basis = sunBasisNamed(sizing.sunBasis);
    if (!city || !basis)
        return {};
    return siteReportLines(table[std::size_t(*city)], *basis);
}

} // namespace vantorel
