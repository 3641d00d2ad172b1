/*
 * Builds the XML parts of a .docx package from a Document, each part as bytes under its name in
 * the package. docxParts assembles the content types, package and document relationships, core and
 * app properties, styles, font table, settings, header, footer and body, and adds one PNG part per
 * picture. The body is written paragraph by paragraph; runs of cell paragraphs go to writeTable
 * and runs of kept-block paragraphs to writeKeptBlocks, each returning the index where the main
 * loop resumes. Pictures are numbered in document order twice, in docxParts for relationships and
 * media and by the pictures counter while writing the body, so both walks must meet pictured
 * paragraphs in the same order.
 */
#include "core/report/docx/xmlparts.h"

#include <QDateTime>
#include <QStringList>
#include <QXmlStreamWriter>

#include <cmath>
#include <initializer_list>

namespace vantorel {
namespace {

// Namespace URIs of WordprocessingML, package relationships and office relationships; each part
// binds them to its own prefixes where it is written.
const QString wordNs = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString relationshipNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString officeRelationshipNs = QStringLiteral(
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// The body's references to its page header and footer.
const QString headerId = QStringLiteral("rId4");
// rId1 to rId3 in docxParts go to styles, font table and settings; these two ids must be the ones
// docxParts gives the header and footer relationships.
const QString footerId = QStringLiteral("rId5");
// The DrawingML namespaces an inline picture needs: the main one, its word-processing placement
// and the picture element.
const QString drawingNs = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString inlineNs = QStringLiteral(
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString pictureNs = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");

// The pictures of the document in order, picture k (from 0) stored as
// word/media/image<k+1>.png and referred to as "rIdP<k+1>".
QString pictureId(int index)
{
    // The P keeps picture ids apart from the fixed rId1 to rId5 however many pictures there are;
    // index 0 gives rIdP1, index 4 gives rIdP5 and never rId5.
    return QStringLiteral("rIdP%1").arg(index + 1);
}
QString pictureTarget(int index)
{
    // Relative to word/, where the document's relationships resolve; docxParts adds the "word/"
    // prefix for the part's own name in the package.
    return QStringLiteral("media/image%1.png").arg(index + 1);
}

QString programName()
{
    // The same name is written as creator, last modifier and application in the two property
    // parts.
    return QStringLiteral("Vantorel");
}

// The body font of a Chinese document, 10.5 pt (五号) 宋体, for Latin text
// too, so that a report that names no font looks like one that does.
const QString defaultFont = QStringLiteral("宋体");
// w:sz counts half-points, so 21 is the 10.5 points named above.
constexpr int defaultHalfPoints = 21;

// w:color's six hex digits, RRGGBB.
QString colourText(Rgb colour)
{
    // Keeps only the low 24 bits, then pads to six uppercase hex digits: 0xFF gives "0000FF",
    // 0xABCDEF gives "ABCDEF".
    return QStringLiteral("%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// XML 1.0 holds tab, line feed, carriage return and the characters from
// U+0020 on, except unpaired surrogates and U+FFFE, U+FFFF. Anything else a
// user typed is dropped; everything XML can hold is kept and escaped.
QString xmlSafe(QStringView text)
{
    QString safe;
    safe.reserve(text.size());
    // Works on UTF-16 code units, so a character outside the BMP arrives as a high and a low
    // surrogate and must be judged as a pair.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid pair is copied whole and i skips its low half; a high surrogate without a low
        // one after it falls through to the next test and is dropped like a lone low surrogate.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            safe += c;
            safe += text[++i];
        } else if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF
                   || (c.unicode() < 0x20 && c != u'\t' && c != u'\n')) {
            continue;
        } else {
            safe += c;
        }
    }
    // Escaping of markup characters such as < and & is left to QXmlStreamWriter, which does it for
    // both attribute values and character data.
    return safe;
}

QString twentieths(float points)
{
    // Points to twentieths of a point rounded to the nearest whole: 14.4 points gives 288, 12
    // gives 240.
    return QString::number(std::lround(double(points) * 20));
}

class PartWriter
{
public:
    // The XML declaration, with standalone="yes", goes out as soon as the part is made; a part
    // function then binds its namespaces, writes its elements and calls finish.
    PartWriter() : xml(&bytes) { xml.writeStartDocument(QStringLiteral("1.0"), true); }
    QByteArray finish()
    {
        // writeEndDocument closes any element still open, so a missing writeEndElement does not
        // fail here but ends the element later than intended.
        xml.writeEndDocument();
        return bytes;
    }

    // Declared before xml so it is constructed first and the writer's pointer to it is valid;
    // reversing the two members would hand the writer an unconstructed array.
    QByteArray bytes;
    QXmlStreamWriter xml;
};

// One font for every script: a named font applies to Chinese text too, as it
// does when a word processor is told the font of a range.
void writeFonts(QXmlStreamWriter &xml, const QString &name)
{
    // The attributes written next all land on this rFonts, which writeEmptyElement leaves open for
    // attributes until the next element is written.
    xml.writeEmptyElement(wordNs, QStringLiteral("rFonts"));
    for (const char *script : {"ascii", "hAnsi", "eastAsia", "cs"})
        xml.writeAttribute(wordNs, QString::fromLatin1(script), name);
}

void writeValue(QXmlStreamWriter &xml, const QString &element, const QString &value)
{
    xml.writeEmptyElement(wordNs, element);
    xml.writeAttribute(wordNs, QStringLiteral("val"), value);
}

// Elements in the order the schema requires: rFonts, b, bCs, color, sz, szCs.
void writeCharFormat(QXmlStreamWriter &xml, const CharFormat &format)
{
    // An empty format still writes an empty w:rPr, leaving every property to the document defaults
    // in styles.xml.
    xml.writeStartElement(wordNs, QStringLiteral("rPr"));
    if (format.fontName)
        writeFonts(xml, xmlSafe(*format.fontName));
    if (format.bold) {
        // An explicit false is written as 0 rather than omitted, and both b and bCs are set so
        // complex-script text follows the same choice; an unset bold writes neither.
        const QString value = *format.bold ? QStringLiteral("1") : QStringLiteral("0");
        writeValue(xml, QStringLiteral("b"), value);
        writeValue(xml, QStringLiteral("bCs"), value);
    }
    if (format.colour)
        writeValue(xml, QStringLiteral("color"), colourText(*format.colour));
    if (format.size) {
        // w:sz counts half-points.
        const QString halfPoints = QString::number(std::lround(double(*format.size) * 2));
        writeValue(xml, QStringLiteral("sz"), halfPoints);
        writeValue(xml, QStringLiteral("szCs"), halfPoints);
    }
    xml.writeEndElement();
}

void writeRunText(QXmlStreamWriter &xml, const QString &text)
{
    // Text waits here until a tab or line feed, or the end, so consecutive plain characters share
    // one w:t; "a\tb" becomes t, tab, t and "\n" alone becomes just a br.
    QString pending;
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        xml.writeStartElement(wordNs, QStringLiteral("t"));
        // preserve keeps the leading and trailing spaces of each piece, which would otherwise be
        // free to collapse.
        xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        xml.writeCharacters(pending);
        xml.writeEndElement();
        pending.clear();
    };
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\t') {
            flush();
            // A line feed becomes w:br, a line break inside the paragraph, and a tab w:tab;
            // neither holds text, so the pending piece is flushed first to keep the order.
            xml.writeEmptyElement(wordNs, c == u'\n' ? QStringLiteral("br") : QStringLiteral("tab"));
        } else {
            pending += c;
        }
    }
    flush();
}

// DrawingML measures in English Metric Units, 12700 to the point.
QString emu(float points)
{
    // Rounded to whole units: a width of 100 points gives 1270000.
    return QString::number(std::llround(double(points) * 12700));
}

// An inline picture as a run of its own, the size it is given.
void writePicture(QXmlStreamWriter &xml, const DocumentPicture &picture, int index)
{
    // extent and the shape's ext below both carry these two values; they are computed once so the
    // two agree.
    const QString cx = emu(picture.width);
    const QString cy = emu(picture.height);
    // The drawing's id is index + 1, so ids run 1, 2, 3 in document order and no two pictures
    // share one.
    const QString number = QString::number(index + 1);
    const QString name = QStringLiteral("图 ") + number;
    xml.writeStartElement(wordNs, QStringLiteral("r"));
    xml.writeStartElement(wordNs, QStringLiteral("drawing"));
    xml.writeStartElement(inlineNs, QStringLiteral("inline"));
    // Inline with no space kept between the picture and surrounding text on any side.
    for (const char *distance : {"distT", "distB", "distL", "distR"})
        xml.writeAttribute(QString::fromLatin1(distance), QStringLiteral("0"));
    xml.writeEmptyElement(inlineNs, QStringLiteral("extent"));
    xml.writeAttribute(QStringLiteral("cx"), cx);
    xml.writeAttribute(QStringLiteral("cy"), cy);
    xml.writeEmptyElement(inlineNs, QStringLiteral("docPr"));
    xml.writeAttribute(QStringLiteral("id"), number);
    xml.writeAttribute(QStringLiteral("name"), name);
    xml.writeAttribute(QStringLiteral("descr"), xmlSafe(picture.description));
    xml.writeStartElement(inlineNs, QStringLiteral("cNvGraphicFramePr"));
    xml.writeEmptyElement(drawingNs, QStringLiteral("graphicFrameLocks"));
    // Locks the aspect ratio of the frame.
    xml.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    xml.writeEndElement(); // cNvGraphicFramePr
    xml.writeStartElement(drawingNs, QStringLiteral("graphic"));
    xml.writeStartElement(drawingNs, QStringLiteral("graphicData"));
    xml.writeAttribute(QStringLiteral("uri"), pictureNs);
    xml.writeStartElement(pictureNs, QStringLiteral("pic"));
    xml.writeStartElement(pictureNs, QStringLiteral("nvPicPr"));
    xml.writeEmptyElement(pictureNs, QStringLiteral("cNvPr"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
    // Named after the media file pictureTarget gives the same index, image<n>.png.
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("image%1.png").arg(number));
    xml.writeAttribute(QStringLiteral("descr"), xmlSafe(picture.description));
    xml.writeEmptyElement(pictureNs, QStringLiteral("cNvPicPr"));
    xml.writeEndElement(); // nvPicPr
    xml.writeStartElement(pictureNs, QStringLiteral("blipFill"));
    xml.writeEmptyElement(drawingNs, QStringLiteral("blip"));
    // r:embed names the relationship docxParts makes for this index; if the two numberings drifted
    // apart the picture would point at another image or at none.
    xml.writeAttribute(officeRelationshipNs, QStringLiteral("embed"), pictureId(index));
    // stretch with fillRect scales the image to fill the frame given by extent.
    xml.writeStartElement(drawingNs, QStringLiteral("stretch"));
    xml.writeEmptyElement(drawingNs, QStringLiteral("fillRect"));
    xml.writeEndElement(); // stretch
    xml.writeEndElement(); // blipFill
    xml.writeStartElement(pictureNs, QStringLiteral("spPr"));
    xml.writeStartElement(drawingNs, QStringLiteral("xfrm"));
    xml.writeEmptyElement(drawingNs, QStringLiteral("off"));
    xml.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
    xml.writeEmptyElement(drawingNs, QStringLiteral("ext"));
    xml.writeAttribute(QStringLiteral("cx"), cx);
    xml.writeAttribute(QStringLiteral("cy"), cy);
    xml.writeEndElement(); // xfrm
    xml.writeStartElement(drawingNs, QStringLiteral("prstGeom"));
    xml.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
    xml.writeEmptyElement(drawingNs, QStringLiteral("avLst"));
    xml.writeEndElement(); // prstGeom
    xml.writeEndElement(); // spPr
    xml.writeEndElement(); // pic
    xml.writeEndElement(); // graphicData
    xml.writeEndElement(); // graphic
    xml.writeEndElement(); // inline
    xml.writeEndElement(); // drawing
    xml.writeEndElement(); // r
}

// Writes the paragraph; a picture in it takes the number `pictures` counts,
// which then moves on.
void writeParagraph(QXmlStreamWriter &xml, const Paragraph &paragraph, int &pictures)
{
    xml.writeStartElement(wordNs, QStringLiteral("p"));
    xml.writeStartElement(wordNs, QStringLiteral("pPr"));
    const ParagraphFormat &format = paragraph.format;
    // Children of w:pPr go in the schema's order: keepNext, then spacing, then jc, then the mark's
    // rPr.
    if (format.keepWithNext)
        xml.writeEmptyElement(wordNs, QStringLiteral("keepNext"));
    // A Single rule writes no spacing element, leaving the paragraph with the 240 auto line that
    // styles.xml gives every paragraph by default.
    if (format.lineRule != LineRule::Single) {
        // Both rules count twentieths of a point: exactly, or in 240ths of a
        // line, and one line is 12 points.
        xml.writeEmptyElement(wordNs, QStringLiteral("spacing"));
        xml.writeAttribute(wordNs, QStringLiteral("line"), twentieths(format.lineSpacing));
        xml.writeAttribute(wordNs, QStringLiteral("lineRule"),
                           format.lineRule == LineRule::Exact ? QStringLiteral("exact")
                                                              : QStringLiteral("auto"));
    }
    if (format.alignment) {
        // Only Centre maps to center; Left and any other value write left, and an unset alignment
        // writes no jc.
        writeValue(xml, QStringLiteral("jc"),
                   *format.alignment == Alignment::Centre ? QStringLiteral("center") : QStringLiteral("left"));
    }
    // w:rPr inside w:pPr is the paragraph mark's own character format.
    writeCharFormat(xml, paragraph.markFormat);
    xml.writeEndElement(); // pPr
    // The picture run comes before every text run, and the counter moves on only when a picture is
    // written, keeping pace with docxParts.
    if (paragraph.picture)
        writePicture(xml, *paragraph.picture, pictures++);
    for (const Run &run : paragraph.runs) {
        xml.writeStartElement(wordNs, QStringLiteral("r"));
        writeCharFormat(xml, run.format);
        // Cleaned before splitting, so dropped characters go first and the breaks and tabs reach
        // writeRunText intact.
        writeRunText(xml, xmlSafe(run.text));
        xml.writeEndElement();
    }
    xml.writeEndElement(); // p
}

// A4 with the margins of a Chinese word processor's blank document:
// 2.54 cm top and bottom, 3.17 cm left and right (in twentieths of a point).
constexpr int pageWidth = 11906;
constexpr int sideMargin = 1800;
// 11906 − 2 × 1800 = 8306 twentieths, the width of the text column between the side margins, which
// a kept-block table spans exactly.
constexpr int textWidth = pageWidth - 2 * sideMargin;

// Every side of a table or cell given as nothing: no border, no margin.
void writeSides(QXmlStreamWriter &xml, const QString &group, std::initializer_list<const char *> sides,
                bool border)
{
    xml.writeStartElement(wordNs, group);
    // With border each side gets val nil, no line; otherwise a zero width in dxa, twentieths of a
    // point, which is how a cell margin takes its size. The same list form thus serves both
    // tblBorders and tblCellMar.
    for (const char *side : sides) {
        xml.writeEmptyElement(wordNs, QString::fromLatin1(side));
        if (border) {
            xml.writeAttribute(wordNs, QStringLiteral("val"), QStringLiteral("nil"));
        } else {
            xml.writeAttribute(wordNs, QStringLiteral("w"), QStringLiteral("0"));
            xml.writeAttribute(wordNs, QStringLiteral("type"), QStringLiteral("dxa"));
        }
    }
    xml.writeEndElement();
}

// The kept blocks that start at paragraph `first`, as one table as wide as
// the text with one row per block: a row that cannot split moves to the next
// page whole, which both Word and LibreOffice honour (LibreOffice ignores a
// chain of keep-with-next paragraphs near a page's end). No borders and no
// cell margins, so the text stands where it would stand outside the table.
// Returns the index of the first paragraph after the table.
qsizetype writeKeptBlocks(QXmlStreamWriter &xml, const QList<Paragraph> &paragraphs, qsizetype first,
                          int &pictures)
{
    // One grid column and one cell per row, each textWidth wide; the fixed layout keeps the word
    // processor from resizing columns to their content.
    const QString width = QString::number(textWidth);
    xml.writeStartElement(wordNs, QStringLiteral("tbl"));
    xml.writeStartElement(wordNs, QStringLiteral("tblPr"));
    xml.writeEmptyElement(wordNs, QStringLiteral("tblW"));
    xml.writeAttribute(wordNs, QStringLiteral("w"), width);
    xml.writeAttribute(wordNs, QStringLiteral("type"), QStringLiteral("dxa"));
    xml.writeEmptyElement(wordNs, QStringLiteral("tblInd"));
    xml.writeAttribute(wordNs, QStringLiteral("w"), QStringLiteral("0"));
    xml.writeAttribute(wordNs, QStringLiteral("type"), QStringLiteral("dxa"));
    writeSides(xml, QStringLiteral("tblBorders"), {"top", "left", "bottom", "right", "insideH", "insideV"},
               true);
    xml.writeEmptyElement(wordNs, QStringLiteral("tblLayout"));
    xml.writeAttribute(wordNs, QStringLiteral("type"), QStringLiteral("fixed"));
    writeSides(xml, QStringLiteral("tblCellMar"), {"top", "left", "bottom", "right"}, false);
    xml.writeEndElement(); // tblPr
    xml.writeStartElement(wordNs, QStringLiteral("tblGrid"));
    xml.writeEmptyElement(wordNs, QStringLiteral("gridCol"));
    xml.writeAttribute(wordNs, QStringLiteral("w"), width);
    xml.writeEndElement(); // tblGrid

    qsizetype i = first;
    // A row per run of equal kept-block numbers; the table ends at a paragraph in the flow (block
    // 0) or one in a cell, so a cell paragraph with a block number still goes to writeTable.
    // Blocks 3, 3, 5, 0 give rows {3, 3} and {5} and return the index of the 0.
    while (i < paragraphs.size() && paragraphs[i].format.keptBlock != 0 && !paragraphs[i].format.cell) {
        const int block = paragraphs[i].format.keptBlock;
        xml.writeStartElement(wordNs, QStringLiteral("tr"));
        xml.writeStartElement(wordNs, QStringLiteral("trPr"));
        // cantSplit keeps the row's whole content on one page.
        xml.writeEmptyElement(wordNs, QStringLiteral("cantSplit"));
        xml.writeEndElement(); // trPr
        xml.writeStartElement(wordNs, QStringLiteral("tc"));
        xml.writeStartElement(wordNs, QStringLiteral("tcPr"));
        xml.writeEmptyElement(wordNs, QStringLiteral("tcW"));
        xml.writeAttribute(wordNs, QStringLiteral("w"), width);
        xml.writeAttribute(wordNs, QStringLiteral("type"), QStringLiteral("dxa"));
        xml.writeEndElement(); // tcPr
        // Neighbours with the same number share the cell; a different nonzero number ends the row
        // and the outer loop opens the next one.
        for (; i < paragraphs.size() && paragraphs[i].format.keptBlock == block && !paragraphs[i].format.cell;
             ++i)
            writeParagraph(xml, paragraphs[i], pictures);
        xml.writeEndElement(); // tc
        xml.writeEndElement(); // tr
    }
    xml.writeEndElement(); // tbl
    return i;
}

void writeTableCellWidth(QXmlStreamWriter &xml, const QString &element, int twips)
{
    xml.writeEmptyElement(wordNs, element);
    xml.writeAttribute(wordNs, QStringLiteral("w"), QString::number(twips));
    xml.writeAttribute(wordNs, QStringLiteral("type"), QStringLiteral("dxa"));
}

// The paragraphs from `first` on that stand in one table, as that table: a
// row for each row number, a cell for each column number within it, in the
// order the paragraphs come. Rows never split across pages and the header
// rows are repeated on each page. Returns the index of the first paragraph
// after the table.
qsizetype writeTable(QXmlStreamWriter &xml, const Document &document, qsizetype first, int &pictures)
{
    const QList<Paragraph> &paragraphs = document.paragraphs();
    // Precondition: paragraphs[first] stands in a cell, which documentXml checks before calling.
    const int number = paragraphs[first].format.cell->table;
    const TableLayout *found = document.table(number);
    // An unknown table number falls back to the default layout: no columns, so a total width of 0
    // and every cell width 0, one header row, ruled.
    const TableLayout layout = found ? *found : TableLayout{};
    QList<int> widths;
    int total = 0;
    for (const float width : layout.columnWidths) {
        // Points to twentieths of a point, rounded: a 90 point column gives 1800; total, their
        // sum, becomes the table's width.
        widths << int(std::lround(double(width) * 20));
        total += widths.last();
    }
    // The table ends at the end of the list, at a paragraph outside any cell or at a cell of
    // another table.
    const auto inTable = [&](qsizetype i) {
        return i < paragraphs.size() && paragraphs[i].format.cell && paragraphs[i].format.cell->table == number;
    };

    xml.writeStartElement(wordNs, QStringLiteral("tbl"));
    xml.writeStartElement(wordNs, QStringLiteral("tblPr"));
    writeTableCellWidth(xml, QStringLiteral("tblW"), total);
    // The table stands centred between the margins.
    writeValue(xml, QStringLiteral("jc"), QStringLiteral("center"));
    xml.writeStartElement(wordNs, QStringLiteral("tblBorders"));
    for (const char *side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        xml.writeEmptyElement(wordNs, QString::fromLatin1(side));
        if (layout.ruled) {
            xml.writeAttribute(wordNs, QStringLiteral("val"), QStringLiteral("single"));
            // sz counts eighths of a point, so 4 draws a half-point line.
            xml.writeAttribute(wordNs, QStringLiteral("sz"), QStringLiteral("4"));
            xml.writeAttribute(wordNs, QStringLiteral("space"), QStringLiteral("0"));
            xml.writeAttribute(wordNs, QStringLiteral("color"), QStringLiteral("000000"));
        } else {
            xml.writeAttribute(wordNs, QStringLiteral("val"), QStringLiteral("nil"));
        }
    }
    xml.writeEndElement(); // tblBorders
    xml.writeEmptyElement(wordNs, QStringLiteral("tblLayout"));
    xml.writeAttribute(wordNs, QStringLiteral("type"), QStringLiteral("fixed"));
    xml.writeStartElement(wordNs, QStringLiteral("tblCellMar"));
    // 85 twentieths, 4.25 points, of space at each side of a cell's text; top and bottom keep the
    // word processor's own.
    writeTableCellWidth(xml, QStringLiteral("left"), 85);
    writeTableCellWidth(xml, QStringLiteral("right"), 85);
    xml.writeEndElement(); // tblCellMar
    xml.writeEndElement(); // tblPr
    xml.writeStartElement(wordNs, QStringLiteral("tblGrid"));
    for (const int width : widths)
        writeTableCellWidth(xml, QStringLiteral("gridCol"), width);
    xml.writeEndElement(); // tblGrid

    qsizetype i = first;
    // A new w:tr whenever the row number differs from the paragraph before; rows are taken in the
    // order they come, not sorted by number.
    while (inTable(i)) {
        const int row = paragraphs[i].format.cell->row;
        xml.writeStartElement(wordNs, QStringLiteral("tr"));
        xml.writeStartElement(wordNs, QStringLiteral("trPr"));
        xml.writeEmptyElement(wordNs, QStringLiteral("cantSplit"));
        // Rows numbered below headerRows are marked to repeat; with the default of 1, only row 0
        // does, and 0 marks none.
        if (row < layout.headerRows)
            xml.writeEmptyElement(wordNs, QStringLiteral("tblHeader"));
        xml.writeEndElement(); // trPr
        // Within the row, a new w:tc whenever the column number changes; consecutive paragraphs
        // naming the same row and column share it.
        while (inTable(i) && paragraphs[i].format.cell->row == row) {
            const int column = paragraphs[i].format.cell->column;
            xml.writeStartElement(wordNs, QStringLiteral("tc"));
            xml.writeStartElement(wordNs, QStringLiteral("tcPr"));
            // widths.value gives 0 for a column number the layout has no width for.
            writeTableCellWidth(xml, QStringLiteral("tcW"), widths.value(column, 0));
            writeValue(xml, QStringLiteral("vAlign"), QStringLiteral("center"));
            xml.writeEndElement(); // tcPr
            for (; inTable(i) && paragraphs[i].format.cell->row == row
                   && paragraphs[i].format.cell->column == column;
                 ++i)
                writeParagraph(xml, paragraphs[i], pictures);
            xml.writeEndElement(); // tc
        }
        xml.writeEndElement(); // tr
    }
    xml.writeEndElement(); // tbl
    return i;
}

QByteArray documentXml(const Document &document)
{
    PartWriter part;
    QXmlStreamWriter &xml = part.xml;
    // Declared before the root starts, so these prefixes sit on w:document and every element below
    // uses them without redeclaring.
    xml.writeNamespace(wordNs, QStringLiteral("w"));
    xml.writeNamespace(officeRelationshipNs, QStringLiteral("r"));
    xml.writeNamespace(inlineNs, QStringLiteral("wp"));
    xml.writeNamespace(drawingNs, QStringLiteral("a"));
    xml.writeNamespace(pictureNs, QStringLiteral("pic"));
    xml.writeStartElement(wordNs, QStringLiteral("document"));
    xml.writeStartElement(wordNs, QStringLiteral("body"));
    const QList<Paragraph> &paragraphs = document.paragraphs();
    int pictures = 0;
    // A cell takes precedence over a kept-block number; each branch moves i past at least the
    // paragraph it starts at, so the loop always ends.
    for (qsizetype i = 0; i < paragraphs.size();) {
        if (paragraphs[i].format.cell)
            i = writeTable(xml, document, i, pictures);
        else if (paragraphs[i].format.keptBlock == 0)
            writeParagraph(xml, paragraphs[i++], pictures);
        else
            i = writeKeptBlocks(xml, paragraphs, i, pictures);
    }

    // w:sectPr is the body's last child: the header and footer references, the page size and the
    // margins of the one section.
    xml.writeStartElement(wordNs, QStringLiteral("sectPr"));
    const auto reference = [&](const char *element, const QString &id) {
        xml.writeEmptyElement(wordNs, QString::fromLatin1(element));
        xml.writeAttribute(wordNs, QStringLiteral("type"), QStringLiteral("default"));
        xml.writeAttribute(officeRelationshipNs, QStringLiteral("id"), id);
    };
    reference("headerReference", headerId);
    reference("footerReference", footerId);
    xml.writeEmptyElement(wordNs, QStringLiteral("pgSz"));
    xml.writeAttribute(wordNs, QStringLiteral("w"), QString::number(pageWidth));
    // The A4 height in twentieths, matching pageWidth.
    xml.writeAttribute(wordNs, QStringLiteral("h"), QStringLiteral("16838"));
    xml.writeEmptyElement(wordNs, QStringLiteral("pgMar"));
    // 1440 twentieths, 72 points, is the 2.54 cm top and bottom margin; the side margins reuse
    // sideMargin so the kept-block tables fit the text column.
    const std::pair<const char *, int> margins[] = {
        {"top", 1440},   {"right", sideMargin}, {"bottom", 1440}, {"left", sideMargin},
        {"header", 851}, {"footer", 992},       {"gutter", 0},
    };
    for (const auto &[side, twips] : margins)
        xml.writeAttribute(wordNs, QString::fromLatin1(side), QString::number(twips));
    xml.writeEndElement(); // sectPr

    xml.writeEndElement(); // body
    xml.writeEndElement(); // document
    return part.finish();
}

QByteArray stylesXml()
{
    PartWriter part;
    QXmlStreamWriter &xml = part.xml;
    xml.writeNamespace(wordNs, QStringLiteral("w"));
    xml.writeStartElement(wordNs, QStringLiteral("styles"));
    xml.writeStartElement(wordNs, QStringLiteral("docDefaults"));

    // Run defaults: 宋体 for every script at 21 half-points, Latin text tagged en-US and East Asian
    // text zh-CN.
    xml.writeStartElement(wordNs, QStringLiteral("rPrDefault"));
    xml.writeStartElement(wordNs, QStringLiteral("rPr"));
    writeFonts(xml, defaultFont);
    const QString halfPoints = QString::number(defaultHalfPoints);
    writeValue(xml, QStringLiteral("sz"), halfPoints);
    writeValue(xml, QStringLiteral("szCs"), halfPoints);
    xml.writeEmptyElement(wordNs, QStringLiteral("lang"));
    xml.writeAttribute(wordNs, QStringLiteral("val"), QStringLiteral("en-US"));
    xml.writeAttribute(wordNs, QStringLiteral("eastAsia"), QStringLiteral("zh-CN"));
    xml.writeEndElement(); // rPr
    xml.writeEndElement(); // rPrDefault

    xml.writeStartElement(wordNs, QStringLiteral("pPrDefault"));
    xml.writeStartElement(wordNs, QStringLiteral("pPr"));
    // No space after paragraphs and single lines, 240 being one line under the auto rule; a
    // paragraph whose rule is Single writes no spacing and keeps these.
    xml.writeEmptyElement(wordNs, QStringLiteral("spacing"));
    xml.writeAttribute(wordNs, QStringLiteral("after"), QStringLiteral("0"));
    xml.writeAttribute(wordNs, QStringLiteral("line"), QStringLiteral("240"));
    xml.writeAttribute(wordNs, QStringLiteral("lineRule"), QStringLiteral("auto"));
    xml.writeEndElement(); // pPr
    xml.writeEndElement(); // pPrDefault
    xml.writeEndElement(); // docDefaults

    // A Normal paragraph style marked as the default, used by every paragraph here since none
    // names a style.
    xml.writeStartElement(wordNs, QStringLiteral("style"));
    xml.writeAttribute(wordNs, QStringLiteral("type"), QStringLiteral("paragraph"));
    xml.writeAttribute(wordNs, QStringLiteral("default"), QStringLiteral("1"));
    xml.writeAttribute(wordNs, QStringLiteral("styleId"), QStringLiteral("Normal"));
    writeValue(xml, QStringLiteral("name"), QStringLiteral("Normal"));
    xml.writeEmptyElement(wordNs, QStringLiteral("qFormat"));
    xml.writeEndElement(); // style

    xml.writeEndElement(); // styles
    return part.finish();
}

// Tells a word processor without 宋体 what it is (SimSun, a serif face for
// Simplified Chinese), so that it can choose a fitting substitute.
QByteArray fontTableXml()
{
    PartWriter part;
    QXmlStreamWriter &xml = part.xml;
    xml.writeNamespace(wordNs, QStringLiteral("w"));
    xml.writeStartElement(wordNs, QStringLiteral("fonts"));
    xml.writeStartElement(wordNs, QStringLiteral("font"));
    // The entry is keyed by the same name styles.xml and the runs use, so the alternative name and
    // classification apply to it.
    xml.writeAttribute(wordNs, QStringLiteral("name"), defaultFont);
    writeValue(xml, QStringLiteral("altName"), QStringLiteral("SimSun"));
    writeValue(xml, QStringLiteral("panose1"), QStringLiteral("02010600030101010101"));
    writeValue(xml, QStringLiteral("charset"), QStringLiteral("86"));
    writeValue(xml, QStringLiteral("family"), QStringLiteral("roman"));
    writeValue(xml, QStringLiteral("pitch"), QStringLiteral("variable"));
    xml.writeEndElement(); // font
    xml.writeEndElement(); // fonts
    return part.finish();
}

// One entry of a .rels part: the id other parts refer to, the relationship type URI, and the
// target relative to the folder the .rels belongs to.
struct Relationship {
    QString id;
    QString type;
    QString target;
};

QByteArray relationshipsXml(const QList<Relationship> &relationships)
{
    PartWriter part;
    QXmlStreamWriter &xml = part.xml;
    // The relationships namespace is the default, so elements carry no prefix and the attributes
    // are unqualified.
    xml.writeDefaultNamespace(relationshipNs);
    xml.writeStartElement(relationshipNs, QStringLiteral("Relationships"));
    for (const Relationship &relationship : relationships) {
        xml.writeEmptyElement(relationshipNs, QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), relationship.id);
        xml.writeAttribute(QStringLiteral("Type"), relationship.type);
        xml.writeAttribute(QStringLiteral("Target"), relationship.target);
    }
    xml.writeEndElement();
    return part.finish();
}

QByteArray contentTypesXml()
{
    const QString ns = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
    PartWriter part;
    QXmlStreamWriter &xml = part.xml;
    xml.writeDefaultNamespace(ns);
    xml.writeStartElement(ns, QStringLiteral("Types"));
    // Defaults match parts by extension, which covers every picture and both .rels parts without
    // an entry each.
    const std::pair<const char *, const char *> defaults[] = {
        {"rels", "application/vnd.openxmlformats-package.relationships+xml"},
        {"xml", "application/xml"},
        {"png", "image/png"},
    };
    for (const auto &[extension, type] : defaults) {
        xml.writeEmptyElement(ns, QStringLiteral("Default"));
        xml.writeAttribute(QStringLiteral("Extension"), QString::fromLatin1(extension));
        xml.writeAttribute(QStringLiteral("ContentType"), QString::fromLatin1(type));
    }
    // Overrides give each XML part its specific type, which the generic xml default would not; the
    // names must match the part names docxParts uses, with a leading slash.
    const std::pair<const char *, const char *> overrides[] = {
        {"/word/document.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
        {"/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
        {"/word/fontTable.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml"},
        {"/word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
        {"/word/header1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"},
        {"/word/footer1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"},
        {"/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"},
        {"/docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
    };
    for (const auto &[name, type] : overrides) {
        xml.writeEmptyElement(ns, QStringLiteral("Override"));
        xml.writeAttribute(QStringLiteral("PartName"), QString::fromLatin1(name));
        xml.writeAttribute(QStringLiteral("ContentType"), QString::fromLatin1(type));
    }
    xml.writeEndElement();
    return part.finish();
}

QByteArray corePropertiesXml(const QString &title, const QDateTime &written)
{
    const QString cp = QStringLiteral(
        "http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString dcterms = QStringLiteral("http://purl.org/dc/terms/");
    const QString xsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
    PartWriter part;
    QXmlStreamWriter &xml = part.xml;
    xml.writeNamespace(cp, QStringLiteral("cp"));
    xml.writeNamespace(dc, QStringLiteral("dc"));
    xml.writeNamespace(dcterms, QStringLiteral("dcterms"));
    xml.writeNamespace(xsi, QStringLiteral("xsi"));
    xml.writeStartElement(cp, QStringLiteral("coreProperties"));
    // The title is cleaned of characters XML cannot hold; the header gets the same cleaned title.
    xml.writeTextElement(dc, QStringLiteral("title"), xmlSafe(title));
    xml.writeTextElement(dc, QStringLiteral("creator"), programName());
    xml.writeTextElement(cp, QStringLiteral("lastModifiedBy"), programName());
    // Converted to UTC first, so ISODate writes the time with a trailing Z; created and modified
    // get the same moment.
    const QString stamp = written.toUTC().toString(Qt::ISODate);
    for (const char *element : {"created", "modified"}) {
        xml.writeStartElement(dcterms, QString::fromLatin1(element));
        // Marks the text as a W3CDTF date, the form these two elements are declared with.
        xml.writeAttribute(xsi, QStringLiteral("type"), QStringLiteral("dcterms:W3CDTF"));
        xml.writeCharacters(stamp);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    return part.finish();
}

// The program that wrote the document and its version (AppVersion reads
// "major.minor", the minor with four digits).
QByteArray appPropertiesXml()
{
    const QString ns = QStringLiteral(
        "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties");
    PartWriter part;
    QXmlStreamWriter &xml = part.xml;
    xml.writeDefaultNamespace(ns);
    xml.writeStartElement(ns, QStringLiteral("Properties"));
    xml.writeTextElement(ns, QStringLiteral("Application"), programName());
    // The version macro is split on dots; a missing major or minor reads 0, and the minor is
    // left-padded with zeros to four digits, so minor 12 gives 0012.
    const QStringList version = QStringLiteral(VANTOREL_VERSION).split(u'.');
    xml.writeTextElement(ns, QStringLiteral("AppVersion"),
                         version.value(0, QStringLiteral("0")) + u'.'
                             + version.value(1, QStringLiteral("0")).rightJustified(4, u'0'));
    xml.writeEndElement();
    return part.finish();
}

// How a word processor treats the document as a whole: as a current
// document, not in compatibility mode; tab stops every two Chinese characters
// at 10.5 pt (420 twentieths); full-width punctuation compressed; Chinese
// text in the theme's Simplified Chinese fonts.
QByteArray settingsXml()
{
    PartWriter part;
    QXmlStreamWriter &xml = part.xml;
    xml.writeNamespace(wordNs, QStringLiteral("w"));
    xml.writeStartElement(wordNs, QStringLiteral("settings"));
    // Tab stops every 420 twentieths, 21 points.
    writeValue(xml, QStringLiteral("defaultTabStop"), QStringLiteral("420"));
    writeValue(xml, QStringLiteral("characterSpacingControl"), QStringLiteral("compressPunctuation"));
    xml.writeStartElement(wordNs, QStringLiteral("compat"));
    // The compatibility-mode setting lives in the compat element under the uri given.
    xml.writeEmptyElement(wordNs, QStringLiteral("compatSetting"));
    xml.writeAttribute(wordNs, QStringLiteral("name"), QStringLiteral("compatibilityMode"));
    xml.writeAttribute(wordNs, QStringLiteral("uri"),
                       QStringLiteral("http://schemas.microsoft.com/office/word"));
    xml.writeAttribute(wordNs, QStringLiteral("val"), QStringLiteral("15"));
    xml.writeEndElement(); // compat
    xml.writeEmptyElement(wordNs, QStringLiteral("themeFontLang"));
    xml.writeAttribute(wordNs, QStringLiteral("val"), QStringLiteral("en-US"));
    xml.writeAttribute(wordNs, QStringLiteral("eastAsia"), QStringLiteral("zh-CN"));
    xml.writeEndElement(); // settings
    return part.finish();
}

// A centred 9 pt (小五) paragraph in the report font.
void startMarginParagraph(QXmlStreamWriter &xml, bool ruleBelow)
{
    // Leaves w:p open for the caller's runs; the caller closes it.
    xml.writeStartElement(wordNs, QStringLiteral("p"));
    xml.writeStartElement(wordNs, QStringLiteral("pPr"));
    if (ruleBelow) {
        xml.writeStartElement(wordNs, QStringLiteral("pBdr"));
        xml.writeEmptyElement(wordNs, QStringLiteral("bottom"));
        xml.writeAttribute(wordNs, QStringLiteral("val"), QStringLiteral("single"));
        // A bottom border of sz 6, three quarters of a point, one point below the text.
        xml.writeAttribute(wordNs, QStringLiteral("sz"), QStringLiteral("6"));
        xml.writeAttribute(wordNs, QStringLiteral("space"), QStringLiteral("1"));
        xml.writeAttribute(wordNs, QStringLiteral("color"), QStringLiteral("auto"));
        xml.writeEndElement(); // pBdr
    }
    // The size and font of the margin text come from writeMarginRun, not from this paragraph's
    // mark.
    writeValue(xml, QStringLiteral("jc"), QStringLiteral("center"));
    xml.writeEndElement(); // pPr
}

void writeMarginRun(QXmlStreamWriter &xml, const QString &text)
{
    xml.writeStartElement(wordNs, QStringLiteral("r"));
    // Only the font and the size are set; bold and colour stay at the defaults.
    CharFormat format;
    format.fontName = defaultFont;
    format.size = 9;
    writeCharFormat(xml, format);
    // The text goes in as given, so callers pass cleaned text: headerXml passes xmlSafe(title),
    // the footer fixed strings.
    writeRunText(xml, text);
    xml.writeEndElement();
}

// A field such as PAGE, which the word processor keeps up to date; `shown`
// stands until it does.
void writeField(QXmlStreamWriter &xml, const QString &instruction, const QString &shown)
{
    // A field is built from runs: begin, the instruction, separate, the shown result, end; the
    // result sits between separate and end, which marks it as the part to replace.
    const auto fieldChar = [&](const char *type) {
        xml.writeStartElement(wordNs, QStringLiteral("r"));
        xml.writeEmptyElement(wordNs, QStringLiteral("fldChar"));
        xml.writeAttribute(wordNs, QStringLiteral("fldCharType"), QString::fromLatin1(type));
        xml.writeEndElement();
    };
    fieldChar("begin");
    xml.writeStartElement(wordNs, QStringLiteral("r"));
    xml.writeStartElement(wordNs, QStringLiteral("instrText"));
    xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    // The instruction is padded with a space on each side within w:instrText.
    xml.writeCharacters(u' ' + instruction + u' ');
    xml.writeEndElement();
    xml.writeEndElement();
    fieldChar("separate");
    writeMarginRun(xml, shown);
    fieldChar("end");
}

// The page header: the report's title over a rule.
QByteArray headerXml(const QString &title)
{
    PartWriter part;
    QXmlStreamWriter &xml = part.xml;
    xml.writeNamespace(wordNs, QStringLiteral("w"));
    xml.writeStartElement(wordNs, QStringLiteral("hdr"));
    startMarginParagraph(xml, true);
    writeMarginRun(xml, xmlSafe(title));
    xml.writeEndElement(); // p
    xml.writeEndElement(); // hdr
    return part.finish();
}

// The page footer: "第 X 页 共 Y 页" from the page number and page count fields.
QByteArray footerXml()
{
    PartWriter part;
    QXmlStreamWriter &xml = part.xml;
    xml.writeNamespace(wordNs, QStringLiteral("w"));
    xml.writeStartElement(wordNs, QStringLiteral("ftr"));
    startMarginParagraph(xml, false);
    writeMarginRun(xml, QStringLiteral("第 "));
    // Both fields show 1 until the word processor works out the page number and page count.
    writeField(xml, QStringLiteral("PAGE"), QStringLiteral("1"));
    writeMarginRun(xml, QStringLiteral(" 页 共 "));
    writeField(xml, QStringLiteral("NUMPAGES"), QStringLiteral("1"));
    writeMarginRun(xml, QStringLiteral(" 页"));
    xml.writeEndElement(); // p
    xml.writeEndElement(); // ftr
    return part.finish();
}

} // namespace

QList<DocxPart> docxParts(const Document &document, const QString &title, const QDateTime &written)
{
    // Type URIs are formed by appending the relationship's name to one of these two prefixes.
    const QString officeRelationships = QStringLiteral(
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
    const QString packageRelationships = QStringLiteral(
        "http://schemas.openxmlformats.org/package/2006/relationships/metadata/");
    // Each .rels part has its own ids, so these rId1 to rId3 do not clash with the package-level
    // ones in _rels/.rels.
    QList<Relationship> documentRelationships{
        {QStringLiteral("rId1"), officeRelationships + QStringLiteral("styles"), QStringLiteral("styles.xml")},
        {QStringLiteral("rId2"), officeRelationships + QStringLiteral("fontTable"),
         QStringLiteral("fontTable.xml")},
        {QStringLiteral("rId3"), officeRelationships + QStringLiteral("settings"),
         QStringLiteral("settings.xml")},
        {headerId, officeRelationships + QStringLiteral("header"), QStringLiteral("header1.xml")},
        {footerId, officeRelationships + QStringLiteral("footer"), QStringLiteral("footer1.xml")},
    };
    QList<DocxPart> pictureParts;
    // Walks the paragraphs in list order as documentXml does, so picture k here is the k-th
    // picture writeParagraph numbers; paragraphs without a picture do not advance the count.
    for (const Paragraph &paragraph : document.paragraphs()) {
        if (!paragraph.picture)
            continue;
        const int index = int(pictureParts.size());
        documentRelationships.append(
            {pictureId(index), officeRelationships + QStringLiteral("image"), pictureTarget(index)});
        // The part name carries the "word/" prefix that the relationship target leaves out; the
        // bytes are the picture's PNG as it stands.
        pictureParts.append({QStringLiteral("word/") + pictureTarget(index), paragraph.picture->png});
    }
    // The XML parts in a fixed order, with the picture parts after them in document order.
    return QList<DocxPart>{
               {QStringLiteral("[Content_Types].xml"), contentTypesXml()},
               {QStringLiteral("_rels/.rels"),
                relationshipsXml({
                    {QStringLiteral("rId1"), officeRelationships + QStringLiteral("officeDocument"),
                     QStringLiteral("word/document.xml")},
                    {QStringLiteral("rId2"), packageRelationships + QStringLiteral("core-properties"),
                     QStringLiteral("docProps/core.xml")},
                    {QStringLiteral("rId3"), officeRelationships + QStringLiteral("extended-properties"),
                     QStringLiteral("docProps/app.xml")},
                })},
               {QStringLiteral("docProps/core.xml"), corePropertiesXml(title, written)},
               {QStringLiteral("docProps/app.xml"), appPropertiesXml()},
               {QStringLiteral("word/_rels/document.xml.rels"), relationshipsXml(documentRelationships)},
               {QStringLiteral("word/styles.xml"), stylesXml()},
               {QStringLiteral("word/fontTable.xml"), fontTableXml()},
               {QStringLiteral("word/settings.xml"), settingsXml()},
               {QStringLiteral("word/header1.xml"), headerXml(title)},
               {QStringLiteral("word/footer1.xml"), footerXml()},
               {QStringLiteral("word/document.xml"), documentXml(document)},
           }
           + pictureParts;
}

} // namespace vantorel
