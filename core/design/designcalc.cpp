#include "core/design/designcalc.h"

#include "core/app/conversions.h"

namespace vantorel {

LightingFields lightingFields(const LightingDesign &l)
{
    return {l.roadWidth,         l.armLength,         l.kerbDistance, l.poleSpacing, l.luminousFlux,
            l.utilizationFactor, l.maintenanceFactor, l.ratedPower,   l.arrangement};
}

LightingReportFields lightingReportFields(const LightingDesign &l)
{
    LightingReportFields fields;
    fields.calculation = lightingFields(l);
    fields.roadType = l.roadType;
    fields.surface = l.roadSurface;
    fields.poleHeight = l.poleHeight;
    fields.tilt = l.lampTilt;
    fields.lampModel = l.lampModel;
    fields.efficacy = l.efficacy;
    fields.standardIlluminance = l.standardIlluminance;
    fields.standardPowerDensity = l.standardPowerDensity;
    return fields;
}

SizingFields sizingFields(const SizingDesign &s)
{
    return {s.lampPower,       s.lampVoltage,     s.lightingHours, s.sunHours,      s.rainyDays,
            s.daysBetweenSpells, s.latitudeFromDeg, s.latitudeFromMin, s.latitudeToDeg, s.latitudeToMin};
}

CalculationRun pressCalculateButtons(const Design &design, const QLocale &locale)
{
    CalculationRun run{design, {}, {}, false, false};

    // "计 算": Eav stays shown when only the power density fails.
    LightingDesign &l = run.design.lighting;
    const LightingOutcome lighting = computeLighting(lightingFields(l), LightingMode::Screen);
    if (lighting.eav)
        l.averageIlluminance = NumberToText(*lighting.eav);
    if (lighting.failed) {
        run.lightingFailed = true;
        run.lightingMessages << lightingNoParametersMessage();
        l.illuminanceRemark.clear();
    } else {
        l.powerDensity = lighting.lpd->text();
        const LightingRemarks remarks =
            lightingRemarks(*lighting.eav, *lighting.lpd, l.standardIlluminance, l.standardPowerDensity);
        l.illuminanceRemark = remarks.illuminance;
        l.powerDensityRemark = remarks.powerDensity;
    }

    // "计   算": the range warnings, then the results or the failure.
    SizingDesign &s = run.design.sizing;
    const SizingOutcome sizing = sizeEquipment(sizingFields(s), SizingMode::Screen, locale);
    run.sizingMessages = sizing.messages;
    if (sizing.failed) {
        run.sizingFailed = true;
        run.sizingMessages << noParametersMessage();
    } else {
        s.modulePower = sizing.modulePowerText;
        s.batteryCapacity = sizing.batteryCapacityText;
        s.equipmentHint = sizing.hint;
    }
    return run;
}

} // namespace vantorel
