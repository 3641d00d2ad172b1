#include "ui/lighting/polesketch.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace vantorel {
namespace {

constexpr QSize sketchSize{128, 118};
constexpr double groundY = 94;
constexpr double poleX = 20;
constexpr double armY = 26;
constexpr double armEndX = 80;
constexpr double kerbX = 48;
constexpr double tiltDegrees = 20;

// A dimension line from `from` to `to` with end ticks across it, broken in
// the middle where its letter stands, so the letter touches no line.
void drawDimension(QPainter &p, QPointF from, QPointF to, const QString &letter)
{
    const QPointF middle = (from + to) / 2;
    const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-along.y(), along.x());
    constexpr double gap = 7; // half the break around the letter
    p.drawLine(from, middle - along * gap);
    p.drawLine(middle + along * gap, to);
    for (const QPointF end : {from, to})
        p.drawLine(end - across * 4, end + across * 4);
    p.drawText(QRectF(middle - QPointF(6, 8), QSizeF(12, 16)), Qt::AlignCenter, letter);
}

QPointF onAxis(QPointF origin, double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return origin + QPointF(radius * std::cos(radians), -radius * std::sin(radians));
}

} // namespace

PoleSketch::PoleSketch(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PoleSketch"));
    setFixedSize(sketchSize);
}

void PoleSketch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 40, 40);
    const QColor dimension(0, 80, 160);
    QFont letters = font();
    letters.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Times New Roman")});
    letters.setItalic(true);
    letters.setBold(true);
    letters.setPixelSize(13);
    p.setFont(letters);

    // Ground with the kerb stone; the carriageway lies right of the kerb.
    p.setPen(QPen(ink, 1.5));
    p.drawLine(QPointF(4, groundY), QPointF(sketchSize.width() - 4, groundY));
    p.fillRect(QRectF(kerbX - 5, groundY - 6, 5, 6), QColor(140, 140, 140));

    // Pole and arm.
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(poleX, groundY), QPointF(poleX, armY));
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(poleX, armY), QPointF(armEndX, armY));

    // Lamp head, tilted up by c from the horizontal.
    const QPointF pivot(armEndX, armY);
    p.setPen(QPen(QColor(200, 140, 0), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(onAxis(pivot, 2, tiltDegrees), onAxis(pivot, 18, tiltDegrees));

    p.setPen(QPen(dimension, 1));
    drawDimension(p, QPointF(6, armY), QPointF(6, groundY), QStringLiteral("h"));
    drawDimension(p, QPointF(poleX, 12), QPointF(armEndX, 12), QStringLiteral("b"));
    drawDimension(p, QPointF(poleX, groundY + 11), QPointF(kerbX, groundY + 11), QStringLiteral("a"));

    // c: the angle between the horizontal and the lamp's axis, both drawn
    // on past the lamp, with its arc and letter beyond the lamp's end.
    p.setPen(QPen(dimension, 1, Qt::DashLine));
    p.drawLine(pivot, pivot + QPointF(36, 0));
    p.drawLine(onAxis(pivot, 20, tiltDegrees), onAxis(pivot, 36, tiltDegrees));
    p.setPen(QPen(dimension, 1.2));
    constexpr double arcRadius = 28;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(pivot - QPointF(arcRadius, arcRadius), QSizeF(2 * arcRadius, 2 * arcRadius)), 0);
    arc.arcTo(QRectF(pivot - QPointF(arcRadius, arcRadius), QSizeF(2 * arcRadius, 2 * arcRadius)), 0,
              tiltDegrees);
    p.drawPath(arc);
    const QPointF letterAt = onAxis(pivot, arcRadius + 11, tiltDegrees / 2);
    p.drawText(QRectF(letterAt - QPointF(6, 8), QSizeF(12, 16)), Qt::AlignCenter, QStringLiteral("c"));
}

} // namespace vantorel
