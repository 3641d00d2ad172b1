/*
 * Reads and replaces user files with POSIX calls, refusing anything that is not a regular file and
 * turning errno values into short reasons in the user's words. readPlainFile opens without
 * blocking and checks the opened descriptor's type with fstat, so the check and the read concern
 * the same file. It reads up to one byte past the limit, so callers can tell an over-long file
 * apart. replaceFileAtomically asks writeRefusal first, then writes through QSaveFile, so the
 * target changes only on commit.
 */
#include "core/files/plainfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace vantorel {
namespace {

QString systemReason(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("文件不存在");
    case ENOTDIR:
        return QStringLiteral("路径中的某一级不是文件夹");
    case ELOOP:
        return QStringLiteral("链接循环");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有访问权限");
    case EISDIR:
        return QStringLiteral("这是一个文件夹");
    case ENAMETOOLONG:
        return QStringLiteral("路径太长");
    case ENOSPC:
        return QStringLiteral("磁盘已满");
    case EROFS:
        return QStringLiteral("文件系统只读");
    case EIO:
        return QStringLiteral("输入输出错误");
    default:
        // Any other code falls back to the system's own message.
        return QStringLiteral("系统错误：%1").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

// Empty for a regular file.
QString kindRefusal(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("这是一个文件夹");
    if (S_ISFIFO(mode))
        return QStringLiteral("这是一个命名管道（FIFO），不是普通文件");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("这是一个设备，不是普通文件");
    if (S_ISSOCK(mode))
        return QStringLiteral("这是一个套接字，不是普通文件");
    return QStringLiteral("这不是普通文件");
}

} // namespace

std::variant<QByteArray, FileProblem> readPlainFile(const QString &path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO with no writer returns at once instead of
    // waiting; fstat() then refuses it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return FileProblem{systemReason(errno)};
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // errno is saved before close(), which may overwrite it.
        const int error = errno;
        ::close(fd);
        return FileProblem{systemReason(error)};
    }
    if (const QString refusal = kindRefusal(status.st_mode); !refusal.isEmpty()) {
        ::close(fd);
        return FileProblem{refusal};
    }
    QByteArray bytes;
    // One byte past the limit: with a limit of 1000, a 1000-byte file returns 1000 bytes, and any
    // longer file returns 1001.
    bytes.resize(limit + 1);
    qint64 filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        // A read interrupted by a signal is retried.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return FileProblem{systemReason(error)};
        }
        // End of file before the buffer is full.
        if (got == 0)
            break;
        filled += got;
    }
    ::close(fd);
    // Drops the unused part of the buffer.
    bytes.truncate(filled);
    return bytes;
}

QString writeRefusal(const QString &path)
{
    struct stat status {};
    // stat() follows links, so a link to a regular file may be written. Of the stat failures, only
    // a link loop is reported; a path that does not exist yet gives no refusal, since writing will
    // create it.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ELOOP ? systemReason(ELOOP) : QString();
    const QString refusal = kindRefusal(status.st_mode);
    return refusal.isEmpty() ? QString() : refusal + QStringLiteral("，未写入");
}

QString replaceFileAtomically(const QByteArray &bytes, const QString &path)
{
    if (const QString refusal = writeRefusal(path); !refusal.isEmpty())
        return refusal;
    const auto failure = [&path](const QSaveFile &file) {
        // Qt's reasons are English; the common ones in the user's words.
        const QFileInfo folder(QFileInfo(path).absolutePath());
        // The folder is checked for existence, then for writability, before falling back to Qt's
        // own text.
        if (!folder.isDir())
            return QStringLiteral("文件夹不存在");
        if (!folder.isWritable())
            return QStringLiteral("没有写入该文件夹的权限");
        return file.errorString();
    };
    QSaveFile file(path);
    // Unbuffered, so a short write (disk full, size limit) shows here instead
    // of being committed as a cut-off file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(file);
    if (file.write(bytes) != bytes.size()) {
        // A short write sets no error of its own.
        const QString reason = file.error() == QFileDevice::NoError ? QStringLiteral("写入不完整（磁盘已满？）")
                                                                    : file.errorString();
        // Discards the temporary file, so the old file stays as it was.
        file.cancelWriting();
        return reason;
    }
    // The commit is what puts the new file in place; a failure here is explained the same way as a
    // failed open.
    if (!file.commit())
        return failure(file);
    return {};
}

} // namespace vantorel
