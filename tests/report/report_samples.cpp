// Writes both reports for a fixed set of cases, each as the program writes
// it: a new private folder under the given root. Prints one line per case,
// "<case>\t<path>", for the read-back checks beside this file.

#include "core/report/docx/docxfile.h"
#include "core/report/equipmentreport.h"
#include "core/report/lightingreport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed date and a fixed Chinese locale give each run the same report texts, whatever the
// machine's clock or locale.
const QString date = u"2024/5/8"_s;
const QLocale chinese(QLocale::Chinese, QLocale::China);

// Braced initialisation assigns by position, so this depends on SizingFields declaring its ten
// texts in this order: W, V, H, h, d, T, then the latitude bounds as degrees and minutes.
SizingFields sizing(QString W, QString V, QString H, QString h, QString d, QString T,
                    QString fromDeg, QString fromMin, QString toDeg, QString toMin)
{
    return {W, V, H, h, d, T, fromDeg, fromMin, toDeg, toMin};
}

// The worked example of the lighting calculation: W 7, b 1.2, a 0.5, S 25,
// Φ 4400 (40 W × 110 lm/W), U 0.45, K 0.8.
LightingReportFields lighting(const QString &layout)
{
    LightingReportFields f;
    // Positional as well: W, b, a, S, Φ, U, K, then 40 as P, then the layout text.
    f.calculation = {u"7"_s, u"1.2"_s, u"0.5"_s, u"25"_s, u"4400"_s,
                     u"0.45"_s, u"0.80"_s, u"40"_s, layout};
    f.roadType = u"主干路"_s;
    f.surface = u"沥青路面"_s;
    f.poleHeight = u"8"_s;
    f.tilt = u"15"_s;
    f.lampModel = u"12V 40W LED灯"_s;
    f.efficacy = u"110"_s;
    // Only the lighting-standards case replaces these two texts.
    f.standardIlluminance = u"0.00"_s;
    f.standardPowerDensity = u"0.00"_s;
    return f;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The one argument is the root folder; exit code 2 keeps a usage error apart from a failed
    // write, which gives 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: report_samples <folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    QTextStream out(stdout);
    int failures = 0;
    // writeReportFile gives the written path, or nothing on failure. Only successful cases print a
    // line, and a failure is counted so that the cases after it are still written.
    const auto write = [&](const QString &name, const DocumentWriter &report, const QString &title) {
        const std::optional<QString> path = writeReportFile(report.document(), title, root);
        if (path)
            out << name << '\t' << *path << '\n';
        else
            ++failures;
    };
    const auto equipment = [&](const QString &name, const SizingFields &fields) {
        write(name, equipmentReport(fields, date, chinese), equipmentReportTitle());
    };
    const auto lightingCase = [&](const QString &name, const LightingReportFields &fields) {
        write(name, lightingReport(fields, date, chinese), lightingReportTitle());
    };

    equipment(u"equipment-example-12V"_s,
              sizing(u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s, u"30"_s, u"30"_s, u"31"_s, u"30"_s));
    equipment(u"equipment-example-24V"_s,
              sizing(u"60"_s, u"24"_s, u"12"_s, u"4.5"_s, u"5"_s, u"20"_s, u"38"_s, u"00"_s, u"40"_s, u"00"_s));
    // Every field is left as a default-constructed, empty text.
    equipment(u"equipment-empty"_s, SizingFields{});
    equipment(u"equipment-over-range"_s,
              sizing(u"300"_s, u"12"_s, u"12"_s, u"3"_s, u"5"_s, u"10"_s, u"30"_s, u"0"_s, u"30"_s, u"0"_s));
    // With both bounds at 25°30′, the latitude falls in no tilt band, so the report has no tilt
    // line.
    equipment(u"equipment-latitude-25.5"_s,
              sizing(u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s, u"25"_s, u"30"_s, u"25"_s, u"30"_s));

    // Each layout text gets its own case, named "lighting-" plus the short name.
    for (const auto &[name, layout] : {std::pair{u"single"_s, u"单侧布置"_s},
                                       std::pair{u"opposite"_s, u"双侧对称布置"_s},
                                       std::pair{u"staggered"_s, u"双侧交错布置"_s},
                                       std::pair{u"central"_s, u"中心对称布置"_s},
                                       std::pair{u"other"_s, u"其他布置"_s}}) {
        lightingCase(u"lighting-"_s + name, lighting(layout));
    }
    LightingReportFields standards = lighting(u"双侧对称布置"_s);
    standards.standardIlluminance = u"20"_s;
    standards.standardPowerDensity = u"0.40"_s;
    lightingCase(u"lighting-standards"_s, standards);
    // The remaining cases each start from the opposite-layout example and change one or two
    // fields.
    LightingReportFields noWidth = lighting(u"双侧对称布置"_s);
    noWidth.calculation.W.clear();
    lightingCase(u"lighting-empty-width"_s, noWidth);
    LightingReportFields noSpacing = lighting(u"双侧对称布置"_s);
    noSpacing.calculation.S.clear();
    lightingCase(u"lighting-empty-spacing"_s, noSpacing);
    LightingReportFields units = lighting(u"双侧对称布置"_s);
    // Texts with units attached: as the lighting tests show, a height of "8m" drops its paragraph,
    // and "40W" yields its leading number.
    units.poleHeight = u"8m"_s;
    units.calculation.P = u"40W"_s;
    lightingCase(u"lighting-units"_s, units);
    LightingReportFields typed = lighting(u"双侧对称布置"_s);
    // XML markup characters, quotes and control characters are written so their read-back can be
    // checked.
    typed.roadType = u"快速路<辅路> & \"匝道\"\x01末"_s;
    typed.lampModel = u"<灯>&\x1f"_s;
    lightingCase(u"lighting-typed"_s, typed);

    // Exit code 1 if any case failed to write, even though the others printed their paths.
    return failures == 0 ? 0 : 1;
}
