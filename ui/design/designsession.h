#pragma once
// The design the main window shows, kept in files: open, save and save as
// (a menu button and the shortcuts Ctrl+O, Ctrl+S, Ctrl+Shift+S), the
// caption naming the file with "*" while there are unsaved changes, and the
// recovery file that keeps unsaved changes through a crash.
//
// Opening writes the texts straight into the fields and runs no choice
// handler. Every edit of a field, by the user or by a handler, is compared
// with the design as last opened or saved (or as the window started).

#include "core/design/design.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QLockFile;
class QToolButton;
class QWidget;

namespace vantorel {

class LightingTab;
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

    // From now on unsaved changes are kept in `folder` (created if needed).
    // A recovery file left there by a run that did not end cleanly is offered
    // first; returns whether it was restored. Another running instance keeps
    // its own changes: then this one keeps none.
    bool startRecovery(const QString &folder);
    // A clean end: the recovery file goes. Also run when the program quits.
    void endRecovery();
    QString recoveryFile() const { return recoveryPath; }

    // Milliseconds from the last edit to writing the recovery file.
    static constexpr int recoveryDelay = 1000;

private:
    void fieldsEdited();
    void showDesign(const Design &design);
    void markSaved(const QString &filePath, const Design &design);
    void updateCaption();
    void writeRecovery();
    void discardRecovery();

    QWidget *window;
    LightingTab *lighting;
    SizingTab *sizing;
    Services &services;
    QToolButton *button;

    QString path;
    Design saved; // as last opened or saved, or as the window started
    bool modified = false;
    bool showing = false; // fields being written from a file

    QString recoveryPath; // empty while no recovery is kept
    std::unique_ptr<QLockFile> recoveryLock;
    QTimer recoveryTimer;
};

} // namespace vantorel
