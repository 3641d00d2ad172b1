// The built-in city sun tables: read as the data files stand, what a pick
// fills for three cities (checked by hand against the tables), the
// degree-minute form, the grouping by province and broken tables.

#include "core/sites/citydata.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using vantorel::CityRecord;
using vantorel::SunBasis;

// Checks the built-in city sun table and the helpers over it. Each slot either reads
// vantorel::cityTable() or feeds hand-made CSV bytes to parseCityTables(), then compares fields
// against values fixed here. findCity() is the shared lookup by exact city name, and pick()
// verifies its result before use. The data-driven slots pair with their _data functions by QTest's
// naming rule. SunBasis is declared a metatype so it can be a column in those data tables and be
// read back with QFETCH.
Q_DECLARE_METATYPE(SunBasis)

namespace {

// Linear scan by exact, whole-string name. It returns a pointer into the vector that cityTable()
// returns by reference, or nullptr when no row matches, so a renamed city makes the callers fail.
const CityRecord *findCity(const QString &name)
{
    for (const CityRecord &city : vantorel::cityTable())
        if (city.city == name)
            return &city;
    return nullptr;
}

// A CRLF-ended header with the twelve column names of the radiation table. brokenTables_data
// builds each case by editing copies of this header and the rows below.
const QByteArray radiationHeader =
    "序号,城市,省区,气象站号,纬度(°N),经度(°E),最差月份,经验倾角(°),经验倾角_年平均峰值日照(h/d),"
    "经验倾角_最差月峰值日照(h/d),统计年份,备注\r\n";
const QByteArray monthlyHeader =
    "序号,城市,气象站号,1月峰值日照(h/d),2月峰值日照(h/d),3月峰值日照(h/d),4月峰值日照(h/d),5月峰值日照(h/d),"
    "6月峰值日照(h/d),7月峰值日照(h/d),8月峰值日照(h/d),9月峰值日照(h/d),10月峰值日照(h/d),11月峰值日照(h/d),"
    "12月峰值日照(h/d)\r\n";
// One 北京 row whose figures match the built-in table (annual 4.26, worst month 3.50). The trailing
// comma leaves the remark field empty.
const QByteArray radiationRow = "1,北京,北京,54511,39.80,116.47,12月,47,4.26,3.50,1981-2010,\r\n";
// The same station 54511 with twelve horizontal monthly values. The last value, 1.92, is December,
// which brokenTables checks as monthlyHorizontal[11].
const QByteArray monthlyRow = "1,北京,54511,2.20,2.95,3.93,4.97,5.61,5.45,4.75,4.49,4.09,3.18,2.31,1.92\r\n";

} // namespace

class TestCityData : public QObject
{
    Q_OBJECT

private slots:
    void builtInTables();
    void worstMonthIsTheDarkestMonth();
    void pick_data();
    void pick();
    void degreesMinutes_data();
    void degreesMinutes();
    void groupedByProvince();
    void brokenTables_data();
    void brokenTables();
    void reportLines();
};

void TestCityData::builtInTables()
{
    const std::vector<CityRecord> &table = vantorel::cityTable();
    QCOMPARE(table.size(), std::size_t(44));
    // Numbers follow position, so index i holds number i + 1. A dropped, doubled or reordered row
    // fails here.
    for (std::size_t i = 0; i < table.size(); ++i)
        QCOMPARE(table[i].number, int(i + 1));
    QCOMPARE(table.front().city, u"北京"_s);
    QCOMPARE(table.back().city, u"日喀则"_s);
    QCOMPARE(table.back().remark, u"青藏高原站：与早期实测资料相比本数据集可能偏低约5%~10%"_s);
}

void TestCityData::worstMonthIsTheDarkestMonth()
{
    // The monthly table joins row for row; its least month is the city
    // table's worst month everywhere (Beijing: December, 1.92 h).
    for (const CityRecord &city : vantorel::cityTable()) {
        std::size_t darkest = 0;
        for (std::size_t m = 1; m < 12; ++m)
            if (city.monthlyHorizontal[m].toDouble() < city.monthlyHorizontal[darkest].toDouble())
                darkest = m;
        // Index m maps to the label m + 1 followed by 月. For example, index 11 gives 12月, which
        // must equal the stored worstMonth text exactly.
        QCOMPARE(QString::number(darkest + 1) + u"月"_s, city.worstMonth);
    }
    QCOMPARE(findCity(u"北京"_s)->worstMonth, u"12月"_s);
    QCOMPARE(findCity(u"北京"_s)->monthlyHorizontal[11], u"1.92"_s);
}

void TestCityData::pick_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<SunBasis>("basis");
    QTest::addColumn<QString>("sunHours");
    QTest::addColumn<QString>("latDeg");
    QTest::addColumn<QString>("latMin");
    QTest::addColumn<QString>("lonDeg");
    QTest::addColumn<QString>("lonMin");
    // Minutes are expected rounded to whole numbers: 28.2 gives "28", 46.8 gives "47" and 13.2
    // gives "13". The note is the full reference sentence, built from station, years, basis and
    // tilt.
    QTest::addColumn<QString>("note");
    // 39.80° = 39°48′, 116.47° = 116°28.2′; 31.40° = 31°24′, 121.45° = 121°27′;
    // 43.78° = 43°46.8′, 87.65° = 87°39′; 26.85° = 26°51′, 100.22° = 100°13.2′.
    QTest::newRow("Beijing, worst month December")
        << u"北京"_s << SunBasis::WorstMonth << u"3.50"_s << u"39"_s << u"48"_s << u"116"_s << u"28"_s
        << u"参考值：北京站 54511，1981-2010年，最差月(12月)，倾角47°"_s;
    QTest::newRow("Beijing, annual mean")
        << u"北京"_s << SunBasis::AnnualMean << u"4.26"_s << u"39"_s << u"48"_s << u"116"_s << u"28"_s
        << u"参考值：北京站 54511，1981-2010年，年平均，倾角47°"_s;
    // The lookup key is the whole name including the station in parentheses.
    QTest::newRow("Shanghai, station Baoshan, worst month January")
        << u"上海(宝山)"_s << SunBasis::WorstMonth << u"2.77"_s << u"31"_s << u"24"_s << u"121"_s << u"27"_s
        << u"参考值：宝山站 58362，1981-2010年，最差月(1月)，倾角39°"_s;
    QTest::newRow("Urumqi, worst month December")
        << u"乌鲁木齐"_s << SunBasis::WorstMonth << u"1.99"_s << u"43"_s << u"47"_s << u"87"_s << u"39"_s
        << u"参考值：乌鲁木齐站 51463，1981-2010年，最差月(12月)，倾角56°"_s;
    // This row asks for AnnualMean, so sunHours is the table's annual figure at the empirical
    // tilt, not the worst-month one.
    QTest::newRow("Lijiang, worst month September, annual")
        << u"丽江"_s << SunBasis::AnnualMean << u"4.89"_s << u"26"_s << u"51"_s << u"100"_s << u"13"_s
        << u"参考值：丽江站 56651，1981-2010年，年平均，倾角34°"_s;
}

void TestCityData::pick()
{
    QFETCH(QString, city);
    QFETCH(SunBasis, basis);
    QFETCH(QString, sunHours);
    QFETCH(QString, latDeg);
    QFETCH(QString, latMin);
    QFETCH(QString, lonDeg);
    QFETCH(QString, lonMin);
    QFETCH(QString, note);

    // QVERIFY stops the slot on a missing city before the dereference below.
    const CityRecord *record = findCity(city);
    QVERIFY(record);
    const vantorel::SiteFill fill = vantorel::siteFill(*record, basis);
    // Compared as strings, so the stored formatting matters: for example, "3.50" would not match
    // "3.5".
    QCOMPARE(fill.sunHours, sunHours);
    QCOMPARE(fill.latitude.degrees, latDeg);
    QCOMPARE(fill.latitude.minutes, latMin);
    QCOMPARE(fill.longitude.degrees, lonDeg);
    QCOMPARE(fill.longitude.minutes, lonMin);
    QCOMPARE(fill.note, note);
    QVERIFY(fill.details.contains(u"模型估算值"_s));
}

void TestCityData::degreesMinutes_data()
{
    QTest::addColumn<double>("decimal");
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("minutes");
    QTest::newRow("whole degrees") << 20.0 << u"20"_s << u"00"_s;
    // 0.08 × 60 = 4.8 minutes, rounded to 5 and padded to "05".
    QTest::newRow("one-digit minutes keep two digits") << 26.08 << u"26"_s << u"05"_s;
    QTest::newRow("rounds down") << 116.47 << u"116"_s << u"28"_s;
    QTest::newRow("rounds up") << 43.78 << u"43"_s << u"47"_s;
    // 0.995 × 60 = 59.7, which rounds to 60 minutes. That carries into 40 degrees with "00"
    // minutes.
    QTest::newRow("60 minutes carry into the degrees") << 39.995 << u"40"_s << u"00"_s;
}

void TestCityData::degreesMinutes()
{
    QFETCH(double, decimal);
    QFETCH(QString, degrees);
    QFETCH(QString, minutes);
    const vantorel::DegreesMinutes dm = vantorel::degreesMinutes(decimal);
    QCOMPARE(dm.degrees, degrees);
    QCOMPARE(dm.minutes, minutes);
}

void TestCityData::groupedByProvince()
{
    const std::vector<CityRecord> &table = vantorel::cityTable();
    const std::vector<vantorel::ProvinceGroup> groups = vantorel::citiesByProvince(table);
    // The groups run from 北京 to 新疆. The inner loop checks that every index a group holds points at
    // a row of that province, and the count checks that the group sizes add up to the table size.
    QCOMPARE(groups.size(), std::size_t(31));
    QCOMPARE(groups.front().province, u"北京"_s);
    QCOMPARE(groups.back().province, u"新疆"_s);
    std::size_t count = 0;
    for (const auto &group : groups) {
        count += group.cities.size();
        for (int i : group.cities)
            QCOMPARE(table[std::size_t(i)].province, group.province);
    }
    QCOMPARE(count, table.size());
    const auto heilongjiang = std::find_if(groups.begin(), groups.end(),
                                           [](const auto &g) { return g.province == u"黑龙江"_s; });
    QVERIFY(heilongjiang != groups.end());
    QStringList cities;
    for (int i : heilongjiang->cities)
        cities << table[std::size_t(i)].city;
    // QStringList comparison is order-sensitive, so the indices must list 哈尔滨 before 漠河.
    QCOMPARE(cities, (QStringList{u"哈尔滨"_s, u"漠河"_s}));
}

void TestCityData::brokenTables_data()
{
    QTest::addColumn<QByteArray>("radiation");
    QTest::addColumn<QByteArray>("monthly");
    QTest::addColumn<bool>("reads");
    QTest::newRow("well formed, CR LF") << radiationHeader + radiationRow << monthlyHeader + monthlyRow << true;
    QByteArray lf = radiationHeader + radiationRow;
    // Only the line ends change; the parser must read both CRLF and LF.
    lf.replace("\r\n", "\n");
    QTest::newRow("LF line ends") << lf << monthlyHeader + monthlyRow << true;
    QTest::newRow("empty") << QByteArray() << QByteArray() << false;
    QByteArray missing = radiationHeader;
    // Renaming one header column means that column cannot be found, so the whole read fails.
    missing.replace("经验倾角_最差月峰值日照(h/d)", "其他");
    QTest::newRow("a column missing") << missing + radiationRow << monthlyHeader + monthlyRow << false;
    QTest::newRow("a short row") << radiationHeader + "1,北京,北京\r\n" << monthlyHeader + monthlyRow << false;
    // A value with a non-numeric prefix in the worst-month field must fail the read rather than be
    // cut down to a number.
    QTest::newRow("not a number") << radiationHeader + QByteArray(radiationRow).replace("3.50", "约3.5")
                                  << monthlyHeader + monthlyRow << false;
    // The monthly row carries a different station number from the radiation row it is paired with.
    QTest::newRow("monthly row of another station")
        << radiationHeader + radiationRow << monthlyHeader + QByteArray(monthlyRow).replace("54511", "54527")
        << false;
    // A monthly header with no rows leaves the radiation row without a partner.
    QTest::newRow("monthly table shorter") << radiationHeader + radiationRow << monthlyHeader << false;
}

void TestCityData::brokenTables()
{
    QFETCH(QByteArray, radiation);
    QFETCH(QByteArray, monthly);
    QFETCH(bool, reads);
    // Returns an optional that holds no table on any failure. When a table is read, the test
    // expects the single row with its worst-on-tilt figure and its December value.
    const auto table = vantorel::parseCityTables(radiation, monthly);
    QCOMPARE(table.has_value(), reads);
    if (reads) {
        QCOMPARE(table->size(), std::size_t(1));
        QCOMPARE(table->front().worstOnTilt, u"3.50"_s);
        QCOMPARE(table->front().monthlyHorizontal[11], u"1.92"_s);
    }
}

void TestCityData::reportLines()
{
    // Three lines for the picked site: the city with province, station and years; the basis with
    // tilt and month; and a data-source line that names the CDSRD set.
    const QStringList lines = vantorel::siteReportLines(*findCity(u"西安(泾河)"_s), SunBasis::WorstMonth);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], u"  所选城市  西安(泾河)（陕西，泾河站 57131，2005-2017年）"_s);
    QCOMPARE(lines[1], u"  日照与经纬度  取经验倾角42°最差月(1月)峰值日照及该站经纬度，参考值"_s);
    QVERIFY(lines[2].contains(u"CDSRD"_s));
}

// No application object is created; these slots need no event loop.
QTEST_APPLESS_MAIN(TestCityData)
#include "tst_citydata.moc"
