/*
 * Implements the desktop side of Services: the clock and documents folder from Qt, settings in one
 * QSettings file, and message boxes with Chinese button texts. The file dialogs are forced to Qt's
 * own widget, with Chinese labels and a proxy model that translates the list. Both file choosers
 * start from a folder remembered in settings and store the chosen file's folder afterwards. On
 * freedesktop systems openDocument runs the opener program itself and reports failure only for a
 * failing exit soon after the start. Elsewhere it asks QDesktopServices and queues the failure
 * callback.
 */
#include "ui/app/services.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>
#include <QUrl>

#include <memory>

namespace vantorel {
namespace {

// Shared by opening and saving designs; holds the folder of the last design chosen in either.
const QString lastFolderKey = QStringLiteral("dialogs/lastFolder");

// The file dialog's list in Chinese whether or not Qt's own translations are
// installed: the column headings and the "Folder" type of the folders.
class ChineseFileColumns : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the horizontal display headings of the first four sections are replaced; every other
    // section, orientation and role passes through.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        static const QStringList headings{QStringLiteral("名称"), QStringLiteral("大小"),
                                          QStringLiteral("类型"), QStringLiteral("修改日期")};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
            && section < headings.size())
            return headings[section];
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Column 2 is the type column: a folder reads 文件夹 and a file its suffix then 文件, so
        // report.docx gives "docx 文件" and a file with no suffix " 文件". With a source model other
        // than QFileSystemModel the value passes through.
        if (index.column() == 2 && role == Qt::DisplayRole) {
            const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
            const QModelIndex source = mapToSource(index);
            if (files && files->isDir(source))
                return QStringLiteral("文件夹");
            if (files)
                return QStringLiteral("%1 文件").arg(files->fileInfo(source).suffix());
        }
        return QIdentityProxyModel::data(index, role);
    }
};

} // namespace

// Settings in ~/.config/Vantorel/Vantorel.conf: named here, as the program
// sets no organization (that would move its data folder).
DesktopServices::DesktopServices(QString opener)
    : opener(std::move(opener)),
      stored(std::make_unique<QSettings>(QStringLiteral("Vantorel"), QStringLiteral("Vantorel")))
{}

// Defined here, where QSettings is complete, so the unique_ptr can destroy it.
DesktopServices::~DesktopServices() = default;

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
    // Anything that is not absolute, an empty result included, becomes empty, which
    // chooseDesignFile treats as no documents folder.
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
    // A null stdin keeps the opener from waiting for input, and forwarded channels send its output
    // to the program's own stdout and stderr.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    // Shared with the finished handler, where elapsed time decides the verdict: exit 3 after 2 s
    // calls failed, while exit 3 after 20 s does not.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    // Any crash or non-zero exit within the verdict window reports failure; the process is deleted
    // later however it ended.
    QObject::connect(process, &QProcess::finished, &openings,
                     [process, started, failed](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((status != QProcess::NormalExit || exitCode != 0)
                             && started->elapsed() < verdictMilliseconds)
                             failed();
                     });
    // FailedToStart, as when the opener program cannot be run, is followed by no finished signal.
    // So this is the only place that case deletes the process and reports. Other errors, such as a
    // crash, are followed by finished.
    QObject::connect(process, &QProcess::errorOccurred, &openings,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return; // an ending is reported by finished()
                         process->deleteLater();
                         failed();
                     });
    process->start();
#else
    // openUrl's answer is known at once, but failed is queued so that it runs from the event loop
    // as Services promises, never inside this call.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(filePath)))
        QMetaObject::invokeMethod(&openings, std::move(failed), Qt::QueuedConnection);
#endif
}

namespace {

// Qt's own dialog, whose list can be put in Chinese and widened, with
// Chinese labels even where Qt's translations are not installed.
QString runFileDialog(QWidget *parent, const QString &title, const QString &start, const QString &filter,
                      bool forSaving, const QString &objectName)
{
    QFileDialog dialog(parent, title, start, filter);
    dialog.setObjectName(objectName);
    // setLabelText, setProxyModel and the tree view lookup below all act on Qt's widget dialog, so
    // the native one is turned off.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet; opening accepts only an existing file.
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Added only when the typed name has no suffix: plan becomes plan.vantorel.
    if (forSaving)
        dialog.setDefaultSuffix(QStringLiteral("vantorel"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围："));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("文件类型："));
    dialog.setLabelText(QFileDialog::Accept, forSaving ? QStringLiteral("保存") : QStringLiteral("打开"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    dialog.setProxyModel(new ChineseFileColumns(&dialog));
    // When no such child exists, the columns keep Qt's default widths; otherwise each column is
    // sized to its contents, with none stretched to fill.
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setStretchLastSection(false);
    }
    // A cancelled dialog, or an accepted one with no selection, gives an empty string, which
    // callers read as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString DesktopServices::chooseDesignFile(QWidget *parent, bool forSaving, const QString &suggested)
{
    // The first time in the reports' folder, then where the user last was.
    QString start = suggested;
    // Starting points in order: the suggestion, the remembered folder, then Documents/Vantorel;
    // with a documents folder of /home/u/Documents and nothing else, start is
    // /home/u/Documents/Vantorel. With no documents folder, start stays empty.
    if (start.isEmpty())
        start = settings().value(lastFolderKey).toString();
    if (start.isEmpty() && !documentsFolder().isEmpty()) {
        start = QDir(documentsFolder()).filePath(QStringLiteral("Vantorel"));
        // mkpath creates the folder and any missing parents, so the dialog can start inside it.
        QDir().mkpath(start);
    }
    const QString chosen = runFileDialog(
        parent, forSaving ? QStringLiteral("保存设计") : QStringLiteral("打开设计"), start,
        QStringLiteral("Vantorel 设计 (*.vantorel)"), forSaving, QStringLiteral("DesignFileDialog"));
    // Only a choice that was made moves the remembered folder, stored as the file's absolute
    // directory.
    if (!chosen.isEmpty())
        settings().setValue(lastFolderKey, QFileInfo(chosen).absolutePath());
    return chosen;
}

QString DesktopServices::choosePhotometricFile(QWidget *parent)
{
    // Photometric files keep their own folder under a separate key, so picking one does not move
    // where the design dialogs start.
    const QString key = QStringLiteral("dialogs/photometryFolder");
    QString start = settings().value(key).toString();
    if (start.isEmpty())
        start = documentsFolder();
    const QString chosen = runFileDialog(parent, QStringLiteral("打开配光文件"), start,
                                         QStringLiteral("配光文件 (*.ies *.IES *.ldt *.LDT);;所有文件 (*)"),
                                         false, QStringLiteral("PhotometryFileDialog"));
    if (!chosen.isEmpty())
        settings().setValue(key, QFileInfo(chosen).absolutePath());
    return chosen;
}

MessageAnswer DesktopServices::message(QWidget *parent, const QString &text, MessageButtons buttons,
                                       MessageIcon icon)
{
    // None, and any value not listed, give NoIcon.
    const QMessageBox::Icon shown = icon == MessageIcon::Information ? QMessageBox::Information
                                    : icon == MessageIcon::Warning   ? QMessageBox::Warning
                                    : icon == MessageIcon::Critical  ? QMessageBox::Critical
                                                                     : QMessageBox::NoIcon;
    // No buttons yet: each branch below adds its own.
    QMessageBox box(shown, QStringLiteral("Vantorel"), text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Chinese even where Qt's own translations are not installed.
    if (buttons == MessageButtons::SaveDiscardCancel) {
        QAbstractButton *save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
        QAbstractButton *discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
        // Enter picks 保存 as the default; Escape and closing the box press 取消. Any other outcome
        // with no button clicked also falls to Cancel.
        QAbstractButton *cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        box.setDefaultButton(qobject_cast<QPushButton *>(save));
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == save      ? MessageAnswer::Save
               : box.clickedButton() == discard ? MessageAnswer::Discard
                                                : MessageAnswer::Cancel;
    }
    box.setStandardButtons(buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                               : QMessageBox::Ok);
    // Ok is among the standard buttons in both cases set above, so button(Ok) is not null here;
    // Cancel exists only for OkCancel.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("取消"));
    QPushButton *openFolder = nullptr;
    // exec's result for a non-standard button is not QMessageBox::Ok, so the folder button is
    // recognised through clickedButton before the result is read.
    if (buttons == MessageButtons::OkOpenFolder) {
        openFolder = box.addButton(QStringLiteral("打开文件夹"), QMessageBox::ActionRole);
        openFolder->setObjectName(QStringLiteral("OpenFolderButton"));
        // Ok stays the default so that Enter does not open the folder.
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int result = box.exec();
    if (openFolder && box.clickedButton() == openFolder)
        return MessageAnswer::OpenFolder;
    // Every result other than Ok, 取消 included, maps to Cancel.
    return result == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace vantorel
