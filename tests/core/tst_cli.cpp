// vantorel-cli: both calculations and both reports of the worked examples,
// its messages, its exit statuses with their one-line reasons, and its
// refusal to overwrite. Most cases run in process with a fixed locale and
// date; the last starts the real executable without any display.

#include "cli/commandline.h"
#include "core/design/designfile.h"
#include "core/sizing/monthlysupply.h"
#include "coretestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cmath>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using namespace vantorel;

namespace {

// Drives vantorel-cli through runCommandLine() in process. cli() passes the arguments with two
// string-backed streams and a context that holds a locale, a fixed day and a version string, then
// returns the status together with both texts. The slots compare output against the worked example
// files under VANTOREL_EXAMPLES_DIR, JSON keys and values, exit statuses with single-line
// messages, and the state of the output folder after a refusal. Test designs come either from a
// Design passed to writeDesignFile() or from text replaced in an example file. Two slots start the
// built executable beside the test with the display variables removed.
const QString examples = QStringLiteral(VANTOREL_EXAMPLES_DIR);
// The default locale of cli(). reportIsChineseInAnyLocale passes others to show that reports
// ignore it.
const QLocale chinese(QLocale::Chinese, QLocale::China);

QString example(const QString &name)
{
    // Joins a name such as "photometry/vt-led60.ldt" onto the examples folder.
    return QDir(examples).filePath(name);
}

// One command's exit status and everything it wrote to standard output and standard error.
struct Run {
    int status;
    QString out;
    QString err;
};

Run cli(const QStringList &arguments, const QLocale &locale = chinese)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    // The context fixes the day used when --date is absent and the text --version prints, so
    // results do not depend on the clock.
    const int status = runCommandLine(arguments, outStream, errStream, {locale, QDate(2026, 12, 13), u"3.0"_s});
    // Flushing pushes buffered stream text into the strings; without it, out and err could be
    // copied while still empty or incomplete.
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}

bool isOneLine(const QString &text)
{
    // True only for text that starts with the "vantorel-cli: " prefix and holds exactly one line
    // break, at the end.
    return text.endsWith(u'\n') && text.count(u'\n') == 1 && text.startsWith(u"vantorel-cli: "_s);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failing QVERIFY here returns from this helper only, so the calling slot keeps running and
    // then fails on its own checks.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array, so a missing output never compares equal
    // to real content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The equipment example (60 W, 24 V, 12 h, 38°00′ to 40°00′) with 北京 picked.
QByteArray beijingExample()
{
    QByteArray json = readFile(example(u"equipment-example.vantorel"_s));
    // Relies on the exact spelling `"city": ""` in the example file. If the file were laid out
    // differently, nothing would be replaced and the design would name no city.
    json.replace(R"("city": "")", R"("city": "北京")");
    json.replace(R"("sunBasis": "")", R"("sunBasis": "最差月")");
    return json;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void reportTakesProjectDetails();
    void calcShowsTheWorkedExamples_data();
    void calcShowsTheWorkedExamples();
    void calcJsonHasEveryResultAndMessage();
    void calcReportsMessagesAndFailure();
    void calcPrintsTheMonths();
    void calcGivesTheCatalogueAndRefusesASchedule();
    void textThatIsNoNumberRefusesBeforeAnything_data();
    void textThatIsNoNumberRefusesBeforeAnything();
    void badUsageWritesNothing_data();
    void badUsageWritesNothing();
    void helpAndVersion();
    void reportWritesTheDocument_data();
    void reportWritesTheDocument();
    void reportIsChineseInAnyLocale_data();
    void reportIsChineseInAnyLocale();
    void reportRefusesToOverwrite();
    void equipmentReportNamesThePickedCity();
    void reportCutShortLeavesNothing();
    void reportOfAFailedCalculationWritesNothing();
    void reportWritesOnlyOverRegularFiles();
    void runsWithoutDisplay();
    void reportDrawsTheChartWithoutDisplay();
    void photometrySummary();
    void gridOfTheExample();
    void badPhotometricFileIsRefused();
};

void TestCli::calcShowsTheWorkedExamples_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines");
    // The worked examples: W 7, b 1.2, a 0.5, S 25, Φ 4400, U 0.45, K 0.8,
    // P 40, two opposite rows; and 40 W 12 V, 10 h, 4 h, 3 d, 15 d, 30°30′ to
    // 31°30′.
    QTest::newRow("lighting example")
        << u"lighting-example.vantorel"_s
        << QStringList{u"平均照度 计算值: 22.6285714285714 lx"_s, u"照明功率密度值 计算值: 0.4571 W/m2"_s,
                       u"平均照度 说明: 满足照度标准要求"_s,      u"太阳能组件功率: 242.9412 Wp"_s,
                       u"蓄电池组件容量: 195.5556 Ah"_s,          u"  选取1块功率为 243 Wp的太阳能电池组件"_s,
                       u"  选取1组12V/196Ah电池组成电池组件"_s,   u"  太阳能电池板倾角: 38.50 度"_s};
    // 60 W 24 V, 12 h, 4.5 h, 5 d, 20 d, 38°00′ to 40°00′.
    QTest::newRow("equipment example")
        << u"equipment-example.vantorel"_s
        << QStringList{u"太阳能组件功率: 397.2614 Wp"_s, u"蓄电池组件容量: 264 Ah"_s,
                       u"  选取2块功率为 199 Wp的太阳能电池组件"_s, u"  选取2组24V/132Ah电池组成电池组件"_s,
                       u"  太阳能电池板倾角: 46.50 度"_s};
}

void TestCli::calcShowsTheWorkedExamples()
{
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    const Run run = cli({u"calc"_s, example(file)});
    QCOMPARE(run.status, int(CliSuccess));
    QCOMPARE(run.err, QString());
    // Lines are matched whole after splitting and in any order. The missing 提示框 prefix below shows
    // that no message box was raised.
    const QStringList shown = run.out.split(u'\n');
    for (const QString &line : lines)
        QVERIFY2(shown.contains(line), qPrintable(line + u"\n in \n"_s + run.out));
    QVERIFY(!run.out.contains(u"提示框"_s));
}

void TestCli::calcJsonHasEveryResultAndMessage()
{
    // The example files hold the results as the buttons leave them.
    const Design design = std::get<Design>(readDesignFile(example(u"lighting-example.vantorel"_s)));
    const Run run = cli({u"calc"_s, u"--json"_s, example(u"lighting-example.vantorel"_s)});
    QCOMPARE(run.status, int(CliSuccess));
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonObject lighting = root[u"lighting"].toObject();
    const QJsonObject sizing = root[u"sizing"].toObject();
    // Equality with the strings saved in the example file means a fresh calculation prints the
    // same text the file was saved with.
    QCOMPARE(lighting[u"averageIlluminance"].toString(), design.lighting.averageIlluminance);
    QCOMPARE(lighting[u"powerDensity"].toString(), design.lighting.powerDensity);
    QCOMPARE(lighting[u"illuminanceRemark"].toString(), design.lighting.illuminanceRemark);
    QCOMPARE(lighting[u"powerDensityRemark"].toString(), design.lighting.powerDensityRemark);
    QCOMPARE(sizing[u"modulePower"].toString(), design.sizing.modulePower);
    QCOMPARE(sizing[u"batteryCapacity"].toString(), design.sizing.batteryCapacity);
    QCOMPARE(sizing[u"equipmentHint"].toString(), design.sizing.equipmentHint);
    QCOMPARE(lighting[u"messages"].toArray(), QJsonArray());
    // The default of true makes a missing "failed" key fail the check instead of passing as false.
    QCOMPARE(sizing[u"failed"].toBool(true), false);
}

// The equipment example (P 397.2614 Wp, C 264 Ah, 24 V) with catalogue
// parts: two 200 Wp 72-cell modules in parallel; two strings of two 150 Ah
// gel blocks. A schedule of 11 h against H 12 h refuses both commands.
void TestCli::calcGivesTheCatalogueAndRefusesASchedule()
{
    QTemporaryDir folder;
    Design design = std::get<Design>(readDesignFile(example(u"equipment-example.vantorel"_s)));
    // Switching the catalogue parts on adds a "catalogue" block to the JSON and two 选用 lines to
    // the text form.
    design.sizing.catalogueParts = u"选用"_s;
    const QString path = folder.filePath(u"d.vantorel"_s);
    QCOMPARE(writeDesignFile(design, path), QString());

    const Run json = cli({u"calc"_s, u"--json"_s, path});
    QCOMPARE(json.status, int(CliSuccess));
    const QJsonObject catalogue =
        QJsonDocument::fromJson(json.out.toUtf8()).object()[u"sizing"][u"catalogue"].toObject();
    const QJsonObject module = catalogue[u"module"].toObject();
    // 2 × 200 Wp = 400 Wp covers 397.2614 Wp. The modules run one in series and two in parallel at
    // 24 V.
    QCOMPARE(module[u"count"].toInt(), 2);
    QCOMPARE(module[u"wp"].toDouble(), 200.0);
    QCOMPARE(module[u"totalWp"].toDouble(), 400.0);
    QCOMPARE(module[u"wiring"].toString(), u"1串2并"_s);
    const QJsonObject battery = catalogue[u"battery"].toObject();
    // Two 12 V blocks in series make 24 V, and two such strings give 300 Ah against the 264 Ah
    // needed. That makes four blocks.
    QCOMPARE(battery[u"count"].toInt(), 4);
    QCOMPARE(battery[u"model"].toString(), u"12V150Ah"_s);
    QCOMPARE(battery[u"ah"].toDouble(), 150.0);
    QCOMPARE(battery[u"wiring"].toString(), u"2串2并"_s);

    const Run text = cli({u"calc"_s, path});
    QVERIFY2(text.out.contains(u"  选用：2块 200 Wp 太阳能电池组件（72片，Vmp 36 V），1串2并，共 400 Wp\n"_s),
             qPrintable(text.out));
    QVERIFY(text.out.contains(u"  选用：4只 12V150Ah 胶体蓄电池，2串2并，共 24 V/300 Ah\n"_s));

    // Two dimming periods of 5 h and 6 h sum to 11 h, while the lighting hours H stay 12 h.
    design.sizing.dimmingHours1 = u"5"_s;
    design.sizing.dimmingPercent1 = u"100"_s;
    design.sizing.dimmingHours2 = u"6"_s;
    design.sizing.dimmingPercent2 = u"50"_s;
    QCOMPARE(writeDesignFile(design, path), QString());
    const QString out = folder.filePath(u"out.docx"_s);
    // Both calc and the equipment report must refuse before any output: nothing is printed and
    // out.docx is not created.
    for (const QStringList &arguments :
         {QStringList{u"calc"_s, path}, {u"report"_s, u"equipment"_s, path, u"-o"_s, out}}) {
        const Run refused = cli(arguments);
        QCOMPARE(refused.status, int(CliRefused));
        QCOMPARE(refused.out, QString());
        // The message names the field key first, then the sum and H, so a caller can find the
        // field to edit.
        QCOMPARE(refused.err, u"vantorel-cli: sizing.dimmingHours1：分时段调光各时段小时数之和 Σt = 11 h，"
                              u"与平均工作小时 H = 12 h 不相等，请修改后再计算。\n"_s);
    }
    QVERIFY(!QFile::exists(out));
}

void TestCli::calcReportsMessagesAndFailure()
{
    QTemporaryDir folder;
    // 300 W 24 V, 12 h, 3 h, 5 d, 10 d: the module range message, then the
    // results; the lighting tab, left empty, fails.
    Design design;
    design.sizing = {.lampPower = u"300"_s,
                     .lampVoltage = u"24"_s,
                     .lightingHours = u"12"_s,
                     .sunHours = u"3"_s,
                     .rainyDays = u"5"_s,
                     .daysBetweenSpells = u"10"_s};
    const QString path = folder.filePath(u"d.vantorel"_s);
    QCOMPARE(writeDesignFile(design, path), QString());

    const Run json = cli({u"calc"_s, path, u"--json"_s});
    // The sizing still produces results, but the empty lighting tab makes the whole command report
    // a failed calculation.
    QCOMPARE(json.status, int(CliCalculationFailed));
    QVERIFY2(isOneLine(json.err) && json.err.contains(u"没有设计参数"_s), qPrintable(json.err));
    const QJsonObject root = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // The JSON keeps each message exactly as the box would hold it, with its leading spaces and
    // closing CR LF.
    QCOMPARE(root[u"lighting"][u"messages"].toArray(), QJsonArray{u"        没有设计参数\r\n"_s});
    QCOMPARE(root[u"lighting"][u"failed"].toBool(), true);
    QCOMPARE(root[u"sizing"][u"messages"].toArray(),
             QJsonArray{u"       太阳能电池功率超出计算范围！重新选择设计参数："_s});
    QCOMPARE(root[u"sizing"][u"batteryCapacity"].toString(), u"1320"_s);

    const Run text = cli({u"calc"_s, path});
    QCOMPARE(text.status, int(CliCalculationFailed));
    // Each box's text as shown, its closing line break dropped.
    QVERIFY(text.out.contains(u"\n提示框: "_s + u"        没有设计参数"_s + u'\n'));
    QVERIFY(text.out.contains(u"\n提示框: "_s + u"       太阳能电池功率超出计算范围！重新选择设计参数："_s
                              + u'\n'));

    // Empty sizing fields: the sizing press fails as well.
    QCOMPARE(writeDesignFile(Design{}, path), QString());
    const Run empty = cli({u"calc"_s, path});
    QCOMPARE(empty.status, int(CliCalculationFailed));
    QVERIFY(empty.out.contains(u"\n提示框: "_s + u"       没有设计参数"_s + u'\n'));
    QVERIFY(isOneLine(empty.err));
}

void TestCli::calcPrintsTheMonths()
{
    QTemporaryDir folder;
    const QString design = folder.filePath(u"beijing.vantorel"_s);
    writeFile(design, beijingExample());
    const Run run = cli({u"calc"_s, u"--json"_s, design});
    QCOMPARE(run.status, int(CliSuccess));
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonArray months = root[u"months"].toArray();
    // One entry per month is expected once the design names a city and a sun basis.
    QCOMPARE(months.size(), 12);
    // Q = 60 × 12 ÷ 24 = 30 Ah/d; P = 397.2614 Wp charging at Vm = 24 + 11 V;
    // φ = 39°, β = 39 + 7.5 = 46.5°; 北京's horizontal months.
    const double P = root[u"sizing"].toObject()[u"modulePower"].toString().toDouble();
    QCOMPARE(P, 397.2614);
    const std::array<double, 12> horizontal = {2.20, 2.95, 3.93, 4.97, 5.61, 5.45,
                                               4.75, 4.49, 4.09, 3.18, 2.31, 1.92};
    // Starting from a huge margin makes the first month always taken. A later month replaces it
    // only when its margin is strictly smaller, so ties keep the earlier month.
    int worst = 0;
    double worstMargin = 1e9;
    for (int m = 0; m < 12; ++m) {
        const QJsonObject month = months[m].toObject();
        // QJsonObject::keys() returns the keys in sorted order, so this fixes the exact set of
        // five keys per month.
        QCOMPARE(month.keys(),
                 (QStringList{u"margin"_s, u"month"_s, u"needAh"_s, u"sunHoursTilted"_s, u"supplyAh"_s}));
        QCOMPARE(month[u"month"].toInt(), m + 1);
        // Q = 60 × 12 ÷ 24 = 30 Ah every month, since the daily need does not depend on the
        // season.
        QCOMPARE(month[u"needAh"].toDouble(), 30.0);
        // The expected tilted sun hours come from tiltedMonth() with latitude 39° and tilt 46.5°
        // for this month.
        const double HT = tiltedMonth(horizontal[std::size_t(m)], 39, 46.5, m + 1)->HT;
        QVERIFY(std::abs(month[u"sunHoursTilted"].toDouble() - HT) < 1e-9);
        // P is printed to four decimals.
        const double supply = P / 35 * HT * 0.85 * 0.9 / 1.05;
        // The tolerance allows for P being read back from its four-decimal text rather than at
        // full precision.
        QVERIFY2(std::abs(month[u"supplyAh"].toDouble() - supply) < 1e-5,
                 qPrintable(QString::number(month[u"supplyAh"].toDouble()) + u" "_s + QString::number(supply)));
        const double margin = month[u"supplyAh"].toDouble() / 30 - 1;
        // The margin is the fraction by which the supply exceeds the 30 Ah need; negative values
        // mean a shortfall.
        QVERIFY(std::abs(month[u"margin"].toDouble() - margin) < 1e-12);
        if (margin < worstMargin) {
            worstMargin = margin;
            worst = m + 1;
        }
    }
    const QJsonObject summary = root[u"monthlyBalance"].toObject();
    QCOMPARE(summary[u"source"].toString(), u"city"_s);
    QCOMPARE(summary[u"worstMonth"].toInt(), worst);
    QCOMPARE(summary[u"worstMargin"].toDouble(), worstMargin);
    // Covering every month means the worst margin is not negative.
    QCOMPARE(summary[u"coversEveryMonth"].toBool(), worstMargin >= 0);

    // The text form: the same months as a table, then the conclusion.
    const Run text = cli({u"calc"_s, design});
    QCOMPARE(text.status, int(CliSuccess));
    const QStringList lines = text.out.split(u'\n');
    const qsizetype heading = lines.indexOf(u"[逐月能量平衡]"_s);
    QVERIFY2(heading > 0, qPrintable(text.out));
    QVERIFY(lines[heading + 1].startsWith(u"逐月日照：北京（北京站 54511"_s));
    // simplified() removes the column padding so that only the words and their order are compared.
    QCOMPARE(lines[heading + 2].simplified(), u"月份 水平面日照 倾斜面日照 日发电量 日需电量 余量"_s);
    // The heading line, the source line and the column header are followed by twelve month rows,
    // so heading + 14 is December. The conclusion follows at heading + 15.
    QVERIFY2(lines[heading + 14].simplified().startsWith(u"12月 1.92 "_s), qPrintable(lines[heading + 14]));
    QVERIFY(lines[heading + 15].startsWith(u"最差月份：%1月"_s.arg(worst)));

    // Without a city or typed months: no months, the reason, and the text
    // form as before.
    const Run plain = cli({u"calc"_s, u"--json"_s, example(u"equipment-example.vantorel"_s)});
    const QJsonObject plainRoot = QJsonDocument::fromJson(plain.out.toUtf8()).object();
    QCOMPARE(plainRoot[u"months"].toArray(), QJsonArray());
    // The JSON still carries a monthlyBalance block, but with the reason in "gap" instead of a
    // worst month.
    QCOMPARE(plainRoot[u"monthlyBalance"].toObject()[u"gap"].toString(), u"未选择城市，也未输入逐月日照"_s);
    QVERIFY(!cli({u"calc"_s, example(u"equipment-example.vantorel"_s)}).out.contains(u"逐月"_s));
}

void TestCli::textThatIsNoNumberRefusesBeforeAnything_data()
{
    // Each row's command lacks the design path and output, which the test inserts.
    QTest::addColumn<QStringList>("command"); // the design file and the output follow
    QTest::addColumn<QString>("error");
    const QString comma =
        u"vantorel-cli: lighting.utilizationFactor：利用系数“0,45”不是一个数，小数点请用“.”。\n"_s;
    QTest::newRow("calc") << QStringList{u"calc"_s} << comma;
    QTest::newRow("calc --json") << QStringList{u"calc"_s, u"--json"_s} << comma;
    QTest::newRow("report lighting") << QStringList{u"report"_s, u"lighting"_s} << comma;
    // The equipment report reads no lighting field, but the lamp power typed
    // with its unit is no number.
    QTest::newRow("report equipment") << QStringList{u"report"_s, u"equipment"_s}
                                      << u"vantorel-cli: sizing.lampPower：光源额定功率“40W”不是一个数。\n"_s;
}

// "0,45" reads as 0 by the leading-number rule and "40W" as 40: a field
// that holds no whole number stops the command, exit 2, nothing written.
void TestCli::textThatIsNoNumberRefusesBeforeAnything()
{
    QFETCH(QStringList, command);
    QFETCH(QString, error);
    QTemporaryDir folder;
    Design design;
    // The padded " 7 " is not what the refusals name: both expected messages point at other
    // fields.
    design.lighting = {.roadWidth = u" 7 "_s,
                       .arrangement = u"双侧对称布置"_s,
                       .poleSpacing = u"25"_s,
                       .utilizationFactor = u"0,45"_s};
    design.sizing = {.lampPower = u"40W"_s, .lampVoltage = u"12"_s};
    const QString path = folder.filePath(u"d.vantorel"_s);
    QCOMPARE(writeDesignFile(design, path), QString());
    const QString target = folder.filePath(u"out.docx"_s);
    QStringList arguments = command;
    // The path goes straight after "calc", or after "report" and its kind, so a following --json
    // stays behind the path.
    arguments.insert(command.first() == u"calc"_s ? 1 : 2, path);
    if (command.first() == u"report"_s)
        arguments << u"-o"_s << target;
    const Run run = cli(arguments);
    QCOMPARE(run.status, int(CliRefused));
    QCOMPARE(run.err, error);
    QCOMPARE(run.out, QString());
    // The report refuses before the output file is created.
    QVERIFY(!QFileInfo::exists(target));
}

void TestCli::badUsageWritesNothing_data()
{
    // Each case must be refused with status CliRefused, print nothing on standard output, write
    // one line to standard error and add no file.
    QTest::addColumn<QStringList>("arguments"); // "DIR" stands for the test's folder
    const QString lighting = example(u"lighting-example.vantorel"_s);
    const QString out = u"DIR/out.docx"_s;
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("unknown command") << QStringList{u"draw"_s, lighting};
    QTest::newRow("unknown option") << QStringList{u"calc"_s, lighting, u"--colour"_s};
    QTest::newRow("calc without design") << QStringList{u"calc"_s};
    QTest::newRow("calc with two designs") << QStringList{u"calc"_s, lighting, lighting};
    QTest::newRow("calc missing design") << QStringList{u"calc"_s, u"DIR/none.vantorel"_s};
    // bad.vantorel holds a format tag and a version but no design, so reading it fails.
    QTest::newRow("calc not a design") << QStringList{u"calc"_s, u"DIR/bad.vantorel"_s};
    QTest::newRow("calc with -o") << QStringList{u"calc"_s, lighting, u"-o"_s, out};
    QTest::newRow("report without -o") << QStringList{u"report"_s, u"lighting"_s, lighting};
    QTest::newRow("-o without value") << QStringList{u"report"_s, u"lighting"_s, lighting, u"-o"_s};
    QTest::newRow("unknown report") << QStringList{u"report"_s, u"road"_s, lighting, u"-o"_s, out};
    // The day does not exist in that month, so the date is refused even though it has the ISO
    // form.
    QTest::newRow("impossible date") << QStringList{u"report"_s, u"lighting"_s, lighting,       u"-o"_s,
                                                    out,         u"--date"_s,   u"2026-02-30"_s};
    // Only the YYYY-MM-DD form the help text shows is accepted.
    QTest::newRow("date in another form")
        << QStringList{u"report"_s, u"lighting"_s, lighting, u"-o"_s, out, u"--date"_s, u"13.12.2026"_s};
    QTest::newRow("report missing design")
        << QStringList{u"report"_s, u"equipment"_s, u"DIR/none.vantorel"_s, u"-o"_s, out};
    QTest::newRow("report not a design")
        << QStringList{u"report"_s, u"equipment"_s, u"DIR/bad.vantorel"_s, u"-o"_s, out};
    // The output's parent folder does not exist, so nothing can be written there.
    QTest::newRow("report into a missing folder")
        << QStringList{u"report"_s, u"equipment"_s, lighting, u"-o"_s, u"DIR/no/out.docx"_s};
}

void TestCli::badUsageWritesNothing()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir folder;
    writeFile(folder.filePath(u"bad.vantorel"_s), R"({"format": "vantorel-design", "version": 7})");
    // Replaces each "DIR" with the test's own temporary folder, which holds only bad.vantorel.
    for (QString &argument : arguments)
        argument.replace(u"DIR"_s, folder.path());

    const Run run = cli(arguments);
    QCOMPARE(run.status, int(CliRefused));
    QCOMPARE(run.out, QString());
    QVERIFY2(isOneLine(run.err), qPrintable(run.err));
    // Listing hidden entries too shows that no temporary or partial file was left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{u"bad.vantorel"_s});
}

void TestCli::helpAndVersion()
{
    const Run help = cli({u"--help"_s});
    QCOMPARE(help.status, int(CliSuccess));
    QVERIFY(help.out.contains(u"vantorel-cli calc DESIGN.vantorel [--json]"_s));
    QVERIFY(help.out.contains(u"-o OUT.docx [--date YYYY-MM-DD] [--force]"_s));
    QCOMPARE(help.err, QString());
    const Run version = cli({u"--version"_s});
    QCOMPARE(version.status, int(CliSuccess));
    // The version printed is the one cli() puts in the context.
    QCOMPARE(version.out, u"vantorel-cli 3.0\n"_s);
}

void TestCli::reportWritesTheDocument_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("equipment") << u"equipment"_s << u"equipment-example.vantorel"_s
                               << QStringList{u"太阳能路灯系统设备计算书"_s, u"  光源额定功率  W = 60 W"_s,
                                              u"       Q = W × H ÷ V = 60 × 12 ÷ 24 = 30 Ah"_s};
    QTest::newRow("lighting") << u"lighting"_s << u"lighting-example.vantorel"_s
                              << QStringList{u"太阳能路灯照明计算书"_s, u"        光源功率: 40 (W)"_s,
                                             u"        利用系数: 0.4500"_s, u"        维护系数: 0.8000"_s};
}

void TestCli::reportWritesTheDocument()
{
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    // A non-ASCII file name must work for the output.
    const QString out = folder.filePath(u"计算书.docx"_s);
    const Run run = cli({u"report"_s, kind, example(file), u"-o"_s, out, u"--date"_s, u"2026-03-04"_s});
    QCOMPARE(run.status, int(CliSuccess));
    QCOMPARE(run.err, QString());
    const QStringList paragraphs = docxParagraphs(out);
    // The report shows the --date day as year/month/day with the leading zeros of month and day
    // dropped.
    lines << u"计算时间:  2026/3/4"_s;
    for (const QString &line : lines)
        QVERIFY2(paragraphs.contains(line), qPrintable(line + u"\n in \n"_s + paragraphs.join(u'\n')));

    // Without --date: the day the context gives.
    const QString undated = folder.filePath(u"undated.docx"_s);
    QCOMPARE(cli({u"report"_s, kind, example(file), u"-o"_s, undated}).status, int(CliSuccess));
    // The day cli() puts in the context, in the same short form.
    QVERIFY(docxParagraphs(undated).contains(u"计算时间:  2026/12/13"_s));
}

// The system's locale changes nothing in a report: the date is the Chinese
// short form and decimals a point, as on a Chinese system.
void TestCli::reportIsChineseInAnyLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English (US), month first") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German, decimal comma, day first") << QLocale(QLocale::German, QLocale::Germany);
}

void TestCli::reportIsChineseInAnyLocale()
{
    QFETCH(QLocale, locale);
    QTemporaryDir folder;
    // Without --date, the day comes from the context regardless of the locale passed.
    const QString equipment = folder.filePath(u"equipment.docx"_s);
    QCOMPARE(
        cli({u"report"_s, u"equipment"_s, example(u"equipment-example.vantorel"_s), u"-o"_s, equipment}, locale)
            .status,
        int(CliSuccess));
    const QStringList equipmentLines = docxParagraphs(equipment);
    QVERIFY(equipmentLines.contains(u"计算时间:  2026/12/13"_s));
    // 38°00′ to 40°00′: φ = 39°, β = φ + 7.5 = 46.5°, with two decimals.
    QVERIFY2(
        equipmentLines.contains(u"    6、太阳能电池板倾角确定: 根据地区纬度太阳能板倾斜角度为 46.50度："_s),
        qPrintable(equipmentLines.join(u'\n')));

    const QString lighting = folder.filePath(u"lighting.docx"_s);
    QCOMPARE(cli({u"report"_s, u"lighting"_s, example(u"lighting-example.vantorel"_s), u"-o"_s, lighting,
                  u"--date"_s, u"2026-05-20"_s},
                 locale)
                 .status,
             int(CliSuccess));
    const QStringList lightingLines = docxParagraphs(lighting);
    QVERIFY(lightingLines.contains(u"计算时间:  2026/5/20"_s));
    // Decimals keep four places with a point even under the German locale, whose decimal separator
    // is a comma.
    QVERIFY(lightingLines.contains(u"        利用系数: 0.4500"_s));
    QVERIFY(lightingLines.contains(u"        维护系数: 0.8000"_s));
}

void TestCli::equipmentReportNamesThePickedCity()
{
    // The lines under 【输入参数】 the window's report gives for the same pick
    // (北京, station 54511, tilt 47°, worst month December).
    QTemporaryDir folder;
    const QString design = folder.filePath(u"beijing.vantorel"_s);
    QByteArray json = readFile(example(u"equipment-example.vantorel"_s));
    json.replace(R"("city": "")", R"("city": "北京")");
    json.replace(R"("sunBasis": "")", R"("sunBasis": "最差月")");
    writeFile(design, json);
    const QString out = folder.filePath(u"out.docx"_s);
    QCOMPARE(cli({u"report"_s, u"equipment"_s, design, u"-o"_s, out}).status, int(CliSuccess));
    const QStringList paragraphs = docxParagraphs(out);
    // The three site lines must stand together, in this order, after the 【输入参数】 heading.
    const QStringList site{u"  所选城市  北京（北京，北京站 54511，1981-2010年）"_s,
                           u"  日照与经纬度  取经验倾角47°最差月(12月)峰值日照及该站经纬度，参考值"_s,
                           u"  资料来源  中国太阳辐射日数据集(CDSRD)，模型估算值"_s};
    const qsizetype first = paragraphs.indexOf(site[0]);
    QVERIFY2(first > paragraphs.indexOf(u"【输入参数】："_s), qPrintable(paragraphs.join(u'\n')));
    QCOMPARE(paragraphs.mid(first, 3), site);
    // The example itself names no city.
    const QString plain = folder.filePath(u"plain.docx"_s);
    QCOMPARE(
        cli({u"report"_s, u"equipment"_s, example(u"equipment-example.vantorel"_s), u"-o"_s, plain}).status,
        int(CliSuccess));
    // Without a picked city, the report carries no 所选城市 line at all.
    QVERIFY(!docxParagraphs(plain).join(u'\n').contains(u"所选城市"_s));
}

void TestCli::reportRefusesToOverwrite()
{
    QTemporaryDir folder;
    const QString out = folder.filePath(u"out.docx"_s);
    writeFile(out, "the user's own file");
    const QStringList arguments{u"report"_s, u"equipment"_s, example(u"equipment-example.vantorel"_s), u"-o"_s,
                                out};

    const Run refused = cli(arguments);
    QCOMPARE(refused.status, int(CliRefused));
    // The refusal names --force and leaves the existing file's bytes untouched.
    QVERIFY2(isOneLine(refused.err) && refused.err.contains(u"--force"_s), qPrintable(refused.err));
    QCOMPARE(readFile(out), "the user's own file");

    const Run forced = cli(arguments + QStringList{u"--force"_s});
    QCOMPARE(forced.status, int(CliSuccess));
    QVERIFY(docxParagraphs(out).contains(u"太阳能路灯系统设备计算书"_s));
    // After the forced run, only out.docx remains, so any intermediate file was removed or renamed
    // over the target.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.docx"_s});
}

void TestCli::reportOfAFailedCalculationWritesNothing()
{
    // An empty design: both presses end with "没有设计参数", as calc says.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"d.vantorel"_s);
    // An empty Design written to disk gives both reports a failed calculation.
    QCOMPARE(writeDesignFile(Design{}, path), QString());
    for (const QString &kind : {u"equipment"_s, u"lighting"_s}) {
        const QString out = folder.filePath(kind + u".docx"_s);
        const Run run = cli({u"report"_s, kind, path, u"-o"_s, out});
        // A failed calculation is its own status, separate from CliRefused, and no document is
        // written.
        QCOMPARE(run.status, int(CliCalculationFailed));
        QVERIFY2(isOneLine(run.err) && run.err.contains(u"没有设计参数"_s), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(out));
    }
}

void TestCli::reportWritesOnlyOverRegularFiles()
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(u"fifo.docx"_s);
    // mkfifo is POSIX, so this slot assumes a Unix-like system.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString toNull = folder.filePath(u"null.docx"_s);
    QVERIFY(QFile::link(u"/dev/null"_s, toNull));
    const QString loop = folder.filePath(u"loop.vantorel"_s);
    // A link that points at itself, so resolving it loops.
    QVERIFY(QFile::link(loop, loop));
    const QString design = example(u"equipment-example.vantorel"_s);
    const struct {
        QString out;
        QString reason;
    } rows[] = {
        {fifo, u"FIFO"_s}, {toNull, u"设备"_s}, {u"/dev/null"_s, u"设备"_s}, {folder.path(), u"文件夹"_s}};
    for (const auto &row : rows) {
        const Run run = cli({u"report"_s, u"equipment"_s, design, u"-o"_s, row.out, u"--force"_s});
        QCOMPARE(run.status, int(CliRefused));
        QVERIFY2(isOneLine(run.err) && run.err.contains(row.reason), qPrintable(run.err));
    }
    // The FIFO is still a FIFO and the link still points at /dev/null, so neither was replaced by
    // a regular file.
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    QCOMPARE(QFileInfo(toNull).symLinkTarget(), u"/dev/null"_s);
    // A link loop as the design is said as one.
    const Run looped = cli({u"calc"_s, loop});
    QCOMPARE(looped.status, int(CliRefused));
    QVERIFY2(looped.err.contains(u"链接循环"_s), qPrintable(looped.err));
}

void TestCli::reportCutShortLeavesNothing()
{
    QTemporaryDir folder;
    const QString fresh = folder.filePath(u"new.docx"_s);
    const QString existing = folder.filePath(u"old.docx"_s);
    writeFile(existing, "the user's own file");
    const QString design = example(u"equipment-example.vantorel"_s);
    Run created, replaced;
    {
        // FileSizeLimit lives only in this scope, so both runs happen under the 1024-byte cap and
        // later slots do not.
        const FileSizeLimit limit(1024); // a report is larger: as on a full disk
        created = cli({u"report"_s, u"equipment"_s, design, u"-o"_s, fresh});
        replaced = cli({u"report"_s, u"equipment"_s, design, u"-o"_s, existing, u"--force"_s});
    }
    QCOMPARE(created.status, int(CliRefused));
    QVERIFY2(isOneLine(created.err), qPrintable(created.err));
    // The new file is not created, the old one keeps its bytes, and no partial file remains beside
    // them.
    QVERIFY(!QFileInfo::exists(fresh));
    QCOMPARE(replaced.status, int(CliRefused));
    QVERIFY2(isOneLine(replaced.err), qPrintable(replaced.err));
    QCOMPARE(readFile(existing), "the user's own file");
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"old.docx"_s});
}

void TestCli::runsWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables a Qt Gui application would have no display to use, so calc must run
    // without Qt Gui.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    // The executable is expected in the same folder as the test binary.
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(u"vantorel-cli"_s);

    process.start(program, {u"calc"_s, example(u"lighting-example.vantorel"_s)});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(
        QString::fromUtf8(process.readAllStandardOutput()).contains(u"平均照度 计算值: 22.6285714285714 lx"_s));

    process.start(program, {u"calc"_s, u"/nonexistent/road.vantorel"_s});
    QVERIFY(process.waitForFinished(30000));
    // Exit code 2 is the refusal status, with nothing on standard output and one line on standard
    // error.
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QVERIFY(isOneLine(QString::fromUtf8(process.readAllStandardError())));
}

void TestCli::reportDrawsTheChartWithoutDisplay()
{
    // Only `report` starts Qt Gui, offscreen when no platform is set: the
    // report of a design with monthly figures holds the chart as a PNG.
    QTemporaryDir folder;
    const QString design = folder.filePath(u"beijing.vantorel"_s);
    writeFile(design, beijingExample());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(u"vantorel-cli"_s);
    const QString out = folder.filePath(u"out.docx"_s);
    process.start(program, {u"report"_s, u"equipment"_s, design, u"-o"_s, out, u"--date"_s, u"2026-05-20"_s});
    // A longer wait than for calc, since this run starts Qt Gui and draws a chart.
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    const QByteArray bytes = readFile(out);
    // A PNG's signature and its header chunk, stored in the package's media.
    QVERIFY(bytes.contains("word/media/"));
    const QStringList paragraphs = docxParagraphs(out);
    QVERIFY2(paragraphs.contains(u"【逐月能量平衡】："_s), qPrintable(paragraphs.join(u'\n')));
    QVERIFY(paragraphs.join(u'\n').contains(u"最差月份："_s));

    // The lighting report of a design with a photometric file draws its
    // isolux picture the same way, after the point table.
    const QString lighting = folder.filePath(u"grid.docx"_s);
    process.start(program, {u"report"_s, u"lighting"_s, example(u"grid-example.vantorel"_s), u"-o"_s, lighting,
                            u"--date"_s, u"2026-05-20"_s});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    // The isolux picture is stored as the package's first media image, with its caption among the
    // paragraphs.
    QVERIFY(readFile(lighting).contains("word/media/image1.png"));
    QVERIFY(docxParagraphs(lighting).contains(u"图  等照度曲线（lx）"_s));
}

void TestCli::photometrySummary()
{
    const Run run = cli({u"photometry"_s, example(u"photometry/vt-led60.ldt"_s), u"--json"_s});
    QCOMPARE(run.status, 0);
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(o.value(u"format").toString(), u"EULUMDAT"_s);
    // The lamp flux 9000 lm is the figure read from the EULUMDAT file.
    QCOMPARE(o.value(u"lampFlux").toDouble(), 9000.0);
    // As the file declares: LORL 85.3 %, DFF 99.6 %.
    QVERIFY(std::abs(o.value(u"lor").toDouble() - 0.853) < 0.0015);
    QVERIFY(std::abs(o.value(u"downwardFraction").toDouble() - 0.996) < 0.0015);
    // The luminaire flux must equal the light output ratio times 9000 lm.
    QVERIFY(std::abs(o.value(u"flux").toDouble() - o.value(u"lor").toDouble() * 9000) < 1e-6);
    QCOMPARE(o.value(u"symmetry").toInt(-1), 3);
    QCOMPARE(o.value(u"cPlanes").toInt(), 37);
    QCOMPARE(o.value(u"gammaAngles").toInt(), 73);
    QCOMPARE(o.value(u"watts").toDouble(), 60.0);
    for (const char *key : {"maxIntensity", "maxIntensityC", "maxIntensityGamma"})
        QVERIFY2(o.value(QLatin1StringView(key)).isDouble(), key);
    const Run text = cli({u"photometry"_s, example(u"photometry/vt-led60.ies"_s)});
    QCOMPARE(text.status, 0);
    // The text form of the IES file shows the luminaire flux with one decimal.
    QVERIFY(text.out.contains(u"灯具光通量: 7679.4 lm"_s));
}

void TestCli::gridOfTheExample()
{
    const Run run = cli({u"grid"_s, u"--json"_s, example(u"grid-example.vantorel"_s)});
    QCOMPARE(run.status, 0);
    const QJsonObject o = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(o.value(u"alongPoints").toInt(), 10);
    QCOMPARE(o.value(u"acrossPoints").toInt(), 6);
    QCOMPARE(o.value(u"D").toDouble(), 2.5);
    // Poles every 25 m from −50 m to 75 m give six per row: −50, −25, 0, 25, 50 and 75. Two rows
    // make twelve.
    QCOMPARE(o.value(u"luminaires").toInt(), 12); // two rows, poles from −50 m to 75 m
    const QJsonArray points = o.value(u"points").toArray();
    // 10 points along × 6 across = 60 points.
    QCOMPARE(points.size(), 60);
    double sum = 0;
    for (const QJsonValue &point : points)
        sum += point.toObject().value(u"E").toDouble();
    QVERIFY(std::abs(o.value(u"Eav").toDouble() - sum / 60) < 1e-9);
    QVERIFY(std::abs(o.value(u"UE").toDouble() - o.value(u"Emin").toDouble() / o.value(u"Eav").toDouble())
            < 1e-12);
    // Two rows lighting the road every S: Eav = 2·Φ·U·K ÷ (S·W) within the
    // points' sampling of the field.
    const double flux = 2 * 9000 * o.value(u"U").toDouble() * 0.8 / (25 * 7);
    QVERIFY(std::abs(o.value(u"Eav").toDouble() - flux) < 0.02 * flux);

    const Run calc = cli({u"calc"_s, u"--json"_s, example(u"grid-example.vantorel"_s)});
    QCOMPARE(calc.status, 0);
    const QJsonObject grid = QJsonDocument::fromJson(calc.out.toUtf8()).object().value(u"grid").toObject();
    // Exact equality shows that calc --json uses the same grid calculation as the grid command.
    QCOMPARE(grid.value(u"Eav").toDouble(), o.value(u"Eav").toDouble());
    // A design without a file has no grid block.
    const Run plain = cli({u"calc"_s, u"--json"_s, example(u"lighting-example.vantorel"_s)});
    QVERIFY(!QJsonDocument::fromJson(plain.out.toUtf8()).object().contains(u"grid"));
}

void TestCli::badPhotometricFileIsRefused()
{
    QTemporaryDir folder;
    const QString bad = folder.filePath(u"bad.ies"_s);
    writeFile(bad, "IESNA:LM-63-2002\nTILT=NONE\n1 1000 1 3 2 1 2 0 0 0\n1 1 10\n0 45 90\n0 180\n1 2 3\n");
    const Run run = cli({u"photometry"_s, bad});
    QCOMPARE(run.status, 2);
    // The message names the line at which the IES text stopped reading.
    QVERIFY2(isOneLine(run.err) && run.err.contains(u"第 7 行"_s), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());

    Design design = std::get<Design>(readDesignFile(example(u"grid-example.vantorel"_s)));
    // Only the photometric text is replaced, so the design keeps the file name of the grid
    // example. Both refusals name that stored file name.
    design.lighting.photometryText = QString::fromUtf8(readFile(bad));
    const QString path = folder.filePath(u"bad.vantorel"_s);
    QCOMPARE(writeDesignFile(design, path), QString());
    for (const QStringList &arguments :
         {QStringList{u"grid"_s, path}, QStringList{u"calc"_s, u"--json"_s, path}}) {
        const Run refused = cli(arguments);
        QCOMPARE(refused.status, 2);
        QVERIFY2(isOneLine(refused.err) && refused.err.contains(u"vt-led60.ies"_s), qPrintable(refused.err));
    }
    // A design without a file has no grid.
    const Run none = cli({u"grid"_s, example(u"lighting-example.vantorel"_s)});
    // grid refuses with status 2 when the design holds no photometric file.
    QCOMPARE(none.status, 2);
    QVERIFY(none.err.contains(u"没有配光文件"_s));
}

// The details from the design file, one of them replaced by --project; an
// unknown key or a detail without "=" is a usage error that writes nothing.
void TestCli::reportTakesProjectDetails()
{
    QTemporaryDir folder;
    Design design = std::get<Design>(readDesignFile(example(u"lighting-example.vantorel"_s)));
    design.project.name = u"滨江大道"_s;
    design.project.calculatedBy = u"张三"_s;
    const QString file = folder.filePath(u"project.vantorel"_s);
    QCOMPARE(writeDesignFile(design, file), QString());
    const QString out = folder.filePath(u"out.docx"_s);
    // The detail is split at the first "=", so "number=A=1" sets the number to "A=1". calculatedBy
    // from the file is replaced by the --project value.
    Run run = cli({u"report"_s, u"lighting"_s, file, u"-o"_s, out, u"--project"_s, u"calculatedBy=李四"_s,
                   u"--project"_s, u"number=A=1"_s});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, int(CliSuccess));
    const QStringList paragraphs = docxParagraphs(out);
    const qsizetype name = paragraphs.indexOf(u"工程名:  滨江大道"_s);
    QVERIFY2(name > 0, qPrintable(paragraphs.join(u'\n')));
    // The three project lines must follow each other in this order.
    QCOMPARE(paragraphs.mid(name, 3),
             (QStringList{u"工程名:  滨江大道"_s, u"计算者:  李四"_s, u"工程编号:  A=1"_s}));

    // The cases are an unknown key, a detail with no "=" and an empty key; each is a usage error
    // with one message line and no file.
    for (const QString &detail : {u"designer=王五"_s, u"王五"_s, u"=王五"_s}) {
        const QString refused = folder.filePath(u"refused.docx"_s);
        run = cli({u"report"_s, u"lighting"_s, file, u"-o"_s, refused, u"--project"_s, detail});
        QCOMPARE(run.status, int(CliRefused));
        QCOMPARE(run.err.count(u'\n'), 1);
        QVERIFY2(run.err.startsWith(u"vantorel-cli: "_s), qPrintable(run.err));
        QVERIFY(!QFileInfo::exists(refused));
    }
    QVERIFY(
        cli({u"report"_s, u"lighting"_s, file, u"-o"_s, out, u"--force"_s, u"--project"_s, u"designer=王五"_s})
            .err.contains(u"未知的工程信息 designer"_s));
    // --project is accepted only by report; calc refuses it.
    QCOMPARE(cli({u"calc"_s, file, u"--project"_s, u"name=x"_s}).status, int(CliRefused));
}

// Creates a QCoreApplication without Qt Gui. runsWithoutDisplay relies on it for
// applicationDirPath().
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
