/*
 * Gives the program's version as the build sets it, and the caption made from the name and the
 * version.
 */
#include "core/about/product.h"

namespace vantorel {

QString programVersion()
{
    return QStringLiteral(VANTOREL_VERSION);
}

QString programCaption()
{
    return QStringLiteral("Vantorel") + programVersion();
}

} // namespace vantorel
