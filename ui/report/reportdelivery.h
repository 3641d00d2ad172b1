#pragma once
// The last step of a report button: the built document is kept in the user's
// documents folder, in its subfolder "Vantorel", and opened through the
// services without waiting for the opener; a report that cannot be kept is
// said in a box at once, one the opener fails on when the opener ends.

#include "core/report/documentmodel.h"

#include <QString>

#include <optional>

class QWidget;

namespace vantorel {

class Services;

// The folder reports are kept in: "Vantorel" in the documents folder; empty
// when there is no documents folder.
QString reportFolder(const Services &services);

// Keeps the report as "<title> <yyyy-MM-dd HHmmss>.docx" in reportFolder()
// (created if missing, never overwriting) and opens it. If it cannot be kept,
// a box says so and why; if the opener fails, a box gives its full path and
// offers to open its folder (a box says when that fails too). Returns the
// file kept. `services` must outlive the opener's verdict.
std::optional<QString> deliverReport(const Document &report, const QString &title, Services &services,
                                     QWidget *parent);

// The boxes' texts.
QString reportNotKeptMessage(const QString &reason);
QString reportNotOpenedMessage(const QString &filePath);
QString folderNotOpenedMessage(const QString &folder);

} // namespace vantorel
