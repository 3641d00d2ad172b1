/*
 * Loads the built-in city sun tables and turns a chosen city into field values and report lines.
 * parseCityTables reads both CSVs with readCsv and finds the needed columns by their header text.
 * It then joins the two tables row by row, checking that each pair has the same number and
 * station; any bad column, row or value rejects all the data. cityTable parses once and keeps the
 * result, citiesByProvince and cityNamed give indexes into it, and siteFill and siteReportLines
 * format one record for a chosen SunBasis.
 */
#include "core/sites/citydata.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// Rows of a CSV without quoting (the tables use none), line ends CR LF or LF.
struct Table {
    // Header text mapped to its position. With a duplicate header, insert replaces the earlier
    // entry, so the last column of that name wins.
    QHash<QString, qsizetype> columns;
    std::vector<QStringList> rows;

    std::optional<qsizetype> column(const QString &header) const
    {
        const auto it = columns.constFind(header);
        return it == columns.cend() ? std::nullopt : std::optional(*it);
    }
};

std::optional<Table> readCsv(const QByteArray &bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString &line : lines) {
        // Chopping a trailing '\r' after splitting on '\n' accepts both CR LF and LF line ends.
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    // Trailing empty lines come from a final line break. Left in, each would be a one-cell row and
    // fail the cell-count check.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    Table table;
    const QStringList header = lines.takeFirst().split(u',');
    for (qsizetype i = 0; i < header.size(); ++i)
        table.columns.insert(header[i], i);
    for (const QString &line : lines) {
        QStringList cells = line.split(u',');
        // Any row whose cell count differs from the header's rejects the whole table.
        if (cells.size() != header.size())
            return std::nullopt;
        table.rows.push_back(std::move(cells));
    }
    return table;
}

std::optional<double> decimal(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QByteArray resource(const QString &path)
{
    QFile file(path);
    // An unreadable resource yields empty bytes, which readCsv rejects.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString caveat = u"模型估算值（中国太阳辐射日数据集 CDSRD，由气象站日照与气温观测推算），"
                       u"多年平均值误差约±5%~10%，仅供参考。"_s;

QString basisText(const CityRecord &city, SunBasis basis)
{
    // With worstMonth "12月", this gives "最差月(12月)".
    return basis == SunBasis::WorstMonth ? u"最差月("_s + city.worstMonth + u")"_s : u"年平均"_s;
}

} // namespace

QString CityRecord::station() const
{
    // For "上海(宝山)", open is 2 and the size 6, so mid(3, 2) gives "宝山". Without a closing bracket,
    // the whole name is returned.
    const qsizetype open = city.indexOf(u'(');
    if (open >= 0 && city.endsWith(u')'))
        return city.mid(open + 1, city.size() - open - 2);
    return city;
}

std::optional<std::vector<CityRecord>> parseCityTables(const QByteArray &radiation, const QByteArray &monthly)
{
    const std::optional<Table> cities = readCsv(radiation);
    const std::optional<Table> months = readCsv(monthly);
    // The tables are joined by row position, so their row counts must agree.
    if (!cities || !months || cities->rows.size() != months->rows.size())
        return std::nullopt;

    const QStringList cityColumns{u"序号"_s,
                                  u"城市"_s,
                                  u"省区"_s,
                                  u"气象站号"_s,
                                  u"纬度(°N)"_s,
                                  u"经度(°E)"_s,
                                  u"最差月份"_s,
                                  u"经验倾角(°)"_s,
                                  u"经验倾角_年平均峰值日照(h/d)"_s,
                                  u"经验倾角_最差月峰值日照(h/d)"_s,
                                  u"统计年份"_s,
                                  u"备注"_s};
    // at[k] is the column of cityColumns[k]; the row reads below index at by this list's order.
    std::vector<qsizetype> at;
    for (const QString &name : cityColumns) {
        const std::optional<qsizetype> column = cities->column(name);
        if (!column)
            return std::nullopt;
        at.push_back(*column);
    }
    std::array<qsizetype, 12> monthAt{};
    for (int m = 0; m < 12; ++m) {
        const std::optional<qsizetype> column = months->column(QString::number(m + 1) + u"月峰值日照(h/d)"_s);
        if (!column)
            return std::nullopt;
        monthAt[std::size_t(m)] = *column;
    }
    const std::optional<qsizetype> monthNumber = months->column(u"序号"_s);
    const std::optional<qsizetype> monthStation = months->column(u"气象站号"_s);
    if (!monthNumber || !monthStation)
        return std::nullopt;

    std::vector<CityRecord> records;
    for (std::size_t r = 0; r < cities->rows.size(); ++r) {
        const QStringList &row = cities->rows[r];
        const QStringList &monthRow = months->rows[r];
        CityRecord city;
        bool numbered = false;
        // numbered turns false when 序号 is not an integer, which rejects the row below.
        city.number = row[at[0]].toInt(&numbered);
        city.city = row[at[1]];
        city.province = row[at[2]];
        city.stationNumber = row[at[3]];
        const std::optional<double> latitude = decimal(row[at[4]]);
        const std::optional<double> longitude = decimal(row[at[5]]);
        city.worstMonth = row[at[6]];
        city.tilt = row[at[7]];
        city.annualOnTilt = row[at[8]];
        city.worstOnTilt = row[at[9]];
        city.period = row[at[10]];
        city.remark = row[at[11]];
        // The two on-tilt figures are kept as text but must parse. The monthly row must carry the
        // same 序号 text and station number as the city row.
        if (!numbered || !latitude || !longitude || !decimal(city.annualOnTilt) || !decimal(city.worstOnTilt)
            || city.city.isEmpty() || monthRow[*monthNumber] != row[at[0]]
            || monthRow[*monthStation] != city.stationNumber)
            return std::nullopt;
        city.latitude = *latitude;
        city.longitude = *longitude;
        for (std::size_t m = 0; m < 12; ++m) {
            // Each monthly value is kept as written but must parse as a number.
            city.monthlyHorizontal[m] = monthRow[monthAt[m]];
            if (!decimal(city.monthlyHorizontal[m]))
                return std::nullopt;
        }
        records.push_back(std::move(city));
    }
    return records;
}

const std::vector<CityRecord> &cityTable()
{
    // A static local is initialised once, on the first call, and C++ makes that initialisation
    // thread-safe. A parse failure leaves the table empty.
    static const std::vector<CityRecord> table = parseCityTables(
                                                     resource(u":/sites/city_solar_radiation.csv"_s),
                                                     resource(u":/sites/city_monthly_peak_sun_hours.csv"_s))
                                                     .value_or(std::vector<CityRecord>{});
    return table;
}

std::vector<ProvinceGroup> citiesByProvince(const std::vector<CityRecord> &table)
{
    std::vector<ProvinceGroup> groups;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A linear search over the groups so far: a province gets a group at its first row, so
        // groups follow first appearance.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const ProvinceGroup &g) { return g.province == table[i].province; });
        if (group == groups.end())
            group = groups.insert(groups.end(), ProvinceGroup{table[i].province, {}});
        group->cities.push_back(int(i));
    }
    return groups;
}

QString sunBasisName(SunBasis basis)
{
    return basis == SunBasis::WorstMonth ? u"最差月"_s : u"年平均"_s;
}

std::optional<SunBasis> sunBasisNamed(QStringView name)
{
    for (SunBasis basis : {SunBasis::WorstMonth, SunBasis::AnnualMean})
        if (name == sunBasisName(basis))
            return basis;
    return std::nullopt;
}

std::optional<int> cityNamed(const std::vector<CityRecord> &table, QStringView name)
{
    // An exact match on the full city name, brackets included; the first matching row wins.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].city == name)
            return int(i);
    return std::nullopt;
}

DegreesMinutes degreesMinutes(double decimalDegrees)
{
    // 39.8° is 2388′, giving "39" and "48"; 116.083° is 6964.98′, which rounds to 6965, giving
    // "116" and "05".
    const long total = std::lround(decimalDegrees * 60); // [′]
    return {QString::number(total / 60), u"%1"_s.arg(qlonglong(total % 60), 2, 10, QChar(u'0'))};
}

SiteFill siteFill(const CityRecord &city, SunBasis basis)
{
    SiteFill fill;
    // Copied as the table writes it, with no reformatting.
    fill.sunHours = basis == SunBasis::WorstMonth ? city.worstOnTilt : city.annualOnTilt;
    fill.latitude = degreesMinutes(city.latitude);
    fill.longitude = degreesMinutes(city.longitude);
    fill.note = u"参考值："_s + city.station() + u"站 "_s + city.stationNumber + u"，"_s + city.period
                + u"年，"_s + basisText(city, basis) + u"，倾角"_s + city.tilt + u"°"_s;

    QStringList details;
    details << u"水平面各月峰值日照(h/d)："_s;
    QString months;
    for (std::size_t m = 0; m < 12; ++m)
        months += (m == 0 ? u""_s : (m == 6 ? u"\n"_s : u"  "_s)) + QString::number(m + 1) + u"月 "_s
                  + city.monthlyHorizontal[m];
    details << months;
    details << u"经验倾角"_s + city.tilt + u"°：最差月 "_s + city.worstOnTilt + u" h，年平均 "_s
                   + city.annualOnTilt + u" h"_s;
    if (!city.remark.isEmpty())
        details << city.remark;
    // The estimate caveat always comes last, after the optional remark.
    details << caveat;
    fill.details = details.join(u'\n');
    return fill;
}

QStringList siteReportLines(const CityRecord &city, SunBasis basis)
{
    // Three lines with two leading spaces, in the indent the report's parameter lines use.
    return {
        u"  所选城市  "_s + city.city + u"（"_s + city.province + u"，"_s + city.station() + u"站 "_s
            + city.stationNumber + u"，"_s + city.period + u"年）"_s,
        u"  日照与经纬度  取经验倾角"_s + city.tilt + u"°"_s + basisText(city, basis)
            + u"峰值日照及该站经纬度，参考值"_s,
        u"  资料来源  中国太阳辐射日数据集(CDSRD)，模型估算值"_s,
    };
}

} // namespace vantorel
