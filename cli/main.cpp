#include "cli/commandline.h"
#include "core/about/product.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantorel-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const vantorel::CliContext context{QLocale::system(), QDate::currentDate(), vantorel::programVersion()};
    return vantorel::runCommandLine(QCoreApplication::arguments().mid(1), out, err, context);
}
