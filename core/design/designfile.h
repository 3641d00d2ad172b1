#pragma once
// The design file (".vantorel"): one UTF-8 JSON document,
//   {"format": "vantorel-design", "version": 1, "lighting": {…}, "sizing": {…},
//    "project": {…}}
// whose sections map the keys of design.h to field texts; "project", the
// project details, is written only when one is given. A design that holds a
// photometric file keeps it in "lighting" as
//   "photometry": {"fileName": …, "text": the file decoded to Unicode}
// and is written as version 2; one without is written as version 1, which
// programs before the photometric grid read as well. Every value is
// a string; a missing key is an empty field, an unknown key is ignored. A key
// twice in one object, a raw control character in a string or a NUL in a
// field is refused: which of two values was meant cannot be told.

#include "core/design/design.h"
#include "core/files/plainfile.h"

#include <QByteArray>
#include <QString>

#include <variant>

namespace vantorel {

inline constexpr qint64 maxDesignFileSize = 1024 * 1024;
// The newest version this program reads and writes.
inline constexpr int designFormatVersion = 2;

enum class DesignProblem {
    Unreadable, // missing, a folder, a FIFO or device, a link loop, or no permission
    TooLarge,   // over maxDesignFileSize
    NotJson,
    NotADesign,       // JSON, but not this format
    NewerVersion,     // written by a later version of the program
    NotAString,       // a known key whose value is not a string
    DuplicateKey,     // a key twice in one object
    ControlCharacter, // a raw control character inside a string
    NulCharacter,     // a NUL in a field's text
};

struct DesignError {
    DesignProblem problem;
    QString detail; // the system's reason, the JSON error, the version or the field
};

// What went wrong, in the user's words, without the file name.
QString describe(const DesignError &error);

using DesignRead = std::variant<Design, DesignError>;

DesignRead parseDesign(const QByteArray &json);
DesignRead readDesignFile(const QString &path);

// The version a design is written as: 2 when it holds a photometric file
// (its name or text not empty), else 1.
int designFileVersion(const Design &design);

// The file's bytes: every key, empty fields included, in table order, then
// the photometric file when the design holds one (the project's keys only
// when a detail is given).
QByteArray designJson(const Design &design);

// Replaces path atomically (replaceFileAtomically()). Returns an empty
// string on success, the reason otherwise.
QString writeDesignFile(const Design &design, const QString &path);

} // namespace vantorel
