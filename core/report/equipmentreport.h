#pragma once
// The equipment calculation report ("太阳能路灯系统设备计算书"): the design
// fields in, the written document out. It repeats the sizing calculation in
// its report form: no lamp-power limit, no messages, a failed step leaves its
// quantity unset (written as 0), and the tilt is written with two decimals,
// its line left out when there is no tilt.

#include "core/report/documentmodel.h"
#include "core/report/reporttables.h"
#include "core/sizing/sizing.h"

#include <QString>
#include <QStringList>

namespace vantorel {

QString equipmentReportTitle();

// Degrees and minutes as a reviewer reads them: 38°00′, 30°30′.
QString latitudeText(double degrees, double minutes);

// The checks at the end of the report: the modules chosen (count × Wp)
// against P, the battery groups chosen (groups × V/Ah) against C, and the
// panel tilt from the tilt table; "无法判断" where the calculation made no
// choice.
QList<Conclusion> equipmentConclusions(const SizingFields &fields);

// dateText: as reportDateText() writes it. siteLines: where the site's sun
// data came from, when it was taken from the city tables; written after the
// latitude under the input parameters. context: the project and the
// conditions table written after the input parameters.
Document equipmentReport(const SizingFields &fields, const QString &dateText, const QStringList &siteLines = {},
                         const ReportContext &context = {});

} // namespace vantorel
