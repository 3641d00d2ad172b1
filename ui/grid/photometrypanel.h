#pragma once
// The lighting tab's group "6、配光文件与逐点计算": the maker's photometric file
// of the lamp (loaded, shown by its name, maker, catalogue number, flux and
// watts, or removed) and the button that opens the grid window. The file
// and the grid's settings are design fields the tab keeps; the panel says
// what the user chose and shows what the tab's design holds.
//
//   PhotometryButton        "配光文件…": pick a file; a file that does not read is refused with its reason
//   PhotometryLabel         what the design's file is
//   PhotometryRemoveButton  "移除": the design keeps no file
//   GridButton              "逐点计算": the grid window, following the tab live

#include "core/design/design.h"
#include "ui/grid/gridwindow.h"

#include <QGroupBox>
#include <QLocale>
#include <QPointer>

class QLabel;
class QPushButton;

namespace vantorel {

class Services;

class PhotometryPanel : public QGroupBox
{
    Q_OBJECT

public:
    // `services` must outlive the panel.
    PhotometryPanel(const QLocale &locale, Services &services, QWidget *parent = nullptr);

    // The tab's design changed (or was opened): the label and an open grid
    // window follow it.
    void showDesign(const LightingDesign &design);

    GridWindow *gridWindow() const { return grid; }

signals:
    void fileLoaded(const QString &fileName, const QString &text);
    void fileRemoved();
    void lanesChosen(const QString &lanes);
    void c0AcrossChosen(const QString &across);
    void scaleChosen(const QString &scale);
    void utilizationTaken(const QString &text);

private:
    void loadFile();
    void showGrid();

    QLocale locale;
    Services &services;
    QPushButton *loadButton = nullptr;
    QPushButton *removeButton = nullptr;
    QPushButton *gridButton = nullptr;
    QLabel *fileLabel = nullptr;
    LightingDesign shown;
    QPointer<GridWindow> grid;
};

} // namespace vantorel
