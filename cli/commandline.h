#pragma once
// vantorel-cli: the calculations and the reports of a design file, without a
// display. Everything the process depends on (the arguments, the output
// streams, the number format and today's date) is passed in.

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <functional>

class QTextStream;

namespace vantorel {

struct MonthlyBalance;

// Exit statuses.
enum CliStatus : int {
    CliSuccess = 0,
    CliCalculationFailed = 1, // a "计算" press ended with "没有设计参数"
    CliRefused = 2,           // bad usage, unreadable design, output not written
};

struct DesignGrid;

struct CliContext {
    QLocale locale;  // the user's number and date format
    QDate today;     // the report date unless --date gives one
    QString version; // printed by --version
    // Draws the monthly chart into a PNG for the equipment report; empty:
    // the report has the monthly table without the chart. It needs a
    // QApplication, which main() creates for `report` only.
    std::function<QByteArray(const MonthlyBalance &)> drawChart;
    // Draws the isolux picture of a design's grid into a PNG of
    // reportIsoluxPixels() for the lighting report; unset: the section
    // without the picture. It needs a QApplication as drawChart does.
    std::function<QByteArray(const DesignGrid &)> drawIsolux;
};

// Whether the arguments ask for a report, the one command that draws a
// picture and so needs Qt Gui.
bool drawsPictures(const QStringList &arguments);

// arguments: without the program name. Results go to out, the one-line reason
// of a failure to err.
int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err, const CliContext &context);

} // namespace vantorel
