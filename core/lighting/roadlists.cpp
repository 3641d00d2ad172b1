/*
 * Holds the arrangement, road-surface and road-type rows as constant tables, handed out in list
 * order as spans; each find function looks a row up by exact text through one shared search and
 * returns a pointer into its table, or null.
 */
#include "core/lighting/roadlists.h"

#include <algorithm>
#include <array>

namespace vantorel {
namespace {

// Only the opposite row counts N = 2, and only the staggered row halves the counted spacing.
constexpr std::array<Arrangement, 4> arrangementRows{{
    {u"单侧布置", 1, "layout-single.svg", false, PoleRows::Single},
    {u"双侧对称布置", 2, "layout-opposite.svg", false, PoleRows::Opposite},
    {u"双侧交错布置", 1, "layout-staggered.svg", true, PoleRows::Staggered},
    {u"中心对称布置", 1, "layout-median.svg", false, PoleRows::Median},
}};

// The factor scales the picked standard lux: a picked 20 gives 14 on concrete.
constexpr std::array<RoadSurface, 2> surfaceRows{{
    {u"沥青路面", 1},
    {u"混凝土路面", 0.7},
}};

// "支  路" has two blanks between its characters, as in the standard tables.
constexpr std::array<RoadType, 3> roadTypeRows{{
    {u"快速路、主干路"},
    {u"次干路"},
    {u"支  路"},
}};

template <typename Row, std::size_t Size>
const Row *findRow(const std::array<Row, Size> &rows, QStringView text)
{
    // The text must match exactly, with no trimming, so an item with an extra blank finds no row.
    const auto row = std::find_if(rows.begin(), rows.end(), [text](const Row &r) { return r.text == text; });
    // The pointer refers to a static table and stays valid for the program's whole run.
    return row == rows.end() ? nullptr : &*row;
}

} // namespace

std::span<const Arrangement> arrangements()
{
    return arrangementRows;
}
std::span<const RoadSurface> roadSurfaces()
{
    return surfaceRows;
}
std::span<const RoadType> roadTypes()
{
    return roadTypeRows;
}

const Arrangement *findArrangement(QStringView text)
{
    return findRow(arrangementRows, text);
}
const RoadSurface *findRoadSurface(QStringView text)
{
    return findRow(surfaceRows, text);
}
const RoadType *findRoadType(QStringView text)
{
    return findRow(roadTypeRows, text);
}

} // namespace vantorel
