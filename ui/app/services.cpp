#include "ui/app/services.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace vantorel {

DesktopServices::DesktopServices(QString opener) : opener(std::move(opener)) {}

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

void DesktopServices::openDocument(const QString &filePath, std::function<void()> failed)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    // Qt's own opener starts xdg-open detached and never sees it fail (exit
    // 3 when no application handles .docx), so the opener is run here and
    // watched. xdg-open either hands the file over and ends, or runs the
    // application itself until it closes; an ending after this long is the
    // application's, not a failure to open.
    constexpr qint64 verdictMilliseconds = 15000;
    auto *process = new QProcess; // never parented: deleting it would kill an application it still runs
    process->setProgram(opener);
    process->setArguments({filePath});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(process, &QProcess::finished, &openings,
                     [process, started, failed](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((status != QProcess::NormalExit || exitCode != 0)
                             && started->elapsed() < verdictMilliseconds)
                             failed();
                     });
    QObject::connect(process, &QProcess::errorOccurred, &openings,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // an ending is reported by finished()
                         process->deleteLater();
                         failed();
                     });
    process->start();
#else
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(filePath)))
        QMetaObject::invokeMethod(&openings, std::move(failed), Qt::QueuedConnection);
#endif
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
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Chinese even where Qt's own translations are not installed.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("取消"));
    QPushButton *openFolder = nullptr;
    if (buttons == MessageButtons::OkOpenFolder) {
        openFolder = box.addButton(QStringLiteral("打开文件夹"), QMessageBox::ActionRole);
        openFolder->setObjectName(QStringLiteral("OpenFolderButton"));
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int result = box.exec();
    if (openFolder && box.clickedButton() == openFolder)
        return MessageAnswer::OpenFolder;
    return result == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace vantorel
