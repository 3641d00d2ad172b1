#pragma once
// Average road illuminance and lighting power density from the texts of the
// lighting tab's fields. The screen ("计 算") and the lighting report run the
// same steps; the report rounds Eav and turns every failure into 0.
//
//   We  = W - N × (b - a)                       effective road width [m]
//   Eav = (((Φ × U) × K) × N) / (S × We)        average illuminance [lx]
//   LPD = (P × N) / (W × S)                     power density [W/m²]
//
// S is the counted spacing: half the entered one for a staggered layout.

#include "core/numbers/conversions.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vantorel {

// N of the arrangement whose text equals layoutText exactly (the arrangement
// table); any other text gives 0.
int arrangementCoefficient(QStringView layoutText);

// We = W - N × (b - a) [m], carried only with the digits its text form shows,
// as every consumer of the lighting fields computes it; none when a step
// overflows.
std::optional<double> effectiveWidth(double W, double b, double a, int N);

// The field texts as the window holds them.
struct LightingFields {
    QString W;      // Text18  road width [m]
    QString b;      // Text19  arm length [m]
    QString a;      // Text20  pole-to-kerb distance [m]
    QString S;      // Text30  pole spacing [m]
    QString flux;   // Text24  total luminous flux Φ [lm]
    QString U;      // Text25  utilization factor
    QString K;      // Combo9  maintenance factor
    QString P;      // Text23  rated lamp power [W]
    QString layout; // Combo6  arrangement
};

enum class LightingMode { Screen, Report };

// The spacing both Eav and the LPD divide by.
struct CountedSpacing {
    double value; // [m]
    bool halved;  // value is S ÷ 2
};

// S [m] is entered as the arrangement picture draws it, between two
// luminaires on the same side; an arrangement that halves it (the staggered
// one, by the arrangement table) lights the road every S ÷ 2, and that is
// the spacing the window, the report, the command line and the assistant
// all count.
CountedSpacing countedSpacing(double S, QStringView layoutText);

struct LightingOutcome {
    // We as carried into Eav (the digits of its text form); none when a step
    // of it overflows.
    std::optional<double> We;
    // Eav as computed, unrounded; set once its division succeeded, so the
    // screen shows it even when the LPD then fails.
    std::optional<double> eav;
    // Report: RoundCurrency(Eav), 0 when Eav cannot be computed or rounded.
    std::optional<Currency> eavRounded;
    // The rounded LPD. Report: 0 when it cannot be computed or rounded.
    std::optional<Currency> lpd;
    // Screen: a step failed, the no-parameters message is due.
    bool failed = false;
    // Report: Eav or the LPD could not be computed or rounded and counts as 0.
    bool eavFailed = false;
    bool lpdFailed = false;
};

LightingOutcome computeLighting(const LightingFields &fields, LightingMode mode);

// The message that ends a press whose step failed (eight leading blanks).
QString lightingNoParametersMessage();

// The remark lines under the computed values (Text29, Text33): each compares
// with the standard value beside it, and stays empty while that standard does
// not read as a number above 0.
struct LightingRemarks {
    QString illuminance;          // Text29
    QString powerDensity;         // Text33
    bool illuminanceMet = false;  // the illuminance remark says the standard is met
    bool powerDensityMet = false; // the power-density remark says so
};

// The two comparisons behind the remarks: Eav at or above its standard,
// the rounded LPD at or below its standard.
bool meetsIlluminanceStandard(double eav, double standard);
bool meetsPowerDensityStandard(const Currency &lpd, double standard);

LightingRemarks lightingRemarks(double eav, const Currency &lpd, QStringView eavStandard,
                                QStringView lpdStandard);

// Why a result cannot be judged against its standard though it computed: the
// arrangement gives no N, or a field it depends on was left empty (and read
// as 0). Empty when it can be judged.
struct VerdictGaps {
    QString illuminance;  // for Eav
    QString powerDensity; // for the LPD
};
VerdictGaps verdictGaps(const LightingFields &fields);

// The remarks with the gaps above: a result with a gap gets "无法判断（<why>）"
// instead of a verdict, wherever a standard is picked.
LightingRemarks lightingRemarks(const LightingFields &fields, double eav, const Currency &lpd,
                                QStringView eavStandard, QStringView lpdStandard);

// What a remark line says of its standard, whoever wrote it (a calculation
// or an opened design): met, not met, or no verdict (empty, or a text no
// calculation writes). The window colours the remark by this.
enum class RemarkVerdict { Met, NotMet, None };
RemarkVerdict remarkVerdict(QStringView remark);

// The remark on an average illuminance against its standard, as the tab's.
QString illuminanceRemark(bool met);
// The remark on the uniformity UE = Emin/Eav against the road's minimum:
// "满足均匀度标准要求" or "低于均匀度标准值".
QString uniformityRemark(bool met);

// The standard average illuminance (Text27) for a road surface and the value
// picked in the illuminance standard window (Text28): the picked lux times
// the factor of the road-surface table. Empty when the surface is none of its
// items or the picked value is not a number: Text27 stays as it is.
std::optional<QString> standardIlluminanceText(QStringView surface, QStringView picked);

} // namespace vantorel
