#include "ui/app/services.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace vantorel {

QDate DesktopServices::today() const
{
    return QDate::currentDate();
}

QDateTime DesktopServices::now() const
{
    return QDateTime::currentDateTime();
}

QString DesktopServices::documentsFolder() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir::isAbsolutePath(folder) ? folder : QString();
}

bool DesktopServices::openDocument(const QString &filePath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

QString DesktopServices::chooseDesignFile(QWidget *parent, bool forSaving, const QString &suggested)
{
    QFileDialog dialog(parent, forSaving ? QStringLiteral("保存设计") : QStringLiteral("打开设计"), suggested,
                       QStringLiteral("Vantorel 设计 (*.vantorel)"));
    dialog.setObjectName(QStringLiteral("DesignFileDialog"));
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("vantorel"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

MessageAnswer DesktopServices::message(QWidget *parent, const QString &text, MessageButtons buttons,
                                       MessageIcon icon)
{
    QMessageBox box(
        icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
        QStringLiteral("Vantorel"), text,
        buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    // Chinese even where Qt's own translations are not installed.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("取消"));
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace vantorel
