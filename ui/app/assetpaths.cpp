/*
 * Finds the data folder from the executable's folder, never the working directory, and builds the
 * paths of the pictures, the about text and the icon under it; each call probes the disk again.
 */
#include "ui/app/assetpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Set by the build from the install layout (bin/ to share/vantorel/).
#ifndef VANTOREL_DATA_FROM_BIN
#define VANTOREL_DATA_FROM_BIN "../share/vantorel"
#endif

namespace vantorel {

QString dataFolder()
{
    const QDir program(QCoreApplication::applicationDirPath());
    // A build folder is tried before an installed layout; a candidate counts only if it holds a
    // pictures folder.
    for (const QString &candidate : {QStringLiteral("."), QStringLiteral(VANTOREL_DATA_FROM_BIN)}) {
        const QString folder = QDir::cleanPath(program.filePath(candidate));
        if (QFileInfo(QDir(folder).filePath(QStringLiteral("pictures"))).isDir())
            return folder;
    }
    // Without a match the executable's folder comes back anyway, so paths built on it may not
    // exist.
    return program.path();
}

QString picturePath(const QString &name)
{
    return QDir(dataFolder()).filePath(QStringLiteral("pictures/") + name);
}

QString aboutFilePath()
{
    return QDir(dataFolder()).filePath(QStringLiteral("A page/Software.txt"));
}

QString iconFile(int size)
{
    const QString name = QStringLiteral("hicolor/%1x%1/apps/org.vantorel.Vantorel.png").arg(size);
    const QDir data(dataFolder());
    for (const QString &themes : {QStringLiteral("icons"), QStringLiteral("../icons")}) {
        const QString file = QDir::cleanPath(data.filePath(themes + u'/' + name));
        if (QFileInfo::exists(file))
            return file;
    }
    return {};
}

} // namespace vantorel
