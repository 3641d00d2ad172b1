#include "ui/report/reportdelivery.h"

#include "ui/app/opener.h"
#include "core/report/docx/docxfile.h"

namespace vantorel {

std::optional<QString> deliverReport(const DocumentWriter &report, const QString &title,
                                     const QString &outputRoot)
{
    if (!report.isOpen())
        return std::nullopt;
    const std::optional<QString> path = writeReportFile(report.document(), title, outputRoot);
    if (path && report.isShown())
        openDocument(*path);
    return path;
}

} // namespace vantorel
