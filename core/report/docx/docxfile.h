#pragma once
// A report document written as a .docx file where nothing of the user's can
// be overwritten.

#include "core/report/documentmodel.h"

#include <QString>

#include <optional>

namespace vantorel {

// Writes a new file at filePath; fails, changing nothing, if it exists.
bool writeDocx(const Document &document, const QString &title, const QString &filePath);

// Writes "<title>.docx" into a new private folder (created exclusively,
// owner-only access) under outputRoot and returns its path.
std::optional<QString> writeReportFile(const Document &document, const QString &title,
                                       const QString &outputRoot);

} // namespace vantorel
