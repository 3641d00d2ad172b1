#pragma once
// The services a window test passes to the main window: a fixed date and
// time, a documents folder inside a private temporary folder, an opener that records (and fails, when
// told to, once the test lets the openers end), and message boxes that are answered and recorded instead of
// shown.
//
// A message the test never looked at (through messages() or texts()) fails
// the test when the services end: every box a test causes must be expected.

#include "ui/app/services.h"

#include <QList>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>

struct RecordedMessage {
    QString text;
    vantorel::MessageButtons buttons;
    vantorel::MessageIcon icon;
};

class RecordingServices : public vantorel::Services
{
public:
    RecordingServices();
    ~RecordingServices() override;
    RecordingServices(const RecordingServices &) = delete;
    RecordingServices &operator=(const RecordingServices &) = delete;

    QDate today() const override { return date; }
    QDateTime now() const override { return QDateTime(date, time); }
    QString documentsFolder() const override { return documents; }
    void openDocument(const QString &filePath, std::function<void()> failed) override;
    // Answers with the next queued name, empty (cancelled) when none is queued.
    QString chooseDesignFile(QWidget *parent, bool forSaving, const QString &suggested) override;
    // Answers with the next queued photometric file, empty (cancelled) when none is queued.
    QString choosePhotometricFile(QWidget *parent) override;
    // An INI file in the private temporary folder, never the user's settings.
    QSettings &settings() override { return stored; }

    // Each box is answered with the next queued answer, OK when none is queued.
    void queueAnswer(vantorel::MessageAnswer answer) { answers.push_back(answer); }
    // Drops the answers no box took.
    void dropAnswers() { answers.clear(); }

    // The openers started before this call end now, as the desktop's would later: each
    // one refused by acceptDocuments or acceptFolders reports its failure.
    void openersEnd();

    // The boxes so far, in order; looking at them expects them.
    const QList<RecordedMessage> &messages();
    QStringList texts();

    // Not midnight-dependent, and not today.
    QDate date{2021, 11, 5};
    QTime time{9, 30, 0};        // every press in the same second
    bool acceptDocuments = true; // false: as without a word processor
    bool acceptFolders = true;   // false: as without a file manager
    QStringList opened;
    std::deque<QString> designFiles;      // the names the design file dialogs answer
    QList<bool> designDialogs;            // each dialog asked: for saving?
    std::deque<QString> photometricFiles; // the names the photometric file dialogs answer
    QTemporaryDir folder;
    QString documents = folder.filePath(QStringLiteral("Documents")); // missing until a report
    QSettings stored{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};

protected:
    vantorel::MessageAnswer message(QWidget *parent, const QString &text, vantorel::MessageButtons buttons,
                                    vantorel::MessageIcon icon) override;

private:
    QList<RecordedMessage> recorded;
    qsizetype expected = 0;
    std::deque<vantorel::MessageAnswer> answers;
    std::deque<std::function<void()>> openerFailures;
};
