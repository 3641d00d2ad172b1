/*
 * Turns a lighting design's text fields into the inputs of the point-by-point road grid. The
 * photometric file is parsed from the text kept in the design, and the road geometry is read from
 * the fields, scaled against that file's lamp flux when asked. designGrid then computes the grid
 * and judges Eav and uniformity against the design's standard and road type. Every problem comes
 * back as a GridRefusal carrying a reason in the user's words. gridSpacingAnswer goes through the
 * same two reading steps to search for the greatest spacing that meets both limits.
 */
#include "core/design/designgrid.h"

#include "core/lighting/assistant.h"
#include "core/lighting/lightingcalc.h"
#include "core/lighting/roadlists.h"
#include "core/lighting/standardtables.h"
#include "core/numbers/conversions.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// Upper bound of the lane count: no carriageway has more, and the grid's
// points grow with it.
constexpr int maxLanes = 50;

GridRefusal input(const QString &reason)
{
    return {GridRefusal::Kind::Input, reason};
}

// A field read as a number: none with the reason when it is empty or not
// one, or (positive) not above 0.
std::optional<double> number(const QString &text, const QString &name, bool positive, QString &problem)
{
    if (!problem.isEmpty())
        return std::nullopt;
    if (text.trimmed().isEmpty()) {
        problem = name + u" 未填写"_s;
        return std::nullopt;
    }
    const std::optional<double> value = StrictNumber(text);
    if (!value || !std::isfinite(*value)) {
        problem = name + u" 不是数字：“"_s + text + u"”"_s;
        return std::nullopt;
    }
    // The !(> 0) form also refuses NaN, besides the isfinite check above.
    if (positive && !(*value > 0)) {
        problem = name + u" 须大于0"_s;
        return std::nullopt;
    }
    return value;
}

} // namespace

bool hasPhotometry(const LightingDesign &lighting)
{
    // Only the text counts: a file name alone, or text made only of blanks, means no file.
    return !lighting.photometryText.trimmed().isEmpty();
}

std::variant<PhotometricFile, GridRefusal> designPhotometry(const LightingDesign &lighting)
{
    if (!hasPhotometry(lighting))
        return GridRefusal{GridRefusal::Kind::NoFile, u"设计中没有配光文件"_s};
    PhotometricRead read = parsePhotometricText(lighting.photometryText);
    if (const auto *error = std::get_if<PhotometricError>(&read)) {
        // The file name and a full-width colon are put in front of the parse error only when a
        // name is kept.
        const QString name = lighting.photometryFileName.isEmpty() ? QString()
                                                                   : lighting.photometryFileName + u"："_s;
        return GridRefusal{GridRefusal::Kind::BadFile, u"配光文件 "_s + name + describe(*error)};
    }
    return std::move(std::get<PhotometricFile>(read));
}

std::variant<RoadGeometry, GridRefusal> designRoadGeometry(const LightingDesign &l, const PhotometricFile &file)
{
    RoadGeometry g;
    QString problem;
    const Arrangement *arrangement = findArrangement(l.arrangement);
    // An empty choice and an unknown one get different messages.
    if (!arrangement)
        return input(l.arrangement.isEmpty() ? u"布置方式 未选择"_s
                                             : u"布置方式“"_s + l.arrangement + u"”不是列表中的一项"_s);
    g.rows = arrangement->rows;
    const auto W = number(l.roadWidth, u"路面宽度 W"_s, true, problem);
    const auto S = number(l.poleSpacing, u"灯间距 S"_s, true, problem);
    const auto h = number(l.poleHeight, u"灯杆高度 h"_s, true, problem);
    // b and a are not required to be positive, so zero or negative offsets pass; K must be above
    // 0.
    const auto b = number(l.armLength, u"灯臂水平长度 b"_s, false, problem);
    const auto a = number(l.kerbDistance, u"灯杆至缘石距离 a"_s, false, problem);
    const auto K = number(l.maintenanceFactor, u"维护系数 K"_s, true, problem);
    // An empty tilt reads as 0°. Otherwise it must be strictly inside ±90°, so 90 itself is
    // refused.
    std::optional<double> tilt = 0.0;
    if (!l.lampTilt.trimmed().isEmpty())
        tilt = number(l.lampTilt, u"灯具倾斜度 c"_s, false, problem);
    // All fields are read before this single check. An empty problem means every optional above
    // holds a value, which makes the dereferences below valid.
    if (!problem.isEmpty())
        return input(problem);
    if (std::abs(*tilt) >= 90)
        return input(u"灯具倾斜度 c 须在 -90° 到 90° 之间"_s);
    g.W = *W;
    g.S = *S;
    g.h = *h;
    g.b = *b;
    g.a = *a;
    g.K = *K;
    g.tilt = *tilt;
    // The points grow with S/3 and the lanes: a field beyond any road is
    // refused rather than computed for minutes.
    if (g.S > 1000 || g.W > 1000 || g.h > 1000 || std::abs(g.b) > 1000 || std::abs(g.a) > 1000)
        return input(u"路面宽度、灯间距、灯杆高度、灯臂长度和灯杆至缘石距离须在 1000 m 以内"_s);

    if (l.lanes.trimmed().isEmpty()) {
        g.lanes = defaultLaneCount(g.W);
    } else {
        const std::optional<double> lanes = StrictNumber(l.lanes);
        // The lane count must be a whole number from 1 to maxLanes: "3" gives 3, while "2.5", "0"
        // and "51" are refused.
        if (!lanes || *lanes != std::floor(*lanes) || *lanes < 1 || *lanes > maxLanes)
            return input(u"车道数 须为 1 到 %1 的整数：“"_s.arg(maxLanes) + l.lanes + u"”"_s);
        g.lanes = int(*lanes);
    }

    const QString across = l.photometryC0Across.trimmed();
    if (!across.isEmpty() && across != u"0" && across != u"1")
        return input(u"配光C0方向 须为“0”（沿道路）或“1”（横穿道路）：“"_s + l.photometryC0Across + u"”"_s);
    // Blanks around the value are ignored; empty and "0" mean along the road.
    g.c0Across = across == u"1";

    const QString scale = l.photometryScale.trimmed();
    // With "lamp", the scale is the ratio of the typed flux to the file's flux. For example, 12000
    // lm against a file giving 10000 lm is 1.2. With "file" or empty, g.scale keeps the value
    // RoadGeometry starts with.
    if (scale == u"lamp") {
        // problem is still empty at this point, because any earlier problem has already returned.
        const auto flux = number(l.luminousFlux, u"总光通量 Φ"_s, true, problem);
        if (!flux)
            return input(problem);
        if (!(file.lampFlux > 0))
            return input(u"配光文件没有给出光源光通量，无法按总光通量换算"_s);
        g.scale = *flux / file.lampFlux;
    } else if (!scale.isEmpty() && scale != u"file") {
        return input(u"配光光通量 须为“file”（按配光文件）或“lamp”（按总光通量）：“"_s + l.photometryScale
                     + u"”"_s);
    }
    return g;
}

std::variant<DesignGrid, GridRefusal> designGrid(const LightingDesign &lighting)
{
    // The file is read before the geometry because the flux scale needs the file's lamp flux.
    std::variant<PhotometricFile, GridRefusal> file = designPhotometry(lighting);
    if (const auto *refusal = std::get_if<GridRefusal>(&file))
        return *refusal;
    DesignGrid result;
    result.file = std::move(std::get<PhotometricFile>(file));
    const std::variant<RoadGeometry, GridRefusal> geometry = designRoadGeometry(lighting, result.file);
    if (const auto *refusal = std::get_if<GridRefusal>(&geometry))
        return *refusal;
    result.geometry = std::get<RoadGeometry>(geometry);
    result.summary = summarize(result.file);
    result.grid = computeRoadGrid(result.file, result.geometry);
    // Eav is judged only against a positive numeric standard, and UE only when the road type has a
    // minimum; otherwise those results stay unset.
    if (const auto standard = StrictNumber(lighting.standardIlluminance); standard && *standard > 0) {
        result.eavStandard = standard;
        result.eavMet = meetsIlluminanceStandard(result.grid.eav, *standard);
    }
    if ((result.ueMinimum = minimumUniformity(lighting.roadType)))
        result.ueMet = result.grid.ue >= *result.ueMinimum;
    return result;
}

std::optional<GridSpacingAnswer> gridSpacingAnswer(const LightingDesign &lighting)
{
    // No file means no answer at all, unlike the answers below that carry only a reason.
    if (!hasPhotometry(lighting))
        return std::nullopt;
    // The search sets S itself: an empty spacing does not stand in its way.
    LightingDesign searched = lighting;
    // The change is made on a copy, so the caller's design keeps its empty spacing; a typed
    // spacing is left as it is and must still read as a positive number.
    if (searched.poleSpacing.trimmed().isEmpty())
        searched.poleSpacing = u"30"_s;
    const std::variant<PhotometricFile, GridRefusal> file = designPhotometry(searched);
    if (const auto *refusal = std::get_if<GridRefusal>(&file))
        return GridSpacingAnswer{std::nullopt, refusal->reason};
    const PhotometricFile &read = std::get<PhotometricFile>(file);
    const std::variant<RoadGeometry, GridRefusal> geometry = designRoadGeometry(searched, read);
    // Geometry refusals are prefixed with "逐点计算：", while file refusals are returned as they come.
    if (const auto *refusal = std::get_if<GridRefusal>(&geometry))
        return GridSpacingAnswer{std::nullopt, u"逐点计算："_s + refusal->reason};
    const std::optional<double> standard = StrictNumber(lighting.standardIlluminance);
    const std::optional<double> minimum = minimumUniformity(lighting.roadType);
    if (!standard || !(*standard > 0) || !minimum)
        return GridSpacingAnswer{std::nullopt, u"逐点计算：请先选择道路类型并确定平均照度标准值"_s};
    const QString needs = u"Eav ≥ %1 lx 且 UE ≥ %2"_s.arg(NumberToText(*standard), NumberToText(*minimum));
    const std::optional<double> spacing = greatestGridSpacing(read, std::get<RoadGeometry>(geometry), *standard,
                                                              *minimum);
    // An empty search gives no spacing, only a reason naming the limits searched against.
    if (!spacing)
        return GridSpacingAnswer{std::nullopt,
                                 u"按配光文件逐点计算，10～60 m 内没有满足 "_s + needs + u" 的灯间距"_s};
    return GridSpacingAnswer{spacing, u"按配光文件逐点计算，满足 "_s + needs + u" 的最大灯间距："_s
                                          + NumberToText(*spacing) + u" m"_s};
}

} // namespace vantorel
