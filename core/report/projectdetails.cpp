#include "core/report/projectdetails.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

QStringList designStages()
{
    return {u"方案"_s, u"初步设计"_s, u"施工图"_s};
}

QStringList projectLines(const ProjectDetails &project)
{
    // Two blanks after the colon, as "计算时间:  2024/5/8".
    const auto line = [](const QString &label, const QString &value) {
        // One line each: a line break typed into a design file would split
        // the paragraph.
        const QString shown = value.simplified();
        return shown.isEmpty() ? label : label + u"  "_s + shown;
    };
    QStringList lines{line(u"工程名:"_s, project.name), line(u"计算者:"_s, project.calculatedBy)};
    for (const auto &[label, value] :
         {std::pair{u"工程编号:"_s, project.number}, std::pair{u"子项:"_s, project.item},
          std::pair{u"设计阶段:"_s, project.stage}, std::pair{u"设计单位:"_s, project.organization}}) {
        if (!value.simplified().isEmpty())
            lines << line(label, value);
    }
    return lines;
}

namespace {

// Columns a character takes in a fixed-pitch reading: two for the wide
// (CJK, full-width) ranges, one otherwise.
int columns(const QString &text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF)
                          || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF)
                          || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
                          || (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
        width += wide ? 2 : 1;
    }
    return width;
}

} // namespace

QString signatureBlank(const QString &name, int width)
{
    const QString shown = name.simplified();
    if (shown.isEmpty())
        return QString(width, u'_');
    // At least two underscores either side, so the line still reads as one.
    const int rest = std::max(4, width - columns(shown));
    return QString(rest / 2, u'_') + shown + QString(rest - rest / 2, u'_');
}

} // namespace vantorel
