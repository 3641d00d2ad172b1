// The constant lists behind the lighting tab, each item with what it means:
// the whole lamp catalogue, and the road-type, surface and arrangement tables
// (a picture, N or factor in the wrong row shows a wrong result or diagram
// that no other test would notice), and the two standard grids cell by cell
// against the published tables.

#include "core/lighting/lampcatalogue.h"
#include "core/lighting/lightingcalc.h"
#include "core/lighting/roadlists.h"
#include "core/lighting/standardtables.h"
#include "standardgrids.h"

#include <QTest>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

// These declarations let QTest columns and QFETCH carry a table pointer and a published grid.
Q_DECLARE_METATYPE(const vantorel::StandardGridTable *)
Q_DECLARE_METATYPE(published::Grid)

class TestLists : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void catalogueHasNothingElse();
    void arrangements_data();
    void arrangements();
    void surfaces_data();
    void surfaces();
    void roadTypes();
    void textsMatchExactly_data();
    void textsMatchExactly();
    void standardGrids_data();
    void standardGrids();
};

void TestLists::catalogue_data()
{
    // Rows list all 29 models in catalogue order: 16 at 12 V, then 13 at 24 V, each with a voltage
    // and power that must agree with its text.
    QTest::addColumn<int>("position"); // in list order, from 1
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("voltage");
    QTest::addColumn<int>("power");
    QTest::newRow("1: 12V 12W LED灯") << 1 << u"12V 12W LED灯"_s << 12 << 12;
    QTest::newRow("2: 12V 20W LED灯") << 2 << u"12V 20W LED灯"_s << 12 << 20;
    QTest::newRow("3: 12V 24W LED灯") << 3 << u"12V 24W LED灯"_s << 12 << 24;
    QTest::newRow("4: 12V 30W LED灯") << 4 << u"12V 30W LED灯"_s << 12 << 30;
    QTest::newRow("5: 12V 32W LED灯") << 5 << u"12V 32W LED灯"_s << 12 << 32;
    QTest::newRow("6: 12V 35W LED灯") << 6 << u"12V 35W LED灯"_s << 12 << 35;
    QTest::newRow("7: 12V 40W LED灯") << 7 << u"12V 40W LED灯"_s << 12 << 40;
    QTest::newRow("8: 12V 45W LED灯") << 8 << u"12V 45W LED灯"_s << 12 << 45;
    QTest::newRow("9: 12V 48W LED灯") << 9 << u"12V 48W LED灯"_s << 12 << 48;
    QTest::newRow("10: 12V 60W LED灯") << 10 << u"12V 60W LED灯"_s << 12 << 60;
    QTest::newRow("11: 12V 75W LED灯") << 11 << u"12V 75W LED灯"_s << 12 << 75;
    QTest::newRow("12: 12V 90W LED灯") << 12 << u"12V 90W LED灯"_s << 12 << 90;
    QTest::newRow("13: 12V 120W LED灯") << 13 << u"12V 120W LED灯"_s << 12 << 120;
    QTest::newRow("14: 12V 160W LED灯") << 14 << u"12V 160W LED灯"_s << 12 << 160;
    QTest::newRow("15: 12V 180W LED灯") << 15 << u"12V 180W LED灯"_s << 12 << 180;
    QTest::newRow("16: 12V 200W LED灯") << 16 << u"12V 200W LED灯"_s << 12 << 200;
    QTest::newRow("17: 24V 35W LED灯") << 17 << u"24V 35W LED灯"_s << 24 << 35;
    QTest::newRow("18: 24V 40W LED灯") << 18 << u"24V 40W LED灯"_s << 24 << 40;
    QTest::newRow("19: 24V 45W LED灯") << 19 << u"24V 45W LED灯"_s << 24 << 45;
    QTest::newRow("20: 24V 48W LED灯") << 20 << u"24V 48W LED灯"_s << 24 << 48;
    QTest::newRow("21: 24V 60W LED灯") << 21 << u"24V 60W LED灯"_s << 24 << 60;
    QTest::newRow("22: 24V 75W LED灯") << 22 << u"24V 75W LED灯"_s << 24 << 75;
    QTest::newRow("23: 24V 90W LED灯") << 23 << u"24V 90W LED灯"_s << 24 << 90;
    QTest::newRow("24: 24V 120W LED灯") << 24 << u"24V 120W LED灯"_s << 24 << 120;
    QTest::newRow("25: 24V 160W LED灯") << 25 << u"24V 160W LED灯"_s << 24 << 160;
    QTest::newRow("26: 24V 180W LED灯") << 26 << u"24V 180W LED灯"_s << 24 << 180;
    QTest::newRow("27: 24V 200W LED灯") << 27 << u"24V 200W LED灯"_s << 24 << 200;
    QTest::newRow("28: 24V 250W LED灯") << 28 << u"24V 250W LED灯"_s << 24 << 250;
    QTest::newRow("29: 24V 300W LED灯") << 29 << u"24V 300W LED灯"_s << 24 << 300;
}

void TestLists::catalogue()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(int, voltage);
    QFETCH(int, power);
    // The position is 1-based. The bounds check runs before indexing, so a short catalogue fails
    // the row instead of reading past the end.
    const std::size_t index = std::size_t(position - 1);
    QVERIFY(index < LampCatalogue().size());
    const LampModel &model = LampCatalogue()[index];
    QCOMPARE(model.text(), text);
    QCOMPARE(model.voltage, voltage);
    QCOMPARE(model.power, power);
    // Looking the text up must lead back to the same index.
    QCOMPARE(findLampModel(text), int(index));
}

void TestLists::catalogueHasNothingElse()
{
    // The count of 29 matches the data rows, so any extra entry fails. The lookups below show that
    // a trailing blank or an unlisted voltage finds nothing.
    QCOMPARE(LampCatalogue().size(), std::size_t(29));
    QCOMPARE(findLampModel(u"12V 60W LED灯 "_s), -1);
    QCOMPARE(findLampModel(u"36V 60W LED灯"_s), -1);
}

void TestLists::arrangements_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("N");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("halvesSpacing");
    // halvesSpacing is true only for the staggered row, and it is the flag behind the halved
    // spacing in the lighting tests.
    QTest::newRow("one side") << 1 << u"单侧布置"_s << 1 << u"layout-single.svg"_s << false;
    QTest::newRow("both sides opposite") << 2 << u"双侧对称布置"_s << 2 << u"layout-opposite.svg"_s << false;
    QTest::newRow("both sides staggered") << 3 << u"双侧交错布置"_s << 1 << u"layout-staggered.svg"_s << true;
    QTest::newRow("central median") << 4 << u"中心对称布置"_s << 1 << u"layout-median.svg"_s << false;
}

void TestLists::arrangements()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(int, N);
    QFETCH(QString, picture);
    QFETCH(bool, halvesSpacing);
    // The size is checked in every row, so an added arrangement fails each one.
    QCOMPARE(vantorel::arrangements().size(), std::size_t(4));
    // indexOf returns −1 for a missing text, which can never equal position − 1 for a position of
    // 1 or more.
    QCOMPARE(itemTexts(vantorel::arrangements()).indexOf(text), position - 1);
    const Arrangement *row = findArrangement(text);
    QVERIFY(row);
    QCOMPARE(row->N, N);
    // The row's N and arrangementCoefficient must agree.
    QCOMPARE(arrangementCoefficient(text), N);
    QCOMPARE(QString::fromLatin1(row->picture), picture);
    QCOMPARE(row->halvesSpacing, halvesSpacing);
}

void TestLists::surfaces_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor");
    QTest::newRow("asphalt") << 1 << u"沥青路面"_s << 1.0;
    // Concrete's factor of 0.7 is the one that scales the picked standard illuminance.
    QTest::newRow("concrete") << 2 << u"混凝土路面"_s << 0.7;
}

void TestLists::surfaces()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(double, factor);
    QCOMPARE(roadSurfaces().size(), std::size_t(2));
    QCOMPARE(itemTexts(roadSurfaces()).indexOf(text), position - 1);
    const RoadSurface *row = findRoadSurface(text);
    QVERIFY(row);
    QCOMPARE(row->factor, factor);
}

void TestLists::roadTypes()
{
    // "支  路" holds two blanks, as in the standard tables.
    QCOMPARE(itemTexts(vantorel::roadTypes()), (QStringList{u"快速路、主干路"_s, u"次干路"_s, u"支  路"_s}));
}

// None of these texts finds a row in any of the three tables. "支 路" with one blank misses the item
// with two.
void TestLists::textsMatchExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("trailing blank") << u"双侧对称布置 "_s;
    QTest::newRow("part of an item") << u"单侧"_s;
    QTest::newRow("one blank in 支路") << u"支 路"_s;
    QTest::newRow("surface without 路面") << u"沥青"_s;
}

void TestLists::textsMatchExactly()
{
    QFETCH(QString, text);
    QVERIFY(!findArrangement(text));
    QVERIFY(!findRoadSurface(text));
    QVERIFY(!findRoadType(text));
}

void TestLists::standardGrids_data()
{
    QTest::addColumn<const vantorel::StandardGridTable *>("table");
    QTest::addColumn<published::Grid>("expected");
    QTest::newRow("照度标准") << &illuminanceStandardTable() << published::illuminance();
    QTest::newRow("功率密度值") << &powerDensityStandardTable() << published::powerDensity();
}

void TestLists::standardGrids()
{
    QFETCH(const vantorel::StandardGridTable *, table);
    QFETCH(published::Grid, expected);

    // Every mismatched cell is listed in the failure message at once, before the size checks.
    const QStringList differences = published::cellDifferences(table->cells, expected.cells);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    QCOMPARE(table->rowCount(), int(expected.cells.size()));
    QCOMPARE(table->columnCount(), int(expected.cells.first().size()));
    // The merge rules join exactly the published merged cells.
    const QList<GridSpan> merged = mergedSpans(table->cells, table->mergeRows, table->mergeColumns);
    QStringList spans;
    for (const GridSpan &s : merged)
        spans << u"(%1,%2) %3x%4"_s.arg(s.row).arg(s.column).arg(s.rowSpan).arg(s.columnSpan);
    QStringList expectedSpans;
    for (const GridSpan &s : expected.merged)
        expectedSpans << u"(%1,%2) %3x%4"_s.arg(s.row).arg(s.column).arg(s.rowSpan).arg(s.columnSpan);
    QCOMPARE(spans, expectedSpans);
}

QTEST_APPLESS_MAIN(TestLists)
#include "tst_lists.moc"
