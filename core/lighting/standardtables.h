#pragma once
// The two value tables of the urban road lighting design standard
// CJJ 45-2006 that the standard windows show: the average road illuminance
// (low and high grade per road class) and the lighting power density limits
// for motor-vehicle roads. Constant data; the texts are shown and copied
// exactly as written here, blanks included.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

namespace vantorel {

struct StandardGridTable {
    QList<QStringList> cells; // [row][column]
    QList<int> rowHeights;    // twips; 0 keeps the grid's default height
    QList<int> columnWidths;  // twips; 0 keeps the grid's default width
    QList<int> mergeRows;     // rows along which equal neighbours merge
    QList<int> mergeColumns;  // columns down which equal neighbours merge
    int headingRows = 0;      // leading rows that label the values
    int headingColumns = 0;   // leading columns that label the values
    // The columns whose values a click hands on; empty: every value column.
    // The others only take the highlight.
    QList<int> pickedColumns;

    int rowCount() const { return int(cells.size()); }
    int columnCount() const { return cells.isEmpty() ? 0 : int(cells.first().size()); }
    bool isHeading(int row, int column) const { return row < headingRows || column < headingColumns; }
    bool handsOn(int row, int column) const
    {
        return !isHeading(row, column) && (pickedColumns.isEmpty() || pickedColumns.contains(column));
    }
};

// "照度标准": road classes across, "低挡值"/"高挡值" down, values in lm.
// Each class and value is written twice so that merging shows it two
// columns wide; the empty columns beyond the visible width are left out.
const StandardGridTable &illuminanceStandardTable();

// "功率密度值": road class, lane count, LPD limit in W/m2 and the
// illuminance grade it belongs to.
const StandardGridTable &powerDensityStandardTable();

// The least overall uniformity UE = Emin/Eav of a motor-vehicle road's
// illuminance by road class (CJJ 45-2006): 快速路、主干路 0.4, 次干路 0.35,
// 支路 0.3. The classes are the road-type list's texts.
struct UniformityMinimum {
    QStringView roadType;
    double ue;
};
std::span<const UniformityMinimum> uniformityMinima();
// The minimum for a road type's text; none for any other text.
std::optional<double> minimumUniformity(QStringView roadType);

// The footnote both windows carry.
QString standardFootnote();

} // namespace vantorel
