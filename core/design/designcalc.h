#pragma once
// The two calculations run on a design without a window: the fields each
// "计算" button reads, and what the presses leave in the result fields.

#include "core/design/design.h"

#include <QStringList>

namespace vantorel {

// Both buttons pressed, the lighting tab's first, every message box answered;
// `locale` is the user's regional number format.
struct CalculationRun {
    Design design; // the fields as the presses leave them
    QStringList lightingMessages;
    QStringList sizingMessages;
    bool lightingFailed = false;
    bool sizingFailed = false;
    // The catalogue parts for the sizing's P and C (none when it failed),
    // whether or not the design shows them.
    std::optional<ModuleChoice> moduleChoice;
    std::optional<BatteryChoice> batteryChoice;
};

CalculationRun pressCalculateButtons(const Design &design, const QLocale &locale);

} // namespace vantorel
