/*
 * Implements the two recorders. Each constructor installs a handler through the program's setter
 * and keeps the handler it replaced, and the destructor puts that one back. Nested recorders must
 * therefore end in reverse order of creation, or a handler that captures a destroyed recorder is
 * left installed.
 */
#include "testsupport.h"

MessageRecorder::MessageRecorder()
{
    previous = vantorel::setMessageHandler(
        [this](QWidget *, const QString &text, vantorel::MessageButtons buttons,
               vantorel::MessageIcon icon) {
            messages.append({text, buttons, icon});
            // The queue is consumed one answer per message, in order; once it is empty, every
            // message gets OK.
            if (answers.empty())
                return vantorel::MessageAnswer::Ok;
            const vantorel::MessageAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        });
}

MessageRecorder::~MessageRecorder()
{
    vantorel::setMessageHandler(std::move(previous));
}

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const RecordedMessage &message : messages)
        result << message.text;
    return result;
}

OpenerRecorder::OpenerRecorder(bool accept)
{
    previous = vantorel::setDocumentOpener([this, accept](const QString &path) {
        opened << path;
        return accept;
    });
}

OpenerRecorder::~OpenerRecorder()
{
    vantorel::setDocumentOpener(std::move(previous));
}
