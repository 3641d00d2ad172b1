/*
 * Runs both calculations on a copy of a design, as a window would when both "计算" buttons are
 * pressed, the lighting tab's first. Each press writes its results into the copy's result fields
 * and adds its messages to the run. A failed press leaves its message and its failure flag instead
 * of results. The two presses share only the copied design.
 */
#include "core/design/designcalc.h"

#include "core/numbers/conversions.h"

namespace vantorel {

CalculationRun pressCalculateButtons(const Design &design, const QLocale &locale)
{
    // The run starts as an untouched copy of the design, with no messages, both failure flags
    // false and no catalogue choices.
    CalculationRun run{design, {}, {}, false, false, {}, {}};

    // "计 算": Eav stays shown when only the power density fails.
    LightingDesign &l = run.design.lighting;
    // Eav can come back even when the calculation fails, which is why it is written before the
    // failure is checked.
    const LightingOutcome lighting = computeLighting(lightingFields(l), LightingMode::Screen);
    if (lighting.eav)
        l.averageIlluminance = NumberToText(*lighting.eav);
    if (lighting.failed) {
        run.lightingFailed = true;
        run.lightingMessages << lightingNoParametersMessage();
        // On failure only the illuminance remark is cleared; powerDensity and its remark keep the
        // text they had.
        l.illuminanceRemark.clear();
    } else {
        l.powerDensity = lighting.lpd->text();
        // The fields are read again from l here, so the remarks see the Eav and power density just
        // written.
        const LightingRemarks remarks = lightingRemarks(lightingFields(l), *lighting.eav, *lighting.lpd,
                                                        l.standardIlluminance, l.standardPowerDensity);
        l.illuminanceRemark = remarks.illuminance;
        l.powerDensityRemark = remarks.powerDensity;
    }

    // "计   算": the range warnings, then the results or the failure.
    SizingDesign &s = run.design.sizing;
    const SizingOutcome sizing = sizeEquipment(sizingFields(s), SizingMode::Screen, locale);
    run.sizingMessages = sizing.messages;
    // A refusal is checked before a plain failure, so it replaces the no-parameters message; the
    // range warnings copied above stay in front of either message.
    if (!sizing.refusal.isEmpty()) {
        run.sizingFailed = true; // the choices refused the press: their message alone
        run.sizingMessages << sizing.refusal;
    } else if (sizing.failed) {
        run.sizingFailed = true;
        run.sizingMessages << noParametersMessage();
    } else {
        // Result fields and choices change only on success; after a failure they keep their old
        // text and the choices stay empty.
        s.modulePower = sizing.modulePowerText;
        s.batteryCapacity = sizing.batteryCapacityText;
        s.equipmentHint = sizing.hint;
        run.moduleChoice = sizing.moduleChoice;
        run.batteryChoice = sizing.batteryChoice;
    }
    return run;
}

} // namespace vantorel
