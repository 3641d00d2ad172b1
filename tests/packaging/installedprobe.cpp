// Loaded into the installed program with LD_PRELOAD by check_package.sh, so
// the program under test is the packaged binary itself, unchanged. Once the
// main window is up it checks that the about text and every picture were
// loaded, prints what it saw and ends the program with 0 (all loaded) or 1.
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>

namespace {

QWidget *shownWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

// The pictures of `window` (the program's own picture widgets, known here by
// their class name), each with its drawing and its 1x and 2x renderings
// found valid or not; false when it has none.
bool picturesLoaded(const QWidget *window)
{
    QList<const QWidget *> pictures;
    for (const QWidget *child : window->findChildren<QWidget *>())
        if (qstrcmp(child->metaObject()->className(), "vantorel::Picture") == 0)
            pictures.append(child);
    int valid = 0;
    for (const QWidget *picture : pictures) {
        const QString file = picture->property("file").toString();
        const QString base = file.chopped(4);
        // Each rendering as PNG, or as BMP for an opaque picture.
        const auto rendered = [&base](const QString &suffix) {
            return !QImage(base + suffix + QStringLiteral(".png")).isNull()
                   || !QImage(base + suffix + QStringLiteral(".bmp")).isNull();
        };
        if (QSvgRenderer(file).isValid() && rendered(QString()) && rendered(QStringLiteral("@2x")))
            ++valid;
        else
            std::printf("picture not loaded: %s\n", qPrintable(picture->objectName()));
    }
    std::printf("%s: %d of %d pictures loaded\n", qPrintable(window->objectName()), valid,
                int(pictures.size()));
    return !pictures.isEmpty() && valid == pictures.size();
}

void check()
{
    bool ok = true;
    auto *poll = new QTimer(qApp);
    int ticks = 0;
    bool splashSeen = false;
    QObject::connect(poll, &QTimer::timeout, [poll, ticks, splashSeen, ok]() mutable {
        if (QWidget *splash = shownWindow(QStringLiteral("Form1")); splash && !splashSeen) {
            splashSeen = true;
            ok = picturesLoaded(splash) && ok;
        }
        QWidget *main = shownWindow(QStringLiteral("Form2"));
        if (!main) {
            if (++ticks > 300) { // 30 s
                std::printf("the main window never showed\n");
                std::fflush(stdout);
                QCoreApplication::exit(1);
            }
            return;
        }
        poll->stop();
        ok = splashSeen && ok;
        const auto *about = main->findChild<QTextEdit *>(QStringLiteral("RichTextBox1"));
        const QString text = about ? about->toPlainText() : QString();
        std::printf("about text: %d characters, first line: %s\n", int(text.size()),
                    qPrintable(text.section(QLatin1Char('\n'), 0, 0)));
        ok = !text.trimmed().isEmpty() && ok;
        ok = picturesLoaded(main) && ok;
        // The windows draw in the program's own faces, installed with it.
        const QString face = QFontInfo(QApplication::font()).family();
        std::printf("window face: %s\n", qPrintable(face));
        ok = face == QStringLiteral("Vantorel Sans") && ok;
        std::printf("main window %s: %dx%d, %d tabs\n", ok ? "complete" : "INCOMPLETE", main->width(),
                    main->height(), main->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->count());
        std::fflush(stdout);
        QCoreApplication::exit(ok ? 0 : 1);
    });
    poll->start(100);
}

} // namespace

// Runs when the program makes its QApplication.
Q_COREAPP_STARTUP_FUNCTION(check)
