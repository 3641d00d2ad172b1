// Writes both reports for a fixed set of cases, each as the program keeps
// it, into a folder of its own under the given root. Prints one line per case,
// "<case>\t<path>", for the read-back checks beside this file.

#include "core/report/docx/docxfile.h"
#include "core/report/equipmentreport.h"
#include "core/report/lightingreport.h"
#include "tests/core/support/samplefields.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

namespace {

using samples::date;
using samples::lightingExample;

SizingFields sizing(QString W, QString V, QString H, QString h, QString d, QString T, QString fromDeg,
                    QString fromMin, QString toDeg, QString toMin)
{
    return {W, V, H, h, d, T, fromDeg, fromMin, toDeg, toMin};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: report_samples <folder>\n");
        return 2;
    }
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QDateTime written(QDate(2024, 5, 8), QTime(9, 30, 0));
    QTextStream out(stdout);
    int failures = 0;
    const auto write = [&](const QString &name, const Document &report, const QString &title) {
        // Each case in a folder of its own, as the program keeps it.
        const KeptReport kept = keepReport(report, title, root + u'/' + name, written);
        if (kept.path)
            out << name << '\t' << *kept.path << '\n';
        else
            ++failures;
    };
    const auto equipment = [&](const QString &name, const SizingFields &fields) {
        write(name, equipmentReport(fields, date()), equipmentReportTitle());
    };
    const auto lightingCase = [&](const QString &name, const LightingReportFields &fields) {
        write(name, lightingReport(fields, date()), lightingReportTitle());
    };

    equipment(u"equipment-example-12V"_s, samples::equipmentExample());
    equipment(u"equipment-example-24V"_s,
              sizing(u"60"_s, u"24"_s, u"12"_s, u"4.5"_s, u"5"_s, u"20"_s, u"38"_s, u"00"_s, u"40"_s, u"00"_s));
    equipment(u"equipment-empty"_s, SizingFields{});
    equipment(u"equipment-over-range"_s,
              sizing(u"300"_s, u"12"_s, u"12"_s, u"3"_s, u"5"_s, u"10"_s, u"30"_s, u"0"_s, u"30"_s, u"0"_s));
    equipment(u"equipment-latitude-negative"_s,
              sizing(u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s, u"-10"_s, u"0"_s, u"-10"_s, u"0"_s));

    for (const auto &[name, layout] :
         {std::pair{u"single"_s, u"单侧布置"_s}, std::pair{u"opposite"_s, u"双侧对称布置"_s},
          std::pair{u"staggered"_s, u"双侧交错布置"_s}, std::pair{u"central"_s, u"中心对称布置"_s},
          std::pair{u"other"_s, u"其他布置"_s}}) {
        lightingCase(u"lighting-"_s + name, lightingExample(layout));
    }
    LightingReportFields standards = lightingExample(u"双侧对称布置"_s);
    standards.standardIlluminance = u"20"_s;
    standards.standardPowerDensity = u"0.40"_s;
    lightingCase(u"lighting-standards"_s, standards);
    LightingReportFields noWidth = lightingExample(u"双侧对称布置"_s);
    noWidth.calculation.W.clear();
    lightingCase(u"lighting-empty-width"_s, noWidth);
    LightingReportFields noSpacing = lightingExample(u"双侧对称布置"_s);
    noSpacing.calculation.S.clear();
    lightingCase(u"lighting-empty-spacing"_s, noSpacing);
    LightingReportFields units = lightingExample(u"双侧对称布置"_s);
    units.poleHeight = u"8m"_s;
    units.calculation.P = u"40W"_s;
    lightingCase(u"lighting-units"_s, units);
    LightingReportFields typed = lightingExample(u"双侧对称布置"_s);
    typed.roadType = u"快速路<辅路> & \"匝道\"\x01末"_s;
    // U+20000 lies beyond the Basic Multilingual Plane: a surrogate pair.
    typed.lampModel = u"<灯>&\x1f\U00020000"_s;
    lightingCase(u"lighting-typed"_s, typed);

    return failures == 0 ? 0 : 1;
}
