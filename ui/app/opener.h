#pragma once
// A written report is opened through openDocument, with the desktop's default
// application; tests replace the opener to record what would be opened.

#include <QString>

#include <functional>

namespace vantorel {

using DocumentOpener = std::function<bool(const QString &filePath)>;

// Returns whether the desktop accepted the file. A refusal is not reported
// to the user: with no word processor nothing visible happens.
bool openDocument(const QString &filePath);

// Replaces the opener (tests); an empty opener restores the desktop's.
// Returns the previous opener.
DocumentOpener setDocumentOpener(DocumentOpener opener);

} // namespace vantorel
