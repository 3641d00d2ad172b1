#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace vantorel {

// A picture of the program: an SVG drawing shown at the device's own
// resolution, never a bitmap scaled up.
//
// The build renders every picture at 1x and 2x beside its SVG
// (name.png, name@2x.png; an opaque one as .bmp). Where the screen's pixel ratio and the widget's
// size match one of those renderings, it is shown as it is and nothing is
// rendered at run time; at any other ratio or size the SVG is rendered once
// for it. Nothing is read before the picture is first painted, so a hidden
// picture costs nothing.
class Picture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString file READ file CONSTANT)
    Q_PROPERTY(QString drawnFrom READ drawnFrom)

public:
    explicit Picture(const QString &svgFile, QWidget *parent = nullptr);

    QString file() const { return svgFile; }
    // Whether the SVG file holds a drawing (read on each call).
    bool isValid() const;
    // The file the last paint was drawn from: a rendering beside the SVG or
    // the SVG itself; empty before the first paint or when nothing loaded.
    QString drawnFrom() const { return source; }
    // The device pixels of what the last paint drew, one per screen pixel.
    QSize drawnPixels() const { return drawing.size(); }

    // The rendering the build makes of `svgFile` at `ratio`, or an empty
    // string for a ratio it makes none at.
    static QString renderingPath(const QString &svgFile, qreal ratio);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void prepare(qreal ratio, QSize devicePixels);

    QString svgFile;
    QPixmap drawing;
    QString source;
    qreal preparedRatio = 0;
    QSize preparedPixels;
};

} // namespace vantorel
