// The photometric file readers and the intensity distribution: closed forms
// (constant intensities), the files' own declarations, every symmetry form of
// one distribution, the IES versions' factors, encodings and line endings,
// and a refusal with its line for each kind of bad file.

#include "core/photometry/photometricfile.h"
#include "photometrytexts.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::Literals::StringLiterals;
using namespace vantorel;
using samples::steps;

namespace {

const QString examples = QStringLiteral(VANTOREL_EXAMPLES_DIR);
constexpr double pi = std::numbers::pi;

// Parses text that must be accepted. A refusal aborts the whole run through qFatal with the
// reason, so a case never goes on with an empty file. The refusal tests call parsePhotometricText
// directly instead.
PhotometricFile read(const QString &text)
{
    const PhotometricRead result = parsePhotometricText(text);
    if (const auto *error = std::get_if<PhotometricError>(&result))
        qFatal("refused: %s", qPrintable(describe(*error)));
    return std::get<PhotometricFile>(result);
}

// An asymmetric distribution: every C and γ tell apart.
double lopsided(double C, double gamma)
{
    return gamma > 100 ? 0 : 200 + 3 * gamma + 40 * std::cos(C * pi / 180) + 25 * std::sin(2 * C * pi / 180);
}

} // namespace

class TestPhotometry : public QObject
{
    Q_OBJECT

private slots:
    void constantIntensityFluxIsClosedForm_data();
    void constantIntensityFluxIsClosedForm();
    void fluxIsTheExactIntegralOfTheInterpolant();
    void sampleFilesAgreeWithTheirDeclarations();
    void everySymmetryFormGivesTheSameIntensities_data();
    void everySymmetryFormGivesTheSameIntensities();
    void iesFactorsAndVersions_data();
    void iesFactorsAndVersions();
    void encodingsAndLineEndings_data();
    void encodingsAndLineEndings();
    void tiltIncludeFactors();
    void badFilesAreRefusedWithTheirLine_data();
    void badFilesAreRefusedWithTheirLine();
    void bigAndBinaryFilesAreRefused();
};

void TestPhotometry::constantIntensityFluxIsClosedForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("flux");
    const auto constant = [](double, double) { return 100.0; };
    // A constant 100 cd over the full sphere gives 4π × 100 ≈ 1256.6 lm, whatever the C and γ
    // steps are.
    QTest::newRow("IES sphere, 0–360")
        << samples::iesText(constant, steps(0, 360, 30), steps(0, 180, 10)) << 4 * pi * 100;
    // The table stops at γ 90°, and the expected flux is only the lower half, 2π × 100 ≈ 628.3 lm.
    // Directions past the last tabulated γ must therefore add nothing.
    QTest::newRow("IES hemisphere to 90°")
        << samples::iesText(constant, steps(0, 180, 45), steps(0, 90, 5)) << 2 * pi * 100;
    // A single C plane stands for the whole turn around the axis. Uneven γ steps still integrate a
    // constant exactly.
    QTest::newRow("IES one plane, uneven γ")
        << samples::iesText(constant, {0}, {0, 5, 20, 22.5, 60, 90, 135, 180}) << 4 * pi * 100;
    QTest::newRow("LDT Isym 1, hemisphere")
        << samples::ldtText(constant, 1, 24, steps(0, 90, 7.5)) << 2 * pi * 100;
    QTest::newRow("LDT Isym 0, sphere") << samples::ldtText(constant, 0, 12, steps(0, 180, 15)) << 4 * pi * 100;
}

void TestPhotometry::constantIntensityFluxIsClosedForm()
{
    QFETCH(QString, text);
    QFETCH(double, flux);
    const PhotometricFile file = read(text);
    // The tolerance is relative (1e-9 of the flux). The message prints both values to 15 digits so
    // that a near miss is visible.
    QVERIFY2(std::abs(summarize(file).flux - flux) < 1e-9 * flux,
             qPrintable(u"%1 lm, expected %2"_s.arg(summarize(file).flux, 0, 'g', 15).arg(flux, 0, 'g', 15)));
}

// I = I0 + k·γ on the sphere, tabulated at uneven γ: bilinear is exact for a
// linear function, so Φ = 2π ∫ (I0 + kγ) sinγ dγ = 2π (2·I0 + kπ) with γ in
// radians; the downward part 2π (I0 + k) (∫₀^{π/2} γ sinγ dγ = 1).
void TestPhotometry::fluxIsTheExactIntegralOfTheInterpolant()
{
    // With I0 = 50 and k = 30 the expected flux is 2π(100 + 30π) = 2π × 194.248 ≈ 1220.5 lm. The
    // downward flux is 2π × 80 ≈ 502.7 lm, a fraction of about 0.4119.
    const double I0 = 50, k = 30; // k per radian
    const auto linear = [&](double, double g) { return I0 + k * g * pi / 180; };
    const PhotometricFile file = read(
        samples::iesText(linear, {0, 90, 180, 270, 360}, {0, 7, 33, 90, 91, 150, 180}));
    const PhotometricSummary summary = summarize(file);
    const double flux = 2 * pi * (2 * I0 + k * pi);
    const double down = 2 * pi * (I0 + k);
    QVERIFY(std::abs(summary.flux - flux) < 1e-9 * flux);
    QVERIFY(std::abs(summary.downwardFraction - down / flux) < 1e-12);
    // Absolute photometry: the lamp flux is the luminaire's own.
    QCOMPARE(summary.lampFlux, summary.flux);
    QCOMPARE(summary.lor, 1.0);
    QCOMPARE(summary.maxIntensityGamma, 180.0);
}

// The EULUMDAT samples declare LORL and DFF from the analytic distribution
// (tools/photometry/samples.py), rounded to 0.1 %; the integral of the table
// agrees to that rounding plus the sampling of a 5° × 2.5° table.
void TestPhotometry::sampleFilesAgreeWithTheirDeclarations()
{
    // Both LDT samples are checked against the same declared lamp flux, LOR and DFF.
    for (const QString name : {u"vt-led60.ldt"_s, u"vt-led60-full.ldt"_s}) {
        const PhotometricRead result = readPhotometricFile(QDir(examples).filePath(u"photometry/"_s + name));
        QVERIFY(std::holds_alternative<PhotometricFile>(result));
        const PhotometricFile &file = std::get<PhotometricFile>(result);
        const PhotometricSummary summary = summarize(file);
        QCOMPARE(file.lampFlux, 9000.0);
        QCOMPARE(*file.declaredLor, 0.853);
        QCOMPARE(*file.declaredDownwardFraction, 0.996);
        // The allowance is half of the 0.1 % rounding of the declaration (0.0005) plus 0.001 for
        // the table's sampling. The same allowance applies to DFF below.
        QVERIFY2(std::abs(summary.lor - *file.declaredLor) < 0.0005 + 0.001,
                 qPrintable(u"%1: LOR %2"_s.arg(name).arg(summary.lor)));
        QVERIFY2(std::abs(summary.downwardFraction - *file.declaredDownwardFraction) < 0.0005 + 0.001,
                 qPrintable(u"%1: DFF %2"_s.arg(name).arg(summary.downwardFraction)));
        QCOMPARE(file.maker, u"Vantorel 示例灯具厂"_s);
        // γ from 0° to 180° in 2.5° steps gives 180 ÷ 2.5 + 1 = 73 angles.
        QCOMPARE(file.gammaAngles, 73);
    }
    // The IES file of the same distribution: the same flux (values rounded
    // to 0.1 cd instead of 0.01 cd/klm).
    const PhotometricRead ies = readPhotometricFile(QDir(examples).filePath(u"photometry/vt-led60.ies"_s));
    const PhotometricRead ldt = readPhotometricFile(QDir(examples).filePath(u"photometry/vt-led60.ldt"_s));
    QVERIFY(std::holds_alternative<PhotometricFile>(ies));
    const PhotometricSummary fromIes = summarize(std::get<PhotometricFile>(ies));
    const PhotometricSummary fromLdt = summarize(std::get<PhotometricFile>(ldt));
    // A relative 1e-4 allows for the IES file's coarser rounding of each value.
    QVERIFY(std::abs(fromIes.flux - fromLdt.flux) < 1e-4 * fromLdt.flux);
    QCOMPARE(fromIes.watts, 60.0);
    QCOMPARE(fromIes.cPlanes, 37);
    QCOMPARE(std::get<PhotometricFile>(ies).luminaireName, u"60W LED 路灯 (sample distribution)"_s);
    QCOMPARE(std::get<PhotometricFile>(ies).date, u"2026-05-20"_s);
}

// One distribution per symmetry, written in each form that can hold it; at
// any direction every form gives what the full form gives.
void TestPhotometry::everySymmetryFormGivesTheSameIntensities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("full");
    QTest::addColumn<int>("symmetry");
    // Symmetric about both planes (I(C) = I(−C) = I(180° − C)), and about
    // the vertical axis.
    const samples::Intensity quadrant = [](double C, double g) {
        return g > 95 ? 0 : 100 + 2 * g + 30 * std::pow(std::cos(C * pi / 180), 2) * std::sin(g * pi / 180);
    };
    const samples::Intensity rotational = [](double, double g) { return g > 95 ? 0 : 300 - g; };
    const auto gs = steps(0, 180, 5);
    // The reference is the same distribution written as Isym 0, with no symmetry assumed. Every
    // row is compared with it through the same intensity() lookup.
    const QString full = samples::ldtText(quadrant, 0, 36, gs);
    const QString iesFull = samples::iesText(quadrant, steps(0, 360, 10), gs);
    // The third column is the symmetry the reader must report for that form. An IES file's range
    // of C planes decides it, from 0 for 0–360 to 4 for 0–90.
    QTest::newRow("LDT Isym 2") << samples::ldtText(quadrant, 2, 36, gs) << full << 2;
    QTest::newRow("LDT Isym 3") << samples::ldtText(quadrant, 3, 36, gs) << full << 3;
    QTest::newRow("LDT Isym 4") << samples::ldtText(quadrant, 4, 36, gs) << full << 4;
    QTest::newRow("IES 0–360") << iesFull << full << 0;
    QTest::newRow("IES 0–180") << samples::iesText(quadrant, steps(0, 180, 10), gs) << full << 2;
    QTest::newRow("IES 180–360") << samples::iesText(quadrant, steps(180, 360, 10), gs) << full << 2;
    QTest::newRow("IES 90–270") << samples::iesText(quadrant, steps(90, 270, 10), gs) << full << 3;
    QTest::newRow("IES 0–90") << samples::iesText(quadrant, steps(0, 90, 10), gs) << full << 4;
    const QString round = samples::ldtText(rotational, 0, 24, gs);
    // A rotational distribution depends on γ only. One LDT plane (Isym 1) or one IES plane at C 0
    // must match the full table.
    QTest::newRow("LDT Isym 1") << samples::ldtText(rotational, 1, 24, gs) << round << 1;
    QTest::newRow("IES 0") << samples::iesText(rotational, {0}, gs) << round << 1;
    // C90–C270 only (the street light's symmetry): Isym 3 against Isym 0.
    const samples::Intensity street = [](double C, double g) {
        return g > 90 ? 0 : 100 + g + 40 * std::sin(C * pi / 180) + 10 * std::abs(std::cos(C * pi / 180));
    };
    // The street distribution changes with sin C, so it is symmetric only about the C90–C270
    // plane. Isym 3 and the 90–270 IES range are the forms that can hold it.
    QTest::newRow("LDT Isym 3, street")
        << samples::ldtText(street, 3, 72, gs) << samples::ldtText(street, 0, 72, gs) << 3;
    QTest::newRow("IES 90–270, street")
        << samples::iesText(street, steps(90, 270, 5), gs) << samples::ldtText(street, 0, 72, gs) << 3;
}

void TestPhotometry::everySymmetryFormGivesTheSameIntensities()
{
    QFETCH(QString, text);
    QFETCH(QString, full);
    QFETCH(int, symmetry);
    const PhotometricFile file = read(text);
    const PhotometricFile reference = read(full);
    QCOMPARE(int(file.symmetry), symmetry);
    // C runs from −30° to past 360° in 7.3° steps, and γ runs in 4.1° steps. This checks lookups
    // outside 0–360 and mostly between grid points, where folding and interpolation both matter.
    for (double C = -30; C <= 400; C += 7.3)
        for (double g = 0; g <= 180; g += 4.1) {
            const double got = file.distribution.intensity(C, g);
            const double expected = reference.distribution.intensity(C, g);
            // The tolerance is scaled by 1 + expected, so zero intensities beyond the cut-off are
            // still held to an absolute 1e-9.
            QVERIFY2(std::abs(got - expected) < 1e-9 * (1 + expected),
                     qPrintable(u"I(%1, %2) = %3, full form %4"_s.arg(C).arg(g).arg(got).arg(expected)));
        }
    // Matching intensities are not enough: the integrated flux of each folded form must also equal
    // that of the full form.
    QVERIFY(std::abs(file.distribution.flux() - reference.distribution.flux())
            < 1e-9 * reference.distribution.flux());
}

// Candela values × multiplier × ballast factor, and × the ballast-lamp factor
// in the 1991 form only; lamps × lumens per lamp is the lamp flux.
void TestPhotometry::iesFactorsAndVersions_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<double>("ballastLamp");
    QTest::addColumn<double>("scale");
    // Under the 1991 rules all three factors multiply the values: 100 × 2 × 0.95 × 0.9 = 171 cd.
    QTest::newRow("1991, no version line") << QString() << 0.9 << 2.0 * 0.95 * 0.9;
    QTest::newRow("IESNA91") << u"IESNA91"_s << 0.9 << 2.0 * 0.95 * 0.9;
    QTest::newRow("1995") << u"IESNA:LM-63-1995"_s << 1.0 << 2.0 * 0.95;
    QTest::newRow("2002") << u"IESNA:LM-63-2002"_s << 1.0 << 2.0 * 0.95;
    // Under the 2019 form the third field is not applied, even as 1.10001, so the value stays 100
    // × 2 × 0.95 = 190 cd.
    QTest::newRow("2019, generation type not a factor") << u"IES:LM-63-2019"_s << 1.10001 << 2.0 * 0.95;
}

void TestPhotometry::iesFactorsAndVersions()
{
    QFETCH(QString, version);
    QFETCH(double, ballastLamp);
    QFETCH(double, scale);
    // Written raw: value 100 cd everywhere, multiplier 2, ballast 0.95.
    const QString text = (version.isEmpty() ? QString() : version + u'\n')
                         + u"[MANUFAC] M\nTILT=NONE\n2 1500 2 3 2 1 2 0 0 0\n0.95 %1 80\n0 45 90\n0 360\n"
                           u"100 100 100\n100 100 100\n"_s.arg(ballastLamp);
    const PhotometricFile file = read(text);
    QCOMPARE(file.lampFlux, 3000.0);
    QCOMPARE(file.watts, 80.0);
    QVERIFY(std::abs(file.distribution.intensity(123, 30) - 100 * scale) < 1e-9);
    QVERIFY(std::abs(file.maxIntensity - 100 * scale) < 1e-9);
    QCOMPARE(file.maker, u"M"_s);
}

void TestPhotometry::encodingsAndLineEndings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("maker");
    // One lamp with −1 lumens per lamp (absolute photometry), three γ angles and one C plane. Only
    // the maker line differs between rows.
    const QString body = u"TILT=NONE\n1 -1 1 3 1 1 2 0 0 0\n1 1 10\n0 45 90\n0\n10 20 30\n"_s;
    const auto ies = [&](const QString &maker) {
        return u"IESNA:LM-63-2002\n[MANUFAC] "_s + maker + u'\n' + body;
    };
    const QString chinese = u"示例灯具厂"_s;
    const QString french = u"Société Générale d'Éclairage"_s;
    QTest::newRow("UTF-8") << ies(chinese).toUtf8() << chinese;
    // The UTF-8 byte order mark must be dropped before parsing, or the maker would not compare
    // equal.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf") + ies(chinese).toUtf8() << chinese;
    const auto gb18030 = [](const QString &text) {
        QStringEncoder encoder("GB18030");
        if (!encoder.isValid())
            qFatal("no GB18030 encoder");
        return QByteArray(encoder.encode(text));
    };
    QTest::newRow("GB18030") << gb18030(ies(chinese)) << chinese;
    QTest::newRow("Latin-1") << ies(french).toLatin1() << french;
    // Each row passes through the same decoder. CR LF and bare CR must both split lines as LF
    // does.
    QTest::newRow("CR LF") << ies(chinese).replace(u"\n"_s, u"\r\n"_s).toUtf8() << chinese;
    QTest::newRow("CR") << ies(chinese).replace(u'\n', u'\r').toUtf8() << chinese;
    // Combines the LDT format, a GB18030 encoding and CR LF endings. The sample's maker text is
    // swapped for Chinese so the decoding is visible in the result.
    QTest::newRow("LDT, CR LF, GB18030")
        << gb18030(samples::ldtText([](double, double g) { return 30 - g / 10; }, 1, 4, {0, 45, 90})
                       .replace(u"Test maker"_s, chinese)
                       .replace(u"\n"_s, u"\r\n"_s))
        << chinese;
}

void TestPhotometry::encodingsAndLineEndings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, maker);
    // Decoding is a separate step from parsing and returns either text or an error. The test
    // requires text, then parses it with read().
    const PhotometricText text = decodePhotometricBytes(bytes);
    QVERIFY(std::holds_alternative<QString>(text));
    const PhotometricFile file = read(std::get<QString>(text));
    QCOMPARE(file.maker, maker);
    QCOMPARE(file.gammaAngles, 3);
}

void TestPhotometry::tiltIncludeFactors()
{
    // TILT=INCLUDE is followed by the lamp-to-luminaire geometry (1), the count (3), the angles 0
    // 10 20 and the factors 1 0.9 0.8. The photometric data only starts after these.
    const QString text = u"IESNA:LM-63-2002\nTILT=INCLUDE\n1\n3\n0 10 20\n1 0.9 0.8\n"
                         u"1 1000 1 2 1 1 2 0 0 0\n1 1 10\n0 90\n0\n100 100\n"_s;
    const PhotometricFile file = read(text);
    QVERIFY(file.tilt);
    // 15° lies midway between 10° and 20°, so the factor is interpolated to (0.9 + 0.8) ÷ 2 =
    // 0.85.
    QCOMPARE(file.tilt->at(15), 0.85);
    // Angles outside the table take the nearest end's factor: −5° gives 1, and 30° gives 0.8.
    QCOMPARE(file.tilt->at(-5), 1.0);
    QCOMPARE(file.tilt->at(30), 0.8);
    // The tilt factors are kept apart and leave the distribution's intensities unchanged.
    QCOMPARE(file.distribution.intensity(0, 45), 100.0);
}

void TestPhotometry::badFilesAreRefusedWithTheirLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");
    const QString head = u"IESNA:LM-63-2002\n[MANUFAC] M\nTILT=NONE\n"_s; // data from line 4
    const QString good = head + u"1 1000 1 3 2 1 2 0 0 0\n1 1 10\n0 45 90\n0 180\n1 2 3\n4 5 6\n"_s;
    // The unbroken file is checked first, so each refusal below can come only from its own change.
    QVERIFY(std::holds_alternative<PhotometricFile>(parsePhotometricText(good)));
    QTest::newRow("IES truncated") << head + u"1 1000 1 3 2 1 2 0 0 0\n1 1 10\n0 45 90\n0 180\n1 2 3\n4 5\n"_s
                                   << 9 << u"数值少于声明的个数"_s;
    QTest::newRow("IES more values than counted") << good + u"7\n"_s << 10 << u"数值多于声明的个数"_s;
    QTest::newRow("IES negative intensity")
        << head + u"1 1000 1 3 2 1 2 0 0 0\n1 1 10\n0 45 90\n0 180\n1 2 3\n4 -5 6\n"_s << 9 << u"为负数"_s;
    // 1e999 does not fit in a double and is refused on its own line, 8.
    QTest::newRow("IES overflowing value")
        << head + u"1 1000 1 3 2 1 2 0 0 0\n1 1 10\n0 45 90\n0 180\n1 2 1e999\n4 5 6\n"_s << 8
        << u"超出数值范围"_s;
    QTest::newRow("IES nan") << head + u"1 1000 1 3 2 1 2 0 0 0\n1 1 10\n0 45 90\n0 180\n1 nan 3\n4 5 6\n"_s
                             << 8 << u"不是数字"_s;
    // A repeated γ (45, 45) counts as not increasing, and the error names the γ line.
    QTest::newRow("IES γ not increasing")
        << head + u"1 1000 1 3 2 1 2 0 0 0\n1 1 10\n0 45 45\n0 180\n1 2 3\n4 5 6\n"_s << 6 << u"不是递增的"_s;
    QTest::newRow("IES C not increasing")
        << head + u"1 1000 1 3 2 1 2 0 0 0\n1 1 10\n0 45 90\n180 0\n1 2 3\n4 5 6\n"_s << 7 << u"不是递增的"_s;
    // A last C of 120° is not one of the spans the IES reader accepts, and the error names the C
    // line.
    QTest::newRow("IES horizontal range")
        << head + u"1 1000 1 3 2 1 2 0 0 0\n1 1 10\n0 45 90\n0 120\n1 2 3\n4 5 6\n"_s << 7
        << u"水平角从 0° 到 120°"_s;
    QTest::newRow("IES type B") << head + u"1 1000 1 3 2 2 2 0 0 0\n1 1 10\n0 45 90\n0 180\n1 2 3\n4 5 6\n"_s
                                << 4 << u"B 型"_s;
    QTest::newRow("IES type A") << head + u"1 1000 1 3 2 3 2 0 0 0\n1 1 10\n0 45 90\n0 180\n1 2 3\n4 5 6\n"_s
                                << 4 << u"A 型"_s;
    QTest::newRow("IES tilt file") << u"IESNA:LM-63-2002\n[TEST] x\nTILT=lamp.tlt\n1 1000\n"_s << 3
                                   << u"lamp.tlt"_s;
    QTest::newRow("IES no TILT line") << u"IESNA:LM-63-2002\n[TEST] x\n"_s << 0 << u"找不到 TILT= 行"_s;
    QTest::newRow("IES count not whole") << head + u"1 1000 1 3.5 2 1 2 0 0 0\n"_s << 4 << u"垂直角个数"_s;
    QTest::newRow("IES zero multiplier") << head + u"1 1000 0 3 2 1 2 0 0 0\n1 1 10\n"_s << 4 << u"光强倍数"_s;

    const auto flat = [](double, double) { return 100.0; };
    // The same 52-line layout is used by every LDT row below. The changed() line numbers rely on
    // it.
    const QString ldt = samples::ldtText(flat, 1, 4, {0, 45, 90}); // 52 lines: C at 43–46, γ 47–49, I 50–52
    QVERIFY(std::holds_alternative<PhotometricFile>(parsePhotometricText(ldt)));
    QStringList lines = ldt.split(u'\n');
    // Splitting after the final newline leaves an empty last element, which is removed to get the
    // real lines.
    lines.removeLast();
    QCOMPARE(lines.size(), 52);
    // Replaces the 1-based line number with the given text, then restores the trailing newline.
    const auto changed = [&](int line, const QString &value) {
        QStringList copy = lines;
        copy[line - 1] = value;
        return copy.join(u'\n') + u'\n';
    };
    QTest::newRow("LDT truncated") << QStringList(lines.mid(0, 51)).join(u'\n') << 51
                                   << u"数值少于声明的个数"_s;
    QTest::newRow("LDT more values than counted") << ldt + u"\n7\n"_s << 54 << u"数值多于声明的个数"_s;
    QTest::newRow("LDT negative intensity") << changed(51, u"-1"_s) << 51 << u"为负数"_s;
    QTest::newRow("LDT C not increasing") << changed(45, u"0"_s) << 45 << u"不是递增的"_s;
    QTest::newRow("LDT γ beyond 180°") << changed(49, u"190"_s) << 49 << u"不在 0° 到 180° 之间"_s;
    QTest::newRow("LDT symmetry indicator") << changed(3, u"5"_s) << 3 << u"对称标识"_s;
    QTest::newRow("LDT planes against symmetry")
        << changed(3, u"4"_s).replace(u"\n4\n90\n"_s, u"\n6\n60\n"_s) << 4 << u"与对称标识"_s;
    QTest::newRow("LDT text as flux") << changed(29, u"many"_s) << 29 << u"不是数字（光源总光通量）"_s;
    QTest::newRow("empty") << u"\n \n"_s << 0 << u"空"_s;
}

void TestPhotometry::badFilesAreRefusedWithTheirLine()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    const PhotometricRead result = parsePhotometricText(text);
    QVERIFY2(std::holds_alternative<PhotometricError>(result), "read");
    const PhotometricError &error = std::get<PhotometricError>(result);
    const QString said = describe(error);
    // Besides the line and the reason, the description must fit on one line.
    QVERIFY2(error.line == line && said.contains(reason) && !said.contains(u'\n'),
             qPrintable(u"line %1: %2"_s.arg(error.line).arg(said)));
    // Every error that has a line must name it first, in the "第 N 行：" form.
    if (line > 0)
        QVERIFY(said.startsWith(u"第 %1 行："_s.arg(line)));
}

void TestPhotometry::bigAndBinaryFilesAreRefused()
{
    // The size limit is inclusive: one byte over maxPhotometricFileSize is refused, and exactly
    // that size decodes.
    QByteArray big(maxPhotometricFileSize + 1, ' ');
    QVERIFY(std::get<PhotometricError>(decodePhotometricBytes(big)).reason.contains(u"4 MiB"_s));
    QVERIFY(std::holds_alternative<QString>(decodePhotometricBytes(QByteArray(maxPhotometricFileSize, ' '))));
    // An image header is refused as binary before any parsing is tried.
    QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QVERIFY(std::get<PhotometricError>(decodePhotometricBytes(png)).reason.contains(u"二进制"_s));
    // A DOS end-of-file mark after the text is no binary.
    QVERIFY(std::holds_alternative<QString>(decodePhotometricBytes("TILT=NONE\r\n\x1a")));
    // A path that does not exist yields an error, not a crash or an empty file.
    const PhotometricRead missing = readPhotometricFile(u"/nonexistent/x.ies"_s);
    QVERIFY(describe(std::get<PhotometricError>(missing)).contains(u"文件不存在"_s));
}

QTEST_GUILESS_MAIN(TestPhotometry)
#include "tst_photometry.moc"
