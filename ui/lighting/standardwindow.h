#pragma once
// The common shape of the two standard-value windows ("照度标准" and
// "功率密度值"): a grid built from a constant table with equal neighbours
// merged, the current cell shown red and every cell left behind white, and a
// click that hands the clicked value on as valuePicked.
//
// Each window is modeless; closing it ("确定" or the close box) destroys it.
// Its owner (the lighting tab) keeps at most one of each.

#include <QRect>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vantorel {

struct StandardGridTable;

class StandardWindow : public QWidget
{
    Q_OBJECT

public:
    QTableWidget *grid() const { return MSHFlexGrid1; }

signals:
    // A click on a value cell: the text of the (new) current cell.
    void valuePicked(const QString &value);

protected:
    // `parent` is the main window, which the window stays in front of.
    StandardWindow(QWidget *parent, const StandardGridTable &table);

    // Builds the grid in `area` (pixels): row heights, column widths, texts,
    // alignment, spans. Rows or columns of the table without a size share
    // what the others leave of the area.
    void buildGrid(const QRect &area, Qt::Alignment alignment, const QColor &valueBackground);
    QPushButton *addCloseButton(const QRect &area, const QColor &face);
    QLabel *addLabel(const char *objectName, const QString &text, const QRect &area, int pixelSize, bool bold,
                     const QColor &colour = {});

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cellClicked(int row, int column);
    void currentCellChanged(int row, int column, int previousRow, int previousColumn);

    const StandardGridTable &table;
    QTableWidget *MSHFlexGrid1 = nullptr;
};

} // namespace vantorel
