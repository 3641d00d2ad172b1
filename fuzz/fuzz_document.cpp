// The document model under arbitrary sequences of insertions and format
// steps, against a plain shadow: one string with '\r' for each paragraph
// mark, one character format per character and one paragraph format per
// paragraph, kept by the rules the model's header states. After every step
// the model must hold exactly the shadow's text and formats (kept blocks
// included), its length must count every character and mark, and its runs
// must be non-empty, free of marks and differ in format from their
// neighbours.
// Input: operation bytes, then 0x1F and the texts to insert, separated by 0x1F.
#include "core/report/documentmodel.h"
#include "fuzzsupport.h"

#include <algorithm>

using namespace vantorel;

namespace {

// Starts as one empty paragraph: a lone '\r' with one format for its mark and one paragraph
// format, so text, formats and marks line up one for one.
struct Shadow {
    QString text = QStringLiteral("\r");
    QList<CharFormat> formats = QList<CharFormat>(1);
    QList<ParagraphFormat> paragraphs = QList<ParagraphFormat>(1);

    // Counts the marks before pos, which is the index of the paragraph holding pos; for "ab\rc\r",
    // pos 3 gives 1.
    qsizetype paragraphAt(qsizetype pos) const { return QStringView(text).first(pos).count(u'\r'); }
    // Finds the mark closing the paragraph at pos; the text always ends in '\r', so any pos inside
    // it finds one.
    qsizetype markAt(qsizetype pos) const { return text.indexOf(u'\r', pos); }

    // Mirrors the model's insert and returns how many characters it added, which the caller
    // compares with the model's count.
    qsizetype insert(qsizetype pos, QStringView given)
    {
        QString added;
        for (qsizetype i = 0; i < given.size(); ++i) {
            const QChar c = given[i];
            // CR LF becomes one line break, so it adds one character, not two; a lone CR stays a
            // paragraph mark.
            if (c == u'\r' && i + 1 < given.size() && given[i + 1] == u'\n') {
                added += u'\n';
                ++i;
            } else {
                added += c == u'\v' ? QChar(u'\n') : c;
            }
        }
        // Inserted text takes the format of the character just before it; at the start of a
        // paragraph it takes the format of that paragraph's mark.
        const bool afterText = pos > 0 && text[pos - 1] != u'\r';
        const CharFormat format = afterText ? formats[pos - 1] : formats[markAt(pos)];
        const qsizetype paragraph = paragraphAt(pos);
        // Each new mark splits the paragraph at pos, and every new paragraph copies its format;
        // inserting "\r" at 1 in "ab\r" adds a copy of paragraph 0 in front of it.
        paragraphs.insert(paragraph, added.count(u'\r'), paragraphs[paragraph]);
        text.insert(pos, added);
        formats.insert(pos, added.size(), format);
        return added.size();
    }
};

// Rebuilds a flat string, per-character formats and paragraph formats from the model's runs, in
// the shadow's layout, and checks the run rules on the way.
void compare(const Document &document, const Shadow &shadow, const QByteArray &step)
{
    QString text;
    QList<CharFormat> formats;
    QList<ParagraphFormat> paragraphs;
    for (const Paragraph &paragraph : document.paragraphs()) {
        for (qsizetype i = 0; i < paragraph.runs.size(); ++i) {
            const Run &run = paragraph.runs[i];
            FUZZ_CHECK(!run.text.isEmpty() && !run.text.contains(u'\r'),
                       step + " run " + fuzz::shown(run.text));
            // Neighbouring runs with equal formats should have been merged into one.
            FUZZ_CHECK(i == 0 || !(paragraph.runs[i - 1].format == run.format), step + " runs not merged");
            text += run.text;
            formats.insert(formats.size(), run.text.size(), run.format);
        }
        // Each paragraph ends in its mark, which carries the paragraph's mark format.
        text += u'\r';
        formats << paragraph.markFormat;
        paragraphs << paragraph.format;
    }
    FUZZ_CHECK(document.length() == text.size(), step + " length");
    FUZZ_CHECK(text == shadow.text,
               step + "\n  model  " + fuzz::shown(text) + "\n  shadow " + fuzz::shown(shadow.text));
    for (qsizetype i = 0; i < formats.size(); ++i)
        FUZZ_CHECK(formats[i] == shadow.formats[i], step + " character format at " + QByteArray::number(i));
    FUZZ_CHECK(paragraphs == shadow.paragraphs, step + " paragraph formats");
}

class Reader
{
public:
    Reader(const std::uint8_t *data, std::size_t size) : data(data), size(size) {}
    bool atEnd() const { return at >= size; }
    unsigned byte() { return at < size ? data[at++] : 0; }
    // Reads two bytes into a value below limit; past the end both bytes read as 0, giving 0.
    qsizetype position(qsizetype limit) { return qsizetype((byte() << 8 | byte()) % std::size_t(limit)); }

private:
    const std::uint8_t *data;
    std::size_t size;
    std::size_t at = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 4096)
        return 0;
    // Operation bytes stop at the first 0x1F; with none, every byte is an operation and there are
    // no texts.
    const std::uint8_t *split = std::find(data, data + size, std::uint8_t(0x1f));
    Reader ops(data, std::size_t(split - data));
    const std::size_t rest = split == data + size ? 0 : std::size_t(data + size - split - 1);
    // Skips the separator itself only when there is something after it.
    const QList<QString> texts = fuzz::fields(split + (rest ? 1 : 0), rest, 64);

    Document document;
    Shadow shadow;
    qsizetype nextText = 0;
    // At most 64 steps; a step whose position bytes run out still runs, at position 0.
    for (int step = 0; step < 64 && !ops.atEnd(); ++step) {
        const unsigned op = ops.byte();
        QByteArray name = "step " + QByteArray::number(step) + ": ";
        // The operation byte mod 3 picks insert (0), character format (1) or paragraph format (2).
        if (op % 3 == 0) {
            const qsizetype pos = ops.position(document.length());
            const QString &text = texts[nextText++ % texts.size()];
            name += "insert " + fuzz::shown(text) + " at " + QByteArray::number(pos);
            const qsizetype expected = shadow.insert(pos, text);
            FUZZ_CHECK(document.insert(pos, text) == expected, name + " count");
        } else {
            const qsizetype start = ops.position(document.length());
            // The limit is at least 2, so end ranges from start to the document length; length 5
            // and start 3 give an end of 3, 4 or 5.
            const qsizetype end = start + ops.position(document.length() - start + 1);
            const unsigned what = ops.byte();
            // A quarter of the paragraph steps put their paragraphs into a new kept block.
            const bool keep = op % 3 == 2 && (op / 3) % 4 == 3;
            name += QByteArray(op % 3 == 1 ? "characters "
                               : keep      ? "keep together "
                                           : "paragraphs ")
                    + QByteArray::number(start) + ".." + QByteArray::number(end) + " change "
                    + QByteArray::number(what);
            if (keep) {
                document.keepTogether(start, end);
                int highest = 0;
                // The new block number is one above every number already used, so it never joins
                // an existing block.
                for (const ParagraphFormat &format : shadow.paragraphs)
                    highest = std::max(highest, format.keptBlock);
                const qsizetype first = shadow.paragraphAt(start);
                // The last paragraph is the one holding the last character, end - 1; in "ab\rc\r",
                // 1..3 ends on the mark of paragraph 0 and covers only it.
                const qsizetype last = start == end ? first : shadow.paragraphAt(end - 1);
                for (qsizetype i = first; i <= last; ++i)
                    shadow.paragraphs[i].keptBlock = highest + 1;
            } else if (op % 3 == 1) {
                const auto change = [&](CharFormat &f) {
                    switch (what % 5) {
                    case 0:
                        // Bold is bit 3: what 40 picks this case (40 % 5 is 0) and sets bold, what
                        // 0 clears it.
                        f.bold = bool(what & 8);
                        break;
                    case 1:
                        f.size = float(what);
                        break;
                    case 2:
                        f.colour = Rgb(what) * 0x010101;
                        break;
                    case 3:
                        f.fontName = texts[(what >> 3) % texts.size()];
                        break;
                    default:
                        f = CharFormat{};
                        break;
                    }
                };
                document.formatCharacters(start, end, change);
                // An empty range formats the mark of the paragraph at start; a range formats every
                // character in it, marks included.
                if (start == end) {
                    change(shadow.formats[shadow.markAt(start)]);
                } else {
                    for (qsizetype i = start; i < end; ++i)
                        change(shadow.formats[i]);
                }
            } else {
                const auto change = [&](ParagraphFormat &f) {
                    // Odd values set the alignment, with bit 1 choosing centre; even values set
                    // line spacing what >> 2, exact when bit 1 is set, so 6 gives spacing 1,
                    // exact.
                    if (what & 1)
                        f.alignment = what & 2 ? Alignment::Centre : Alignment::Left;
                    else
                        f.setLineSpacing(float(what >> 2),
                                         what & 2 ? std::optional(LineRule::Exact) : std::nullopt);
                };
                document.formatParagraphs(start, end, change);
                const qsizetype first = shadow.paragraphAt(start);
                const qsizetype last = start == end ? first : shadow.paragraphAt(end - 1);
                for (qsizetype i = first; i <= last; ++i)
                    change(shadow.paragraphs[i]);
            }
        }
        // Checking after every step ties a failure to the first step that broke agreement, named
        // in the message.
        compare(document, shadow, name);
    }
    return 0;
}
