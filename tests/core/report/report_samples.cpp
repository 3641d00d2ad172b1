// Writes both reports for a fixed set of cases, each as the program keeps
// it, into a folder of its own under the given root. Prints one line per case,
// "<case>\t<path>", for the read-back checks beside this file.

#include "core/report/docx/docxfile.h"
#include "core/report/equipmentreport.h"
#include "core/report/lightingreport.h"
#include "core/report/reportblocks.h"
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

    // Not a report: a table long enough to run over a page, then a figure,
    // as the reports' tables and charts are written.
    Document tables = reportOpening(u"表格与插图"_s, u"2024/5/8"_s, textFormat(18, reportFont()));
    ReportTable table{u"设计条件"_s, {150, 90, 70, 105.3f}, {{u"项目"_s, u"数值"_s, u"单位"_s, u"来源"_s}}};
    for (int row = 1; row <= 60; ++row) {
        table.rows.append({u"第%1项"_s.arg(row), QString::number(row * 1.5), u"m"_s,
                           row == 2 ? u"输入\n第二行"_s : u"输入"_s});
    }
    writeTable(tables, table);
    // A 4 × 2 PNG: two red columns, then two blue.
    static const char png[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00"
                              "\x04\x00\x00\x00\x02\x08\x02\x00\x00\x00\xf0\xca\xea\x34\x00\x00\x00\x13\x49"
                              "\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x44\x60\xe2\x3f\x03\x32\x07\x00\x67"
                              "\xb2\x07\xf9\x43\x63\x9a\x67\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    writeFigure(tables, DocumentPicture{QByteArray(png, sizeof png - 1), 200, 100, u"红蓝两色"_s},
                u"图1 红蓝两色"_s);
    writeBlock(tables, QStringList{u"表后文字"_s}, textFormat(18, reportFont()));
    write(u"document-tables"_s, tables, u"表格与插图"_s);

    return failures == 0 ? 0 : 1;
}
