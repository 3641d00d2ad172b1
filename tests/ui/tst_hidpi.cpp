// Every window on a high-density screen: run by CTest at the scale factors
// 1, 1.5 and 2 (QT_SCALE_FACTOR). Windows keep their sizes in logical
// pixels and are drawn at the device's resolution; pictures are vector
// drawings shown one device pixel per screen pixel, never bitmaps that would
// be scaled up; no text is cut off.
#include "mainwindowfixture.h"
#include "ui/app/fonts.h"
#include "ui/app/picture.h"
#include "ui/app/splashscreen.h"
#include "windowtour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

double expectedScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

// Where the ink of a label's text lies, in the label's coordinates, as the
// label draws it: its lines stacked from the alignment's edge.
QRect labelInk(const QLabel *label)
{
    const QFontMetrics metrics(label->font());
    const QRect box = label->contentsRect();
    const QStringList lines = label->text().split(u'\n');
    const int lineBoxes = int(lines.size()) * metrics.lineSpacing() - metrics.leading();
    int top = box.top();
    if (label->alignment() & Qt::AlignVCenter)
        top += (box.height() - lineBoxes) / 2;
    else if (label->alignment() & Qt::AlignBottom)
        top = box.bottom() + 1 - lineBoxes;
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int firstBaseline = top + metrics.ascent();
    const int lastBaseline = firstBaseline + int(lines.size() - 1) * metrics.lineSpacing();
    const int inkTop = firstBaseline + metrics.tightBoundingRect(lines.first()).top();
    const int inkBottom = lastBaseline + metrics.tightBoundingRect(lines.last()).bottom();
    return QRect(box.left(), inkTop, width, inkBottom - inkTop + 1);
}

// What of `window` cannot show its text in full: label texts whose ink
// leaves the label, button captions wider or taller than the button, frame
// captions wider than the frame.
QStringList clippedTexts(QWidget *window)
{
    QStringList clipped;
    const auto shown = [window](QWidget *widget) {
        return widget->isVisibleTo(window) && widget->window() == window;
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!shown(label) || label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text()))
            continue;
        const QRect ink = labelInk(label);
        // One pixel of rounding either way.
        if (!label->rect().adjusted(-1, -1, 1, 1).contains(ink))
            clipped.append(
                u"label %1 \"%2\": ink %3,%4 %5x%6 in %7x%8"_s.arg(label->objectName(), label->text())
                    .arg(ink.x())
                    .arg(ink.y())
                    .arg(ink.width())
                    .arg(ink.height())
                    .arg(label->width())
                    .arg(label->height()));
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!shown(button) || button->text().isEmpty())
            continue;
        const QFontMetrics metrics(button->font());
        const int width = metrics.horizontalAdvance(button->text());
        if (width + 4 > button->width() || metrics.height() > button->height())
            clipped.append(
                u"button %1 \"%2\": text %3x%4, button %5x%6"_s.arg(button->objectName(), button->text())
                    .arg(width)
                    .arg(metrics.height())
                    .arg(button->width())
                    .arg(button->height()));
    }
    for (QGroupBox *frame : window->findChildren<QGroupBox *>()) {
        if (!shown(frame) || frame->title().isEmpty())
            continue;
        const int width = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
        if (width > frame->width())
            clipped.append(u"frame %1 \"%2\": %3 wide, frame %4"_s.arg(frame->objectName(), frame->title())
                               .arg(width)
                               .arg(frame->width()));
    }
    return clipped;
}

// Pictures shown from bitmaps (which a high-density screen scales up),
// pictures that did not load, and shown pictures not drawn one device pixel
// per screen pixel, or rendered at run time where the build rendered them
// for this scale (1x and 2x).
QStringList bitmapOrMissingPictures(QWidget *window)
{
    QStringList faults;
    for (QLabel *label : window->findChildren<QLabel *>())
        if (!label->pixmap().isNull())
            faults.append(u"label %1 shows a bitmap"_s.arg(label->objectName()));
    const double scale = expectedScale();
    for (vantorel::Picture *picture : window->findChildren<vantorel::Picture *>()) {
        if (!picture->isValid()) {
            faults.append(u"picture %1 did not load"_s.arg(picture->objectName()));
            continue;
        }
        if (!picture->isVisibleTo(window))
            continue;
        const QSize device = (QSizeF(picture->size()) * scale).toSize();
        if (picture->drawnPixels() != device)
            faults.append(u"picture %1 drawn from %2x%3 device pixels for %4x%5"_s.arg(picture->objectName())
                              .arg(picture->drawnPixels().width())
                              .arg(picture->drawnPixels().height())
                              .arg(device.width())
                              .arg(device.height()));
        const QString rendering = vantorel::Picture::renderingPath(picture->file(), scale);
        const QString expected = rendering.isEmpty() ? picture->file() : rendering;
        if (picture->drawnFrom() != expected)
            faults.append(u"picture %1 drawn from %2, not %3"_s.arg(picture->objectName(), picture->drawnFrom(),
                                                                    expected));
    }
    return faults;
}

// The window drawn as the screen gets it: at the device's resolution, its
// logical size unchanged.
void checkDrawnAtDeviceResolution(QWidget *window, const QString &name)
{
    const double scale = expectedScale();
    QCOMPARE(window->devicePixelRatio(), scale);
    const QPixmap drawn = window->grab();
    QCOMPARE(drawn.devicePixelRatio(), scale);
    const QSize device = drawn.size();
    QVERIFY2(qAbs(device.width() - window->width() * scale) <= 1
                 && qAbs(device.height() - window->height() * scale) <= 1,
             qPrintable(u"%1: %2x%3 logical drawn as %4x%5"_s.arg(name)
                            .arg(window->width())
                            .arg(window->height())
                            .arg(device.width())
                            .arg(device.height())));
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        failOnUnansweredModals();
        vantorel::setUpFonts(); // the faces the program draws in, whose lines are taller
    }
    void everyWindow();
    void splash();
};

void TestHiDpi::everyWindow()
{
    MainWindowFixture main;
    // Logical sizes as at scale 1: the main window's fixed client area.
    const QSize mainSize = main.form->size();
    QCOMPARE(main.form->minimumSize(), mainSize);
    QCOMPARE(main.form->maximumSize(), mainSize);

    const QList<TourStop> stops = openEveryWindow(main);
    QVERIFY(stops.size() >= 12); // the two tabs, two standard windows, the assistant, the library
    for (const TourStop &stop : stops) {
        visit(main, stop);
        QApplication::processEvents();
        checkDrawnAtDeviceResolution(stop.window, stop.name);
        const QStringList faults = bitmapOrMissingPictures(stop.window) + clippedTexts(stop.window);
        QVERIFY2(faults.isEmpty(), qPrintable(stop.name + u": "_s + faults.join(u"; "_s)));
    }
    QCOMPARE(main.form->size(), mainSize);
}

void TestHiDpi::splash()
{
    // Checked well before its timer closes (and deletes) it.
    const std::unique_ptr<vantorel::SplashScreen> splash = std::make_unique<vantorel::SplashScreen>([] {});
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
    QCOMPARE(splash->size(), QSize(700, 379));
    checkDrawnAtDeviceResolution(splash.get(), u"Form1"_s);
    const QStringList faults = bitmapOrMissingPictures(splash.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
