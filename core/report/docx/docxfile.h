#pragma once
// A report document written as a .docx file where nothing of the user's can
// be overwritten.

#include "core/report/documentmodel.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantorel {

// Writes a new file at filePath; fails, changing nothing, if it exists.
bool writeDocx(const Document &document, const QString &title, const QString &filePath,
               const QDateTime &written = QDateTime::currentDateTimeUtc());

// A report kept in the user's folder, or why it could not be.
struct KeptReport {
    std::optional<QString> path; // the file written
    QString error;               // otherwise: what went wrong, for the user
};

// Writes the report into `folder` (an absolute path, created if missing) as
// "<title> <yyyy-MM-dd HHmmss>.docx", the time being `written` in local
// time; when that name is taken, " (2)", " (3)" … before ".docx". Never
// overwrites a file and never writes relative to the working directory.
KeptReport keepReport(const Document &document, const QString &title, const QString &folder,
                      const QDateTime &written);

} // namespace vantorel
