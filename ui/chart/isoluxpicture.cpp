#include "ui/chart/isoluxpicture.h"

#include "core/design/designgrid.h"
#include "core/report/gridreport.h"

#include <QBuffer>
#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace vantorel {
namespace {

QString lxText(double value)
{
    // Levels and lengths are round: six significant digits show them whole.
    return QString::number(std::round(value * 1e6) / 1e6, 'g', 6);
}

struct Range {
    double least = 0;
    double greatest = 0;
    double fraction(double value) const
    {
        return greatest > least ? std::clamp((value - least) / (greatest - least), 0.0, 1.0) : 0.5;
    }
};

Range rangeOf(const PointField &field)
{
    const auto [low, high] = std::minmax_element(field.values.begin(), field.values.end());
    return {*low, *high};
}

// The field's colours, one pixel per `cell` device pixels, drawn scaled.
QImage colourMap(const PointField &field, const Range &range, QSize pixels)
{
    QImage image(pixels, QImage::Format_RGB32);
    for (int row = 0; row < pixels.height(); ++row) {
        // Image rows run down; y runs up the picture.
        const double y = field.width * (1 - (row + 0.5) / pixels.height());
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (int column = 0; column < pixels.width(); ++column) {
            const double x = field.length * (column + 0.5) / pixels.width();
            line[column] = isoluxColour(range.fraction(field.interpolated(x, y)));
        }
    }
    return image;
}

} // namespace

IsoluxPicture isoluxPicture(const DesignGrid &design)
{
    const RoadGrid &grid = design.grid;
    IsoluxPicture picture;
    picture.field = {design.geometry.S, design.geometry.W, grid.alongPoints, grid.acrossPoints, {}};
    picture.field.values.resize(qsizetype(grid.alongPoints) * grid.acrossPoints);
    // The grid lists x outer, y inner; the field y outer, x inner.
    for (int i = 0; i < grid.alongPoints; ++i) {
        for (int j = 0; j < grid.acrossPoints; ++j) {
            picture.field.values[qsizetype(j) * grid.alongPoints + i] =
                grid.points[std::size_t(i) * grid.acrossPoints + j].E;
        }
    }
    for (const LuminairePlace &place : luminairePlaces(design.geometry, 0, design.geometry.S))
        picture.luminaires.append({place.x, place.y});
    return picture;
}

std::optional<GridReport> drawnGridReport(const LightingDesign &design)
{
    std::optional<GridReport> report = gridReportOf(design);
    if (!report)
        return report;
    if (const auto *grid = std::get_if<DesignGrid>(&report->grid)) {
        // Drawn twice as fine as it is shown, for print.
        report->isoluxPixels = reportIsoluxPixels();
        report->isoluxPng = isoluxPng(isoluxPicture(*grid), report->isoluxPixels, 2);
    }
    return report;
}

QRgb isoluxColour(double fraction)
{
    // Hue 240° (blue) down to 0° (red), lightened so that lines and labels read.
    const double hue = 240 * (1 - std::clamp(fraction, 0.0, 1.0));
    return QColor::fromHsvF(float(hue / 360), 0.55f, 1.0f).rgb();
}

void paintIsolux(QPainter &painter, const QRectF &target, const IsoluxPicture &picture)
{
    const PointField &field = picture.field;
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const double textHeight = metrics.height();
    if (!field.isValid()) {
        painter.drawText(target, Qt::AlignCenter, QStringLiteral("无可计算的照度点"));
        painter.restore();
        return;
    }
    const Range range = rangeOf(field);

    // Room for the y labels on the left, the x labels below and the scale on
    // the right; the field keeps its proportions.
    const double left = metrics.horizontalAdvance(QStringLiteral("00.0 m")) + 8;
    const double right = metrics.horizontalAdvance(QStringLiteral("000.0 lx")) + 30;
    const double top = textHeight;
    const double bottom = 2 * textHeight + 6;
    const QRectF room = target.adjusted(left, top, -right, -bottom);
    if (room.width() < 10 || room.height() < 10) {
        painter.restore();
        return;
    }
    const double scale = std::min(room.width() / field.length, room.height() / field.width);
    const QRectF area(room.left(), room.top() + (room.height() - field.width * scale) / 2, field.length * scale,
                      field.width * scale);
    const auto place = [&](QPointF p) {
        return QPointF(area.left() + p.x() * scale, area.bottom() - p.y() * scale);
    };

    // The colours at about two device pixels each, smoothed when drawn.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels(std::clamp(int(area.width() * ratio / 2), 2, 800),
                       std::clamp(int(area.height() * ratio / 2), 2, 800));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, colourMap(field, range, pixels));

    // Lines of equal illuminance, each labelled at its middle piece.
    const QList<Isoline> lines = isolines(field, isoluxLevels(range.least, range.greatest));
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    for (const Isoline &line : lines) {
        for (const QLineF &segment : line.segments)
            painter.drawLine(place(segment.p1()), place(segment.p2()));
    }
    // Each line's value on one of its pieces where it covers no other label:
    // the middle piece first, then pieces toward either end.
    // Neighbouring lines start at different heights, so their values do not
    // stand in one row.
    QList<QRectF> labels;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const Isoline &line = lines[k];
        const QString text = lxText(line.level);
        const QSizeF size(metrics.horizontalAdvance(text) + 4, textHeight);
        std::array<double, 7> fractions{0.5, 0.25, 0.75, 0.1, 0.9, 0.4, 0.6};
        std::rotate(fractions.begin(), fractions.begin() + k % 3, fractions.begin() + 3);
        for (const double fraction : fractions) {
            const QLineF &piece = line.segments[qsizetype(fraction * double(line.segments.size() - 1) + 0.5)];
            QRectF box(QPointF(0, 0), size);
            box.moveCenter(place(piece.center()));
            const bool covers = std::any_of(labels.begin(), labels.end(),
                                            [&](const QRectF &other) { return other.intersects(box); });
            if (covers || !area.contains(box))
                continue;
            labels << box;
            painter.fillRect(box, QColor(255, 255, 255, 200));
            painter.drawText(box, Qt::AlignCenter, text);
            break;
        }
    }

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);

    // The luminaires over the field (and just beside it).
    for (const QPointF &luminaire : picture.luminaires) {
        const QPointF at = place(luminaire);
        if (!area.adjusted(-8, -8, 8, 8).contains(at))
            continue;
        painter.setBrush(Qt::white);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawEllipse(at, 5, 5);
        painter.drawLine(at + QPointF(-3.5, -3.5), at + QPointF(3.5, 3.5));
        painter.drawLine(at + QPointF(-3.5, 3.5), at + QPointF(3.5, -3.5));
    }

    // The axes: x along the road below, y across it on the left, in metres.
    painter.setPen(Qt::black);
    const QRectF xLabel(area.left(), area.bottom() + 2, area.width(), textHeight);
    painter.drawText(xLabel, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"));
    painter.drawText(xLabel, Qt::AlignRight | Qt::AlignTop, lxText(field.length));
    painter.drawText(QRectF(area.left(), area.bottom() + textHeight + 4, area.width(), textHeight),
                     Qt::AlignCenter, QStringLiteral("x（m，沿道路）"));
    const QRectF yLabels(target.left(), area.top(), left - 4, area.height());
    painter.drawText(yLabels, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("0"));
    painter.drawText(yLabels, Qt::AlignRight | Qt::AlignTop, lxText(field.width) + QStringLiteral(" m"));

    // The colour scale from the least to the greatest value.
    const QRectF bar(area.right() + 10, area.top(), 12, area.height());
    for (int k = 0; k < int(bar.height()); ++k) {
        painter.setPen(QColor(isoluxColour(1 - (k + 0.5) / bar.height())));
        painter.drawLine(QPointF(bar.left(), bar.top() + k + 0.5), QPointF(bar.right(), bar.top() + k + 0.5));
    }
    painter.setPen(Qt::black);
    painter.drawRect(bar);
    const QRectF scaleText(bar.right() + 3, area.top() - textHeight / 2, right - 25,
                           area.height() + textHeight);
    painter.drawText(scaleText, Qt::AlignLeft | Qt::AlignTop,
                     lxText(std::round(range.greatest * 10) / 10) + " lx");
    painter.drawText(scaleText, Qt::AlignLeft | Qt::AlignBottom,
                     lxText(std::round(range.least * 10) / 10) + " lx");
    painter.restore();
}

QImage isoluxImage(const IsoluxPicture &picture, QSize size, qreal scale)
{
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintIsolux(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture);
    return image;
}

QByteArray isoluxPng(const IsoluxPicture &picture, QSize size, qreal scale)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    isoluxImage(picture, size, scale).save(&buffer, "PNG");
    return png;
}

} // namespace vantorel
