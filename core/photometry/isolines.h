#pragma once
// Lines of equal illuminance over a rectangular field of computed points,
// for the isolux picture of a road's grid.
//
// The points stand at the centres of an along × across array of equal cells
// over the field 0 ≤ x ≤ length, 0 ≤ y ≤ width: point (i, j) at
// x = (i + ½)·length/along, y = (j + ½)·width/across. Between points the
// illuminance is taken bilinear; beyond the outermost points it is held at
// the nearest point's value, so the picture fills the whole field.

#include <QLineF>
#include <QList>
#include <QPointF>

namespace vantorel {

struct PointField {
    double length = 0; // m, along the road (x)
    double width = 0;  // m, across the road (y)
    int along = 0;     // points along (N)
    int across = 0;    // points across (n)
    // lx; the value of point (i, j) at index j·along + i.
    QList<double> values;

    bool isValid() const;
    QPointF pointAt(int i, int j) const;
    double valueAt(int i, int j) const { return values[qsizetype(j) * along + i]; }
    // The bilinear value at (x, y), held at the nearest point beyond them.
    double interpolated(double x, double y) const;
};

// The contour of one level as straight pieces in field coordinates (m).
struct Isoline {
    double level = 0; // lx
    QList<QLineF> segments;
};

// Round levels between the field's least and greatest value, none at either
// end: steps of 1, 2 or 5 times a power of ten, as few as give at least
// `wanted` levels where the values allow (at most about 2·wanted).
QList<double> isoluxLevels(double least, double greatest, int wanted = 6);

// The contours of each level through the cells between neighbouring points
// (marching squares with linear interpolation along the cell sides; a saddle
// is resolved by the cell's mean value). Levels without a crossing are left
// out.
QList<Isoline> isolines(const PointField &field, const QList<double> &levels);

} // namespace vantorel
