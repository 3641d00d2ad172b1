/*
 * Finds rectangular blocks of equal cell text to merge in a grid whose rows may be ragged. Cells
 * are scanned row-major, and a covered matrix marks every cell already inside a block, so each
 * cell starts or joins at most one block. From each free cell a run grows right while its row
 * allows it, then the run grows down as a block while every column allows it and the rows below
 * repeat it exactly.
 */
#include "core/lighting/gridmerge.h"

namespace vantorel {

namespace {

QString cellText(const QList<QStringList> &cells, int row, int column)
{
    // Cells beyond a short row read as empty text, so they compare equal to blank cells.
    if (row < 0 || row >= cells.size() || column < 0 || column >= cells[row].size())
        return {};
    return cells[row][column];
}

} // namespace

QList<GridSpan> mergedSpans(const QList<QStringList> &cells, const QList<int> &mergeRows,
                            const QList<int> &mergeColumns)
{
    const int rows = int(cells.size());
    int columns = 0;
    for (const QStringList &row : cells)
        columns = std::max(columns, int(row.size()));

    QList<QList<bool>> covered(rows, QList<bool>(columns, false));
    QList<GridSpan> spans;

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (covered[r][c])
                continue;
            const QString text = cellText(cells, r, c);

            int width = 1;
            if (mergeRows.contains(r)) {
                while (c + width < columns && !covered[r][c + width] && cellText(cells, r, c + width) == text)
                    ++width;
            }

            bool columnsMerge = true;
            for (int k = c; k < c + width; ++k)
                columnsMerge = columnsMerge && mergeColumns.contains(k);

            int height = 1;
            while (columnsMerge && r + height < rows) {
                const int below = r + height;
                // A run wider than one cell only grows as a block, so the row
                // below must merge the same way and end where this run ends.
                if (width > 1 && !mergeRows.contains(below))
                    break;
                bool same = true;
                for (int k = c; k < c + width && same; ++k)
                    same = !covered[below][k] && cellText(cells, below, k) == text;
                // The row below must not carry the same text past the block's right edge, or the
                // block would cut a wider run in two.
                if (same && width > 1 && c + width < columns)
                    same = cellText(cells, below, c + width) != text;
                // Nor past its left edge, unless that left cell already belongs to another block.
                if (same && width > 1 && c > 0)
                    same = cellText(cells, below, c - 1) != text || covered[below][c - 1];
                if (!same)
                    break;
                ++height;
            }

            for (int i = r; i < r + height; ++i)
                for (int k = c; k < c + width; ++k)
                    covered[i][k] = true;
            // Example: two rows of "A","A" with both rows and columns merging give width 2, height
            // 2 and the span {0, 0, 2, 2}.
            if (width > 1 || height > 1)
                spans.append({r, c, height, width});
        }
    }
    return spans;
}

} // namespace vantorel
