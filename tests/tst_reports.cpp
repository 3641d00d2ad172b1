// The report contents on the document model: which paragraphs the field
// texts produce, in the user's number format. The whole paragraph lists with
// their formatting are read back from the written files by tests/report/.

#include "core/report/equipmentreport.h"
#include "core/report/lightingreport.h"
#include "core/sites/citydata.h"
#include "samplefields.h"

#include <QtTest>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

namespace {

const QLocale chinese = samples::chinese();
// A German locale checks the decimal comma and the date text passed in as is.
const QLocale german(QLocale::German, QLocale::Germany);

// Gives the text of each paragraph in order, including the document's trailing empty one.
QStringList paragraphs(const DocumentWriter &report)
{
    QStringList texts;
    for (const Paragraph &paragraph : report.document().paragraphs())
        texts << paragraph.text();
    return texts;
}

SizingFields firstExample()
{
    return samples::equipmentExample();
}

LightingReportFields lightingExample()
{
    return samples::lightingExample(u"单侧布置"_s);
}

// Tilt expectations append the number and "度：" to this fixed lead.
const QString tiltLead = u"    6、太阳能电池板倾角确定: 根据地区纬度太阳能板倾斜角度为 "_s;

} // namespace

class TestReports : public QObject
{
    Q_OBJECT

private slots:
    void equipmentTiltLine_data();
    void equipmentTiltLine();
    void equipmentInUserNumberFormat();
    void equipmentShowsNoMessageAndNoPowerLimit();

    void lightingFieldConversions_data();
    void lightingFieldConversions();
    void lightingEndsWithoutShowingAgain();
    void equipmentNamesThePickedCity();
};

void TestReports::equipmentTiltLine_data()
{
    QTest::addColumn<QStringList>("latitude"); // from °, ′, to °, ′
    QTest::addColumn<QString>("tilt");         // empty: no tilt line
    // Equal bounds pick a band; latitudes between bands or below 0 leave the tilt line out.
    QTest::newRow("25: the first band's top") << QStringList{"25", "0", "25", "0"} << u"25.00"_s;
    QTest::newRow("26: the second band's bottom") << QStringList{"26", "0", "26", "0"} << u"33.50"_s;
    QTest::newRow("55: the last band replaces the third") << QStringList{"55", "0", "55", "0"} << u"72.50"_s;
    QTest::newRow("25.5: in no band, line left out") << QStringList{"25", "30", "25", "30"} << QString();
    QTest::newRow("40.5: in no band, line left out") << QStringList{"40", "30", "40", "30"} << QString();
    QTest::newRow("below 0: in no band") << QStringList{"-10", "0", "-10", "0"} << QString();
    // With the upper bound empty, 30°00′ gives half of 30 as the tilt.
    QTest::newRow("second bound empty: 30 halves to 15") << QStringList{"30", "00", "", ""} << u"15.00"_s;
}

void TestReports::equipmentTiltLine()
{
    QFETCH(QStringList, latitude);
    QFETCH(QString, tilt);
    SizingFields fields = firstExample();
    fields.latFromDeg = latitude[0];
    fields.latFromMin = latitude[1];
    fields.latToDeg = latitude[2];
    fields.latToMin = latitude[3];
    const QStringList texts = paragraphs(equipmentReport(fields, u"2024/5/8"_s, chinese));
    // The last paragraph is the document's own empty one.
    const QString last = texts.at(texts.size() - 2);
    if (tilt.isEmpty())
        QCOMPARE(last, u"       选取1块功率为 243 Wp的太阳能电池组件:"_s);
    else
        QCOMPARE(last, tiltLead + tilt + u"度："_s);
}

void TestReports::equipmentInUserNumberFormat()
{
    // The example's latitude gives 38.50, and Q = 40 × 10 ÷ 12 = 33.33; both come out with German
    // decimal commas.
    const QStringList texts = paragraphs(equipmentReport(firstExample(), u"08.05.24"_s, german));
    QVERIFY(texts.contains(u"计算时间:  08.05.24"_s));
    QVERIFY(texts.contains(tiltLead + u"38,50度："_s));
    QVERIFY(texts.contains(u"       Q = W × H ÷ V = 40 × 10 ÷ 12 = 33,33 Ah"_s));
    // The counts and sizes are fixed-point texts, as on a Chinese system.
    QVERIFY(texts.contains(u"       选取1块功率为 243 Wp的太阳能电池组件:"_s));
}

void TestReports::equipmentShowsNoMessageAndNoPowerLimit()
{
    // 400 W is beyond the on-screen limit; the report still sizes it.
    SizingFields fields = firstExample();
    // A 400 W load at 24 V must still produce a shown report that sizes the battery bank.
    fields.W = u"400"_s;
    fields.V = u"24"_s;
    const DocumentWriter report = equipmentReport(fields, u"2024/5/8"_s, chinese);
    QVERIFY(report.isShown());
    const QStringList texts = paragraphs(report);
    QVERIFY(texts.contains(u"       选取4组24V/244Ah电池组成电池组件: \n       电池为全密封免维护胶体蓄电池:"_s));
}

void TestReports::lightingFieldConversions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    // The paragraph is expected among the texts; when empty, only the paragraph count is checked.
    QTest::addColumn<QString>("paragraph"); // empty: left out
    // 1 when only the field's line goes; 2 when the blank after it goes too, as an empty width
    // does, while "8m" height loses only its line.
    QTest::addColumn<int>("paragraphsLess"); // than the example report

    QTest::newRow("width 7: two decimals") << u"W"_s << u"7"_s << chinese << u"      　道路宽度: 7.00 (m)"_s << 0;
    QTest::newRow("width grouped as the user's format")
        << u"W"_s << u"1234.5"_s << chinese << u"      　道路宽度: 1,234.50 (m)"_s << 0;
    QTest::newRow("width in a German format") << u"W"_s << u"7,5"_s << german << u"      　道路宽度: 7,50 (m)"_s << 0;
    QTest::newRow("width empty: paragraph and blank left out") << u"W"_s << QString() << chinese << QString() << 2;
    QTest::newRow("height 8m: paragraph left out") << u"height"_s << u"8m"_s << chinese << QString() << 1;
    QTest::newRow("tilt not a number: paragraph and blank left out")
        << u"tilt"_s << u"abc"_s << chinese << QString() << 2;
    QTest::newRow("utilization 0.4: four decimals") << u"U"_s << u"0.4"_s << chinese << u"        利用系数: 0.4000"_s << 0;
    QTest::newRow("maintenance empty: paragraph and blank left out")
        << u"K"_s << QString() << chinese << QString() << 2;
    QTest::newRow("power 40W: the leading number") << u"P"_s << u"40W"_s << chinese << u"        光源功率: 40 (w)"_s << 0;
    // The doubled backslash puts a single backslash into the expected unit text.
    QTest::newRow("efficacy empty: 0") << u"efficacy"_s << QString() << chinese << u"        光源光效: 0 (lm\\W)"_s << 0;
    QTest::newRow("road type as typed") << u"roadType"_s << u"  a<b>&c  "_s << chinese
                                        << u"      　道路类型:   a<b>&c  "_s << 0;
    QTest::newRow("road type beyond the Basic Multilingual Plane")
        << u"roadType"_s << QString::fromUcs4(U"快速路\U00020000") << chinese
        << QString::fromUcs4(U"      　道路类型: 快速路\U00020000") << 0;
    QTest::newRow("standard as text") << u"standardIlluminance"_s << u"0.00"_s << chinese
                                      << u"        平均照度值: 0.00"_s << 0;
}

void TestReports::lightingFieldConversions()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(QString, paragraph);
    QFETCH(int, paragraphsLess);

    LightingReportFields fields = lightingExample();
    // Maps the row's field name to the member it sets; any unlisted name falls through to
    // standardIlluminance.
    QString *target = field == u"W" ? &fields.calculation.W
        : field == u"U"             ? &fields.calculation.U
        : field == u"K"             ? &fields.calculation.K
        : field == u"P"             ? &fields.calculation.P
        : field == u"height"        ? &fields.poleHeight
        : field == u"tilt"          ? &fields.tilt
        : field == u"efficacy"      ? &fields.efficacy
        : field == u"roadType"      ? &fields.roadType
                                    : &fields.standardIlluminance;
    *target = text;
    // The unmodified example in the same locale gives the baseline, so the difference counts only
    // the changed field's paragraphs.
    const int exampleCount = int(paragraphs(lightingReport(lightingExample(), u"d"_s, locale)).size());
    const QStringList texts = paragraphs(lightingReport(fields, u"d"_s, locale));
    if (!paragraph.isEmpty())
        QVERIFY2(texts.contains(paragraph), qPrintable(texts.join(u'\n')));
    QCOMPARE(int(texts.size()), exampleCount - paragraphsLess);
}

void TestReports::lightingEndsWithoutShowingAgain()
{
    // open shows the document; the lighting report has no show at its end,
    // and still gets shown.
    const DocumentWriter report = lightingReport(lightingExample(), u"d"_s, chinese);
    QVERIFY(report.isOpen());
    QVERIFY(report.isShown());
    const QStringList texts = paragraphs(report);
    // 4400×0.45×0.8×1 = 1584; 7 − 1×0.7 = 6.3; 25×6.3 = 157.5; 1584 ÷ 157.5 = 10.0571. LPD is 40 ÷
    // 175 = 0.2286.
    QVERIFY(texts.contains(u"         Eav = 4400×0.45×0.8×1 ÷ [25×(7 − 1×(1.2 − 0.5))]\n"
                           u"             = 10.0571 lx"_s));
    QVERIFY(texts.contains(u"         LPD = 40×1 ÷ (7×25) = 0.2286 W/m²"_s));
}

// A city's lines stand after the latitude and before the blank line that
// ends the input block; without them the block is as before.
void TestReports::equipmentNamesThePickedCity()
{
    const vantorel::CityRecord &beijing = vantorel::cityTable().front();
    // The checks below expect exactly three lines, inserted straight after the latitude line.
    const QStringList site = vantorel::siteReportLines(beijing, vantorel::SunBasis::WorstMonth);
    const QStringList plain = paragraphs(equipmentReport(firstExample(), u"2024/5/8"_s, chinese));
    const QStringList named = paragraphs(equipmentReport(firstExample(), u"2024/5/8"_s, chinese, site));
    const qsizetype latitude = named.indexOf(u"  地区纬度  30°30′ 至 31°30′"_s);
    QVERIFY2(latitude > 0, qPrintable(named.join(u'\n')));
    QCOMPARE(named.mid(latitude + 1, 3), site);
    QCOMPARE(named[latitude + 4], QString());
    QCOMPARE(named.size(), plain.size() + 3);
    // The latitude line keeps its index, so nothing before it moves when the city lines are added.
    QCOMPARE(plain.indexOf(u"  地区纬度  30°30′ 至 31°30′"_s), latitude);
    QVERIFY(!plain.join(u'\n').contains(u"所选城市"_s));
    QVERIFY(site[0].startsWith(u"  所选城市  北京"_s));
}

QTEST_GUILESS_MAIN(TestReports)
#include "tst_reports.moc"
