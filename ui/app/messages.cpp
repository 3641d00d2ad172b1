/*
 * Routes message boxes through one replaceable handler: showMessage calls the installed handler
 * when one is set, otherwise builds and runs a modal QMessageBox. setMessageHandler swaps in a new
 * handler and returns the previous one so a caller can put it back.
 */
#include "ui/app/messages.h"

#include <QMessageBox>

namespace vantorel {
namespace {

MessageHandler &handlerSlot()
{
    // A function-local static, built on first use and empty until a handler is set.
    static MessageHandler handler;
    return handler;
}

MessageAnswer showRealBox(QWidget *parent, const QString &text, MessageButtons buttons,
                          MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information
                                                     : QMessageBox::NoIcon,
                    QStringLiteral("Vantorel"), text,
                    buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                        : QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    // Only Ok gives Ok; Cancel or closing the box gives Cancel.
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

} // namespace

MessageAnswer showMessage(QWidget *parent, const QString &text, MessageButtons buttons,
                          MessageIcon icon)
{
    if (const MessageHandler &handler = handlerSlot())
        return handler(parent, text, buttons, icon);
    return showRealBox(parent, text, buttons, icon);
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    return std::exchange(handlerSlot(), std::move(handler));
}

} // namespace vantorel
