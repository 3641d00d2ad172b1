#pragma once
// The design the main window shows, kept in files: new, open, save and save
// as (a menu button and the shortcuts Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S),
// the last eight designs opened or saved, the caption naming the file with
// "*" while there are unsaved changes, the question before unsaved changes
// would go, and the recovery file that keeps unsaved changes through a crash.
//
// Opening writes the texts straight into the fields and runs no choice
// handler. Every edit of a field, by the user or by a handler, is compared
// with the design as last opened or saved (or as the window started).

#include "core/design/design.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QLockFile;
class QMenu;
class QToolButton;
class QWidget;

namespace vantorel {

class LightingTab;
class ProjectWindow;
class Services;
class SizingTab;

class DesignSession : public QObject
{
    Q_OBJECT

public:
    // `window` gets the shortcuts and the caption; the tabs hold the fields;
    // the file dialogs and message boxes go through `services`.
    DesignSession(QWidget *window, LightingTab *lighting, SizingTab *sizing, Services &services);
    ~DesignSession() override;

    // "设计": the menu of the three commands, for the window to place.
    QToolButton *menuButton() const { return button; }

    Design design() const;
    QString filePath() const { return path; }
    bool isModified() const { return modified; }

    // Each returns whether it succeeded; a failure has shown its message.
    bool open(const QString &filePath);
    bool saveTo(const QString &filePath);
    bool save();       // to the open file, or as a new one
    bool saveAs();     // asks for the file
    bool openChosen(); // asks for the file
    bool newDesign();  // the window as at start-up
    // Before unsaved changes would go: "设计已修改，是否保存？" with 保存,
    // 不保存 and 取消. Returns whether to go on (saved, or not to be saved).
    bool settleChanges();
    // settleChanges(), then open().
    bool openAfterAsking(const QString &filePath);

    // "工程信息…": the project details in their window, modal to the main
    // window; 确定 makes them part of the design.
    void editProject();
    ProjectWindow *projectWindow() const { return projectEditor; }

    // The last designs opened or saved, newest first, as the settings keep them.
    QStringList recentDesigns() const;
    static constexpr int recentCount = 8;

    // From now on unsaved changes are kept in `folder` (created if needed).
    // A recovery file left there by a run that did not end cleanly is offered
    // first; returns whether it was restored. Another running instance keeps
    // its own changes: then this one keeps none.
    bool startRecovery(const QString &folder);
    // A clean end: the recovery file goes. Also run when the program quits.
    void endRecovery();
    QString recoveryFile() const { return recoveryPath; }

    // Milliseconds from the last edit to writing the recovery file, and at
    // most from the first edit not yet written, while edits keep coming.
    static constexpr int recoveryDelay = 1000;
    static constexpr int recoveryLongestWait = 5000;

signals:
    // The design's project details changed: opened, restored, new or edited.
    void projectChanged(const ProjectDetails &project);

private:
    void fieldsEdited();
    void setProject(const ProjectDetails &details);
    void showDesign(const Design &design);
    void markSaved(const QString &filePath, const Design &design);
    void updateCaption();
    void writeRecovery();
    void discardRecovery();
    void recoveryOff(const QString &reason);
    void setAsideRecovery(const QString &reason);
    void rememberRecent(const QString &filePath);
    void fillRecentMenu();

    QWidget *window;
    LightingTab *lighting;
    SizingTab *sizing;
    Services &services;
    QToolButton *button;
    QMenu *recentMenu;
    ProjectWindow *projectEditor = nullptr; // made on first use
    ProjectDetails project;                 // not shown in either tab

    QString path;
    Design startUp; // as the window started
    Design saved;   // as last opened or saved, or as the window started
    bool modified = false;
    bool showing = false; // fields being written from a file

    QString recoveryPath; // empty while no recovery is kept
    std::unique_ptr<QLockFile> recoveryLock;
    QTimer recoveryTimer;        // restarted by each edit
    QTimer recoveryDeadline;     // started by the first edit not yet written
    bool recoveryFailed = false; // said once
};

} // namespace vantorel
