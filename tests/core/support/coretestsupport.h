#pragma once
// Helpers for the suites that write files, on the core alone: reading a
// written .docx back, and a file-size limit that makes writes come up short.

#include <QString>
#include <QStringList>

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
