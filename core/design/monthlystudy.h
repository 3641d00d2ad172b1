#pragma once
// A design's year month by month: which monthly sun figures it has (the
// twelve typed in 逐月日照, else the picked city's), today's daily need and
// module power from the sizing, and the balance of every month. The window,
// the equipment report and the command line all read it from here, in the
// same words.

#include "core/design/design.h"
#include "core/report/equipmentreport.h"
#include "core/sizing/monthlysupply.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vantorel {

enum class MonthlySource {
    None,  // no city picked and nothing typed
    City,  // the picked city's horizontal figures
    Typed, // the twelve typed horizontal figures
};

struct MonthlyStudy {
    MonthlySource source = MonthlySource::None;
    QString sourceText;   // where the figures come from, one line
    MonthlyInputs inputs; // as given to monthlyBalance(), when there was a source
    MonthlyOutcome outcome;
};

// The study of a design's sizing tab. The need is the sizing's daily Q (with
// its dimming schedule) and the modules its P, from the sizing in its report
// form, charged into the battery it chose; φ and β are the sizing's mean
// latitude and tilt.
MonthlyStudy monthlyStudy(const SizingDesign &sizing);

// The table of the months: a header row, then one row per month: 月份,
// 水平面日照, 倾斜面日照 (h/d), 日发电量, 日需电量 (Ah), 余量.
QList<QStringList> monthlyTable(const MonthlyBalance &balance);

// "+12.3%": a margin supply ÷ need − 1 as a signed percentage.
QString marginText(double margin);

// What the study concludes: the worst month and its margin, and whether the
// modules cover every month; or why there is no balance.
QStringList monthlyConclusion(const MonthlyStudy &study);

// What the equipment report writes of the study, with the chart drawn for it;
// none for a design without monthly figures, whose report stays as it was.
std::optional<MonthlySection> monthlySection(const MonthlyStudy &study, const QByteArray &chartPng);

} // namespace vantorel
