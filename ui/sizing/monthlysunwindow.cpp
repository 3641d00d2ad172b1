/*
 * Builds the monthly sun window in two stages. The constructor makes only the twelve input fields
 * and the clear button. On its first call, showStudy adds the results column through buildResults,
 * which it detects by chartView still being null. Each showStudy then sets the city's figures as
 * greyed placeholders, replaces the chart and refills the table and conclusion from the study's
 * balance; without a balance the chart says so and the table is emptied.
 */
#include "ui/sizing/monthlysunwindow.h"

#include "ui/chart/monthlychart.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

// The flags make a separate top-level window with only a title and a close button, while the Qt
// parent still ties its lifetime to the tab.
MonthlySunWindow::MonthlySunWindow(QWidget *tab)
    : QWidget(tab, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"MonthlySunWindow"_s);
    setWindowTitle(u"逐月日照与能量平衡"_s);

    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(10, 10, 10, 10);
    columns->setSpacing(10);

    auto *inputFrame = new QGroupBox(u"水平面月平均峰值日照 (h/d)"_s, this);
    inputFrame->setObjectName(u"MonthlyInputFrame"_s);
    auto *grid = new QGridLayout(inputFrame);
    // Names count from 1: m = 0 gives MonthlySunHours1 and the label "1月".
    for (int m = 0; m < 12; ++m) {
        auto *field = new QLineEdit(inputFrame);
        field->setObjectName(u"MonthlySunHours%1"_s.arg(m + 1));
        const QString name = QString::number(m + 1) + u"月"_s;
        field->setAccessibleName(name + u"水平面日照"_s);
        field->setMaximumWidth(80);
        auto *label = new QLabel(name, inputFrame);
        label->setBuddy(field);
        grid->addWidget(label, m, 0);
        grid->addWidget(field, m, 1);
        monthFields[std::size_t(m)] = field;
    }
    auto *hint = new QLabel(u"水平面上的月平均值，如气象资料\n所给；全部留空则用所选城市的\n资料（灰字）。"_s,
                            inputFrame);
    hint->setObjectName(u"MonthlyInputHint"_s);
    grid->addWidget(hint, 12, 0, 1, 2);
    clearButton = new QPushButton(u"清空"_s, inputFrame);
    clearButton->setObjectName(u"ClearMonths"_s);
    grid->addWidget(clearButton, 13, 0, 1, 2);
    // Row 14 is left empty, and stretching it keeps rows 0 to 13 packed at the top.
    grid->setRowStretch(14, 1);
    columns->addWidget(inputFrame);
    // Only the texts are emptied; the placeholders remain, so the city's figures show again in
    // grey.
    connect(clearButton, &QPushButton::clicked, this, [this] {
        for (QLineEdit *field : monthFields)
            field->clear();
    });
}

void MonthlySunWindow::buildResults()
{
    // The results column is built without a parent and added to the window's layout at the end.
    // layout() is the QHBoxLayout made in the constructor, which is why the static_cast holds.
    // Stretch 1 gives the results the width beyond the input frame.
    auto *results = new QVBoxLayout;
    sourceLabel = new QLabel(this);
    sourceLabel->setObjectName(u"MonthlySource"_s);
    sourceLabel->setWordWrap(true);
    results->addWidget(sourceLabel);

    auto *chartAndTable = new QHBoxLayout;
    chartView = new QChartView(this);
    chartView->setObjectName(u"MonthlyChart"_s);
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumSize(520, 360);
    chartAndTable->addWidget(chartView, 1);

    // The table starts at 12 by 5, and showStudy resets both counts from the rows it is given.
    table = new QTableWidget(12, 5, this);
    table->setObjectName(u"MonthlyTable"_s);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chartAndTable->addWidget(table);
    results->addLayout(chartAndTable, 1);

    conclusionLabel = new QLabel(this);
    conclusionLabel->setObjectName(u"MonthlyConclusion"_s);
    conclusionLabel->setWordWrap(true);
    results->addWidget(conclusionLabel);
    static_cast<QHBoxLayout *>(layout())->addLayout(results, 1);
}

void MonthlySunWindow::showStudy(const MonthlyStudy &study, const std::array<QString, 12> &cityFigures)
{
    for (std::size_t m = 0; m < 12; ++m)
        monthFields[m]->setPlaceholderText(cityFigures[m]);
    // A null chartView means this is the first showing.
    if (!chartView)
        buildResults();
    sourceLabel->setText(study.sourceText);
    conclusionLabel->setText(monthlyConclusion(study).join(u'\n'));
    QPalette palette = conclusionLabel->palette();
    // Red only when a balance exists and fails to cover every month. Otherwise the palette's Text
    // colour is set, which undoes any red left by an earlier study.
    const bool fallsShort = study.outcome.balance && !study.outcome.balance->coversEveryMonth;
    palette.setColor(QPalette::WindowText, fallsShort ? deficitColor() : palette.color(QPalette::Text));
    conclusionLabel->setPalette(palette);

    // QChartView::setChart releases ownership of the chart it replaces, so the old one is deleted
    // only after the view holds the new one.
    QChart *old = chartView->chart();
    if (study.outcome.balance) {
        chartView->setChart(createMonthlyChart(*study.outcome.balance));
    } else {
        auto *empty = new QChart;
        empty->setTitle(u"无逐月数据"_s);
        chartView->setChart(empty);
    }
    delete old;

    table->clearContents();
    if (!study.outcome.balance) {
        table->setRowCount(0);
        return;
    }
    // The first row holds the headers and each later row one month, so row r goes to table row r -
    // 1 and reads months[r - 1]. Thirteen rows give twelve table rows.
    const QList<QStringList> rows = monthlyTable(*study.outcome.balance);
    table->setColumnCount(int(rows.first().size()));
    table->setRowCount(int(rows.size() - 1));
    table->setHorizontalHeaderLabels(rows.first());
    for (int r = 1; r < rows.size(); ++r) {
        const MonthBalance &month = study.outcome.balance->months[std::size_t(r - 1)];
        for (int c = 0; c < rows[r].size(); ++c) {
            auto *item = new QTableWidgetItem(rows[r][c]);
            item->setTextAlignment(c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            // A month with a negative margin is red in every cell, the month column included.
            if (month.margin < 0)
                item->setForeground(deficitColor());
            table->setItem(r - 1, c, item);
        }
    }
    // Columns are sized to their contents first, so the header length used for the minimum width
    // below is the width they really need.
    table->resizeColumnsToContents();
    // All six columns in view, with no scroll bar.
    table->setMinimumWidth(table->horizontalHeader()->length() + 2 * table->frameWidth());
}

} // namespace vantorel
