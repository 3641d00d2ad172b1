// The report blocks fed arbitrary field text, as a report block takes it:
// - every XML part of the package is well-formed;
// - the zip the program writes opens and holds exactly those parts;
// - the text of the written document equals the text given, with the
//   paragraph and line rules applied, minus only what XML cannot hold;
// - the paragraphs of a kept block, and only those, are written in a table
//   row of their own, one row per block.
// Both calculation reports go through the same checks with fuzzed fields.
// Input: one selector byte (formats, which report), then UTF-8 fields
// separated by 0x1F.
#include "core/report/docx/xmlparts.h"
#include "core/report/docx/zippackage.h"
#include "core/report/equipmentreport.h"
#include "core/report/lightingreport.h"
#include "core/report/reportblocks.h"
#include "fuzzsupport.h"

#include <QDateTime>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>
#include <optional>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

namespace {

// What the model holds for inserted text: a carriage return alone is a
// paragraph mark ('\r' here); CR LF, LF and VT are line breaks ('\n').
QString asInserted(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            out += u'\n';
            ++i;
        } else if (c == u'\v') {
            out += u'\n';
        } else {
            out += c;
        }
    }
    return out;
}

// XML 1.0 characters: tab, line feed, carriage return, U+0020 to U+D7FF,
// U+E000 to U+FFFD and paired surrogates. Marks stay as structure.
QString holdable(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text.sliced(i, 2);
            ++i;
        } else if (u == u'\t' || u == u'\n' || u == u'\r' || (u >= 0x20 && u <= 0xD7FF)
                   || (u >= 0xE000 && u <= 0xFFFD)) {
            out += QChar(u);
        }
    }
    return out;
}

QString modelText(const Document &document)
{
    QString text;
    for (const Paragraph &paragraph : document.paragraphs())
        text += paragraph.text() + u'\r';
    return text;
}

// For each paragraph, the table row it belongs to, counted from 1 through
// the document; 0 outside any table. A row of a ruled table holds its cells'
// paragraphs; a kept block is a row of its own.
QList<int> modelRows(const Document &document)
{
    QList<int> rows;
    int row = 0;
    std::optional<std::pair<int, int>> previous;
    for (const Paragraph &paragraph : document.paragraphs()) {
        std::optional<std::pair<int, int>> key;
        if (const std::optional<TableCell> &cell = paragraph.format.cell)
            key = std::pair{cell->table + 1, cell->row};
        else if (paragraph.format.keptBlock != 0)
            key = std::pair{-paragraph.format.keptBlock, 0};
        if (key && key != previous)
            ++row;
        rows << (key ? row : 0);
        previous = key;
    }
    return rows;
}

// Reads a part to its end; document.xml also gives back its text, paragraph
// marks as '\r', <w:br/> as '\n' and <w:tab/> as '\t', and the row of each
// paragraph as modelRows() counts them.
bool readPart(const DocxPart &part, QString *text, QList<int> *rows, QByteArray &error)
{
    QXmlStreamReader xml(part.content);
    bool inText = false;
    int row = 0;
    bool inRow = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!text)
            continue;
        const QStringView name = xml.name();
        if (xml.isStartElement() && name == u"tr") {
            ++row;
            inRow = true;
        } else if (xml.isEndElement() && name == u"tr") {
            inRow = false;
        }
        if (xml.isStartElement()) {
            inText = name == u"t";
            if (name == u"br")
                *text += u'\n';
            else if (name == u"tab")
                *text += u'\t';
        } else if (xml.isEndElement()) {
            inText = false;
            if (name == u"p") {
                *text += u'\r';
                *rows << (inRow ? row : 0);
            }
        } else if (xml.isCharacters() && inText) {
            *text += xml.text();
        }
    }
    if (xml.hasError())
        error = part.name.toUtf8() + ": " + xml.errorString().toUtf8() + " at line "
                + QByteArray::number(xml.lineNumber());
    return !xml.hasError();
}

void checkPackage(const Document &document, const QString &title, const QString &expectedText,
                  const QByteArray &detail)
{
    // One time for the parts and the package: the zip must hold exactly the
    // parts read, and a clock read twice can tick a second between them.
    static const QDateTime madeAt(QDate(2026, 5, 20), QTime(9, 30), Qt::UTC);
    const QList<DocxPart> parts = docxParts(document, title, madeAt);
    QString written;
    QList<int> rows;
    bool sawDocument = false;
    for (const DocxPart &part : parts) {
        QByteArray error;
        const bool isDocument = part.name == u"word/document.xml";
        sawDocument |= isDocument;
        FUZZ_CHECK(readPart(part, isDocument ? &written : nullptr, &rows, error), detail + " " + error);
    }
    FUZZ_CHECK(sawDocument, detail);
    FUZZ_CHECK(written == expectedText,
               detail + "\n  written  " + fuzz::shown(written) + "\n  expected " + fuzz::shown(expectedText));
    FUZZ_CHECK(rows == modelRows(document), detail + " table rows differ from the kept blocks");

    const std::optional<QByteArray> bytes = docxBytes(document, title, madeAt);
    FUZZ_CHECK(bytes.has_value(), detail + " no package");
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t *source = zip_source_buffer_create(bytes->constData(), zip_uint64_t(bytes->size()), 0,
                                                    &zerror);
    FUZZ_CHECK(source, detail);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerror), &zip_discard);
    if (!archive)
        zip_source_free(source);
    FUZZ_CHECK(archive, detail + " zip unreadable: " + zip_error_strerror(&zerror));
    FUZZ_CHECK(zip_get_num_entries(archive.get(), 0) == parts.size(), detail);
    for (const DocxPart &part : parts) {
        zip_stat_t stat;
        FUZZ_CHECK(zip_stat(archive.get(), part.name.toUtf8().constData(), 0, &stat) == 0,
                   detail + " missing " + part.name.toUtf8());
        QByteArray content(qsizetype(stat.size), '\0');
        zip_file_t *file = zip_fopen_index(archive.get(), stat.index, 0);
        FUZZ_CHECK(file, detail);
        const zip_int64_t read = zip_fread(file, content.data(), stat.size);
        zip_fclose(file);
        FUZZ_CHECK(read == zip_int64_t(stat.size) && content == part.content,
                   detail + " differs " + part.name.toUtf8());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0 || size > 8192)
        return 0;
    const std::uint8_t selector = data[0];
    const QList<QString> f = fuzz::fields(data + 1, size - 1, 17);
    QByteArray detail = "fields";
    for (const QString &text : f)
        if (!text.isEmpty())
            detail += " [" + fuzz::shown(text) + "]";

    switch (selector % 3) {
    case 0: { // a block per field, with the formats a report uses and the field as a font name
        Document document;
        QString expected;
        for (qsizetype i = 0; i < f.size(); ++i) {
            if (f[i].isEmpty() && i > 0)
                continue;
            expected += asInserted(f[i]) + u'\r';
            const int bits = selector >> 2;
            const BlockFormat format{
                (bits >> i) & 1 ? std::optional<QString>(f[(i + 1) % f.size()]) : std::nullopt,
                float(8 + i),
                bool((bits >> i) & 2),
                (bits >> i) & 4 ? Alignment::Centre : Alignment::Left,
                float(10 * i),
                (bits >> i) & 8 ? std::optional(LineRule::Exact) : std::nullopt,
            };
            writeBlock(document, QStringList{f[i]}, format);
        }
        expected += u'\r'; // the new document's own last paragraph
        FUZZ_CHECK(modelText(document) == expected, detail + " model " + fuzz::shown(modelText(document)));
        checkPackage(document, f[0], holdable(expected), detail);
        break;
    }
    case 1: {
        const Document report = equipmentReport(
            SizingFields{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]}, f[10]);
        checkPackage(report, equipmentReportTitle(), holdable(modelText(report)), detail);
        break;
    }
    default: {
        LightingReportFields fields;
        fields.calculation = LightingFields{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]};
        fields.roadType = f[9];
        fields.surface = f[10];
        fields.poleHeight = f[11];
        fields.tilt = f[12];
        fields.lampModel = f[13];
        fields.efficacy = f[14];
        fields.standardIlluminance = f[15];
        fields.standardPowerDensity = f[16];
        const Document report = lightingReport(fields, f[10]);
        checkPackage(report, lightingReportTitle(), holdable(modelText(report)), detail);
        break;
    }
    }
    return 0;
}
