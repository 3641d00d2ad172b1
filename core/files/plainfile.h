#pragma once
// Reading and replacing the user's files without touching anything that is
// not a plain file: a FIFO would block a read for ever, and replacing a
// device node or a FIFO by a regular file breaks what used it. Reasons are
// the user's words, without the file name.

#include <QByteArray>
#include <QString>

#include <variant>

namespace vantorel {

struct FileProblem {
    QString reason;
};

// Opens without blocking and reads at most `limit` + 1 bytes of a regular
// file (or a link to one); anything else is refused with its reason.
std::variant<QByteArray, FileProblem> readPlainFile(const QString &path, qint64 limit);

// Why `path` must not be written over: it exists and is no regular file (a
// folder, a device, a FIFO, a socket), or it is a link loop. Empty when it
// is a regular file or does not exist yet.
QString writeRefusal(const QString &path);

// Replaces path atomically; a failed write leaves the old file whole, and
// anything writeRefusal() refuses is left as it is. Returns an empty string
// on success, the reason otherwise.
QString replaceFileAtomically(const QByteArray &bytes, const QString &path);

} // namespace vantorel
