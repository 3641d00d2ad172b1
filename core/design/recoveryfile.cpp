/*
 * Writes a design's JSON with one extra "designFile" key through the atomic replace, and reads it
 * back through the design parser, taking designFile from the same bytes.
 */
#include "core/design/recoveryfile.h"

#include "core/files/plainfile.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vantorel {

QString writeRecoveryFile(const Recovery &recovery, const QString &path)
{
    // Going through designJson gives the recovery file exactly the design file's keys, plus
    // designFile.
    QJsonObject root = QJsonDocument::fromJson(designJson(recovery.design)).object();
    root.insert(QStringLiteral("designFile"), recovery.designFile);
    return replaceFileAtomically(QJsonDocument(root).toJson(), path);
}

std::variant<Recovery, DesignError> readRecoveryFile(const QString &path)
{
    const auto read = readPlainFile(path, maxDesignFileSize);
    if (const auto *problem = std::get_if<FileProblem>(&read))
        return DesignError{DesignProblem::Unreadable, problem->reason};
    const QByteArray &bytes = std::get<QByteArray>(read);
    // readPlainFile reads up to one byte past the limit, so a longer result means the file exceeds
    // the limit rather than being cut short.
    if (bytes.size() > maxDesignFileSize)
        return DesignError{DesignProblem::TooLarge, {}};
    const DesignRead parsed = parseDesign(bytes);
    if (const auto *error = std::get_if<DesignError>(&parsed))
        return *error;
    // A missing or non-string designFile reads as an empty string.
    const QJsonValue designFile = QJsonDocument::fromJson(bytes).object().value(u"designFile");
    return Recovery{std::get<Design>(parsed), designFile.toString()};
}

} // namespace vantorel
