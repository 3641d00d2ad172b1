/*
 * Unfolds the C-planes a photometric file lists into a full table from C = 0° to 360°, then
 * answers point queries and flux integrals on it. The constructor adds each plane's mirror images
 * under the declared symmetry, sorts and merges them, closes the C range at both ends, and copies
 * the rows C-major into one flat vector. It also records equal C and γ steps when there are any.
 * intensity and fluxBetween read only that finished table; cCell and gammaCell find intensity's
 * cell by one division when a step is known, else by binary search.
 */
#include "core/photometry/distribution.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorel {
namespace {

constexpr double degree = std::numbers::pi / 180;
// Tolerance within which two C angles count as one plane, and by which a γ may overshoot the
// table's ends.
constexpr double sameAngle = 1e-9; // [°]

// The mirror images of a plane at C under the symmetry, itself first.
std::vector<double> images(double C, PhotometricSymmetry symmetry)
{
    // Under C90C270 the image 180° − C is moved up by 360° when negative, so C = 200° gives 340°.
    // Rotational ignores C and returns the two ends 0° and 360°, each carrying the one plane.
    switch (symmetry) {
    case PhotometricSymmetry::None:
        return {C};
    case PhotometricSymmetry::Rotational:
        return {0, 360};
    case PhotometricSymmetry::C0C180:
        return {C, 360 - C};
    case PhotometricSymmetry::C90C270:
        return {C, 180 - C < 0 ? 540 - C : 180 - C};
    case PhotometricSymmetry::Quadrant:
        return {C, 180 - C, 180 + C, 360 - C};
    }
    return {C};
}

// Equal steps between the angles, or 0.
double equalStep(const std::vector<double> &angles)
{
    // Fewer than two angles have no step, and the result 0 tells callers to search instead: {0,
    // 15, 30} gives 15, while {0, 10, 30} gives 0 because its first gap differs from 30 / 2 by
    // more than 1e-9.
    if (angles.size() < 2)
        return 0;
    const double step = (angles.back() - angles.front()) / double(angles.size() - 1);
    for (std::size_t i = 1; i < angles.size(); ++i)
        if (std::abs(angles[i] - angles[i - 1] - step) > 1e-9)
            return 0;
    return step;
}

// ∫ I(γ) sinγ dγ over [from, to] ⊂ [γ0, γ0 + Δ] (radians), I linear from
// A at γ0 to B at γ0 + Δ:
//   A·(cos from − cos to) + (B − A)/Δ·[F(to) − F(from)],
//   F(γ) = sinγ − (γ − γ0)·cosγ.
double linearSinIntegral(double gamma0, double delta, double A, double B, double from, double to)
{
    const auto F = [gamma0](double g) { return std::sin(g) - (g - gamma0) * std::cos(g); };
    return A * (std::cos(from) - std::cos(to)) + (B - A) / delta * (F(to) - F(from));
}

} // namespace

IntensityDistribution::IntensityDistribution(std::vector<double> gammas, const std::vector<CPlane> &planes,
                                             PhotometricSymmetry symmetry)
    : gs(std::move(gammas))
{
    // With no γ or no plane the table stays empty, and intensity and fluxBetween then return 0.
    if (gs.empty() || planes.empty())
        return;
    struct Image {
        double C;
        // Points into a caller's plane or into wrapped; the rows are copied into values before the
        // constructor returns, so no pointer outlives it.
        const std::vector<double> *intensities;
    };
    std::vector<Image> all;
    // The file's own planes go in before all images, so stable_sort keeps them ahead of an image
    // at exactly the same C and the merge below keeps the plane itself.
    for (const CPlane &plane : planes)
        all.push_back({plane.C, &plane.intensities});
    for (const CPlane &plane : planes)
        for (const double C : images(plane.C, symmetry))
            all.push_back({C, &plane.intensities});
    std::stable_sort(all.begin(), all.end(), [](const Image &x, const Image &y) { return x.C < y.C; });
    std::vector<Image> unique;
    // Images outside [0°, 360°] by more than sameAngle are dropped, and a C within sameAngle of
    // the one kept before it is merged into that one.
    for (const Image &image : all)
        if (image.C >= -sameAngle && image.C <= 360 + sameAngle
            && (unique.empty() || image.C - unique.back().C > sameAngle))
            unique.push_back({std::clamp(image.C, 0.0, 360.0), image.intensities});

    const std::size_t ng = gs.size();
    std::vector<double> wrapped; // the planes at 0° and 360° when the file has neither
    // Every C in [0°, 360°] must fall in a cell, so a plane found at only one end of the range is
    // copied to the other.
    const bool hasStart = unique.front().C <= sameAngle;
    const bool hasEnd = unique.back().C >= 360 - sameAngle;
    if (hasStart && !hasEnd) {
        unique.push_back({360, unique.front().intensities});
    } else if (hasEnd && !hasStart) {
        unique.insert(unique.begin(), {0, unique.back().intensities});
    } else if (!hasStart && !hasEnd) {
        // Periodic: the last plane stands at C − 360° before the first.
        const Image &first = unique.front();
        const Image &last = unique.back();
        const double span = first.C - (last.C - 360);
        // t places 0° between the last plane, moved back by 360°, and the first: planes at 10° and
        // 350° give span 20° and t = 0.5, the mean of the two rows.
        const double t = span > 0 ? (last.C - 360 < 0 ? (0 - (last.C - 360)) / span : 0) : 0;
        wrapped.resize(ng);
        for (std::size_t g = 0; g < ng; ++g)
            wrapped[g] = (*last.intensities)[g] + t * ((*first.intensities)[g] - (*last.intensities)[g]);
        unique.insert(unique.begin(), {0, &wrapped});
        unique.push_back({360, &wrapped});
    }
    for (const Image &image : unique) {
        cs.push_back(image.C);
        // Each plane must hold exactly gs.size() values, since value(c, g) reads index c·ng + g.
        values.insert(values.end(), image.intensities->begin(), image.intensities->end());
    }
    // cCell's division counts cells from 0°, so a step is kept only when the first C is exactly 0.
    cStep = cs.front() == 0 ? equalStep(cs) : 0;
    gammaStep = equalStep(gs);
}

std::size_t IntensityDistribution::cCell(double C) const
{
    // With a 15° step C = 37° falls in cell 2 (30°–45°); C = 360° would give 24 and is held to the
    // last cell.
    if (cStep > 0)
        return std::min(std::size_t(C / cStep), cs.size() - 2);
    // upper_bound finds the first angle above C, so the one before it is the cell's lower edge;
    // the bounds put a C at the first or last angle into an end cell.
    const auto above = std::upper_bound(cs.begin(), cs.end(), C);
    return std::min(std::size_t(std::max<std::ptrdiff_t>(above - cs.begin() - 1, 0)), cs.size() - 2);
}

std::size_t IntensityDistribution::gammaCell(double gamma) const
{
    if (gammaStep > 0)
        return std::min(std::size_t((gamma - gs.front()) / gammaStep), gs.size() - 2);
    const auto above = std::upper_bound(gs.begin(), gs.end(), gamma);
    return std::min(std::size_t(std::max<std::ptrdiff_t>(above - gs.begin() - 1, 0)), gs.size() - 2);
}

double IntensityDistribution::intensity(double C, double gamma) const
{
    // The negated comparisons make a NaN γ fail as well, returning 0.
    if (values.empty() || !(gamma >= gs.front() - sameAngle) || !(gamma <= gs.back() + sameAngle))
        return 0;
    // fmod keeps the sign, so −30° becomes 330° after the correction below.
    C = std::fmod(C, 360.0);
    if (C < 0)
        C += 360;
    if (!std::isfinite(C))
        return 0;
    const std::size_t ng = gs.size();
    // With one γ the table holds one value per C, so only C is interpolated and values is indexed
    // by c directly.
    if (ng == 1) {
        const std::size_t c = cCell(C);
        const double s = (C - cs[c]) / (cs[c + 1] - cs[c]);
        return values[c] + s * (values[c + 1] - values[c]);
    }
    // Pulls a γ that passed within sameAngle outside the table back onto its end, keeping t in [0,
    // 1].
    gamma = std::clamp(gamma, gs.front(), gs.back());
    const std::size_t c = cCell(C);
    const std::size_t g = gammaCell(gamma);
    const double s = (C - cs[c]) / (cs[c + 1] - cs[c]);
    const double t = (gamma - gs[g]) / (gs[g + 1] - gs[g]);
    // Rows are C-major, so low[1] is the same C at the next γ.
    const double *low = &values[c * ng + g];
    const double *high = &values[(c + 1) * ng + g];
    const double atGamma0 = low[0] + s * (high[0] - low[0]);
    const double atGamma1 = low[1] + s * (high[1] - low[1]);
    return atGamma0 + t * (atGamma1 - atGamma0);
}

double IntensityDistribution::fluxBetween(double gammaFrom, double gammaTo) const
{
    const std::size_t ng = gs.size();
    if (values.empty() || ng < 2)
        return 0;
    double total = 0;
    // Each γ cell is clipped to the requested range; cells wholly outside it add nothing.
    for (std::size_t g = 0; g + 1 < ng; ++g) {
        const double from = std::max(gs[g], gammaFrom);
        const double to = std::min(gs[g + 1], gammaTo);
        if (!(to > from))
            continue;
        // The C average of a bilinear cell is linear in γ: each γ edge takes
        // the mean of its two corners, weighted by the cell's width in C.
        double A = 0, B = 0;
        for (std::size_t c = 0; c + 1 < cs.size(); ++c) {
            // C widths in radians make A and B the integrals over C at the two γ edges. One
            // constant 1 cd plane over γ {0, 180} gives A = B = 2π and a total of 2π·(cos 0 − cos
            // π) = 4π lm.
            const double width = (cs[c + 1] - cs[c]) * degree;
            A += width * (values[c * ng + g] + values[(c + 1) * ng + g]) / 2;
            B += width * (values[c * ng + g + 1] + values[(c + 1) * ng + g + 1]) / 2;
        }
        total += linearSinIntegral(gs[g] * degree, (gs[g + 1] - gs[g]) * degree, A, B, from * degree,
                                   to * degree);
    }
    return total;
}

} // namespace vantorel
