#pragma once
// Sun data of 44 Chinese cities, from the two tables in core/sites/data/
// (built in as a resource, read here): the peak sun hours on a panel tilted
// by the rule of thumb, for the worst month and the year, and the station's
// position. The equipment tab's city list fills its design fields from them;
// the values are model estimates for reference, which the user may overwrite.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace vantorel {

struct CityRecord {
    int number = 0;        // 序号, the same in both tables
    QString city;          // 城市; the station in brackets where it differs: "上海(宝山)"
    QString province;      // 省区
    QString stationNumber; // 气象站号 (CMA/WMO)
    double latitude = 0;   // 纬度 [°N]
    double longitude = 0;  // 经度 [°E]
    QString worstMonth;    // 最差月份, the month of least irradiation: "12月"
    QString tilt;          // 经验倾角 [°]
    QString annualOnTilt;  // 经验倾角_年平均峰值日照 [h/d], as the table writes it
    QString worstOnTilt;   // 经验倾角_最差月峰值日照 [h/d], as the table writes it
    QString period;        // 统计年份: "1981-2010"
    QString remark;        // 备注: substitutions and caveats, often empty
    std::array<QString, 12> monthlyHorizontal; // 1月…12月 on the horizontal [h/d]

    // The station's own name: the one in brackets, else the city.
    QString station() const;
};

// Reads the two tables (UTF-8 CSV with a header row); columns are found by
// their header. None when a column is missing, a row is malformed or the
// monthly table does not match the city table row for row.
std::optional<std::vector<CityRecord>> parseCityTables(const QByteArray &radiation, const QByteArray &monthly);

// The built-in tables, read once; empty only if the built-in data were broken.
const std::vector<CityRecord> &cityTable();

// The cities grouped by province: provinces in the order of their first row,
// cities in table order. Indexes into the table.
struct ProvinceGroup {
    QString province;
    std::vector<int> cities;
};
std::vector<ProvinceGroup> citiesByProvince(const std::vector<CityRecord> &table);

// Which of the two sun figures fills the peak sun hours.
enum class SunBasis {
    WorstMonth, // the design value for lighting that must work in the darkest month
    AnnualMean,
};

// The basis as a design keeps it: "最差月" or "年平均"; none for any other text.
QString sunBasisName(SunBasis basis);
std::optional<SunBasis> sunBasisNamed(QStringView name);

// The row of the city the table names `name` exactly ("北京", "上海(宝山)").
std::optional<int> cityNamed(const std::vector<CityRecord> &table, QStringView name);

// Whole degrees and two-digit minutes, rounded to the nearest minute.
struct DegreesMinutes {
    QString degrees; // "39"
    QString minutes; // "48", "05"
};
DegreesMinutes degreesMinutes(double decimalDegrees);

// What a pick writes: Text4, both latitude bounds and both longitude bounds
// (from = to), and the line under the list.
struct SiteFill {
    QString sunHours;
    DegreesMinutes latitude;
    DegreesMinutes longitude;
    QString note;
    QString details; // monthly values and caveats, for a tooltip
};
SiteFill siteFill(const CityRecord &city, SunBasis basis);

// The lines the equipment report adds under its input parameters.
QStringList siteReportLines(const CityRecord &city, SunBasis basis);

} // namespace vantorel
