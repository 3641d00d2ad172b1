/*
 * Holds a rich-text document as a list of paragraphs, each made of runs of text that share a
 * CharFormat, plus a mark format for the paragraph end, a paragraph format, an optional picture
 * and a separate table list. Document positions count characters across all paragraphs, and each
 * paragraph end takes one position; length() and locate() translate between the two schemes. Every
 * run edit first cuts the runs at the edit's bounds with splitRunsAt, then changes them, then
 * calls mergeRuns so that no empty run remains and no two neighbours share a format. In insert, a
 * lone '\r' breaks the paragraph, while '\n', '\v' and CRLF become a '\n' inside it.
 */
#include "core/report/documentmodel.h"

#include <algorithm>
#include <utility>

namespace vantorel {
namespace {

// Makes a run boundary fall at offset and returns the index of the run that
// starts there (runs.size() at the end of the text).
qsizetype splitRunsAt(QList<Run> &runs, qsizetype offset)
{
    // Example: runs "abc", "de" and offset 4 split "de" into "d" and "e" and return 2. Offset 3
    // returns 1 with no split.
    qsizetype at = 0;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        if (offset == at)
            return i;
        const qsizetype length = runs[i].text.size();
        if (offset < at + length) {
            Run tail{runs[i].text.mid(offset - at), runs[i].format};
            runs[i].text.truncate(offset - at);
            runs.insert(i + 1, std::move(tail));
            return i + 1;
        }
        at += length;
    }
    return runs.size();
}

void mergeRuns(QList<Run> &runs)
{
    // Empty runs are removed first so that equal formats on either side of one still merge. The
    // index only advances when no merge happens, so three equal runs collapse into one.
    runs.removeIf([](const Run &run) { return run.text.isEmpty(); });
    for (qsizetype i = 1; i < runs.size();) {
        if (runs[i].format == runs[i - 1].format) {
            runs[i - 1].text += runs[i].text;
            runs.removeAt(i);
        } else {
            ++i;
        }
    }
}

} // namespace

void ParagraphFormat::setLineSpacing(float points, std::optional<LineRule> rule)
{
    // Without a rule, Exact is kept and any other rule becomes Multiple.
    if (rule)
        lineRule = *rule;
    else if (lineRule != LineRule::Exact)
        lineRule = LineRule::Multiple;
    lineSpacing = points;
}

QString Paragraph::text() const
{
    QString text;
    for (const Run &run : runs)
        text += run.text;
    return text;
}

qsizetype Paragraph::textLength() const
{
    qsizetype length = 0;
    for (const Run &run : runs)
        length += run.text.size();
    return length;
}

// Starting with one empty paragraph means locate() and appendPicture() always find a last
// paragraph.
Document::Document() : paragraphList(1) {}

qsizetype Document::length() const
{
    qsizetype length = 0;
    for (const Paragraph &paragraph : paragraphList)
        length += paragraph.textLength() + 1;
    return length;
}

Document::Place Document::locate(qsizetype pos) const
{
    qsizetype at = 0;
    for (qsizetype i = 0; i < paragraphList.size(); ++i) {
        const qsizetype length = paragraphList[i].textLength();
        // A position on a paragraph's end maps to offset = its text length. Example: for "ab" and
        // "c", 2 maps to {0, 2}, 3 to {1, 0} and 4 to {1, 1}. A negative position maps to offset
        // 0; a position past the end maps to the last paragraph's end.
        if (pos <= at + length)
            return {i, std::max<qsizetype>(pos - at, 0)};
        at += length + 1;
    }
    const qsizetype last = paragraphList.size() - 1;
    return {last, paragraphList[last].textLength()};
}

CharFormat Document::formatBefore(Place place) const
{
    const Paragraph &paragraph = paragraphList[place.paragraph];
    qsizetype at = 0;
    for (const Run &run : paragraph.runs) {
        at += run.text.size();
        // The format comes from the run that holds the character just before the place. At offset
        // 0, or in a paragraph with no runs, the mark format is used.
        if (place.offset <= at && place.offset > 0)
            return run.format;
    }
    return paragraph.markFormat;
}

void Document::insertText(Place place, const QString &text, const CharFormat &format)
{
    if (text.isEmpty())
        return;
    QList<Run> &runs = paragraphList[place.paragraph].runs;
    runs.insert(splitRunsAt(runs, place.offset), Run{text, format});
    mergeRuns(runs);
}

void Document::splitParagraph(Place place, const CharFormat &markFormat)
{
    // The existing paragraph becomes the tail after the cut and keeps its mark format. The new
    // head goes before it, copies the paragraph format, takes the given mark format and takes the
    // picture.
    Paragraph &tail = paragraphList[place.paragraph];
    Paragraph head;
    head.format = tail.format;
    head.markFormat = markFormat;
    const qsizetype cut = splitRunsAt(tail.runs, place.offset);
    head.runs = tail.runs.first(cut);
    tail.runs.remove(0, cut);
    head.picture = std::exchange(tail.picture, std::nullopt);
    paragraphList.insert(place.paragraph, std::move(head));
}

qsizetype Document::insert(qsizetype pos, QStringView text)
{
    // Clamping to length() − 1 keeps the place at or before the last paragraph end. Every inserted
    // character gets the one format read here.
    Place place = locate(std::clamp<qsizetype>(pos, 0, length() - 1));
    const CharFormat format = formatBefore(place);
    qsizetype inserted = 0;
    QString pending;
    const auto flush = [&] {
        insertText(place, pending, format);
        place.offset += pending.size();
        inserted += pending.size();
        pending.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            pending += u'\n';
            ++i;
        } else if (c == u'\r') {
            // Pending text is flushed first so that it lands before the cut.
            flush();
            splitParagraph(place, format);
            place = {place.paragraph + 1, 0};
            // Each paragraph break counts as one position, and so does a CRLF.
            ++inserted;
        } else if (c == u'\n' || c == u'\v') {
            pending += u'\n';
        } else {
            pending += c;
        }
    }
    flush();
    return inserted;
}

void Document::formatText(Paragraph &paragraph, qsizetype from, qsizetype to,
                          const std::function<void(CharFormat &)> &change)
{
    if (from >= to)
        return;
    const qsizetype first = splitRunsAt(paragraph.runs, from);
    // The second split only inserts at or after index first, so first stays valid.
    const qsizetype last = splitRunsAt(paragraph.runs, to);
    for (qsizetype i = first; i < last; ++i)
        change(paragraph.runs[i].format);
    mergeRuns(paragraph.runs);
}

void Document::formatCharacters(qsizetype start, qsizetype end, const std::function<void(CharFormat &)> &change)
{
    start = std::clamp<qsizetype>(start, 0, length() - 1);
    // An end of length() lets the range cover the last paragraph's mark.
    end = std::clamp<qsizetype>(end, start, length());
    if (start == end) {
        // An empty range changes only the mark format of the paragraph that holds start.
        change(paragraphList[locate(start).paragraph].markFormat);
        return;
    }
    qsizetype at = 0;
    for (Paragraph &paragraph : paragraphList) {
        const qsizetype length = paragraph.textLength();
        const qsizetype from = std::max(start, at) - at;
        // Offsets here are local to the paragraph, and offset length is the mark itself.
        const qsizetype to = std::min(end, at + length + 1) - at;
        if (from < to) {
            formatText(paragraph, from, std::min(to, length), change);
            if (to > length)
                change(paragraph.markFormat);
        }
        at += length + 1;
        if (at >= end)
            break;
    }
}

void Document::formatParagraphs(qsizetype start, qsizetype end,
                                const std::function<void(ParagraphFormat &)> &change)
{
    start = std::clamp<qsizetype>(start, 0, length() - 1);
    end = std::clamp<qsizetype>(end, start, length());
    const qsizetype first = locate(start).paragraph;
    // Using end − 1 means a range that ends exactly at a paragraph's start leaves that paragraph
    // out.
    const qsizetype last = start == end ? first : locate(end - 1).paragraph;
    for (qsizetype i = first; i <= last; ++i)
        change(paragraphList[i].format);
}

void Document::keepTogether(qsizetype start, qsizetype end)
{
    int highest = 0;
    for (const Paragraph &paragraph : paragraphList)
        highest = std::max(highest, paragraph.format.keptBlock);
    // One above any number in use, so this range forms its own kept block.
    formatParagraphs(start, end, [&](ParagraphFormat &format) { format.keptBlock = highest + 1; });
}

void Document::appendPicture(const DocumentPicture &picture)
{
    paragraphList.last().picture = picture;
    // The paragraph break moves the picture to the head paragraph, which holds the old last text,
    // and leaves an empty last paragraph.
    insert(length() - 1, u"\r");
}

int Document::addTable(const TableLayout &layout)
{
    tableList.append(layout);
    // Table numbers start at 1; table() accepts 1 to size() and returns null otherwise.
    return int(tableList.size());
}

const TableLayout *Document::table(int number) const
{
    return number >= 1 && number <= tableList.size() ? &tableList[number - 1] : nullptr;
}

} // namespace vantorel
