#pragma once
// Every message box of the program goes through showMessage, so tests can
// answer and record the boxes by replacing the handler.

#include <QString>

#include <functional>

class QWidget;

namespace vantorel {

enum class MessageButtons { Ok, OkCancel };
enum class MessageIcon { None, Information };
enum class MessageAnswer { Ok, Cancel };

// Modal box titled "Vantorel". Closing the box counts as Cancel.
MessageAnswer showMessage(QWidget *parent, const QString &text,
                          MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None);

using MessageHandler = std::function<MessageAnswer(
    QWidget *parent, const QString &text, MessageButtons, MessageIcon)>;

// Replaces the real box (tests); an empty handler restores it. Returns the
// previous handler.
MessageHandler setMessageHandler(MessageHandler handler);

} // namespace vantorel
