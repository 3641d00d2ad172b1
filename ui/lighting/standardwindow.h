#pragma once
// The common shape of the two standard-value windows ("照度标准" and
// "功率密度值"): a grid built from a constant table with equal neighbours
// merged, the current cell shown red and every cell left behind white, and a
// click that hands the clicked value to fields of the main window.
//
// Each window is modeless and exists at most once: showing it creates it
// when none is open, an open one stays as it is, and closing it ("确定" or
// the close box) destroys it, so the next show builds a fresh grid.

#include <QPointer>
#include <QRect>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vantorel {

struct StandardGridTable;

// Designer geometry in twips, shown at 15 twips per pixel.
constexpr int pixelsFromTwips(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}
QRect rectFromTwips(int left, int top, int width, int height);

class StandardWindow : public QWidget
{
    Q_OBJECT

public:
    QTableWidget *grid() const { return MSHFlexGrid1; }

protected:
    StandardWindow(QWidget *mainWindow, const StandardGridTable &table);

    // Builds the grid in `area` (pixels): row heights, column widths, texts,
    // alignment, spans. Rows or columns of the table without a size share
    // what the others leave of the area.
    void buildGrid(const QRect &area, Qt::Alignment alignment, const QColor &valueBackground);
    QPushButton *addCloseButton(const QRect &area, const QColor &face);
    QLabel *addLabel(const char *objectName, const QString &text, const QRect &area,
                     int pixelSize, bool bold, const QColor &colour = {});

    // Writes the clicked cell's text into the main window.
    virtual void copyToMainWindow(const QString &text) = 0;
    void setMainWindowField(const char *objectName, const QString &text);

private:
    void cellClicked(int row, int column);
    void currentCellChanged(int row, int column, int previousRow, int previousColumn);

    const StandardGridTable &table;
    QPointer<QWidget> mainWindow;
    QTableWidget *MSHFlexGrid1 = nullptr;
};

} // namespace vantorel
