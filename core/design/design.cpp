#include "core/design/design.h"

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
        {.key = "roadWidth", .field = "Text18", .text = &L::roadWidth, .input = &F::W},
        {.key = "arrangement", .field = "Combo6", .text = &L::arrangement, .input = &F::layout},
        {.key = "poleSpacing", .field = "Text30", .text = &L::poleSpacing, .input = &F::S},
        {.key = "poleHeight", .field = "Text35", .text = &L::poleHeight, .report = &R::poleHeight},
        {.key = "armLength", .field = "Text19", .text = &L::armLength, .input = &F::b},
        {.key = "kerbDistance", .field = "Text20", .text = &L::kerbDistance, .input = &F::a},
        {.key = "lampTilt", .field = "Text21", .text = &L::lampTilt, .report = &R::tilt},
        {.key = "lampModel", .field = "Combo7", .text = &L::lampModel, .report = &R::lampModel},
        {.key = "ratedPower", .field = "Text23", .text = &L::ratedPower, .input = &F::P},
        {.key = "workingVoltage", .field = "Text22", .text = &L::workingVoltage},
        {.key = "luminousFlux", .field = "Text24", .text = &L::luminousFlux, .input = &F::flux},
        {.key = "utilizationFactor", .field = "Text25", .text = &L::utilizationFactor, .input = &F::U},
        {.key = "efficacy", .field = "Combo8", .text = &L::efficacy, .report = &R::efficacy},
        {.key = "maintenanceFactor", .field = "Combo9", .text = &L::maintenanceFactor, .input = &F::K},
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
        {.key = "lampPower", .field = "Text1", .text = &S::lampPower, .input = &F::W},
        {.key = "lampVoltage", .field = "Text2", .text = &S::lampVoltage, .input = &F::V},
        {.key = "lightingHours", .field = "Text3", .text = &S::lightingHours, .input = &F::H},
        {.key = "sunHours", .field = "Text4", .text = &S::sunHours, .input = &F::h},
        {.key = "rainyDays", .field = "Text5", .text = &S::rainyDays, .input = &F::d},
        {.key = "daysBetweenSpells", .field = "Text6", .text = &S::daysBetweenSpells, .input = &F::T},
        {.key = "longitudeFromDeg", .field = "Text9", .text = &S::longitudeFromDeg},
        {.key = "longitudeFromMin", .field = "Text10", .text = &S::longitudeFromMin},
        {.key = "longitudeToDeg", .field = "Text11", .text = &S::longitudeToDeg},
        {.key = "longitudeToMin", .field = "Text12", .text = &S::longitudeToMin},
        {.key = "latitudeFromDeg", .field = "Text13", .text = &S::latitudeFromDeg, .input = &F::latFromDeg},
        {.key = "latitudeFromMin", .field = "Text14", .text = &S::latitudeFromMin, .input = &F::latFromMin},
        {.key = "latitudeToDeg", .field = "Text15", .text = &S::latitudeToDeg, .input = &F::latToDeg},
        {.key = "latitudeToMin", .field = "Text16", .text = &S::latitudeToMin, .input = &F::latToMin},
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
