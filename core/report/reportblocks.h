#pragma once
// What both calculation reports are made of: blocks of paragraphs, each
// written in one format, and the opening they share (title, project lines
// with the date, references). A block's text goes in first and its format
// then covers the whole block, so a report is a list of (lines, format).

#include "core/report/documentwriter.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vantorel {

// The look of one block; every report text is bold and black.
struct BlockFormat {
    std::optional<QString> font;         // none: the name in force stays
    float size = 11;                     // points
    bool bold = true;
    std::optional<Alignment> alignment;  // none: as the paragraphs have it
    std::optional<float> lineSpacing;    // points; none: as the paragraphs have it
    std::optional<LineRule> rule;        // of lineSpacing; none: a bare spacing
};

// The report font, "宋体".
QString reportFont();

// A heading such as "【计算过程】：": 13 pt 宋体, left, lineSpacing points
// with no rule (read in lines of 12 points unless an exact rule is in force).
BlockFormat headingFormat(float lineSpacing);

// Report text at 11 pt, left, exactly `points` apart; with no font the name
// in force stays.
BlockFormat textFormat(float points, std::optional<QString> font = std::nullopt);

// Appends `paragraphs`, formats them as one block, and starts the next block
// after them.
void writeBlock(DocumentWriter &writer, const QStringList &paragraphs, const BlockFormat &format);

// Opens the document and writes the opening both reports share: a centred
// empty line, the title in 18 pt 宋体 and an empty line, the project, author
// and date lines, the references heading, then the three references in
// `references`, each block followed by an empty line.
void writeReportOpening(DocumentWriter &writer, const QString &title, const QString &dateText,
                        const BlockFormat &references);

} // namespace vantorel
