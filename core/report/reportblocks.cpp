#include "core/report/reportblocks.h"

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

constexpr int black = 1;

} // namespace

QString reportFont()
{
    return u"宋体"_s;
}

BlockFormat headingFormat(float lineSpacing)
{
    return {reportFont(), 13, true, Alignment::Left, lineSpacing, std::nullopt, true};
}

BlockFormat textFormat(float points, std::optional<QString> font)
{
    return {std::move(font), 11, true, Alignment::Left, points, LineRule::Exact};
}

namespace {

void formatBlock(DocumentWriter &writer, const BlockFormat &format)
{
    if (format.keepWithNext)
        writer.keepWithNext(writer.range().start);
    writer.setFont(format.font, format.size, format.bold, black);
    if (format.alignment)
        writer.setAlignment(*format.alignment);
    if (format.lineSpacing)
        writer.setLineSpacing(*format.lineSpacing, format.rule);
    writer.advance();
}

} // namespace

void writeBlock(DocumentWriter &writer, const QStringList &paragraphs, const BlockFormat &format)
{
    for (const QString &paragraph : paragraphs)
        writer.appendParagraph(paragraph);
    formatBlock(writer, format);
}

void writeBlock(DocumentWriter &writer, const QList<ParagraphGroup> &groups,
                const BlockFormat &format)
{
    for (const ParagraphGroup &group : groups) {
        for (qsizetype i = 0; i < group.size(); ++i) {
            const qsizetype from = writer.range().end;
            writer.appendParagraph(group[i]);
            if (i + 1 < group.size())
                writer.keepWithNext(from);
        }
    }
    formatBlock(writer, format);
}

void writeSignOff(DocumentWriter &writer)
{
    // The last line of the calculation stays on the page of the signatures.
    writer.keepWithNext(writer.range().end - 1);
    const QString line(12, u'_');
    const QString gap(4, u' ');
    writeBlock(writer,
               QList<ParagraphGroup>{{QString(),
                                      u"计算："_s + line + gap + u"校对："_s + line + gap + u"审核："_s + line,
                                      u"日期："_s + line}},
               textFormat(30, reportFont()));
}

void writeReportOpening(DocumentWriter &writer, const QString &title, const QString &dateText,
                        const BlockFormat &references)
{
    writer.open();
    // On the empty block: the document's first paragraph, and every one split
    // from it later, starts centred.
    writer.setAlignment(Alignment::Centre);
    writer.appendParagraph(u"");
    writer.advance();

    writeBlock(writer, {title, QString()}, {reportFont(), 18, true, std::nullopt, std::nullopt, std::nullopt});
    writeBlock(writer,
               QStringList{u"工程名:"_s, u"计算者:"_s, u"计算时间:  "_s + dateText, QString(),
                           u"【计算依据】："_s},
               headingFormat(18));
    writeBlock(writer,
               {u"  〖1〗 《城市道路照明设计标准》CJJ 45-2006"_s,
                u"  〖2〗 《道路照明用LED灯 性能要求》GB/T 24907-2010"_s,
                u"  〖3〗 《太阳能光伏照明装置总技术规范》GB 24460-2009 "_s, QString()},
               references);
}

} // namespace vantorel
