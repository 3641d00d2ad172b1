/*
 * Saves a built report and opens it through Services, and builds the texts of the boxes that
 * report each failure. deliverReport keeps the report in the folder from reportFolder, with the
 * time from the services' clock. If that fails, it shows the reason at once and returns nothing;
 * otherwise it hands the path to openDocument with a callback that runs sayNotOpened if the opener
 * fails. The callbacks hold the parent as a QPointer, so a window closed before the verdict comes
 * through as null.
 */
#include "ui/report/reportdelivery.h"

#include "core/report/docx/docxfile.h"
#include "ui/app/services.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

QString reportFolder(const Services &services)
{
    const QString documents = services.documentsFolder();
    // With no documents folder the result is empty rather than a relative "Vantorel".
    return documents.isEmpty() ? QString() : QDir(documents).filePath(u"Vantorel"_s);
}

QString reportNotKeptMessage(const QString &reason)
{
    return u"计算书未能保存：\n"_s + reason;
}

QString reportNotOpenedMessage(const QString &filePath)
{
    return u"计算书已保存，但未能打开。请在文件夹中打开它：\n"_s + QDir::toNativeSeparators(filePath);
}

QString folderNotOpenedMessage(const QString &folder)
{
    return u"未能打开文件夹：\n"_s + QDir::toNativeSeparators(folder);
}

namespace {

// The box for a kept report the opener failed on; "打开文件夹" opens the
// folder that holds it. The window may have closed meanwhile.
void sayNotOpened(Services &services, const QPointer<QWidget> &parent, const QString &filePath)
{
    // Only the OpenFolder answer goes on; any other answer ends here.
    if (services.showMessage(parent, reportNotOpenedMessage(filePath), MessageButtons::OkOpenFolder)
        != MessageAnswer::OpenFolder)
        return;
    const QString folder = QFileInfo(filePath).absolutePath();
    // The folder is captured by value because this callback can run after the function has
    // returned. services is captured by reference, which is why it must outlive the opener.
    services.openDocument(
        folder, [&services, parent, folder] { services.showMessage(parent, folderNotOpenedMessage(folder)); });
}

} // namespace

std::optional<QString> deliverReport(const Document &report, const QString &title, Services &services,
                                     QWidget *parent)
{
    const KeptReport kept = keepReport(report, title, reportFolder(services), services.now());
    if (!kept.path) {
        services.showMessage(parent, reportNotKeptMessage(kept.error));
        return std::nullopt;
    }
    const QString filePath = *kept.path;
    // filePath is copied into the callback because the callback can run after the return. The path
    // is returned as soon as the file is kept, even though opening it may still fail later.
    services.openDocument(filePath, [&services, owner = QPointer<QWidget>(parent), filePath] {
        sayNotOpened(services, owner, filePath);
    });
    return kept.path;
}

} // namespace vantorel
