#pragma once
// Files the program reads at run time, found beside the executable.

#include <QString>

namespace vantorel {

// <program folder>/pictures/<name>
QString picturePath(const QString &name);

// <program folder>/A page/Software.txt
QString aboutFilePath();

} // namespace vantorel
