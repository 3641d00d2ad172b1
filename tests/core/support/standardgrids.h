#pragma once
// The two grids of the standard windows as CJJ 45-2006 prints them, written
// out here apart from the core tables so that a changed value shows up as a
// difference between the two: table 3.3.1's average road illuminance (low
// and high grade per road class) and table 7.1.2's power density limits of
// motor-vehicle roads. Each text as the window shows it, blanks included; a
// merged area as (row, column, rows, columns), the way the window joins it.

#include "core/lighting/gridmerge.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace published {

struct Grid {
    QList<QStringList> cells;         // [row][column]
    QList<vantorel::GridSpan> merged; // row-major by top-left cell
};

// 照度标准, Eav in lx: 快速路、主干路 20 / 30, 次干路 10 / 15, 支路 8 / 10. Every
// class and value stands in two cells that the window merges into one.
inline Grid illuminance()
{
    using namespace Qt::Literals::StringLiterals;
    return {
        {
            {u""_s, u"快速路、主干路"_s, u"快速路、主干路"_s, u"次干路"_s, u"次干路"_s, u"支  路"_s,
             u"支  路"_s},
            {u"低挡值"_s, u"20"_s, u"20"_s, u"10"_s, u"10"_s, u"8"_s, u"8"_s},
            {u"高挡值"_s, u"30"_s, u"30"_s, u"15"_s, u"15"_s, u"10"_s, u"10"_s},
        },
        {{0, 1, 1, 2},
         {0, 3, 1, 2},
         {0, 5, 1, 2},
         {1, 1, 1, 2},
         {1, 3, 1, 2},
         {1, 5, 1, 2},
         {2, 1, 1, 2},
         {2, 3, 1, 2},
         {2, 5, 1, 2}},
    };
}

// 功率密度值, LPD in W/m2 by road class, lane count and the illuminance it
// belongs to. The road class is one cell four rows tall. The 0.55 of 次干路
// carries a leading blank: that keeps it from merging with the 0.55 of 支路
// right below it.
inline Grid powerDensity()
{
    using namespace Qt::Literals::StringLiterals;
    return {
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
        {{1, 0, 4, 1}, {5, 0, 4, 1}, {9, 0, 4, 1}},
    };
}

// One line per cell that differs, naming its row, column, the actual and
// the expected text, and one per missing or surplus row or column.
inline QStringList cellDifferences(const QList<QStringList> &actual, const QList<QStringList> &expected)
{
    using namespace Qt::Literals::StringLiterals;
    QStringList lines;
    if (actual.size() != expected.size())
        lines << u"%1 rows, expected %2"_s.arg(actual.size()).arg(expected.size());
    for (qsizetype row = 0; row < std::min(actual.size(), expected.size()); ++row) {
        const QStringList &is = actual[row];
        const QStringList &want = expected[row];
        if (is.size() != want.size())
            lines << u"row %1: %2 columns, expected %3"_s.arg(row).arg(is.size()).arg(want.size());
        for (qsizetype column = 0; column < std::min(is.size(), want.size()); ++column) {
            if (is[column] != want[column])
                lines << u"row %1, column %2: \"%3\", expected \"%4\""_s.arg(row).arg(column).arg(is[column],
                                                                                                  want[column]);
        }
    }
    return lines;
}

// The merged area that covers a cell; the cell alone when none does.
inline vantorel::GridSpan areaOf(const Grid &grid, int row, int column)
{
    for (const vantorel::GridSpan &span : grid.merged) {
        if (row >= span.row && row < span.row + span.rowSpan && column >= span.column
            && column < span.column + span.columnSpan)
            return span;
    }
    return {row, column, 1, 1};
}

} // namespace published
