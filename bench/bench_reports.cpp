// Building each report and writing it as a .docx file into a new private
// folder, as one press of "WORD计算书" does (without opening it).

#include "core/report/docx/docxfile.h"
#include "core/report/equipmentreport.h"
#include "core/report/lightingreport.h"

#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QLocale chinese(QLocale::Chinese, QLocale::China);

SizingFields equipmentFields()
{
    return {u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s, u"30"_s, u"30"_s, u"31"_s, u"30"_s};
}

LightingReportFields lightingFields()
{
    LightingReportFields f;
    f.calculation = {u"7"_s, u"1.2"_s, u"0.5"_s, u"25"_s, u"4400"_s, u"0.45"_s, u"0.80"_s, u"40"_s,
                     u"双侧交错布置"_s};
    f.roadType = u"快速路、主干路"_s;
    f.surface = u"沥青路面"_s;
    f.poleHeight = u"8"_s;
    f.tilt = u"15"_s;
    f.lampModel = u"12V 40W LED灯"_s;
    f.efficacy = u"110"_s;
    f.standardIlluminance = u"20"_s;
    f.standardPowerDensity = u"0.40"_s;
    return f;
}

void BM_EquipmentReportBuild(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(equipmentReport(equipmentFields(), u"2024/5/8"_s, chinese));
}

void BM_LightingReportBuild(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(lightingReport(lightingFields(), u"2024/5/8"_s, chinese));
}

template <typename Build>
void buildAndWrite(benchmark::State &state, Build build, const QString &title)
{
    QTemporaryDir root; // every written folder goes with it
    for (auto _ : state) {
        const DocumentWriter report = build();
        if (!writeReportFile(report.document(), title, root.path()))
            state.SkipWithError("the report could not be written");
    }
}

void BM_EquipmentReportWrite(benchmark::State &state)
{
    buildAndWrite(state, [] { return equipmentReport(equipmentFields(), u"2024/5/8"_s, chinese); },
                  equipmentReportTitle());
}

void BM_LightingReportWrite(benchmark::State &state)
{
    buildAndWrite(state, [] { return lightingReport(lightingFields(), u"2024/5/8"_s, chinese); },
                  lightingReportTitle());
}

} // namespace

BENCHMARK(BM_EquipmentReportBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LightingReportBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EquipmentReportWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LightingReportWrite)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
