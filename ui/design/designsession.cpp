/*
 * Keeps the main window's design in step with files and with a recovery file. DesignSession builds
 * the design from the two tabs plus its own project details. It compares that design with the one
 * last opened or saved to set the modified flag and the caption, and after edits it schedules a
 * recovery write. Opening and new designs go through showDesign, which mutes edit handling while
 * the fields are written, and then markSaved, which resets the comparison and removes the recovery
 * file. startRecovery must run before any recovery file is written, since it takes the folder's
 * lock and sets the path.
 */
#include "ui/design/designsession.h"

#include "core/about/product.h"
#include "core/design/designfile.h"
#include "core/design/recoveryfile.h"
#include "core/files/plainfile.h"
#include "ui/app/services.h"
#include "ui/design/projectwindow.h"
#include "ui/lighting/lightingtab.h"
#include "ui/sizing/sizingtab.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QSettings>
#include <QToolButton>

namespace vantorel {
namespace {

const QString suffix = QStringLiteral("vantorel");
const QString recentKey = QStringLiteral("design/recent");

} // namespace

DesignSession::DesignSession(QWidget *window, LightingTab *lighting, SizingTab *sizing, Services &services)
    : QObject(window), window(window), lighting(lighting), sizing(sizing), services(services),
      button(new QToolButton(window)), recentMenu(nullptr)
{
    // Each action is added to the window as well as the menu, so its shortcut works while the menu
    // is closed; the command's bool result is dropped.
    const auto command = [this](const char *name, const QString &text, const QKeySequence &keys,
                                bool (DesignSession::*run)()) {
        auto *action = new QAction(text, this->window);
        action->setObjectName(QLatin1StringView(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
        this->window->addAction(action);
        return action;
    };
    auto *menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("DesignMenu"));
    menu->addAction(command("NewDesign", QStringLiteral("新建设计"), QKeySequence(Qt::CTRL | Qt::Key_N),
                            &DesignSession::newDesign));
    menu->addAction(command("OpenDesign", QStringLiteral("打开设计…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                            &DesignSession::openChosen));
    menu->addAction(command("SaveDesign", QStringLiteral("保存设计"), QKeySequence(Qt::CTRL | Qt::Key_S),
                            &DesignSession::save));
    menu->addAction(command("SaveDesignAs", QStringLiteral("另存为…"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &DesignSession::saveAs));
    recentMenu = menu->addMenu(QStringLiteral("最近打开的设计"));
    recentMenu->setObjectName(QStringLiteral("RecentDesignsMenu"));
    recentMenu->setToolTipsVisible(true);
    fillRecentMenu();
    QAction *projectAction = menu->addAction(QStringLiteral("工程信息…"));
    projectAction->setObjectName(QStringLiteral("ProjectDetailsAction"));
    connect(projectAction, &QAction::triggered, this, &DesignSession::editProject);

    button->setObjectName(QStringLiteral("DesignButton"));
    button->setText(QStringLiteral("设计"));
    button->setToolTip(QStringLiteral("打开或保存设计文件 (Ctrl+O, Ctrl+S)"));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->adjustSize();
    button->resize(button->width() + 8, button->height()); // room for the menu mark after the text

    // startUp is whatever the tabs show when the session is built, so they must be filled by then;
    // newDesign returns the window to it.
    startUp = saved = design();
    connect(lighting, &LightingTab::edited, this, &DesignSession::fieldsEdited);
    connect(sizing, &SizingTab::edited, this, &DesignSession::fieldsEdited);

    recoveryTimer.setSingleShot(true);
    recoveryTimer.setInterval(recoveryDelay);
    connect(&recoveryTimer, &QTimer::timeout, this, &DesignSession::writeRecovery);
    recoveryDeadline.setSingleShot(true);
    recoveryDeadline.setInterval(recoveryLongestWait);
    connect(&recoveryDeadline, &QTimer::timeout, this, &DesignSession::writeRecovery);
}

DesignSession::~DesignSession() = default;

Design DesignSession::design() const
{
    return {lighting->design(), sizing->design(), project};
}

void DesignSession::setProject(const ProjectDetails &details)
{
    // An unchanged project emits nothing, so showing a design with the same details sends no
    // projectChanged.
    if (details == project)
        return;
    project = details;
    emit projectChanged(project);
}

void DesignSession::editProject()
{
    // Made and connected once; later calls reuse the same window, so the accepted handler never
    // runs twice per acceptance.
    if (!projectEditor) {
        projectEditor = new ProjectWindow(window);
        connect(projectEditor, &ProjectWindow::projectAccepted, this, [this](const ProjectDetails &details) {
            setProject(details);
            fieldsEdited(); // as any field: the caption's "*", the recovery file
        });
    }
    projectEditor->showProject(project);
    projectEditor->open();
}

void DesignSession::fieldsEdited()
{
    // showDesign writes fields one at a time and each write can emit edited; comparing then would
    // see a half-shown design, and markSaved follows anyway.
    if (showing)
        return;
    modified = design() != saved;
    updateCaption();
    if (recoveryPath.isEmpty())
        return;
    // Suppose edits come every 500 ms. The one-second timer never runs out, but the deadline fires
    // five seconds after the first edit. writeRecovery then stops both timers, and the next edit
    // starts both again, so a write happens about every five seconds.
    if (modified) {
        recoveryTimer.start(); // again from now: one write once the typing rests
        if (!recoveryDeadline.isActive())
            recoveryDeadline.start(); // and one at the latest while it does not
    } else {
        // Edits brought back to the saved design leave nothing to recover, so the file and pending
        // writes go.
        discardRecovery();
    }
}

void DesignSession::showDesign(const Design &design)
{
    showing = true;
    lighting->showDesign(design.lighting);
    sizing->showDesign(design.sizing);
    setProject(design.project);
    showing = false;
}

void DesignSession::markSaved(const QString &filePath, const Design &design)
{
    path = filePath;
    saved = design;
    modified = false;
    updateCaption();
    // The saved file now holds everything, so the recovery file goes.
    discardRecovery();
}

void DesignSession::updateCaption()
{
    // With road.vantorel open and changed, the caption reads the program caption, " -
    // road.vantorel", then "*".
    const QString mark = modified ? QStringLiteral("*") : QString();
    if (path.isEmpty())
        window->setWindowTitle(programCaption() + mark);
    else
        window->setWindowTitle(programCaption() + QStringLiteral(" - ") + QFileInfo(path).fileName() + mark);
}

bool DesignSession::open(const QString &filePath)
{
    const DesignRead read = readDesignFile(filePath);
    if (const auto *error = std::get_if<DesignError>(&read)) {
        services.showMessage(window,
                             QStringLiteral("无法打开设计文件“%1”：\r\n%2")
                                 .arg(QDir::toNativeSeparators(filePath), describe(*error)),
                             MessageButtons::Ok, MessageIcon::Critical);
        fillRecentMenu(); // a file gone since is greyed
        return false;
    }
    // showDesign mutes fieldsEdited while it writes, and markSaved then takes this design as
    // saved, so the opened file starts unmodified.
    const Design &opened = std::get<Design>(read);
    showDesign(opened);
    markSaved(filePath, opened);
    rememberRecent(filePath);
    return true;
}

bool DesignSession::saveTo(const QString &filePath)
{
    // The design is taken once, and that same copy is both written and kept as saved, so the two
    // cannot differ.
    const Design current = design();
    if (const QString reason = writeDesignFile(current, filePath); !reason.isEmpty()) {
        services.showMessage(
            window,
            QStringLiteral("无法保存设计文件“%1”：\r\n%2").arg(QDir::toNativeSeparators(filePath), reason),
            MessageButtons::Ok, MessageIcon::Critical);
        return false;
    }
    markSaved(filePath, current);
    rememberRecent(filePath);
    return true;
}

bool DesignSession::save()
{
    return path.isEmpty() ? saveAs() : saveTo(path);
}

bool DesignSession::saveAs()
{
    QString chosen = services.chooseDesignFile(window, true, path);
    if (chosen.isEmpty())
        return false;
    // Only a name without a suffix gets one: plan becomes plan.vantorel, while plan.txt stays as
    // chosen.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += u'.' + suffix;
    return saveTo(chosen);
}

bool DesignSession::openChosen()
{
    if (!settleChanges())
        return false;
    // The dialog starts in the current file's folder, or with no folder when the design has no
    // file yet.
    const QString chosen = services.chooseDesignFile(
        window, false, path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
    return !chosen.isEmpty() && open(chosen);
}

bool DesignSession::newDesign()
{
    if (!settleChanges())
        return false;
    showDesign(startUp);
    // An empty path drops the file name from the caption and makes the next save ask for a file.
    markSaved(QString(), startUp);
    return true;
}

bool DesignSession::settleChanges()
{
    if (!modified)
        return true;
    switch (services.showMessage(window, QStringLiteral("设计已修改，是否保存？"),
                                 MessageButtons::SaveDiscardCancel, MessageIcon::Warning)) {
    case MessageAnswer::Save:
        // save() can fail or be cancelled in its file dialog, and then the action waiting on this
        // one stops too.
        return save();
    case MessageAnswer::Discard:
        return true;
    // Any answer other than Save or Discard stops the action.
    default:
        return false;
    }
}

bool DesignSession::openAfterAsking(const QString &filePath)
{
    return settleChanges() && open(filePath);
}

QStringList DesignSession::recentDesigns() const
{
    // Capped at recentCount even when the settings hold a longer list.
    return services.settings().value(recentKey).toStringList().mid(0, recentCount);
}

void DesignSession::rememberRecent(const QString &filePath)
{
    // Stored absolute, so one file reached by different relative paths matches one entry;
    // removeAll then prepend moves a known file to the front, and entries past the eighth fall
    // off.
    const QString absolute = QFileInfo(filePath).absoluteFilePath();
    QStringList recent = recentDesigns();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    services.settings().setValue(recentKey, recent.mid(0, recentCount));
    fillRecentMenu();
}

void DesignSession::fillRecentMenu()
{
    // Later: this may run from one of these actions.
    for (QAction *old : recentMenu->actions()) {
        recentMenu->removeAction(old);
        // deleteLater, because the action whose triggered signal is still running may be among
        // these.
        old->deleteLater();
    }
    const QStringList recent = recentDesigns();
    recentMenu->setEnabled(!recent.isEmpty());
    for (const QString &file : recent) {
        QAction *action = recentMenu->addAction(QFileInfo(file).fileName());
        action->setToolTip(QDir::toNativeSeparators(file));
        // A file gone since stays in the list, greyed, its path on the tooltip.
        action->setEnabled(QFileInfo(file).isFile());
        // file is captured by value, so each action opens its own path.
        connect(action, &QAction::triggered, this, [this, file] { openAfterAsking(file); });
    }
}

bool DesignSession::startRecovery(const QString &folder)
{
    // mkpath also succeeds for a folder that already exists.
    if (!QDir().mkpath(folder)) {
        recoveryOff(QStringLiteral("无法创建文件夹“%1”").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("recovery.lock")));
    // tryLock(0) does not wait. LockFailedError means another process holds the lock, and that
    // case returns quietly; any other error is reported.
    if (!lock->tryLock(0)) {
        // Held by a running instance, which keeps its own changes; a crashed
        // one's lock is taken over.
        if (lock->error() != QLockFile::LockFailedError)
            recoveryOff(QStringLiteral("无法在文件夹“%1”中写入").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    recoveryLock = std::move(lock);
    recoveryPath = QDir(folder).filePath(QStringLiteral("recovery.vantorel"));
    // UniqueConnection keeps a repeated startRecovery from connecting endRecovery to quit twice.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DesignSession::endRecovery, Qt::UniqueConnection);

    if (const QString refusal = writeRefusal(recoveryPath); !refusal.isEmpty()) {
        // A folder or a FIFO where the file belongs: never read, never replaced.
        recoveryOff(QStringLiteral("“%1”：%2").arg(QDir::toNativeSeparators(recoveryPath), refusal));
        // Releases the lock and clears the path, so later edits write no recovery file.
        endRecovery();
        return false;
    }
    bool restored = false;
    if (QFileInfo::exists(recoveryPath)) {
        const auto read = readRecoveryFile(recoveryPath);
        const auto *recovery = std::get_if<Recovery>(&read);
        const QString written =
            QFileInfo(recoveryPath).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        // An unreadable recovery file is moved aside without an offer; a readable one is offered
        // with its modification time.
        if (const auto *error = std::get_if<DesignError>(&read))
            setAsideRecovery(describe(*error));
        else if (services.showMessage(
                     window, QStringLiteral("上次未正常退出（%1），是否恢复未保存的设计？").arg(written),
                     MessageButtons::OkCancel, MessageIcon::Information)
                 == MessageAnswer::Ok) {
            showDesign(recovery->design);
            path = recovery->designFile;
            // Against the file it belongs to, when that is still there.
            if (!path.isEmpty())
                if (const DesignRead read = readDesignFile(path); std::holds_alternative<Design>(read))
                    saved = std::get<Design>(read);
            // When the recovered design's file is gone or unreadable, saved stays as at start-up,
            // so the restored fields count as modified.
            restored = true;
        }
    }
    // A declined offer with unchanged fields deletes the left-over file here; a restored design
    // that differs from its file is written back at once.
    modified = design() != saved;
    updateCaption();
    if (modified)
        writeRecovery();
    else
        discardRecovery();
    return restored;
}

void DesignSession::writeRecovery()
{
    if (recoveryPath.isEmpty() || !modified)
        return;
    // Stopping both timers lets the next edit start a fresh delay and deadline.
    recoveryTimer.stop();
    recoveryDeadline.stop();
    // A failed write leaves the previous recovery file; said once, so typing
    // goes on undisturbed.
    if (const QString reason = writeRecoveryFile({design(), path}, recoveryPath);
        !reason.isEmpty() && !recoveryFailed) {
        // Never reset, so only the session's first failed write shows the warning.
        recoveryFailed = true;
        services.showMessage(
            window,
            QStringLiteral("无法写入恢复文件“%1”：%2。\r\n未保存的修改在程序意外退出时可能丢失。")
                .arg(QDir::toNativeSeparators(recoveryPath), reason),
            MessageButtons::Ok, MessageIcon::Warning);
    }
}

void DesignSession::recoveryOff(const QString &reason)
{
    services.showMessage(window,
                         QStringLiteral("崩溃恢复已关闭（%1）：程序意外退出时未保存的修改会丢失。").arg(reason),
                         MessageButtons::Ok, MessageIcon::Warning);
}

void DesignSession::setAsideRecovery(const QString &reason)
{
    // Kept for rescue by hand under a name no later run uses.
    const QDir folder = QFileInfo(recoveryPath).dir();
    const QString stamp = services.now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = folder.filePath(QStringLiteral("recovery-%1.vantorel").arg(stamp));
    // If recovery-<stamp>.vantorel is taken, the loop tries recovery-<stamp>-2.vantorel, then -3.
    // isSymLink also counts a dangling link, which exists() reports as absent.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = folder.filePath(QStringLiteral("recovery-%1-%2.vantorel").arg(stamp).arg(n));
    if (QFile::rename(recoveryPath, aside))
        services.showMessage(window,
                             QStringLiteral("上次未正常退出时留下的恢复文件无法使用：%1\r\n已移至“%2”。")
                                 .arg(reason, QDir::toNativeSeparators(aside)),
                             MessageButtons::Ok, MessageIcon::Warning);
    else
        recoveryOff(QStringLiteral("恢复文件“%1”无法使用也无法移开：%2")
                        .arg(QDir::toNativeSeparators(recoveryPath), reason));
}

void DesignSession::discardRecovery()
{
    recoveryTimer.stop();
    recoveryDeadline.stop();
    if (!recoveryPath.isEmpty())
        QFile::remove(recoveryPath);
}

void DesignSession::endRecovery()
{
    discardRecovery();
    // An empty path makes fieldsEdited and writeRecovery keep nothing until the next
    // startRecovery.
    recoveryPath.clear();
    recoveryLock.reset(); // unlocks
}

} // namespace vantorel
