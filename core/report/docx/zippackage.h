#pragma once
// The XML parts zipped, in memory, into the bytes of a .docx file.

#include "core/report/docx/xmlparts.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vantorel {

// The parts stored in the given order; fails only if the zip library does.
std::optional<QByteArray> zipParts(const QList<DocxPart> &parts);

// The whole .docx file of a document.
std::optional<QByteArray> docxBytes(const Document &document, const QString &title,
                                    const QDateTime &written = QDateTime::currentDateTimeUtc());

} // namespace vantorel
