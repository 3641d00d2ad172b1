#pragma once
// The lighting calculation report ("太阳能路灯照明计算书"): the lighting tab's
// field texts in, the written document out. It repeats the lighting
// calculation in its report form: Eav rounded to four decimals, the spacing
// of a staggered layout halved for the power density, and 0 for a value that
// cannot be computed.

#include "core/lighting/lightingcalc.h"
#include "core/report/documentmodel.h"
#include "core/report/gridreport.h"
#include "core/report/reporttables.h"

#include <QString>

#include <optional>

namespace vantorel {

struct LightingReportFields {
    LightingFields calculation;   // Text18 Text19 Text20 Text30 Text24 Text25 Combo9 Text23 Combo6
    QString roadType;             // Combo4
    QString surface;              // Combo5
    QString poleHeight;           // Text35 [m]
    QString tilt;                 // Text21 [°]
    QString lampModel;            // Combo7
    QString efficacy;             // Combo8 [lm/W]
    QString standardIlluminance;  // Text27 [lx]
    QString standardPowerDensity; // Text32 [W/m²]
};

QString lightingReportTitle();

// The checks at the end of the report: Eav against its standard (CJJ 45-2006
// clause 3.3.1, table 3.3.1) and the LPD against its limit (clause 7.1.2,
// table 7.1.2), each judged as the remark under its result judges it.
QList<Conclusion> lightingConclusions(const LightingReportFields &fields);

// The point-by-point checks: Eav against the same standard and UE against
// the road type's minimum (CJJ 45-2006 clause 3.3.1, table 3.3.1).
QList<Conclusion> gridConclusions(const GridReport &grid);

// dateText: as reportDateText() writes it. The fields written with fixed
// decimals must read as numbers in reportLocale(). context: the project and
// the conditions table written after the known conditions. With `grid`, the
// section "逐点照度计算" follows the flux method and its checks join the
// conclusions.
Document lightingReport(const LightingReportFields &fields, const QString &dateText,
                        const ReportContext &context = {},
                        const std::optional<GridReport> &grid = std::nullopt);

} // namespace vantorel
