#pragma once
// The design assistant: from the lighting fields as they stand and the two
// picked standards, the spacings and the catalogue lamps that meet both.
// Solving the program's own formulas for the spacing S:
//
//   Eav = Φ·U·K·N ÷ (S·We) ≥ E_std    ⇔  S ≤ S_max = Φ·U·K·N ÷ (We·E_std)
//   LPD = P·N ÷ (W·S)      ≤ LPD_std  ⇔  S ≥ S_min = P·N ÷ (W·LPD_std)
//
// S there is the counted spacing; the assistant answers in the spacing the
// user enters, twice the counted one for a staggered layout.
//
// Every spacing and lamp offered is checked once more by computeLighting and
// the remark comparisons, so what is offered is what "计 算" then passes.

#include "core/lighting/lightingcalc.h"
#include "core/photometry/roadgrid.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vantorel {

struct AssistantFields {
    LightingFields lighting; // as the calculation reads them
    QString eavStandard;     // Text27  standard average illuminance [lx]
    QString lpdStandard;     // Text32  standard power density [W/m2]
};

enum class AssistantInput {
    RoadWidth,            // Text18 W
    ArmLength,            // Text19 b
    KerbDistance,         // Text20 a
    Spacing,              // Text30 S
    Flux,                 // Text24 Φ
    Utilization,          // Text25 U
    Maintenance,          // Combo9 K
    Power,                // Text23 P
    Arrangement,          // Combo6 N
    IlluminanceStandard,  // Text27
    PowerDensityStandard, // Text32
    EffectiveWidth,       // We from W, b, a and N
};

// One input that keeps the assistant from answering, and what to do, in
// Chinese for the window.
struct MissingInput {
    AssistantInput input;
    QString text;
};

// When no spacing meets both standards: what would make one exist. Only the
// lamp's efficacy Φ ÷ P, the product U·K and the ratio W ÷ We decide it.
struct SpacingAdvice {
    double efficacy = 0;        // Φ ÷ P now [lm/W]
    double minimumEfficacy = 0; // E_std·We ÷ (U·K·W·LPD_std) [lm/W]
    double factors = 0;         // U·K now
    double minimumFactors = 0;  // E_std·We ÷ (η·W·LPD_std)
    // The widest road that would do, when a narrower one helps at all
    // (the lamps overhang the carriageway, N·(b − a) > 0) [m].
    std::optional<double> maximumRoadWidth;
};

struct SpacingAnswer {
    std::vector<MissingInput> missing; // not empty: nothing below is set

    double flux = 0, U = 0, K = 0, P = 0, W = 0, We = 0, eavStandard = 0, lpdStandard = 0;
    int N = 0;
    // Entered spacings per counted one: 2 for a staggered layout, whose road
    // is lit every S ÷ 2, else 1. The bounds below are entered spacings.
    int spacingsPerCounted = 1;
    double sMax = 0; // [m]
    double sMin = 0; // [m]
    // The lowest and highest spacing on the 0.5 m grid that pass both checks;
    // none when no such spacing exists.
    std::optional<double> lowest, highest;
    std::optional<SpacingAdvice> advice; // set when S_min > S_max
};

SpacingAnswer spacingForStandards(const AssistantFields &fields);

// The answer as the window's lines: the two bounds with their values, then
// the range or the statement of what to change.
QStringList spacingLines(const SpacingAnswer &answer, const QLocale &locale);

struct LampOption {
    int model = 0;    // index into LampCatalogue()
    int efficacy = 0; // index into efficacyItems()
    double flux = 0;  // P × η [lm]
    double eav = 0;   // [lx]
    Currency lpd;     // [W/m2]
};

struct LampAnswer {
    std::vector<MissingInput> missing; // not empty: nothing below is set

    double spacing = 0;      // S [m]
    double requiredFlux = 0; // Φ ≥ E_std·S·We ÷ (U·K·N) [lm]
    double powerLimit = 0;   // P ≤ LPD_std·W·S ÷ N [W]
    // Every model × efficacy of the lists that passes both checks at the
    // current spacing: lowest power first, then lowest efficacy, then in
    // catalogue order.
    std::vector<LampOption> lamps;
};

LampAnswer lampsForSpacing(const AssistantFields &fields);

// The lamp answer's heading lines: what the spacing asks of a lamp, and
// whether any catalogue lamp meets it.
QStringList lampLines(const LampAnswer &answer, const QLocale &locale);

// From the point-by-point grid, when the design holds a photometric file
// (designGrid() gives the file and the geometry): the greatest spacing S
// (between two luminaires of one row) on the 0.5 m steps from `from` to `to`
// whose grid meets both Eav ≥ eavStandard (meetsIlluminanceStandard) and
// UE ≥ ueMinimum; none when no step does. Every step is computed, from the
// greatest down: UE need not fall as S grows.
std::optional<double> greatestGridSpacing(const PhotometricFile &file, RoadGeometry geometry,
                                          double eavStandard, double ueMinimum, double from = 10,
                                          double to = 60);

// The spacing to write: rounded down to a multiple of 0.5 m.
double roundDownToHalfMetre(double spacing);

// A heading and one line per missing input.
QStringList missingLines(const std::vector<MissingInput> &missing);

} // namespace vantorel
