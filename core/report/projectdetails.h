#pragma once
// The project a calculation book belongs to, as a design institute files it:
// every detail optional free text, kept in the design file's "project" object.

#include <QString>
#include <QStringList>

namespace vantorel {

struct ProjectDetails {
    QString name;         // 工程名称
    QString number;       // 工程编号
    QString stage;        // 设计阶段: 方案, 初步设计 or 施工图, or any text
    QString item;         // 子项
    QString calculatedBy; // 计算
    QString checkedBy;    // 校对
    QString approvedBy;   // 审核
    QString organization; // 设计单位

    bool isEmpty() const { return *this == ProjectDetails{}; }
    bool operator==(const ProjectDetails &) const = default;
};

// The design stages the window offers; any other text is kept as typed.
QStringList designStages();

// The opening's project lines: "工程名:" and "计算者:" with the name and the
// calculating engineer after two blanks (bare when not given, as always),
// then "工程编号:", "子项:", "设计阶段:" and "设计单位:" where given.
QStringList projectLines(const ProjectDetails &project);

// A signature line's blank: `width` underscores, or the name printed on it
// with underscores either side, a CJK character counted two wide.
QString signatureBlank(const QString &name, int width);

} // namespace vantorel
