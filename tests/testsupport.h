#pragma once
// Hermetic helpers for window tests: every message box is answered and
// recorded, every document the program would open is recorded instead.

#include "ui/app/messages.h"
#include "ui/app/opener.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

class QComboBox;
class QLineEdit;

// The paragraph texts of a written .docx, line breaks as "\n"; empty when
// the file cannot be read.
QStringList docxParagraphs(const QString &path);

// While alive, files of this process cannot grow beyond `bytes` (for root
// too): a write past it comes up short, as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    long long previousLimit;
    void (*previousHandler)(int);
};

// A pick from the open list with the mouse, as a user makes it.
void pickFromList(QComboBox *list, const QString &item);

// Types into a field as a user does: keys for ASCII, the input method for
// other characters (Chinese arrives as one commit per character).
void typeText(QLineEdit *edit, const QString &text);

struct RecordedMessage {
    QString text;
    vantorel::MessageButtons buttons;
    vantorel::MessageIcon icon;
};

// While alive, message boxes are not shown: each is recorded and answered
// with the next queued answer (OK when none is queued).
class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    void queueAnswer(vantorel::MessageAnswer answer) { answers.push_back(answer); }
    QStringList texts() const;
    void clear() { messages.clear(); }

    QList<RecordedMessage> messages;

private:
    std::deque<vantorel::MessageAnswer> answers;
    vantorel::MessageHandler previous;
};

// While alive, documents are recorded, not opened; returns `accept`.
class OpenerRecorder
{
public:
    explicit OpenerRecorder(bool accept = true);
    ~OpenerRecorder();
    OpenerRecorder(const OpenerRecorder &) = delete;
    OpenerRecorder &operator=(const OpenerRecorder &) = delete;

    QStringList opened;

private:
    vantorel::DocumentOpener previous;
};
