// The report document: its model, the blocks the reports build it from, its
// .docx form and the written file.

#include "core/report/docx/docxfile.h"
#include "core/report/docx/zippackage.h"
#include "core/report/reportblocks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QtTest>

#include <zip.h>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

namespace {

// Tests the report Document model and its .docx output. Each test builds its own Document through
// insert, the formatting calls or the block writers, then checks one of three things: the
// paragraphs and runs read back, the XML parts from docxParts parsed with QXmlStreamReader, or the
// zipped bytes opened with libzip. The unnamed-namespace helpers build the expected formats and
// read text back, so each check compares whole values. Row-driven tests pair a _data slot, which
// adds columns and rows, with a slot of the same name that fetches them. The last tests write real
// files into temporary folders through keepReport and writeDocx.
const QString songti = QStringLiteral("宋体");

// Paragraph index ranges [from, to].
using Blocks = QList<QPair<int, int>>;

// One character's format: the run holding the character at `offset` of the
// paragraph's text, or the paragraph's mark when offset is its length.
CharFormat formatAt(const Paragraph &paragraph, qsizetype offset)
{
    // Walks the runs, adding each run's length to get the offset where it ends. The first run
    // ending past `offset` holds it. For runs "x" and "y", offset 1 fails the first test (1 < 1)
    // and passes the second (1 < 2). An offset equal to the text length passes no run, so it falls
    // through to the mark.
    qsizetype at = 0;
    for (const Run &run : paragraph.runs) {
        at += run.text.size();
        if (offset < at)
            return run.format;
    }
    return paragraph.markFormat;
}

CharFormat font(std::optional<QString> name, float size)
{
    // The two fixed fields are the bold flag and the black colour that the docx test sees as b=1
    // and color=000000. Every block the tests write uses this form.
    return CharFormat{std::move(name), size, true, black};
}

// Bold report text in `size` points, left, with no line spacing of its own.
BlockFormat plain(std::optional<QString> name, float size)
{
    // The two trailing nullopts are the line spacing and its rule. Leaving both unset lets the
    // check show what a block does when it sets no spacing.
    return {std::move(name), size, true, Alignment::Left, std::nullopt, std::nullopt};
}

QStringList texts(const Document &document)
{
    // Gives one string per paragraph, in order, including the empty last paragraph that the
    // expected lists end with.
    QStringList result;
    for (const Paragraph &paragraph : document.paragraphs())
        result << paragraph.text();
    return result;
}

QString partText(const QList<DocxPart> &parts, const QString &name)
{
    // Returns the first part whose name matches, decoded as UTF-8. A missing part gives an empty
    // string, so a later contains() check fails rather than crashing.
    for (const DocxPart &part : parts) {
        if (part.name == name)
            return QString::fromUtf8(part.content);
    }
    return {};
}

} // namespace

// QtTest runs the private slots in the order they are declared. Each slot ending in _data supplies
// the rows for the slot of the same name.
class TestReportDocument : public QObject
{
    Q_OBJECT

private slots:
    void formatAfterTextCoversTheBlock();
    void emptyBlockFormatCarriesIntoNextBlock();
    void openingCentresWhatNoBlockAligns();
    void paragraphMarkCarriesFormatOfSplitParagraph();
    void lineBreaksStayInsideTheParagraph_data();
    void lineBreaksStayInsideTheParagraph();
    void fontWithoutNameKeepsNameInForce();
    void lineSpacingWithoutRule_data();
    void lineSpacingWithoutRule();

    void docxHoldsTextAndFormat();
    void docxKeepsUserTextIntactAndValid();
    void docxKeepsCharactersBeyondTheBasicPlane();
    void docxPackageIsComplete();

    void docxPackageSettingsPagesAndModes();
    void headingsAndGroupsKeptWithNext();
    void keptBlocksWrittenAsRowsThatCannotSplit_data();
    void keptBlocksWrittenAsRowsThatCannotSplit();
    void adjacentTablesStayApart();

    void reportKeptInFolder_data();
    void reportKeptInFolder();
    void reportFileNeverOverwrites();
};

void TestReportDocument::formatAfterTextCoversTheBlock()
{
    Document document;
    // The "\r" ends a paragraph, so this gives "first" followed by an empty paragraph. The block
    // below is written into that empty one.
    document.insert(0, u"first\r");
    // textFormat(22, ...) yields an 11-point font and a 22-point exact line, so the character size
    // is half the number passed.
    writeBlock(document, QStringList{u"one"_s, u"two"_s}, textFormat(22, songti));

    const QList<Paragraph> &paragraphs = document.paragraphs();
    QCOMPARE(texts(document), (QStringList{"first", "one", "two", ""}));
    // The block's text and its two paragraph marks, nothing before or after.
    for (int i : {1, 2}) {
        QCOMPARE(paragraphs[i].runs.size(), 1);
        QCOMPARE(paragraphs[i].runs[0].format, font(songti, 11));
        QCOMPARE(paragraphs[i].markFormat, font(songti, 11));
        QCOMPARE(paragraphs[i].format.alignment, Alignment::Left);
        QCOMPARE(paragraphs[i].format.lineRule, LineRule::Exact);
        QCOMPARE(paragraphs[i].format.lineSpacing, 22.0f);
    }
    // The paragraph inserted before the block keeps default formats, which shows the block did not
    // reach back past its own start.
    QCOMPARE(paragraphs[0].runs[0].format, CharFormat{});
    QCOMPARE(paragraphs[0].format, ParagraphFormat{});
    QCOMPARE(paragraphs[3].markFormat, CharFormat{});
    QCOMPARE(paragraphs[3].format, ParagraphFormat{});
}

void TestReportDocument::emptyBlockFormatCarriesIntoNextBlock()
{
    Document document;
    // This heading sets no alignment, so the Left seen later on "next" can only come from the
    // empty block.
    writeBlock(document, QStringList{u"heading"_s},
               {songti, 13, true, std::nullopt, std::nullopt, std::nullopt});
    // No paragraphs: the format acts on the paragraph the next block goes into.
    writeBlock(document, QStringList{}, textFormat(21));
    // Sets no alignment and a bare spacing, which keeps the exact rule.
    writeBlock(document, QStringList{u"next"_s}, {std::nullopt, 11, true, std::nullopt, 22, std::nullopt});

    // The empty block added no paragraph, so "next" follows the heading directly at index 1.
    const Paragraph &next = document.paragraphs()[1];
    QCOMPARE(next.text(), QStringLiteral("next"));
    QCOMPARE(next.runs[0].format, font(std::nullopt, 11));
    QCOMPARE(next.format.alignment, Alignment::Left);
    QCOMPARE(next.format.lineRule, LineRule::Exact);
    QCOMPARE(next.format.lineSpacing, 22.0f);
    // The heading before it is untouched.
    QCOMPARE(document.paragraphs()[0].format, ParagraphFormat{});
}

void TestReportDocument::openingCentresWhatNoBlockAligns()
{
    // Builds the six opening paragraphs. The blank line, title and blank line come first, then the
    // three label lines, the last of which carries the given time text.
    Document document = reportOpening(u"title"_s, u"2024/5/8"_s, textFormat(21));
    writeBlock(document, QStringList{u"body"_s}, textFormat(21));

    const QList<Paragraph> &paragraphs = document.paragraphs();
    const QStringList written = texts(document);
    QCOMPARE(written.mid(0, 6), (QStringList{"", "title", "", "工程名:", "计算者:", "计算时间:  2024/5/8"}));
    QCOMPARE(written.mid(written.size() - 2), (QStringList{"body", ""}));
    // The empty first line and the title block set no alignment of their own.
    for (int i : {0, 1, 2})
        QCOMPARE(paragraphs[i].format.alignment, Alignment::Centre);
    QCOMPARE(paragraphs[0].markFormat, CharFormat{});
    // The title's 18-point songti font does not come from the textFormat(21) passed in, so
    // reportOpening sets it itself.
    QCOMPARE(paragraphs[1].runs[0].format, font(songti, 18));
    // Every paragraph after the opening's centred lines, up to but not including the last, was
    // written left-aligned.
    for (int i = 3; i < paragraphs.size() - 1; ++i)
        QCOMPARE(paragraphs[i].format.alignment, Alignment::Left);
    // The paragraph text goes into next keeps the alignment the opening gave it.
    QCOMPARE(paragraphs.last().format.alignment, Alignment::Centre);
}

void TestReportDocument::paragraphMarkCarriesFormatOfSplitParagraph()
{
    Document document;
    // The range 0..0 of an empty document is just the lone paragraph's mark. Formatting it sets
    // what later inserted text and new paragraphs start from.
    document.formatParagraphs(0, 0, [](ParagraphFormat &format) {
        format.alignment = Alignment::Centre;
        format.setLineSpacing(18, std::nullopt);
    });
    document.formatCharacters(0, 0, [](CharFormat &format) { format.size = 18; });
    // insert returns the number of positions added: a, \r, b and \r count as four.
    QCOMPARE(document.insert(0, u"a\rb\r"), 4);

    QCOMPARE(texts(document), (QStringList{"a", "b", ""}));
    // Both paragraphs made by the split, and the trailing one, copy the mark's alignment, spacing
    // rule and size.
    for (const Paragraph &paragraph : document.paragraphs()) {
        QCOMPARE(paragraph.format.alignment, Alignment::Centre);
        QCOMPARE(paragraph.format.lineRule, LineRule::Multiple);
        QCOMPARE(paragraph.markFormat.size, 18.0f);
    }
    // Typed text takes its size from the mark it was inserted before.
    QCOMPARE(document.paragraphs()[0].runs[0].format.size, 18.0f);
}

void TestReportDocument::lineBreaksStayInsideTheParagraph_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paragraphs");
    // "\r\n" and "\n" become a line break inside the paragraph. Only a bare "\r" starts a new
    // paragraph.
    QTest::newRow("carriage return and line feed: a new line")
        << QStringLiteral("选取1组\r\n       电池") << QStringList{"选取1组\n       电池", ""};
    QTest::newRow("line feed alone: a new line") << QStringLiteral("a\nb") << QStringList{"a\nb", ""};
    QTest::newRow("carriage return alone: a new paragraph")
        << QStringLiteral("a\rb") << QStringList{"a", "b", ""};
    // An empty string still produces one empty paragraph, plus the trailing one.
    QTest::newRow("empty text: an empty paragraph") << QString() << QStringList{"", ""};
}

void TestReportDocument::lineBreaksStayInsideTheParagraph()
{
    QFETCH(QString, text);
    QFETCH(QStringList, paragraphs);
    Document document;
    writeBlock(document, QStringList{text}, textFormat(21));
    // Each row writes a single-line block and compares the paragraph split.
    QCOMPARE(texts(document), paragraphs);
}

void TestReportDocument::fontWithoutNameKeepsNameInForce()
{
    Document blocks;
    writeBlock(blocks, QStringList{u"ab"_s}, plain(songti, 13));
    writeBlock(blocks, QStringList{u"cd"_s}, plain(std::nullopt, 11));

    const Paragraph &first = blocks.paragraphs()[0];
    const Paragraph &second = blocks.paragraphs()[1];
    QCOMPARE(formatAt(first, 1), font(songti, 13));
    // "cd" went in at the start of the last paragraph, whose mark has no font
    // set; the nameless step leaves it so.
    QCOMPARE(formatAt(second, 0), font(std::nullopt, 11));

    // Within one paragraph a nameless step keeps the name already there.
    Document document;
    document.insert(0, u"xy");
    // Ranges end exclusively. 0..2 covers "x" and "y" but not the mark at offset 2, which is why
    // the mark at the end has no name.
    document.formatCharacters(0, 2, [](CharFormat &format) { format.fontName = songti; });
    // 1..3 covers "y" and the mark at offset 2. The size therefore reaches both, while the name
    // stays only where it was already set.
    document.formatCharacters(1, 3, [](CharFormat &format) { format.size = 11; });
    QCOMPARE(formatAt(document.paragraphs()[0], 0), (CharFormat{songti, {}, {}, {}}));
    QCOMPARE(formatAt(document.paragraphs()[0], 1), (CharFormat{songti, 11.0f, {}, {}}));
    QCOMPARE(document.paragraphs()[0].markFormat, (CharFormat{{}, 11.0f, {}, {}}));
}

void TestReportDocument::lineSpacingWithoutRule_data()
{
    QTest::addColumn<std::optional<float>>("exactBefore");
    QTest::addColumn<LineRule>("rule");
    // With no rule given, 18 points becomes Multiple unless the format was already Exact.
    QTest::newRow("single before: multiple of 12 points") << std::optional<float>() << LineRule::Multiple;
    QTest::newRow("exact before: stays exact") << std::optional<float>(21) << LineRule::Exact;
}

void TestReportDocument::lineSpacingWithoutRule()
{
    QFETCH(std::optional<float>, exactBefore);
    QFETCH(LineRule, rule);
    ParagraphFormat format;
    // Only the second row first sets an exact 21-point line, so the rule is already Exact before
    // the ruleless call.
    if (exactBefore)
        format.setLineSpacing(*exactBefore, LineRule::Exact);
    format.setLineSpacing(18, std::nullopt);
    QCOMPARE(format.lineRule, rule);
    QCOMPARE(format.lineSpacing, 18.0f);
}

void TestReportDocument::docxHoldsTextAndFormat()
{
    Document document;
    // The second string holds "\r\n" and "\t", which should be written as a break and a tab inside
    // one paragraph.
    writeBlock(document, QStringList{u"  〖1〗 标准"_s, u"行一\r\n行二\t后"_s},
               {songti, 10.5f, true, Alignment::Centre, 21, LineRule::Exact});
    writeBlock(document, QStringList{u"多倍"_s}, {std::nullopt, 11, true, Alignment::Left, 18, std::nullopt});

    // The second argument is the document title, which the test does not check here.
    const QString xml = partText(docxParts(document, "t"), "word/document.xml");
    QXmlStreamReader reader(xml);
    QStringList paragraphs;
    QStringList seen;
    // reader.name() is the local name without the w: prefix, but the attributes are looked up by
    // their qualified names.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        const QString name = reader.name().toString();
        // Each w:p opens a new entry. Text, breaks and tabs met after it are appended to that
        // entry until the next w:p.
        if (name == u"p") {
            paragraphs << QString();
        } else if (name == u"t") {
            paragraphs.last() += reader.readElementText();
        } else if (name == u"br") {
            paragraphs.last() += u'\n';
        } else if (name == u"tab") {
            paragraphs.last() += u'\t';
        } else if (name == u"rFonts") {
            seen << QStringLiteral("rFonts ascii=%1 eastAsia=%2")
                        .arg(attributes.value("w:ascii"), attributes.value("w:eastAsia"));
        } else if (name == u"sz" || name == u"jc" || name == u"color" || name == u"b") {
            seen << QStringLiteral("%1=%2").arg(name, attributes.value("w:val"));
        } else if (name == u"spacing") {
            seen << QStringLiteral("spacing %1 %2")
                        .arg(attributes.value("w:line"), attributes.value("w:lineRule"));
        }
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(paragraphs, (QStringList{"  〖1〗 标准", "行一\n行二\t后", "多倍", ""}));
    QVERIFY(seen.contains("rFonts ascii=宋体 eastAsia=宋体"));
    // 10.5 points is written in half-points, so the size is 21.
    QVERIFY(seen.contains("sz=21"));
    QVERIFY(seen.contains("b=1"));
    QVERIFY(seen.contains("color=000000"));
    QVERIFY(seen.contains("jc=center"));
    QVERIFY(seen.contains("jc=left"));
    // 21 points times 20 gives 420 twentieths with the exact rule.
    QVERIFY(seen.contains("spacing 420 exact"));
    // 18 points with no rule: one and a half lines, 360 of 240ths.
    QVERIFY(seen.contains("spacing 360 auto"));
}

void TestReportDocument::docxKeepsUserTextIntactAndValid()
{
    // The typed text holds XML markup characters, quotes and three control characters. It is used
    // both as paragraph text and as the title.
    const QString typed = QStringLiteral("快速路<主干路> & \"次干路\" 'x'\x01\x1f\x0b末");
    Document document;
    writeBlock(document, QStringList{QStringLiteral("      　道路类型: ") + typed}, textFormat(18));

    const QString xml = partText(docxParts(document, typed), "word/document.xml");
    QXmlStreamReader reader(xml);
    QString text;
    // Only the text of w:t elements is gathered, so the vertical tab written as a break adds
    // nothing here.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"t")
            text += reader.readElementText();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // The vertical tab is a line break; the other control characters cannot
    // be held by XML and are dropped.
    QCOMPARE(text, QStringLiteral("      　道路类型: 快速路<主干路> & \"次干路\" 'x'末"));
    // The markup characters must appear escaped in the raw XML, not only read back correctly by
    // the parser.
    QVERIFY(xml.contains("快速路&lt;主干路&gt; &amp;"));

    // The title goes into the core properties part, so that part must also parse with the same
    // text in it.
    const QString core = partText(docxParts(document, typed), "docProps/core.xml");
    QXmlStreamReader coreReader(core);
    while (!coreReader.atEnd())
        coreReader.readNext();
    QVERIFY2(!coreReader.hasError(), qPrintable(coreReader.errorString()));
}

void TestReportDocument::docxKeepsCharactersBeyondTheBasicPlane()
{
    // U+20000 and U+1F4A1 are each a surrogate pair; both halves go in, in
    // the text and in the title.
    const QString typed = QString::fromUcs4(U"路\U00020000灯\U0001F4A1");
    Document document;
    writeBlock(document, QStringList{typed}, textFormat(18));
    // The model itself keeps both surrogate halves of each character before any docx is written.
    QCOMPARE(document.paragraphs().first().text(), typed);

    const QList<DocxPart> parts = docxParts(document, typed);
    QXmlStreamReader reader(partText(parts, "word/document.xml"));
    QString text;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"t")
            text += reader.readElementText();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    QCOMPARE(text, typed);
    // The title reaches the core properties unchanged as well.
    QVERIFY(partText(parts, "docProps/core.xml").contains(typed));
}

void TestReportDocument::docxPackageIsComplete()
{
    // An empty document with a one-letter title still has to produce the whole package.
    const QList<DocxPart> parts = docxParts(Document(), "t");
    QStringList names;
    for (const DocxPart &part : parts) {
        names << part.name;
        // Each part is read to its end, so any well-formedness error shows up with the part's
        // name.
        QXmlStreamReader reader(part.content);
        while (!reader.atEnd())
            reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(part.name + ": " + reader.errorString()));
    }
    // The content types part comes first in the list of parts.
    QCOMPARE(names.first(), QStringLiteral("[Content_Types].xml"));
    for (const char *name :
         {"_rels/.rels", "word/document.xml", "word/styles.xml", "word/_rels/document.xml.rels",
          "docProps/core.xml", "docProps/app.xml", "word/settings.xml", "word/header1.xml", "word/footer1.xml"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    // The default font shows Chinese text.
    QVERIFY(partText(parts, "word/styles.xml").contains("w:eastAsia=\"宋体\""));

    const std::optional<QByteArray> bytes = docxBytes(Document(), "t");
    QVERIFY(bytes);
    // These four bytes are the zip local file header signature, so the bytes start as a zip
    // archive.
    QVERIFY(bytes->startsWith("PK\x03\x04"));
}

void TestReportDocument::docxPackageSettingsPagesAndModes()
{
    // Given in UTC, this time must appear in ISO form ending in Z for both the created and
    // modified stamps.
    const QDateTime written(QDate(2024, 5, 8), QTime(9, 30, 0), QTimeZone::utc());
    const QList<DocxPart> parts = docxParts(Document(), u"太阳能路灯照明计算书"_s, written);
    // Word opens it as a current document, with Chinese typesetting settings.
    const QString settings = partText(parts, "word/settings.xml");
    for (const char *expected :
         {"<w:defaultTabStop w:val=\"420\"/>", "<w:characterSpacingControl w:val=\"compressPunctuation\"/>",
          "w:name=\"compatibilityMode\"", "w:val=\"15\"", "w:eastAsia=\"zh-CN\""})
        QVERIFY2(settings.contains(QLatin1String(expected)), expected);
    const QString core = partText(parts, "docProps/core.xml");
    QVERIFY(core.contains(u"<dc:creator>Vantorel</dc:creator>"_s));
    QVERIFY(core.contains(u">2024-05-08T09:30:00Z</dcterms:created>"_s));
    QVERIFY(core.contains(u">2024-05-08T09:30:00Z</dcterms:modified>"_s));
    QVERIFY(partText(parts, "docProps/app.xml").contains(u"<Application>Vantorel</Application>"_s));
    // The title heads every page; the footer counts pages with fields.
    QVERIFY(partText(parts, "word/header1.xml").contains(u"太阳能路灯照明计算书"_s));
    const QString footer = partText(parts, "word/footer1.xml");
    QVERIFY(footer.contains(u"第 "_s) && footer.contains(u" 页 共 "_s));
    QVERIFY(footer.contains(u"> PAGE </w:instrText>"_s));
    QVERIFY(footer.contains(u"> NUMPAGES </w:instrText>"_s));
    const QString document = partText(parts, "word/document.xml");
    // The section properties point at the header and footer by relationship ids rId4 and rId5. The
    // relationships part maps those ids to the two files.
    QVERIFY(document.contains(u"<w:headerReference w:type=\"default\" r:id=\"rId4\"/>"_s));
    QVERIFY(document.contains(u"<w:footerReference w:type=\"default\" r:id=\"rId5\"/>"_s));
    const QString relationships = partText(parts, "word/_rels/document.xml.rels");
    QVERIFY(relationships.contains(
        u"Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" Target=\"header1.xml\""_s));
    QVERIFY(relationships.contains(
        u"Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" Target=\"footer1.xml\""_s));
    // Every extra part also needs an entry in the content types part, or it would not be
    // recognised.
    const QString types = partText(parts, "[Content_Types].xml");
    for (const char *part :
         {"/word/settings.xml", "/word/header1.xml", "/word/footer1.xml", "/docProps/app.xml"})
        QVERIFY2(types.contains(QLatin1String(part)), part);

    // Every entry unpacks as an ordinary file, rw-r--r--.
    const std::optional<QByteArray> bytes = docxBytes(Document(), u"t"_s, written);
    QVERIFY(bytes);
    zip_error_t error;
    zip_error_init(&error);
    // The buffer is not freed by libzip here (freep 0), so `bytes` must outlive the archive.
    zip_source_t *source = zip_source_buffer_create(bytes->constData(), zip_uint64_t(bytes->size()), 0, &error);
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    QVERIFY(archive);
    // The archive has as many entries as docxParts returns.
    QCOMPARE(zip_get_num_entries(archive, 0), zip_int64_t(parts.size()));
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        QCOMPARE(zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &system, &attributes), 0);
        QCOMPARE(int(system), ZIP_OPSYS_UNIX);
        // The upper 16 bits of the external attributes hold the Unix mode. 0100644 combines the
        // regular-file type with 0644.
        QCOMPARE(attributes >> 16, zip_uint32_t(0100644));
    }
    zip_close(archive);
    zip_error_fini(&error);
}

void TestReportDocument::headingsAndGroupsKeptWithNext()
{
    Document document;
    writeBlock(document, QStringList{u"【计算过程】："_s}, headingFormat(22));
    // Two groups of lines, each written as its own paragraph group.
    writeBlock(document, QList<ParagraphGroup>{{u"1、"_s, u"Q = 1"_s, u"式中"_s}, {u"2、"_s, u"I1 = 2"_s}},
               textFormat(22));
    // The sign-off takes the last group. The paragraphs after index 8 are the ones writeSignOff
    // adds itself.
    writeSignOff(document, {u"3、"_s, u"β = 1"_s}, textFormat(22));

    // A heading and every line of a group but its last stay with the next;
    // the last line before the signatures stays with them.
    QList<bool> kept;
    QList<bool> inBlock;
    for (const Paragraph &paragraph : document.paragraphs()) {
        kept << paragraph.format.keepWithNext;
        inBlock << (paragraph.format.keptBlock != 0);
    }
    QCOMPARE(texts(document).mid(0, 9),
             (QStringList{"【计算过程】：", "1、", "Q = 1", "式中", "2、", "I1 = 2", "3、", "β = 1", ""}));
    // The list reads: heading; first group true, true, false; second group true, false; then the
    // sign-off group through the paragraphs it adds, with only the last two not kept with the
    // next.
    QCOMPARE(kept, (QList<bool>{true, true, true, false, true, false, true, true, true, true, false, false}));
    // The last group and the signatures form one block; the document's last
    // paragraph, after it, stays in the flow.
    QCOMPARE(inBlock,
             (QList<bool>{false, false, false, false, false, false, true, true, true, true, true, false}));
    // Apart from its block, the last group looks like the groups before it.
    ParagraphFormat lastGroupLine = document.paragraphs()[6].format;
    // Clearing the block id leaves only what the last group should share with the earlier groups'
    // first lines.
    lastGroupLine.keptBlock = 0;
    QCOMPARE(lastGroupLine, document.paragraphs()[4].format);
    QCOMPARE(document.paragraphs()[6].runs[0].format, document.paragraphs()[4].runs[0].format);
    // keepWithNext is written as w:keepNext, first inside the paragraph properties.
    QVERIFY(partText(docxParts(document, u"t"_s), "word/document.xml").contains(u"<w:pPr><w:keepNext/>"_s));
}

void TestReportDocument::keptBlocksWrittenAsRowsThatCannotSplit_data()
{
    // Paragraphs a b c d e (then the document's empty last one); each block
    // is a range of paragraph indexes [from, to], kept in the order given.
    // The outline shows the written body: [ ] a table, ( ) a row.
    QTest::addColumn<Blocks>("blocks");
    // Typed after the blocks are set, so the check shows the block grows around new text.
    QTest::addColumn<QString>("typedIntoC"); // inserted at the start of paragraph c
    QTest::addColumn<QString>("outline");
    // In the outline "." stands for an empty paragraph. Each case ends with the document's last
    // one.
    QTest::newRow("no block: paragraphs only") << Blocks{} << QString() << u"a b c d e ."_s;
    QTest::newRow("one block in the middle") << Blocks{{1, 2}} << QString() << u"a [(b c)] d e ."_s;
    QTest::newRow("adjacent blocks: two rows of one table")
        << Blocks{{1, 2}, {3, 3}} << QString() << u"a [(b c)(d)] e ."_s;
    QTest::newRow("separate blocks: two tables")
        << Blocks{{0, 0}, {2, 3}} << QString() << u"[(a)] b [(c d)] e ."_s;
    QTest::newRow("a block inside a block splits it into three rows")
        << Blocks{{1, 3}, {2, 2}} << QString() << u"a [(b)(c)(d)] e ."_s;
    QTest::newRow("a paragraph typed inside a block stays in it")
        << Blocks{{1, 2}} << u"x\r"_s << u"a [(b x c)] d e ."_s;
}

void TestReportDocument::keptBlocksWrittenAsRowsThatCannotSplit()
{
    QFETCH(Blocks, blocks);
    QFETCH(QString, typedIntoC);
    QFETCH(QString, outline);
    Document document;
    writeBlock(document, QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, textFormat(20));
    // Paragraph c (index 2) starts at offset 4. Block {1, 2} becomes keepTogether(2, 5), from b's
    // start through c's mark.
    const auto startOf = [&](int paragraph) { return qsizetype(paragraph) * 2; }; // one letter and a mark each
    for (const auto &[from, to] : blocks)
        document.keepTogether(startOf(from), startOf(to) + 1);
    if (!typedIntoC.isEmpty())
        document.insert(startOf(2), typedIntoC);

    const QString xml = partText(docxParts(document, u"t"_s), "word/document.xml");
    QXmlStreamReader reader(xml);
    QString written;
    QString paragraph;
    int rows = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        const QStringView name = reader.name();
        // Table and row boundaries add brackets, and each paragraph adds its non-whitespace text,
        // or "." when it is empty.
        if (reader.isStartElement() && name == u"tbl")
            written += u'[';
        else if (reader.isEndElement() && name == u"tbl")
            written += u"] "_s;
        else if (reader.isStartElement() && name == u"tr")
            written += u'(';
        else if (reader.isEndElement() && name == u"tr")
            written += u')', ++rows;
        else if (reader.isStartElement() && name == u"p")
            paragraph.clear();
        else if (reader.isCharacters() && !reader.isWhitespace())
            paragraph += reader.text();
        else if (reader.isEndElement() && name == u"p")
            written += (paragraph.isEmpty() ? u"."_s : paragraph) + u' ';
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // The replacements drop the spaces that each paragraph leaves before a closing bracket, so the
    // outline matches the row strings.
    written.replace(u" )"_s, u")"_s).replace(u" ]"_s, u"]"_s).replace(u"] ("_s, u"]("_s);
    QCOMPARE(written.trimmed(), outline);

    // Every row stays whole on one page; the table is as wide as the text
    // (A4 less 2 × 3.17 cm, in twentieths of a point), with no border and no
    // cell margin to move the text from where it stood.
    QCOMPARE(xml.count(u"<w:cantSplit/>"_s), rows);
    if (rows > 0) {
        // 8306 is the A4 width of 11906 twentieths minus two margins of 1800 each.
        QVERIFY(xml.contains(u"<w:tblW w:w=\"8306\" w:type=\"dxa\"/><w:tblInd w:w=\"0\" w:type=\"dxa\"/>"_s));
        for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"})
            QVERIFY2(xml.contains(u"<w:"_s + QLatin1String(side) + u" w:val=\"nil\"/>"_s), side);
        QVERIFY(xml.contains(
            u"<w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/><w:left w:w=\"0\" w:type=\"dxa\"/>"
            u"<w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"0\" w:type=\"dxa\"/></w:tblCellMar>"_s));
    }
}

void TestReportDocument::reportKeptInFolder_data()
{
    // "file/Vantorel" lies under a plain file the test creates, so that folder cannot be made.
    QTest::addColumn<QString>("folder");    // under a temporary folder; "/" starts an absolute one
    QTest::addColumn<int>("presses");       // in the same second
    QTest::addColumn<QStringList>("files"); // kept, in order; empty: none
    QTest::addColumn<QString>("error");     // the start of the reason given
    // The expected names are the title and a time stamp in the form yyyy-MM-dd HHmmss, written
    // with .docx.
    const QString name = u"太阳能路灯照明计算书 2024-05-08 093000"_s;
    QTest::newRow("folder fine") << u"Vantorel"_s << 1 << QStringList{name + u".docx"_s} << QString();
    QTest::newRow("folder missing: created with its parents")
        << u"Documents/Vantorel"_s << 1 << QStringList{name + u".docx"_s} << QString();
    // Repeated saves in the same second add " (2)", " (3)" rather than replacing the first file.
    QTest::newRow("two presses in one second keep both")
        << u"Vantorel"_s << 3 << QStringList{name + u".docx"_s, name + u" (2).docx"_s, name + u" (3).docx"_s}
        << QString();
    QTest::newRow("folder is a file: cannot be written")
        << u"file/Vantorel"_s << 1 << QStringList() << u"无法创建文件夹"_s;
    QTest::newRow("relative folder: never the working directory")
        << u"relative"_s << 1 << QStringList() << u"找不到用户的文档文件夹"_s;
    QTest::newRow("no folder at all") << QString() << 1 << QStringList() << u"找不到用户的文档文件夹"_s;
}

void TestReportDocument::reportKeptInFolder()
{
    QFETCH(QString, folder);
    QFETCH(int, presses);
    QFETCH(QStringList, files);
    QFETCH(QString, error);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    {
        // Creates an empty file named "file" under the root, so a folder path through it fails.
        QFile file(root.filePath(u"file"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // An empty folder and "relative" are passed unchanged. Every other row is placed under the
    // temporary root.
    const QString target = folder.isEmpty() || folder == u"relative" ? folder : root.filePath(folder);
    const QDateTime written(QDate(2024, 5, 8), QTime(9, 30, 0));
    Document document;
    writeBlock(document, QStringList{u"太阳能路灯照明计算书"_s}, textFormat(18));
    QStringList kept;
    for (int i = 0; i < presses; ++i) {
        const KeptReport report = keepReport(document, u"太阳能路灯照明计算书"_s, target, written);
        if (report.path) {
            QVERIFY(report.error.isEmpty());
            // The saved file's folder must be the target folder itself.
            QCOMPARE(QFileInfo(*report.path).absolutePath(), QFileInfo(target).absoluteFilePath());
            QVERIFY(QFileInfo(*report.path).size() > 0);
            kept << QFileInfo(*report.path).fileName();
        } else {
            // Only the start of the error is compared, so any detail after the reason is allowed.
            QVERIFY2(report.error.startsWith(error), qPrintable(report.error));
        }
    }
    QCOMPARE(kept, files);
    // A relative folder must not be created in the working directory.
    QVERIFY(!QFileInfo::exists(u"relative"_s));
}

void TestReportDocument::reportFileNeverOverwrites()
{
    QTemporaryDir root;
    const QString path = root.filePath("太阳能路灯系统设备计算书.docx");
    {
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("the user's own");
    }
    // The target already exists, so writeDocx must return false.
    QVERIFY(!writeDocx(Document(), "t", path));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    // The existing file's bytes are unchanged after the refused write.
    QCOMPARE(existing.readAll(), QByteArray("the user's own"));
}

// Generates the main function that runs every slot under a QCoreApplication.
QTEST_GUILESS_MAIN(TestReportDocument)
void TestReportDocument::adjacentTablesStayApart()
{
    // A ruled table, then at once the kept block of the signatures: a word
    // processor would join them into one table with one table's borders.
    Document document;
    // Writes a two-column table of widths 100 and 100 with a header row and one data row, and no
    // title.
    writeTable(document, {QString(), {100, 100}, {{u"h1"_s, u"h2"_s}, {u"a"_s, u"b"_s}}});
    writeSignOff(document, {u"last"_s}, textFormat(20));
    const QString xml = partText(docxParts(document, u"t"_s), "word/document.xml");
    QXmlStreamReader reader(xml);
    // Depth counts open elements. w:document takes depth 0 and w:body depth 1, so the elements
    // directly in the body start at depth 2.
    QStringList bodyChildren; // the elements directly in w:body
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            if (depth == 2)
                bodyChildren << reader.name().toString();
            ++depth;
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    // Expected order: the ruled table, a spacer paragraph, the sign-off block as its own table,
    // the document's last paragraph, then the section properties.
    QCOMPARE(bodyChildren, (QStringList{u"tbl"_s, u"p"_s, u"tbl"_s, u"p"_s, u"sectPr"_s}));
    // The paragraph between holds no text.
    QVERIFY(xml.contains(u"</w:tbl><w:p><w:pPr><w:spacing w:line=\"20\" w:lineRule=\"exact\"/>"_s));
}

#include "tst_reportdocument.moc"
