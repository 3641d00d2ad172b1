#include "core/app/abouttext.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>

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

std::optional<QString> decodeGb18030(QByteArrayView bytes)
{
    QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
        qWarning("The GB18030 decoder is not available: the about text cannot be read");
        return std::nullopt;
    }
    // A carriage return ends the input: it is never part of a GB18030
    // character, so a character cut off at the end is marked like any other
    // invalid sequence rather than dropped.
    QString text = decoder(bytes.toByteArray() + '\r');
    text.chop(1);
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
