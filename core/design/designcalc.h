#pragma once
// The two calculations run on a design without a window: the fields each
// "计算" button reads, and what the presses leave in the result fields.

#include "core/design/design.h"
#include "core/lighting/lightingcalc.h"
#include "core/report/lightingreport.h"
#include "core/sizing/sizing.h"

#include <QStringList>

namespace vantorel {

LightingFields lightingFields(const LightingDesign &lighting);
LightingReportFields lightingReportFields(const LightingDesign &lighting);
SizingFields sizingFields(const SizingDesign &sizing);

// Both buttons pressed, the lighting tab's first, every message box answered;
// `locale` is the user's regional number format.
struct CalculationRun {
    Design design; // the fields as the presses leave them
    QStringList lightingMessages;
    QStringList sizingMessages;
    bool lightingFailed = false;
    bool sizingFailed = false;
};

CalculationRun pressCalculateButtons(const Design &design, const QLocale &locale);

} // namespace vantorel
