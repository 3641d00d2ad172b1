#include "core/report/reporttables.h"

#include "core/report/reportblocks.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

QString verdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Met:
        return u"满足"_s;
    case Verdict::NotMet:
        return u"不满足"_s;
    case Verdict::Unknown:
        break;
    }
    return u"无法判断"_s;
}

QString conditionsCaption()
{
    return u"设计条件"_s;
}

QString conclusionsCaption()
{
    return u"计算结论"_s;
}

namespace {

// An empty line in the table's face: the gap between a table and the text
// around it, and what keeps two tables next to each other from being read as
// one by a word processor.
void writeGap(Document &document)
{
    writeBlock(document, QStringList{QString()},
               {reportFont(), 10.5f, true, Alignment::Left, std::nullopt, std::nullopt});
}

QString cell(const QString &text)
{
    const QString shown = text.trimmed();
    return shown.isEmpty() ? u"—"_s : shown;
}

} // namespace

QList<QStringList> conditionRows(const QList<Condition> &conditions)
{
    QList<QStringList> rows{{u"项目"_s, u"数值"_s, u"单位"_s, u"来源"_s}};
    for (const Condition &c : conditions)
        rows << QStringList{cell(c.item), cell(c.value), cell(c.unit), cell(c.source)};
    return rows;
}

QList<QStringList> conclusionRows(const QList<Conclusion> &conclusions)
{
    QList<QStringList> rows{{u"项目"_s, u"计算值"_s, u"标准值/要求"_s, u"结论"_s}};
    for (const Conclusion &c : conclusions)
        rows << QStringList{cell(c.item), cell(c.value), cell(c.required), cell(c.verdict)};
    return rows;
}

void writeConditions(Document &document, const QList<Condition> &conditions)
{
    if (conditions.isEmpty())
        return;
    // 项目 and 来源 take the room; a value or a unit is short.
    writeTable(document, {conditionsCaption(), {125, 85, 50, 155}, conditionRows(conditions)});
    writeGap(document);
}

void writeConclusions(Document &document, const QList<Conclusion> &conclusions)
{
    if (conclusions.isEmpty())
        return;
    writeGap(document);
    writeTable(document, {conclusionsCaption(), {90, 125, 145, 55}, conclusionRows(conclusions)});
    writeGap(document);
}

QString conclusionSummary(const QList<Conclusion> &conclusions)
{
    // Only the verdicts given: a report without one says no "满足".
    QStringList counts;
    for (const Verdict verdict : {Verdict::Met, Verdict::NotMet, Verdict::Unknown}) {
        const auto count = std::count_if(conclusions.begin(), conclusions.end(), [&](const Conclusion &c) {
            return c.verdict == verdictText(verdict);
        });
        if (count > 0)
            counts << verdictText(verdict) + u" "_s + QString::number(count) + u" 项"_s;
    }
    return u"    以上"_s + QString::number(conclusions.size()) + u"项结论："_s + counts.join(u"，"_s) + u"。"_s;
}

} // namespace vantorel
