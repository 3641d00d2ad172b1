#include "core/lighting/standardtables.h"

#include "core/lighting/roadlists.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

namespace {

// The road classes across the illuminance table, each written twice: the
// same texts as the road-type list.
QStringList roadClassHeading()
{
    QStringList heading{QString()};
    for (const RoadType &type : roadTypes())
        heading << type.text.toString() << type.text.toString();
    return heading;
}

} // namespace

std::span<const UniformityMinimum> uniformityMinima()
{
    // In the order of the road-type list, whose texts they carry.
    static const std::array<UniformityMinimum, 3> rows{{
        {roadTypes()[0].text, 0.4},
        {roadTypes()[1].text, 0.35},
        {roadTypes()[2].text, 0.3},
    }};
    return rows;
}

std::optional<double> minimumUniformity(QStringView roadType)
{
    for (const UniformityMinimum &row : uniformityMinima())
        if (row.roadType == roadType)
            return row.ue;
    return std::nullopt;
}

QString standardFootnote()
{
    return u"本表根据《城市道路照明设计标准》( CJJ-45-2006 )编制"_s;
}

const StandardGridTable &illuminanceStandardTable()
{
    static const StandardGridTable table{
        .cells =
            {
                roadClassHeading(),
                {u"低挡值"_s, u"20"_s, u"20"_s, u"10"_s, u"10"_s, u"8"_s, u"8"_s},
                {u"高挡值"_s, u"30"_s, u"30"_s, u"15"_s, u"15"_s, u"10"_s, u"10"_s},
            },
        .rowHeights = {280, 280, 280},
        .columnWidths = {0, 698, 698, 698, 698, 698, 698},
        .mergeRows = {0, 1, 2},
        .mergeColumns = {0, 1, 2},
        .headingRows = 1,
        .headingColumns = 1,
        .pickedColumns = {}, // every value
    };
    return table;
}

const StandardGridTable &powerDensityStandardTable()
{
    static const StandardGridTable table{
        .cells =
            {
                {u"    道路级别"_s, u"    车道数(条)"_s, u" 照明功率密度值"_s, u"对应的照度值(lx)"_s},
                {u"快速路、主干路"_s, u"≥ 6"_s, u"1.05"_s, u"30"_s},
                {u"快速路、主干路"_s, u"＜ 6"_s, u"1.25"_s, u"30"_s},
                {u"快速路、主干路"_s, u"≥ 6"_s, u"0.70"_s, u"20"_s},
                {u"快速路、主干路"_s, u"＜ 6"_s, u"0.85"_s, u"20"_s},
                {u"次干路"_s, u"≥ 4"_s, u"0.70"_s, u"15"_s},
                {u"次干路"_s, u"＜ 4"_s, u"0.85"_s, u"15"_s},
                {u"次干路"_s, u"≥ 4"_s, u"0.45"_s, u"10"_s},
                {u"次干路"_s, u"＜ 4"_s, u" 0.55"_s, u"10"_s},
                {u"支路"_s, u"≥ 2"_s, u"0.55"_s, u"10"_s},
                {u"支路"_s, u"＜ 2"_s, u"0.60"_s, u"10"_s},
                {u"支路"_s, u"≥ 2"_s, u"0.45"_s, u"8"_s},
                {u"支路"_s, u"＜ 2"_s, u"0.50"_s, u"8"_s},
            },
        .rowHeights = {0, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250},
        .columnWidths = {1800, 1800, 1800, 1800},
        .mergeRows = {0, 1, 2},
        .mergeColumns = {0, 1, 2},
        // The road classes of column 0 take the highlight like any cell,
        // but only a power density is handed on to the LPD fields.
        .headingRows = 1,
        .headingColumns = 0,
        .pickedColumns = {2},
    };
    return table;
}

} // namespace vantorel
