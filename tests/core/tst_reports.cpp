// The report contents on the document model: which paragraphs the field
// texts produce, in the reports' Chinese number form. The whole paragraph lists with
// their formatting are read back from the written files by tests/report/.

#include "core/design/designreports.h"
#include "core/report/equipmentreport.h"
#include "core/report/lightingreport.h"
#include "core/report/reportblocks.h"
#include "core/sites/citydata.h"
#include "samplefields.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

// Checks the texts of the equipment-sizing and street-lighting reports paragraph by paragraph.
// Most rows build SizingFields or LightingReportFields, usually from the samples, and pass them to
// equipmentReport or lightingReport. paragraphs() flattens the result to plain strings.
// verifyByHand then recomputes every printed "= expression = value" step with the Expression
// parser, applies the report's own consistency rules and looks for the expected lines with blanks
// ignored. Other tests call sizeEquipment and the conclusion and condition builders directly. The
// locale test changes the process-wide default QLocale and restores it through a scope guard.
// These two metatype declarations let QFETCH carry the field structs as data columns.
Q_DECLARE_METATYPE(vantorel::SizingFields)
Q_DECLARE_METATYPE(vantorel::LightingReportFields)

namespace {

// Shared by the tilt test, which sizes in Screen mode with it, and by the locale test as one of
// its process locales.
const QLocale chinese = samples::chinese();

// Keeps one string per paragraph in document order and drops all formatting, so tests can compare
// positions by index and match whole paragraphs.
QStringList paragraphs(const Document &report)
{
    QStringList texts;
    for (const Paragraph &paragraph : report.paragraphs())
        texts << paragraph.text();
    return texts;
}

SizingFields firstExample()
{
    return samples::equipmentExample();
}

LightingReportFields lightingExample()
{
    // The single-side layout gives N = 1, the case lightingWorksOutBothResults works through by
    // hand.
    return samples::lightingExample(u"单侧布置"_s);
}

// Start of the step-6 heading when a tilt is given; the tilt test counts the paragraphs that start
// with it, one with a tilt and none without.
const QString tiltLead = u"    6、太阳能电池板倾角确定: 根据地区纬度太阳能板倾斜角度为 "_s;

// A reviewer's arithmetic: the printed numbers of an expression such as
// "33.3333 × (3 + 1) ÷ 0.75 × 1.1", evaluated left to right with the usual
// precedence; "−" subtracts, "-" signs a number. Empty on anything else.
class Expression
{
public:
    // Removing every space first means the grammar below never has to skip blanks: "33.3333 × (3 +
    // 1)" is parsed as "33.3333×(3+1)".
    explicit Expression(QString text) : text(text.remove(u' ')) {}

    // The whole text must be consumed, so leftover characters make the result empty. "2×3)" stops
    // before ")" and gives nothing.
    std::optional<double> value()
    {
        const std::optional<double> result = sum();
        if (!result || at != text.size())
            return std::nullopt;
        return result;
    }

private:
    // Left-associative + and U+2212 minus over products, so "5−3−1" is (5−3)−1 = 1. An ASCII "-"
    // is not an operator here: "5-3" stops after 5, and value() then rejects the leftover.
    std::optional<double> sum()
    {
        std::optional<double> result = product();
        while (result && at < text.size() && (peek() == u'+' || peek() == u'−')) {
            const QChar op = text[at++];
            const std::optional<double> rhs = product();
            if (!rhs)
                return std::nullopt;
            result = op == u'+' ? *result + *rhs : *result - *rhs;
        }
        return result;
    }
    // × and ÷ bind tighter than + and −, left to right: "1÷2÷4" = 0.125. Dividing by 0 gives an
    // IEEE infinity, which can never agree with a printed finite value.
    std::optional<double> product()
    {
        std::optional<double> result = factor();
        while (result && at < text.size() && (peek() == u'×' || peek() == u'÷')) {
            const QChar op = text[at++];
            const std::optional<double> rhs = factor();
            if (!rhs)
                return std::nullopt;
            result = op == u'×' ? *result * *rhs : *result / *rhs;
        }
        return result;
    }
    // Either a parenthesised sum or one number read at the current position, which may carry an
    // ASCII sign. "(-1.4)" therefore reads as −1.4, the form the report uses for negative
    // operands.
    std::optional<double> factor()
    {
        if (at < text.size() && peek() == u'(') {
            ++at;
            const std::optional<double> inner = sum();
            if (!inner || at >= text.size() || peek() != u')')
                return std::nullopt;
            ++at;
            return inner;
        }
        // The ^ anchors the match to text.mid(at), so only a number starting exactly here counts.
        // An exponent needs an upper-case E and an explicit sign, e.g. "1.5E+03".
        static const QRegularExpression number(u"^-?[0-9]+(\\.[0-9]+)?(E[+-][0-9]+)?"_s);
        const QRegularExpressionMatch match = number.match(text.mid(at));
        if (!match.hasMatch())
            return std::nullopt;
        at += match.capturedLength();
        return match.captured().toDouble();
    }
    // Callers check at < text.size() before peeking.
    QChar peek() const { return text[at]; }

    // The blank-free expression; at is the read position and only moves past characters that have
    // been consumed.
    QString text;
    qsizetype at = 0;
};

// Text without its blanks and line breaks: a line reads the same wherever
// the page made it wrap.
QString compact(QString text)
{
    // \s also covers tabs and line breaks: "Q = 1\n   = 2" compacts to "Q=1=2".
    static const QRegularExpression blanks(u"\\s"_s);
    return text.remove(blanks);
}

// Result of handCheck: how many steps were found, and for each disagreement the whole paragraph
// followed by the recomputed value, or "?" when it did not parse.
struct HandCheck {
    int evaluated = 0;  // "= expression = value" parts recomputed
    QStringList misses; // those that disagree, or do not read as arithmetic
};

// Recomputes every "= expression = value" in the paragraphs from its printed
// numbers; a value agrees when within half a unit of its last printed place
// (allowing only for the rounding of the arithmetic itself).
HandCheck handCheck(const QStringList &paragraphs)
{
    // Group 1 must hold at least one operator, so "= 33.3333 Ah" alone is not a step, and letters
    // are excluded, so "= W × H ÷ V =" is skipped. Group 2 is the printed result; the lookahead
    // stops it from matching only a prefix of a longer number. For "= 40 × 10 ÷ 12 = 33.3333 Ah"
    // the groups are "40 × 10 ÷ 12" and "33.3333".
    static const QRegularExpression step(
        u"= ([-0-9.E+ ×÷()−]*[×÷+−][-0-9.E+ ×÷()−]*?) = (-?[0-9]+(?:\\.[0-9]+)?(?:E[+-][0-9]+)?)(?![0-9.])"_s);
    HandCheck check;
    for (QString paragraph : paragraphs) {
        // A formula that wraps across lines, like φ's "= (30 + 31 + (30 + 30) ÷ 60) ÷ 2 = 31°",
        // becomes one line with single spaces and is matched as a whole: 62 ÷ 2 = 31.
        paragraph.replace(u'\n', u' ');
        paragraph = paragraph.simplified();
        for (const QRegularExpressionMatch &match : step.globalMatch(paragraph)) {
            ++check.evaluated;
            const std::optional<double> recomputed = Expression(match.captured(1)).value();
            const QString shown = match.captured(2);
            const double printed = shown.toDouble();
            const qsizetype point = shown.indexOf(u'.');
            // Half a unit of the last printed decimal: "33.3333" has four decimals, so 0.00005,
            // and "243" has none, so 0.5. 40 × 10 ÷ 12 = 33.33333… is off by 0.0000333 and agrees.
            const double halfUnit = 0.5 * std::pow(10.0, point < 0 ? 0 : -double(shown.size() - point - 1));
            // The tiny relative slack absorbs binary rounding when the difference lands exactly on
            // the half unit.
            const bool agrees = recomputed
                                && std::abs(*recomputed - printed)
                                       <= halfUnit * (1 + 1e-9) + 1e-12 * std::abs(printed);
            if (!agrees) {
                check.misses << paragraph + u"  → "_s
                                    + (recomputed ? QString::number(*recomputed, 'g', 12) : u"?"_s);
            }
        }
    }
    return check;
}

// The report's own checks beyond arithmetic: no INF or NAN anywhere, every
// step that cannot be computed says that it counts as 0, and where S15 chooses
// modules of pm > 0, the printed P divided by nm rounds to pm.
QStringList consistencyFaults(const QStringList &paragraphs)
{
    // Each fault is a short label followed by the offending paragraph.
    QStringList faults;
    // Word boundaries and no case: "inf", "NaN" and "-inf" match, while "info" does not.
    static const QRegularExpression notANumber(u"\\b(inf|nan)\\b"_s, QRegularExpression::CaseInsensitiveOption);
    // The greedy ".*" takes the last "= number Wp" of the P line, that is, its final value.
    static const QRegularExpression power(
        u"P = Vm × \\(I1 \\+ I2\\)\\s+= .* = (-?[0-9.]+(?:E[+-][0-9]+)?) Wp"_s);
    // nm modules of pm Wp each, from the S15 choice line.
    static const QRegularExpression choice(u"选取([0-9]+)块功率为 (-?[0-9]+) Wp"_s);
    // A count of 0, a power of 0 Wp, a capacity of 0 Ah or a tilt of 0.00° stated as a result are
    // all faults.
    static const QRegularExpression zeroChoice(u"选取0|功率为 -?0 Wp|/-?0Ah|倾斜角度为 -?0\\.00度"_s);
    // P carries over from its own paragraph to the later choice line, so a choice that comes
    // before any P line fails whenever pm > 0.
    std::optional<double> P;
    for (QString paragraph : paragraphs) {
        paragraph.replace(u'\n', u' ');
        if (notANumber.match(paragraph).hasMatch())
            faults << u"not a number: "_s + paragraph;
        // A value out of range is never calculated with: its step counts as 0.
        static const QRegularExpression outOfRangeOperand(u"超出范围 [×÷+−]|[×÷+−] \\(?超出范围"_s);
        if (outOfRangeOperand.match(paragraph).hasMatch())
            faults << u"calculated with a value out of range: "_s + paragraph;
        if (zeroChoice.match(paragraph).hasMatch())
            faults << u"a choice of 0 stated as a conclusion: "_s + paragraph;
        // The failure marker and its "counted as 0" clause must stand in the same paragraph.
        if (paragraph.contains(u"无法计算"_s) && !paragraph.contains(u"按 0 计"_s))
            faults << u"failed step without its 0: "_s + paragraph;
        if (const QRegularExpressionMatch m = power.match(paragraph); m.hasMatch())
            P = m.captured(1).toDouble();
        if (const QRegularExpressionMatch m = choice.match(paragraph); m.hasMatch()) {
            const int nm = m.captured(1).toInt();
            const int pm = m.captured(2).toInt();
            // For the first example P = 242.9412 and nm = 1: lround gives 243 = pm. For T = 0, P =
            // 200.1634 rounds to 200. pm = 0 is left to zeroChoice.
            if (pm > 0 && (!P || nm == 0 || std::lround(*P / nm) != pm))
                faults << u"P ÷ nm does not round to pm: "_s + paragraph;
        }
    }
    return faults;
}

// Every formula line recomputes from its printed numbers, at least `evaluated`
// of them were found, the choices agree with the lines before them, and each
// expected line stands in the report (blanks aside).
void verifyByHand(const QStringList &texts, int evaluated, const QStringList &lines)
{
    // QVERIFY2 returns only from this helper, so callers that go on afterwards check
    // QTest::currentTestFailed first.
    const HandCheck check = handCheck(texts);
    QVERIFY2(check.misses.isEmpty(), qPrintable(check.misses.join(u'\n')));
    // A floor and not an exact count: a report that drops a formula line fails, while extra lines
    // are allowed.
    QVERIFY2(check.evaluated >= evaluated, qPrintable(QString::number(check.evaluated)));
    QStringList faults = consistencyFaults(texts);
    // Every number must be in plain digits: a digit followed by E and another digit, as in
    // "1E+20", is a fault.
    static const QRegularExpression exponent(u"[0-9]E[+-]?[0-9]"_s);
    for (const QString &text : texts)
        if (exponent.match(text).hasMatch())
            faults << u"a number with an exponent: "_s + text;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const QString whole = texts.join(u'\n');
    // Both sides are compacted, so wrapping and indentation do not matter, only the sequence of
    // visible characters.
    for (const QString &line : lines)
        QVERIFY2(compact(whole).contains(compact(line)), qPrintable(line + u"\n in \n"_s + whole));
}

} // namespace

// Each _data slot supplies the rows for the test slot of the same name, and QtTest runs one test
// call per row.
class TestReports : public QObject
{
    Q_OBJECT

private slots:
    void equipmentChecksByHand_data();
    void equipmentChecksByHand();
    void lightingChecksByHand_data();
    void lightingChecksByHand();
    void lightingReportGivesNoVerdictWithoutAValue();

    void tiltBandEdgesPutFortyOneInTheThirdBand_data();
    void tiltBandEdgesPutFortyOneInTheThirdBand();
    void reportsAreChineseWhateverTheLocale_data();
    void reportsAreChineseWhateverTheLocale();
    void equipmentShowsNoMessageAndNoPowerLimit();
    void equipmentDefaultChoicesGiveTodaysReport();

    void lightingFieldConversions_data();
    void lightingFieldConversions();
    void lightingWorksOutBothResults();
    void equipmentNamesThePickedCity();

    void projectDetailsInTheOpeningAndOnTheSignatures();
    void lightingConclusionsJudgeAsTheRemarks_data();
    void lightingConclusionsJudgeAsTheRemarks();
    void equipmentConclusionsCompareTheChoiceWithTheTotal();
    void conditionsNameTheirSources();
};

void TestReports::equipmentChecksByHand_data()
{
    QTest::addColumn<SizingFields>("fields");
    // A floor for handCheck's count, so formula lines left out of the report are noticed.
    QTest::addColumn<int>("evaluated");     // formula parts recomputed, at least
    QTest::addColumn<QStringList>("lines"); // paragraphs (or parts of them) that must appear

    // Sets W, V, H, h, d and T as given, at the first example's latitude of 30°30′ to 31°30′.
    const auto site = [](QString W, QString V, QString H, QString h, QString d, QString T) {
        return SizingFields{W, V, H, h, d, T, u"30"_s, u"30"_s, u"31"_s, u"30"_s};
    };
    // LiFePO4 (DoD 0.9, ηc 0.95) and 100 % for 4 h, 50 % for 6 h on the first
    // example's lamp and site, with catalogue parts: Q = (40 × 1 × 4 + 40 ×
    // 0.5 × 6) ÷ 12 = 280 ÷ 12 = 23.3333 Ah; I1 = 23.3333 × 1.05 ÷ 4 ÷ 0.95
    // ÷ 0.9 = 7.16374 A; C = 23.3333 × 4 ÷ 0.9 × 1.1 = 114.0741 Ah; I2 =
    // 114.0741 × 0.9 ÷ 4 ÷ 15 = 1.71111 A; P = 17.5 × (7.16374 + 1.71111)
    // = 155.3099 Wp; two 80 Wp modules (⌈155.31 ÷ 150⌉ = 2, 2 × 60 falls
    // short) and one 120 Ah pack.
    {
        SizingFields dimmed = firstExample();
        dimmed.batteryType = u"磷酸铁锂"_s;
        dimmed.dimmingHours1 = u"4"_s;
        dimmed.dimmingPercent1 = u"100"_s;
        dimmed.dimmingHours2 = u"6"_s;
        dimmed.dimmingPercent2 = u"50"_s;
        dimmed.catalogueParts = u"选用"_s;
        QTest::newRow("LiFePO4, dimming and catalogue parts")
            << dimmed << 10
            << QStringList{
                   u"  蓄电池类型  磷酸铁锂（放电深度 0.9，充电效率 0.95）"_s,
                   u"  分时段调光  4 h × 100%，6 h × 50%"_s,
                   u"       分时段调光：4 h × 100%，6 h × 50%，共 10 h = H"_s,
                   u"       Q = Σ(W × k × t) ÷ V = (40 × 1 × 4 + 40 × 0.5 × 6) ÷ 12 = 23.3333 Ah"_s,
                   u"I1 = Q × 1.05 ÷ h ÷ 0.95 ÷ 0.9"_s,
                   u"             0.95为蓄电池充电效率"_s,
                   u"C = Q × (d + 1) ÷ 0.9 × 1.1"_s,
                   u"= 114.0741 Ah"_s,
                   u"       式中：0.9为蓄电池放电深度"_s,
                   u"I2 = C × 0.9 ÷ h ÷ T"_s,
                   u"       式中： 0.9为蓄电池放电深度"_s,
                   u"= 155.3099 Wp"_s,
                   u"电池为磷酸铁锂电池组（内置电池管理系统）:"_s,
                   u"       选用：1只 12.8V120Ah 磷酸铁锂电池组，1串1并，共 12.8 V/120 Ah ≥ C = 114.0741 Ah"_s,
                   u"       选用：2块 80 Wp 太阳能电池组件（36片，Vmp 18 V），1串2并，共 160 Wp ≥ P = 155.3099 Wp"_s};
    }
    // The first example: W 40, V 12, H 10, d 3. It gives Q = 33.3333 Ah, C = 195.5556 Ah, P =
    // 242.9412 Wp and one 243 Wp module.
    QTest::newRow("first worked example")
        << firstExample() << 10
        << QStringList{u"       Q = W × H ÷ V = 40 × 10 ÷ 12 = 33.3333 Ah"_s,
                       // Q carried on with the digits C's line needs to recompute
                       // within half a unit of its last place: 33.3333 × 4 ÷ 0.75 × 1.1
                       // would give 195.5554.
                       u"= 33.333333 × (3 + 1) ÷ 0.75 × 1.1 = 195.5556 Ah"_s,
                       u"= 195.5556 × 0.75 ÷ 4 ÷ 15 = 2.44444 A"_s,
                       u"= 17.5 × (11.43791 + 2.444444) = 242.9412 Wp"_s,
                       u"       每块功率：P ÷ nm = 242.9412 ÷ 1 = 242.9412 Wp，取整 pm = 243 Wp"_s,
                       u"       φ = (30°30′ + 31°30′) ÷ 2\n         = (30 + 31 + (30 + 30) ÷ 60) ÷ 2 = 31°"_s,
                       u"       26° ≤ φ ≤ 40°，β = φ + 7.5 = 31 + 7.5 = 38.5°"_s};
    // Q = 60 × 12 ÷ 24 = 30 Ah and C = 30 × (5 + 1) ÷ 0.75 × 1.1 = 264 Ah, which falls in 250 < C
    // ≤ 500, so two battery groups; at 24 V the module voltage is 24 + 11 = 35 V.
    QTest::newRow("second worked example")
        << SizingFields{u"60"_s, u"24"_s, u"12"_s, u"4.5"_s, u"5"_s,
                        u"20"_s, u"38"_s, u"00"_s, u"40"_s,  u"00"_s}
        << 10
        << QStringList{u"  地区纬度  38°00′ 至 40°00′"_s, u"       电池组数：250 Ah < C ≤ 500 Ah，nb = 2"_s,
                       u"       Vm = V + 11 = 24 + 11 = 35 V"_s, u"取整 pm = 199 Wp"_s,
                       u"       选取2块功率为 199 Wp的太阳能电池组件:"_s};
    // With T = 0 the I2 divisor is zero, so I2 counts as 0 and P rests on I1 alone.
    QTest::newRow("T = 0: I2 fails, P from I1 alone")
        << site(u"40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"0"_s) << 9
        << QStringList{u"       I2 = C × 0.75 ÷ h ÷ T，除数 T = 0，无法计算，按 0 计"_s,
                       u"= 17.5 × (11.43791 + 0) = 200.1634 Wp"_s,
                       u"       选取1块功率为 200 Wp的太阳能电池组件:"_s};
    // An empty h is read as 0, so both currents fail, P is 0 and no module is chosen.
    QTest::newRow("h empty: both currents fail, no module choice from 0 Wp")
        << site(u"40"_s, u"12"_s, u"10"_s, QString(), u"3"_s, u"15"_s) << 7
        << QStringList{
               u"       I1 = Q × 1.05 ÷ h ÷ 0.85 ÷ 0.9，除数 h 未填写（按 0 读入），无法计算，按 0 计"_s,
               u"       P = Vm × (I1 + I2) = 17.5 × (0 + 0) = 0 Wp"_s,
               u"       组件块数、每块功率：无法判断（P = 0 Wp），不作选取"_s};
    // The module voltage is known only for 12 V and 24 V lamps; at 36 V it counts as 0, which
    // zeroes P.
    QTest::newRow("V = 36: no module voltage, P = 0, no module choice")
        << site(u"40"_s, u"36"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s) << 8
        << QStringList{u"       Vm：光源工作电压 V = 36 V，不是 12 V 或 24 V，组件工作电压无法确定，按 0 计"_s,
                       u"= 0 × ("_s, u"       式中： 0为太阳能电池组件工作电压"_s,
                       u"       组件块数、每块功率：无法判断（P = 0 Wp），不作选取"_s};
    // Q = 300 × 12 ÷ 12 = 300 Ah and C = 300 × 6 ÷ 0.75 × 1.1 = 2640 Ah: above the battery table.
    // P is also above the module table.
    QTest::newRow("C > 2500 and P > 2700: no choice, said why")
        << site(u"300"_s, u"12"_s, u"12"_s, u"3"_s, u"5"_s, u"10"_s) << 7
        << QStringList{
               u"       电池组数：C = 2640 Ah > 2500 Ah，超出计算范围，无法选取，nb、cb 按 0 计"_s,
               u"       组件块数：P = 3556.9608 Wp > 2700 Wp，超出计算范围，无法选取，nm、pm 按 0 计"_s};
    // At 24 V, Q = 150 Ah and C = 1320 Ah, which lies in the 1250–1500 band and gives six groups,
    // while P still exceeds 2700 Wp.
    QTest::newRow("P > 2700 alone: six groups, no modules")
        << site(u"300"_s, u"24"_s, u"12"_s, u"3"_s, u"5"_s, u"10"_s) << 9
        << QStringList{u"       电池组数：1250 Ah < C ≤ 1500 Ah，nb = 6"_s, u"nm、pm 按 0 计"_s};
    // Q = −40 × 10 ÷ 12 = −33.3333 is printed in brackets, which Expression reads as a signed
    // factor. −33.3333 × 1.05 ÷ 4 ÷ 0.85 ÷ 0.9 = −11.4379 A.
    QTest::newRow("negative W: negatives in brackets, no choice from totals below 0")
        << site(u"-40"_s, u"12"_s, u"10"_s, u"4"_s, u"3"_s, u"15"_s) << 7
        << QStringList{u"= (-33.3333) × 1.05 ÷ 4 ÷ 0.85 ÷ 0.9 = -11.4379 A"_s};
    // 1e400 overflows a double, so H is shown as out of range and Q counts as 0.
    QTest::newRow("H 1e400: out of range, counted as 0")
        << site(u"40"_s, u"12"_s, u"1e400"_s, u"4"_s, u"3"_s, u"15"_s) << 7
        << QStringList{u"  平均工作小时  H = 超出范围 h/天"_s,
                       u"       Q = W × H ÷ V，H 超出范围，无法计算，按 0 计"_s};
    // 10^20 has no plain digits: out of range like an infinity, and the
    // steps after it count its quantity as 0.
    QTest::newRow("H 1e20: beyond plain digits, counted as 0")
        << site(u"40"_s, u"12"_s, u"1e20"_s, u"4"_s, u"3"_s, u"15"_s) << 7
        << QStringList{u"  平均工作小时  H = 超出范围 h/天"_s,
                       u"       Q = W × H ÷ V，H 超出范围，无法计算，按 0 计"_s,
                       u"= 0 × 1.05 ÷ 4 ÷ 0.85 ÷ 0.9 = 0 A"_s};
    // Both W and d are out of range; only the d line is checked here, with six steps still
    // computed.
    QTest::newRow("d 1D309 and W -1e400")
        << site(u"-1e400"_s, u"12"_s, u"10"_s, u"4"_s, u"1D309"_s, u"15"_s) << 6
        << QStringList{u"       满足连续超出范围个阴雨天正常工作的电池容量C:"_s,
                       u"       C = Q × (d + 1) ÷ 0.75 × 1.1，d 超出范围，无法计算，按 0 计"_s};
    // Five decimals in every input: each line still recomputes within half a
    // unit of its result's last place, the carried values given the digits
    // that takes.
    QTest::newRow("inputs with five decimals")
        << SizingFields{u"40.12345"_s, u"12"_s,       u"10.12345"_s, u"4.12345"_s,  u"3.12345"_s,
                        u"15.54321"_s, u"30.12345"_s, u"30.54321"_s, u"31.12345"_s, u"29.98765"_s}
        << 10 << QStringList{u"  光源额定功率  W = 40.12345 W"_s};
    // 123456789 × 12.5 ÷ 24 = 64300410.9375 must be printed in full, since verifyByHand rejects
    // any exponent.
    QTest::newRow("large totals written in plain digits")
        << SizingFields{u"123456789"_s, u"24"_s, u"12.5"_s, u"3.3"_s, u"5"_s,
                        u"7"_s,         u"30"_s, u"0"_s,    u"30"_s,  u"0"_s}
        << 8 << QStringList{u"= 123456789 × 12.5 ÷ 24 = 64300410.9375 Ah"_s};
    // The first latitude bound overflows, so the mean latitude counts as 0 and step 6 gives no
    // tilt.
    QTest::newRow("latitude 1e400: mean latitude counted as 0")
        << SizingFields{u"40"_s, u"12"_s,    u"10"_s, u"4"_s,  u"3"_s,
                        u"15"_s, u"1e400"_s, u"0"_s,  u"31"_s, u"30"_s}
        << 8
        << QStringList{u"纬度超出范围，无法计算，按 0 计"_s,
                       u"    6、太阳能电池板倾角确定: 无法判断（纬度超出范围），不给出倾斜角度"_s};
}

void TestReports::equipmentChecksByHand()
{
    QFETCH(SizingFields, fields);
    QFETCH(int, evaluated);
    QFETCH(QStringList, lines);
    // The date is fixed and plays no part in the arithmetic.
    verifyByHand(paragraphs(equipmentReport(fields, u"2024/5/8"_s)), evaluated, lines);
}

void TestReports::lightingChecksByHand_data()
{
    QTest::addColumn<LightingReportFields>("fields");
    QTest::addColumn<int>("evaluated");
    QTest::addColumn<QStringList>("lines");

    // Starts from the sample with the given layout and overwrites the one field named: "S", "W",
    // "flux", or otherwise the standard illuminance.
    const auto example = [](const QString &layout, const char *field, const QString &text) {
        LightingReportFields f = samples::lightingExample(layout);
        LightingFields &c = f.calculation;
        QString *target = qstrcmp(field, "S") == 0      ? &c.S
                          : qstrcmp(field, "W") == 0    ? &c.W
                          : qstrcmp(field, "flux") == 0 ? &c.flux
                                                        : &f.standardIlluminance;
        *target = text;
        return f;
    };
    // Opposite layout, N = 2: We = 7 − 2 × 0.7 = 5.6 m, Eav = 4400 × 0.45 × 0.8 × 2 ÷ 140 =
    // 22.6286 lx, which is at least 20.
    QTest::newRow("worked example, opposite, standard met")
        << example(u"双侧对称布置"_s, "standard", u"20"_s) << 4
        << QStringList{u"         Φ = P × η = 40 × 110 = 4400 lm"_s,
                       u"         N = 2（双侧对称布置）"_s,
                       u"         We = W − N × (b − a) = 7 − 2 × (1.2 − 0.5) = 5.6 m"_s,
                       u"= 4400 × 0.45 × 0.8 × 2 ÷ (25 × 5.6) = 22.6286 lx"_s,
                       u"         标准值 20 lx，满足照度标准要求"_s,
                       u"         LPD = P × N ÷ (W × S) = 40 × 2 ÷ (7 × 25) = 0.4571 W/m²"_s,
                       u"      　灯杆至缘石距离: 0.50 (m)"_s,
                       u"        总光通量: 4400 (lm)"_s};
    // Staggered: S = 12.5 m and N = 1, so Eav = 1584 ÷ (12.5 × 6.3) = 1584 ÷ 78.75 = 20.1143 lx.
    QTest::newRow("staggered: half the spacing in both formulas")
        << example(u"双侧交错布置"_s, "S", u"25"_s) << 6
        << QStringList{u"         S = 25 ÷ 2 = 12.5 m（双侧交错布置，相邻两灯间距的一半）"_s,
                       u"= 4400 × 0.45 × 0.8 × 1 ÷ (12.5 × 6.3) = 20.1143 lx"_s,
                       u"= 40 × 1 ÷ (7 × 12.5) = 0.4571 W/m²"_s, u"      　安装间距: 25.00 (m)"_s};
    // An LPD below 0.5 and every input with five decimals: W = 7.12345,
    // S = 25.12345 counted as half, 12.561725, printed to six figures
    // (12.5617 recomputes within half a unit of the line's result and the
    // LPD's); We = 7.12345 − 1 × (1.23456 − 0.54321) = 6.4321;
    // LPD = 40.12345 ÷ (7.12345 × 12.561725) = 0.44839… → 0.4484.
    LightingReportFields fine = samples::lightingExample(u"双侧交错布置"_s);
    // The fields in order: W, b, a, S, Φ, U, K, P and the layout.
    fine.calculation = {u"7.12345"_s, u"1.23456"_s, u"0.54321"_s,  u"25.12345"_s,    u"4400.12345"_s,
                        u"0.45678"_s, u"0.81234"_s, u"40.12345"_s, u"双侧交错布置"_s};
    QTest::newRow("LPD below 0.5, inputs with five decimals")
        << fine << 5
        << QStringList{u"         S = 25.12345 ÷ 2 = 12.5617 m（双侧交错布置，相邻两灯间距的一半）"_s,
                       u"= 7.12345 − 1 × (1.23456 − 0.54321) = 6.4321 m"_s,
                       u"= 40.12345 × 1 ÷ (7.12345 × 12.5617) = 0.4484 W/m²"_s};
    // LPD = 40 ÷ 7000 = 0.005714…, and four decimals keep it as 0.0057 rather than 0.
    LightingReportFields sparse = samples::lightingExample(u"单侧布置"_s);
    sparse.calculation.S = u"1000"_s;
    QTest::newRow("LPD of hundredths: 40 ÷ (7 × 1000) = 0.0057")
        << sparse << 4 << QStringList{u"= 40 × 1 ÷ (7 × 1000) = 0.0057 W/m²"_s};
    // An empty S makes both divisors zero; the "no remark" rule is checked after verifyByHand.
    QTest::newRow("S empty: both fail, no remark")
        << example(u"双侧对称布置"_s, "S", QString()) << 2
        << QStringList{u"         Eav = Φ × U × K × N ÷ (S × We)，除数 S × We = 0，无法计算，按 0 计"_s,
                       u"         LPD = P × N ÷ (W × S)，除数 W × S = 0，无法计算，按 0 计"_s};
    // An empty W is read as 0, so We = 0 − 2 × 0.7 = −1.4 m and Eav = 3168 ÷ (−35) = −90.5143 lx,
    // while LPD's divisor W × S is 0.
    QTest::newRow("W empty: Eav from the negative We, LPD fails")
        << example(u"双侧对称布置"_s, "W", QString()) << 3
        << QStringList{u"= 0 − 2 × (1.2 − 0.5) = -1.4 m"_s, u"÷ (25 × (-1.4)) = -90.5143 lx"_s,
                       u"除数 W × S = 0，无法计算，按 0 计"_s};
    QTest::newRow("N = 0: other layout, said why")
        << example(u"其他布置"_s, "S", u"25"_s) << 4
        << QStringList{u"         N = 0（布置方式不在排列方式表中）"_s, u"= 0 W/m²"_s};
    // 1e300 is a finite double, but Eav is still reported out of range and the flux line says so.
    QTest::newRow("Φ 1e300: Eav beyond the range, counted as 0")
        << example(u"双侧对称布置"_s, "flux", u"1e300"_s) << 3
        << QStringList{u"         Eav = Φ × U × K × N ÷ (S × We)，Φ 超出范围，无法计算，按 0 计"_s,
                       u"计算采用已知条件中的总光通量 Φ = 超出范围 lm"_s};
    // Only one step is still evaluated.
    QTest::newRow("W 1e400: out of range everywhere it is read")
        << example(u"双侧对称布置"_s, "W", u"1e400"_s) << 1
        << QStringList{u"We = W − N × (b − a)，W 超出范围，无法计算，按 0 计"_s,
                       u"LPD = P × N ÷ (W × S)，W 超出范围，无法计算，按 0 计"_s};
}

void TestReports::lightingChecksByHand()
{
    QFETCH(LightingReportFields, fields);
    QFETCH(int, evaluated);
    QFETCH(QStringList, lines);
    const QStringList texts = paragraphs(lightingReport(fields, u"2024/5/8"_s));
    verifyByHand(texts, evaluated, lines);
    // verifyByHand's failures return only from that helper; stopping here keeps a second,
    // misleading failure off the log.
    if (QTest::currentTestFailed())
        return;
    const QString whole = texts.join(u'\n');
    // A result that could not be computed gets no comparison with a standard.
    if (whole.contains(u"Eav = Φ × U × K × N ÷ (S × We)，"_s))
        QVERIFY(!whole.contains(u"照度标准"_s));
}

// With no arrangement chosen N = 0 makes both results 0; the report compares
// neither with its standard but says why it cannot.
void TestReports::lightingReportGivesNoVerdictWithoutAValue()
{
    // An empty layout string means no arrangement was chosen.
    LightingReportFields fields = samples::lightingExample(QString());
    fields.standardIlluminance = u"20"_s;
    fields.standardPowerDensity = u"0.85"_s;
    const QString whole = paragraphs(lightingReport(fields, u"2024/5/8"_s)).join(u'\n');
    QVERIFY2(whole.contains(u"         N = 0（未选择布置方式）"_s), qPrintable(whole));
    QVERIFY(whole.contains(u"标准值 20 lx，无法判断（未选择布置方式）"_s));
    QVERIFY(whole.contains(u"标准值 0.85 W/m²，无法判断（未选择布置方式）"_s));
    // "不满足" contains "满足", so this also rules out a "not met" verdict.
    QVERIFY(!whole.contains(u"满足"_s));
    QVERIFY(!whole.contains(u"低于照度标准值"_s));
}

// At each edge of the tilt table: the tilt the calculation gives and the
// band line the report prints. A band bound moved by an ulp (41 read as
// "φ > 41", so 41° falls in the second band) fails the row at that edge.
void TestReports::tiltBandEdgesPutFortyOneInTheThirdBand_data()
{
    QTest::addColumn<QStringList>("latitude");       // from °, ′, to °, ′
    QTest::addColumn<std::optional<double>>("beta"); // [°]; none: no tilt
    QTest::addColumn<QString>("bandLine");
    // No tilt expected: step 6 says the latitude is outside the table.
    const std::optional<double> none;
    // Appended after "φ = value°" for latitudes that fall in no band.
    const QString outside = u"，不在倾角表的 0°～25°、26°～40°、41°～55°、55°以上 任一范围内"_s;
    QTest::newRow("25: top of the first band, β = φ")
        << QStringList{"25", "0", "25", "0"} << std::optional(25.0) << u"       0° ≤ φ ≤ 25°，β = φ = 25°"_s;
    // Between two bands the band of φ rounded to the whole degree (halves up)
    // applies, β still from φ: 25.5 → 26 → 25.5 + 7.5 = 33.
    QTest::newRow("25.5: between the first and second bands, rounded up to 26")
        << QStringList{"25", "30", "25", "30"} << std::optional(33.0)
        << u"       φ = 25.5° 取整为 26°，26° ≤ φ ≤ 40°，β = φ + 7.5 = 25.5 + 7.5 = 33°"_s;
    // 19.2′ = 0.32°, so φ = 25.32, which rounds to 25 and stays in the first band with β = φ.
    QTest::newRow("25.32 (桂林): rounded down to 25, β = φ")
        << QStringList{"25", "19.2", "25", "19.2"} << std::optional(25.32)
        << u"       φ = 25.32° 取整为 25°，0° ≤ φ ≤ 25°，β = φ = 25.32°"_s;
    QTest::newRow("26: bottom of the second band, φ + 7.5")
        << QStringList{"26", "0", "26", "0"} << std::optional(33.5)
        << u"       26° ≤ φ ≤ 40°，β = φ + 7.5 = 26 + 7.5 = 33.5°"_s;
    QTest::newRow("40: top of the second band") << QStringList{"40", "0", "40", "0"} << std::optional(47.5)
                                                << u"       26° ≤ φ ≤ 40°，β = φ + 7.5 = 40 + 7.5 = 47.5°"_s;
    QTest::newRow("40.5: between the second and third bands, rounded up to 41")
        << QStringList{"40", "30", "40", "30"} << std::optional(53.0)
        << u"       φ = 40.5° 取整为 41°，41° ≤ φ ≤ 55°，β = φ + 12.5 = 40.5 + 12.5 = 53°"_s;
    // 51′ = 0.85°; 40.85 rounds to 41, so the third band applies: 40.85 + 12.5 = 53.35.
    QTest::newRow("40.85 (呼和浩特): rounded to 41")
        << QStringList{"40", "51", "40", "51"} << std::optional(53.35)
        << u"       φ = 40.85° 取整为 41°，41° ≤ φ ≤ 55°，β = φ + 12.5 = 40.85 + 12.5 = 53.35°"_s;
    // 9′ = 0.15°; 40.15 rounds to 40, so the second band applies: 40.15 + 7.5 = 47.65.
    QTest::newRow("40.15 (敦煌): rounded to 40")
        << QStringList{"40", "9", "40", "9"} << std::optional(47.65)
        << u"       φ = 40.15° 取整为 40°，26° ≤ φ ≤ 40°，β = φ + 7.5 = 40.15 + 7.5 = 47.65°"_s;
    QTest::newRow("54.6: inside the third band, as before, no rounding")
        << QStringList{"54", "36", "54", "36"} << std::optional(67.1)
        << u"       41° ≤ φ ≤ 55°，β = φ + 12.5 = 54.6 + 12.5 = 67.1°"_s;
    QTest::newRow("41: bottom of the third band, φ + 12.5 (kills a bound phi > 41)")
        << QStringList{"41", "0", "41", "0"} << std::optional(53.5)
        << u"       41° ≤ φ ≤ 55°，β = φ + 12.5 = 41 + 12.5 = 53.5°"_s;
    QTest::newRow("55: the last band replaces the third, φ + 17.5")
        << QStringList{"55", "0", "55", "0"} << std::optional(72.5)
        << u"       φ ≥ 55°，β = φ + 17.5 = 55 + 17.5 = 72.5°"_s;
    QTest::newRow("55.5: inside the last band") << QStringList{"55", "30", "55", "30"} << std::optional(73.0)
                                                << u"       φ ≥ 55°，β = φ + 17.5 = 55.5 + 17.5 = 73°"_s;
    QTest::newRow("-10: below the first band")
        << QStringList{"-10", "0", "-10", "0"} << none << u"       φ = -10°"_s + outside;
    // −18′ = −0.3°; rounding to 0 does not bring it into the first band.
    QTest::newRow("-0.3: below 0 has no tilt, though it rounds to 0")
        << QStringList{"0", "-18", "0", "-18"} << none << u"       φ = -0.3°"_s + outside;
    // The empty upper bound is read as 0°0′, so the mean is (30 + 0) ÷ 2 = 15°.
    QTest::newRow("second bound empty: 30 halves to 15")
        << QStringList{"30", "00", "", ""} << std::optional(15.0) << u"       0° ≤ φ ≤ 25°，β = φ = 15°"_s;
}

void TestReports::tiltBandEdgesPutFortyOneInTheThirdBand()
{
    QFETCH(QStringList, latitude);
    QFETCH(std::optional<double>, beta);
    QFETCH(QString, bandLine);
    SizingFields fields = firstExample();
    fields.latFromDeg = latitude[0];
    fields.latFromMin = latitude[1];
    fields.latToDeg = latitude[2];
    fields.latToMin = latitude[3];

    // The calculation itself, in Screen mode, must give the same β the report prints, or none.
    QCOMPARE(sizeEquipment(fields, SizingMode::Screen, chinese).beta, beta);
    const QStringList texts = paragraphs(equipmentReport(fields, u"2024/5/8"_s));
    // On failure only the φ lines are logged.
    QVERIFY2(compact(texts.join(u'\n')).contains(compact(bandLine)),
             qPrintable(texts.filter(u"φ"_s).join(u'\n')));
    // The step heading gives the tilt with two decimals, or says there is none.
    const QString heading = beta ? tiltLead + QString::number(*beta, 'f', 2) + u"度："_s
                                 : u"    6、太阳能电池板倾角确定: 纬度不在倾角表范围内，不给出倾斜角度"_s;
    QVERIFY2(texts.contains(heading), qPrintable(heading));
    // Exactly one heading carries the tilt when there is one, and none when there is not.
    QCOMPARE(std::count_if(texts.begin(), texts.end(),
                           [](const QString &text) { return text.startsWith(tiltLead); }),
             beta ? 1 : 0);
}

// The date and every number of a report take the Chinese form, whatever
// locale the process runs in: 20 May 2026 is "2026/5/20" and decimals a
// point, also where the default is C, English or German.
void TestReports::reportsAreChineseWhateverTheLocale_data()
{
    // Each row sets the process default locale before any report is built.
    QTest::addColumn<QLocale>("processLocale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English (US)") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("English (UK), day first") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("German, decimal comma") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Chinese") << chinese;
}

void TestReports::reportsAreChineseWhateverTheLocale()
{
    QFETCH(QLocale, processLocale);
    // A default-constructed QLocale is the current default, captured before it is changed.
    const QLocale before;
    QLocale::setDefault(processLocale);
    // The guard restores the default even when a QCOMPARE below returns early, so later tests run
    // in the original locale.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });

    const QString date = reportDateText(QDate(2026, 5, 20));
    QCOMPARE(date, u"2026/5/20"_s);
    // Month and day carry no leading zero.
    QCOMPARE(reportDateText(QDate(2021, 11, 5)), u"2021/11/5"_s);

    const QStringList equipment = paragraphs(equipmentReport(firstExample(), date));
    QVERIFY(equipment.contains(u"计算时间:  2026/5/20"_s));
    // 30°30′ to 31°30′: φ = 31°, β = 31 + 7.5 = 38.5°, two decimals.
    QVERIFY2(equipment.contains(tiltLead + u"38.50度："_s), qPrintable(equipment.filter(tiltLead).join(u'\n')));
    QVERIFY(equipment.contains(u"       Q = W × H ÷ V = 40 × 10 ÷ 12 = 33.3333 Ah"_s));

    LightingReportFields fields = lightingExample();
    fields.calculation.W = u"1234.5"_s;
    const QStringList lighting = paragraphs(lightingReport(fields, date));
    QVERIFY(lighting.contains(u"计算时间:  2026/5/20"_s));
    // 1234.5 prints as "1,234.50" even under German defaults, whose separators would be the other
    // way round.
    QVERIFY2(lighting.contains(u"      　道路宽度: 1,234.50 (m)"_s), qPrintable(lighting.join(u'\n')));
    QVERIFY(lighting.contains(u"        利用系数: 0.4500"_s));
}

void TestReports::equipmentShowsNoMessageAndNoPowerLimit()
{
    // 400 W is beyond the on-screen limit; the report still sizes it.
    SizingFields fields = firstExample();
    fields.W = u"400"_s;
    fields.V = u"24"_s;
    const QStringList texts = paragraphs(equipmentReport(fields, u"2024/5/8"_s));
    QVERIFY(
        texts.contains(u"       选取4组24V/244Ah电池组成电池组件: \n       电池为全密封免维护胶体蓄电池:"_s));
}

// The default choices written out give today's report, word for word.
void TestReports::equipmentDefaultChoicesGiveTodaysReport()
{
    // The gel battery, one dimming period of 10 h at 100 % and no catalogue parts, written out
    // explicitly.
    SizingFields spelledOut = firstExample();
    spelledOut.batteryType = u"胶体蓄电池"_s;
    spelledOut.dimmingHours1 = u"10"_s;
    spelledOut.dimmingPercent1 = u"100"_s;
    spelledOut.catalogueParts = u"不选用"_s;
    // Paragraph by paragraph, including blanks and order.
    QCOMPARE(paragraphs(equipmentReport(spelledOut, u"2024/5/8"_s)),
             paragraphs(equipmentReport(firstExample(), u"2024/5/8"_s)));
}

void TestReports::lightingFieldConversions_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // Left empty, the row does not look for a paragraph and only compares counts.
    QTest::addColumn<QString>("paragraph");  // empty: left out
    // An empty or unreadable value drops its paragraph, and for some fields the blank after it
    // too, which is 2 fewer.
    QTest::addColumn<int>("paragraphsLess"); // than the example report

    QTest::newRow("width 7: two decimals") << u"W"_s << u"7"_s << u"      　道路宽度: 7.00 (m)"_s << 0;
    QTest::newRow("width grouped in the Chinese form")
        << u"W"_s << u"1234.5"_s << u"      　道路宽度: 1,234.50 (m)"_s << 0;
    QTest::newRow("width empty: paragraph and blank left out") << u"W"_s << QString() << QString() << 2;
    QTest::newRow("height 8m: paragraph left out") << u"height"_s << u"8m"_s << QString() << 1;
    QTest::newRow("tilt not a number: paragraph and blank left out") << u"tilt"_s << u"abc"_s << QString() << 2;
    QTest::newRow("utilization 0.4: four decimals") << u"U"_s << u"0.4"_s << u"        利用系数: 0.4000"_s << 0;
    QTest::newRow("maintenance empty: paragraph and blank left out") << u"K"_s << QString() << QString() << 2;
    QTest::newRow("power 40W: the leading number") << u"P"_s << u"40W"_s << u"        光源功率: 40 (W)"_s << 0;
    QTest::newRow("efficacy empty: 0") << u"efficacy"_s << QString() << u"        光源光效: 0 (lm/W)"_s << 0;
    QTest::newRow("road type as typed")
        << u"roadType"_s << u"  a<b>&c  "_s << u"      　道路类型:   a<b>&c  "_s << 0;
    QTest::newRow("road type beyond the Basic Multilingual Plane")
        << u"roadType"_s << QString::fromUcs4(U"快速路\U00020000")
        << QString::fromUcs4(U"      　道路类型: 快速路\U00020000") << 0;
    QTest::newRow("standard as text") << u"standardIlluminance"_s << u"0.00"_s
                                      << u"        平均照度值: 0.00 lx"_s << 0;
}

void TestReports::lightingFieldConversions()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, paragraph);
    QFETCH(int, paragraphsLess);

    LightingReportFields fields = lightingExample();
    // Selected by name; any name not listed, here "standardIlluminance", falls to the standard
    // illuminance.
    QString *target = field == u"W"          ? &fields.calculation.W
                      : field == u"U"        ? &fields.calculation.U
                      : field == u"K"        ? &fields.calculation.K
                      : field == u"P"        ? &fields.calculation.P
                      : field == u"height"   ? &fields.poleHeight
                      : field == u"tilt"     ? &fields.tilt
                      : field == u"efficacy" ? &fields.efficacy
                      : field == u"roadType" ? &fields.roadType
                                             : &fields.standardIlluminance;
    *target = text;
    // Built with the same date text "d", so only the changed field can alter the paragraph count.
    const int exampleCount = int(paragraphs(lightingReport(lightingExample(), u"d"_s)).size());
    const QStringList texts = paragraphs(lightingReport(fields, u"d"_s));
    if (!paragraph.isEmpty())
        QVERIFY2(texts.contains(paragraph), qPrintable(texts.join(u'\n')));
    QCOMPARE(int(texts.size()), exampleCount - paragraphsLess);
}

void TestReports::lightingWorksOutBothResults()
{
    // 4400 lm × 0.45 × 0.8 × 1 ÷ (25 m × (7 − 1 × (1.2 − 0.5)) m) = 10.0571 lx;
    // 40 W × 1 ÷ (7 m × 25 m) = 0.2286 W/m².
    const QStringList texts = paragraphs(lightingReport(lightingExample(), u"d"_s));
    // The Eav formula and its result are one paragraph with a line break inside it.
    QVERIFY(texts.contains(u"         Eav = Φ × U × K × N ÷ (S × We)\n"
                           u"             = 4400 × 0.45 × 0.8 × 1 ÷ (25 × 6.3) = 10.0571 lx"_s));
    QVERIFY(texts.contains(u"         LPD = P × N ÷ (W × S) = 40 × 1 ÷ (7 × 25) = 0.2286 W/m²"_s));
}

// A city's lines stand after the latitude and before the blank line that
// ends the input block; without them the block is as before.
void TestReports::equipmentNamesThePickedCity()
{
    // The first record of the city table.
    const vantorel::CityRecord &beijing = vantorel::cityTable().front();
    const QStringList site = vantorel::siteReportLines(beijing, vantorel::SunBasis::WorstMonth);
    const QStringList plain = paragraphs(equipmentReport(firstExample(), u"2024/5/8"_s));
    const QStringList named = paragraphs(equipmentReport(firstExample(), u"2024/5/8"_s, site));
    const qsizetype latitude = named.indexOf(u"  地区纬度  30°30′ 至 31°30′"_s);
    QVERIFY2(latitude > 0, qPrintable(named.join(u'\n')));
    // The site lines follow the latitude line directly, and a blank line closes the block.
    QCOMPARE(named.mid(latitude + 1, 3), site);
    QCOMPARE(named[latitude + 4], QString());
    // Three paragraphs more in all, so nothing else was added.
    QCOMPARE(named.size(), plain.size() + 3);
    // The latitude line keeps its index, so nothing before it moved.
    QCOMPARE(plain.indexOf(u"  地区纬度  30°30′ 至 31°30′"_s), latitude);
    QVERIFY(!plain.join(u'\n').contains(u"所选城市"_s));
    QVERIFY(site[0].startsWith(u"  所选城市  北京"_s));
}

// The details after "工程名:" and "计算者:", the others on lines of their own
// in a fixed order where given, and the three names on their signature lines.
void TestReports::projectDetailsInTheOpeningAndOnTheSignatures()
{
    ProjectDetails project;
    project.name = u"滨江大道\n太阳能路灯"_s; // a line break typed into a file stays on one line
    project.calculatedBy = u"张三"_s;
    project.stage = u"施工图"_s;
    project.organization = u"某院"_s;
    project.approvedBy = u"Li"_s;
    // Both reports get the same project details; the equipment report also takes an empty site
    // list before them.
    for (const QStringList &texts :
         {paragraphs(lightingReport(lightingExample(), u"2024/5/8"_s, {project, {}})),
          paragraphs(equipmentReport(firstExample(), u"2024/5/8"_s, {}, {project, {}}))}) {
        const qsizetype name = texts.indexOf(u"工程名:  滨江大道 太阳能路灯"_s);
        QVERIFY2(name > 0, qPrintable(texts.join(u'\n')));
        // Name, calculated-by, stage and organisation, then the date, as five consecutive
        // paragraphs; the approver appears only on the signature line.
        QCOMPARE(texts.mid(name, 5),
                 (QStringList{u"工程名:  滨江大道 太阳能路灯"_s, u"计算者:  张三"_s, u"设计阶段:  施工图"_s,
                              u"设计单位:  某院"_s, u"计算时间:  2024/5/8"_s}));
        // 12 columns a line: a CJK name takes four, a Latin one two.
        QVERIFY(texts.contains(u"计算：____张三____    校对：____________    审核：_____Li_____"_s));
    }
}

// Each result is judged as its remark judges it; with no standard, no
// arrangement or no result there is no verdict.
void TestReports::lightingConclusionsJudgeAsTheRemarks_data()
{
    QTest::addColumn<LightingReportFields>("fields");
    QTest::addColumn<QList<QStringList>>("rows"); // value, required, verdict of Eav and of LPD
    // Sets both standards on the sample with the given layout.
    const auto with = [](const QString &layout, const QString &eav, const QString &lpd) {
        LightingReportFields f = samples::lightingExample(layout);
        f.standardIlluminance = eav;
        f.standardPowerDensity = lpd;
        return f;
    };
    // Opposite: Eav = 4400 × 0.45 × 0.8 × 2 ÷ (25 × 5.6) = 22.6286 lx,
    // LPD = 40 × 2 ÷ (7 × 25) = 0.4571 W/m².
    QTest::newRow("both met") << with(u"双侧对称布置"_s, u"20"_s, u"0.85"_s)
                              << QList<QStringList>{{u"22.6286 lx"_s,
                                                     u"≥ 20 lx（CJJ 45-2006 第3.3.1条、表3.3.1）"_s, u"满足"_s},
                                                    {u"0.4571 W/m²"_s,
                                                     u"≤ 0.85 W/m²（CJJ 45-2006 第7.1.2条、表7.1.2）"_s,
                                                     u"满足"_s}};
    QTest::newRow("both not met")
        << with(u"双侧对称布置"_s, u"30"_s, u"0.40"_s)
        << QList<QStringList>{
               {u"22.6286 lx"_s, u"≥ 30 lx（CJJ 45-2006 第3.3.1条、表3.3.1）"_s, u"不满足"_s},
               {u"0.4571 W/m²"_s, u"≤ 0.40 W/m²（CJJ 45-2006 第7.1.2条、表7.1.2）"_s, u"不满足"_s}};
    // The text "0.00" for illuminance counts as no standard picked, just as the empty LPD does.
    QTest::newRow("no standards picked")
        << with(u"双侧对称布置"_s, u"0.00"_s, QString())
        << QList<QStringList>{
               {u"22.6286 lx"_s, u"未选取标准值（CJJ 45-2006 第3.3.1条、表3.3.1）"_s, u"无法判断"_s},
               {u"0.4571 W/m²"_s, u"未选取标准值（CJJ 45-2006 第7.1.2条、表7.1.2）"_s, u"无法判断"_s}};
    // An empty layout gives N = 0, so both results are 0 and there is no verdict.
    QTest::newRow("no arrangement: N = 0, no verdict")
        << with(QString(), u"20"_s, u"0.85"_s)
        << QList<QStringList>{{u"0 lx"_s, u"≥ 20 lx（CJJ 45-2006 第3.3.1条、表3.3.1）"_s, u"无法判断"_s},
                              {u"0 W/m²"_s, u"≤ 0.85 W/m²（CJJ 45-2006 第7.1.2条、表7.1.2）"_s, u"无法判断"_s}};
    LightingReportFields noSpacing = with(u"双侧对称布置"_s, u"20"_s, u"0.85"_s);
    noSpacing.calculation.S.clear();
    QTest::newRow("S empty: neither worked out")
        << noSpacing
        << QList<QStringList>{{u"未算出"_s, u"≥ 20 lx（CJJ 45-2006 第3.3.1条、表3.3.1）"_s, u"无法判断"_s},
                              {u"未算出"_s, u"≤ 0.85 W/m²（CJJ 45-2006 第7.1.2条、表7.1.2）"_s, u"无法判断"_s}};
}

void TestReports::lightingConclusionsJudgeAsTheRemarks()
{
    QFETCH(LightingReportFields, fields);
    QFETCH(QList<QStringList>, rows);
    const QList<Conclusion> conclusions = lightingConclusions(fields);
    // Eav first and LPD second, always in that order.
    QCOMPARE(conclusions.size(), 2);
    QCOMPARE(conclusions[0].item, u"平均照度 Eav"_s);
    QCOMPARE(conclusions[1].item, u"照明功率密度 LPD"_s);
    for (int i = 0; i < 2; ++i)
        QCOMPARE((QStringList{conclusions[i].value, conclusions[i].required, conclusions[i].verdict}), rows[i]);
    // The table and the line that sums it up stand in the report.
    const QStringList texts = paragraphs(lightingReport(fields, u"2024/5/8"_s));
    // The table cells are paragraphs: the caption, four headers, then item, value, requirement and
    // verdict for each row, so caption + 8 is the first row's verdict.
    const qsizetype caption = texts.indexOf(u"计算结论"_s);
    QVERIFY(caption > 0);
    QCOMPARE(texts.mid(caption + 1, 4), (QStringList{u"项目"_s, u"计算值"_s, u"标准值/要求"_s, u"结论"_s}));
    QCOMPARE(texts[caption + 5 + 3], rows[0][2]);
}

void TestReports::equipmentConclusionsCompareTheChoiceWithTheTotal()
{
    // The first example: 1 × 243 Wp ≥ 242.9412 Wp, 1 × 196 Ah ≥ 195.5556 Ah,
    // φ = 31° in 26°…40°: β = 31 + 7.5 = 38.5°.
    QList<Conclusion> rows = equipmentConclusions(firstExample());
    // Modules, battery and tilt, in that order.
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0],
             (Conclusion{u"太阳能电池组件"_s, u"1 × 243 Wp = 243 Wp"_s, u"≥ P = 242.9412 Wp"_s, u"满足"_s}));
    QCOMPARE(rows[1],
             (Conclusion{u"蓄电池组"_s, u"1 × 12V/196Ah = 196 Ah"_s, u"≥ C = 195.5556 Ah"_s, u"满足"_s}));
    QCOMPARE(rows[2], (Conclusion{u"太阳能电池板倾角 β"_s, u"38.5°"_s, u"φ = 31°，26° ≤ φ ≤ 40°，β = φ + 7.5"_s,
                                  u"满足"_s}));
    // T = 0: I2 fails, P = 17.5 × 11.43791 = 200.1634 Wp rounds down to one
    // module of 200 Wp, short of P.
    SizingFields noSpell = firstExample();
    noSpell.T = u"0"_s;
    rows = equipmentConclusions(noSpell);
    QCOMPARE(rows[0],
             (Conclusion{u"太阳能电池组件"_s, u"1 × 200 Wp = 200 Wp"_s, u"≥ P = 200.1634 Wp"_s, u"不满足"_s}));
    // No latitude, no lamp voltage for a module: nothing chosen, no verdict.
    SizingFields none = firstExample();
    none.V = u"36"_s;
    none.latFromDeg.clear();
    none.latFromMin.clear();
    none.latToDeg.clear();
    none.latToMin.clear();
    rows = equipmentConclusions(none);
    // V = 36 leaves no module voltage, so P is 0 and no module is chosen.
    QCOMPARE(rows[0].value, u"未选取"_s);
    QCOMPARE(rows[0].verdict, u"无法判断"_s);
    QCOMPARE(rows[2],
             (Conclusion{u"太阳能电池板倾角 β"_s, u"无法确定"_s, u"按地区纬度由倾角表确定"_s, u"无法判断"_s}));
    // Q = 40 × 10 ÷ 36 = 11.1111 Ah, C = 11.1111 × 4 ÷ 0.75 × 1.1 = 65.1852 Ah,
    // one group of 65 Ah: short of C.
    QCOMPARE(rows[1],
             (Conclusion{u"蓄电池组"_s, u"1 × 36V/65Ah = 65 Ah"_s, u"≥ C = 65.1852 Ah"_s, u"不满足"_s}));
    // LiFePO4, 60 W at 24 V for 12 h, 5 rainy days: Q = 60 × 12 ÷ 24 = 30 Ah,
    // C = 30 × (5 + 1) ÷ 0.9 × 1.1 = 220 Ah exactly (in binary a hair above),
    // met by one 24 V group of 220 Ah.
    SizingFields exact = firstExample();
    exact.W = u"60"_s;
    exact.V = u"24"_s;
    exact.H = u"12"_s;
    exact.d = u"5"_s;
    exact.batteryType = u"磷酸铁锂"_s;
    const QList<Conclusion> exactRows = equipmentConclusions(exact);
    // A value a hair above 220 in binary must still be met by 220 Ah, as printed.
    QCOMPARE(exactRows[1].value, u"1 × 24V/220Ah = 220 Ah"_s);
    QCOMPARE(exactRows[1].required, u"≥ C = 220 Ah"_s);
    QCOMPARE(exactRows[1].verdict, u"满足"_s);
    const QStringList texts = paragraphs(equipmentReport(none, u"2024/5/8"_s));
    // For the 36 V case: one item not met (the battery) and two that cannot be judged (the modules
    // and the tilt).
    QVERIFY2(texts.contains(u"    以上3项结论：不满足 1 项，无法判断 2 项。"_s),
             qPrintable(texts.filter(u"以上"_s).join(u'\n')));
}

// Every input of a design's conditions table in the formulas' order, with
// where it came from: the catalogue, the standard tables, the picked city,
// and a value typed over any of them as 输入.
void TestReports::conditionsNameTheirSources()
{
    LightingDesign lighting;
    lighting.roadSurface = u"沥青路面"_s;
    lighting.roadWidth = u"7"_s;
    lighting.arrangement = u"双侧对称布置"_s;
    lighting.poleSpacing = u"25"_s;
    lighting.armLength = u"1.2"_s;
    lighting.kerbDistance = u"0.5"_s;
    lighting.lampModel = u"12V 40W LED灯"_s;
    lighting.ratedPower = u"40"_s;
    lighting.efficacy = u"110"_s;
    lighting.luminousFlux = u"4400"_s;
    lighting.utilizationFactor = u"0.45"_s;
    lighting.maintenanceFactor = u"0.80"_s;
    lighting.pickedIlluminance = u"20"_s;
    lighting.standardIlluminance = u"20"_s; // 沥青路面: factor 1
    lighting.pickedPowerDensity = u"0.85"_s;
    lighting.standardPowerDensity = u"0.85"_s;
    const QString catalogue = u"产品目录（12V 40W LED灯）"_s;
    QList<Condition> rows = lightingConditions(lighting);
    // Twelve rows in the formulas' order. The power is credited to the catalogue lamp, and Φ is
    // shown as derived because 40 × 110 = 4400. The maintenance factor "0.80" is shown as "0.8".
    QCOMPARE(rows, (QList<Condition>{
                       {u"额定功率 P"_s, u"40"_s, u"W"_s, catalogue},
                       {u"光效 η"_s, u"110"_s, u"lm/W"_s, u"输入"_s},
                       {u"总光通量 Φ"_s, u"4400"_s, u"lm"_s, u"额定功率 × 光效"_s},
                       {u"布置方式 N"_s, u"双侧对称布置（N = 2）"_s, QString(), u"输入"_s},
                       {u"道路宽度 W"_s, u"7"_s, u"m"_s, u"输入"_s},
                       {u"灯臂水平长度 b"_s, u"1.2"_s, u"m"_s, u"输入"_s},
                       {u"灯杆至缘石距离 a"_s, u"0.5"_s, u"m"_s, u"输入"_s},
                       {u"利用系数 U"_s, u"0.45"_s, QString(), u"输入"_s},
                       {u"维护系数 K"_s, u"0.8"_s, QString(), u"输入"_s},
                       {u"灯间距 S"_s, u"25"_s, u"m"_s, u"输入"_s},
                       {u"照度标准值"_s, u"20"_s, u"lx"_s, u"标准值表 (CJJ 45-2006 表3.3.1)"_s},
                       {u"功率密度标准值"_s, u"0.85"_s, u"W/m²"_s, u"标准值表 (CJJ 45-2006 表7.1.2)"_s}}));
    // 45 W no longer matches the catalogue lamp, and 4400 no longer equals 45 × 110 = 4950.
    lighting.ratedPower = u"45"_s;
    // 18 differs from the picked 20, so it counts as typed in.
    lighting.standardIlluminance = u"18"_s;
    lighting.standardPowerDensity.clear();
    rows = lightingConditions(lighting);
    QCOMPARE(rows[0].source, u"输入"_s);
    QCOMPARE(rows[2].source, u"输入"_s); // 4400 is no longer 45 × 110
    QCOMPARE(rows[10].source, u"输入"_s);
    // An empty standard shows as not picked rather than as a number.
    QCOMPARE(rows[11].value, u"未选取"_s);

    const CityRecord &beijing = cityTable().front();
    const SiteFill fill = siteFill(beijing, SunBasis::WorstMonth);
    // W, V, H, h, d and T, with h taken from the city's worst month.
    SizingDesign sizing{u"40"_s, u"12"_s, u"10"_s, fill.sunHours, u"3"_s, u"15"_s};
    // Both latitude bounds take the city's latitude.
    sizing.latitudeFromDeg = sizing.latitudeToDeg = fill.latitude.degrees;
    sizing.latitudeFromMin = sizing.latitudeToMin = fill.latitude.minutes;
    sizing.city = beijing.city;
    sizing.sunBasis = u"最差月"_s;
    rows = equipmentConditions(sizing);
    QStringList items, sources;
    for (const Condition &row : rows) {
        items << row.item;
        sources << row.source;
    }
    QCOMPARE(items, (QStringList{u"光源额定功率 W"_s, u"平均工作小时 H"_s, u"光源工作电压 V"_s,
                                 u"平均日照时数 h"_s, u"连续阴雨天数 d"_s, u"阴雨天间隔时长 T"_s,
                                 u"地区纬度（起）"_s, u"地区纬度（止）"_s}));
    const QString city = u"城市日照数据："_s + beijing.city + u"（"_s + beijing.station() + u"站 "_s
                         + beijing.stationNumber + u"，"_s + beijing.period + u"年，最差月）"_s;
    // Power and voltage come from the catalogue lamp; sun hours and both latitudes from the city;
    // H, d and T are typed in.
    QCOMPARE(sources, (QStringList{u"产品目录（12V 40W LED灯）"_s, u"输入"_s, u"产品目录（12V 40W LED灯）"_s,
                                   city, u"输入"_s, u"输入"_s, city, city}));
    // The sun hours are typed over the city's value, and the lamp is no longer the catalogue's 12
    // V one.
    sizing.sunHours = u"4"_s;
    sizing.lampVoltage = u"36"_s;
    rows = equipmentConditions(sizing);
    // With the voltage changed, the power row is no longer credited to the catalogue either.
    QCOMPARE(rows[0].source, u"输入"_s);
    QCOMPARE(rows[3].source, u"输入"_s);
    // The design's report carries the table after the input parameters.
    const QStringList texts = paragraphs(designEquipmentReport(sizing, {}, u"2024/5/8"_s));
    const qsizetype caption = texts.indexOf(u"设计条件"_s);
    QVERIFY(caption > texts.indexOf(u"【输入参数】："_s));
    QVERIFY(caption < texts.indexOf(u"【计算过程】："_s));
    // After the four header cells, the first data row is the rated power of 40 W, typed in.
    QCOMPARE(texts.mid(caption + 1, 8), (QStringList{u"项目"_s, u"数值"_s, u"单位"_s, u"来源"_s,
                                                     u"光源额定功率 W"_s, u"40"_s, u"W"_s, u"输入"_s}));
}

// QtTest's main without a GUI application, which is enough since the reports are built as
// documents and only read back as text.
QTEST_GUILESS_MAIN(TestReports)
#include "tst_reports.moc"
