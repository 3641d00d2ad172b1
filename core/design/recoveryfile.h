#pragma once
// The recovery file: the fields of a running program's design, kept so that
// a crash or a power cut loses nothing. It is a design file with one more
// key, "designFile", the design file the fields belong to (empty for a design
// never saved).

#include "core/design/design.h"

#include <QString>

#include <optional>

namespace vantorel {

struct Recovery {
    Design design;
    QString designFile;
};

// Atomic, like saving a design. Returns the reason of a failure.
QString writeRecoveryFile(const Recovery &recovery, const QString &path);

// None when the file is missing or cannot be read as a design.
std::optional<Recovery> readRecoveryFile(const QString &path);

} // namespace vantorel
