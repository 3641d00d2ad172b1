#pragma once
// What the windows need from the world outside the program: today's date
// and the time, the user's documents folder (reports are kept under it), the
// desktop's opener, the message box and the file dialog of a design. main()
// passes the desktop's; tests pass recording ones, so no window
// reads the clock, the environment or the desktop by itself.

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSettings;
class QWidget;

namespace vantorel {

// OkOpenFolder: "确定" and "打开文件夹", for a box about a kept file;
// SaveDiscardCancel: "保存", "不保存" and "取消", for unsaved changes.
enum class MessageButtons { Ok, OkCancel, OkOpenFolder, SaveDiscardCancel };
enum class MessageIcon { None, Information, Warning, Critical };
// Save and Discard answer SaveDiscardCancel's 保存 and 不保存.
enum class MessageAnswer { Ok, Cancel, OpenFolder, Save, Discard };

class Services
{
public:
    virtual ~Services() = default;

    virtual QDate today() const = 0;
    // Local date and time; a kept report is named by it.
    virtual QDateTime now() const = 0;

    // The user's documents folder (absolute; it may not exist yet). Reports
    // are kept in its subfolder "Vantorel"; empty when there is none.
    virtual QString documentsFolder() const = 0;

    // Every written report, and its folder when the user asks for it, is
    // opened through here with the desktop's default application. Returns at
    // once; `failed` is called later, from the event loop, when the opener
    // could not start or ended in failure (no application for the file), and
    // never when it succeeded.
    virtual void openDocument(const QString &filePath, std::function<void()> failed) = 0;

    // The design file the user picks in a file dialog showing *.vantorel
    // files: one to open, or (forSaving) the name to save as, with the
    // suffix added when none was typed. Empty when cancelled. `suggested`:
    // where the dialog starts.
    virtual QString chooseDesignFile(QWidget *parent, bool forSaving, const QString &suggested) = 0;
    // A maker's photometric file (IES LM-63 or EULUMDAT) to open, picked in
    // a file dialog showing *.ies and *.ldt files. Empty when cancelled.
    virtual QString choosePhotometricFile(QWidget *parent) = 0;

    // Where the program keeps what it remembers between runs (the recent
    // designs, the dialogs' last folder).
    virtual QSettings &settings() = 0;

    // Every message box goes through here: a modal box titled "Vantorel",
    // its text selectable and copyable (a path in it can be pasted into a
    // file manager). Closing the box counts as Cancel.
    MessageAnswer showMessage(QWidget *parent, const QString &text, MessageButtons buttons = MessageButtons::Ok,
                              MessageIcon icon = MessageIcon::None)
    {
        return message(parent, text, buttons, icon);
    }

protected:
    virtual MessageAnswer message(QWidget *parent, const QString &text, MessageButtons buttons,
                                  MessageIcon icon) = 0;
};

// The running program's: the system clock, the documents folder, the
// desktop's default application and a real box.
class DesktopServices : public Services
{
public:
    // `opener`: on Linux and the other freedesktop systems, the program run
    // as `opener FILE` whose exit status says whether the file was opened.
    explicit DesktopServices(QString opener = QStringLiteral("xdg-open"));
    ~DesktopServices() override;

    QDate today() const override;
    QDateTime now() const override;
    QString documentsFolder() const override;
    void openDocument(const QString &filePath, std::function<void()> failed) override;
    QString chooseDesignFile(QWidget *parent, bool forSaving, const QString &suggested) override;
    QString choosePhotometricFile(QWidget *parent) override;
    QSettings &settings() override { return *stored; }

protected:
    MessageAnswer message(QWidget *parent, const QString &text, MessageButtons buttons,
                          MessageIcon icon) override;

private:
    QString opener;
    // The context of the openers' connections: a verdict that arrives after
    // the services are gone calls nothing.
    QObject openings;
    std::unique_ptr<QSettings> stored;
};

} // namespace vantorel
