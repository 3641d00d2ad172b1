// The grid window following the lighting tab: one change of a field it uses
// recomputes the grid and redraws the window (isolux picture, table,
// results). The goal: within one frame, 16 ms.
#include "core/design/designfile.h"
#include "ui/app/fonts.h"
#include "ui/grid/gridwindow.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>

#include <benchmark/benchmark.h>

namespace {

vantorel::LightingDesign exampleDesign()
{
    const auto read = vantorel::readDesignFile(QStringLiteral(VANTOREL_EXAMPLES_DIR "/grid-example.vantorel"));
    if (!std::holds_alternative<vantorel::Design>(read))
        qFatal("the grid example does not read");
    return std::get<vantorel::Design>(read).lighting;
}

void BM_GridWindowFollowAndRedraw(benchmark::State &state)
{
    vantorel::GridWindow window(QLocale(QLocale::Chinese, QLocale::China));
    window.resize(900, 640);
    window.show();
    vantorel::LightingDesign design = exampleDesign();
    // Alternate two spacings, as typing does, so each pass is a real change.
    const QStringList spacings{QStringLiteral("25"), QStringLiteral("26")};
    int pass = 0;
    for (auto _ : state) {
        design.poleSpacing = spacings[pass++ % 2];
        window.showDesign(design);
        const QPixmap painted = window.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_GridWindowFollowAndRedraw)->Unit(benchmark::kMillisecond);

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
