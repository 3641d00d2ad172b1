#include "core/about/abouttext.h"

#include <QFile>
#include <QSysInfo>

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace vantorel {
namespace {

// The body set in 宋体 reaches this far into the text, rounded up to the end
// of the paragraph it stops in.
constexpr int bodyLength = 1600;

// The paragraphs of a CR LF text, each without its line break; the last one
// may lack a line break.
std::vector<AboutRange> paragraphs(const QString &crlfText)
{
    std::vector<AboutRange> found;
    const int size = int(crlfText.size());
    int start = 0;
    while (start < size) {
        int end = int(crlfText.indexOf(QStringLiteral("\r\n"), start));
        if (end < 0)
            end = size;
        found.push_back({start, end - start});
        start = end + 2;
    }
    return found;
}

bool isHeading(QStringView paragraph)
{
    // One or more of the ordinals 一 to 十, then the enumeration comma.
    static constexpr QStringView ordinals = u"一二三四五六七八九十";
    qsizetype i = 0;
    while (i < paragraph.size() && ordinals.contains(paragraph.at(i)))
        ++i;
    return i > 0 && i < paragraph.size() && paragraph.at(i) == u'、';
}

} // namespace

std::optional<QString> decodeGb18030(QByteArrayView bytes)
{
    // The C library's converter: small, and loaded only for this.
    const iconv_t converter = iconv_open(
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE", "GB18030");
    if (converter == iconv_t(-1)) {
        qWarning("The GB18030 decoder is not available: the about text cannot be read");
        return std::nullopt;
    }
    // Each byte gives at most one UTF-16 unit: one- and two-byte characters
    // one, four-byte ones two, a marked byte one.
    QString text(bytes.size(), Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.data());
    std::size_t inLeft = std::size_t(bytes.size());
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    char *out = reinterpret_cast<char *>(begin);
    std::size_t outLeft = std::size_t(text.size()) * sizeof(char16_t);
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &out, &outLeft) != std::size_t(-1))
            break;
        // An invalid byte is marked and the text after it kept; a character
        // cut off at the end is marked as a whole.
        const bool cutOff = errno == EINVAL;
        if (!cutOff && errno != EILSEQ)
            break;
        *reinterpret_cast<char16_t *>(out) = QChar::ReplacementCharacter;
        out += sizeof(char16_t);
        outLeft -= sizeof(char16_t);
        if (cutOff)
            break;
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    text.truncate(reinterpret_cast<char16_t *>(out) - begin);
    return text;
}

std::optional<QStringList> splitAboutLines(const QByteArray &bytes)
{
    // A carriage return is one byte that no GB18030 character contains, so
    // the lines of the decoded text are the lines of the bytes.
    const std::optional<QString> text = decodeGb18030(bytes);
    if (!text)
        return std::nullopt;
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text->size(); ++i) {
        if (text->at(i) != u'\r')
            continue;
        lines << text->sliced(start, i - start);
        if (i + 1 < text->size() && text->at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text->size())
        lines << text->sliced(start);
    return lines;
}

std::optional<QStringList> readAboutFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return splitAboutLines(bytes);
}

AboutRange aboutBodyRange(const QString &crlfText)
{
    AboutRange body{0, 0};
    for (const AboutRange &paragraph : paragraphs(crlfText))
        if (paragraph.start < bodyLength)
            body.length = paragraph.start + paragraph.length;
    return body;
}

std::vector<AboutRange> aboutHeadingRanges(const QString &crlfText)
{
    std::vector<AboutRange> headings;
    for (const AboutRange &paragraph : paragraphs(crlfText))
        if (isHeading(QStringView(crlfText).sliced(paragraph.start, paragraph.length)))
            headings.push_back(paragraph);
    return headings;
}

int toDocumentPosition(const QString &crlfText, int offset)
{
    // Every CR LF pair wholly before the offset is one separator in the document.
    int position = offset;
    const int end = std::min<int>(offset, int(crlfText.size()));
    for (int i = 0; i + 1 < end; ++i)
        if (crlfText.at(i) == u'\r' && crlfText.at(i + 1) == u'\n')
            --position;
    return position;
}

} // namespace vantorel
