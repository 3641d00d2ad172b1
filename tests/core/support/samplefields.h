#pragma once
// The sample report fields shared by the report tests, the sample documents
// that tests/report/ reads back, and the report benchmarks.

#include "core/report/equipmentreport.h"
#include "core/report/lightingreport.h"

#include <QLocale>
#include <QString>

namespace vantorel::samples {

inline QString date()
{
    return QStringLiteral("2024/5/8");
}

inline QLocale chinese()
{
    return QLocale(QLocale::Chinese, QLocale::China);
}

// The first worked site of the sizing: 40 W, 12 V, 10 h a day, 4 sun hours,
// 3 rainy days every 15 days, latitude 30°30′ to 31°30′.
inline SizingFields equipmentExample()
{
    return {QStringLiteral("40"), QStringLiteral("12"), QStringLiteral("10"), QStringLiteral("4"),
            QStringLiteral("3"),  QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("30"),
            QStringLiteral("31"), QStringLiteral("30")};
}

// The worked example of the lighting calculation in the given arrangement:
// W 7, b 1.2, a 0.5, S 25, Φ 4400 (40 W × 110 lm/W), U 0.45, K 0.80, no
// standards picked.
inline LightingReportFields lightingExample(const QString &layout)
{
    LightingReportFields f;
    f.calculation = {QStringLiteral("7"),    QStringLiteral("1.2"),  QStringLiteral("0.5"),
                     QStringLiteral("25"),   QStringLiteral("4400"), QStringLiteral("0.45"),
                     QStringLiteral("0.80"), QStringLiteral("40"),   layout};
    f.roadType = QStringLiteral("主干路");
    f.surface = QStringLiteral("沥青路面");
    f.poleHeight = QStringLiteral("8");
    f.tilt = QStringLiteral("15");
    f.lampModel = QStringLiteral("12V 40W LED灯");
    f.efficacy = QStringLiteral("110");
    f.standardIlluminance = QStringLiteral("0.00");
    f.standardPowerDensity = QStringLiteral("0.00");
    return f;
}

} // namespace vantorel::samples
