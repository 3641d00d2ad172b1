#include "ui/app/assetpaths.h"
#include "ui/app/fonts.h"
#include "ui/app/mainwindow.h"
#include "ui/app/services.h"
#include "ui/app/splashscreen.h"
#include "ui/app/translations.h"
#include "ui/design/designsession.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    QApplication::setApplicationDisplayName(QString());
    // The installed desktop entry, and the icon read straight from its files
    // (a search of the icon themes costs more than the rest of the start).
    QApplication::setDesktopFileName(QStringLiteral("org.vantorel.Vantorel"));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128})
        if (const QString file = vantorel::iconFile(size); !file.isEmpty())
            icon.addFile(file, QSize(size, size));
    QApplication::setWindowIcon(icon);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vantorel::setUpFonts();
    vantorel::installChineseQtTranslations(app);

    vantorel::DesktopServices services;
    // `vantorel DESIGN.vantorel` opens that design once the main window shows.
    QString designFile;
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        if (!argument.startsWith(u'-') && designFile.isEmpty())
            designFile = argument;

    auto *splash = new vantorel::SplashScreen([&services, designFile] {
        auto *main = new vantorel::MainWindow(QLocale::system(), vantorel::aboutFilePath(), services);
        main->setAttribute(Qt::WA_DeleteOnClose);
        main->show();
        QTimer::singleShot(0, main, [main, designFile] {
            // Unsaved changes of a run that did not end cleanly come first.
            vantorel::DesignSession &design = main->designSession();
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
            design.startRecovery(folder);
            // A restored design is not dropped for the file without a word.
            if (!designFile.isEmpty())
                design.openAfterAsking(designFile);
        });
    });
    splash->show();
    return app.exec();
}
