// The lighting report's point-by-point section, for a luminaire whose
// illuminance is known in closed form: a constant intensity I in every
// direction gives E = I·h ÷ d³ at a point d from it (horizontal
// illuminance, cos³ε ÷ h² with cos ε = h ÷ d).
#include "core/design/designgrid.h"
#include "core/report/lightingreport.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

namespace {

// 1000 cd in every direction, one lamp of 1000 lm, type C, rotationally symmetric.
const QString constantIntensity = u"IESNA:LM-63-2002\r\n[MANUFAC] 测试厂\r\n[LUMCAT] K-1000\r\nTILT=NONE\r\n"
                                  u"1 1000 1 3 1 1 2 0 0 0\r\n1 1 50\r\n0 90 180\r\n0\r\n1000 1000 1000\r\n"_s;

// One row of poles along the first kerb, the luminaires right over it
// (b − a = 0), 10 m high, 30 m apart, level; one lane of 7 m; K = 1.
LightingDesign constantDesign()
{
    LightingDesign design;
    design.roadType = u"次干路"_s;
    design.roadWidth = u"7"_s;
    design.arrangement = u"单侧布置"_s;
    design.poleSpacing = u"30"_s;
    design.poleHeight = u"10"_s;
    design.armLength = u"1"_s;
    design.kerbDistance = u"1"_s;
    design.lampTilt = u"0"_s;
    design.maintenanceFactor = u"1"_s;
    design.standardIlluminance = u"15"_s;
    design.lanes = u"1"_s;
    design.photometryFileName = u"constant.ies"_s;
    design.photometryText = constantIntensity;
    return design;
}

// E at (x, y) from the luminaires at x = −30, 0, 30, 60 (those within
// [−5h, S + 5h] = [−50, 80]), y = 0, h = 10.
double closedForm(double x, double y)
{
    double E = 0;
    for (const double pole : {-30.0, 0.0, 30.0, 60.0}) {
        const double d = std::sqrt((x - pole) * (x - pole) + y * y + 100);
        E += 1000 * 10 / (d * d * d);
    }
    return E;
}

QStringList paragraphTexts(const Document &report)
{
    QStringList texts;
    for (const Paragraph &paragraph : report.paragraphs())
        texts << paragraph.text();
    return texts;
}

} // namespace

class TestGridReport : public QObject
{
    Q_OBJECT

private slots:
    void sectionListsThePointsAndWorksOutTheResults();
    void sectionFollowsTheFluxMethodAndPrecedesTheSignatures();
    void refusalIsSaidInTheSection();
};

void TestGridReport::sectionListsThePointsAndWorksOutTheResults()
{
    const auto computed = designGrid(constantDesign());
    QVERIFY(std::holds_alternative<DesignGrid>(computed));
    const Document report = lightingReport(LightingReportFields{}, u"2026/5/20"_s, {},
                                           GridReport{computed, u"constant.ies"_s, u"次干路"_s, {}, {}});
    const QStringList texts = paragraphTexts(report);

    // N = 10 points along 30 m, D = 3 m; n = 3 across 7 m, d = 7/3 m.
    QVERIFY(texts.contains(u"         纵向 N = 10 点，D = S ÷ N = 30 ÷ 10 = 3 m"_s));
    QVERIFY(texts.contains(u"         横向 n = 3 × 1 车道 = 3 点，d = W ÷ n = 7 ÷ 3 = 2.33333 m"_s));
    QVERIFY(texts.contains(u"         计入 x 在 [−5h, S + 5h] = [-50, 80] m 内的全部灯具，共 4 盏"_s));
    QVERIFY(texts.contains(u"         制造商：测试厂；型号：K-1000；灯具：未注明；日期：未注明"_s));

    // The table: one row per point along, one column per point across,
    // each E from the closed form to one decimal.
    const QList<Paragraph> &paragraphs = report.paragraphs();
    const qsizetype first = std::find_if(paragraphs.begin(), paragraphs.end(),
                                         [](const Paragraph &p) { return p.format.cell.has_value(); })
                            - paragraphs.begin();
    QList<QStringList> rows;
    for (qsizetype k = first; k < report.paragraphs().size() && report.paragraphs()[k].format.cell; ++k) {
        const TableCell cell = *report.paragraphs()[k].format.cell;
        if (rows.size() <= cell.row)
            rows.append(QStringList{});
        rows[cell.row] << report.paragraphs()[k].text();
    }
    QCOMPARE(rows.size(), 11);
    QCOMPARE(rows[0], (QStringList{u"x \\ y (m)"_s, u"1.17"_s, u"3.50"_s, u"5.83"_s}));
    double sum = 0;
    double least = 1e9;
    for (int i = 0; i < 10; ++i) {
        const double x = (i + 0.5) * 3;
        QCOMPARE(rows[i + 1][0], QString::number(x, 'f', 2));
        for (int j = 0; j < 3; ++j) {
            const double E = closedForm(x, (j + 0.5) * 7 / 3);
            sum += E;
            least = std::min(least, E);
            QCOMPARE(rows[i + 1][j + 1], QString::number(E, 'f', 1));
        }
    }

    // Eav and UE with their numbers, each line recomputing its result.
    const double eav = sum / 30;
    const QString eavLine = *std::find_if(texts.begin(), texts.end(), [](const QString &t) {
        return t.startsWith(u"         Eav = ΣE ÷ (N × n) = "_s);
    });
    // "… = ΣE ÷ 30 = Eav lx", each number to its last printed place.
    const QStringList eavParts = eavLine.chopped(3).split(u" = "_s);
    QCOMPARE(eavParts.size(), 4);
    QVERIFY2(std::abs(eavParts[2].split(u" ÷ "_s)[0].toDouble() - sum) < 5e-5, qPrintable(eavLine));
    QVERIFY2(eavParts[2].endsWith(u" ÷ 30"_s), qPrintable(eavLine));
    QVERIFY2(std::abs(eavParts[3].toDouble() - eav) < 5e-6, qPrintable(eavLine));
    const QString ueLine = *std::find_if(texts.begin(), texts.end(), [](const QString &t) {
        return t.startsWith(u"         UE = Emin ÷ Eav = "_s);
    });
    const QStringList parts = ueLine.trimmed().split(u" = "_s).mid(2);
    QCOMPARE(parts.size(), 2);
    const QStringList operands = parts[0].split(u" ÷ "_s);
    QVERIFY(std::abs(operands[0].toDouble() - least) < 5e-5);
    QVERIFY(std::abs(operands[1].toDouble() - eav) < 5e-5);
    QVERIFY(std::abs(parts[1].trimmed().toDouble() - least / eav) < 5e-5);
    // 次干路: UE ≥ 0.35.
    const QString verdict = least / eav >= 0.35 ? u"满足均匀度标准要求"_s : u"低于均匀度标准值"_s;
    QVERIFY(
        texts.contains(u"         标准值 UE ≥ 0.35（CJJ 45-2006 第3.3.1条、表3.3.1，次干路），"_s + verdict));
}

void TestGridReport::sectionFollowsTheFluxMethodAndPrecedesTheSignatures()
{
    const auto computed = designGrid(constantDesign());
    const QStringList texts = paragraphTexts(
        lightingReport(LightingReportFields{}, u"2026/5/20"_s, {},
                       GridReport{computed, u"constant.ies"_s, u"次干路"_s, {}, {}}));
    const qsizetype density = texts.indexOf(u"    功率密度…"_s);
    const qsizetype section = texts.indexOf(u"【逐点照度计算】："_s);
    const qsizetype signatures = texts.indexOf(QRegularExpression(u"计算：_+.*"_s));
    QVERIFY2(density > 0 && section > density && signatures > section,
             qPrintable(u"%1 %2 %3"_s.arg(density).arg(section).arg(signatures)));
    // Without a file the report is as it was.
    QVERIFY(!paragraphTexts(lightingReport(LightingReportFields{}, u"2026/5/20"_s))
                 .contains(u"【逐点照度计算】："_s));
}

void TestGridReport::refusalIsSaidInTheSection()
{
    LightingDesign design = constantDesign();
    design.poleHeight.clear();
    const auto computed = designGrid(design);
    QVERIFY(std::holds_alternative<GridRefusal>(computed));
    const QStringList texts = paragraphTexts(
        lightingReport(LightingReportFields{}, u"2026/5/20"_s, {},
                       GridReport{computed, u"constant.ies"_s, u"次干路"_s, {}, {}}));
    const qsizetype section = texts.indexOf(u"【逐点照度计算】："_s);
    QVERIFY(section > 0);
    QCOMPARE(texts[section + 1],
             u"    配光文件 constant.ies："_s + std::get<GridRefusal>(computed).reason + u"，无法逐点计算"_s);
}

QTEST_GUILESS_MAIN(TestGridReport)
#include "tst_gridreport.moc"
