/*
 * Keeps an optional Document and the current block range, and turns each report operation into an
 * insert or a format step over that range. appendParagraph grows m_range.end by the count insert
 * reports, so the range always ends right after the last mark written. The format steps then act
 * on start..end, and advance moves start up to end for the next block. While no document is open,
 * every operation except advance returns without touching anything.
 */
#include "core/report/documentwriter.h"

namespace vantorel {

void DocumentWriter::open()
{
    // emplace destroys any document already held and builds a fresh one, so a second open discards
    // what was written; the range goes back to 0..0 to match the new document's single empty
    // paragraph.
    m_document.emplace();
    m_range = {};
    show();
}

void DocumentWriter::show()
{
    if (m_document)
        m_shown = true;
}

void DocumentWriter::appendParagraph(QStringView text)
{
    if (!m_document)
        return;
    // Text, then its mark, go in at the block end, and each returned count is added so end stays
    // after both; appending "ab" at 0 gives 2, then 1 for the mark, so end becomes 3.
    m_range.end += m_document->insert(m_range.end, text);
    m_range.end += m_document->insert(m_range.end, u"\r");
}

void DocumentWriter::setFont(const std::optional<QString> &name, float size, bool bold,
                             int colorIndex)
{
    if (!m_document)
        return;
    // The change runs on the format of every character in the block, marks included; an absent
    // name leaves the font name in force, while size and bold always replace it.
    m_document->formatCharacters(m_range.start, m_range.end, [&](CharFormat &format) {
        if (name)
            format.fontName = *name;
        format.size = size;
        format.bold = bold;
        format.colorIndex = colorIndex;
    });
}

void DocumentWriter::setAlignment(Alignment alignment)
{
    if (!m_document)
        return;
    m_document->formatParagraphs(m_range.start, m_range.end, [&](ParagraphFormat &format) {
        format.alignment = alignment;
    });
}

void DocumentWriter::setLineSpacing(float points, std::optional<LineRule> rule)
{
    if (!m_document)
        return;
    m_document->formatParagraphs(m_range.start, m_range.end, [&](ParagraphFormat &format) {
        format.setLineSpacing(points, rule);
    });
}

void DocumentWriter::keepWithNext(qsizetype from)
{
    // An empty or backward range is skipped, since formatParagraphs over an empty range would act
    // on the paragraph at that point and on the text that goes in there later.
    if (!m_document || from >= m_range.end)
        return;
    m_document->formatParagraphs(from, m_range.end, [](ParagraphFormat &format) {
        format.keepWithNext = true;
    });
}

void DocumentWriter::advance()
{
    m_range.start = m_range.end;
}

const Document &DocumentWriter::document() const
{
    // A function-local static gives callers a reference that stays valid before open and outlives
    // any call.
    static const Document empty;
    return m_document ? *m_document : empty;
}

} // namespace vantorel
