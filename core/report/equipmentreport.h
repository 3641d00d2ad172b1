#pragma once
// The equipment calculation report ("太阳能路灯系统设备计算书"): the design
// fields in, the written document out. It repeats the sizing calculation in
// its report form: no lamp-power limit, no messages, a failed step leaves its
// quantity unset (written as 0), and the tilt is written with two decimals,
// its line left out when there is no tilt.

#include "core/report/documentmodel.h"
#include "core/sizing/sizing.h"

#include <QString>
#include <QStringList>

namespace vantorel {

QString equipmentReportTitle();

// dateText: as reportDateText() writes it. siteLines: where the site's sun
// data came from, when it was taken from the city tables; written after the
// latitude under the input parameters.
Document equipmentReport(const SizingFields &fields, const QString &dateText,
                         const QStringList &siteLines = {});

} // namespace vantorel
