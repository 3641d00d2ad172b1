#pragma once
// Merging of equal neighbouring cells in the standard-value grids: a cell
// joins its right neighbour when its row allows merging and the texts are
// identical, and joins the cell below when its column allows merging.

#include <QList>
#include <QString>
#include <QStringList>

namespace vantorel {

struct GridSpan {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    friend bool operator==(const GridSpan &, const GridSpan &) = default;
};

// The merged areas of `cells` (indexed [row][column]), in row-major order of
// their top-left cells; single cells are left out. Runs along a row are
// found first; such a run grows downwards as a block only where the rows
// below repeat it exactly and every one of its columns allows merging.
// Identical means identical text, blanks included, the empty text too.
QList<GridSpan> mergedSpans(const QList<QStringList> &cells, const QList<int> &mergeRows,
                            const QList<int> &mergeColumns);

} // namespace vantorel
