#include "core/report/docx/docxfile.h"

#include "core/report/docx/zippackage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vantorel {

bool writeDocx(const Document &document, const QString &title, const QString &filePath)
{
    const std::optional<QByteArray> bytes = docxBytes(document, title);
    if (!bytes)
        return false;
    QFile file(filePath);
    // Unbuffered: a short write (disk full, size limit) shows here, and the
    // removal below is not stopped by a flush that fails on closing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(*bytes) != bytes->size()) {
        file.remove(); // our own, just created and incomplete
        return false;
    }
    return true;
}

std::optional<QString> writeReportFile(const Document &document, const QString &title,
                                       const QString &outputRoot)
{
    QTemporaryDir folder(QDir(outputRoot).filePath(QStringLiteral("vantorel-XXXXXX")));
    if (!folder.isValid())
        return std::nullopt;
    const QString path = folder.filePath(title + QStringLiteral(".docx"));
    if (!writeDocx(document, title, path))
        return std::nullopt; // the folder goes with `folder`
    folder.setAutoRemove(false);
    return path;
}

} // namespace vantorel
