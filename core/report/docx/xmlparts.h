#pragma once
// A report document as the XML parts of an Office Open XML word-processing
// package (.docx): the body with its paragraphs and runs, the default styles
// and fonts, the relationships, the content types and the title.

#include "core/report/documentmodel.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace vantorel {

struct DocxPart {
    QString name; // path inside the package
    QByteArray content;
};

// The package parts in the order they are stored. title goes into the
// document properties and the page header; written is when the document was
// made (its created and modified dates).
QList<DocxPart> docxParts(const Document &document, const QString &title,
                          const QDateTime &written = QDateTime::currentDateTimeUtc());

} // namespace vantorel
