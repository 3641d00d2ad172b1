#include "core/report/reporttables.h"

#include "core/report/reportblocks.h"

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
    Q_UNUSED(document); // written once the document model holds tables
}

void writeConclusions(Document &document, const QList<Conclusion> &conclusions)
{
    if (conclusions.isEmpty())
        return;
    Q_UNUSED(document);
}

} // namespace vantorel
