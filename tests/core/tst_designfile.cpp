// The design file on its own: the key table, the round trip of every field,
// the canonical form of the example files, each kind of file that cannot be
// read, and a save that fails part-way leaving the old file whole.

#include "core/design/designfile.h"
#include "core/report/lightingreport.h"
#include "coretestsupport.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using namespace vantorel;

namespace {

const QString examples = QStringLiteral(VANTOREL_EXAMPLES_DIR);

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare alike; the callers compare the result against expected bytes rather than checking for an
// error.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only if the open works and the one write call takes every byte; the && short-circuits,
// so nothing is written after a failed open, and Truncate drops any longer old content first.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A design whose every field holds a text of its own, with the characters a
// writer could get wrong.
Design everyFieldDistinct()
{
    // Each loop writes through the binding's member pointer (.*key.text), so every row of both
    // tables is filled without naming a field. Each value starts with its own key, which makes all
    // texts distinct: lighting texts put a space after the key, sizing texts a '\n', and a value
    // written to the wrong field shows at once.
    Design design;
    for (const auto &key : lightingBindings())
        design.lighting.*key.text = QString::fromLatin1(key.key) + u" 灯\"\\\t\u3000 "_s;
    for (const auto &key : sizingBindings())
        design.sizing.*key.text = QString::fromLatin1(key.key) + u"\n第二行\r\n"_s;
    return design;
}

} // namespace

// Qt Test runs each private slot as one test; a slot ending in _data fills rows that the
// same-named slot reads back with QFETCH.
class TestDesignFile : public QObject
{
    Q_OBJECT

private slots:
    // Slots run in this declaration order, so this one runs first even though its definition comes
    // last.
    void projectDetailsAreKeptOnlyWhenGiven();
    void keyTableNamesEachFieldOnce();
    void bindingsFeedEveryCalculationAndReportInput();
    void fieldsThatHoldNoNumber_data();
    void fieldsThatHoldNoNumber();
    void everyFieldSurvivesTheRoundTrip();
    void exampleFilesAreInTheFormTheProgramWrites_data();
    void exampleFilesAreInTheFormTheProgramWrites();
    void missingKeysAreEmptyAndUnknownKeysIgnored();
    void pickedCityNamesTheReportsSite_data();
    void pickedCityNamesTheReportsSite();
    void unreadableFiles_data();
    void unreadableFiles();
    void failedSaveLeavesTheOldFileWhole();
    void lineBreaksInTextsRoundTrip();
    void onlyRegularFilesAreWrittenOver();
    void photometricFileIsKeptWhole();
};

// Keys and field names go into sets, so a duplicate collapses and lowers the size. A key used
// twice across the two tables, or two rows bound to one field, therefore fails the counts below.
void TestDesignFile::keyTableNamesEachFieldOnce()
{
    QSet<QString> keys, fields;
    for (const auto &key : lightingBindings()) {
        keys << QString::fromLatin1(key.key);
        // A row whose field is null adds a key but no field name, which is why the two counts
        // differ.
        if (key.field)
            fields << QString::fromLatin1(key.field);
    }
    for (const auto &key : sizingBindings()) {
        keys << QString::fromLatin1(key.key);
        if (key.field)
            fields << QString::fromLatin1(key.field);
    }
    // The picked city and its basis, the lane count and the photometric
    // file's two settings have no field of their own; the battery type, four
    // dimming steps of two fields and the catalogue choice have, and so have
    // the twelve typed months, in the 逐月日照 window.
    QCOMPARE(keys.size(), 68);
    // With 68 distinct keys, 63 distinct field names leave exactly five keys without a field when
    // no field is shared: the five rows named in the comment above.
    QCOMPARE(fields.size(), 63);
    // Each month is checked both ways: the field name is capitalised and the key is lower camel
    // case, numbered 1 to 12.
    for (int m = 1; m <= 12; ++m)
        QVERIFY(fields.contains(u"MonthlySunHours%1"_s.arg(m)) && keys.contains(u"monthlySunHours%1"_s.arg(m)));
    // Text1..Text35 less the five the design does not hold (none), plus the
    // six lists: every designer name of the two tabs' fields.
    for (int n = 1; n <= 35; ++n)
        QVERIFY2(fields.contains(u"Text%1"_s.arg(n)), qPrintable(u"Text%1"_s.arg(n)));
    // Only Combo4 to Combo9 are required here; list names outside that range are not checked.
    for (int n = 4; n <= 9; ++n)
        QVERIFY(fields.contains(u"Combo%1"_s.arg(n)));
}

// Each input of the two calculations and the lighting report comes from the
// field a lighting or sizing engineer means by its symbol: a row missing from
// the table, or two rows feeding one input, shows here.
void TestDesignFile::bindingsFeedEveryCalculationAndReportInput()
{
    // Because every field's text begins with its own key, each input below can be traced back to
    // the key it was read from by its prefix alone.
    const Design design = everyFieldDistinct();
    const auto from = [](const char *key) { return QString::fromLatin1(key); };

    // Lighting texts follow the key with a space. For example, l.W holds "roadWidth 灯…", so the
    // check asks for "roadWidth " and not just "roadWidth", which would also match a longer key
    // with the same start.
    const LightingFields l = lightingFields(design.lighting);
    const QList<std::pair<QString, const char *>> lighting{
        {l.W, "roadWidth"},         {l.b, "armLength"},       {l.a, "kerbDistance"},
        {l.S, "poleSpacing"},       {l.flux, "luminousFlux"}, {l.U, "utilizationFactor"},
        {l.K, "maintenanceFactor"}, {l.P, "ratedPower"},      {l.layout, "arrangement"}};
    for (const auto &[input, key] : lighting)
        QVERIFY2(input.startsWith(from(key) + u' '), qPrintable(input + u" for "_s + from(key)));

    // The report carries its own copy of the calculation's fields; comparing two of them with l
    // shows that both read from the same source.
    const LightingReportFields r = lightingReportFields(design.lighting);
    QCOMPARE(r.calculation.W, l.W);
    QCOMPARE(r.calculation.layout, l.layout);
    const QList<std::pair<QString, const char *>> report{{r.roadType, "roadType"},
                                                         {r.surface, "roadSurface"},
                                                         {r.poleHeight, "poleHeight"},
                                                         {r.tilt, "lampTilt"},
                                                         {r.lampModel, "lampModel"},
                                                         {r.efficacy, "efficacy"},
                                                         {r.standardIlluminance, "standardIlluminance"},
                                                         {r.standardPowerDensity, "standardPowerDensity"}};
    for (const auto &[input, key] : report)
        QVERIFY2(input.startsWith(from(key) + u' '), qPrintable(input + u" for "_s + from(key)));

    // Sizing texts follow the key with '\n' rather than a space, which is why the check at the end
    // of this function uses '\n'.
    const SizingFields s = sizingFields(design.sizing);
    const QList<std::pair<QString, const char *>> sizing{{s.W, "lampPower"},
                                                         {s.V, "lampVoltage"},
                                                         {s.H, "lightingHours"},
                                                         {s.h, "sunHours"},
                                                         {s.d, "rainyDays"},
                                                         {s.T, "daysBetweenSpells"},
                                                         {s.latFromDeg, "latitudeFromDeg"},
                                                         {s.latFromMin, "latitudeFromMin"},
                                                         {s.latToDeg, "latitudeToDeg"},
                                                         {s.latToMin, "latitudeToMin"}};
    for (const auto &[input, key] : sizing)
        QVERIFY2(input.startsWith(from(key) + u'\n'), qPrintable(input + u" for "_s + from(key)));
}

// Each row overwrites one field, named "section.key", in a design that is otherwise valid. It
// expects one message from each check, and the two checks may disagree, because they read
// different sets of fields.
void TestDesignFile::fieldsThatHoldNoNumber_data()
{
    QTest::addColumn<QString>("key");         // in "lighting" or "sizing"
    QTest::addColumn<QString>("text");        // typed there
    QTest::addColumn<QString>("calculation"); // the refusal of 计算, empty: none
    QTest::addColumn<QString>("report");      // the refusal of WORD计算书
    // A decimal comma is refused with the same message by both checks.
    const QString comma = u"利用系数“0,45”不是一个数，小数点请用“.”。"_s;
    QTest::newRow("a decimal comma") << u"lighting.utilizationFactor"_s << u"0,45"_s << comma << comma;
    QTest::newRow("a full-width comma")
        << u"lighting.roadWidth"_s << u"7，5"_s << u"道路宽度“7，5”不是一个数，小数点请用“.”。"_s
        << u"道路宽度“7，5”不是一个数，小数点请用“.”。"_s;
    QTest::newRow("a unit after the number")
        << u"sizing.lampPower"_s << u"40W"_s << u"光源额定功率“40W”不是一个数。"_s
        << u"光源额定功率“40W”不是一个数。"_s;
    QTest::newRow("a list read as a number")
        << u"lighting.maintenanceFactor"_s << u"0.7左右"_s << u"维护系数“0.7左右”不是一个数。"_s
        << u"维护系数“0.7左右”不是一个数。"_s;
    // The pole height is read only by the report check, so the calculation check lets "8米" pass
    // while the report check refuses it.
    QTest::newRow("read as a number by the report only")
        << u"lighting.poleHeight"_s << u"8米"_s << QString() << u"灯杆高度“8米”不是一个数。"_s;
    // A field holding only blanks counts as 0, not as a refusal; the same goes for blanks around a
    // number and for an exponent.
    QTest::newRow("blank reads as 0 as before")
        << u"lighting.utilizationFactor"_s << u"   "_s << QString() << QString();
    QTest::newRow("blanks around a number")
        << u"sizing.latitudeFromDeg"_s << u" 30 "_s << QString() << QString();
    QTest::newRow("an exponent") << u"lighting.luminousFlux"_s << u"4.4E3"_s << QString() << QString();
    // No check reads the longitude, so any text in it passes both.
    QTest::newRow("a field no calculation reads")
        << u"sizing.longitudeFromDeg"_s << u"东经"_s << QString() << QString();
    QTest::newRow("a text field") << u"lighting.lampModel"_s << u"自选灯具"_s << QString() << QString();
}

// The first field a press would read as a number without finding one, and
// the message that names it; none for what reads as a number or as 0.
void TestDesignFile::fieldsThatHoldNoNumber()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, calculation);
    QFETCH(QString, report);
    // The worked examples, every number field a number.
    Design design = std::get<Design>(readDesignFile(QDir(examples).filePath(u"lighting-example.vantorel"_s)));
    // section(u'.', 0, 0) takes the part before the first dot and section(u'.', 1) everything
    // after it, so "lighting.roadWidth" becomes "lighting" and "roadWidth".
    const QString section = key.section(u'.', 0, 0);
    // Converted to Latin-1 so it can be compared with binding.key, which is a char pointer.
    const QByteArray name = key.section(u'.', 1).toLatin1();
    // Only the one binding with this key in this section is overwritten. Every other field keeps
    // the example's number, so any refusal the checks report must come from this field.
    for (const auto &binding : lightingBindings())
        if (section == u"lighting"_s && name == binding.key)
            design.lighting.*binding.text = text;
    for (const auto &binding : sizingBindings())
        if (section == u"sizing"_s && name == binding.key)
            design.sizing.*binding.text = text;
    // Both checks run on the same design, each paired with its own expected message.
    for (const auto &[check, expected] :
         {std::pair{NumberCheck::Calculation, calculation}, std::pair{NumberCheck::Report, report}}) {
        const std::optional<NotANumber> field = section == u"lighting"_s
                                                    ? firstNotANumber(design.lighting, check)
                                                    : firstNotANumber(design.sizing, check);
        // A check that finds nothing yields a null QString, which compares equal to the empty
        // expected column.
        QCOMPARE(field ? notANumberMessage(*field) : QString(), expected);
        // The refusal must report the full "section.key" and the exact text typed, blanks
        // included.
        if (field) {
            QCOMPARE(field->key, key);
            QCOMPARE(field->text, text);
        }
    }
}

void TestDesignFile::everyFieldSurvivesTheRoundTrip()
{
    const Design design = everyFieldDistinct();
    // First the round trip in memory, through the JSON text alone, with no file involved.
    const DesignRead read = parseDesign(designJson(design));
    QVERIFY(std::holds_alternative<Design>(read));
    QCOMPARE(std::get<Design>(read), design);

    QTemporaryDir folder;
    // A file name in Chinese exercises the path encoding on both write and read.
    const QString path = folder.filePath(u"道路.vantorel"_s);
    // An empty reason means the write succeeded.
    QCOMPARE(writeDesignFile(design, path), QString());
    const DesignRead fromFile = readDesignFile(path);
    QVERIFY(std::holds_alternative<Design>(fromFile));
    QCOMPARE(std::get<Design>(fromFile), design);
    // QDir::Hidden also lists dot files, so this proves the save leaves no temporary or backup
    // file beside the target.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"道路.vantorel"_s});
}

void TestDesignFile::exampleFilesAreInTheFormTheProgramWrites_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("lighting") << u"lighting-example.vantorel"_s;
    QTest::newRow("grid, with a photometric file") << u"grid-example.vantorel"_s;
    QTest::newRow("equipment") << u"equipment-example.vantorel"_s;
}

void TestDesignFile::exampleFilesAreInTheFormTheProgramWrites()
{
    QFETCH(QString, file);
    const QString path = QDir(examples).filePath(file);
    const DesignRead read = readDesignFile(path);
    QVERIFY(std::holds_alternative<Design>(read));
    // Reading and then writing must give the file back byte for byte, so the example files have to
    // stay in the writer's exact layout and key order. The bytes are compared as text so that a
    // failure prints readable content.
    QCOMPARE(QString::fromUtf8(designJson(std::get<Design>(read))), QString::fromUtf8(readAll(path)));
}

void TestDesignFile::missingKeysAreEmptyAndUnknownKeysIgnored()
{
    // A missing key reads as an empty text. An unknown key ("future"), a designer's field name
    // used as a key ("Text18") and an extra top-level "comment" are all ignored. "future" holds a
    // number and is still not refused, so type checks apply only to known keys.
    const DesignRead read = parseDesign(R"({"format": "vantorel-design", "version": 1,
        "comment": ["anything"],
        "lighting": {"roadWidth": "7", "future": 3, "Text18": "8"}})"_ba);
    QVERIFY(std::holds_alternative<Design>(read));
    Design expected;
    expected.lighting.roadWidth = u"7"_s;
    QCOMPARE(std::get<Design>(read), expected);
}

void TestDesignFile::pickedCityNamesTheReportsSite_data()
{
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("basis");
    // Either all three site lines are expected or none.
    QTest::addColumn<QStringList>("lines"); // the equipment report's lines on the site

    // From the city table's rows for 北京 (station 54511, 1981-2010, tilt 47°,
    // worst month December).
    const QString beijing = u"  所选城市  北京（北京，北京站 54511，1981-2010年）"_s;
    const QString source = u"  资料来源  中国太阳辐射日数据集(CDSRD)，模型估算值"_s;
    QTest::newRow("worst month")
        << u"北京"_s << u"最差月"_s
        << QStringList{beijing, u"  日照与经纬度  取经验倾角47°最差月(12月)峰值日照及该站经纬度，参考值"_s,
                       source};
    QTest::newRow("annual mean")
        << u"北京"_s << u"年平均"_s
        << QStringList{beijing, u"  日照与经纬度  取经验倾角47°年平均峰值日照及该站经纬度，参考值"_s, source};
    QTest::newRow("station in brackets")
        << u"上海(宝山)"_s << u"年平均"_s
        << QStringList{u"  所选城市  上海(宝山)（上海，宝山站 58362，1981-2010年）"_s,
                       u"  日照与经纬度  取经验倾角39°年平均峰值日照及该站经纬度，参考值"_s, source};
    // A null city means the JSON gets neither a "city" nor a "sunBasis" key.
    QTest::newRow("no city (a file of before)") << QString() << QString() << QStringList{};
    // The basis is null but the city is not, so "sunBasis": "" is written; a city with an empty
    // basis gives no site lines.
    QTest::newRow("city without basis") << u"北京"_s << QString() << QStringList{};
    QTest::newRow("not the table's name") << u"北京市"_s << u"最差月"_s << QStringList{};
    QTest::newRow("unknown basis") << u"北京"_s << u"最好月"_s << QStringList{};
}

void TestDesignFile::pickedCityNamesTheReportsSite()
{
    QFETCH(QString, city);
    QFETCH(QString, basis);
    QFETCH(QStringList, lines);
    // Every variant holds sunHours; the city and its basis are appended only when the row gives a
    // city.
    QByteArray json = R"({"format": "vantorel-design", "version": 1, "sizing": {"sunHours": "3.5")";
    if (!city.isNull())
        json += R"(, "city": ")" + city.toUtf8() + R"(", "sunBasis": ")" + basis.toUtf8() + '"';
    json += "}}";
    const DesignRead read = parseDesign(json);
    QVERIFY(std::holds_alternative<Design>(read));
    const SizingDesign sizing = std::get<Design>(read).sizing;
    // A key that is absent and a key holding "" both read as an empty QString.
    QCOMPARE(sizing.city, city.isNull() ? QString() : city);
    QCOMPARE(sizing.sunBasis, basis.isNull() ? QString() : basis);
    QCOMPARE(siteReportLines(sizing), lines);
    // Written as the design holds it.
    QVERIFY(designJson(std::get<Design>(read)).contains(R"("city": ")" + sizing.city.toUtf8() + '"'));
}

void TestDesignFile::unreadableFiles_data()
{
    // The words in angle brackets make the test build a special file at the path instead of
    // writing those bytes.
    QTest::addColumn<QByteArray>("content"); // written unless "<missing>" or "<folder>"
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("named"); // what the description must name

    // named defaults to empty, and every string contains the empty string, so rows that give no
    // name check only the problem.
    const auto row = [](const char *name, const QByteArray &content, DesignProblem problem,
                        const QString &named = {}) { QTest::newRow(name) << content << int(problem) << named; };
    row("missing", "<missing>", DesignProblem::Unreadable, u"不存在"_s);
    row("a folder", "<folder>", DesignProblem::Unreadable, u"文件夹"_s);
    row("a FIFO", "<fifo>", DesignProblem::Unreadable, u"FIFO"_s);
    row("a link loop", "<loop>", DesignProblem::Unreadable, u"链接循环"_s);
    row("a character device", "<device>", DesignProblem::Unreadable, u"设备"_s);
    // A file that exists but holds no bytes is NotJson, not Unreadable.
    row("empty", "", DesignProblem::NotJson);
    row("not JSON", "format = vantorel-design", DesignProblem::NotJson, u"无效的值，位置 1"_s);
    row("cut short", R"({"format": "vantorel-design", "version": 1, "lighting": {)", DesignProblem::NotJson,
        u"对象缺少结尾的 }"_s);
    // The bytes \xff\xfe in a string value are not valid UTF-8, and they are reported as NotJson.
    row("not UTF-8", "{\"format\": \"vantorel-design\", \"version\": 1, \"x\": \"\xff\xfe\"}",
        DesignProblem::NotJson);
    // The top level must be an object with the exact format text and a whole-number version of at
    // least 1; an array, text "1", 0 and 1.5 are all refused as NotADesign.
    row("an array", R"(["vantorel-design", 1])", DesignProblem::NotADesign);
    row("another format", R"({"format": "other", "version": 1})", DesignProblem::NotADesign);
    row("no format", R"({"version": 1, "lighting": {}})", DesignProblem::NotADesign);
    row("no version", R"({"format": "vantorel-design"})", DesignProblem::NotADesign);
    row("version as text", R"({"format": "vantorel-design", "version": "1"})", DesignProblem::NotADesign);
    row("version 0", R"({"format": "vantorel-design", "version": 0})", DesignProblem::NotADesign);
    row("version 1.5", R"({"format": "vantorel-design", "version": 1.5})", DesignProblem::NotADesign);
    // Version 2 reads (see photometricFileIsKeptWhole), so 3 counts as newer, and the description
    // must name it.
    row("newer version", R"({"format": "vantorel-design", "version": 3})", DesignProblem::NewerVersion, u"3"_s);
    row("section not an object", R"({"format": "vantorel-design", "version": 1, "sizing": "x"})",
        DesignProblem::NotADesign);
    row("number value", R"({"format": "vantorel-design", "version": 1, "lighting": {"roadWidth": 7}})",
        DesignProblem::NotAString, u"“道路宽度 (lighting.roadWidth)”"_s);
    // The parser keeps the last of two values; which was meant cannot be told.
    row("key twice",
        R"({"format": "vantorel-design", "version": 1, "lighting": {"roadWidth": "7", "roadWidth": "9"}})",
        DesignProblem::DuplicateKey, u"道路宽度 (lighting.roadWidth)"_s);
    row("section twice", R"({"format": "vantorel-design", "version": 1, "sizing": {}, "sizing": {}})",
        DesignProblem::DuplicateKey, u"“sizing”"_s);
    row("escaped key twice",
        R"({"format": "vantorel-design", "version": 1, "sizing": {"lampPower": "1", "lamp\u0050ower": "2"}})",
        DesignProblem::DuplicateKey, u"sizing.lampPower"_s);
    // An escaped NUL and a raw NUL byte give two different problems: NulCharacter for the escape,
    // ControlCharacter for the raw byte.
    row("escaped NUL", R"({"format": "vantorel-design", "version": 1, "sizing": {"lampPower": "60\u0000"}})",
        DesignProblem::NulCharacter, u"光源额定功率 (sizing.lampPower)"_s);
    row("raw NUL",
        QByteArray(R"({"format": "vantorel-design", "version": 1, "sizing": {"lampPower": "60)") + '\0'
            + "\"}}",
        DesignProblem::ControlCharacter, u"光源额定功率 (sizing.lampPower)"_s);
    // A raw line break inside a string is refused; the escaped form is kept, as
    // lineBreaksInTextsRoundTrip shows.
    row("raw line break",
        "{\"format\": \"vantorel-design\", \"version\": 1, \"sizing\": {\"equipmentHint\": \"a\nb\"}}",
        DesignProblem::ControlCharacter, u"组件提示 (sizing.equipmentHint)"_s);
    row("null value", R"({"format": "vantorel-design", "version": 1, "sizing": {"equipmentHint": null}})",
        DesignProblem::NotAString, u"sizing.equipmentHint"_s);
    row("list value", R"({"format": "vantorel-design", "version": 1, "sizing": {"sunHours": ["4"]}})",
        DesignProblem::NotAString, u"sizing.sunHours"_s);
    // Valid JSON, but one byte over the limit.
    const QByteArray head = R"({"format": "vantorel-design", "version": 1})";
    // The padding is spaces, which are valid JSON whitespace, so the total of maxDesignFileSize +
    // 1 bytes can be the only reason for refusal.
    row("over 1 MiB", head + QByteArray(maxDesignFileSize + 1 - head.size(), ' '), DesignProblem::TooLarge);
}

void TestDesignFile::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, problem);
    QFETCH(QString, named);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"bad.vantorel"_s);
    // Each placeholder puts a different non-regular thing at the path: a folder, a FIFO, a
    // symbolic link that points to itself, or a link to /dev/zero. "<missing>" creates nothing,
    // and any other content is written as plain bytes.
    if (content == "<folder>")
        QVERIFY(QDir(folder.path()).mkdir(u"bad.vantorel"_s));
    else if (content == "<fifo>")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600),
                 0); // no writer: a blocking open would hang
    else if (content == "<loop>")
        QVERIFY(QFile::link(path, path));
    else if (content == "<device>")
        QVERIFY(QFile::link(u"/dev/zero"_s, path)); // endless: must not be read
    else if (content != "<missing>")
        QVERIFY(writeAll(path, content));

    // Every one of these must come back as a DesignError; for the FIFO and the device, that means
    // refusing before reading any content.
    const DesignRead read = readDesignFile(path);
    QVERIFY(std::holds_alternative<DesignError>(read));
    const DesignError error = std::get<DesignError>(read);
    QCOMPARE(int(error.problem), problem);
    // describe() must name the cause; its full text is printed if it does not.
    QVERIFY2(describe(error).contains(named), qPrintable(describe(error)));
}

void TestDesignFile::failedSaveLeavesTheOldFileWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"road.vantorel"_s);
    // The old file is itself a valid minimal design, so reading it back byte for byte shows
    // whether the save touched it.
    const QByteArray old = R"({"format": "vantorel-design", "version": 1})";
    QVERIFY(writeAll(path, old));

    // Declared outside the braces so the result outlives the limit object.
    QString reason;
    {
        // The braces end this object's lifetime before the old file is read back below.
        const FileSizeLimit limit(200); // the design is longer
        reason = writeDesignFile(everyFieldDistinct(), path);
    }
    QVERIFY(!reason.isEmpty());
    // The old bytes are unchanged, so the target must not have been truncated before the new
    // content was complete.
    QCOMPARE(readAll(path), old);
    // Only the target remains, hidden files included: the failed write left no partial file beside
    // it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"road.vantorel"_s});
}

void TestDesignFile::lineBreaksInTextsRoundTrip()
{
    // The hint holds CR LF as the window writes it; escaped, it is kept.
    Design design;
    // CR LF pairs must survive escaping in both directions.
    design.sizing.equipmentHint = u"选取1块\r\n选取1组\r\n"_s;
    // The leading tab must be kept, so values are stored without trimming.
    design.lighting.roadWidth = u"\t7"_s;
    const DesignRead read = parseDesign(designJson(design));
    QVERIFY(std::holds_alternative<Design>(read));
    QCOMPARE(std::get<Design>(read), design);
}

void TestDesignFile::onlyRegularFilesAreWrittenOver()
{
    QTemporaryDir folder;
    const QString fifo = folder.filePath(u"fifo.vantorel"_s);
    // This FIFO has no writer, so the save has to refuse it without opening it for writing.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString loop = folder.filePath(u"loop.vantorel"_s);
    // A link to itself cannot be resolved, and the save must name it as a link loop.
    QVERIFY(QFile::link(loop, loop));
    const QString toDevice = folder.filePath(u"null.vantorel"_s);
    // Writing through this link would reach the device, so the save must refuse it.
    QVERIFY(QFile::link(u"/dev/null"_s, toDevice));
    const struct {
        QString path;
        QString reason;
    } refused[] = {
        {fifo, u"FIFO"_s}, {loop, u"链接循环"_s}, {toDevice, u"设备"_s}, {folder.path(), u"文件夹"_s}};
    for (const auto &each : refused) {
        const QString reason = writeDesignFile(everyFieldDistinct(), each.path);
        QVERIFY2(reason.contains(each.reason), qPrintable(each.path + u": "_s + reason));
    }
    // After the refusals the FIFO still exists and has not been replaced by a regular file.
    QFileInfo info(fifo);
    QVERIFY(!info.isFile() && info.exists());
    // The device link is still a link with the same target, so the refusal did not replace it with
    // a new file either.
    QVERIFY(QFileInfo(toDevice).isSymLink());
    QCOMPARE(QFileInfo(toDevice).symLinkTarget(), u"/dev/null"_s);
    // A link to a regular file is written through.
    const QString real = folder.filePath(u"real.vantorel"_s);
    QVERIFY(writeAll(real, "old"));
    const QString link = folder.filePath(u"link.vantorel"_s);
    QVERIFY(QFile::link(real, link));
    // The save goes through the link, and reading the real file afterwards shows that the new
    // design landed in the file it points to.
    QCOMPARE(writeDesignFile(everyFieldDistinct(), link), QString());
    QCOMPARE(std::get<Design>(readDesignFile(real)), everyFieldDistinct());
}

// The photometric file's text comes back character for character (CR LF,
// Chinese, a tab); a design with one is version 2, one without version 1;
// both versions read either way; a photometry that is not two strings is
// refused with its path.
void TestDesignFile::photometricFileIsKeptWhole()
{
    // The worked example has no photometric file, so it is written as version 1.
    Design design = std::get<Design>(readDesignFile(QDir(examples).filePath(u"lighting-example.vantorel"_s)));
    QCOMPARE(designFileVersion(design), 1);
    design.lighting.photometryFileName = u"路灯 A.ies"_s;
    design.lighting.photometryText = u"IESNA:LM-63-2002\r\n[MANUFAC] 示例\tfactory\r\nTILT=NONE\r\n"_s;
    design.lighting.lanes = u"3"_s;
    const QByteArray written = designJson(design);
    // The version is checked as exact text, including the comma, so the writer's layout matters
    // here too.
    QVERIFY(written.contains("\"version\": 2,"));
    QVERIFY(written.contains("\"photometry\": {"));
    const DesignRead read = parseDesign(written);
    QVERIFY(std::holds_alternative<Design>(read));
    QCOMPARE(std::get<Design>(read), design);

    // A version 1 file that holds a photometry section still gives its text back: the version
    // number does not gate reading the section.
    const QByteArray v1 = QByteArray(written).replace("\"version\": 2,", "\"version\": 1,");
    QCOMPARE(std::get<Design>(parseDesign(v1)).lighting.photometryText, design.lighting.photometryText);
    // A version 2 file without photometry reads with empty photometric text.
    const DesignRead v2Plain = parseDesign(R"({"format": "vantorel-design", "version": 2,
        "lighting": {"roadWidth": "7"}})");
    QVERIFY(std::holds_alternative<Design>(v2Plain));
    QVERIFY(std::get<Design>(v2Plain).lighting.photometryText.isEmpty());

    // Two bad forms are tried, a bare string instead of an object and a text that is a number;
    // each refusal's detail must start with the section's path.
    for (const QByteArray &bad : {QByteArray(R"("photometry": "x.ies")"),
                                  QByteArray(R"("photometry": {"fileName": "x.ies", "text": 7})")}) {
        const DesignRead refused = parseDesign(R"({"format": "vantorel-design", "version": 2, "lighting": {)"
                                               + bad + "}}");
        QVERIFY(std::holds_alternative<DesignError>(refused));
        QVERIFY(std::get<DesignError>(refused).detail.startsWith(u"lighting.photometry"_s));
    }
}

// A design without project details is written as before they existed, so a
// file from before them opens and saves unchanged; given details come back
// key by key, and a detail that is not text is refused by its name.
void TestDesignFile::projectDetailsAreKeptOnlyWhenGiven()
{
    const QString path = QDir(examples).filePath(u"lighting-example.vantorel"_s);
    Design design = std::get<Design>(readDesignFile(path));
    QVERIFY(design.project.isEmpty());
    // With no details given, the "project" key is left out entirely rather than written as an
    // empty object.
    QVERIFY(!designJson(design).contains("\"project\""));

    // The quotes and the line break in these values test the escaping of project details.
    design.project.name = u"滨江大道 \"一期\""_s;
    design.project.stage = u"施工图"_s;
    design.project.organization = u"某院\n二所"_s;
    const QByteArray json = designJson(design);
    // The expected text fixes a four-space indent and puts "name" first in the project object.
    QVERIFY(json.contains("    \"project\": {\n        \"name\": \"滨江大道 \\\"一期\\\"\",\n"));
    // The organization comes last in the project object, and the project comes last in the file,
    // followed by the closing brace and a final newline.
    QVERIFY(json.contains("        \"organization\": \"某院\\n二所\"\n    }\n}\n"));
    QCOMPARE(std::get<Design>(parseDesign(json)), design);

    const DesignRead wrong = parseDesign(
        R"({"format": "vantorel-design", "version": 1, "project": {"checkedBy": 3}})");
    QVERIFY(std::holds_alternative<DesignError>(wrong));
    // The detail gives both the field's label and its path, project.checkedBy.
    QCOMPARE(std::get<DesignError>(wrong).detail, u"校对 (project.checkedBy)"_s);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDesignFile)
#include "tst_designfile.moc"
