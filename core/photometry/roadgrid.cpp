#include "core/photometry/roadgrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vantorel {
namespace {

constexpr double degree = std::numbers::pi / 180;

// The luminaire's frame for a ray: turned rows first swing the ray half a
// turn, then the tilt c about the road's axis is undone.
class Frame
{
public:
    Frame(const PhotometricFile &file, const RoadGeometry &g)
        : distribution(file.distribution), cosTilt(std::cos(g.tilt * degree)),
          sinTilt(std::sin(g.tilt * degree)), cOffset(g.c0Across ? -90 : 0)
    {}

    // I [cd] toward the direction (dx, dy, dz) of length r from the luminaire.
    double intensity(double dx, double dy, double dz, double r, bool turned) const
    {
        if (turned) {
            dx = -dx;
            dy = -dy;
        }
        const double ly = cosTilt * dy + sinTilt * dz;
        const double lz = -sinTilt * dy + cosTilt * dz;
        const double gamma = std::acos(std::clamp(-lz / r, -1.0, 1.0)) / degree;
        const double C = std::atan2(ly, dx) / degree + cOffset;
        return distribution.intensity(C, gamma);
    }

private:
    const IntensityDistribution &distribution;
    double cosTilt, sinTilt, cOffset;
};

} // namespace

std::vector<LuminairePlace> luminairePlaces(const RoadGeometry &g, double from, double to)
{
    struct Row {
        double offset, y;
        bool turned;
    };
    const double overhang = g.b - g.a;
    std::vector<Row> rows{{0, overhang, false}};
    switch (g.rows) {
    case PoleRows::Single:
        break;
    case PoleRows::Opposite:
        rows.push_back({0, g.W - overhang, true});
        break;
    case PoleRows::Staggered:
        rows.push_back({g.S / 2, g.W - overhang, true});
        break;
    case PoleRows::Median:
        rows.push_back({0, -g.a - g.b, true});
        break;
    }
    std::vector<LuminairePlace> list;
    for (const Row &row : rows) {
        const double first = std::ceil((from - row.offset) / g.S - 1e-9);
        for (double k = first; row.offset + k * g.S <= to + 1e-9; ++k)
            list.push_back({row.offset + k * g.S, row.y, row.turned});
    }
    return list;
}

namespace {

// The luminaires that light the field 0 ≤ x ≤ S: x in [−5h, S + 5h].
std::vector<LuminairePlace> luminaires(const RoadGeometry &g)
{
    return luminairePlaces(g, -5 * g.h, g.S + 5 * g.h);
}

} // namespace

int alongPointCount(double S)
{
    if (S <= 30)
        return 10;
    return int(std::ceil(S / 3 - 1e-9));
}

int defaultLaneCount(double W)
{
    return std::max(1, int(std::floor(W / 3.5 + 0.5)));
}

double stripShare(const PhotometricFile &file, const RoadGeometry &g, double y1, double y2)
{
    if (!(file.lampFlux > 0) || !(y2 > y1))
        return 0;
    // Directions by the angle β across the road (in the plane through the
    // road's axis) and α along it: u = (sin α, cos α·sin β, −cos α·cos β),
    // dΩ = cos α dα dβ. A ray reaches the ground at y = y_L + h·tan β, so the
    // strip is the band β1 ≤ β ≤ β2 and α runs over (−90°, 90°).
    const double overhang = g.b - g.a;
    const double beta1 = std::atan((y1 - overhang) / g.h);
    const double beta2 = std::atan((y2 - overhang) / g.h);
    const Frame frame(file, g);
    // Gauss–Legendre, three points a panel: 5° panels along, ≤ 3° across.
    constexpr std::array<double, 3> nodes{-0.7745966692414834, 0, 0.7745966692414834};
    constexpr std::array<double, 3> weights{5.0 / 9, 8.0 / 9, 5.0 / 9};
    constexpr int alphaPanels = 36;
    const int betaPanels = std::max(4, int(std::ceil((beta2 - beta1) / (3 * degree))));
    const double alphaHalf = std::numbers::pi / alphaPanels / 2;
    const double betaHalf = (beta2 - beta1) / betaPanels / 2;
    double flux = 0;
    for (int p = 0; p < betaPanels; ++p) {
        const double betaMid = beta1 + (2 * p + 1) * betaHalf;
        for (int i = 0; i < 3; ++i) {
            const double beta = betaMid + nodes[i] * betaHalf;
            const double sinBeta = std::sin(beta), cosBeta = std::cos(beta);
            double inner = 0;
            for (int q = 0; q < alphaPanels; ++q) {
                const double alphaMid = -std::numbers::pi / 2 + (2 * q + 1) * alphaHalf;
                for (int j = 0; j < 3; ++j) {
                    const double alpha = alphaMid + nodes[j] * alphaHalf;
                    const double cosAlpha = std::cos(alpha);
                    inner += weights[j] * cosAlpha
                             * frame.intensity(std::sin(alpha), cosAlpha * sinBeta, -cosAlpha * cosBeta, 1,
                                               false);
                }
            }
            flux += weights[i] * inner * alphaHalf;
        }
    }
    flux *= betaHalf;
    const double tiltFactor = file.tilt ? file.tilt->at(g.tilt) : 1;
    return flux * tiltFactor / file.lampFlux;
}

RoadGrid computeRoadGrid(const PhotometricFile &file, const RoadGeometry &g, GridScope scope)
{
    RoadGrid grid;
    grid.alongPoints = alongPointCount(g.S);
    grid.acrossPoints = 3 * g.lanes;
    grid.D = g.S / grid.alongPoints;
    grid.d = g.W / grid.acrossPoints;
    const std::vector<LuminairePlace> lights = luminaires(g);
    grid.luminaires = int(lights.size());
    const Frame frame(file, g);
    const double factor = (file.tilt ? file.tilt->at(g.tilt) : 1) * g.K * g.scale;

    grid.points.reserve(std::size_t(grid.alongPoints) * std::size_t(grid.acrossPoints));
    double sum = 0;
    for (int i = 0; i < grid.alongPoints; ++i) {
        const double x = (i + 0.5) * grid.D;
        for (int j = 0; j < grid.acrossPoints; ++j) {
            const double y = (j + 0.5) * grid.d;
            double E = 0;
            for (const LuminairePlace &light : lights) {
                // E = I·cos³ε / h² = I·h / r³ [lx]
                const double dx = x - light.x, dy = y - light.y;
                const double r = std::sqrt(dx * dx + dy * dy + g.h * g.h);
                E += frame.intensity(dx, dy, -g.h, r, light.turned) * g.h / (r * r * r);
            }
            E *= factor;
            grid.points.push_back({x, y, E});
            sum += E;
        }
    }
    const auto [low,
                high] = std::minmax_element(grid.points.begin(), grid.points.end(),
                                            [](const GridPoint &p, const GridPoint &q) { return p.E < q.E; });
    grid.emin = low->E;
    grid.emax = high->E;
    grid.eav = sum / double(grid.points.size());
    grid.ue = grid.eav > 0 ? grid.emin / grid.eav : 0;
    grid.minOverMax = grid.emax > 0 ? grid.emin / grid.emax : 0;
    if (scope == GridScope::PointsAndUtilization)
        grid.U = stripShare(file, g, 0, g.W);
    return grid;
}

} // namespace vantorel
