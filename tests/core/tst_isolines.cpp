// Lines of equal illuminance over a grid of points, against fields whose
// contours are known in closed form.
#include "core/photometry/isolines.h"

#include <QTest>

#include <cmath>

using namespace vantorel;

namespace {

// A field of 10 × 6 points over 30 m × 12 m whose value is f(x, y) at each point.
template <typename F>
PointField sampled(F f, int along = 10, int across = 6, double length = 30, double width = 12)
{
    PointField field{length, width, along, across, {}};
    for (int j = 0; j < across; ++j) {
        for (int i = 0; i < along; ++i) {
            const QPointF p = field.pointAt(i, j);
            field.values.append(f(p.x(), p.y()));
        }
    }
    return field;
}

} // namespace

class TestIsolines : public QObject
{
    Q_OBJECT

private slots:
    void levelsAreRoundAndInside_data();
    void levelsAreRoundAndInside();
    void pointsStandAtCellCentres();
    void interpolationIsExactForBilinearFieldsAndHeldBeyond();
    void planeFieldGivesStraightContours();
    void saddleFollowsTheCellMean();
    void invalidFieldsGiveNoLines();
};

void TestIsolines::levelsAreRoundAndInside_data()
{
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("greatest");
    QTest::addColumn<QList<double>>("levels");
    // Span 44.7: 44.7 / 6 = 7.45, so steps of 1; 5 still gives 8.9 ≥ 6 levels.
    QTest::newRow("span 44.7 → steps of 5") << 3.2 << 47.9 << QList<double>{5, 10, 15, 20, 25, 30, 35, 40, 45};
    // Span 6.5: 6.5 / 6 = 1.08 → 1; 6.5 / 5 < 6, 6.5 / 2 < 6, so steps of 1.
    QTest::newRow("span 6.5 → steps of 1") << 8.5 << 15.0 << QList<double>{9, 10, 11, 12, 13, 14};
    // Span 1.3: 1.3 / 6 = 0.217 → 0.1; 1.3 / 0.2 = 6.5 ≥ 6, so steps of 0.2.
    QTest::newRow("span 1.3 → steps of 0.2") << 2.0 << 3.3 << QList<double>{2.2, 2.4, 2.6, 2.8, 3.0, 3.2};
    QTest::newRow("flat field has none") << 5.0 << 5.0 << QList<double>{};
    QTest::newRow("no value has none") << qQNaN() << 5.0 << QList<double>{};
}

void TestIsolines::levelsAreRoundAndInside()
{
    QFETCH(double, least);
    QFETCH(double, greatest);
    QFETCH(QList<double>, levels);
    const QList<double> got = isoluxLevels(least, greatest);
    QCOMPARE(got.size(), levels.size());
    for (qsizetype k = 0; k < got.size(); ++k)
        QVERIFY2(std::abs(got[k] - levels[k]) < 1e-12, qPrintable(QString::number(got[k])));
}

void TestIsolines::pointsStandAtCellCentres()
{
    // 30 m in 10 points: x = 1.5, 4.5 … 28.5; 12 m in 6 points: y = 1, 3 … 11.
    const PointField field = sampled([](double, double) { return 0.0; });
    QCOMPARE(field.pointAt(0, 0), QPointF(1.5, 1));
    QCOMPARE(field.pointAt(9, 5), QPointF(28.5, 11));
}

void TestIsolines::interpolationIsExactForBilinearFieldsAndHeldBeyond()
{
    const auto f = [](double x, double y) { return 2 + 0.5 * x + 3 * y + 0.1 * x * y; };
    const PointField field = sampled(f);
    for (const QPointF p : {QPointF(1.5, 1), QPointF(7.2, 4.4), QPointF(28.5, 11), QPointF(15, 6)})
        QVERIFY2(std::abs(field.interpolated(p.x(), p.y()) - f(p.x(), p.y())) < 1e-9,
                 qPrintable(QString::number(p.x())));
    // Beyond the outermost points the nearest point's value holds.
    QCOMPARE(field.interpolated(0, 0), f(1.5, 1));
    QCOMPARE(field.interpolated(30, 12), f(28.5, 11));
    QCOMPARE(field.interpolated(0, 6), f(1.5, 6));
}

void TestIsolines::planeFieldGivesStraightContours()
{
    // E = x: the contour of level L is the line x = L across the points' span.
    const PointField field = sampled([](double x, double) { return x; });
    const QList<Isoline> lines = isolines(field, {0.5, 10, 20.25, 29});
    QCOMPARE(lines.size(), 2); // 0.5 and 29 lie outside 1.5 … 28.5
    for (const Isoline &line : lines) {
        QCOMPARE(line.segments.size(), 5); // one piece per row of cells
        double lowest = 1e9;
        double highest = -1e9;
        for (const QLineF &segment : line.segments) {
            QVERIFY(std::abs(segment.x1() - line.level) < 1e-9);
            QVERIFY(std::abs(segment.x2() - line.level) < 1e-9);
            lowest = std::min({lowest, segment.y1(), segment.y2()});
            highest = std::max({highest, segment.y1(), segment.y2()});
        }
        QCOMPARE(lowest, 1.0);
        QCOMPARE(highest, 11.0);
    }
}

void TestIsolines::saddleFollowsTheCellMean()
{
    // One cell, corners counter-clockwise from (0.5, 0.5): 10, 0, 10, 0 (+ bias).
    // Level 5 crosses each side at its middle. With the mean above 5 the two
    // high corners join, so the pieces cut off the low corners (1 and 3).
    const auto cell = [](double bias) {
        return PointField{2, 2, 2, 2, {10 + bias, 0 + bias, 0 + bias, 10 + bias}};
    };
    // values by index j·2 + i: (0,0)=10, (1,0)=0, (0,1)=0, (1,1)=10.
    const QList<Isoline> high = isolines(cell(1), {5});
    QCOMPARE(high.size(), 1);
    QCOMPARE(high[0].segments.size(), 2);
    // Low corner (1.5, 0.5): cut by the piece between the bottom and right sides.
    const auto cuts = [](const QList<QLineF> &segments, QPointF corner) {
        for (const QLineF &segment : segments) {
            if (std::abs(segment.center().x() - corner.x()) < 0.5
                && std::abs(segment.center().y() - corner.y()) < 0.5)
                return true;
        }
        return false;
    };
    QVERIFY(cuts(high[0].segments, {1.5, 0.5}));
    QVERIFY(cuts(high[0].segments, {0.5, 1.5}));
    const QList<Isoline> low = isolines(cell(-1), {5});
    QVERIFY(cuts(low[0].segments, {0.5, 0.5}));
    QVERIFY(cuts(low[0].segments, {1.5, 1.5}));
}

void TestIsolines::invalidFieldsGiveNoLines()
{
    PointField field = sampled([](double x, double) { return x; });
    field.values[3] = qInf();
    QVERIFY(!field.isValid());
    QVERIFY(isolines(field, {10}).isEmpty());
    field.values.removeLast();
    QVERIFY(!field.isValid());
    QVERIFY(isolines(PointField{}, {10}).isEmpty());
}

QTEST_GUILESS_MAIN(TestIsolines)
#include "tst_isolines.moc"
