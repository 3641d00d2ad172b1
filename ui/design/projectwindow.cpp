/*
 * Builds the project-details dialog as one form row per entry of projectBindings(), and keeps the
 * row editors in `edits` in that same order so that showProject and project() can pair each editor
 * with a ProjectDetails member by index alone. The stage row is an editable combo box, and its own
 * line edit takes the stage's place in `edits`. Pressing OK accepts the dialog, which then emits
 * projectAccepted with the fields read back through project().
 */
#include "ui/design/projectwindow.h"

#include "core/design/design.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantorel {
namespace {

// Each field as wide as a long project name reads without scrolling.
constexpr int fieldWidth = 320;

} // namespace

ProjectWindow::ProjectWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ProjectWindow"));
    setWindowTitle(QStringLiteral("工程信息"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Made in the table's order, which is the order Tab walks them in.
    for (const ProjectBinding &binding : projectBindings()) {
        QWidget *field = nullptr;
        // The stage binding is found by comparing member pointers. Its combo's line edit goes into
        // `edits`, so the index-based reads and writes treat the stage like any other text field.
        if (binding.text == &ProjectDetails::stage) {
            stage = new QComboBox(this);
            stage->setEditable(true);
            stage->addItems(designStages());
            // NoInsert keeps typed stages out of the item list, while the typed text can still be
            // read from the line edit.
            stage->setInsertPolicy(QComboBox::NoInsert);
            field = stage;
            edits << stage->lineEdit();
        } else {
            auto *edit = new QLineEdit(this);
            edits << edit;
            field = edit;
        }
        // binding.field is read as Latin-1 for the object name, and binding.label as UTF-8 for the
        // visible label.
        field->setObjectName(QLatin1StringView(binding.field));
        field->setMinimumWidth(fieldWidth);
        form->addRow(QString::fromUtf8(binding.label) + QStringLiteral("："), field);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ProjectOk"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ProjectCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This is tied to the dialog's own accepted signal, so the details are read only after OK has
    // accepted the dialog, never on Cancel or close.
    connect(this, &QDialog::accepted, this, [this] { emit projectAccepted(project()); });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ProjectWindow::showProject(const ProjectDetails &project)
{
    const ProjectBindings bindings = projectBindings();
    // The stage's list item as well as its text, so that Down from an empty
    // stage goes to the first item.
    stage->setCurrentIndex(stage->findText(project.stage));
    // The index is set first because changing it rewrites the combo's line edit. The loop then
    // writes the exact text, so a stage not in the list still shows as typed: findText gives -1,
    // which clears the selection.
    for (std::size_t i = 0; i < bindings.size(); ++i)
        edits[qsizetype(i)]->setText(project.*bindings[i].text);
}

ProjectDetails ProjectWindow::project() const
{
    ProjectDetails project;
    const ProjectBindings bindings = projectBindings();
    for (std::size_t i = 0; i < bindings.size(); ++i)
        project.*bindings[i].text = edits[qsizetype(i)]->text();
    return project;
}

} // namespace vantorel
