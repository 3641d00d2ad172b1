#pragma once
// "逐月日照": twelve monthly sun figures typed for any site, and the year's
// balance month by month: the chart (supply beside need, the months that
// fall short in red), the table of the months and the conclusion. The
// sizing tab owns it as a child window, so that its twelve fields are found
// by the tab's field table; the chart is built on the first showing.
//
// Controls (objectName, role):
//   MonthlySunHours1 … MonthlySunHours12  in  horizontal peak sun hours [h/d];
//                                 empty: the picked city's (shown greyed)
//   ClearMonths       empties the twelve fields
//   MonthlySource     where the figures come from
//   MonthlyChart      the chart view
//   MonthlyTable      the months: horizontal, tilted, supply, need, margin
//   MonthlyConclusion the worst month, whether every month is covered

#include "core/design/monthlystudy.h"

#include <QWidget>

#include <array>

class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vantorel {

class MonthlySunWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MonthlySunWindow(QWidget *tab);

    // The study of the tab's design, and the figures the picked city would
    // give (shown in the empty fields); none without a city.
    void showStudy(const MonthlyStudy &study, const std::array<QString, 12> &cityFigures);

private:
    void buildResults();

    std::array<QLineEdit *, 12> monthFields{};
    QPushButton *clearButton = nullptr;
    QLabel *sourceLabel = nullptr;
    QChartView *chartView = nullptr;
    QTableWidget *table = nullptr;
    QLabel *conclusionLabel = nullptr;
};

} // namespace vantorel
