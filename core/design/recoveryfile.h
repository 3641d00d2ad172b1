#pragma once
// The recovery file: the fields of a running program's design, kept so that
// a crash or a power cut loses nothing. It is a design file with one more
// key, "designFile", the design file the fields belong to (empty for a design
// never saved).

#include "core/design/design.h"
#include "core/design/designfile.h"

#include <QString>

#include <variant>

namespace vantorel {

struct Recovery {
    Design design;
    QString designFile;
};

// Atomic, like saving a design. Returns the reason of a failure.
QString writeRecoveryFile(const Recovery &recovery, const QString &path);

// Why a file that is there cannot be used, as for a design file.
std::variant<Recovery, DesignError> readRecoveryFile(const QString &path);

} // namespace vantorel
