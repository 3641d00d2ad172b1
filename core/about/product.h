#pragma once
// The program's name and version, as every window, report and the command
// line give them.

#include <QString>

namespace vantorel {

// "3.0": the version the build was made as.
QString programVersion();

// The main window's caption: the name with the version, "Vantorel3.0".
QString programCaption();

} // namespace vantorel
