#include "core/design/design.h"

#include "core/report/lightingreport.h"

#include <array>

namespace vantorel {

LightingBindings lightingBindings()
{
    using L = LightingDesign;
    using F = LightingFields;
    using R = LightingReportFields;
    static constexpr auto bindings = std::to_array<LightingBinding>({
        {.key = "roadType",
         .field = "Combo4",
         .label = "道路类型",
         .text = &L::roadType,
         .report = &R::roadType},
        {.key = "roadSurface",
         .field = "Combo5",
         .label = "路面材质",
         .text = &L::roadSurface,
         .report = &R::surface},
        {.key = "roadWidth", .field = "Text18", .label = "道路宽度", .text = &L::roadWidth, .input = &F::W},
        {.key = "arrangement",
         .field = "Combo6",
         .label = "布置方式",
         .text = &L::arrangement,
         .input = &F::layout},
        {.key = "poleSpacing", .field = "Text30", .label = "灯间距", .text = &L::poleSpacing, .input = &F::S},
        {.key = "poleHeight",
         .field = "Text35",
         .label = "灯杆高度",
         .text = &L::poleHeight,
         .report = &R::poleHeight},
        {.key = "armLength", .field = "Text19", .label = "灯臂水平长度", .text = &L::armLength, .input = &F::b},
        {.key = "kerbDistance",
         .field = "Text20",
         .label = "灯杆至缘石距离",
         .text = &L::kerbDistance,
         .input = &F::a},
        {.key = "lampTilt", .field = "Text21", .label = "灯具倾斜度", .text = &L::lampTilt, .report = &R::tilt},
        {.key = "lampModel",
         .field = "Combo7",
         .label = "灯具型号",
         .text = &L::lampModel,
         .report = &R::lampModel},
        {.key = "ratedPower", .field = "Text23", .label = "额定功率", .text = &L::ratedPower, .input = &F::P},
        {.key = "workingVoltage", .field = "Text22", .label = "工作电压", .text = &L::workingVoltage},
        {.key = "luminousFlux",
         .field = "Text24",
         .label = "总光通量",
         .text = &L::luminousFlux,
         .input = &F::flux},
        {.key = "utilizationFactor",
         .field = "Text25",
         .label = "利用系数",
         .text = &L::utilizationFactor,
         .input = &F::U},
        {.key = "efficacy", .field = "Combo8", .label = "光效", .text = &L::efficacy, .report = &R::efficacy},
        {.key = "maintenanceFactor",
         .field = "Combo9",
         .label = "维护系数",
         .text = &L::maintenanceFactor,
         .input = &F::K},
        {.key = "pickedIlluminance", .field = "Text28", .label = "所选照度", .text = &L::pickedIlluminance},
        {.key = "standardIlluminance",
         .field = "Text27",
         .label = "照度标准值",
         .text = &L::standardIlluminance,
         .report = &R::standardIlluminance,
         .printed = true},
        {.key = "pickedPowerDensity",
         .field = "Text34",
         .label = "道路照明功率密度值",
         .text = &L::pickedPowerDensity},
        {.key = "standardPowerDensity",
         .field = "Text32",
         .label = "功率密度标准值",
         .text = &L::standardPowerDensity,
         .report = &R::standardPowerDensity,
         .printed = true},
        {.key = "averageIlluminance",
         .field = "Text26",
         .label = "平均照度计算值",
         .text = &L::averageIlluminance,
         .printed = true},
        {.key = "illuminanceRemark",
         .field = "Text29",
         .label = "照度说明",
         .text = &L::illuminanceRemark,
         .printed = true},
        {.key = "powerDensity",
         .field = "Text31",
         .label = "功率密度计算值",
         .text = &L::powerDensity,
         .printed = true},
        {.key = "powerDensityRemark",
         .field = "Text33",
         .label = "功率密度说明",
         .text = &L::powerDensityRemark,
         .printed = true},
    });
    return bindings;
}

SizingBindings sizingBindings()
{
    using S = SizingDesign;
    using F = SizingFields;
    static constexpr auto bindings = std::to_array<SizingBinding>({
        {.key = "lampPower", .field = "Text1", .label = "光源额定功率", .text = &S::lampPower, .input = &F::W},
        {.key = "lampVoltage",
         .field = "Text2",
         .label = "光源工作电压",
         .text = &S::lampVoltage,
         .input = &F::V},
        {.key = "lightingHours",
         .field = "Text3",
         .label = "平均工作小时",
         .text = &S::lightingHours,
         .input = &F::H},
        {.key = "sunHours", .field = "Text4", .label = "平均日照时数", .text = &S::sunHours, .input = &F::h},
        {.key = "rainyDays", .field = "Text5", .label = "连续阴雨天数", .text = &S::rainyDays, .input = &F::d},
        {.key = "daysBetweenSpells",
         .field = "Text6",
         .label = "阴雨天间隔时长",
         .text = &S::daysBetweenSpells,
         .input = &F::T},
        {.key = "longitudeFromDeg", .field = "Text9", .label = "经度起（度）", .text = &S::longitudeFromDeg},
        {.key = "longitudeFromMin", .field = "Text10", .label = "经度起（分）", .text = &S::longitudeFromMin},
        {.key = "longitudeToDeg", .field = "Text11", .label = "经度止（度）", .text = &S::longitudeToDeg},
        {.key = "longitudeToMin", .field = "Text12", .label = "经度止（分）", .text = &S::longitudeToMin},
        {.key = "latitudeFromDeg",
         .field = "Text13",
         .label = "纬度起（度）",
         .text = &S::latitudeFromDeg,
         .input = &F::latFromDeg},
        {.key = "latitudeFromMin",
         .field = "Text14",
         .label = "纬度起（分）",
         .text = &S::latitudeFromMin,
         .input = &F::latFromMin},
        {.key = "latitudeToDeg",
         .field = "Text15",
         .label = "纬度止（度）",
         .text = &S::latitudeToDeg,
         .input = &F::latToDeg},
        {.key = "latitudeToMin",
         .field = "Text16",
         .label = "纬度止（分）",
         .text = &S::latitudeToMin,
         .input = &F::latToMin},
        {.key = "modulePower",
         .field = "Text7",
         .label = "太阳能组件功率",
         .text = &S::modulePower,
         .printed = true},
        {.key = "batteryCapacity",
         .field = "Text8",
         .label = "蓄电池组件容量",
         .text = &S::batteryCapacity,
         .printed = true},
        {.key = "equipmentHint",
         .field = "Text17",
         .label = "组件提示",
         .text = &S::equipmentHint,
         .printed = true},
    });
    return bindings;
}

QString fieldName(const QString &section, const QString &key)
{
    const QString path = section + u'.' + key;
    const auto find = [&](const auto &bindings) -> QString {
        for (const auto &binding : bindings)
            if (key == QLatin1StringView(binding.key))
                return QString::fromUtf8(binding.label) + QStringLiteral(" (") + path + u')';
        return path;
    };
    if (section == u"lighting")
        return find(lightingBindings());
    if (section == u"sizing")
        return find(sizingBindings());
    return path;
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

} // namespace vantorel
