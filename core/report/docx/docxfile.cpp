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
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (file.write(*bytes) != bytes->size() || !file.flush()) {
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
