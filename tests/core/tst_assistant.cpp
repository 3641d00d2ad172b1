// The design assistant as pure functions: the spacing range of the worked
// example in every arrangement, a case with no spacing, the lamp list, and
// every input that keeps it from answering.

#include "core/lighting/assistant.h"
#include "core/lighting/lampcatalogue.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using vantorel::AssistantFields;
using vantorel::AssistantInput;

Q_DECLARE_METATYPE(AssistantInput)

namespace {

// The worked example W = 7, b = 1.2, a = 0.5, S = 25, Φ = 4400, U = 0.45,
// K = 0.8, P = 40 on an expressway on asphalt: 20 lx (low grade) and
// 0.85 W/m2 (fewer than six lanes, 20 lx).
AssistantFields example(const QString &layout = u"双侧对称布置"_s)
{
    return {{u"7"_s, u"1.2"_s, u"0.5"_s, u"25"_s, u"4400"_s, u"0.45"_s, u"0.8"_s, u"40"_s, layout},
            u"20"_s,
            u"0.85"_s};
}

QString lampText(const vantorel::LampOption &o)
{
    return vantorel::LampCatalogue()[std::size_t(o.model)].text() + u" @ "_s
           + vantorel::efficacyItems()[o.efficacy];
}

bool passes(AssistantFields fields, double spacing)
{
    fields.lighting.S = vantorel::NumberToText(spacing);
    const vantorel::LightingOutcome out = vantorel::computeLighting(fields.lighting,
                                                                    vantorel::LightingMode::Screen);
    return !out.failed && *out.eav >= fields.eavStandard.toDouble()
           && out.lpd->toDouble() <= fields.lpdStandard.toDouble();
}

QList<AssistantInput> inputs(const std::vector<vantorel::MissingInput> &missing)
{
    QList<AssistantInput> result;
    for (const auto &m : missing)
        result << m.input;
    return result;
}

} // namespace

class TestAssistant : public QObject
{
    Q_OBJECT

private slots:
    void spacingRange_data();
    void spacingRange();
    void noFeasibleSpacing();
    void boundOnTheGrid();
    void boundRoundedPastTheGrid_data();
    void boundRoundedPastTheGrid();
    void lampList();
    void noLampAtThisSpacing();
    void missingInputs_data();
    void missingInputs();
    void roundDown_data();
    void roundDown();
};

void TestAssistant::spacingRange_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("N");
    QTest::addColumn<double>("We");
    QTest::addColumn<double>("sMax");
    QTest::addColumn<double>("sMin");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // N = 1: S_max = 4400·0.45·0.8·1 ÷ (6.3·20) = 1584 ÷ 126 = 12.5714…;
    //        S_min = 40·1 ÷ (7·0.85) = 40 ÷ 5.95 = 6.7227…
    // N = 2: S_max = 3168 ÷ (5.6·20) = 3168 ÷ 112 = 28.2857…;
    //        S_min = 80 ÷ 5.95 = 13.4454…
    QTest::newRow("one side") << u"单侧布置"_s << 1 << 6.3 << 1584.0 / 126 << 40 / 5.95 << 7.0 << 12.5;
    QTest::newRow("opposite") << u"双侧对称布置"_s << 2 << 5.6 << 3168.0 / 112 << 80 / 5.95 << 13.5 << 28.0;
    // Staggered: the same bounds on the counted spacing, so twice them in the
    // spacing entered: S_max = 2 × 12.5714… = 25.1428…, S_min = 2 × 6.7227…
    // = 13.4454…; on the grid 13.5 m (LPD 40 ÷ (7 × 6.75) = 0.8466 ≤ 0.85)
    // to 25 m (Eav 1584 ÷ (12.5 × 6.3) = 20.11 ≥ 20).
    QTest::newRow("staggered") << u"双侧交错布置"_s << 1 << 6.3 << 2 * 1584.0 / 126 << 2 * 40 / 5.95 << 13.5
                               << 25.0;
    QTest::newRow("median") << u"中心对称布置"_s << 1 << 6.3 << 1584.0 / 126 << 40 / 5.95 << 7.0 << 12.5;
}

void TestAssistant::spacingRange()
{
    QFETCH(QString, layout);
    QFETCH(int, N);
    QFETCH(double, We);
    QFETCH(double, sMax);
    QFETCH(double, sMin);
    QFETCH(double, lowest);
    QFETCH(double, highest);

    const AssistantFields fields = example(layout);
    const vantorel::SpacingAnswer answer = vantorel::spacingForStandards(fields);
    QVERIFY(answer.missing.empty());
    QCOMPARE(answer.N, N);
    QCOMPARE(answer.We, We);
    QCOMPARE(answer.sMax, sMax);
    QCOMPARE(answer.sMin, sMin);
    QVERIFY(!answer.advice);
    QCOMPARE(answer.lowest, lowest);
    QCOMPARE(answer.highest, highest);
    // The ends pass "计 算"; one step beyond each fails it.
    QVERIFY(passes(fields, lowest));
    QVERIFY(passes(fields, highest));
    QVERIFY(!passes(fields, lowest - 0.5));
    QVERIFY(!passes(fields, highest + 0.5));

    const QStringList lines = vantorel::spacingLines(answer, QLocale(u"zh_CN"_s));
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[2].contains(u"之间同时满足两项标准"_s), qPrintable(lines[2]));
    QVERIFY2(lines[3].contains(vantorel::NumberToText(highest) + u" m（"_s), qPrintable(lines[3]));
}

void TestAssistant::noFeasibleSpacing()
{
    // U = 0.45 → 0.3, 30 lx and 0.70 W/m2, both sides opposite:
    // S_max = 4400·0.3·0.8·2 ÷ (5.6·30) = 2112 ÷ 168 = 12.5714…;
    // S_min = 80 ÷ (7·0.7) = 16.3265…: no spacing meets both.
    AssistantFields fields = example();
    fields.lighting.U = u"0.3"_s;
    fields.eavStandard = u"30"_s;
    fields.lpdStandard = u"0.70"_s;
    const vantorel::SpacingAnswer answer = vantorel::spacingForStandards(fields);
    QVERIFY(answer.missing.empty());
    QCOMPARE(answer.sMax, 2112.0 / 168);
    QCOMPARE(answer.sMin, 80 / 4.9);
    QVERIFY(!answer.lowest && !answer.highest);
    QVERIFY(answer.advice);
    // η needed = (30 ÷ 0.7)·(5.6 ÷ 7) ÷ (0.3·0.8) = 142.857… lm/W, against 110 now;
    // U·K needed = (30 ÷ 0.7)·0.8 ÷ 110 = 0.3117; the road no wider than
    // q·c ÷ (q − 1) with q = (30 ÷ 0.7) ÷ (110·0.24), c = 2·0.7: 3.6458 m.
    QCOMPARE(answer.advice->efficacy, 110.0);
    QCOMPARE(answer.advice->minimumEfficacy, 30 / 0.7 * 0.8 / 0.24);
    QCOMPARE(answer.advice->factors, 0.24);
    QCOMPARE(answer.advice->minimumFactors, 30 / 0.7 * 0.8 / 110);
    QVERIFY(answer.advice->maximumRoadWidth);
    QCOMPARE(qRound(*answer.advice->maximumRoadWidth * 10000), 36458);

    const QStringList lines = vantorel::spacingLines(answer, QLocale(u"zh_CN"_s));
    const QString text = lines.join(u'\n');
    QVERIFY2(text.contains(u"没有同时满足两项标准的灯间距"_s), qPrintable(text));
    QVERIFY2(text.contains(u"光效至少 142.86 lm/W（现为 110.00 lm/W），已超出光效列表"_s), qPrintable(text));
    QVERIFY2(text.contains(u"路面宽度不大于 3.65 m"_s), qPrintable(text));

    // With the arm no longer than the kerb distance a narrower road does not help.
    fields.lighting.b = u"0.5"_s;
    const vantorel::SpacingAnswer straight = vantorel::spacingForStandards(fields);
    QVERIFY(straight.advice);
    QVERIFY(!straight.advice->maximumRoadWidth);
    QVERIFY(!vantorel::spacingLines(straight, QLocale(u"zh_CN"_s)).join(u'\n').contains(u"路面宽度"_s));
}

void TestAssistant::boundOnTheGrid()
{
    // A standard equal to the Eav at 25 m as "计 算" shows it: 25 m passes
    // and is the widest spacing offered, whatever S_max's last digit.
    AssistantFields fields = example();
    fields.eavStandard = u"22.6285714285714"_s;
    const vantorel::SpacingAnswer answer = vantorel::spacingForStandards(fields);
    QCOMPARE(answer.highest, 25.0);
    QVERIFY(passes(fields, 25));
}

void TestAssistant::boundRoundedPastTheGrid_data()
{
    QTest::addColumn<QString>("eavStandard");
    QTest::addColumn<QString>("lpdStandard");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("offGrid"); // the grid spacing next to a bound that "计 算" fails

    // The worked example, both sides: S_max = 3168 ÷ (5.6·E), S_min = 80 ÷ (7·LPD).
    //
    // LPD 0.84657: S_min = 80 ÷ 5.92599 = 13.49985… → 13.5 m on the grid, where
    // LPD = 80 ÷ 94.5 = 0.846561 is within the standard but shows as 0.8466,
    // above it. The next step, 14 m: 80 ÷ 98 = 0.8163. S_max = 28.2857… → 28.
    QTest::newRow("the shown LPD rounds above a five-decimal standard")
        << u"20"_s << u"0.84657"_s << 14.0 << 28.0 << 13.5;
    // E = 3168 ÷ 112 = 28.285714285714285… written with its last digit rounded
    // up: in doubles S_max = 3168 ÷ (5.6·E) comes out as exactly 20, while
    // Eav at 20 m = 3168 ÷ 112 falls just short of E. The next step, 19.5 m:
    // 3168 ÷ 109.2 = 29.01 lx. S_min = 80 ÷ 5.95 = 13.445… → 13.5.
    QTest::newRow("S_max exact in doubles, Eav a hair below E")
        << u"28.28571428571429"_s << u"0.85"_s << 13.5 << 19.5 << 20.0;
}

void TestAssistant::boundRoundedPastTheGrid()
{
    QFETCH(QString, eavStandard);
    QFETCH(QString, lpdStandard);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, offGrid);

    AssistantFields fields = example();
    fields.eavStandard = eavStandard;
    fields.lpdStandard = lpdStandard;
    QVERIFY(!passes(fields, offGrid));
    const vantorel::SpacingAnswer answer = vantorel::spacingForStandards(fields);
    QVERIFY(answer.missing.empty());
    QVERIFY(!answer.advice);
    QCOMPARE(answer.lowest, lowest);
    QCOMPARE(answer.highest, highest);
    QVERIFY(passes(fields, lowest));
    QVERIFY(passes(fields, highest));
}

void TestAssistant::lampList()
{
    // At S = 25 m, both sides: Φ ≥ 20·25·5.6 ÷ (0.45·0.8·2) = 3888.9 lm and
    // P ≤ 0.85·7·25 ÷ 2 = 74.375 W. 30 W needs 130 lm/W (3900 lm), 32 W
    // 125 lm/W (4000 lm), 35 W 115 lm/W (4025 lm); 60 W passes at every
    // efficacy, 75 W at none.
    const vantorel::LampAnswer answer = vantorel::lampsForSpacing(example());
    QVERIFY(answer.missing.empty());
    QCOMPARE(answer.spacing, 25.0);
    QCOMPARE(answer.requiredFlux, 20 * 25 * 5.6 / (0.45 * 0.8 * 2));
    QCOMPARE(answer.powerLimit, 74.375);

    QStringList texts;
    for (const auto &o : answer.lamps)
        texts << lampText(o);
    const QStringList first{
        u"12V 30W LED灯 @ 130"_s, u"12V 32W LED灯 @ 125"_s, u"12V 32W LED灯 @ 130"_s,
        u"12V 35W LED灯 @ 115"_s, u"24V 35W LED灯 @ 115"_s, u"12V 35W LED灯 @ 120"_s,
    };
    QCOMPARE(texts.mid(0, first.size()), first);
    QCOMPARE(texts.last(), u"24V 60W LED灯 @ 130"_s);
    // Per power: 30 W 1, 32 W 2, 35 W 4×2, 40 W 6×2, 45 W 8×2, 48 W 9×2, 60 W 13×2.
    QCOMPARE(texts.size(), 1 + 2 + 8 + 12 + 16 + 18 + 26);
    QVERIFY(!texts.contains(u"12V 30W LED灯 @ 125"_s));
    QVERIFY(!texts.contains(u"12V 75W LED灯 @ 130"_s));

    // 30 W at 130 lm/W: Eav = 3900·0.45·0.8·2 ÷ (25·5.6) = 20.057…, LPD = 60 ÷ 175 → 0.3429.
    const vantorel::LampOption &smallest = answer.lamps.front();
    QCOMPARE(smallest.flux, 3900.0);
    QCOMPARE(smallest.eav, 2808.0 / 140);
    QCOMPARE(smallest.lpd.text(), u"0.3429"_s);

    // The bounds as the fields write numbers: two decimals, no grouping.
    QCOMPARE(vantorel::lampLines(answer, QLocale(u"zh_CN"_s)).first(),
             u"灯间距 S = 25 m 时：照度要求总光通量 Φ ≥ 3888.89 lm，功率密度要求额定功率 P ≤ 74.38 W。"_s);
}

void TestAssistant::noLampAtThisSpacing()
{
    // 30 lx at 0.45 W/m2 and 50 m: Φ ≥ 30·50·5.6 ÷ 0.72 = 11667 lm, P ≤ 78.75 W:
    // even 75 W at 130 lm/W (9750 lm) is too dark.
    AssistantFields fields = example();
    fields.lighting.S = u"50"_s;
    fields.eavStandard = u"30"_s;
    fields.lpdStandard = u"0.45"_s;
    const vantorel::LampAnswer answer = vantorel::lampsForSpacing(fields);
    QVERIFY(answer.missing.empty());
    QVERIFY(answer.lamps.empty());
    QCOMPARE(answer.powerLimit, 78.75);
}

void TestAssistant::missingInputs_data()
{
    QTest::addColumn<AssistantFields>("fields");
    QTest::addColumn<QList<AssistantInput>>("spacing"); // keeps the range from being computed
    QTest::addColumn<QList<AssistantInput>>("lamps");   // keeps the lamp list from being computed
    QTest::addColumn<QString>("says");

    using I = AssistantInput;
    const auto with = [](auto change) {
        AssistantFields f = example();
        change(f);
        return f;
    };
    QTest::newRow("road width empty") << with([](auto &f) { f.lighting.W.clear(); }) << QList{I::RoadWidth}
                                      << QList{I::RoadWidth} << u"路面宽度 W 未填写"_s;
    QTest::newRow("road width not a number")
        << with([](auto &f) { f.lighting.W = u"7m"_s; }) << QList{I::RoadWidth} << QList{I::RoadWidth}
        << u"路面宽度 W 不是数字：“7m”"_s;
    QTest::newRow("road width 0") << with([](auto &f) { f.lighting.W = u"0"_s; }) << QList{I::RoadWidth}
                                  << QList{I::RoadWidth} << u"路面宽度 W 须大于0"_s;
    QTest::newRow("arm empty") << with([](auto &f) { f.lighting.b.clear(); }) << QList{I::ArmLength}
                               << QList{I::ArmLength} << u"灯臂水平长度 b 未填写"_s;
    QTest::newRow("kerb distance not a number")
        << with([](auto &f) { f.lighting.a = u"abc"_s; }) << QList{I::KerbDistance} << QList{I::KerbDistance}
        << u"灯杆至缘石距离 a 不是数字"_s;
    QTest::newRow("spacing empty: only the lamp list")
        << with([](auto &f) { f.lighting.S.clear(); }) << QList<I>{} << QList{I::Spacing}
        << u"灯间距 S 未填写"_s;
    QTest::newRow("spacing negative") << with([](auto &f) { f.lighting.S = u"-5"_s; }) << QList<I>{}
                                      << QList{I::Spacing} << u"灯间距 S 须大于0"_s;
    QTest::newRow("flux empty after a model pick: only the range")
        << with([](auto &f) { f.lighting.flux.clear(); }) << QList{I::Flux} << QList<I>{}
        << u"总光通量 Φ 未填写（请选择光效）"_s;
    QTest::newRow("utilization empty") << with([](auto &f) { f.lighting.U.clear(); }) << QList{I::Utilization}
                                       << QList{I::Utilization} << u"利用系数 U 未填写"_s;
    QTest::newRow("maintenance typed text")
        << with([](auto &f) { f.lighting.K = u"高"_s; }) << QList{I::Maintenance} << QList{I::Maintenance}
        << u"维护系数 K 不是数字"_s;
    QTest::newRow("power empty") << with([](auto &f) { f.lighting.P.clear(); }) << QList{I::Power} << QList<I>{}
                                 << u"额定功率 P 未填写（请选择型号）"_s;
    QTest::newRow("no arrangement, N = 0")
        << with([](auto &f) { f.lighting.layout.clear(); }) << QList{I::Arrangement} << QList{I::Arrangement}
        << u"布置方式 未选择（布置系数 N = 0）"_s;
    QTest::newRow("typed arrangement, N = 0")
        << with([](auto &f) { f.lighting.layout = u"三侧布置"_s; }) << QList{I::Arrangement}
        << QList{I::Arrangement} << u"“三侧布置”不是列表中的一项"_s;
    QTest::newRow("illuminance standard at start")
        << with([](auto &f) { f.eavStandard = u"0.00"_s; }) << QList{I::IlluminanceStandard}
        << QList{I::IlluminanceStandard} << u"平均照度标准值 未选取"_s;
    QTest::newRow("power density standard at start")
        << with([](auto &f) { f.lpdStandard = u"0.00"_s; }) << QList{I::PowerDensityStandard}
        << QList{I::PowerDensityStandard} << u"照明功率密度标准值 未选取"_s;
    QTest::newRow("power density standard a heading cell")
        << with([](auto &f) { f.lpdStandard = u"快速路、主干路"_s; }) << QList{I::PowerDensityStandard}
        << QList{I::PowerDensityStandard} << u"照明功率密度标准值 未选取"_s;
    QTest::newRow("power density standard with its leading blank is picked")
        << with([](auto &f) { f.lpdStandard = u" 0.55"_s; }) << QList<I>{} << QList<I>{} << QString();
    QTest::newRow("We = 0") << with([](auto &f) { f.lighting.W = u"1.4"_s; }) << QList{I::EffectiveWidth}
                            << QList{I::EffectiveWidth}
                            << u"有效路面宽度 We = W − N × (b − a) = 0 m，须大于0"_s;
    QTest::newRow("We below 0") << with([](auto &f) { f.lighting.W = u"1"_s; }) << QList{I::EffectiveWidth}
                                << QList{I::EffectiveWidth} << u"= -0.4 m，须大于0"_s;
    QTest::newRow("everything at once, in order")
        << with([](auto &f) {
               f = AssistantFields{};
               f.eavStandard = u"0.00"_s;
               f.lpdStandard = u"0.00"_s;
           })
        << QList{I::RoadWidth, I::ArmLength, I::KerbDistance, I::Utilization,         I::Maintenance,
                 I::Flux,      I::Power,     I::Arrangement,  I::IlluminanceStandard, I::PowerDensityStandard}
        << QList{I::RoadWidth, I::ArmLength,   I::KerbDistance,        I::Utilization,         I::Maintenance,
                 I::Spacing,   I::Arrangement, I::IlluminanceStandard, I::PowerDensityStandard}
        << u"无法计算，请先补全以下输入："_s;
}

void TestAssistant::missingInputs()
{
    QFETCH(AssistantFields, fields);
    QFETCH(QList<AssistantInput>, spacing);
    QFETCH(QList<AssistantInput>, lamps);
    QFETCH(QString, says);

    const vantorel::SpacingAnswer range = vantorel::spacingForStandards(fields);
    const vantorel::LampAnswer list = vantorel::lampsForSpacing(fields);
    QCOMPARE(inputs(range.missing), spacing);
    QCOMPARE(inputs(list.missing), lamps);
    if (!spacing.isEmpty()) {
        QVERIFY(!range.lowest && !range.highest && !range.advice);
    }
    if (!lamps.isEmpty()) {
        QVERIFY(list.lamps.empty());
    }
    const QString shown = vantorel::spacingLines(range, QLocale(u"zh_CN"_s)).join(u'\n') + u'\n'
                          + vantorel::missingLines(list.missing).join(u'\n');
    QVERIFY2(shown.contains(says), qPrintable(shown));
}

void TestAssistant::roundDown_data()
{
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("written");
    QTest::newRow("28.29") << 28.2857 << 28.0;
    QTest::newRow("12.57") << 12.5714 << 12.5;
    QTest::newRow("on the grid") << 25.0 << 25.0;
    QTest::newRow("just below a half") << 12.4999 << 12.0;
    QTest::newRow("half") << 12.5 << 12.5;
}

void TestAssistant::roundDown()
{
    QFETCH(double, spacing);
    QFETCH(double, written);
    QCOMPARE(vantorel::roundDownToHalfMetre(spacing), written);
}

QTEST_APPLESS_MAIN(TestAssistant)
#include "tst_assistant.moc"
