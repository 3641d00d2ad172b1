#pragma once
// The point-by-point grid of a design that holds a photometric file: the
// fields read as the grid's geometry (core/photometry/roadgrid.h gives the
// conventions), the file read from the design's text, the grid computed and
// checked against the standards.
//
//   W  Text18 路面宽度      S  Text30 灯间距 (between two luminaires of one row)
//   h  Text35 灯杆高度      b  Text19 灯臂水平长度    a  Text20 灯杆至缘石距离
//   c  Text21 灯具倾斜度 (empty: 0)                  K  Combo9 维护系数
//   arrangement Combo6, lanes 车道数, photometryC0Across, photometryScale
//   (Text24 总光通量 when scaled to the lamp)
//
// Checks: Eav against 平均照度 标准值 (Text27) as the remark does, UE against
// the road type's minimum (minimumUniformity(), Combo4).

#include "core/design/design.h"
#include "core/photometry/roadgrid.h"

#include <optional>
#include <variant>

namespace vantorel {

// The design holds a photometric file (its text is not blank).
bool hasPhotometry(const LightingDesign &lighting);

struct GridRefusal {
    enum class Kind {
        NoFile,  // the design holds no photometric file
        BadFile, // its text does not read: reason is describe() of the error
        Input,   // a field the grid needs is missing or unusable
    };
    Kind kind;
    QString reason; // one line, Chinese
};

struct DesignGrid {
    PhotometricFile file;
    PhotometricSummary summary;
    RoadGeometry geometry;
    RoadGrid grid;
    std::optional<double> eavStandard; // Text27, when a number above 0
    std::optional<bool> eavMet;        // meetsIlluminanceStandard(Eav, standard)
    std::optional<double> ueMinimum;   // by the road type
    std::optional<bool> ueMet;         // UE ≥ minimum
};

// The file as the design keeps it.
std::variant<PhotometricFile, GridRefusal> designPhotometry(const LightingDesign &lighting);

// The grid's geometry from the fields, for this file (the lamp scale needs
// its lamp flux); the reason of the first field that cannot be used.
std::variant<RoadGeometry, GridRefusal> designRoadGeometry(const LightingDesign &lighting,
                                                           const PhotometricFile &file);

std::variant<DesignGrid, GridRefusal> designGrid(const LightingDesign &lighting);

// What the design assistant answers from the grid: the greatest spacing on
// the 0.5 m steps from 10 m to 60 m whose grid meets both Eav (against
// Text27) and UE (against the road type's minimum), whatever the spacing
// typed now; or what stands in the way.
struct GridSpacingAnswer {
    std::optional<double> spacing; // [m]
    QString text;                  // one line to show
};

// None when the design holds no photometric file.
std::optional<GridSpacingAnswer> gridSpacingAnswer(const LightingDesign &lighting);

} // namespace vantorel
