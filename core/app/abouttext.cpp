#include "core/app/abouttext.h"

#include <QFile>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace vantorel {
namespace {

// Where the headings of the delivered about text stand (line breaks counting
// two), and the length of the body set in 宋体. They belong to the text in
// assets/about.txt: change them together.
constexpr int bodyLength = 1600;
constexpr std::array<AboutRange, 4> headings{{
    {32, 30},   // 一、软件简介
    {356, 27},  // 二、计算方法
    {1041, 26}, // 三、依据标准
    {1346, 25}, // 四、使用说明
}};

std::optional<AboutRange> clip(AboutRange range, int textLength)
{
    if (range.start >= textLength)
        return std::nullopt;
    return AboutRange{range.start, std::min(range.length, textLength - range.start)};
}

} // namespace

QString decodeGb18030(const QByteArray &bytes)
{
    iconv_t converter = iconv_open("UTF-16LE", "GB18030");
    if (converter == iconv_t(-1))
        return QString::fromLatin1(bytes);
    QString result;
    QByteArray input = bytes;
    char *in = input.data();
    std::size_t inLeft = std::size_t(input.size());
    std::array<char16_t, 512> buffer;
    while (inLeft > 0) {
        char *out = reinterpret_cast<char *>(buffer.data());
        std::size_t outLeft = sizeof buffer;
        const std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
        result.append(reinterpret_cast<const QChar *>(buffer.data()),
                      qsizetype((sizeof buffer - outLeft) / sizeof(char16_t)));
        if (done == std::size_t(-1) && errno != E2BIG) {
            // An invalid or cut-off sequence: mark it and go on after its first byte.
            result.append(QChar::ReplacementCharacter);
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return result;
}

QStringList splitAboutLines(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) != '\r')
            continue;
        lines << decodeGb18030(bytes.mid(start, i - start));
        if (i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << decodeGb18030(bytes.mid(start));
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

AboutRange aboutBodyRange(int textLength)
{
    return clip({0, bodyLength}, textLength).value_or(AboutRange{0, 0});
}

std::vector<AboutRange> aboutHeadingRanges(int textLength)
{
    std::vector<AboutRange> ranges;
    for (const AboutRange &heading : headings)
        if (const std::optional<AboutRange> clipped = clip(heading, textLength))
            ranges.push_back(*clipped);
    return ranges;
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
