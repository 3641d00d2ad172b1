// The lighting calculation as a pure function: the worked example for every
// arrangement, the failures of the screen, the report's variant, the remark
// lines and the standard illuminance of the road-surface choice.

#include "core/lighting/lightingcalc.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using vantorel::computeLighting;
using vantorel::LightingFields;
using vantorel::LightingMode;
using vantorel::LightingOutcome;
using vantorel::RemarkVerdict;
using vantorel::remarkVerdict;

namespace {

// W = 7, b = 1.2, a = 0.5, S = 25, Φ = 4400, U = 0.45, K = 0.8, P = 40.
LightingFields exampleFields(const QString &layout)
{
    // Fields are given in the order W, b, a, S, flux, U, K, P, layout, so each data row starts
    // from the worked example and changes only the fields it names. For one side (N = 1), We = W −
    // N × (b − a) = 7 − 0.7 = 6.3, Eav = 1584 ÷ (25 × 6.3) = 10.0571… and LPD = 40 × 1 ÷ (7 × 25)
    // = 0.2286.
    return {u"7"_s, u"1.2"_s, u"0.5"_s, u"25"_s, u"4400"_s, u"0.45"_s, u"0.8"_s, u"40"_s, layout};
}

} // namespace

// Each `_data` slot fills a table of rows, and the slot of the same name runs once per row,
// reading each column with QFETCH.
class TestLightingCalc : public QObject
{
    Q_OBJECT

private slots:
    void arrangementCoefficient_data();
    void arrangementCoefficient();
    void workedExample_data();
    void workedExample();
    void screenEdgeCases_data();
    void screenEdgeCases();
    void lpdRoundsHalfToEven_data();
    void lpdRoundsHalfToEven();
    void report_data();
    void report();
    void remarks_data();
    void remarks();
    void noVerdictWithoutAValue_data();
    void noVerdictWithoutAValue();
    void standardIlluminance_data();
    void standardIlluminance();
};

// Only the four exact list texts give a nonzero N. Empty text, other text, text with a trailing
// blank and part of an item all give 0, so the lookup matches whole strings and does no trimming.
void TestLightingCalc::arrangementCoefficient_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("N");
    QTest::newRow("one side") << u"单侧布置"_s << 1;
    QTest::newRow("both sides opposite") << u"双侧对称布置"_s << 2;
    // Staggered keeps N = 1. It gets its higher result from the halved spacing in the calculation,
    // not from N.
    QTest::newRow("both sides staggered") << u"双侧交错布置"_s << 1;
    QTest::newRow("central median") << u"中心对称布置"_s << 1;
    QTest::newRow("nothing chosen") << QString() << 0;
    QTest::newRow("typed text") << u"三侧布置"_s << 0;
    QTest::newRow("trailing blank is another text") << u"双侧对称布置 "_s << 0;
    QTest::newRow("part of an item") << u"单侧"_s << 0;
}

void TestLightingCalc::arrangementCoefficient()
{
    QFETCH(QString, layout);
    QFETCH(int, N);
    QCOMPARE(vantorel::arrangementCoefficient(layout), N);
}

// eav is checked both as a double and through NumberToText, which keeps 15 significant digits
// (10.057142857142857 → "10.0571428571429"). lpd is the four-decimal text of the rounded LPD.
void TestLightingCalc::workedExample_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<double>("eav");
    QTest::addColumn<QString>("eavText");
    QTest::addColumn<QString>("lpd");
    QTest::newRow("one side") << u"单侧布置"_s << 10.057142857142857 << u"10.0571428571429"_s << u"0.2286"_s;
    // Staggered, N = 1 on the counted spacing S = 25 ÷ 2 = 12.5 m:
    // Eav = 4400 × 0.45 × 0.8 × 1 ÷ (12.5 × 6.3) = 1584 ÷ 78.75 = 20.1142857…;
    // LPD = 40 × 1 ÷ (7 × 12.5) = 0.457142… → 0.4571.
    QTest::newRow("staggered counts half the spacing")
        << u"双侧交错布置"_s << 1584 / 78.75 << u"20.1142857142857"_s << u"0.4571"_s;
    // Central median has N = 1 and no halving, so it gives the same numbers as one side.
    QTest::newRow("central median as one side")
        << u"中心对称布置"_s << 10.057142857142857 << u"10.0571428571429"_s << u"0.2286"_s;
    // N = 2: We = 7 − 2 × 0.7 = 5.6, Eav = 3168 ÷ (25 × 5.6) = 22.6285714…, LPD = 80 ÷ 175 =
    // 0.4571.
    QTest::newRow("both sides opposite")
        << u"双侧对称布置"_s << 22.62857142857143 << u"22.6285714285714"_s << u"0.4571"_s;
    // With N = 0 both numerators are 0, so Eav and LPD come out as 0 rather than a failure,
    // because the divisors S × We and W × S stay nonzero.
    QTest::newRow("unknown text gives N = 0") << u"其他"_s << 0.0 << u"0"_s << u"0"_s;
    QTest::newRow("nothing chosen gives N = 0") << QString() << 0.0 << u"0"_s << u"0"_s;
}

void TestLightingCalc::workedExample()
{
    QFETCH(QString, layout);
    QFETCH(double, eav);
    QFETCH(QString, eavText);
    QFETCH(QString, lpd);

    const auto outcome = computeLighting(exampleFields(layout), LightingMode::Screen);
    QVERIFY(!outcome.failed);
    QVERIFY(outcome.eav);
    // QCOMPARE on doubles is a fuzzy comparison, so the quotient 1584 / 78.75 written in the data
    // row matches the library's own division.
    QCOMPARE(*outcome.eav, eav);
    QCOMPARE(vantorel::NumberToText(*outcome.eav), eavText);
    QVERIFY(outcome.lpd);
    QCOMPARE(outcome.lpd->text(), lpd);
}

// A row can be failed and still carry an Eav. This shows that Eav is computed and kept before the
// LPD step runs, and that only LPD is then left empty.
void TestLightingCalc::screenEdgeCases_data()
{
    QTest::addColumn<LightingFields>("fields");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("eav"); // empty: no Eav to show
    QTest::addColumn<QString>("lpd"); // empty: no LPD to show

    LightingFields f = exampleFields(u"单侧布置"_s);
    // An empty S reads as 0, which makes the Eav divisor S × We zero, so the run fails before any
    // value exists.
    f.S.clear();
    QTest::newRow("empty spacing fails before Eav") << f << true << QString() << QString();

    f = exampleFields(u"单侧布置"_s);
    f.W.clear();
    // With W read as 0 and b = a, We = 0 − 1 × 0 = 0, so the Eav divisor is zero.
    f.a = f.b;
    QTest::newRow("empty width with b = a: We = 0 fails") << f << true << QString() << QString();

    f = exampleFields(u"单侧布置"_s);
    f.W.clear();
    // We = 0 - 1 × (1.2 - 0.5) = -0.7: Eav = 1584 / (25 × -0.7); W × S = 0 fails.
    QTest::newRow("empty width with b > a: negative Eav, LPD fails")
        << f << true << u"-90.5142857142857"_s << QString();

    f = exampleFields(u"单侧布置"_s);
    f.W.clear();
    // Here We = 0 − 1 × (0.5 − 1.2) = 0.7, so Eav = 1584 ÷ 17.5 = 90.514…, but W × S = 0 still
    // fails the LPD step.
    f.b = u"0.5"_s;
    f.a = u"1.2"_s;
    QTest::newRow("empty width with a > b: positive Eav, LPD fails")
        << f << true << u"90.5142857142857"_s << QString();

    f = exampleFields(u"单侧布置"_s);
    // We = 7 − (0.5 − 1.2) = 7.7, so Eav = 1584 ÷ 192.5 = 8.2286. LPD divides by W and not by We,
    // so it stays at 0.2286.
    f.b = u"0.5"_s;
    f.a = u"1.2"_s;
    // We = 7.7 is wider than the road.
    QTest::newRow("kerb distance beyond the arm widens We")
        << f << false << u"8.22857142857143"_s << u"0.2286"_s;

    f = exampleFields(u"双侧对称布置"_s);
    f.b = u"2.7"_s;
    // We = 7 - 2 × (2.7 - 0.5) is 2.5999999999999996 in binary; its text
    // form "2.6" is what Eav divides by.
    QTest::newRow("We passes through its text form") << f << false << u"48.7384615384615"_s << u"0.4571"_s;

    // This text is not one of the four arrangements, so N = 0: 0 ÷ (25 × 7) = 0 for both values.
    f = exampleFields(u"布置"_s);
    QTest::newRow("N = 0 with spacing gives zeros") << f << false << u"0"_s << u"0"_s;

    f = exampleFields(u"布置"_s);
    // Without spacing, N = 0 also gives We = 7, so Eav is 0 ÷ 0. That quotient counts as a
    // failure, not as zero.
    f.S.clear();
    QTest::newRow("N = 0 without spacing: 0/0 fails") << f << true << QString() << QString();

    f = exampleFields(u"单侧布置"_s);
    // Flux and P appear only in numerators, so reading them as 0 gives zeros. An empty S, which is
    // a divisor, fails instead.
    f.flux.clear();
    f.P.clear();
    QTest::newRow("empty flux and power read as 0") << f << false << u"0"_s << u"0"_s;

    f = exampleFields(u"单侧布置"_s);
    // "7m" is read as 7, " 25 " as 25 and "0.80" as 0.8, so the result is unchanged from the
    // one-side example.
    f.W = u"7m"_s;
    f.S = u" 25 "_s;
    f.K = u"0.80"_s;
    QTest::newRow("leading numbers are read") << f << false << u"10.0571428571429"_s << u"0.2286"_s;

    f = exampleFields(u"单侧布置"_s);
    // LPD = 1e20 ÷ 175 ≈ 5.7e17, too large for the four-decimal fixed-point type. Eav is already
    // set by then, so it is still reported.
    f.P = u"1e20"_s;
    QTest::newRow("LPD beyond the fixed-point range fails after Eav")
        << f << true << u"10.0571428571429"_s << QString();

    f = exampleFields(u"单侧布置"_s);
    f.flux = u"1e308"_s;
    // 1e308 × 10 overflows the double product, so the run fails before Eav is kept.
    f.U = u"10"_s;
    QTest::newRow("overflowing product fails") << f << true << QString() << QString();
}

void TestLightingCalc::screenEdgeCases()
{
    QFETCH(LightingFields, fields);
    QFETCH(bool, failed);
    QFETCH(QString, eav);
    QFETCH(QString, lpd);

    const auto outcome = computeLighting(fields, LightingMode::Screen);
    QCOMPARE(outcome.failed, failed);
    // An empty optional is compared as an empty string, matching the empty-string convention of
    // the data columns.
    QCOMPARE(outcome.eav ? vantorel::NumberToText(*outcome.eav) : QString(), eav);
    QCOMPARE(outcome.lpd ? outcome.lpd->text() : QString(), lpd);
}

// A tie at the fifth decimal goes to the even fourth digit: 0.00025 → 0.0002, 0.00035 → 0.0004,
// 0.00045 → 0.0004.
void TestLightingCalc::lpdRoundsHalfToEven_data()
{
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("lpd");
    // One side, W = 1, S = 1: the LPD quotient is P itself.
    QTest::newRow("0.00025 to even below") << u"0.00025"_s << u"0.0002"_s;
    QTest::newRow("0.00035 to even above") << u"0.00035"_s << u"0.0004"_s;
    QTest::newRow("0.00045 to even below") << u"0.00045"_s << u"0.0004"_s;
    QTest::newRow("beyond four decimals") << u"0.22857142857142856"_s << u"0.2286"_s;
}

void TestLightingCalc::lpdRoundsHalfToEven()
{
    QFETCH(QString, power);
    QFETCH(QString, lpd);
    // W = 1, b = a = 0, S = 1 and flux = U = K = 1 give We = 1 and LPD = P × 1 ÷ (1 × 1), so the
    // power text is the quotient that gets rounded.
    const LightingFields fields{u"1"_s, u"0"_s, u"0"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s, power, u"单侧布置"_s};
    const auto outcome = computeLighting(fields, LightingMode::Screen);
    QVERIFY(outcome.lpd);
    QCOMPARE(outcome.lpd->text(), lpd);
}

// Report mode does not fail on these inputs. A value whose step would fail in Screen mode is
// reported as 0, the other value is still computed, and Eav is rounded to four decimals.
void TestLightingCalc::report_data()
{
    QTest::addColumn<LightingFields>("fields");
    QTest::addColumn<QString>("eav");
    QTest::addColumn<QString>("lpd");

    QTest::newRow("one side") << exampleFields(u"单侧布置"_s) << u"10.0571"_s << u"0.2286"_s;
    QTest::newRow("central median") << exampleFields(u"中心对称布置"_s) << u"10.0571"_s << u"0.2286"_s;
    QTest::newRow("staggered counts half the spacing")
        << exampleFields(u"双侧交错布置"_s) << u"20.1143"_s << u"0.4571"_s;
    QTest::newRow("both sides opposite") << exampleFields(u"双侧对称布置"_s) << u"22.6286"_s << u"0.4571"_s;
    QTest::newRow("unknown text") << exampleFields(u"其他"_s) << u"0"_s << u"0"_s;

    LightingFields f = exampleFields(u"单侧布置"_s);
    f.S.clear();
    // Both divisors are zero here (S × We and W × S), so both values are reported as 0.
    QTest::newRow("empty spacing gives zeros") << f << u"0"_s << u"0"_s;

    f = exampleFields(u"单侧布置"_s);
    f.W.clear();
    // Eav = 1584 ÷ (25 × −0.7) is still computed and rounded to −90.5143; only the zero W × S
    // turns LPD into 0.
    QTest::newRow("empty width: Eav computed, LPD 0") << f << u"-90.5143"_s << u"0"_s;

    f = exampleFields(u"单侧布置"_s);
    f.W = u"0.7"_s; // We = 0.7 - (1.2 - 0.5) = 0
    // LPD divides by W and not by We: 40 ÷ (0.7 × 25) = 2.2857.
    QTest::newRow("Eav fails, LPD still computed") << f << u"0"_s << u"2.2857"_s;

    f = exampleFields(u"单侧布置"_s);
    f.P = u"1e20"_s;
    QTest::newRow("LPD out of range gives 0") << f << u"10.0571"_s << u"0"_s;
}

void TestLightingCalc::report()
{
    QFETCH(LightingFields, fields);
    QFETCH(QString, eav);
    QFETCH(QString, lpd);

    const auto outcome = computeLighting(fields, LightingMode::Report);
    QVERIFY(!outcome.failed);
    QVERIFY(outcome.eavRounded);
    QVERIFY(outcome.lpd);
    QCOMPARE(outcome.eavRounded->text(), eav);
    QCOMPARE(outcome.lpd->text(), lpd);
}

// Eav meets when it is at least its standard, and LPD meets when it is at most its standard, with
// equality meeting in both cases. A standard of "0.00", an empty standard or a non-numeric
// standard gives an empty remark for that value only, and a leading blank is accepted.
void TestLightingCalc::remarks_data()
{
    QTest::addColumn<double>("eav");
    QTest::addColumn<double>("lpd");
    QTest::addColumn<QString>("eavStandard");
    QTest::addColumn<QString>("lpdStandard");
    QTest::addColumn<QString>("illuminance");
    QTest::addColumn<QString>("powerDensity");

    QTest::newRow("both meet") << 22.6 << 0.4571 << u"14"_s << u"0.70"_s << u"满足照度标准要求"_s
                               << u"满足功率密度标准要求"_s;
    QTest::newRow("both miss") << 10.06 << 0.4571 << u"14"_s << u"0.45"_s << u"低于照度标准值"_s
                               << u"超出功率密度标准值"_s;
    QTest::newRow("equal to the standard meets")
        << 14.0 << 0.45 << u"14"_s << u"0.45"_s << u"满足照度标准要求"_s << u"满足功率密度标准要求"_s;
    QTest::newRow("no standard picked") << 10.06 << 0.2286 << u"0.00"_s << u"0.00"_s << QString() << QString();
    QTest::newRow("empty standards") << 10.06 << 0.2286 << QString() << QString() << QString() << QString();
    QTest::newRow("standard with a leading blank")
        << 10.06 << 0.6 << u"7"_s << u" 0.55"_s << u"满足照度标准要求"_s << u"超出功率密度标准值"_s;
    QTest::newRow("a heading copied as standard")
        << 10.06 << 0.6 << u"5.6"_s << u"快速路、主干路"_s << u"满足照度标准要求"_s << QString();
}

void TestLightingCalc::remarks()
{
    QFETCH(double, eav);
    QFETCH(double, lpd);
    QFETCH(QString, eavStandard);
    QFETCH(QString, lpdStandard);
    QFETCH(QString, illuminance);
    QFETCH(QString, powerDensity);

    // lightingRemarks takes LPD as the rounded four-decimal type, so the double is converted
    // first, and the returned optional must be present.
    const auto rounded = vantorel::RoundCurrency(lpd);
    QVERIFY(rounded);
    const auto remarks = vantorel::lightingRemarks(eav, *rounded, eavStandard, lpdStandard);
    QCOMPARE(remarks.illuminance, illuminance);
    QCOMPARE(remarks.powerDensity, powerDensity);
}

void TestLightingCalc::noVerdictWithoutAValue_data()
{
    QTest::addColumn<LightingFields>("fields");
    QTest::addColumn<QString>("illuminance");
    QTest::addColumn<QString>("powerDensity");
    // Each call copies the both-sides-opposite example and overwrites one field chosen by name.
    // Any name not listed, including "b", selects f.b.
    const auto with = [](const char *field, const QString &text) {
        LightingFields f = exampleFields(u"双侧对称布置"_s);
        *(qstrcmp(field, "layout") == 0 ? &f.layout
          : qstrcmp(field, "flux") == 0 ? &f.flux
          : qstrcmp(field, "U") == 0    ? &f.U
          : qstrcmp(field, "K") == 0    ? &f.K
          : qstrcmp(field, "P") == 0    ? &f.P
                                        : &f.b) = text;
        return f;
    };
    // The worked example: Eav 22.63 lx against 20, LPD 0.4571 against 0.85.
    QTest::newRow("every value there: verdicts")
        << with("b", u"1.2"_s) << u"满足照度标准要求"_s << u"满足功率密度标准要求"_s;
    // N = 0 makes both 0: 0 lx would read as too dark, 0 W/m² as within.
    QTest::newRow("no arrangement") << with("layout", QString()) << u"无法判断（未选择布置方式）"_s
                                    << u"无法判断（未选择布置方式）"_s;
    // An empty arrangement and a text not in the arrangement table give different no-verdict
    // reasons, even though both give N = 0.
    QTest::newRow("an arrangement not in the table")
        << with("layout", u"三侧布置"_s) << u"无法判断（布置方式不在排列方式表中）"_s
        << u"无法判断（布置方式不在排列方式表中）"_s;
    // Flux, U and K affect only the illuminance remark, and P affects only the power-density
    // remark, so the other verdict is still given.
    QTest::newRow("flux empty: no illuminance verdict")
        << with("flux", QString()) << u"无法判断（总光通量未填写）"_s << u"满足功率密度标准要求"_s;
    // A U of blanks only counts as not filled in, yet the Screen run still succeeds with U read as
    // 0.
    QTest::newRow("U blank") << with("U", u"  "_s) << u"无法判断（利用系数未填写）"_s
                             << u"满足功率密度标准要求"_s;
    QTest::newRow("K empty") << with("K", QString()) << u"无法判断（维护系数未填写）"_s
                             << u"满足功率密度标准要求"_s;
    QTest::newRow("power empty: no power-density verdict")
        << with("P", QString()) << u"满足照度标准要求"_s << u"无法判断（额定功率未填写）"_s;
    // b empty reads 0: We = 7 − 2 × (0 − 0.5) = 8, Eav = 3168 ÷ (25 × 8) = 15.84.
    QTest::newRow("an arm length of 0 is a value: a verdict")
        << with("b", QString()) << u"低于照度标准值"_s << u"满足功率密度标准要求"_s;
}

// The remarks are checked against fixed standards of 20 lx and 0.85. The overload that takes the
// fields can tell an empty input apart from a computed zero. The Screen outcome is dereferenced
// without checks, which relies on the Screen run not failing.
void TestLightingCalc::noVerdictWithoutAValue()
{
    QFETCH(LightingFields, fields);
    QFETCH(QString, illuminance);
    QFETCH(QString, powerDensity);
    const LightingOutcome screen = computeLighting(fields, LightingMode::Screen);
    QVERIFY(!screen.failed);
    const auto remarks = vantorel::lightingRemarks(fields, *screen.eav, *screen.lpd, u"20"_s, u"0.85"_s);
    QCOMPARE(remarks.illuminance, illuminance);
    QCOMPARE(remarks.powerDensity, powerDensity);
    // remarkVerdict gives None exactly for the rows whose expected text begins with the no-verdict
    // prefix.
    QCOMPARE(remarkVerdict(remarks.illuminance) == RemarkVerdict::None, illuminance.startsWith(u"无法判断"_s));
}

// Asphalt keeps the picked value, and concrete multiplies it by 0.7: 20 → 14, 30 → 21, 15 → 10.5,
// 8 → 5.6, 0.55 → 0.385. The picked text must be a whole number with only surrounding blanks, so
// "20lm" is rejected. The surface must match its list text exactly.
void TestLightingCalc::standardIlluminance_data()
{
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("standard"); // empty: Text27 stays as it is

    const QString concrete = u"混凝土路面"_s;
    const QString asphalt = u"沥青路面"_s;
    QTest::newRow("asphalt 20") << asphalt << u"20"_s << u"20"_s;
    QTest::newRow("concrete 20") << concrete << u"20"_s << u"14"_s;
    QTest::newRow("concrete 30") << concrete << u"30"_s << u"21"_s;
    QTest::newRow("concrete 10") << concrete << u"10"_s << u"7"_s;
    QTest::newRow("concrete 15") << concrete << u"15"_s << u"10.5"_s;
    QTest::newRow("concrete 8") << concrete << u"8"_s << u"5.6"_s;
    QTest::newRow("nothing picked") << concrete << QString() << QString();
    QTest::newRow("picked text is not a number") << asphalt << u"次干路"_s << QString();
    QTest::newRow("a leading number is not enough") << asphalt << u"20lm"_s << QString();
    QTest::newRow("blanks around the number") << concrete << u" 0.55"_s << u"0.385"_s;
    QTest::newRow("other surface text") << u"混凝土"_s << u"20"_s << QString();
}

void TestLightingCalc::standardIlluminance()
{
    QFETCH(QString, surface);
    QFETCH(QString, picked);
    QFETCH(QString, standard);
    // An empty optional is compared as an empty string.
    QCOMPARE(vantorel::standardIlluminanceText(surface, picked).value_or(QString()), standard);
}

QTEST_APPLESS_MAIN(TestLightingCalc)
#include "tst_lightingcalc.moc"
