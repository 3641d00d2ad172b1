#pragma once
// What both calculation reports are made of: blocks of paragraphs, each
// written in one format, and the opening they share (title, project lines
// with the date, references). A block's paragraphs go in at the end of the
// document first and its format then covers the whole block, marks included,
// so a report is a list of (lines, format). A paragraph that holds a carriage
// return alone becomes two; a carriage return with a line feed starts a new
// line inside the paragraph (core/report/documentmodel.h).

#include "core/report/documentmodel.h"
#include "core/report/projectdetails.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantorel {

// The look of one block; every report text is bold and black. A block with
// no paragraphs formats the paragraph the next block goes into.
struct BlockFormat {
    std::optional<QString> font; // none: the name in force stays
    float size = 11;             // points
    bool bold = true;
    std::optional<Alignment> alignment; // none: as the paragraphs have it
    std::optional<float> lineSpacing;   // points; none: as the paragraphs have it
    std::optional<LineRule> rule;       // of lineSpacing; none: a bare spacing
    bool keepWithNext = false;          // every paragraph on the page of the next (headings)
};

// The report font, "宋体".
QString reportFont();

// A report is Chinese whatever the system's locale: its numbers take the
// Chinese (China) form, with a point for decimals.
QLocale reportLocale();

// The date a report prints: the Chinese short form, such as "2026/5/20".
QString reportDateText(QDate date);

// A heading such as "【计算过程】：": 13 pt 宋体, left, lineSpacing points
// with no rule (read in lines of 12 points unless an exact rule is in force).
BlockFormat headingFormat(float lineSpacing);

// Report text at 11 pt, left, exactly `points` apart; with no font the name
// in force stays.
BlockFormat textFormat(float points, std::optional<QString> font = std::nullopt);

// Appends `paragraphs` and formats them as one block.
void writeBlock(Document &document, const QStringList &paragraphs, const BlockFormat &format);

// Lines that belong together, such as a step's heading and its formula
// lines: none of them ends a page, except the group's last.
using ParagraphGroup = QStringList;

// Appends the groups one after the other and formats them as one block.
void writeBlock(Document &document, const QList<ParagraphGroup> &groups, const BlockFormat &format);

// The calculation's last group in `format`, then the lines to sign at the
// end of a calculation book: 计算, 校对, 审核 and 日期, each with a line to
// sign on, the project's 计算, 校对 and 审核 names printed on theirs. Both go
// into one kept block, so the signatures never stand alone on a page: where
// they do not fit, the last group moves with them.
void writeSignOff(Document &document, const ParagraphGroup &lastGroup, const BlockFormat &format,
                  const ProjectDetails &project = {});

// The width of the text on the report's page (A4 less its side margins), in
// points: the most a table or picture may take.
float reportTextWidth();

// A ruled table of report text: its caption above (none when empty), then
// rows[0] as the header row, bold, repeated at the top of each page the table
// runs over, then the other rows. A cell text may hold '\n' for a line break.
// Rows never split across pages; the first column is left-aligned, the others
// centred. Column widths in points, summing to at most reportTextWidth().
struct ReportTable {
    QString title;
    QList<float> columnWidths;
    QList<QStringList> rows;
    float size = 10.5f; // points (五号)
};

void writeTable(Document &document, const ReportTable &table);

// A picture centred on a line of its own, with its caption under it (none
// when empty), both kept on one page.
void writeFigure(Document &document, const DocumentPicture &picture, const QString &caption);

// A new document with the opening both reports share: a centred empty line,
// the title in 18 pt 宋体 and an empty line, the project lines
// (projectLines()) and the date line, the references heading, then the three references in `references`,
// each block followed by an empty line. Every paragraph written after it
// starts centred unless its block sets an alignment.
Document reportOpening(const QString &title, const QString &dateText, const BlockFormat &references,
                       const ProjectDetails &project = {});

} // namespace vantorel
