#include "core/design/recoveryfile.h"

#include "core/design/designfile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace vantorel {

QString writeRecoveryFile(const Recovery &recovery, const QString &path)
{
    QJsonObject root = QJsonDocument::fromJson(designJson(recovery.design)).object();
    root.insert(QStringLiteral("designFile"), recovery.designFile);
    return replaceFileAtomically(QJsonDocument(root).toJson(), path);
}

std::optional<Recovery> readRecoveryFile(const QString &path)
{
    const DesignRead read = readDesignFile(path);
    const Design *design = std::get_if<Design>(&read);
    if (!design)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonValue designFile =
        QJsonDocument::fromJson(file.read(maxDesignFileSize)).object().value(u"designFile");
    return Recovery{*design, designFile.toString()};
}

} // namespace vantorel
