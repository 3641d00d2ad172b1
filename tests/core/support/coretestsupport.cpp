/*
 * Reads a written .docx back and limits file growth for a test. docxParagraphs unzips the main
 * document part with libzip and walks its XML, starting a new paragraph at each p element.
 * FileSizeLimit lowers the process's soft RLIMIT_FSIZE and ignores SIGXFSZ while it lives. Its
 * destructor restores both, so nested limits must end in reverse order.
 */
#include "coretestsupport.h"

#include <QFile>
#include <QXmlStreamReader>

#include <zip.h>

#include <csignal>
#include <sys/resource.h>

QStringList docxParagraphs(const QString &path)
{
    QByteArray xml;
    int error = 0;
    if (zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error)) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat(archive, "word/document.xml", 0, &stat) == 0) {
            if (zip_file_t *file = zip_fopen(archive, "word/document.xml", 0)) {
                xml.resize(qsizetype(stat.size));
                // A short read clears the buffer, so the reader sees no XML and the function
                // returns an empty list, as it does when the archive or part cannot be opened.
                if (zip_fread(file, xml.data(), stat.size) != zip_int64_t(stat.size))
                    xml.clear();
                zip_fclose(file);
            }
        }
        zip_close(archive);
    }
    QStringList paragraphs;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Matching the local name alone accepts the prefixed w:p, w:t and w:br elements; text and
        // breaks go to the latest paragraph.
        if (reader.name() == u"p")
            paragraphs << QString();
        else if (reader.name() == u"t")
            paragraphs.last() += reader.readElementText();
        else if (reader.name() == u"br")
            paragraphs.last() += u'\n';
    }
    return paragraphs;
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is saved and replaced; the hard limit stays, and setrlimit fails if
    // bytes exceeds it.
    previousLimit = (long long)limit.rlim_cur;
    // The signal a write past the limit raises would end the process; ignored,
    // the write reports the short count instead.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = rlim_t(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        qFatal("cannot limit the file size");
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(previousLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
}
