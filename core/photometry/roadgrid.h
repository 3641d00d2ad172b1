#pragma once
// Point-by-point road lighting from a photometric file (CIE 140 /
// EN 13201-3 field and points, horizontal illuminance only).
//
// Road coordinates [m]: x along the road, y across it from the kerb of the
// first pole row (0 ≤ y ≤ W), z up.
// - The first row's luminaires stand at x = k·S, y = b − a (the overhang
//   over the road: arm b less pole-to-kerb a), z = h, tilted up by c about
//   the road's axis so that the nadir swings toward the far kerb (+y).
// - In a luminaire's own frame C runs counter-clockwise seen from above,
//   C = 0° along +x and C = 90° toward the far kerb (+y for the first row); γ
//   from the nadir. With c0Across the file's C = 0° points across the road:
//   C_file = C − 90°.
// - Opposite row (双侧对称布置): y = W − (b − a), the same luminaire turned
//   180° about the vertical (its C = 0° along −x, C = 90° along −y);
//   staggered (双侧交错布置): that row shifted by S/2 along x, S the spacing on
//   one side; median (中心对称布置, W one carriageway): the pole at y = −a,
//   this carriageway's luminaire at y = b − a and its twin at y = −a − b
//   turned 180°; the twin's light on this carriageway counts.
// - Field: 0 ≤ x ≤ S. Along: N = 10 for S ≤ 30 m, else the least N with
//   S/N ≤ 3 m, at x = (i + ½)·S/N; across: n = 3 per lane at y = (j + ½)·W/n.
// - Every luminaire of every row with x in [−5h, S + 5h] adds
//   E = I(C, γ)·cos³ε / h² (ε the ray's angle from the vertical), times the
//   TILT=INCLUDE factor at c, the maintenance factor K and the flux scale.
// - U: the share of the file's lamp flux that one luminaire of the first row
//   sends onto the endless strip 0 ≤ y ≤ W, from the same intensities (with
//   the tilt factor, without K and the scale).

#include "core/lighting/roadlists.h"
#include "core/photometry/photometricfile.h"

#include <vector>

namespace vantorel {

struct RoadGeometry {
    PoleRows rows = PoleRows::Single; // by the arrangement table (roadlists.h)
    double W = 0;                     // road (carriageway) width [m]
    double S = 0;                     // spacing between two luminaires of one row [m]
    double h = 0;                     // mounting height [m]
    double b = 0;                     // arm length [m]
    double a = 0;                     // pole to kerb [m]
    double tilt = 0;                  // c, upward [°]
    int lanes = 1;
    bool c0Across = false; // the file's C = 0° points across the road
    double K = 1;          // maintenance factor
    double scale = 1;      // on the file's intensities (1: as tested)
};

struct GridPoint {
    double x = 0, y = 0; // [m]
    double E = 0;        // horizontal illuminance [lx]
};

struct RoadGrid {
    int alongPoints = 0;  // N
    int acrossPoints = 0; // n
    double D = 0;         // S/N [m]
    double d = 0;         // W/n [m]
    int luminaires = 0;   // luminaires counted (every row)
    // x outer, y inner: points[i·n + j] at x = (i + ½)·D, y = (j + ½)·d.
    std::vector<GridPoint> points;
    double eav = 0, emin = 0, emax = 0; // [lx]
    double ue = 0;                      // Emin/Eav
    double minOverMax = 0;              // Emin/Emax
    double U = 0;                       // utilization factor (not computed with GridScope::PointsOnly)
};

// Where a luminaire stands over the road plane, and whether it is turned
// 180° about the vertical (its C = 0° along −x).
struct LuminairePlace {
    double x = 0, y = 0; // [m]
    bool turned = false;
};

// Every luminaire of every row with from ≤ x ≤ to, row by row.
std::vector<LuminairePlace> luminairePlaces(const RoadGeometry &geometry, double from, double to);

// The points along the road for a spacing S: 10 up to 30 m, else ⌈S/3⌉.
int alongPointCount(double S);

// The default lane count: W ÷ 3.5 m to the nearest whole number, halves up,
// at least 1.
int defaultLaneCount(double W);

enum class GridScope { PointsAndUtilization, PointsOnly };

// The geometry must be sound (W, S, h > 0, lanes ≥ 1, finite values);
// designGrid() (core/design/designgrid.h) checks the fields first.
RoadGrid computeRoadGrid(const PhotometricFile &file, const RoadGeometry &geometry,
                         GridScope scope = GridScope::PointsAndUtilization);

// The flux one luminaire of the first row sends onto the strip y1 ≤ y ≤ y2
// (endless along x) ÷ the file's lamp flux.
double stripShare(const PhotometricFile &file, const RoadGeometry &geometry, double y1, double y2);

} // namespace vantorel
