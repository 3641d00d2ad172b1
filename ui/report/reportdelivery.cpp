#include "ui/report/reportdelivery.h"

#include "core/report/docx/docxfile.h"
#include "ui/app/services.h"

#include <QLocale>

namespace vantorel {

QString reportDate(const Services &services, const QLocale &locale)
{
    return locale.toString(services.today(), QLocale::ShortFormat);
}

std::optional<QString> deliverReport(const DocumentWriter &report, const QString &title,
                                     Services &services)
{
    if (!report.isOpen())
        return std::nullopt;
    const std::optional<QString> path = writeReportFile(report.document(), title, services.reportFolder());
    if (path && report.isShown())
        services.openDocument(*path);
    return path;
}

} // namespace vantorel
