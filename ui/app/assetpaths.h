#pragma once
// Files the program reads at run time. They sit in its data folder, found
// from the running executable so any working directory and any install
// prefix work:
//   <program folder>/                    a build folder: beside the executable
//   <program folder>/../share/vantorel/  an installed program (bin/ and share/)

#include <QString>

namespace vantorel {

// The first of the two candidate folders that holds the pictures; the folder
// beside the executable when neither does.
QString dataFolder();

// <data folder>/pictures/<name>
QString picturePath(const QString &name);

// <data folder>/A page/Software.txt
QString aboutFilePath();

// The program's icon rendered at `size` x `size` pixels, from the icon theme
// folder of an installed program (<data folder>/../icons/hicolor) or of a
// build folder (<data folder>/icons/hicolor); empty when there is none.
QString iconFile(int size);

} // namespace vantorel
