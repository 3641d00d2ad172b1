// Building each report and writing it as a .docx file into a new private
// folder, as one press of "WORD计算书" does (without opening it).

#include "core/report/docx/docxfile.h"
#include "core/report/equipmentreport.h"
#include "core/report/lightingreport.h"
#include "tests/core/support/samplefields.h"

#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

namespace {

SizingFields equipmentFields()
{
    return samples::equipmentExample();
}

// The staggered layout with both standards picked: every line of the report.
LightingReportFields lightingFields()
{
    LightingReportFields f = samples::lightingExample(u"双侧交错布置"_s);
    f.standardIlluminance = u"20"_s;
    f.standardPowerDensity = u"0.40"_s;
    return f;
}

void BM_EquipmentReportBuild(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(equipmentReport(equipmentFields(), samples::date()));
}

void BM_LightingReportBuild(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(lightingReport(lightingFields(), samples::date()));
}

template <typename Build>
void buildAndWrite(benchmark::State &state, Build build, const QString &title)
{
    QTemporaryDir root; // every written file goes with it
    int written = 0;
    for (auto _ : state) {
        const Document report = build();
        const QString path = root.filePath(QString::number(++written) + QStringLiteral(".docx"));
        if (!writeDocx(report, title, path))
            state.SkipWithError("the report could not be written");
    }
}

void BM_EquipmentReportWrite(benchmark::State &state)
{
    buildAndWrite(
        state, [] { return equipmentReport(equipmentFields(), samples::date()); }, equipmentReportTitle());
}

void BM_LightingReportWrite(benchmark::State &state)
{
    buildAndWrite(
        state, [] { return lightingReport(lightingFields(), samples::date()); }, lightingReportTitle());
}

} // namespace

BENCHMARK(BM_EquipmentReportBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LightingReportBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EquipmentReportWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LightingReportWrite)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
