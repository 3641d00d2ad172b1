#pragma once
// The equipment calculation report ("太阳能路灯系统设备计算书"): the design
// fields in, the written document out. It repeats the sizing calculation in
// its report form: no lamp-power limit, no messages, a failed step leaves its
// quantity unset (written as 0), and the tilt is written with two decimals,
// its line left out when there is no tilt.

#include "core/report/documentmodel.h"
#include "core/report/reporttables.h"
#include "core/sizing/sizing.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantorel {

QString equipmentReportTitle();

// The year month by month, as the report writes it after the calculation and
// before the lines to sign (core/design/monthlystudy.h makes it).
struct MonthlySection {
    QString source;           // where the monthly figures come from
    QList<QStringList> table; // header row, then the twelve months; empty: no balance
    QByteArray chartPng;      // the chart; empty: none
    QStringList conclusion;   // the worst month, whether every month is covered, or why not computed
};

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
// months: the monthly section, when the design has monthly figures, written
// after the conclusions and before the lines to sign.
Document equipmentReport(const SizingFields &fields, const QString &dateText, const QStringList &siteLines = {},
                         const ReportContext &context = {}, const std::optional<MonthlySection> &months = {});

} // namespace vantorel
