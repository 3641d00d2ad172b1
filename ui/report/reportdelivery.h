#pragma once
// The last step of a report button: the built document is written into a new
// private folder where the services put reports, and opened through them.

#include "core/report/documentwriter.h"

#include <QString>

#include <optional>

class QLocale;

namespace vantorel {

class Services;

// Today's date as the reports print it.
QString reportDate(const Services &services, const QLocale &locale);

// Writes "<title>.docx" under the services' report folder and, if the report
// was shown, opens it. Returns the file written. With no word processor, or
// when nothing can be written, nothing visible happens.
std::optional<QString> deliverReport(const DocumentWriter &report, const QString &title,
                                     Services &services);

} // namespace vantorel
