/*
 * Writes the report's point-by-point section from a DesignGrid. writeGridSection writes the
 * heading and then either stops at a refusal or writes the photometric file, the grid's
 * conventions, a table of every point's illuminance and, when supplied, the isolux figure. The
 * result lines are returned rather than written, so the caller decides where they go. The step
 * numbers 1 to 4 are written by separate helpers, so the order of calls in writeGridSection must
 * keep them in sequence.
 */
#include "core/report/gridreport.h"

#include "core/lighting/lightingcalc.h"
#include "core/lighting/standardtables.h"
#include "core/report/formulatext.h"
#include "core/report/reportblocks.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// Step headings use four blanks; the lines under a step use nine.
const QString stepIndent = u"    "_s;
const QString lineIndent = u"         "_s;

// A formula line of a ratio, which has no unit: without the blank before one.
QString ratioLine(const QString &formula, const std::function<QString(int)> &withValues, double result)
{
    // With an empty unit, the "<result> <unit>" form leaves a trailing blank, which the loop
    // strips.
    QString line = formulaLine(lineIndent, formula, withValues, result, QString());
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

QString orUnstated(const QString &text)
{
    // A blank or whitespace-only field is shown as "未注明"; any other text is trimmed.
    return text.trimmed().isEmpty() ? u"未注明"_s : text.trimmed();
}

QString rowsText(PoleRows rows)
{
    switch (rows) {
    case PoleRows::Single:
        return u"单侧布置：一排灯具"_s;
    case PoleRows::Opposite:
        return u"双侧对称布置：对侧一排位于 y = W − (b − a)，灯具绕竖直轴转 180°"_s;
    case PoleRows::Staggered:
        return u"双侧交错布置：对侧一排位于 y = W − (b − a)，沿 x 错开 S/2，灯具绕竖直轴转 180°"_s;
    case PoleRows::Median:
        return u"中心对称布置：中央分隔带灯杆位于 y = −a，本侧灯具位于 y = b − a，另一侧灯具位于 y = −a − b"
               u"并绕竖直轴转 180°，其射到本侧的光亦计入"_s;
    }
    // Reached only for a value outside the four enumerators, which leaves the line as just the
    // indent.
    return {};
}

QStringList fileLines(const GridReport &section, const DesignGrid &grid)
{
    const PhotometricFile &file = grid.file;
    const PhotometricSummary &summary = grid.summary;
    QStringList lines{stepIndent + u"1、配光文件"_s};
    lines << lineIndent + u"文件：%1（%2）"_s.arg(section.fileName, file.formatName);
    lines << lineIndent
                 + u"制造商：%1；型号：%2；灯具：%3；日期：%4"_s.arg(
                     orUnstated(file.maker), orUnstated(file.catalogueNumber), orUnstated(file.luminaireName),
                     orUnstated(file.date));
    // With absolute photometry, lampFlux is labelled as the luminaire's flux; otherwise it is
    // labelled as the light source's flux.
    lines << lineIndent
                 + (file.absolute ? u"绝对光度测量，灯具光通量 %1 lm"_s.arg(figure(summary.lampFlux))
                                  : u"光源光通量 %1 lm"_s.arg(figure(summary.lampFlux)))
                 + u"，光强积分所得光通量 %1 lm，LOR = %2，下射光通比 %3"_s.arg(
                     figure(summary.flux), figure(summary.lor), figure(summary.downwardFraction));
    return lines;
}

QStringList gridLines(const DesignGrid &design)
{
    const RoadGeometry &g = design.geometry;
    const RoadGrid &grid = design.grid;
    QStringList lines{stepIndent + u"2、计算网格"_s};
    lines << lineIndent + u"坐标：x 沿道路，y 自第一排灯杆一侧的缘石横跨道路（0 ≤ y ≤ W），z 向上，m"_s;
    // b and a are repeated as typed, but their difference is a computed value and is printed with
    // figure().
    lines << lineIndent
                 + u"第一排灯具位于 x = k·S，y = b − a = %1 − %2 = %3，z = h = %4，向对侧缘石仰起 c = %5°；"
                   u"C 自上方看逆时针，C = 0° 沿 +x，C = 90° 指向对侧缘石，γ 自天底起算"_s.arg(
                       typedValue(g.b), typedValue(g.a), figure(g.b - g.a), typedValue(g.h),
                       typedValue(g.tilt));
    if (g.c0Across)
        lines << lineIndent + u"配光文件的 C = 0° 横跨道路：C文件 = C − 90°"_s;
    lines << lineIndent + rowsText(g.rows);
    lines << lineIndent
                 + u"计算区域：同一排相邻两灯之间，0 ≤ x ≤ S = %1 m，0 ≤ y ≤ W = %2 m"_s.arg(typedValue(g.S),
                                                                                             typedValue(g.W));
    // The point count is an integer and is printed as plain digits; D is given no carried extra
    // digits.
    lines << formulaLine(lineIndent + u"纵向 N = %1 点，"_s.arg(grid.alongPoints), u"D = S ÷ N"_s,
                         typedTerm(g.S) + u" ÷ "_s + QString::number(grid.alongPoints), grid.D, u"m"_s);
    lines << formulaLine(lineIndent + u"横向 n = 3 × %1 车道 = %2 点，"_s.arg(g.lanes).arg(grid.acrossPoints),
                         u"d = W ÷ n"_s, typedTerm(g.W) + u" ÷ "_s + QString::number(grid.acrossPoints), grid.d,
                         u"m"_s);
    lines << lineIndent + u"计算点位于 x = (i + ½)·D，y = (j + ½)·d"_s;
    // Example: h = 10 and S = 40 give the window [−50, 90] m.
    lines << lineIndent
                 + u"计入 x 在 [−5h, S + 5h] = [%1, %2] m 内的全部灯具，共 %3 盏"_s.arg(
                     figure(-5 * g.h), figure(g.S + 5 * g.h), QString::number(grid.luminaires));
    lines << lineIndent + u"E = I(C, γ) × cos³ε ÷ h² × K × kΦ（水平照度，ε 为光线与竖直方向的夹角）"_s;
    lines << lineIndent
                 + u"K = %1（维护系数），kΦ = %2（%3）"_s.arg(
                     typedValue(g.K), figure(g.scale),
                     g.scale == 1 ? u"按配光文件实测光通量"_s : u"灯具总光通量 ÷ 文件光源光通量"_s);
    return lines;
}

ReportTable pointTable(const RoadGrid &grid)
{
    // One row per point along the road, one column per point across it.
    const int across = grid.acrossPoints;
    // A fixed first column of 64 holds x. The rest of the text width is split evenly among the y
    // columns, and max(across, 1) avoids a division by zero.
    const float first = 64;
    const float each = (reportTextWidth() - first) / float(std::max(across, 1));
    ReportTable table;
    table.title = u"各计算点水平照度 E（lx）"_s;
    // Columns 34 or wider get 10.5, from 28 up to 34 get 9, and narrower ones get 7.5. For
    // example, each = 30 selects 9.
    table.size = each >= 34 ? 10.5f : each >= 28 ? 9.0f : 7.5f;
    table.columnWidths = {first};
    QStringList header{u"x \\ y (m)"_s};
    for (int j = 0; j < across; ++j) {
        table.columnWidths << each;
        // Each header is the y of a point's centre; d = 1.5 and j = 1 give "2.25".
        header << QString::number((j + 0.5) * grid.d, 'f', 2);
    }
    table.rows << header;
    for (int i = 0; i < grid.alongPoints; ++i) {
        QStringList row{QString::number((i + 0.5) * grid.D, 'f', 2)};
        for (int j = 0; j < across; ++j)
            row << QString::number(grid.points[std::size_t(i) * across + j].E, 'f', 1);
        table.rows << row;
    }
    return table;
}

QStringList resultLines(const GridReport &section, const DesignGrid &d)
{
    const RoadGrid &grid = d.grid;
    // ΣE is summed here so the Eav line can print the sum it divides, with as many extra digits as
    // its recomputation needs.
    double sum = 0;
    for (const GridPoint &point : grid.points)
        sum += point.E;
    const int count = grid.alongPoints * grid.acrossPoints;
    QStringList lines{stepIndent + u"4、计算结果"_s};
    lines << formulaLine(
        lineIndent, u"Eav = ΣE ÷ (N × n)"_s,
        [&](int e) { return term(sum, e) + u" ÷ "_s + QString::number(count); }, grid.eav, u"lx"_s);
    // The comparison appears only when a standard value exists; a missing eavMet is passed to the
    // remark as not met.
    if (d.eavStandard) {
        lines << lineIndent
                     + u"平均照度标准值 %1 lx，%2"_s.arg(figure(*d.eavStandard),
                                                         illuminanceRemark(d.eavMet.value_or(false)));
    }
    lines << lineIndent + u"Emin = %1 lx，Emax = %2 lx"_s.arg(figure(grid.emin), figure(grid.emax));
    lines << ratioLine(
        u"UE = Emin ÷ Eav"_s, [&](int e) { return term(grid.emin, e) + u" ÷ "_s + term(grid.eav, e); },
        grid.ue);
    // Without a minimum, the report says no road type was chosen instead of giving a verdict.
    if (d.ueMinimum) {
        lines << lineIndent
                     + u"标准值 UE ≥ %1（CJJ 45-2006 第3.3.1条、表3.3.1，%2），%3"_s.arg(
                         figure(*d.ueMinimum), section.roadType.trimmed(),
                         uniformityRemark(d.ueMet.value_or(false)));
    } else {
        lines << lineIndent + u"未选道路类型，均匀度无法判断"_s;
    }
    lines << formulaLine(
        lineIndent, u"Emin ÷ Emax"_s, [&](int e) { return term(grid.emin, e) + u" ÷ "_s + term(grid.emax, e); },
        grid.minOverMax, QString());
    lines << lineIndent
                 + u"利用系数 U = %1（第一排一盏灯射到 0 ≤ y ≤ W 的无限长条带上的光通量 ÷ 光源光通量）"_s.arg(
                     figure(grid.U));
    return lines;
}

} // namespace

QSize reportIsoluxPixels()
{
    return {720, 300};
}

std::optional<GridReport> gridReportOf(const LightingDesign &design)
{
    if (!hasPhotometry(design))
        return std::nullopt;
    // The two empty members leave no picture, so writeGridSection skips the figure until the
    // caller fills in both.
    return GridReport{designGrid(design), design.photometryFileName, design.roadType, {}, {}};
}

QString uniformityVerdict(const DesignGrid &grid)
{
    // An empty ueMet means no minimum to judge against, which gives "无法判断".
    if (!grid.ueMet)
        return u"无法判断"_s;
    return *grid.ueMet ? u"满足"_s : u"不满足"_s;
}

ParagraphGroup writeGridSection(Document &report, const GridReport &section)
{
    writeBlock(report, {u"【逐点照度计算】："_s}, headingFormat(20));
    // On a refusal, only the heading has been written. The returned group is a single line,
    // prefixed with the file's name when one is known.
    if (const auto *refusal = std::get_if<GridRefusal>(&section.grid)) {
        const QString file = section.fileName.isEmpty() ? QString()
                                                        : u"配光文件 "_s + section.fileName + u"："_s;
        return {stepIndent + file + refusal->reason + u"，无法逐点计算"_s};
    }
    const DesignGrid &grid = std::get<DesignGrid>(section.grid);
    writeBlock(report, QList<ParagraphGroup>{fileLines(section, grid), gridLines(grid)}, textFormat(20));
    BlockFormat tableHeading = textFormat(20);
    // Keeps step 3's heading on the same page as the table that follows it.
    tableHeading.keepWithNext = true; // with the table's caption
    writeBlock(report, QStringList{stepIndent + u"3、各点照度"_s}, tableHeading);
    writeTable(report, pointTable(grid.grid));
    // QSize::isEmpty is true when either dimension is zero or less, so the division below never
    // uses a zero width.
    if (!section.isoluxPng.isEmpty() && !section.isoluxPixels.isEmpty()) {
        const float width = reportTextWidth();
        // The figure spans the text width and keeps the picture's proportions. For example, 720 ×
        // 300 pixels at a width of 450 gives a height of 187.5.
        const float height = width * float(section.isoluxPixels.height()) / float(section.isoluxPixels.width());
        writeFigure(report, {section.isoluxPng, width, height, u"等照度曲线"_s}, u"图  等照度曲线（lx）"_s);
    }
    // Step 4 is returned unwritten, for the caller to keep with the signatures.
    return resultLines(section, grid);
}

} // namespace vantorel
