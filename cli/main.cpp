#include "cli/commandline.h"
#include "core/about/product.h"
#include "core/design/designgrid.h"
#include "core/report/gridreport.h"
#include "ui/chart/isoluxpicture.h"
#include "ui/chart/monthlychart.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include <memory>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Only a report draws (its chart): it alone gets Qt Gui, offscreen unless
    // the platform is chosen; every other command runs on Qt Core, with no
    // display and no window system.
    const bool pictures = vantorel::drawsPictures(arguments);
    std::unique_ptr<QCoreApplication> app;
    if (pictures) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("vantorel-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    vantorel::CliContext context{QLocale::system(), QDate::currentDate(), vantorel::programVersion(), {}, {}};
    if (pictures) {
        context.drawChart = [](const vantorel::MonthlyBalance &balance) {
            return vantorel::monthlyChartPng(balance);
        };
        context.drawIsolux = [](const vantorel::DesignGrid &grid) {
            return vantorel::isoluxPng(vantorel::isoluxPicture(grid), vantorel::reportIsoluxPixels(), 2);
        };
    }
    return vantorel::runCommandLine(QCoreApplication::arguments().mid(1), out, err, context);
}
