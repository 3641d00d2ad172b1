/*
 * Turns a rectangular grid of point values into contour data. PointField places its along × across
 * values at the centres of equal cells over a length × width area and interpolates between them
 * bilinearly. isoluxLevels picks round contour values strictly inside a value range. isolines runs
 * marching squares over every grid cell for each level and returns loose segments grouped per
 * level, without joining them into paths.
 */
#include "core/photometry/isolines.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantorel {

bool PointField::isValid() const
{
    // Usable only with positive sizes, a value count equal to along × across, and every value
    // finite.
    return length > 0 && width > 0 && along > 0 && across > 0 && values.size() == qsizetype(along) * across
           && std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

QPointF PointField::pointAt(int i, int j) const
{
    // Points sit at cell centres: length 10 and along 5 put them at x = 1, 3, 5, 7, 9.
    return {(i + 0.5) * length / along, (j + 0.5) * width / across};
}

double PointField::interpolated(double x, double y) const
{
    // Continuous point indices, held within the outermost points.
    const double u = std::clamp(x * along / length - 0.5, 0.0, double(along - 1));
    const double v = std::clamp(y * across / width - 0.5, 0.0, double(across - 1));
    // Holding i to along − 2 keeps i + 1 in range at the far edge; with a single point per row fu
    // is 0 and i1 stays 0.
    const int i = std::min(int(u), std::max(along - 2, 0));
    const int j = std::min(int(v), std::max(across - 2, 0));
    const double fu = along > 1 ? u - i : 0;
    const double fv = across > 1 ? v - j : 0;
    const int i1 = std::min(i + 1, along - 1);
    const int j1 = std::min(j + 1, across - 1);
    return (1 - fu) * (1 - fv) * valueAt(i, j) + fu * (1 - fv) * valueAt(i1, j) + (1 - fu) * fv * valueAt(i, j1)
           + fu * fv * valueAt(i1, j1);
}

QList<double> isoluxLevels(double least, double greatest, int wanted)
{
    QList<double> levels;
    if (!(greatest > least) || !std::isfinite(least) || !std::isfinite(greatest) || wanted < 1)
        return levels;
    const double span = greatest - least;
    // The largest round step that still gives `wanted` levels.
    double step = std::pow(10.0, std::floor(std::log10(span / wanted)));
    for (const double factor : {5.0, 2.0, 1.0}) {
        if (span / (step * factor) >= wanted) {
            step *= factor;
            break;
        }
    }
    // Levels lie strictly inside (least, greatest) with a tolerance of 1e-9 steps; rounding to a
    // multiple of step removes the drift of repeated addition.
    for (double level = std::floor(least / step + 1) * step; level < greatest - step * 1e-9; level += step) {
        if (level > least + step * 1e-9)
            levels.append(std::round(level / step) * step);
    }
    return levels;
}

namespace {

// Where the level crosses the side from a (value va) to b (value vb).
QPointF crossing(QPointF a, double va, QPointF b, double vb, double level)
{
    // Called only on sides whose ends lie on opposite sides of the level, so vb − va is never 0.
    const double t = (level - va) / (vb - va);
    return a + (b - a) * t;
}

} // namespace

QList<Isoline> isolines(const PointField &field, const QList<double> &levels)
{
    QList<Isoline> lines;
    // Marching squares needs at least a 2 × 2 grid.
    if (!field.isValid() || field.along < 2 || field.across < 2)
        return lines;
    for (const double level : levels) {
        Isoline line{level, {}};
        for (int j = 0; j + 1 < field.across; ++j) {
            for (int i = 0; i + 1 < field.along; ++i) {
                // Corners counter-clockwise from the lower left.
                const std::array<QPointF, 4> p{field.pointAt(i, j), field.pointAt(i + 1, j),
                                               field.pointAt(i + 1, j + 1), field.pointAt(i, j + 1)};
                const std::array<double, 4> v{field.valueAt(i, j), field.valueAt(i + 1, j),
                                              field.valueAt(i + 1, j + 1), field.valueAt(i, j + 1)};
                // Bit k is set when corner k is at or above the level; 0 and 15 mean the whole
                // cell lies on one side.
                int index = 0;
                for (int k = 0; k < 4; ++k)
                    index |= (v[k] >= level ? 1 : 0) << k;
                if (index == 0 || index == 15)
                    continue;
                // The crossing on each side k (from corner k to corner k+1).
                const auto side = [&](int k) {
                    return crossing(p[k], v[k], p[(k + 1) % 4], v[(k + 1) % 4], level);
                };
                QList<int> sides;
                for (int k = 0; k < 4; ++k) {
                    if ((v[k] >= level) != (v[(k + 1) % 4] >= level))
                        sides.append(k);
                }
                // The level crosses an even number of sides, so the only other case is four.
                if (sides.size() == 2) {
                    line.segments.append({side(sides[0]), side(sides[1])});
                } else {
                    // A saddle: four crossings. Above the level in the middle,
                    // the high corners join; otherwise the low ones do.
                    const double mean = (v[0] + v[1] + v[2] + v[3]) / 4;
                    const bool firstHigh = v[0] >= level;
                    if ((mean >= level) == firstHigh) {
                        // Corner 0 and the middle agree, so corners 1 and 3 are each cut off on
                        // their own.
                        line.segments.append({side(0), side(1)});
                        line.segments.append({side(2), side(3)});
                    } else {
                        line.segments.append({side(3), side(0)});
                        line.segments.append({side(1), side(2)});
                    }
                }
            }
        }
        // Levels that cross no cell are left out of the result.
        if (!line.segments.isEmpty())
            lines.append(line);
    }
    return lines;
}

} // namespace vantorel
