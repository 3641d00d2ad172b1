// Building the main window (its loading steps included) and painting it
// once offscreen, as start-up does after the splash.
#include "ui/app/assetpaths.h"
#include "ui/app/fonts.h"
#include "ui/app/mainwindow.h"
#include "ui/app/services.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

// Nothing here shows a box or writes a report; the desktop's services stand
// in as main() passes them.
vantorel::DesktopServices services;

void BM_MainWindowBuild(benchmark::State &state)
{
    for (auto _ : state) {
        vantorel::MainWindow form(QLocale(QLocale::Chinese, QLocale::China), vantorel::aboutFilePath(),
                                  services);
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BM_MainWindowBuild)->Unit(benchmark::kMillisecond);

void BM_MainWindowBuildAndPaint(benchmark::State &state)
{
    for (auto _ : state) {
        vantorel::MainWindow form(QLocale(QLocale::Chinese, QLocale::China), vantorel::aboutFilePath(),
                                  services);
        form.show();
        const QPixmap painted = form.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_MainWindowBuildAndPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    vantorel::setUpFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
