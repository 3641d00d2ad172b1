// Development aid: renders the main window's three tabs into PNG files, as
// the running program draws them, without a display.
//   grabtabs <out-folder> [scale]
#include "app/assetpaths.h"
#include "app/fonts.h"
#include "app/form2.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

int main(int argc, char **argv)
{
    if (argc > 2)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vantorel::setUpFonts();
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    vantorel::Form2 window(QLocale(QLocale::Chinese, QLocale::China), vantorel::aboutFilePath());
    window.show();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        window.grab().save(out.filePath(QStringLiteral("tab%1.png").arg(i)));
    }
    return 0;
}
