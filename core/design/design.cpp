#include "core/design/design.h"

namespace vantorel {

const std::array<DesignKey<LightingDesign>, 24> &lightingKeys()
{
    using L = LightingDesign;
    static constexpr std::array<DesignKey<L>, 24> keys{{
        {"roadType", "Combo4", &L::roadType},
        {"roadSurface", "Combo5", &L::roadSurface},
        {"roadWidth", "Text18", &L::roadWidth},
        {"arrangement", "Combo6", &L::arrangement},
        {"poleSpacing", "Text30", &L::poleSpacing},
        {"poleHeight", "Text35", &L::poleHeight},
        {"armLength", "Text19", &L::armLength},
        {"kerbDistance", "Text20", &L::kerbDistance},
        {"lampTilt", "Text21", &L::lampTilt},
        {"lampModel", "Combo7", &L::lampModel},
        {"ratedPower", "Text23", &L::ratedPower},
        {"workingVoltage", "Text22", &L::workingVoltage},
        {"luminousFlux", "Text24", &L::luminousFlux},
        {"utilizationFactor", "Text25", &L::utilizationFactor},
        {"efficacy", "Combo8", &L::efficacy},
        {"maintenanceFactor", "Combo9", &L::maintenanceFactor},
        {"pickedIlluminance", "Text28", &L::pickedIlluminance},
        {"standardIlluminance", "Text27", &L::standardIlluminance},
        {"pickedPowerDensity", "Text34", &L::pickedPowerDensity},
        {"standardPowerDensity", "Text32", &L::standardPowerDensity},
        {"averageIlluminance", "Text26", &L::averageIlluminance},
        {"illuminanceRemark", "Text29", &L::illuminanceRemark},
        {"powerDensity", "Text31", &L::powerDensity},
        {"powerDensityRemark", "Text33", &L::powerDensityRemark},
    }};
    return keys;
}

const std::array<DesignKey<SizingDesign>, 17> &sizingKeys()
{
    using S = SizingDesign;
    static constexpr std::array<DesignKey<S>, 17> keys{{
        {"lampPower", "Text1", &S::lampPower},
        {"lampVoltage", "Text2", &S::lampVoltage},
        {"lightingHours", "Text3", &S::lightingHours},
        {"sunHours", "Text4", &S::sunHours},
        {"rainyDays", "Text5", &S::rainyDays},
        {"daysBetweenSpells", "Text6", &S::daysBetweenSpells},
        {"longitudeFromDeg", "Text9", &S::longitudeFromDeg},
        {"longitudeFromMin", "Text10", &S::longitudeFromMin},
        {"longitudeToDeg", "Text11", &S::longitudeToDeg},
        {"longitudeToMin", "Text12", &S::longitudeToMin},
        {"latitudeFromDeg", "Text13", &S::latitudeFromDeg},
        {"latitudeFromMin", "Text14", &S::latitudeFromMin},
        {"latitudeToDeg", "Text15", &S::latitudeToDeg},
        {"latitudeToMin", "Text16", &S::latitudeToMin},
        {"modulePower", "Text7", &S::modulePower},
        {"batteryCapacity", "Text8", &S::batteryCapacity},
        {"equipmentHint", "Text17", &S::equipmentHint},
    }};
    return keys;
}

} // namespace vantorel
