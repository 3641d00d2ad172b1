#pragma once
// Helpers for the suites beyond the pure ones: input as a user makes it, with
// real mouse and key events; a guard against unanswered modal windows; and
// for the suites that write files, reading a .docx back and a file-size
// limit that makes writes come up short.

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QTableWidget;

// A pick from the open list with the mouse, as a user makes it.
void pickFromList(QComboBox *list, const QString &item);

// Types into a field as a user does: keys for ASCII, the input method for
// other characters (Chinese arrives as one commit per character).
void typeText(QLineEdit *edit, const QString &text);

// A click in the middle of the cell's own area (for a merged cell, the part
// that cell covers).
void clickCell(QTableWidget *grid, int row, int column);

// From now on, a modal window left unanswered for a moment fails the running
// test and is closed, so a suite never hangs on it. Safe to call repeatedly.
void failOnUnansweredModals();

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
