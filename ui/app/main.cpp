#include "ui/app/assetpaths.h"
#include "ui/app/fonts.h"
#include "ui/app/form1.h"
#include "ui/app/form2.h"
#include "ui/app/services.h"
#include "ui/app/translations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    QApplication::setApplicationDisplayName(QString());
    // The installed desktop entry and icon (a build-folder run has neither).
    QApplication::setDesktopFileName(QStringLiteral("org.vantorel.Vantorel"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.vantorel.Vantorel")));
    QApplication::setStyle(QStringLiteral("Fusion"));
    vantorel::setUpFonts();
    vantorel::installChineseQtTranslations(app);

    vantorel::DesktopServices services;
    auto *splash = new vantorel::Form1([&services] {
        auto *main = new vantorel::Form2(QLocale::system(), vantorel::aboutFilePath(), services);
        main->setAttribute(Qt::WA_DeleteOnClose);
        main->show();
    });
    splash->show();
    return app.exec();
}
