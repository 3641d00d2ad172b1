#pragma once
// The two tables of a calculation book: "设计条件", the inputs at a glance
// with where each came from, and "计算结论", the checks at a glance. A report
// builds its conclusions as a plain list of rows; a further check adds its
// row to that list.

#include "core/report/documentmodel.h"
#include "core/report/projectdetails.h"

#include <QList>
#include <QString>

namespace vantorel {

// One input the calculation used.
struct Condition {
    QString item;   // "道路宽度 W"
    QString value;  // as the formulas read it: "7"
    QString unit;   // "m"; empty: none
    QString source; // "输入", "产品目录（12V 40W LED灯）", "标准值表 (CJJ 45-2006 表3.3.1)", …

    bool operator==(const Condition &) const = default;
};

// One check of a result against its requirement.
struct Conclusion {
    QString item;     // "平均照度 Eav"
    QString value;    // "22.6286 lx"
    QString required; // "≥ 20 lx（CJJ 45-2006 第3.3.1条、表3.3.1）"
    QString verdict;  // verdictText()

    bool operator==(const Conclusion &) const = default;
};

enum class Verdict { Met, NotMet, Unknown };

// "满足", "不满足", "无法判断".
QString verdictText(Verdict verdict);

// What a report prints beyond its calculation: the project in the opening
// and on the signature lines, and the inputs of the conditions table (none:
// no table).
struct ReportContext {
    ProjectDetails project;
    QList<Condition> conditions;
};

// The tables' captions.
QString conditionsCaption();  // "设计条件"
QString conclusionsCaption(); // "计算结论"

// The tables' rows, the header row first: 项目, 数值, 单位, 来源 and 项目,
// 计算值, 标准值/要求, 结论; an empty cell is written "—".
QList<QStringList> conditionRows(const QList<Condition> &conditions);
QList<QStringList> conclusionRows(const QList<Conclusion> &conclusions);

// Each appends its table, captioned, in the report's table format (ruled,
// 宋体 10.5 pt, the header row repeated, rows never split, as wide as the
// text); nothing for no rows.
void writeConditions(Document &document, const QList<Condition> &conditions);
void writeConclusions(Document &document, const QList<Conclusion> &conclusions);

// The line under the conclusions that goes with the signatures, so that they
// never stand alone on a page, counting the verdicts given:
// "    以上3项结论：满足 2 项，无法判断 1 项。"
QString conclusionSummary(const QList<Conclusion> &conclusions);

} // namespace vantorel
