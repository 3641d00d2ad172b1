/*
 * Builds report documents by inserting text just before the final paragraph mark and formatting
 * the new span afterwards. Each writer notes the append point before it writes, appends its
 * paragraphs, then formats from that start to the new append point, so the format covers exactly
 * what it added, marks included. reportOpening creates the document, and the other writers append
 * to it in the order they are called. Every step relies on the final paragraph mark staying last,
 * which is why all text goes in through appendPoint.
 */
#include "core/report/reportblocks.h"

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

QString reportFont()
{
    return u"宋体"_s;
}

QLocale reportLocale()
{
    return QLocale(QLocale::Chinese, QLocale::China);
}

QString reportDateText(QDate date)
{
    return reportLocale().toString(date, QLocale::ShortFormat);
}

BlockFormat headingFormat(float lineSpacing)
{
    // Fields by position: font, 13 pt, bold, left, the given spacing, no rule, and keepWithNext
    // on, so a heading stays on the page of what follows it.
    return {reportFont(), 13, true, Alignment::Left, lineSpacing, std::nullopt, true};
}

BlockFormat textFormat(float points, std::optional<QString> font)
{
    // Unlike a heading, text carries the Exact rule and leaves keepWithNext off.
    return {std::move(font), 11, true, Alignment::Left, points, LineRule::Exact};
}

namespace {

// Where appended text goes: just before the document's last paragraph mark.
// A block runs from this position before its paragraphs to this position
// after them.
qsizetype appendPoint(const Document &document)
{
    // With only the final mark present, at length 1, the append point is 0.
    return document.length() - 1;
}

void appendParagraph(Document &document, QStringView text)
{
    // The point is read again for the mark, so "\r" lands after the text and ends the new
    // paragraph, leaving the final mark last.
    document.insert(appendPoint(document), text);
    document.insert(appendPoint(document), u"\r");
}

// Every paragraph from position `from` (which may lie before the block, to
// keep the last paragraph written with what follows) to the append point
// stays on the page of the paragraph after it; nothing when no text lies
// between.
void keepWithNext(Document &document, qsizetype from)
{
    const qsizetype end = appendPoint(document);
    // Equal positions mean nothing was appended, as for a block with no paragraphs.
    if (from >= end)
        return;
    document.formatParagraphs(from, end, [](ParagraphFormat &format) { format.keepWithNext = true; });
}

// Formats the block that starts at `start` and ends at the append point.
void formatBlock(Document &document, qsizetype start, const BlockFormat &format)
{
    const qsizetype end = appendPoint(document);
    // This marks every paragraph of the block, the last included, so a heading block stays with
    // the block written after it.
    if (format.keepWithNext)
        keepWithNext(document, start);
    document.formatCharacters(start, end, [&](CharFormat &characters) {
        if (format.font)
            characters.fontName = *format.font;
        characters.size = format.size;
        characters.bold = format.bold;
        // Colour is set to black whatever the format says.
        characters.colour = black;
    });
    document.formatParagraphs(start, end, [&](ParagraphFormat &paragraph) {
        if (format.alignment)
            paragraph.alignment = *format.alignment;
        if (format.lineSpacing)
            paragraph.setLineSpacing(*format.lineSpacing, format.rule);
    });
}

} // namespace

void writeBlock(Document &document, const QStringList &paragraphs, const BlockFormat &format)
{
    // Taken before anything is appended, so the block's format later covers all its paragraphs.
    const qsizetype start = appendPoint(document);
    for (const QString &paragraph : paragraphs)
        appendParagraph(document, paragraph);
    formatBlock(document, start, format);
}

void writeBlock(Document &document, const QList<ParagraphGroup> &groups, const BlockFormat &format)
{
    const qsizetype start = appendPoint(document);
    for (const ParagraphGroup &group : groups) {
        for (qsizetype i = 0; i < group.size(); ++i) {
            const qsizetype from = appendPoint(document);
            appendParagraph(document, group[i]);
            // Inside a group, every paragraph but the last keeps with the next. With three lines,
            // the first two are kept and a page may break after the third.
            if (i + 1 < group.size())
                keepWithNext(document, from);
        }
    }
    // A format with keepWithNext set then extends this to every paragraph, group ends included.
    formatBlock(document, start, format);
}

void writeSignOff(Document &document, const ParagraphGroup &lastGroup, const BlockFormat &format,
                  const ProjectDetails &project)
{
    // Taken before the last group, so the keepTogether below spans both the calculation's end and
    // the signatures.
    const qsizetype start = appendPoint(document);
    writeBlock(document, QList<ParagraphGroup>{lastGroup}, format);
    // The last line of the calculation stays on the page of the signatures.
    keepWithNext(document, appendPoint(document) - 1);
    // A 12-column blank, where signatureBlank counts a CJK character as two columns.
    const int line = 12;
    const QString gap(4, u' ');
    writeBlock(document,
               QList<ParagraphGroup>{{QString(),
                                      u"计算："_s + signatureBlank(project.calculatedBy, line) + gap
                                          + u"校对："_s + signatureBlank(project.checkedBy, line) + gap
                                          + u"审核："_s + signatureBlank(project.approvedBy, line),
                                      u"日期："_s + QString(line, u'_')}},
               textFormat(30, reportFont()));
    // Keeps the whole span, from the last group to the date line, on one page.
    document.keepTogether(start, appendPoint(document));
}

float reportTextWidth()
{
    // A4 is 595.3 points wide; each side margin is 90 points (3.17 cm).
    return 595.3f - 2 * 90;
}

void writeTable(Document &document, const ReportTable &table)
{
    if (!table.title.isEmpty()) {
        // The caption keeps with next, so it never ends a page apart from the table.
        writeBlock(document, QStringList{table.title},
                   {reportFont(), table.size, true, Alignment::Centre, std::nullopt, std::nullopt, true});
    }
    // The returned number tags each cell's paragraph with its table.
    const int number = document.addTable({table.columnWidths, 1, true});
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        // Columns follow columnWidths, not the row. A row shorter than that gets empty cells,
        // since value() gives an empty string, and extra cells are dropped: with 4 widths, a
        // 3-cell row gets an empty 4th cell.
        for (qsizetype column = 0; column < table.columnWidths.size(); ++column) {
            const qsizetype start = appendPoint(document);
            appendParagraph(document, table.rows[row].value(column));
            const qsizetype end = appendPoint(document);
            document.formatCharacters(start, end, [&](CharFormat &characters) {
                characters.fontName = reportFont();
                characters.size = table.size;
                characters.bold = row == 0;
                characters.colour = black;
            });
            document.formatParagraphs(start, end, [&](ParagraphFormat &paragraph) {
                // Reset first, so alignment, spacing and keepWithNext from earlier blocks do not
                // carry into the cells.
                paragraph = ParagraphFormat{};
                // Header cells are all centred; in body rows only the first column is
                // left-aligned.
                paragraph.alignment = column == 0 && row > 0 ? Alignment::Left : Alignment::Centre;
                paragraph.cell = TableCell{number, int(row), int(column)};
            });
        }
    }
    // The paragraph after the table starts in the flow of the page.
    document.formatParagraphs(appendPoint(document), appendPoint(document),
                              [](ParagraphFormat &paragraph) { paragraph.cell.reset(); });
}

void writeFigure(Document &document, const DocumentPicture &picture, const QString &caption)
{
    const qsizetype start = appendPoint(document);
    // The paragraph the picture goes into is formatted before the picture is appended. It keeps
    // with the next paragraph only when a caption will follow.
    document.formatParagraphs(start, start, [&](ParagraphFormat &paragraph) {
        paragraph = ParagraphFormat{};
        paragraph.alignment = Alignment::Centre;
        paragraph.keepWithNext = !caption.isEmpty();
    });
    document.appendPicture(picture);
    // Clearing this on the following paragraph stops the keep from running past the caption.
    document.formatParagraphs(appendPoint(document), appendPoint(document),
                              [](ParagraphFormat &paragraph) { paragraph.keepWithNext = false; });
    if (!caption.isEmpty())
        writeBlock(document, QStringList{caption},
                   {reportFont(), 10.5f, true, Alignment::Centre, std::nullopt, std::nullopt});
}

Document reportOpening(const QString &title, const QString &dateText, const BlockFormat &references,
                       const ProjectDetails &project)
{
    Document document;
    // Before any text: the document's only paragraph, and so every one split
    // from it later, starts centred.
    document.formatParagraphs(0, 0, [](ParagraphFormat &format) { format.alignment = Alignment::Centre; });
    // An empty paragraph, which becomes the centred empty line at the top.
    appendParagraph(document, u"");

    // With no alignment set, the title keeps the centring set above.
    writeBlock(document, {title, QString()},
               {reportFont(), 18, true, std::nullopt, std::nullopt, std::nullopt});
    writeBlock(document,
               projectLines(project) + QStringList{u"计算时间:  "_s + dateText, QString(), u"【计算依据】："_s},
               headingFormat(18));
    writeBlock(document,
               {u"  〖1〗 《城市道路照明设计标准》CJJ 45-2006"_s,
                u"  〖2〗 《道路照明用LED灯 性能要求》GB/T 24907-2010"_s,
                u"  〖3〗 《太阳能光伏照明装置总技术规范》GB 24460-2009 "_s, QString()},
               references);
    return document;
}

} // namespace vantorel
