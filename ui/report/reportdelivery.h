#pragma once
// The last step of a report button: the built document is written into a new
// private folder and opened in the desktop's word processor.

#include "core/report/documentwriter.h"

#include <QString>

#include <optional>

namespace vantorel {

// Writes "<title>.docx" under outputRoot and, if the report was shown, opens
// it. Returns the file written. With no word processor, or when nothing can be
// written, nothing visible happens.
std::optional<QString> deliverReport(const DocumentWriter &report, const QString &title,
                                     const QString &outputRoot);

} // namespace vantorel
