/*
 * Builds the bar chart of a monthly balance and renders it as PNG bytes. createMonthlyChart
 * returns a chart the caller owns, with one supply bar and one need bar per month; months that
 * fall short are selected so they take the deficit colour. monthlyChartPng sets that chart's fonts
 * and gives it to a scene that deletes it on return. It then paints the scene at twice its
 * laid-out size into a white image and saves that as PNG.
 */
#include "ui/chart/monthlychart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

QColor supplyColor()
{
    return QColor(0x2f, 0x6f, 0xb5);
}

QColor deficitColor()
{
    return QColor(0xd0, 0x21, 0x21);
}

QChart *createMonthlyChart(const MonthlyBalance &balance)
{
    auto *supply = new QBarSet(u"日发电量（红色：不足的月份）"_s);
    auto *need = new QBarSet(u"日需电量"_s);
    supply->setColor(supplyColor());
    supply->setBorderColor(supplyColor());
    // A month that falls short is a selected bar, drawn in the selected colour.
    supply->setSelectedColor(deficitColor());
    need->setColor(QColor(0x9a, 0x9a, 0x9a));
    need->setBorderColor(QColor(0x9a, 0x9a, 0x9a));
    QStringList months;
    double top = 0;
    // Bar m, selected bar m and category label m stay aligned because all three are appended in
    // the same loop.
    for (std::size_t m = 0; m < balance.months.size(); ++m) {
        const MonthBalance &month = balance.months[m];
        *supply << month.supplyAh;
        *need << month.needAh;
        if (month.margin < 0)
            supply->selectBar(int(m));
        months << QString::number(month.sun.month); // "10月" would not fit under a pair of bars
        top = std::max({top, month.supplyAh, month.needAh});
    }
    auto *series = new QBarSeries;
    series->append(supply);
    series->append(need);

    auto *chart = new QChart;
    chart->addSeries(series);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(u"逐月日发电量与日需电量"_s);
    auto *monthAxis = new QBarCategoryAxis;
    monthAxis->append(months);
    monthAxis->setTitleText(u"月份"_s);
    chart->addAxis(monthAxis, Qt::AlignBottom);
    series->attachAxis(monthAxis);
    auto *ahAxis = new QValueAxis;
    ahAxis->setTitleText(u"Ah/天"_s);
    ahAxis->setLabelFormat(u"%.0f"_s);
    // Gives 10% room over the tallest bar: a top of 50 Ah gives 0 to 55 before applyNiceNumbers
    // rounds the ends to tick steps. No months, or only zero bars, give 0 to 1, since 0 to 0 would
    // be an empty range.
    ahAxis->setRange(0, top > 0 ? top * 1.1 : 1);
    ahAxis->applyNiceNumbers();
    chart->addAxis(ahAxis, Qt::AlignLeft);
    series->attachAxis(ahAxis);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QByteArray monthlyChartPng(const MonthlyBalance &balance, QSize pixels)
{
    // Drawn at twice the size it is laid out in, for print.
    const QSizeF layout = QSizeF(pixels) / 2;
    // With 1200×640 pixels the chart lays out at 600×320, and render() scales that rectangle to
    // the full image, doubling text and lines alike.
    QChart *chart = createMonthlyChart(balance);
    QFont font(u"Noto Sans CJK SC"_s);
    font.setPointSizeF(8);
    chart->setFont(font);
    chart->setTitleFont([&] {
        QFont title = font;
        title.setPointSizeF(10);
        title.setBold(true);
        return title;
    }());
    chart->legend()->setFont(font);
    for (QAbstractAxis *axis : chart->axes()) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
    QGraphicsScene scene;
    scene.addItem(chart); // the scene owns the chart from here
    chart->setGeometry(QRectF(QPointF(0, 0), layout));
    scene.setSceneRect(chart->geometry());

    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter ends with this block, before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)), scene.sceneRect());
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace vantorel
