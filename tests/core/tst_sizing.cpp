// The equipment sizing as a pure function: every press of "计   算" as one
// row (worked sites, band edges, latitude bands, range messages and
// failures), the hint's wording, and the report's variant.

#include "core/sizing/catalogue.h"
#include "core/sizing/sizing.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using vantorel::SizingFields;
using vantorel::SizingMode;
using vantorel::SizingOutcome;

namespace {

// Every sizeEquipment call in this file passes this locale, so the expected texts below, such as
// "242.9412" or "38.50", are compared as produced under zh_CN.
const QLocale zhCN(u"zh_CN"_s);

// The range messages exactly as sizeEquipment returns them in out.messages, leading spaces and the
// lamp-power line's \r\n included. The message lists are compared whole with QCOMPARE, so any
// change in spacing, wording or order fails press().
const QString lampPower = u"    光源功率不在计算范围内\r\n"_s;
const QString moduleRange = u"       太阳能电池功率超出计算范围！重新选择设计参数："_s;
const QString batteryRange = u"       蓄电池功率超出计算范围！重新选择设计参数："_s;

// W, V, H, h, d, T, then latitude from (° ′) and to (° ′), as typed.
QStringList site(const QStringList &design, const QStringList &latitude = {})
{
    // Pads the design to six entries and the latitude to four with empty strings, so the result
    // always has the ten entries fieldsOf reads. For example, site({"60", "12"}) gives "60", "12",
    // then four empty design fields and four empty latitude fields. A longer list is cut to six by
    // resize.
    QStringList texts = design;
    texts.resize(6);
    QStringList lat = latitude;
    lat.resize(4);
    return texts + lat;
}

// Maps the ten texts by position onto SizingFields' W, V, H, h, d, T and the four latitude fields.
// It needs at least ten entries, which site always supplies.
SizingFields fieldsOf(const QStringList &t)
{
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]};
}

// A site's fields with the choices: the battery type, the schedule's eight
// fields (hours, percent, step by step) and the catalogue choice.
SizingFields withChoices(const QStringList &t, const QString &battery, const QStringList &schedule,
                         const QString &catalogue)
{
    // The battery, schedule and catalogue fields are set by name after the positional ten. The
    // schedule is padded to eight so that missing steps stay empty strings. For example, {"10",
    // "100"} gives step 1 as 10 h at 100 % and leaves steps 2–4 empty.
    SizingFields f = fieldsOf(t);
    f.batteryType = battery;
    QStringList steps = schedule;
    steps.resize(8);
    f.dimmingHours1 = steps[0];
    f.dimmingPercent1 = steps[1];
    f.dimmingHours2 = steps[2];
    f.dimmingPercent2 = steps[3];
    f.dimmingHours3 = steps[4];
    f.dimmingPercent3 = steps[5];
    f.dimmingHours4 = steps[6];
    f.dimmingPercent4 = steps[7];
    f.catalogueParts = catalogue;
    return f;
}

// "count×size" of a choice, empty when it is not made.
template <typename Count, typename Size>
QString choice(const std::optional<Count> &count, const std::optional<Size> &size)
{
    // An unset count or size gives an empty string, which is how the data rows write "no choice".
    // A count and size that are set but zero still print, as "1×0", so a zero choice and no choice
    // stay distinct in the expected columns.
    if (!count || !size)
        return {};
    return u"%1×%2"_s.arg(*count).arg(*size);
}

} // namespace

// Each slot ending in _data fills a table that QtTest runs through its partner slot row by row.
// The rows are read with QFETCH in the column order declared there.
class TestSizing : public QObject
{
    Q_OBJECT

private slots:
    void press_data();
    void press();
    void workedSiteQuantities_data();
    void workedSiteQuantities();
    void bandEdges_data();
    void bandEdges();
    void hintWording_data();
    void hintWording();
    void hintTilt_data();
    void hintTilt();
    void report_data();
    void report();
    void choices_data();
    void choices();
    void refusals_data();
    void refusals();
    void catalogueRule_data();
    void catalogueRule();
};

// text7 and text8 are the shown module-power and battery-capacity texts. Failed rows expect all of
// them empty. Rows with messages still expect the other values, because a range message does not
// stop the press.
void TestSizing::press_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("text7");
    QTest::addColumn<QString>("text8");
    QTest::addColumn<QString>("modules");   // nm×pm
    QTest::addColumn<QString>("batteries"); // nb×cb
    QTest::addColumn<QString>("tilt");      // β

    const QStringList none;
    // Latitude 30°00′ to 30°00′, mean 30, which lies in the 26–40 band. That is why every at30 row
    // expects a tilt of 30 + 7.5 = 37.5.
    const QStringList at30 = {u"30"_s, u"0"_s, u"30"_s, u"0"_s};

    // Worked sites.
    QTest::newRow("40W 12V site") << site({u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s},
                                          {u"30"_s, u"30"_s, u"31"_s, u"30"_s})
                                  << none << false << u"242.9412"_s << u"195.5556"_s << u"1×243"_s << u"1×196"_s
                                  << u"38.5"_s;
    // Latitude 38° to 40° gives φ = 39 and β = 39 + 7.5 = 46.5. P = 397.2614 lies in the 270–540
    // band, so there are 2 modules of 397.26 ÷ 2 = 198.63, printed as 199. C = 264 lies in the
    // 250–500 band, so there are 2 groups of 132.
    QTest::newRow("60W 24V site") << site({u"60"_s, u"24"_s, u"12"_s, u"4.5"_s, u"5"_s, u"20"_s},
                                          {u"38"_s, u"00"_s, u"40"_s, u"00"_s})
                                  << none << false << u"397.2614"_s << u"264"_s << u"2×199"_s << u"2×132"_s
                                  << u"46.5"_s;
    // φ = 25.5 rounds to 26 for the band choice, but the tilt adds 7.5 to the unrounded 25.5,
    // giving 33. P = 2371.3 lies in the 2160–2430 band, giving 8 modules of 296. C = 1760 gives 8
    // groups of 220.
    QTest::newRow("200W 12V site, latitude 25.5 rounds into the 26-40 band: 25.5 + 7.5")
        << site({u"200"_s, u"12"_s, u"12"_s, u"3"_s, u"5"_s, u"10"_s}, {u"25"_s, u"30"_s, u"25"_s, u"30"_s})
        << none << false << u"2371.3072"_s << u"1760"_s << u"8×296"_s << u"8×220"_s << u"33"_s;
    // P = 3556.96 exceeds 2700, so the module range message appears and there is no module choice.
    // W = 300 is not above the lamp-power limit, so no lamp message appears. C = 1320 still yields
    // 6 groups of 220.
    QTest::newRow("300W 24V site: module range, 300 W is no lamp-power warning")
        << site({u"300"_s, u"24"_s, u"12"_s, u"3"_s, u"5"_s, u"10"_s}, at30) << QStringList{moduleRange}
        << false << u"3556.9608"_s << u"1320"_s << QString() << u"6×220"_s << u"37.5"_s;
    // φ = 55 takes +17.5, giving 72.5. P = 1175.53 lies in the 1080–1350 band, giving 5 modules of
    // 235. C = 704 lies in the 500–750 band, giving 3 groups of 234.67, printed as 235.
    QTest::newRow("120W 24V site at 55°: the last latitude band wins")
        << site({u"120"_s, u"24"_s, u"12"_s, u"3.5"_s, u"7"_s, u"15"_s}, {u"55"_s, u"00"_s, u"55"_s, u"00"_s})
        << none << false << u"1175.5294"_s << u"704"_s << u"5×235"_s << u"3×235"_s << u"72.5"_s;

    // Module band edges: inputs whose left-to-right evaluation lands exactly
    // on the edge.
    QTest::newRow("P exactly 270: one module")
        << site({u"27"_s, u"12"_s, u"17"_s, u"4.13"_s, u"3"_s, u"15"_s}, at30) << none << false << u"270"_s
        << u"224.4"_s << u"1×270"_s << u"1×224"_s << u"37.5"_s;
    // Here P sits just above 270 but is shown as "270" at four decimals. The module count follows
    // the unrounded value, so the row expects two modules of 135.
    QTest::newRow("P just above 270: two modules")
        << site({u"19"_s, u"12"_s, u"20"_s, u"2.93"_s, u"0"_s, u"20"_s}, at30) << none << false << u"270"_s
        << u"46.4444"_s << u"2×135"_s << u"1×46"_s << u"37.5"_s;
    // The seven-module band runs from 1620 to 2160, so 1900 falls inside it. The row expects 7
    // modules of 1900 ÷ 7 = 271.4, printed as 271.
    QTest::newRow("P exactly 1900: seven modules, not six")
        << site({u"68"_s, u"12"_s, u"22.5"_s, u"2.35"_s, u"3"_s, u"7"_s}, at30) << none << false << u"1900"_s
        << u"748"_s << u"7×271"_s << u"3×249"_s << u"37.5"_s;
    QTest::newRow("P exactly 2000: seven modules")
        << site({u"51"_s, u"12"_s, u"22.5"_s, u"4.83"_s, u"3"_s, u"1"_s}, at30) << none << false << u"2000"_s
        << u"561"_s << u"7×286"_s << u"3×187"_s << u"37.5"_s;
    // 2160 ÷ 7 = 308.57, printed as 309. C = 1795.2 lies in the 1750–2000 band, giving 8 groups of
    // 224.4, printed as 224.
    QTest::newRow("P exactly 2160: top of the wide seven-module band")
        << site({u"153"_s, u"12"_s, u"24"_s, u"4.13"_s, u"3"_s, u"15"_s}, at30) << none << false << u"2160"_s
        << u"1795.2"_s << u"7×309"_s << u"8×224"_s << u"37.5"_s;
    QTest::newRow("P exactly 2700: nine modules, no message")
        << site({u"153"_s, u"12"_s, u"13.5"_s, u"6.44"_s, u"3"_s, u"1"_s}, at30) << none << false << u"2700"_s
        << u"1009.8"_s << u"9×300"_s << u"5×202"_s << u"37.5"_s;
    // These two land a hair above the edge only in the written order; grouping
    // the divisors of I1 or multiplying Vm out gives exactly 1350 and 2700.
    QTest::newRow("P a hair above 1350 in the written order: six modules")
        << site({u"102"_s, u"12"_s, u"22.5"_s, u"4.13"_s, u"3"_s, u"15"_s}, at30) << none << false << u"1350"_s
        << u"1122"_s << u"6×225"_s << u"5×224"_s << u"37.5"_s;
    // The shown text is rounded to "2700", but the value behind it exceeds the top band. The row
    // therefore expects the module range message and no module choice, while batteries are still
    // chosen.
    QTest::newRow("P a hair above 2700 in the written order: module range, though shown as 2700")
        << site({u"204"_s, u"12"_s, u"22.5"_s, u"4.13"_s, u"3"_s, u"15"_s}, at30) << QStringList{moduleRange}
        << false << u"2700"_s << u"2244"_s << QString() << u"9×249"_s << u"37.5"_s;

    // Battery band edges.
    QTest::newRow("C exactly 250: one group")
        << site({u"150"_s, u"12"_s, u"13.636363636363635"_s, u"4"_s, u"0"_s, u"10"_s}, at30) << none << false
        << u"1105.5941"_s << u"250"_s << u"5×221"_s << u"1×250"_s << u"37.5"_s;
    // 325 Ah lies in the 250–500 band, giving two groups. The row expects 325 ÷ 2 = 162.5 to be
    // printed as 162, rounding half to even.
    QTest::newRow("C 325: two groups, 162.5 rounds to the even 162")
        << site({u"150"_s, u"12"_s, u"17.727272727272727"_s, u"4"_s, u"0"_s, u"10"_s}, at30) << none << false
        << u"1437.2723"_s << u"325"_s << u"6×240"_s << u"2×162"_s << u"37.5"_s;
    QTest::newRow("C 2420: ten groups, the last band")
        << site({u"150"_s, u"12"_s, u"12"_s, u"6"_s, u"10"_s, u"30"_s}, at30) << none << false << u"776.9485"_s
        << u"2420"_s << u"3×259"_s << u"10×242"_s << u"37.5"_s;
    // C = 2933.33 exceeds ten groups of 250, so the battery range message appears and there is no
    // battery choice. The module choice of 7×290 stands.
    QTest::newRow("C above 2500: battery range, no battery choice")
        << site({u"200"_s, u"12"_s, u"12"_s, u"3"_s, u"9"_s, u"30"_s}, at30) << QStringList{batteryRange}
        << false << u"2029.085"_s << u"2933.3333"_s << u"7×290"_s << QString() << u"37.5"_s;

    // Latitude bands, on the 40 W site.
    const QStringList lamp40 = {u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s};
    // Every latitude row reuses the 40 W site, so the shown texts and both choices stay fixed and
    // only the expected tilt changes.
    const auto latitudeRow = [&](const char *name, const QStringList &latitude, const QString &tilt) {
        QTest::newRow(name) << site(lamp40, latitude) << none << false << u"242.9412"_s << u"195.5556"_s
                            << u"1×243"_s << u"1×196"_s << tilt;
    };
    latitudeRow("mean latitude 25: tilt equals latitude", {u"25"_s, u"0"_s, u"25"_s, u"0"_s}, u"25"_s);
    latitudeRow("mean latitude 25.5: rounded up to 26, plus 7.5", {u"25"_s, u"30"_s, u"25"_s, u"30"_s},
                u"33"_s);
    // 29.4′ is 0.49°, so φ = 25.49. The row expects this to stay in the lowest band, with the tilt
    // equal to φ itself.
    latitudeRow("mean latitude 25.49: rounded down to 25, equals latitude",
                {u"25"_s, u"29.4"_s, u"25"_s, u"29.4"_s}, u"25.49"_s);
    latitudeRow("mean latitude 26: plus 7.5", {u"26"_s, u"0"_s, u"26"_s, u"0"_s}, u"33.5"_s);
    latitudeRow("mean latitude 40: plus 7.5", {u"40"_s, u"0"_s, u"40"_s, u"0"_s}, u"47.5"_s);
    latitudeRow("mean latitude 40.5: rounded up to 41, plus 12.5", {u"40"_s, u"30"_s, u"40"_s, u"30"_s},
                u"53"_s);
    // 36′ is 0.6°, so φ = 54.6. This row expects 54.6 + 12.5 = 67.1, while the row for exactly 55
    // below expects the +17.5 band.
    latitudeRow("mean latitude 54.6: in the 41-55 band as before, plus 12.5",
                {u"54"_s, u"36"_s, u"54"_s, u"36"_s}, u"67.1"_s);
    latitudeRow("mean latitude 41: plus 12.5", {u"41"_s, u"0"_s, u"41"_s, u"0"_s}, u"53.5"_s);
    latitudeRow("mean latitude 55: plus 17.5 replaces plus 12.5", {u"55"_s, u"0"_s, u"55"_s, u"0"_s},
                u"72.5"_s);
    latitudeRow("negative mean latitude: no tilt", {u"-10"_s, u"0"_s, u"-10"_s, u"0"_s}, QString());
    // With the second bound empty, the mean is (30 + 0) ÷ 2 = 15. That lies in the lowest band, so
    // β = 15.
    latitudeRow("second bound empty halves the latitude", {u"30"_s, u"00"_s, QString(), QString()}, u"15"_s);
    // φ is the mean of 30°15′ = 30.25 and 31°20′ = 31.333, which is 30.79. Adding 7.5 gives
    // 38.2917, compared here as "38.29".
    latitudeRow("minutes of both bounds count", {u"30"_s, u"15"_s, u"31"_s, u"20"_s}, u"38.29"_s);

    // Range messages: they inform and the press goes on.
    QTest::newRow("W above 300: message, shown values 0, choices still made")
        << site({u"320"_s, u"24"_s, u"4"_s, u"4.5"_s, u"2"_s, u"20"_s}, at30) << QStringList{lampPower} << false
        << u"0"_s << u"0"_s << u"3×213"_s << u"1×235"_s << u"37.5"_s;
    QTest::newRow("all three range messages in step order")
        << site({u"400"_s, u"24"_s, u"12"_s, u"3"_s, u"8"_s, u"10"_s}, at30)
        << QStringList{lampPower, moduleRange, batteryRange} << false << u"0"_s << u"0"_s << QString()
        << QString() << u"37.5"_s;
    // This row expects P = 0, shown as "0", and a module choice of 1×0. press() then checks that
    // the hint says P = 0 Wp in place of a module line.
    QTest::newRow("V of 36: no module voltage, P = 0 gives no module choice, no message")
        << site({u"60"_s, u"36"_s, u"12"_s, u"4"_s, u"3"_s, u"15"_s}, at30) << none << false << u"0"_s
        << u"117.3333"_s << u"1×0"_s << u"1×117"_s << u"37.5"_s;

    // Failures: the press ends with no result.
    QTest::newRow("cleared fields: h and T empty") << site({u"60"_s, u"12"_s}) << none << true << QString()
                                                   << QString() << QString() << QString() << QString();
    QTest::newRow("Text4 filled, Text6 empty")
        << site({u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, QString()}, at30) << none << true << QString()
        << QString() << QString() << QString() << QString();
    QTest::newRow("V of 0") << site({u"40"_s, u"0"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s}, at30) << none << true
                            << QString() << QString() << QString() << QString() << QString();
    QTest::newRow("all fields empty: 0/0 is a failure too")
        << site({}) << none << true << QString() << QString() << QString() << QString() << QString();
    QTest::newRow("module power beyond the currency range, before any message")
        << site({u"1e16"_s, u"12"_s, u"1"_s, u"1"_s, u"0"_s, u"1"_s}, at30) << none << true << QString()
        << QString() << QString() << QString() << QString();
    // The lamp-power message is raised before the failure and stays in out.messages, so a failed
    // press can still carry messages.
    QTest::newRow("per-module power below -32768 after the lamp-power message")
        << site({u"400"_s, u"24"_s, u"-48"_s, u"1"_s, u"0"_s, u"1"_s}, at30) << QStringList{lampPower} << true
        << QString() << QString() << QString() << QString() << QString();
    QTest::newRow("overflowing inputs fail instead of running on as infinity")
        << site({u"1e200"_s, u"12"_s, u"1e200"_s, u"4"_s, u"3"_s, u"15"_s}, at30) << none << true << QString()
        << QString() << QString() << QString() << QString();
    // A latitude beyond a double fails the tilt, however its exponent is written.
    for (const char *latitude : {"1e400", "11e9223372036854775807"})
        QTest::newRow(qPrintable(u"latitude "_s + QLatin1StringView(latitude)))
            << site(lamp40, {QString::fromLatin1(latitude), u"0"_s, u"30"_s, u"0"_s}) << none << true
            << QString() << QString() << QString() << QString() << QString();
}

void TestSizing::press()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, messages);
    QFETCH(bool, failed);
    QFETCH(QString, text7);
    QFETCH(QString, text8);
    QFETCH(QString, modules);
    QFETCH(QString, batteries);
    QFETCH(QString, tilt);

    // Screen mode is the one that produces range messages and the formatted hint. report() uses
    // Report mode on its own rows.
    const SizingOutcome out = vantorel::sizeEquipment(fieldsOf(fields), SizingMode::Screen, zhCN);
    QCOMPARE(out.messages, messages);
    QCOMPARE(out.failed, failed);
    QCOMPARE(out.modulePowerText, text7);
    QCOMPARE(out.batteryCapacityText, text8);
    // A failed press has no choices or tilt worth comparing; the only remaining check is that no
    // hint was written.
    if (failed) {
        QVERIFY(out.hint.isEmpty());
        return;
    }
    QCOMPARE(choice(out.nm, out.pm), modules);
    QCOMPARE(choice(out.nb, out.cb), batteries);
    // The hint writes the tilt column's β with two decimals.
    QCOMPARE(out.beta.has_value(), !tilt.isEmpty());
    QCOMPARE(out.hint.contains(u"倾角"_s), !tilt.isEmpty());
    if (!tilt.isEmpty())
        QVERIFY2(out.hint.endsWith(u"倾角: %1 度"_s.arg(tilt.toDouble(), 0, 'f', 2)), qPrintable(out.hint));
    // A choice of 0 Wp or 0 Ah is no conclusion: the hint says why instead.
    const bool moduleChosen = !modules.isEmpty() && !modules.endsWith(u"×0"_s);
    const bool batteryChosen = !batteries.isEmpty() && !batteries.endsWith(u"×0"_s);
    QCOMPARE(out.hint.contains(u"块功率为"_s), moduleChosen);
    QCOMPARE(out.hint.contains(u"电池组成"_s), batteryChosen);
    QCOMPARE(out.hint.contains(u"太阳能电池组件：无法判断（P = 0 Wp）"_s), modules.endsWith(u"×0"_s));
}

// Expected values are written to two decimals and compared within 0.005. For example, Q = 40 × 10
// ÷ 12 = 33.33, and φ = (30.5 + 31.5) ÷ 2 = 31.
void TestSizing::workedSiteQuantities_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<double>>("expected"); // Q, I1, C, I2, P, φ, β

    QTest::newRow("40W 12V site") << site({u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s},
                                          {u"30"_s, u"30"_s, u"31"_s, u"30"_s})
                                  << QList<double>{33.33, 11.44, 195.56, 2.44, 242.94, 31, 38.5};
    QTest::newRow("60W 24V site") << site({u"60"_s, u"24"_s, u"12"_s, u"4.5"_s, u"5"_s, u"20"_s},
                                          {u"38"_s, u"00"_s, u"40"_s, u"00"_s})
                                  << QList<double>{30, 9.15, 264, 2.2, 397.26, 39, 46.5};
}

void TestSizing::workedSiteQuantities()
{
    QFETCH(QStringList, fields);
    QFETCH(QList<double>, expected);

    const SizingOutcome out = vantorel::sizeEquipment(fieldsOf(fields), SizingMode::Screen, zhCN);
    // The order here must match the expected column's order of Q, I1, C, I2, P, φ, β. A mismatch
    // would compare the wrong quantities without any error from the list itself.
    const QList<std::optional<double>> actual{out.Q, out.I1, out.C, out.I2, out.P, out.phi, out.beta};
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QVERIFY(actual[i].has_value());
        QVERIFY2(qAbs(*actual[i] - expected[i]) < 0.005,
                 qPrintable(u"quantity %1: %2, expected %3"_s.arg(i).arg(*actual[i]).arg(expected[i])));
    }
}

// The module bands are 270 Wp wide up to 1620, then one wide band up to 2160 for seven modules,
// then 270 wide again up to 2700 for nine. Battery bands are 250 Ah per group up to ten groups. A
// count of 0 marks a value beyond the last band.
void TestSizing::bandEdges_data()
{
    QTest::addColumn<bool>("modules"); // else battery groups
    QTest::addColumn<double>("value"); // P [Wp] or C [Ah]
    QTest::addColumn<int>("count");    // 0: beyond the last band

    // Every upper edge lies inside its band; a little above it is the next.
    const QList<std::pair<double, int>> moduleEdges{{270, 1},  {540, 2},  {810, 3},  {1080, 4}, {1350, 5},
                                                    {1620, 6}, {2160, 7}, {2430, 8}, {2700, 9}};
    for (const auto &[edge, count] : moduleEdges) {
        QTest::addRow("P %g", edge) << true << edge << count;
        // Just above the top edge there is no next band, so the expected count becomes 0, which
        // bandEdges reads as no value.
        QTest::addRow("P %g + 0.01", edge) << true << edge + 0.01 << (count == 9 ? 0 : count + 1);
    }
    QTest::newRow("P 1900: inside the wide seven-module band") << true << 1900.0 << 7;
    // Zero is not below the first band: both P 0 and C 0 still give one module or one group.
    QTest::newRow("P 0") << true << 0.0 << 1;
    for (int count = 1; count <= 10; ++count) {
        const double edge = 250.0 * count;
        QTest::addRow("C %g", edge) << false << edge << count;
        QTest::addRow("C %g + 0.01", edge) << false << edge + 0.01 << (count == 10 ? 0 : count + 1);
    }
    QTest::newRow("C 0") << false << 0.0 << 1;
}

void TestSizing::bandEdges()
{
    QFETCH(bool, modules);
    QFETCH(double, value);
    QFETCH(int, count);
    const std::optional<int> band = modules ? vantorel::moduleCount(value) : vantorel::batteryGroupCount(value);
    // value_or(0) makes "beyond the last band", an empty optional, comparable with the count
    // column's 0.
    QCOMPARE(band.value_or(0), count);
}

// The hint has one line per choice that was made, joined by "\n", and the tilt line comes last. A
// missing choice drops its line. With nothing chosen and no tilt, the hint is the empty string.
void TestSizing::hintWording_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("hint");

    QTest::newRow("all three choices")
        << site({u"60"_s, u"24"_s, u"12"_s, u"4.5"_s, u"5"_s, u"20"_s}, {u"38"_s, u"00"_s, u"40"_s, u"00"_s})
        << u"选取2块功率为 199 Wp的太阳能电池组件\n选取2组24V/132Ah电池组成电池组件\n太阳能电池板倾角: 46.50 度"_s;
    QTest::newRow("no module choice above 2700 Wp")
        << site({u"300"_s, u"24"_s, u"12"_s, u"3"_s, u"5"_s, u"10"_s}, {u"30"_s, u"0"_s, u"30"_s, u"0"_s})
        << u"选取6组24V/220Ah电池组成电池组件\n太阳能电池板倾角: 37.50 度"_s;
    QTest::newRow("no battery choice above 2500 Ah")
        << site({u"200"_s, u"12"_s, u"12"_s, u"3"_s, u"9"_s, u"30"_s}, {u"30"_s, u"0"_s, u"30"_s, u"0"_s})
        << u"选取7块功率为 290 Wp的太阳能电池组件\n太阳能电池板倾角: 37.50 度"_s;
    // A mean latitude of −1 gives no β, so the hint ends after the battery line with no tilt line.
    QTest::newRow("no tilt below latitude 0")
        << site({u"200"_s, u"12"_s, u"12"_s, u"3"_s, u"5"_s, u"10"_s}, {u"-1"_s, u"0"_s, u"-1"_s, u"0"_s})
        << u"选取8块功率为 296 Wp的太阳能电池组件\n选取8组12V/220Ah电池组成电池组件"_s;
    QTest::newRow("nothing to choose")
        << site({u"400"_s, u"24"_s, u"12"_s, u"3"_s, u"8"_s, u"10"_s}, {u"-1"_s, u"0"_s, u"-1"_s, u"0"_s})
        << QString();
    QTest::newRow("tilt to two decimals")
        << site({u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s}, {u"30"_s, u"15"_s, u"31"_s, u"20"_s})
        << u"选取1块功率为 243 Wp的太阳能电池组件\n选取1组12V/196Ah电池组成电池组件\n太阳能电池板倾角: 38.29 度"_s;
}

// Both bounds are the same, so φ equals that bound. For example, 1°0.3′ = 1.005°, and β = φ in the
// lowest band.
void TestSizing::hintTilt_data()
{
    QTest::addColumn<QStringList>("latitude"); // the same bound twice, so φ is that bound
    QTest::addColumn<QString>("tilt");

    // β halfway between two hundredths rounds away from zero in decimal, as
    // the report writes it, where a binary rounding would go down.
    QTest::newRow("β 1.005 (φ 1°00.3′)") << QStringList{u"1"_s, u"0.3"_s, u"1"_s, u"0.3"_s} << u"1.01"_s;
    // 20°16.5′ = 20.275°, which lies below 25, so β = 20.275 and is written as "20.28".
    QTest::newRow("β 20.275 (φ 20°16.5′)") << QStringList{u"20"_s, u"16.5"_s, u"20"_s, u"16.5"_s} << u"20.28"_s;
    // 33°10.5′ = 33.175°, and adding 7.5 gives β = 40.675, written as "40.68".
    QTest::newRow("β 40.675 (φ 33°10.5′ + 7.5)")
        << QStringList{u"33"_s, u"10.5"_s, u"33"_s, u"10.5"_s} << u"40.68"_s;
    QTest::newRow("β 0: two zeros") << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s} << u"0.00"_s;
}

void TestSizing::hintTilt()
{
    QFETCH(QStringList, latitude);
    QFETCH(QString, tilt);
    const SizingOutcome out = vantorel::sizeEquipment(
        fieldsOf(site({u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s}, latitude)), SizingMode::Screen,
        zhCN);
    // The leading "\n" makes sure the tilt is its own last line and follows the choice lines.
    QVERIFY2(out.hint.endsWith(u"\n太阳能电池板倾角: %1 度"_s.arg(tilt)), qPrintable(out.hint));
}

void TestSizing::hintWording()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, hint);
    QCOMPARE(vantorel::sizeEquipment(fieldsOf(fields), SizingMode::Screen, zhCN).hint, hint);
}

// In Report mode, unset quantities are listed by name in the order report() builds its isSet list.
// The betaText column is the report's full-precision tilt text.
void TestSizing::report_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("unset"); // quantities the report leaves unset
    QTest::addColumn<QString>("modules");
    QTest::addColumn<QString>("batteries");
    QTest::addColumn<QString>("betaText");

    QTest::newRow("all fields empty: zeros, and no tilt without a latitude")
        << site({}) << QStringList{u"Vm"_s, u"Q"_s, u"I1"_s, u"I2"_s, u"beta"_s} << u"1×0"_s << u"1×0"_s
        << QString();
    // This row holds the same site and results as the screen rows, with every quantity set.
    QTest::newRow("60W 24V site as on screen")
        << site({u"60"_s, u"24"_s, u"12"_s, u"4.5"_s, u"5"_s, u"20"_s}, {u"38"_s, u"00"_s, u"40"_s, u"00"_s})
        << QStringList{} << u"2×199"_s << u"2×132"_s << u"46.5"_s;
    // W = 400 raises no lamp-power limit in Report mode. P and C out of range leave both choices
    // unset, while β = 25 is still given.
    QTest::newRow("no lamp-power limit, module range leaves nm and pm unset")
        << site({u"400"_s, u"24"_s, u"12"_s, u"3"_s, u"8"_s, u"10"_s}, {u"25"_s, u"0"_s, u"25"_s, u"0"_s})
        << QStringList{u"nm"_s, u"pm"_s, u"nb"_s, u"cb"_s} << QString() << QString() << u"25"_s;
    // With h = 0, I1 and I2 are left unset and P comes out as 0. The module choice is 1×0, while
    // the batteries are still 1×196.
    QTest::newRow("h of 0 leaves I1 and I2 unset, P 0")
        << site({u"40"_s, u"12"_s, u"10"_s, u"0"_s, u"3"_s, u"15"_s}, {u"26"_s, u"0"_s, u"26"_s, u"0"_s})
        << QStringList{u"I1"_s, u"I2"_s} << u"1×0"_s << u"1×196"_s << u"33.5"_s;
    QTest::newRow("T empty leaves only I2 unset")
        << site({u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, QString()}, {u"55"_s, u"0"_s, u"55"_s, u"0"_s})
        << QStringList{u"I2"_s} << u"1×200"_s << u"1×196"_s << u"72.5"_s;
    QTest::newRow("V of 0 leaves Q unset, C counts it as 0")
        << site({u"40"_s, u"0"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s}, {u"30"_s, u"0"_s, u"30"_s, u"0"_s})
        << QStringList{u"Vm"_s, u"Q"_s} << u"1×0"_s << u"1×0"_s << u"37.5"_s;
    // The per-module power falls outside the 16-bit range, so pm is left unset. The battery choice
    // is still made, here with a negative capacity per group.
    QTest::newRow("per-module power out of 16-bit range leaves pm unset")
        << site({u"400"_s, u"24"_s, u"-48"_s, u"1"_s, u"0"_s, u"1"_s}, {u"30"_s, u"0"_s, u"30"_s, u"0"_s})
        << QStringList{u"pm"_s} << QString() << u"1×-1173"_s << u"37.5"_s;
    QTest::newRow("a latitude below 0 leaves beta unset")
        << site({u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s}, {u"-10"_s, u"0"_s, u"-10"_s, u"0"_s})
        << QStringList{u"beta"_s} << u"1×243"_s << u"1×196"_s << QString();
    // β = 38.29166… is kept in betaText to 15 significant digits, whereas the screen hint writes
    // it as 38.29.
    QTest::newRow("beta text keeps every digit")
        << site({u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s}, {u"30"_s, u"15"_s, u"31"_s, u"20"_s})
        << QStringList{} << u"1×243"_s << u"1×196"_s << u"38.2916666666667"_s;
}

void TestSizing::report()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, unset);
    QFETCH(QString, modules);
    QFETCH(QString, batteries);
    QFETCH(QString, betaText);

    const SizingOutcome out = vantorel::sizeEquipment(fieldsOf(fields), SizingMode::Report, zhCN);
    // A Report-mode press in these rows never fails and never raises a range message. Out-of-range
    // values show up only as unset quantities.
    QVERIFY(out.messages.isEmpty());
    QVERIFY(!out.failed);
    // The names must appear in the same order as each row's unset list, because QCOMPARE on the
    // two lists is order-sensitive.
    const QList<std::pair<QString, bool>> isSet{
        {u"Vm"_s, out.Vm.has_value()}, {u"Q"_s, out.Q.has_value()},     {u"I1"_s, out.I1.has_value()},
        {u"C"_s, out.C.has_value()},   {u"I2"_s, out.I2.has_value()},   {u"P"_s, out.P.has_value()},
        {u"nm"_s, out.nm.has_value()}, {u"pm"_s, out.pm.has_value()},   {u"nb"_s, out.nb.has_value()},
        {u"cb"_s, out.cb.has_value()}, {u"phi"_s, out.phi.has_value()}, {u"beta"_s, out.beta.has_value()},
    };
    QStringList actuallyUnset;
    for (const auto &[name, set] : isSet) {
        if (!set)
            actuallyUnset << name;
    }
    QCOMPARE(actuallyUnset, unset);
    QCOMPARE(choice(out.nm, out.pm), modules);
    QCOMPARE(choice(out.nb, out.cb), batteries);
    QCOMPARE(out.betaText, betaText);
}

// The dailyAh column is Q worked out from the schedule by hand. An empty text7 makes choices()
// stop after the Q check.
void TestSizing::choices_data()
{
    QTest::addColumn<SizingFields>("fields");
    QTest::addColumn<double>("dailyAh"); // Q by the schedule [Ah/day]
    QTest::addColumn<QString>("text7");
    QTest::addColumn<QString>("text8");
    QTest::addColumn<QString>("hint");

    const QStringList lamp40 = site({u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s},
                                    {u"30"_s, u"30"_s, u"31"_s, u"30"_s});
    const QStringList lamp60 = site({u"60"_s, u"24"_s, u"12"_s, u"4.5"_s, u"5"_s, u"20"_s},
                                    {u"38"_s, u"00"_s, u"40"_s, u"00"_s});
    const QString gelHint40 =
        u"选取1块功率为 243 Wp的太阳能电池组件\n选取1组12V/196Ah电池组成电池组件\n太阳能电池板倾角: 38.50 度"_s;

    // Written out, the defaults are today's sizing.
    QTest::newRow("gel and one step of H at 100 %: today's results")
        << withChoices(lamp40, u"胶体蓄电池"_s, {u"10"_s, u"100"_s}, u"不选用"_s) << 40.0 * 10 / 12
        << u"242.9412"_s << u"195.5556"_s << gelHint40;

    // LiFePO4, DoD 0.9, ηc 0.95, 40 W 12 V, H 10, h 4, d 3, T 15:
    // Q = 40 × 10 ÷ 12 = 33.3333 Ah; I1 = 33.3333 × 1.05 ÷ 4 ÷ 0.95 ÷ 0.9
    // = 10.2339 A; C = 33.3333 × (3 + 1) ÷ 0.9 × 1.1 = 162.963 Ah;
    // I2 = 162.963 × 0.9 ÷ 4 ÷ 15 = 2.4444 A; P = 17.5 × (10.2339 + 2.4444)
    // = 221.8713 Wp. One module band (P ≤ 270): 222 Wp; one group: 163 Ah.
    // Catalogue: ⌈221.87 ÷ 150⌉ = 2 modules, the least with 2 × Wp ≥ 221.87
    // is 120 Wp (2 × 100 = 200 falls short); ⌈162.96 ÷ 300⌉ = 1 pack, the
    // least ≥ 162.96 Ah is 200 Ah.
    QTest::newRow("LiFePO4, catalogue parts")
        << withChoices(lamp40, u"磷酸铁锂"_s, {}, u"选用"_s) << 40.0 * 10 / 12 << u"221.8713"_s << u"162.963"_s
        << u"选取1块功率为 222 Wp的太阳能电池组件\n选取1组12V/163Ah电池组成电池组件\n"
           u"选用：2块 120 Wp 太阳能电池组件（36片，Vmp 18 V），1串2并，共 240 Wp\n"
           u"选用：1只 12.8V200Ah 磷酸铁锂电池组，1串1并，共 12.8 V/200 Ah\n太阳能电池板倾角: 38.50 度"_s;

    // Gel, 60 W 24 V, H 12 as 4 h × 100 % + 4 h × 50 % + 4 h × 30 %:
    // Q = (60 × 1 × 4 + 60 × 0.5 × 4 + 60 × 0.3 × 4) ÷ 24 = 432 ÷ 24 = 18 Ah;
    // I1 = 18 × 1.05 ÷ 4.5 ÷ 0.85 ÷ 0.9 = 5.4902 A; C = 18 × 6 ÷ 0.75 × 1.1
    // = 158.4 Ah; I2 = 158.4 × 0.75 ÷ 4.5 ÷ 20 = 1.32 A;
    // P = 35 × (5.4902 + 1.32) = 238.3569 Wp. Catalogue: one 72-cell module
    // of 250 Wp (the least ≥ 238.36); one string of two 12 V blocks in
    // series, 200 Ah each (150 < 158.4 ≤ 200).
    QTest::newRow("dimming 100/50/30 %, gel, catalogue parts")
        << withChoices(lamp60, QString(), {u"4"_s, u"100"_s, u"4"_s, u"50"_s, u"4"_s, u"30"_s}, u"选用"_s)
        << 18.0 << u"238.3569"_s << u"158.4"_s
        << u"选取1块功率为 238 Wp的太阳能电池组件\n选取1组24V/158Ah电池组成电池组件\n"
           u"选用：1块 250 Wp 太阳能电池组件（72片，Vmp 36 V），1串1并，共 250 Wp\n"
           u"选用：2只 12V200Ah 胶体蓄电池，2串1并，共 24 V/200 Ah\n太阳能电池板倾角: 46.50 度"_s;

    // A step typed in the fourth row only, and a step of 0 %: Σt = 10 = H.
    // Q = (40 × 0.8 × 6 + 40 × 0 × 4) ÷ 12 = 192 ÷ 12 = 16 Ah.
    QTest::newRow("steps in any rows, one at 0 %")
        << withChoices(lamp40, QString(),
                       {QString(), QString(), u"6"_s, u"80"_s, QString(), QString(), u"4"_s, u"0"_s}, QString())
        << 16.0 << QString() << QString() << QString();
}

void TestSizing::choices()
{
    QFETCH(SizingFields, fields);
    QFETCH(double, dailyAh);
    QFETCH(QString, text7);
    QFETCH(QString, text8);
    QFETCH(QString, hint);

    const SizingOutcome out = vantorel::sizeEquipment(fields, SizingMode::Screen, zhCN);
    // A refused press carries its reason in out.refusal, which becomes the failure text here.
    QVERIFY2(!out.failed, qPrintable(out.refusal));
    QVERIFY(out.Q.has_value());
    // The tolerance is tight because Q comes only from the entered figures. For example, 432 ÷ 24
    // = 18 exactly.
    QVERIFY2(qAbs(*out.Q - dailyAh) < 1e-12, qPrintable(QString::number(*out.Q, 'g', 17)));
    // The plain function for other views of the sizing gives the same Q.
    QCOMPARE(vantorel::dailyConsumption(fields), out.Q);
    if (text7.isEmpty())
        return;
    QCOMPARE(out.modulePowerText, text7);
    QCOMPARE(out.batteryCapacityText, text8);
    QCOMPARE(out.hint, hint);
}

// Refusal texts are compared exactly. An empty message marks a schedule that must be accepted.
void TestSizing::refusals_data()
{
    QTest::addColumn<SizingFields>("fields");
    QTest::addColumn<QString>("message");

    const QStringList lamp40 = site({u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s},
                                    {u"30"_s, u"30"_s, u"31"_s, u"30"_s});
    QTest::newRow("hours short of H")
        << withChoices(lamp40, QString(), {u"4"_s, u"100"_s, u"5"_s, u"50"_s}, QString())
        << u"分时段调光各时段小时数之和 Σt = 9 h，与平均工作小时 H = 10 h 不相等，请修改后再计算。"_s;
    QTest::newRow("hours beyond H")
        << withChoices(lamp40, QString(), {u"6"_s, u"100"_s, u"4.5"_s, u"50"_s}, QString())
        << u"分时段调光各时段小时数之和 Σt = 10.5 h，与平均工作小时 H = 10 h 不相等，请修改后再计算。"_s;
    // The percent of step 2 has no hours, so step 2 adds 0 h and Σt = 10 = H. The press goes on.
    QTest::newRow("a percent without its hours still counts its step")
        << withChoices(lamp40, QString(), {u"10"_s, u"100"_s, QString(), u"50"_s}, QString()) << QString();
    QTest::newRow("percent above 100")
        << withChoices(lamp40, QString(), {u"5"_s, u"120"_s, u"5"_s, u"50"_s}, QString())
        << u"分时段调光第1时段的功率百分比“120”应在 0～100 之间。"_s;
    QTest::newRow("negative hours") << withChoices(lamp40, QString(), {u"12"_s, u"100"_s, u"-2"_s, u"50"_s},
                                                   QString())
                                    << u"分时段调光第2时段的小时数“-2”不能小于 0。"_s;
    QTest::newRow("a battery the list does not hold")
        << withChoices(lamp40, u"铅酸"_s, {}, QString()) << u"蓄电池类型“铅酸”不是胶体蓄电池或磷酸铁锂。"_s;
    QTest::newRow("a catalogue choice the list does not hold")
        << withChoices(lamp40, QString(), {}, u"是"_s) << u"产品目录选型“是”不是不选用或选用。"_s;
}

// A refused press computes nothing and says only why, in both modes.
void TestSizing::refusals()
{
    QFETCH(SizingFields, fields);
    QFETCH(QString, message);
    if (message.isEmpty()) {
        // 10 h at 100 % and 0 h at 50 %: Σt = 10 = H.
        const SizingOutcome out = vantorel::sizeEquipment(fields, SizingMode::Screen, zhCN);
        QVERIFY(!out.failed);
        QCOMPARE(out.modulePowerText, u"242.9412"_s);
        return;
    }
    // Both modes must refuse in the same way, with a reason, no range messages, no Q, P or C, and
    // no texts.
    for (const SizingMode mode : {SizingMode::Screen, SizingMode::Report}) {
        const SizingOutcome out = vantorel::sizeEquipment(fields, mode, zhCN);
        QVERIFY(out.failed);
        QCOMPARE(out.refusal, message);
        QVERIFY(out.messages.isEmpty());
        QVERIFY(!out.Q && !out.P && !out.C);
        QVERIFY(out.hint.isEmpty() && out.modulePowerText.isEmpty());
    }
    QCOMPARE(vantorel::dailyConsumption(fields), std::nullopt);
}

// The row column holds one CSV line of the source table. Cells 0, 1, 3, 4 and 5 hold Wp, cell
// count, Vmp, Imp and Voc, and cell 2 is not compared. Battery lines hold model, voltage and Ah.
void TestSizing::catalogueRule_data()
{
    QTest::addColumn<bool>("modules");   // else batteries
    QTest::addColumn<double>("total");   // P [Wp] or C [Ah]
    QTest::addColumn<double>("V");       // system voltage [V]
    QTest::addColumn<bool>("lifepo4");   // batteries: LiFePO4, else gel
    QTest::addColumn<QString>("chosen"); // count×rating wiring, empty: none
    QTest::addColumn<QString>("row");    // the table row the rating comes from, as the CSV writes it

    // pv_modules_36cell_12v.csv: 10, 20, 30, 40, 50, 60, 80, 100, 120, 150 Wp.
    QTest::newRow("P 10: the smallest 36-cell module")
        << true << 10.0 << 12.0 << false << u"1×10 1串1并"_s << u"10,36,切片(多晶/单晶),18.0,0.56,22.0,0.60"_s;
    // 150.01 needs ⌈150.01 ÷ 150⌉ = 2 modules. The least rating with 2 × Wp ≥ 150.01 is 80, since
    // 2 × 60 = 120 falls short.
    QTest::newRow("P 150.01: two of 80, not two of 100")
        << true << 150.01 << 12.0 << false << u"2×80 1串2并"_s << u"80,36,切片或125 mm,18.0,4.44,22.0,4.80"_s;
    QTest::newRow("P 2700: eighteen of 150")
        << true << 2700.0 << 12.0 << false << u"18×150 1串18并"_s << u"150,36,156 mm整片,18.0,8.33,22.0,9.00"_s;
    QTest::newRow("P 2700.01: beyond the range, no choice")
        << true << 2700.01 << 12.0 << false << QString() << QString();
    // pv_modules_72cell_24v.csv: 160, 180, 200, 250, 260, 280, 300 Wp.
    QTest::newRow("P 397.26 at 24 V: two of 200")
        << true << 397.2614 << 24.0 << false << u"2×200 1串2并"_s << u"200,72,125 mm单晶,36.0,5.56,44.5,6.00"_s;
    QTest::newRow("P 100 at 24 V: one of 160, the smallest 72-cell")
        << true << 100.0 << 24.0 << false << u"1×160 1串1并"_s << u"160,72,125 mm单晶,36.0,4.44,44.5,4.80"_s;
    QTest::newRow("P 0: no choice") << true << 0.0 << 12.0 << false << QString() << QString();
    QTest::newRow("36 V: no module table") << true << 100.0 << 36.0 << false << QString() << QString();

    // gel_battery_12v_models.csv: 24, 33, 38, 50, 65, 75, 100, 120, 150, 200, 250 Ah.
    QTest::newRow("C 195.56 at 12 V: one 200 Ah block")
        << false << 195.5556 << 12.0 << false << u"1×200 1串1并"_s << u"12V200Ah,12,200,212"_s;
    // At 24 V, two 12 V blocks go in series. ⌈264 ÷ 250⌉ = 2 strings, and the least block with 2 ×
    // Ah ≥ 264 is 150. That makes 4 blocks wired 2串2并.
    QTest::newRow("C 264 at 24 V: two strings of two 150 Ah blocks")
        << false << 264.0 << 24.0 << false << u"4×150 2串2并"_s << u"12V150Ah,12,150,159"_s;
    QTest::newRow("C 24 exactly: the smallest block")
        << false << 24.0 << 12.0 << false << u"1×24 1串1并"_s << u"12V24Ah,12,24,25"_s;
    QTest::newRow("C 2500 at 24 V: ten strings of 250 Ah")
        << false << 2500.0 << 24.0 << false << u"20×250 2串10并"_s << u"12V250Ah,12,250,265"_s;
    // The 12.8 V packs: 6 … 200, 280, 300 Ah.
    QTest::newRow("C 162.96 LiFePO4: one 200 Ah pack")
        << false << 162.963 << 12.0 << true << u"1×200 1串1并"_s << QString();
    // Two 12.8 V packs go in series for 24 V. ⌈700 ÷ 300⌉ = 3 strings, and the least pack with 3 ×
    // Ah ≥ 700 is 280. That makes 6 packs.
    QTest::newRow("C 700 LiFePO4 at 24 V: three strings of 280 Ah")
        << false << 700.0 << 24.0 << true << u"6×280 2串3并"_s << QString();
}

void TestSizing::catalogueRule()
{
    QFETCH(bool, modules);
    QFETCH(double, total);
    QFETCH(double, V);
    QFETCH(bool, lifepo4);
    QFETCH(QString, chosen);
    QFETCH(QString, row);

    using vantorel::BatteryType;
    QString actual;
    if (modules) {
        if (const auto choice = vantorel::chooseModules(total, V)) {
            // Whatever the table holds, the chosen count times the rating must cover the requested
            // total.
            QVERIFY(choice->totalWp() >= total);
            actual = u"%1×%2 %3"_s.arg(choice->count())
                         .arg(choice->module.wp)
                         .arg(vantorel::wiringText(choice->series, choice->parallel));
            // The chosen module is the table's row, cell by cell.
            const QStringList cells = row.split(u',');
            QCOMPARE(choice->module.wp, cells[0].toDouble());
            QCOMPARE(choice->module.cells, cells[1].toInt());
            QCOMPARE(choice->module.vmp, cells[3].toDouble());
            QCOMPARE(choice->module.imp, cells[4].toDouble());
            QCOMPARE(choice->module.voc, cells[5].toDouble());
        }
    } else {
        const BatteryType type = lifepo4 ? BatteryType::LiFePO4 : BatteryType::Gel;
        if (const auto choice = vantorel::chooseBatteries(total, V, type)) {
            QVERIFY(choice->totalAh() >= total);
            actual = u"%1×%2 %3"_s.arg(choice->count())
                         .arg(choice->battery.ah)
                         .arg(vantorel::wiringText(choice->series, choice->parallel));
            // The LiFePO4 rows give no CSV line, so for them only the pack's 12.8 V is checked.
            if (!row.isEmpty()) {
                const QStringList cells = row.split(u',');
                QCOMPARE(choice->battery.model, cells[0]);
                QCOMPARE(choice->battery.voltage, cells[1].toDouble());
                QCOMPARE(choice->battery.ah, cells[2].toDouble());
            } else {
                QCOMPARE(choice->battery.voltage, 12.8);
            }
        }
    }
    // When no choice is made, actual stays empty and matches the rows whose chosen column is
    // empty.
    QCOMPARE(actual, chosen);
}

// Builds main without creating an application object. The sizing functions under test are called
// directly.
QTEST_APPLESS_MAIN(TestSizing)
#include "tst_sizing.moc"
