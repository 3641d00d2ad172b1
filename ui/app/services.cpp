#include "ui/app/services.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QUrl>

namespace vantorel {

QDate DesktopServices::today() const
{
    return QDate::currentDate();
}

QString DesktopServices::reportFolder() const
{
    return QDir::tempPath();
}

bool DesktopServices::openDocument(const QString &filePath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

MessageAnswer DesktopServices::message(QWidget *parent, const QString &text, MessageButtons buttons,
                                       MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon,
                    QStringLiteral("Vantorel"), text,
                    buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                        : QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace vantorel
