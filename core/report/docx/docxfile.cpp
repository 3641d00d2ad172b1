#include "core/report/docx/docxfile.h"

#include "core/report/docx/zippackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

enum class Outcome { Written, Exists, Failed };

// Writes the bytes into a new file; on failure `error` says why.
Outcome writeNewFile(const QByteArray &bytes, const QString &filePath, QString &error)
{
    QFile file(filePath);
    // Unbuffered: a short write (disk full, size limit) shows here, and the
    // removal below is not stopped by a flush that fails on closing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        if (QFileInfo::exists(filePath))
            return Outcome::Exists;
        error = u"无法创建文件“"_s + QDir::toNativeSeparators(filePath) + u"”："_s + file.errorString();
        return Outcome::Failed;
    }
    if (file.write(bytes) != bytes.size()) {
        error = u"写入文件“"_s + QDir::toNativeSeparators(filePath) + u"”时出错："_s + file.errorString();
        file.remove(); // our own, just created and incomplete
        return Outcome::Failed;
    }
    return Outcome::Written;
}

// Makes the folder and any missing parent; on failure `error` says why.
bool makeFolder(const QString &folder, QString &error)
{
    std::error_code code;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), code);
    if (QFileInfo(folder).isDir())
        return true;
    error = u"无法创建文件夹“"_s + QDir::toNativeSeparators(folder) + u"”"_s;
    if (code)
        error += u"："_s + QString::fromLocal8Bit(code.message());
    else
        error += u"：同名文件已存在"_s;
    return false;
}

} // namespace

bool writeDocx(const Document &document, const QString &title, const QString &filePath,
               const QDateTime &written)
{
    const std::optional<QByteArray> bytes = docxBytes(document, title, written);
    QString error;
    return bytes && writeNewFile(*bytes, filePath, error) == Outcome::Written;
}

KeptReport keepReport(const Document &document, const QString &title, const QString &folder,
                      const QDateTime &written)
{
    KeptReport kept;
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        kept.error = u"找不到用户的文档文件夹"_s;
        return kept;
    }
    if (!makeFolder(folder, kept.error))
        return kept;
    const std::optional<QByteArray> bytes = docxBytes(document, title, written);
    if (!bytes) {
        kept.error = u"无法生成文档内容"_s;
        return kept;
    }
    const QString stem = QDir(folder).filePath(title + u' '
                                               + written.toLocalTime().toString(u"yyyy-MM-dd HHmmss"_s));
    // Enough numbers for any number of presses a person makes in one second.
    constexpr int lastNumber = 1000;
    for (int number = 1; number <= lastNumber; ++number) {
        const QString path = stem + (number == 1 ? QString() : u" ("_s + QString::number(number) + u")"_s)
                             + u".docx"_s;
        switch (writeNewFile(*bytes, path, kept.error)) {
        case Outcome::Written:
            kept.path = path;
            return kept;
        case Outcome::Failed:
            return kept;
        case Outcome::Exists:
            break;
        }
    }
    kept.error = u"文件夹“"_s + QDir::toNativeSeparators(folder) + u"”中同名文件过多"_s;
    return kept;
}

} // namespace vantorel
