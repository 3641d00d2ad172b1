// The year month by month: the horizontal-to-tilt conversion checked by hand
// for one city-month and against the city file's own tilted columns (computed
// from the data set's diffuse figures), the balance against its closed form,
// and which monthly figures a design uses.

#include "core/design/monthlystudy.h"
#include "core/report/equipmentreport.h"
#include "core/sites/citydata.h"
#include "core/sizing/monthlysupply.h"

#include <QFile>
#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using namespace vantorel;

namespace {

constexpr std::array<int, 12> daysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The rows of a built-in CSV by header, read here without the program's reader.
QList<QHash<QString, QString>> readTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList header = lines.takeFirst().trimmed().split(u',');
    QList<QHash<QString, QString>> rows;
    for (const QString &line : lines) {
        const QStringList cells = line.trimmed().split(u',');
        QHash<QString, QString> row;
        for (qsizetype i = 0; i < header.size(); ++i)
            row.insert(header[i], cells.value(i));
        rows << row;
    }
    return rows;
}

// A 40 W 12 V lamp for 10 h at 39°48′, sized for 3.5 h: Q = 33.3333 Ah/d.
SizingDesign beijingDesign()
{
    SizingDesign design;
    design.lampPower = u"40"_s;
    design.lampVoltage = u"12"_s;
    design.lightingHours = u"10"_s;
    design.sunHours = u"3.5"_s;
    design.rainyDays = u"3"_s;
    design.daysBetweenSpells = u"15"_s;
    design.latitudeFromDeg = design.latitudeToDeg = u"39"_s;
    design.latitudeFromMin = design.latitudeToMin = u"48"_s;
    design.city = u"北京"_s;
    design.sunBasis = u"最差月"_s;
    return design;
}

} // namespace

class TestMonthlySupply : public QObject
{
    Q_OBJECT

private slots:
    void beijingDecemberByHand();
    void flatPanelKeepsTheHorizontal();
    void againstTheCityFile();
    void balanceClosedForm();
    void balanceRefusesWhatItCannotCount_data();
    void balanceRefusesWhatItCannotCount();
    void studySources_data();
    void studySources();
    void studyUsesTheSizing();
    void reportWritesTheYearBeforeTheSignatures();
};

void TestMonthlySupply::beijingDecemberByHand()
{
    // 北京 December: H̄ = 1.92 h/d, φ = 39.80°, β = 47° (the city file's
    // rule-of-thumb tilt), mean day n = 344.
    const std::optional<TiltedMonth> m = tiltedMonth(1.92, 39.80, 47, 12);
    QVERIFY(m);
    const auto near = [](double actual, double expected, double tolerance) {
        return std::abs(actual - expected) <= tolerance;
    };
    QCOMPARE(m->day, 344);
    // δ = 23.45 sin(360 × (284 + 344) ÷ 365) = 23.45 sin(619.397°)
    //   = 23.45 × (−0.98293) = −23.050°
    QVERIFY2(near(m->delta, -23.050, 0.001), qPrintable(QString::number(m->delta)));
    // ωs = arccos(−tan 39.80° × tan(−23.050°)) = arccos(0.83317 × 0.42550)
    //    = arccos(0.35451) = 69.237°
    QVERIFY2(near(m->omegaS, 69.237, 0.001), qPrintable(QString::number(m->omegaS)));
    // On the panel: arccos(−tan(39.80° − 47°) × tan δ) = arccos(−0.05375) = 93.08°,
    // later than on the horizontal, so ω′s = ωs = 69.237°.
    QVERIFY(near(m->omegaSTilted, 69.237, 0.001));
    // H̄0 = 24 ÷ π × 1.367 × (1 + 0.033 cos(360 × 344 ÷ 365))
    //      × (cos φ cos δ sin ωs + π × 69.237 ÷ 180 × sin φ sin δ)
    //    = 10.44311 × 1.03087 × (0.66103 − 0.30285) = 10.44311 × 1.03087 × 0.35818
    //    = 3.8560 kWh/m²·d
    QVERIFY2(near(m->H0, 3.8560, 0.0005), qPrintable(QString::number(m->H0)));
    // K̄T = 1.92 ÷ 3.8560 = 0.49793
    QVERIFY(near(m->KT, 0.49793, 0.00005));
    // ωs ≤ 81.4°: H̄d/H̄ = 1.391 − 3.560 × 0.49793 + 4.189 × 0.49793² − 2.137 × 0.49793³
    //                   = 1.391 − 1.77263 + 1.03860 − 0.26382 = 0.39315
    QVERIFY2(near(m->diffuse, 0.39315, 0.00005), qPrintable(QString::number(m->diffuse)));
    // R̄b = (cos(φ − β) cos δ sin ω′s + π ω′s ÷ 180 × sin(φ − β) sin δ)
    //      ÷ (cos φ cos δ sin ωs + π ωs ÷ 180 × sin φ sin δ)
    //    = (0.85362 + 0.05930) ÷ 0.35818 = 2.5488
    QVERIFY2(near(m->Rb, 2.5488, 0.0005), qPrintable(QString::number(m->Rb)));
    // R̄ = (1 − 0.39315) × 2.5488 + 0.39315 × (1 + cos 47°) ÷ 2 + 0.2 × (1 − cos 47°) ÷ 2
    //   = 0.60685 × 2.5488 + 0.39315 × 0.84100 + 0.03180 = 1.5467 + 0.3306 + 0.0318 = 1.9092
    QVERIFY2(near(m->R, 1.9092, 0.0005), qPrintable(QString::number(m->R)));
    // H̄T = 1.92 × 1.9092 = 3.666 h/d; the city file, from the data set's own
    // diffuse figures, gives 3.50 for this month at this tilt (4.7 % less).
    QVERIFY2(near(m->HT, 3.6656, 0.001), qPrintable(QString::number(m->HT)));
}

void TestMonthlySupply::flatPanelKeepsTheHorizontal()
{
    // At β = 0 the panel is the horizontal: R̄b = R̄ = 1 in every month.
    for (int month = 1; month <= 12; ++month) {
        const std::optional<TiltedMonth> m = tiltedMonth(4.2, 30.5, 0, month);
        QVERIFY(m);
        QVERIFY(std::abs(m->Rb - 1) < 1e-12);
        QVERIFY(std::abs(m->HT - 4.2) < 1e-12);
    }
}

void TestMonthlySupply::againstTheCityFile()
{
    // The file's tilted columns use the data set's diffuse figures; this
    // conversion estimates the diffuse part from K̄T alone. The README states
    // the gaps found: annual mean within 5.0 % (mean 1.2 %), worst month
    // within 18.5 % (mean 5.2 %), the largest at 吐鲁番 and 乌鲁木齐 in winter.
    const QList<QHash<QString, QString>> cities = readTable(u":/sites/city_solar_radiation.csv"_s);
    const QList<QHash<QString, QString>> months = readTable(u":/sites/city_monthly_peak_sun_hours.csv"_s);
    QCOMPARE(cities.size(), 44);
    QCOMPARE(months.size(), 44);
    double largestAnnual = 0, largestWorst = 0, sumAnnual = 0, sumWorst = 0;
    int count = 0;
    for (qsizetype c = 0; c < cities.size(); ++c) {
        const QHash<QString, QString> &city = cities[c];
        QCOMPARE(months[c][u"气象站号"_s], city[u"气象站号"_s]);
        const double phi = city[u"纬度(°N)"_s].toDouble();
        const struct {
            double beta;
            QString annual, worst;
        } tilts[] = {
            {phi, u"倾角=纬度_年平均峰值日照(h/d)"_s, u"倾角=纬度_最差月峰值日照(h/d)"_s},
            {city[u"经验倾角(°)"_s].toDouble(), u"经验倾角_年平均峰值日照(h/d)"_s,
             u"经验倾角_最差月峰值日照(h/d)"_s},
        };
        for (const auto &tilt : tilts) {
            double yearly = 0, worst = 1e9;
            for (int m = 0; m < 12; ++m) {
                const double H = months[c][QString::number(m + 1) + u"月峰值日照(h/d)"_s].toDouble();
                const std::optional<TiltedMonth> month = tiltedMonth(H, phi, tilt.beta, m + 1);
                QVERIFY(month);
                yearly += month->HT * daysInMonth[std::size_t(m)];
                worst = std::min(worst, month->HT);
            }
            const double annualGap = std::abs(yearly / 365 / city[tilt.annual].toDouble() - 1);
            const double worstGap = std::abs(worst / city[tilt.worst].toDouble() - 1);
            QVERIFY2(annualGap <= 0.050,
                     qPrintable(u"%1 β %2: annual %3"_s.arg(city[u"城市"_s]).arg(tilt.beta).arg(annualGap)));
            QVERIFY2(worstGap <= 0.185,
                     qPrintable(u"%1 β %2: worst %3"_s.arg(city[u"城市"_s]).arg(tilt.beta).arg(worstGap)));
            largestAnnual = std::max(largestAnnual, annualGap);
            largestWorst = std::max(largestWorst, worstGap);
            sumAnnual += annualGap;
            sumWorst += worstGap;
            ++count;
        }
    }
    QCOMPARE(count, 88);
    QVERIFY2(sumAnnual / count <= 0.013, qPrintable(QString::number(sumAnnual / count)));
    QVERIFY2(sumWorst / count <= 0.055, qPrintable(QString::number(sumWorst / count)));
    qInfo("largest gap: annual %.4f, worst month %.4f; mean: %.4f, %.4f", largestAnnual, largestWorst,
          sumAnnual / count, sumWorst / count);
}

void TestMonthlySupply::balanceClosedForm()
{
    // With the panel flat H̄T = H̄. Modules of exactly Vm × I1 for h = 4 h
    // (I1 = Q × 1.05 ÷ 4 ÷ 0.85 ÷ 0.9) deliver Q in a month of 4 h, half of
    // it in a month of 2 h and 1.5 Q in a month of 6 h.
    const double Q = 40.0 * 10 / 12;
    const double I1 = Q * 1.05 / 4 / 0.85 / 0.9;
    MonthlyInputs in;
    in.needAh = Q;
    in.moduleWp = 17.5 * I1;
    in.systemVoltage = 12;
    in.phi = 30;
    in.beta = 0;
    in.horizontal = {4, 4, 4, 4, 6, 6, 6, 4, 4, 4, 3, 2};
    const MonthlyOutcome out = monthlyBalance(in);
    QVERIFY2(out.balance, qPrintable(out.gap));
    QCOMPARE(out.balance->Vm, 17.5);
    const std::array<double, 12> margins = {0, 0, 0, 0, 0.5, 0.5, 0.5, 0, 0, 0, -0.25, -0.5};
    for (std::size_t m = 0; m < 12; ++m) {
        const MonthBalance &month = out.balance->months[m];
        QCOMPARE(month.needAh, Q);
        QVERIFY2(std::abs(month.supplyAh - Q * (1 + margins[m])) < 1e-9, qPrintable(QString::number(m + 1)));
        QVERIFY(std::abs(month.margin - margins[m]) < 1e-12);
    }
    QCOMPARE(out.balance->worst, 11);
    QVERIFY(!out.balance->coversEveryMonth);

    // 24 V: Vm = 35 V; twice the modules cover every month, the worst then December at 0 %.
    in.systemVoltage = 24;
    in.moduleWp = 2 * 35 * I1;
    in.needAh = Q;
    const MonthlyOutcome doubled = monthlyBalance(in);
    QVERIFY(doubled.balance);
    QCOMPARE(doubled.balance->worst, 11);
    QVERIFY(std::abs(doubled.balance->months[11].margin) < 1e-12);
    QVERIFY(doubled.balance->coversEveryMonth);
}

void TestMonthlySupply::balanceRefusesWhatItCannotCount_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("need");
    QTest::addColumn<double>("phi");
    QTest::addColumn<double>("beta");
    QTest::addColumn<double>("march");
    QTest::addColumn<QString>("gap");
    QTest::newRow("a voltage without Vm")
        << 36.0 << 10.0 << 30.0 << 37.5 << 4.0 << u"光源工作电压不是 12 V 或 24 V，组件工作电压无法确定"_s;
    QTest::newRow("no need") << 12.0 << 0.0 << 30.0 << 37.5 << 4.0 << u"日耗电量 Q 不大于 0 或无法计算"_s;
    QTest::newRow("polar latitude") << 12.0 << 10.0 << 70.0 << 87.5 << 4.0 << u"纬度不在 0°～66° 之间"_s;
    QTest::newRow("southern latitude") << 12.0 << 10.0 << -10.0 << 0.0 << 4.0 << u"纬度不在 0°～66° 之间"_s;
    QTest::newRow("negative sun") << 12.0 << 10.0 << 30.0 << 37.5 << -1.0 << u"3月水平面日照无效"_s;
    QTest::newRow("infinite sun") << 12.0 << 10.0 << 30.0 << 37.5 << qInf() << u"3月水平面日照无效"_s;
}

void TestMonthlySupply::balanceRefusesWhatItCannotCount()
{
    QFETCH(double, voltage);
    QFETCH(double, need);
    QFETCH(double, phi);
    QFETCH(double, beta);
    QFETCH(double, march);
    QFETCH(QString, gap);
    MonthlyInputs in;
    in.needAh = need;
    in.moduleWp = 200;
    in.systemVoltage = voltage;
    in.phi = phi;
    in.beta = beta;
    in.horizontal.fill(4);
    in.horizontal[2] = march;
    const MonthlyOutcome out = monthlyBalance(in);
    QVERIFY(!out.balance);
    QCOMPARE(out.gap, gap);
}

void TestMonthlySupply::studySources_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("city");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("gap");
    QTest::addColumn<double>("december"); // H̄ used, when there is a balance
    const QStringList none(12, QString());
    QStringList all{u"2.1"_s, u"2.9"_s, u"3.9"_s, u"5"_s,   u"5.6"_s, u"5.4"_s,
                    u"4.7"_s, u"4.5"_s, u"4.1"_s, u"3.2"_s, u"2.3"_s, u" 1.5 "_s};
    QStringList partial = none;
    partial[0] = u"2"_s;
    partial[4] = u"5"_s;
    QStringList comma = all;
    comma[6] = u"4,7"_s;
    QTest::newRow("the city's") << none << true << int(MonthlySource::City) << QString() << 1.92;
    QTest::newRow("typed over the city") << all << true << int(MonthlySource::Typed) << QString() << 1.5;
    QTest::newRow("typed, no city") << all << false << int(MonthlySource::Typed) << QString() << 1.5;
    QTest::newRow("neither") << none << false << int(MonthlySource::None) << u"未选择城市，也未输入逐月日照"_s
                             << 0.0;
    QTest::newRow("ten missing")
        << partial << true << int(MonthlySource::Typed)
        << u"逐月日照未填全（缺 2月、3月、4月、6月、7月、8月、9月、10月、11月、12月）"_s << 0.0;
    QTest::newRow("not a number") << comma << true << int(MonthlySource::Typed)
                                  << u"7月水平面日照“4,7”不是一个数"_s << 0.0;
}

void TestMonthlySupply::studySources()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, city);
    QFETCH(int, source);
    QFETCH(QString, gap);
    QFETCH(double, december);
    SizingDesign design = beijingDesign();
    if (!city)
        design.city.clear();
    for (int m = 0; m < 12; ++m)
        design.*monthlySunHoursTexts()[std::size_t(m)] = typed[m];
    const MonthlyStudy study = monthlyStudy(design);
    QCOMPARE(int(study.source), source);
    QCOMPARE(study.outcome.gap, gap);
    QCOMPARE(bool(study.outcome.balance), gap.isEmpty());
    if (study.outcome.balance)
        QCOMPARE(study.outcome.balance->months[11].sun.H, december);
}

void TestMonthlySupply::studyUsesTheSizing()
{
    // The need is today's Q = 40 × 10 ÷ 12, the modules today's P, the tilt
    // φ + 7.5° = 47.3° from the sizing's band; the report and the command
    // line word it alike.
    const SizingDesign design = beijingDesign();
    const MonthlyStudy study = monthlyStudy(design);
    QVERIFY(study.outcome.balance);
    const SizingOutcome sized = sizeEquipment(sizingFields(design), SizingMode::Report, QLocale(u"zh_CN"_s));
    QCOMPARE(study.inputs.needAh, *sized.Q);
    QCOMPARE(study.inputs.moduleWp, *sized.P);
    QCOMPARE(study.inputs.beta, *sized.beta);
    QVERIFY(std::abs(*sized.beta - 47.3) < 1e-12);
    const MonthlyBalance &balance = *study.outcome.balance;
    // Sized for 3.5 h with the recovery current on top, the modules cover
    // every month; December is the darkest on the panel.
    const MonthBalance &december = balance.months[11];
    QCOMPARE(balance.worst, 11);
    QVERIFY(balance.coversEveryMonth);
    QCOMPARE(december.needAh, 40.0 * 10 / 12);
    QCOMPARE(december.sun.HT, tiltedMonth(1.92, study.inputs.phi, *sized.beta, 12)->HT);
    // Supply: P ÷ 17.5 V × H̄T × 0.85 × 0.9 ÷ 1.05.
    QVERIFY(std::abs(december.supplyAh - *sized.P / 17.5 * december.sun.HT * 0.85 * 0.9 / 1.05) < 1e-9);
    const QStringList conclusion = monthlyConclusion(study);
    QCOMPARE(conclusion.size(), 2);
    QVERIFY2(conclusion[0].startsWith(u"最差月份：12月，倾斜面日照 "_s), qPrintable(conclusion[0]));
    QVERIFY(conclusion[0].endsWith(u"余量 "_s + marginText(december.margin)));
    const QList<QStringList> table = monthlyTable(balance);
    QCOMPARE(table.size(), 13);
    QCOMPARE(table[12][0], u"12月"_s);
    QCOMPARE(table[12][1], u"1.92"_s);
    QCOMPARE(marginText(0.1234), u"+12.3%"_s);
    QCOMPARE(marginText(-0.05), u"-5.0%"_s);
}

void TestMonthlySupply::reportWritesTheYearBeforeTheSignatures()
{
    const SizingDesign design = beijingDesign();
    const MonthlyStudy study = monthlyStudy(design);
    const QByteArray png("\x89PNG\r\n\x1a\n", 8);
    const Document report = equipmentReport(sizingFields(design), u"2026/5/20"_s, siteReportLines(design), {},
                                            monthlySection(study, png));
    const QList<Paragraph> &paragraphs = report.paragraphs();
    const auto find = [&](const QString &text) {
        for (qsizetype i = 0; i < paragraphs.size(); ++i)
            if (paragraphs[i].text() == text)
                return i;
        return qsizetype(-1);
    };
    const qsizetype tilt = find(u"    6、太阳能电池板倾角确定: 根据地区纬度太阳能板倾斜角度为 47.30度："_s);
    const qsizetype heading = find(u"【逐月能量平衡】："_s);
    QVERIFY(tilt > 0 && heading > tilt);
    qsizetype picture = -1, firstCell = -1, lastCell = -1;
    for (qsizetype i = heading; i < paragraphs.size(); ++i) {
        if (paragraphs[i].picture && picture < 0)
            picture = i;
        if (paragraphs[i].format.cell) {
            firstCell = firstCell < 0 ? i : firstCell;
            lastCell = i;
        }
    }
    QVERIFY(picture > heading && firstCell > picture);
    QCOMPARE(paragraphs[picture].picture->png, png);
    // Thirteen rows of six cells, January's row after the header.
    QCOMPARE(lastCell - firstCell + 1, 13 * 6);
    QCOMPARE(paragraphs[firstCell + 6].text(), u"1月"_s);
    // Between the table and the kept block of the signatures, a paragraph of
    // the page's flow: touching, the two would be read as one table.
    QVERIFY(!paragraphs[lastCell + 1].format.cell);
    QCOMPARE(paragraphs[lastCell + 1].format.keptBlock, 0);
    // The summary of the conclusions, then the months' conclusion, kept with the signatures.
    const qsizetype worst = lastCell + 3;
    QVERIFY2(paragraphs[lastCell + 2].text().contains(u"结论"_s), qPrintable(paragraphs[lastCell + 2].text()));
    QCOMPARE(paragraphs[lastCell + 2].format.keptBlock, paragraphs[worst].format.keptBlock);
    QVERIFY2(paragraphs[worst].text().startsWith(u"  最差月份：12月"_s), qPrintable(paragraphs[worst].text()));
    QVERIFY(paragraphs[worst].format.keptBlock != 0);
    qsizetype signature = worst;
    while (signature < paragraphs.size() && !paragraphs[signature].text().contains(u"审核"_s))
        ++signature;
    QVERIFY(signature < paragraphs.size());
    QCOMPARE(paragraphs[signature].format.keptBlock, paragraphs[worst].format.keptBlock);

    // A design without monthly figures: the report as before, none of it.
    SizingDesign plain = design;
    plain.city.clear();
    QVERIFY(!monthlySection(monthlyStudy(plain), png));
}

QTEST_APPLESS_MAIN(TestMonthlySupply)
#include "tst_monthlysupply.moc"
