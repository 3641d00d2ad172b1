#pragma once
// The isolux picture of a road's grid: the field in colour by illuminance,
// the lines of equal illuminance with their values in lx, the luminaires
// that stand over it, the axes in metres and a colour scale. The same drawing
// serves the grid window and the report.

#include "core/photometry/isolines.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSize>

class QImage;
class QPainter;

namespace vantorel {

struct IsoluxPicture {
    PointField field;
    // Where the luminaires stand, in field coordinates (m); those outside the
    // drawn area are left out.
    QList<QPointF> luminaires;
};

// The colour of an illuminance `fraction` of the way from the least to the
// greatest value: blue through cyan, green and yellow to red.
QRgb isoluxColour(double fraction);

// Draws the picture into `target` (device-independent pixels).
void paintIsolux(QPainter &painter, const QRectF &target, const IsoluxPicture &picture);

// The picture as an image of `size` device-independent pixels at `scale`
// device pixels each.
QImage isoluxImage(const IsoluxPicture &picture, QSize size, qreal scale);

// The picture as PNG bytes, for a report.
QByteArray isoluxPng(const IsoluxPicture &picture, QSize size, qreal scale);

} // namespace vantorel
