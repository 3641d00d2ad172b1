// Renders an SVG with the same renderer the program uses, so a picture can
// be checked exactly as the windows will show it.
//   svg2png in.svg out.png [scale] [--transparent]
// The build renders with it each picture at 1x and 2x (the windows show
// those renderings; the output's suffix picks the format) and the
// application icon's PNG sizes (transparent, scaled from the icon's 256 px).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool transparent = args.removeAll(QStringLiteral("--transparent")) > 0;
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: svg2png in.svg out.png [scale] [--transparent]\n");
        return 2;
    }
    QSvgRenderer renderer(args[0]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "not a valid SVG: %s\n", qPrintable(args[0]));
        return 1;
    }
    const double scale = args.size() > 2 ? args[2].toDouble() : 1.0;
    const QSize size = (QSizeF(renderer.defaultSize()) * scale).toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    std::printf("%dx%d\n", size.width(), size.height());
    return image.save(args[1]) ? 0 : 1;
}
