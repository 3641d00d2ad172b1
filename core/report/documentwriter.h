#pragma once
// The layer both calculation reports write through. A report is a fixed
// sequence of these operations: blocks of appended paragraphs, each followed
// by its format step (font, alignment, line spacing) and an advance, so the
// formatting always comes after the text and covers the whole block
// (core/report/reportblocks.h writes such a block in one call).
//
// The document lives in memory (core/report/documentmodel.h); writing it to a
// file is a separate step (core/report/docx/docxfile.h). Before open, every
// operation does nothing, as when no word processor could be started.

#include "core/report/documentmodel.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vantorel {

// The current block: from its start to the end of the text appended since
// the last advance.
struct ReportRange {
    qsizetype start = 0;
    qsizetype end = 0;
};

class DocumentWriter
{
public:
    // A new blank document with the empty block at position 0, then show.
    void open();
    // The document is to be shown to the user once written.
    void show();
    // text and a paragraph mark go in at the end of the block, which grows to
    // cover them. A carriage return with a line feed inside text starts a new
    // line in the same paragraph.
    void appendParagraph(QStringView text);
    // Character format of the whole block; with no name the name in force
    // stays. colorIndex 1 is black.
    void setFont(const std::optional<QString> &name, float size, bool bold, int colorIndex);
    // Alignment of every paragraph the block touches.
    void setAlignment(Alignment alignment);
    // Line spacing of every paragraph the block touches: with the rule given
    // (LineRule::Exact), exactly that many points.
    void setLineSpacing(float points, std::optional<LineRule> rule = std::nullopt);
    // Every paragraph from position `from` (which may lie before the block, to
    // keep the last paragraph written with what follows) to the end of the
    // block stays on the page of the paragraph after it.
    void keepWithNext(qsizetype from);
    // The block start moves to its end; later text goes after all so far.
    void advance();

    bool isOpen() const { return m_document.has_value(); }
    bool isShown() const { return m_shown; }
    ReportRange range() const { return m_range; }
    // The document written so far; an empty document before open.
    const Document &document() const;

private:
    std::optional<Document> m_document;
    ReportRange m_range;
    bool m_shown = false;
};

} // namespace vantorel
