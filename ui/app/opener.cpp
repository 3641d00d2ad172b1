/*
 * Routes openDocument through a replaceable function kept in one static slot, falling back to the
 * desktop's default application when the slot is empty.
 */
#include "ui/app/opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace vantorel {
namespace {

DocumentOpener &openerSlot()
{
    static DocumentOpener opener;
    return opener;
}

} // namespace

bool openDocument(const QString &filePath)
{
    if (const DocumentOpener &opener = openerSlot())
        return opener(filePath);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

DocumentOpener setDocumentOpener(DocumentOpener opener)
{
    // std::exchange stores the new opener and returns the old one, so a test can restore it.
    return std::exchange(openerSlot(), std::move(opener));
}

} // namespace vantorel
