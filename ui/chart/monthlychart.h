#pragma once
// The bar chart of a year's balance: the months along, each month's daily
// supply beside its daily need, the months whose supply falls short in red.
// Shared by the 逐月日照 window and the equipment report's picture (the
// window's program and vantorel-cli report both link it; it needs a
// QApplication, on any platform including offscreen).

#include "core/sizing/monthlysupply.h"

#include <QByteArray>
#include <QSize>

class QChart;

namespace vantorel {

// A new chart of the balance; the caller owns it.
QChart *createMonthlyChart(const MonthlyBalance &balance);

// The supply bars' colour, and the colour of a month that falls short.
QColor supplyColor();
QColor deficitColor();

// The chart drawn into a PNG of `pixels`, in Noto Sans CJK SC so that the
// picture looks the same whatever the window's faces.
QByteArray monthlyChartPng(const MonthlyBalance &balance, QSize pixels = {1200, 640});

} // namespace vantorel
