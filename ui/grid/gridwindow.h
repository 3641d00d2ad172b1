#pragma once
// 逐点计算: the road as the lamp's photometric file lights it, for the design
// the lighting tab shows. The tab hands the window every change of its
// fields (showDesign); the window computes the grid at once and draws the
// isolux picture, the table of point values and the results with their
// verdicts. Its own settings (the lane count, where the file's C = 0° points,
// the flux the file is scaled to) are design fields the tab keeps: the
// window says what the user chose and the tab writes it back through
// showDesign. Nothing is written to the tab unasked: "按配光取利用系数"
// hands the file's utilization factor over.
//
//   LanesSpin          in   车道数 (lighting.lanes)
//   C0AcrossCheck      in   配光文件 C0° 垂直于道路 (lighting.photometryC0Across)
//   FluxScaleCombo     in   光通量 (lighting.photometryScale)
//   IsoluxView         out  the isolux picture
//   PointTable         out  E at each point [lx], one decimal
//   GridEav … GridU    out  Eav, Emin, Emax [lx], UE, Emin/Emax, U
//   GridEavRemark, GridUeRemark  out  the verdicts
//   TakeUtilizationButton        按配光取利用系数

#include "core/design/design.h"
#include "ui/chart/isoluxpicture.h"

#include <QLocale>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace vantorel {

class RemarkField;

// The isolux picture, drawn to the widget's size.
class IsoluxView : public QWidget
{
    Q_OBJECT

public:
    explicit IsoluxView(QWidget *parent = nullptr);
    void setPicture(IsoluxPicture picture);
    const IsoluxPicture &picture() const { return shown; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IsoluxPicture shown;
};

class GridWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GridWindow(const QLocale &locale, QWidget *parent = nullptr);

    // Computes and shows the grid of `design`, or why there is none.
    void showDesign(const LightingDesign &design);

signals:
    void lanesChosen(const QString &lanes);
    void c0AcrossChosen(const QString &across); // "1" or "0"
    void scaleChosen(const QString &scale);     // "file" or "lamp"
    // The file's utilization factor as the tab's field shows it (two decimals).
    void utilizationTaken(const QString &text);

private:
    void buildLayout();
    void showRefusal(const QString &reason);

    QLocale locale;
    QSpinBox *lanes = nullptr;
    QCheckBox *c0Across = nullptr;
    QComboBox *scale = nullptr;
    QLabel *status = nullptr;
    IsoluxView *view = nullptr;
    QTableWidget *table = nullptr;
    QLineEdit *eav = nullptr, *emin = nullptr, *emax = nullptr, *ue = nullptr, *minOverMax = nullptr,
              *utilization = nullptr;
    RemarkField *eavRemark = nullptr, *ueRemark = nullptr;
    QPushButton *takeUtilization = nullptr;
    QString utilizationText; // what the button hands over; empty: nothing to take
};

} // namespace vantorel
