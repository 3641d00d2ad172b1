// The point-by-point grid of a typical design (the sample LED street light,
// two rows opposite, W 7 m, S 25 m, h 10 m: 60 points, 12 luminaires; and the
// 90 points of three lanes) and the assistant's search over every spacing
// from 10 to 60 m. Goals: the grid well under 1 ms, the search under 50 ms.

#include "core/lighting/assistant.h"
#include "core/photometry/roadgrid.h"

#include <QDir>

#include <benchmark/benchmark.h>

using namespace vantorel;

namespace {

const PhotometricFile &sample()
{
    static const PhotometricFile file = std::get<PhotometricFile>(readPhotometricFile(
        QDir(QStringLiteral(VANTOREL_EXAMPLES_DIR)).filePath(QStringLiteral("photometry/vt-led60.ldt"))));
    return file;
}

RoadGeometry typical(int lanes)
{
    RoadGeometry g;
    g.rows = PoleRows::Opposite;
    g.W = 3.5 * lanes;
    g.S = 25;
    g.h = 10;
    g.b = 1.5;
    g.a = 0.5;
    g.tilt = 10;
    g.lanes = lanes;
    g.K = 0.8;
    return g;
}

void BM_Grid(benchmark::State &state)
{
    const RoadGeometry g = typical(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(computeRoadGrid(sample(), g));
}

void BM_GridPointsOnly(benchmark::State &state)
{
    const RoadGeometry g = typical(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(computeRoadGrid(sample(), g, GridScope::PointsOnly));
}

// No spacing passes: every step from 60 m down to 10 m is computed.
void BM_AssistantSearch(benchmark::State &state)
{
    const RoadGeometry g = typical(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(greatestGridSpacing(sample(), g, 1000, 0.4));
}

void BM_ReadSample(benchmark::State &state)
{
    const QString path = QDir(QStringLiteral(VANTOREL_EXAMPLES_DIR))
                             .filePath(QStringLiteral("photometry/vt-led60.ldt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(readPhotometricFile(path));
}

} // namespace

BENCHMARK(BM_Grid)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridPointsOnly)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AssistantSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSample)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
