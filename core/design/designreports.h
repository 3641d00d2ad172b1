#pragma once
// Both reports of a design as the WORD计算书 buttons and the command line
// write them: the report fields from the field tables, the project details,
// and the conditions table, each input with where it came from.

#include "core/design/design.h"
#include "core/report/documentmodel.h"
#include "core/report/equipmentreport.h"
#include "core/report/gridreport.h"
#include "core/report/reporttables.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantorel {

// The inputs the lighting calculation uses, in the order its formulas use
// them (Φ = P × η, N, We, Eav, LPD), then the two standards its conclusions
// compare with.
QList<Condition> lightingConditions(const LightingDesign &lighting);

// The inputs of the equipment calculation in the order of its steps (Q, I1,
// C, I2, the tilt).
QList<Condition> equipmentConditions(const SizingDesign &sizing);

// dateText: as reportDateText() writes it.
// With `grid` (gridReportOf() or a drawn one), the point-by-point section.
Document designLightingReport(const LightingDesign &lighting, const ProjectDetails &project,
                              const QString &dateText, const std::optional<GridReport> &grid = std::nullopt);
// months: the monthly section (monthlySection()), when the design has monthly figures.
Document designEquipmentReport(const SizingDesign &sizing, const ProjectDetails &project,
                               const QString &dateText, const std::optional<MonthlySection> &months = {});

} // namespace vantorel
