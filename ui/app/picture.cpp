/*
 * Shows an SVG picture at the device's resolution. On each paint, paintEvent compares the widget's
 * device-pixel size and ratio with the last prepared pair, and calls prepare only when either
 * changed. prepare uses a build rendering beside the SVG when its size matches exactly, or else
 * renders the SVG once at that size. The pixmap and its source stay cached, so further paints just
 * draw them.
 */
#include "ui/app/picture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace vantorel {

Picture::Picture(const QString &svgFile, QWidget *parent) : QWidget(parent), svgFile(svgFile) {}

bool Picture::isValid() const
{
    return QSvgRenderer(svgFile).isValid();
}

QString Picture::renderingPath(const QString &svgFile, qreal ratio)
{
    if (!svgFile.endsWith(QStringLiteral(".svg")))
        return {};
    QString base = svgFile.chopped(4);
    // Only ratios of exactly 1 or 2 have a rendering; at 1.5 this returns empty and prepare
    // renders the SVG.
    if (ratio == 2.0)
        base += QStringLiteral("@2x");
    else if (ratio != 1.0)
        return {};
    // Opaque pictures are kept uncompressed, the others as PNG.
    const QString bitmap = base + QStringLiteral(".bmp");
    return QFileInfo::exists(bitmap) ? bitmap : base + QStringLiteral(".png");
}

void Picture::prepare(qreal ratio, QSize devicePixels)
{
    // Once per ratio and size, whether or not anything loads.
    preparedRatio = ratio;
    preparedPixels = devicePixels;
    drawing = QPixmap();
    source.clear();
    if (devicePixels.isEmpty())
        return;
    // The build's rendering, if it is exactly what the screen needs.
    const QString rendering = renderingPath(svgFile, ratio);
    if (!rendering.isEmpty()) {
        QImageReader reader(rendering);
        // The header size is checked before decoding, so a bitmap of the wrong size is never read;
        // the image is checked again because a failed read gives a null image.
        if (reader.size() == devicePixels) {
            QImage image = reader.read();
            if (image.size() == devicePixels) {
                drawing = QPixmap::fromImage(std::move(image));
                source = rendering;
            }
        }
    }
    // Otherwise the drawing itself, rendered once at the device's resolution.
    if (drawing.isNull()) {
        QSvgRenderer renderer(svgFile);
        if (!renderer.isValid())
            return;
        QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        drawing = QPixmap::fromImage(image);
        source = svgFile;
    }
    // With the ratio set, the pixmap paints at the widget's logical size, one pixmap pixel per
    // device pixel.
    drawing.setDevicePixelRatio(ratio);
}

void Picture::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (preparedPixels != devicePixels || preparedRatio != ratio)
        prepare(ratio, devicePixels);
    if (drawing.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), drawing);
}

} // namespace vantorel
