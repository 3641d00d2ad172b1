#include "ui/report/reportdelivery.h"

#include "core/report/docx/docxfile.h"
#include "ui/app/services.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

QString reportFolder(const Services &services)
{
    const QString documents = services.documentsFolder();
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

std::optional<QString> deliverReport(const Document &report, const QString &title, Services &services,
                                     QWidget *parent)
{
    const KeptReport kept = keepReport(report, title, reportFolder(services), services.now());
    if (!kept.path) {
        services.showMessage(parent, reportNotKeptMessage(kept.error));
        return std::nullopt;
    }
    if (!services.openDocument(*kept.path))
        services.showMessage(parent, reportNotOpenedMessage(*kept.path));
    return kept.path;
}

} // namespace vantorel
