#pragma once
// The lighting report's section "逐点照度计算": the road computed point by
// point from the maker's photometric file, beside the flux method. It names
// the file, states the grid's conventions and definition, lists every
// point's illuminance, works out Eav, Emin, Emax and UE with their formulas
// and verdicts, and shows the isolux picture the caller drew.

#include "core/design/designgrid.h"
#include "core/report/documentmodel.h"
#include "core/report/reportblocks.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>
#include <variant>

namespace vantorel {

struct GridReport {
    // designGrid() of the design; a refusal is said in the section instead.
    std::variant<DesignGrid, GridRefusal> grid;
    QString fileName;     // the photometric file's name, as the design keeps it
    QString roadType;     // Combo4, for the uniformity's minimum
    QByteArray isoluxPng; // the isolux picture; none: the section goes without
    QSize isoluxPixels;   // its size in pixels, for its proportions
};

// The size in pixels the report's isolux picture is drawn at (twice as fine
// on paper), for its proportions.
QSize reportIsoluxPixels();

// The section of a design's grid, without a picture; none when the design
// holds no photometric file.
std::optional<GridReport> gridReportOf(const LightingDesign &design);

// The verdict on UE against the road type's minimum, as the conclusions
// give it: "满足", "不满足" or "无法判断".
QString uniformityVerdict(const DesignGrid &grid);

// Writes the section up to its results and returns them, the report's last
// group, for the caller to keep with the signatures (writeSignOff).
ParagraphGroup writeGridSection(Document &report, const GridReport &section);

} // namespace vantorel
