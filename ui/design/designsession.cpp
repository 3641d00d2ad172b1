#include "ui/design/designsession.h"

#include "core/about/product.h"
#include "core/design/designfile.h"
#include "core/design/recoveryfile.h"
#include "ui/app/services.h"
#include "ui/lighting/lightingtab.h"
#include "ui/sizing/sizingtab.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QToolButton>

namespace vantorel {
namespace {

const QString suffix = QStringLiteral("vantorel");

} // namespace

DesignSession::DesignSession(QWidget *window, LightingTab *lighting, SizingTab *sizing, Services &services)
    : QObject(window), window(window), lighting(lighting), sizing(sizing), services(services),
      button(new QToolButton(window))
{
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
    menu->addAction(command("OpenDesign", QStringLiteral("打开设计…"), QKeySequence(Qt::CTRL | Qt::Key_O),
                            &DesignSession::openChosen));
    menu->addAction(command("SaveDesign", QStringLiteral("保存设计"), QKeySequence(Qt::CTRL | Qt::Key_S),
                            &DesignSession::save));
    menu->addAction(command("SaveDesignAs", QStringLiteral("另存为…"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &DesignSession::saveAs));

    button->setObjectName(QStringLiteral("DesignButton"));
    button->setText(QStringLiteral("设计"));
    button->setToolTip(QStringLiteral("打开或保存设计文件 (Ctrl+O, Ctrl+S)"));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->adjustSize();
    button->resize(button->width() + 8, button->height()); // room for the menu mark after the text

    saved = design();
    connect(lighting, &LightingTab::edited, this, &DesignSession::fieldsEdited);
    connect(sizing, &SizingTab::edited, this, &DesignSession::fieldsEdited);

    recoveryTimer.setSingleShot(true);
    recoveryTimer.setInterval(recoveryDelay);
    connect(&recoveryTimer, &QTimer::timeout, this, &DesignSession::writeRecovery);
}

DesignSession::~DesignSession() = default;

Design DesignSession::design() const
{
    return {lighting->design(), sizing->design()};
}

void DesignSession::fieldsEdited()
{
    if (showing)
        return;
    modified = design() != saved;
    updateCaption();
    if (recoveryPath.isEmpty())
        return;
    if (modified)
        recoveryTimer.start(); // again from now: one write once the typing rests
    else
        discardRecovery();
}

void DesignSession::showDesign(const Design &design)
{
    showing = true;
    lighting->showDesign(design.lighting);
    sizing->showDesign(design.sizing);
    showing = false;
}

void DesignSession::markSaved(const QString &filePath, const Design &design)
{
    path = filePath;
    saved = design;
    modified = false;
    updateCaption();
    discardRecovery();
}

void DesignSession::updateCaption()
{
    if (path.isEmpty()) {
        window->setWindowTitle(programCaption());
        return;
    }
    window->setWindowTitle(programCaption() + QStringLiteral(" - ") + QFileInfo(path).fileName()
                           + (modified ? QStringLiteral("*") : QString()));
}

bool DesignSession::open(const QString &filePath)
{
    const DesignRead read = readDesignFile(filePath);
    if (const auto *error = std::get_if<DesignError>(&read)) {
        services.showMessage(window, QStringLiteral("无法打开设计文件“%1”：\r\n%2")
                                         .arg(QDir::toNativeSeparators(filePath), describe(*error)));
        return false;
    }
    const Design &opened = std::get<Design>(read);
    showDesign(opened);
    markSaved(filePath, opened);
    return true;
}

bool DesignSession::saveTo(const QString &filePath)
{
    const Design current = design();
    if (const QString reason = writeDesignFile(current, filePath); !reason.isEmpty()) {
        services.showMessage(
            window,
            QStringLiteral("无法保存设计文件“%1”：\r\n%2").arg(QDir::toNativeSeparators(filePath), reason));
        return false;
    }
    markSaved(filePath, current);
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
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += u'.' + suffix;
    return saveTo(chosen);
}

bool DesignSession::openChosen()
{
    const QString chosen = services.chooseDesignFile(
        window, false, path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
    return !chosen.isEmpty() && open(chosen);
}

bool DesignSession::startRecovery(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("recovery.lock")));
    if (!lock->tryLock(0))
        return false; // held by a running instance; a crashed one's lock is taken over
    recoveryLock = std::move(lock);
    recoveryPath = QDir(folder).filePath(QStringLiteral("recovery.vantorel"));
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DesignSession::endRecovery, Qt::UniqueConnection);

    bool restored = false;
    if (QFileInfo::exists(recoveryPath)) {
        const std::optional<Recovery> recovery = readRecoveryFile(recoveryPath);
        if (recovery
            && services.showMessage(window, QStringLiteral("上次未正常退出，是否恢复未保存的设计？"),
                                    MessageButtons::OkCancel, MessageIcon::Information)
                   == MessageAnswer::Ok) {
            showDesign(recovery->design);
            path = recovery->designFile;
            // Against the file it belongs to, when that is still there.
            if (!path.isEmpty())
                if (const DesignRead read = readDesignFile(path); std::holds_alternative<Design>(read))
                    saved = std::get<Design>(read);
            restored = true;
        }
    }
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
    // A failed write leaves the previous recovery file; nothing to tell the
    // user while the window is being edited.
    writeRecoveryFile({design(), path}, recoveryPath);
}

void DesignSession::discardRecovery()
{
    recoveryTimer.stop();
    if (!recoveryPath.isEmpty())
        QFile::remove(recoveryPath);
}

void DesignSession::endRecovery()
{
    discardRecovery();
    recoveryPath.clear();
    recoveryLock.reset(); // unlocks
}

} // namespace vantorel
