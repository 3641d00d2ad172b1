#include "ui/app/assetpaths.h"

#include <QCoreApplication>
#include <QDir>

namespace vantorel {

QString picturePath(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pictures/") + name);
}

QString aboutFilePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("A page/Software.txt"));
}

} // namespace vantorel
