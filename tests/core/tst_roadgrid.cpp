// The road grid: constant intensities against E = I·h/d³ summed by hand, the
// strip share against (atan(y2/h) − atan(y1/h)) ÷ 2π, a tilted luminaire
// against a rotation worked out separately, the opposite and staggered rows
// against the layout's own half-turn symmetry, and every symmetry form of one
// distribution giving one grid.

#include "core/lighting/assistant.h"
#include "core/lighting/standardtables.h"
#include "core/photometry/roadgrid.h"
#include "photometrytexts.h"

#include <QDir>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::Literals::StringLiterals;
using namespace vantorel;
using samples::steps;

namespace {

constexpr double pi = std::numbers::pi;
const QString examples = QStringLiteral(VANTOREL_EXAMPLES_DIR);

PhotometricFile read(const QString &text)
{
    const PhotometricRead result = parsePhotometricText(text);
    if (const auto *error = std::get_if<PhotometricError>(&result))
        qFatal("refused: %s", qPrintable(describe(*error)));
    return std::get<PhotometricFile>(result);
}

PhotometricFile constant(double I, double lastGamma)
{
    return read(samples::iesText([I](double, double) { return I; }, {0, 360}, steps(0, lastGamma, 10)));
}

RoadGeometry road(PoleRows rows = PoleRows::Single)
{
    RoadGeometry g;
    g.rows = rows;
    g.W = 7;
    g.S = 30;
    g.h = 10;
    g.b = 1.5;
    g.a = 0.5;
    g.lanes = 2;
    return g;
}

bool near(double got, double expected, double tolerance = 1e-9)
{
    return std::abs(got - expected) <= tolerance * std::max(1.0, std::abs(expected));
}

double lopsided(double C, double gamma)
{
    return gamma > 100 ? 0 : 200 + 3 * gamma + 40 * std::cos(C * pi / 180) + 25 * std::sin(2 * C * pi / 180);
}

} // namespace

class TestRoadGrid : public QObject
{
    Q_OBJECT

private slots:
    void fieldAndLanes();
    void constantIntensityIsSummedByHand_data();
    void constantIntensityIsSummedByHand();
    void stripShareIsClosedForm_data();
    void stripShareIsClosedForm();
    void tiltedLuminaireMatchesAHandRotation();
    void tiltIncludeFactorScalesTheGrid();
    void oppositeAndStaggeredRowsTurnHalfRound();
    void symmetryFormsGiveOneGrid();
    void fileWhoseC0PointsAcrossTheRoad();
    void greatestSpacingMeetingBothStandards();
};

void TestRoadGrid::fieldAndLanes()
{
    QCOMPARE(alongPointCount(12), 10);
    QCOMPARE(alongPointCount(30), 10);
    QCOMPARE(alongPointCount(30.5), 11);
    QCOMPARE(alongPointCount(45), 15);
    QCOMPARE(alongPointCount(45.1), 16);
    QCOMPARE(defaultLaneCount(7), 2);
    QCOMPARE(defaultLaneCount(8.75), 3); // 2.5 lanes: halves up
    QCOMPARE(defaultLaneCount(8.7), 2);
    QCOMPARE(defaultLaneCount(1), 1);
    QCOMPARE(defaultLaneCount(15), 4);

    RoadGeometry g = road();
    g.S = 40;
    g.lanes = 3;
    const RoadGrid grid = computeRoadGrid(constant(100, 180), g);
    QCOMPARE(grid.alongPoints, 14);
    QCOMPARE(grid.acrossPoints, 9);
    QCOMPARE(grid.points.size(), std::size_t(14 * 9));
    QCOMPARE(grid.D, 40.0 / 14);
    QCOMPARE(grid.d, 7.0 / 9);
    QCOMPARE(grid.points[9 * 2 + 4].x, 2.5 * 40 / 14);
    QCOMPARE(grid.points[9 * 2 + 4].y, 4.5 * 7 / 9);
}

void TestRoadGrid::constantIntensityIsSummedByHand_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<double>>("poleYs"); // the rows' y, each with poles at k·S (+ S/2 staggered)
    QTest::addColumn<int>("luminaires");
    // h = 10: poles with x in [−50, 80] count, k = −1 … 2.
    QTest::newRow("single") << int(PoleRows::Single) << QList<double>{1.0} << 4;
    QTest::newRow("opposite") << int(PoleRows::Opposite) << QList<double>{1.0, 6.0} << 8;
    QTest::newRow("median, twin at −a − b") << int(PoleRows::Median) << QList<double>{1.0, -2.0} << 8;
    // The second row at 15 + 30k m: −45 … 75.
    QTest::newRow("staggered") << int(PoleRows::Staggered) << QList<double>{1.0, 6.0} << 9;
}

void TestRoadGrid::constantIntensityIsSummedByHand()
{
    QFETCH(int, rows);
    QFETCH(QList<double>, poleYs);
    QFETCH(int, luminaires);
    const double I = 1000;
    RoadGeometry g = road(PoleRows(rows));
    g.K = 0.8;
    g.scale = 1.5;
    const RoadGrid grid = computeRoadGrid(constant(I, 180), g);
    QCOMPARE(grid.luminaires, luminaires);
    // E = Σ I·h/d³ × K × scale, written out for three points.
    for (const auto &[i, j] : {std::pair{0, 0}, std::pair{4, 3}, std::pair{9, 5}}) {
        const double x = (i + 0.5) * 3, y = (j + 0.5) * 7 / 6.0;
        double E = 0;
        for (qsizetype row = 0; row < poleYs.size(); ++row) {
            const double shift = rows == int(PoleRows::Staggered) && row == 1 ? 15 : 0;
            for (int k = -3; k <= 3; ++k) {
                const double pole = k * 30 + shift;
                if (pole < -50 || pole > 80)
                    continue;
                const double d = std::hypot(x - pole, y - poleYs[row], 10.0);
                E += I * 10 / (d * d * d);
            }
        }
        const GridPoint &p = grid.points[std::size_t(i * 6 + j)];
        QVERIFY2(near(p.E, E * 0.8 * 1.5),
                 qPrintable(u"E(%1, %2) = %3, by hand %4"_s.arg(x).arg(y).arg(p.E).arg(E)));
    }
    double sum = 0, low = 1e300, high = 0;
    for (const GridPoint &p : grid.points) {
        sum += p.E;
        low = std::min(low, p.E);
        high = std::max(high, p.E);
    }
    QVERIFY(near(grid.eav, sum / 60));
    QCOMPARE(grid.emin, low);
    QCOMPARE(grid.emax, high);
    QVERIFY(near(grid.ue, low / grid.eav));
    QVERIFY(near(grid.minOverMax, low / high));
}

void TestRoadGrid::stripShareIsClosedForm_data()
{
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("y2");
    QTest::addColumn<double>("tilt");
    QTest::newRow("the road, street and house side") << 0.0 << 7.0 << 0.0;
    QTest::newRow("house side only") << -20.0 << 1.0 << 0.0;
    QTest::newRow("far strip") << 3.0 << 60.0 << 0.0;
    QTest::newRow("the road, tilted 15°") << 0.0 << 7.0 << 15.0;
}

// A constant I over the sphere, absolute photometry (lamp flux 4πI): the
// strip from y1 to y2 takes 2I·(β2 − β1) of it, a share of
// (atan((y2 − yL)/h) − atan((y1 − yL)/h)) ÷ 2π whatever the tilt.
void TestRoadGrid::stripShareIsClosedForm()
{
    QFETCH(double, y1);
    QFETCH(double, y2);
    QFETCH(double, tilt);
    const PhotometricFile file = constant(250, 180);
    QVERIFY(near(file.lampFlux, 4 * pi * 250));
    RoadGeometry g = road();
    g.tilt = tilt;
    const double yL = 1, h = 10;
    const double expected = (std::atan((y2 - yL) / h) - std::atan((y1 - yL) / h)) / (2 * pi);
    QVERIFY2(
        near(stripShare(file, g, y1, y2), expected, 1e-10),
        qPrintable(
            u"%1, closed form %2"_s.arg(stripShare(file, g, y1, y2), 0, 'g', 15).arg(expected, 0, 'g', 15)));
    if (y1 == 0 && y2 == 7)
        QVERIFY(near(computeRoadGrid(file, g).U, expected, 1e-10));
}

// The luminaire turned up by c about the road's axis: its nadir is
// n = (0, sin c, −cos c) and its C = 90° axis e90 = (0, cos c, sin c), C = 0°
// still along x. For a ray v: γ = ∠(v, n), C = atan2(v·e90, v·e0).
void TestRoadGrid::tiltedLuminaireMatchesAHandRotation()
{
    const PhotometricFile file = read(samples::iesText(lopsided, steps(0, 360, 15), steps(0, 180, 5)));
    RoadGeometry g = road();
    g.tilt = 15;
    const RoadGrid grid = computeRoadGrid(file, g);
    const double c = 15 * pi / 180;
    for (const auto &[i, j] : {std::pair{0, 0}, std::pair{3, 5}, std::pair{7, 2}}) {
        const double x = (i + 0.5) * 3, y = (j + 0.5) * 7 / 6.0;
        double E = 0;
        for (int k = -1; k <= 2; ++k) {
            const double vx = x - k * 30, vy = y - 1, vz = -10;
            const double r = std::sqrt(vx * vx + vy * vy + vz * vz);
            const double gamma = std::acos((vy * std::sin(c) - vz * std::cos(c)) / r) * 180 / pi;
            const double C = std::atan2(vy * std::cos(c) + vz * std::sin(c), vx) * 180 / pi;
            E += file.distribution.intensity(C, gamma) * 10 / (r * r * r);
        }
        QVERIFY2(near(grid.points[std::size_t(i * 6 + j)].E, E),
                 qPrintable(u"E = %1, by hand %2"_s.arg(grid.points[std::size_t(i * 6 + j)].E).arg(E)));
    }
}

void TestRoadGrid::tiltIncludeFactorScalesTheGrid()
{
    const QString values = u"1 1000 1 2 1 1 2 0 0 0\n1 1 10\n0 90\n0\n100 100\n"_s;
    const PhotometricFile none = read(u"IESNA:LM-63-2002\nTILT=NONE\n"_s + values);
    const PhotometricFile tilted = read(u"IESNA:LM-63-2002\nTILT=INCLUDE\n1\n3\n0 10 20\n1 0.9 0.8\n"_s
                                        + values);
    RoadGeometry g = road();
    g.tilt = 15;
    const RoadGrid plain = computeRoadGrid(none, g);
    const RoadGrid factored = computeRoadGrid(tilted, g);
    QVERIFY(near(factored.eav, plain.eav * 0.85));
    QVERIFY(near(factored.U, plain.U * 0.85));
}

// Turning the whole layout half round about the vertical through
// (S/2, W/2) maps the opposite layout onto itself, and the staggered one
// through (S/4, W/2): the grid takes the same values at the turned points.
//
// The luminaires counted ([−5h, S + 5h]) do not turn with the layout; a
// distribution dark beyond γ = 65° keeps the ones that differ (45 m away
// and more) out of the sums.
void TestRoadGrid::oppositeAndStaggeredRowsTurnHalfRound()
{
    const PhotometricFile file = read(samples::iesText(
        [](double C, double g) { return g > 60 ? 0 : lopsided(C, g); }, steps(0, 360, 15), steps(0, 180, 5)));
    for (const PoleRows rows : {PoleRows::Opposite, PoleRows::Staggered}) {
        const RoadGrid grid = computeRoadGrid(file, road(rows));
        const int N = grid.alongPoints, n = grid.acrossPoints;
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < n; ++j) {
                const int turnedI = rows == PoleRows::Opposite ? N - 1 - i : ((N / 2 - 1 - i) % N + N) % N;
                const double E = grid.points[std::size_t(i * n + j)].E;
                const double turned = grid.points[std::size_t(turnedI * n + n - 1 - j)].E;
                QVERIFY2(near(E, turned, 1e-9),
                         qPrintable(u"%1 %2: %3 against %4"_s.arg(i).arg(j).arg(E).arg(turned)));
            }
    }
}

void TestRoadGrid::symmetryFormsGiveOneGrid()
{
    const samples::Intensity quadrant = [](double C, double g) {
        return g > 95 ? 0 : 100 + 2 * g + 30 * std::pow(std::cos(C * pi / 180), 2) * std::sin(g * pi / 180);
    };
    const auto gs = steps(0, 180, 5);
    const QStringList forms{samples::ldtText(quadrant, 0, 36, gs),
                            samples::ldtText(quadrant, 2, 36, gs),
                            samples::ldtText(quadrant, 3, 36, gs),
                            samples::ldtText(quadrant, 4, 36, gs),
                            samples::iesText(quadrant, steps(0, 360, 10), gs),
                            samples::iesText(quadrant, steps(0, 180, 10), gs),
                            samples::iesText(quadrant, steps(180, 360, 10), gs),
                            samples::iesText(quadrant, steps(90, 270, 10), gs),
                            samples::iesText(quadrant, steps(0, 90, 10), gs)};
    RoadGeometry g = road(PoleRows::Staggered);
    g.tilt = 10;
    const RoadGrid reference = computeRoadGrid(read(forms.first()), g);
    for (qsizetype f = 1; f < forms.size(); ++f) {
        const RoadGrid grid = computeRoadGrid(read(forms[f]), g);
        for (std::size_t p = 0; p < grid.points.size(); ++p)
            QVERIFY2(near(grid.points[p].E, reference.points[p].E),
                     qPrintable(u"form %1, point %2: %3 against %4"_s.arg(f)
                                    .arg(p)
                                    .arg(grid.points[p].E)
                                    .arg(reference.points[p].E)));
        // U is a share of the lamp flux, which the LDT forms state and the
        // IES forms (absolute photometry) take from the intensities.
        QVERIFY(near(grid.U * read(forms[f]).lampFlux, reference.U * read(forms.first()).lampFlux));
    }
    // The sample files: one distribution as IES 90–270, LDT Isym 3 and
    // Isym 0, rounded differently.
    const auto sample = [](const QString &name) {
        return std::get<PhotometricFile>(readPhotometricFile(QDir(examples).filePath(u"photometry/"_s + name)));
    };
    const RoadGrid ies = computeRoadGrid(sample(u"vt-led60.ies"_s), road(PoleRows::Opposite));
    for (const QString &name : {u"vt-led60.ldt"_s, u"vt-led60-full.ldt"_s}) {
        const RoadGrid ldt = computeRoadGrid(sample(name), road(PoleRows::Opposite));
        QVERIFY(near(ldt.eav, ies.eav, 1e-4));
        QVERIFY(near(ldt.emin, ies.emin, 1e-4));
        QVERIFY(near(ldt.U, ies.U, 1e-4));
    }
}

void TestRoadGrid::fileWhoseC0PointsAcrossTheRoad()
{
    const PhotometricFile along = read(samples::iesText(lopsided, steps(0, 360, 15), steps(0, 180, 5)));
    // The same luminaire measured with C = 0° across the road: its C_file
    // is C − 90°.
    const PhotometricFile across = read(samples::iesText([](double C, double g) { return lopsided(C + 90, g); },
                                                         steps(0, 360, 15), steps(0, 180, 5)));
    RoadGeometry g = road(PoleRows::Opposite);
    g.tilt = 5;
    const RoadGrid expected = computeRoadGrid(along, g);
    g.c0Across = true;
    const RoadGrid turned = computeRoadGrid(across, g);
    for (std::size_t p = 0; p < expected.points.size(); ++p)
        QVERIFY(near(turned.points[p].E, expected.points[p].E));
    QVERIFY(near(turned.U, expected.U, 1e-9));
}

// The assistant's answer passes both checks and every greater step up to
// 60 m fails one; a standard no spacing meets gives none.
void TestRoadGrid::greatestSpacingMeetingBothStandards()
{
    const auto file = std::get<PhotometricFile>(
        readPhotometricFile(QDir(examples).filePath(u"photometry/vt-led60.ldt"_s)));
    RoadGeometry g = road(PoleRows::Opposite);
    g.K = 0.8;
    const double ueMinimum = *minimumUniformity(u"次干路");
    QCOMPARE(ueMinimum, 0.35);
    const std::optional<double> S = greatestGridSpacing(file, g, 15, ueMinimum);
    QVERIFY(S);
    const auto passes = [&](double spacing) {
        RoadGeometry at = g;
        at.S = spacing;
        const RoadGrid grid = computeRoadGrid(file, at);
        return grid.eav >= 15 && grid.ue >= ueMinimum;
    };
    QVERIFY(passes(*S));
    for (double above = *S + 0.5; above <= 60; above += 0.5)
        QVERIFY2(!passes(above), qPrintable(QString::number(above)));
    QVERIFY(*S > 20 && *S < 40);
    QVERIFY(!greatestGridSpacing(file, g, 500, ueMinimum));
    QCOMPARE(*minimumUniformity(u"快速路、主干路"), 0.4);
    QCOMPARE(*minimumUniformity(u"支  路"), 0.3);
    QVERIFY(!minimumUniformity(u"支路"));
}

QTEST_GUILESS_MAIN(TestRoadGrid)
#include "tst_roadgrid.moc"
