#pragma once
// "工程信息": the project details a calculation book prints (工程名称, 工程编号,
// 设计阶段, 子项, the 计算, 校对 and 审核 names, 设计单位), every one optional
// free text. 确定 hands them on; 取消 or closing the window drops the edits.
//
// Field map (objectName, from projectBindings()):
//   ProjectName          工程名称
//   ProjectNumber        工程编号
//   ProjectStage         设计阶段, an editable list: 方案, 初步设计, 施工图
//   ProjectItem          子项
//   ProjectCalculatedBy  计算
//   ProjectCheckedBy     校对
//   ProjectApprovedBy    审核
//   ProjectOrganization  设计单位

#include "core/report/projectdetails.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLineEdit;

namespace vantorel {

class ProjectWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ProjectWindow(QWidget *parent = nullptr);

    // The fields as `project` has them.
    void showProject(const ProjectDetails &project);
    ProjectDetails project() const;

signals:
    // 确定 pressed, with the details as the fields hold them.
    void projectAccepted(const ProjectDetails &project);

private:
    QComboBox *stage = nullptr;
    QList<QLineEdit *> edits; // one per detail, in projectBindings() order (the stage's the list's own)
};

} // namespace vantorel
