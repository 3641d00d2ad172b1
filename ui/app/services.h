#pragma once
// What the windows need from the world outside the program: today's date,
// the folder reports are written to, the desktop's opener and the message
// box. main() passes the desktop's; tests pass recording ones, so no window
// reads the clock, the environment or the desktop by itself.

#include <QDate>
#include <QString>

class QWidget;

namespace vantorel {

enum class MessageButtons { Ok, OkCancel };
enum class MessageIcon { None, Information };
enum class MessageAnswer { Ok, Cancel };

class Services
{
public:
    virtual ~Services() = default;

    virtual QDate today() const = 0;

    // Each report goes into a new private folder under this one.
    virtual QString reportFolder() const = 0;

    // Every written report is opened through here. Returns whether the
    // desktop accepted the file; a refusal is not reported to the user.
    virtual bool openDocument(const QString &filePath) = 0;

    // Every message box goes through here: a modal box titled "Vantorel".
    // Closing the box counts as Cancel.
    MessageAnswer showMessage(QWidget *parent, const QString &text,
                              MessageButtons buttons = MessageButtons::Ok,
                              MessageIcon icon = MessageIcon::None)
    {
        return message(parent, text, buttons, icon);
    }

protected:
    virtual MessageAnswer message(QWidget *parent, const QString &text, MessageButtons buttons,
                                  MessageIcon icon) = 0;
};

// The running program's: the system clock, the temporary folder, the
// desktop's default application and a real box.
class DesktopServices : public Services
{
public:
    QDate today() const override;
    QString reportFolder() const override;
    bool openDocument(const QString &filePath) override;

protected:
    MessageAnswer message(QWidget *parent, const QString &text, MessageButtons buttons,
                          MessageIcon icon) override;
};

} // namespace vantorel
