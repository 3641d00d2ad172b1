#pragma once
// The document a report builds, held the way a word processor holds it:
// paragraphs of formatted runs, each paragraph closed by its own mark.
//
// Positions count characters from 0 over the whole document; every paragraph
// mark counts as one character, and so does a line break inside a paragraph.
// A new document has one empty paragraph, whose mark is the document's last
// character; text always goes in before that mark.
//
// The rules a report relies on, each kept in one place below:
// - inserted text takes the paragraph format of the paragraph it goes into
//   and the character format of the text before it in that paragraph, or,
//   at the start of a paragraph, of the paragraph's own mark;
// - a paragraph mark in the text splits the paragraph: the part before it
//   becomes a new paragraph with a copy of the paragraph format;
// - a format step over a range covers every character of it, marks included,
//   and every paragraph it touches; over an empty range it acts on the
//   paragraph at that point, and so on the text that goes in there later.
//
// As in a word processor, being part of a table is a property of the
// paragraph: adjacent paragraphs with the same kept-block number form one
// block that no page break splits (a table row that cannot split), and a
// paragraph split from one stays in its block. A table of the document's own
// works the same way: a paragraph names its table, row and column, every
// paragraph of a cell names the same place, and the table's column widths are
// kept by the document under its number.
//
// A picture belongs to a paragraph of its own and stands before its text; it
// counts no character, so positions are the same with or without it.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

namespace vantorel {

// A text colour as red, green and blue, 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb black = 0x000000;

// An unset member means the document's default for it.
struct CharFormat {
    std::optional<QString> fontName;
    std::optional<float> size; // points
    std::optional<bool> bold;
    std::optional<Rgb> colour;

    friend bool operator==(const CharFormat &, const CharFormat &) = default;
};

enum class Alignment { Left = 0, Centre = 1 };

enum class LineRule {
    Single,   // the document's default: one line
    Multiple, // lineSpacing ÷ 12 lines
    Exact,    // exactly lineSpacing points
};

// The place of a paragraph in a table: table numbers start at 1 (see
// Document::addTable), rows and columns at 0.
struct TableCell {
    int table = 0;
    int row = 0;
    int column = 0;

    friend bool operator==(const TableCell &, const TableCell &) = default;
};

// How a table is laid out: its columns' widths in points, how many rows at
// its top are header rows (repeated at the top of each page it runs over),
// and whether its cells are ruled. Its rows never split across pages.
struct TableLayout {
    QList<float> columnWidths;
    int headerRows = 1;
    bool ruled = true;

    friend bool operator==(const TableLayout &, const TableLayout &) = default;
};

// A picture as PNG bytes, shown width × height points, with the words a
// reader without the picture gets instead.
struct DocumentPicture {
    QByteArray png;
    float width = 0;
    float height = 0;
    QString description;

    friend bool operator==(const DocumentPicture &, const DocumentPicture &) = default;
};

struct ParagraphFormat {
    std::optional<Alignment> alignment;
    LineRule lineRule = LineRule::Single;
    float lineSpacing = 12; // points
    // On the same page as the paragraph after it (headings, lines of a group).
    bool keepWithNext = false;
    // 0: in the flow of the page. Otherwise the number of the kept block the
    // paragraph belongs to; only equality between neighbours matters.
    int keptBlock = 0;
    // Not in a table; otherwise the cell the paragraph stands in.
    std::optional<TableCell> cell;

    // A spacing given without a rule keeps an exact rule in force and
    // otherwise counts in lines of 12 points, as a word processor reads a
    // bare spacing value.
    void setLineSpacing(float points, std::optional<LineRule> rule);

    friend bool operator==(const ParagraphFormat &, const ParagraphFormat &) = default;
};

// Text of a run may hold '\n' (a line break inside the paragraph) and '\t'.
struct Run {
    QString text;
    CharFormat format;

    friend bool operator==(const Run &, const Run &) = default;
};

struct Paragraph {
    QList<Run> runs; // adjacent runs always differ in format
    CharFormat markFormat;
    ParagraphFormat format;
    std::optional<DocumentPicture> picture; // before the text; kept by the first part of a split

    QString text() const;
    qsizetype textLength() const;
};

class Document
{
public:
    Document();

    const QList<Paragraph> &paragraphs() const { return paragraphList; }
    // Characters including every paragraph mark.
    qsizetype length() const;

    // Inserts text at pos (at most length() - 1, before the last mark) and
    // returns how many characters went in. A carriage return, alone, is a
    // paragraph mark; a carriage return with a line feed, a lone line feed
    // and a vertical tab are line breaks.
    qsizetype insert(qsizetype pos, QStringView text);

    void formatCharacters(qsizetype start, qsizetype end, const std::function<void(CharFormat &)> &change);
    void formatParagraphs(qsizetype start, qsizetype end, const std::function<void(ParagraphFormat &)> &change);
    // Puts the paragraphs formatParagraphs(start, end) would touch into one
    // new kept block, numbered one above the highest number in the document,
    // so that it never joins a block next to it.
    void keepTogether(qsizetype start, qsizetype end);

    // Puts the picture into the paragraph at the end of the document (the one
    // text goes into) and closes that paragraph, so what follows starts a new one.
    void appendPicture(const DocumentPicture &picture);

    // Keeps a table's layout and returns its number, for the cells of its
    // paragraphs (see TableCell).
    int addTable(const TableLayout &layout);
    // The layout of table `number`, if the document has one.
    const TableLayout *table(int number) const;

private:
    struct Place {
        qsizetype paragraph;
        qsizetype offset; // within the paragraph's text; textLength() is its mark
    };
    Place locate(qsizetype pos) const;
    CharFormat formatBefore(Place place) const;
    void insertText(Place place, const QString &text, const CharFormat &format);
    void splitParagraph(Place place, const CharFormat &markFormat);
    void formatText(Paragraph &paragraph, qsizetype from, qsizetype to,
                    const std::function<void(CharFormat &)> &change);

    QList<Paragraph> paragraphList;
    QList<TableLayout> tableList;
};

} // namespace vantorel
