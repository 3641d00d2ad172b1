#pragma once
// A report document as an Office Open XML word-processing file (.docx), and
// the file itself, written where nothing of the user's can be overwritten.

#include "core/report/documentmodel.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vantorel {

struct DocxPart {
    QString name; // path inside the package
    QByteArray content;
};

// The package parts in the order they are stored. title goes into the
// document properties.
QList<DocxPart> docxParts(const Document &document, const QString &title);

// The whole .docx file; fails only if the zip library does.
std::optional<QByteArray> docxBytes(const Document &document, const QString &title);

// Writes a new file at filePath; fails, changing nothing, if it exists.
bool writeDocx(const Document &document, const QString &title, const QString &filePath);

// Writes "<title>.docx" into a new private folder (created exclusively,
// owner-only access) under outputRoot and returns its path.
std::optional<QString> writeReportFile(const Document &document, const QString &title,
                                       const QString &outputRoot);

} // namespace vantorel
