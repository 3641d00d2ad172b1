/*
 * Stands in for the program's services. It queues answers for message boxes and file dialogs,
 * records what was asked, and holds back failed document opens until openersEnd(). A count of
 * messages already looked at lets the destructor fail a test that raised boxes it never checked.
 */
#include "recordingservices.h"

#include "testsupport.h"

#include <QFileInfo>
#include <QTest>

// Installs the modal watch. Further fixtures reuse the one already running.
RecordingServices::RecordingServices()
{
    failOnUnansweredModals();
}

RecordingServices::~RecordingServices()
{
    // No complaint outside a test function, or when the test has already failed, so one fault is
    // not reported twice.
    if (recorded.size() == expected || !QTest::currentTestFunction() || QTest::currentTestFailed())
        return;
    QStringList unexpected;
    // Only the boxes recorded since the last look are named. For example, with three recorded and
    // the last look at one, the texts of the second and third are joined with '|'.
    for (qsizetype i = expected; i < recorded.size(); ++i)
        unexpected << recorded[i].text;
    QTest::qFail(qPrintable(QStringLiteral("message boxes no test expected: ") + unexpected.join(u'|')),
                 __FILE__, __LINE__);
}

void RecordingServices::openDocument(const QString &filePath, std::function<void()> failed)
{
    opened << filePath;
    // A refused open only queues its callback. The callback runs at the next openersEnd(), never
    // during this call.
    if (!(QFileInfo(filePath).isDir() ? acceptFolders : acceptDocuments))
        openerFailures.push_back(std::move(failed));
}

void RecordingServices::openersEnd()
{
    // Openers started by these failures (a folder asked for) end at the next call.
    std::deque<std::function<void()>> ending;
    ending.swap(openerFailures);
    for (const std::function<void()> &failed : ending)
        failed();
}

QString RecordingServices::chooseDesignFile(QWidget *, bool forSaving, const QString &)
{
    // Records every dialog, cancelled ones included.
    designDialogs << forSaving;
    if (designFiles.empty())
        return {};
    const QString name = designFiles.front();
    designFiles.pop_front();
    return name;
}

QString RecordingServices::choosePhotometricFile(QWidget *)
{
    if (photometricFiles.empty())
        return {};
    const QString name = photometricFiles.front();
    photometricFiles.pop_front();
    return name;
}

const QList<RecordedMessage> &RecordingServices::messages()
{
    // Everything recorded up to now counts as expected from here on.
    expected = recorded.size();
    return recorded;
}

QStringList RecordingServices::texts()
{
    QStringList result;
    for (const RecordedMessage &each : messages())
        result << each.text;
    return result;
}

vantorel::MessageAnswer RecordingServices::message(QWidget *, const QString &text,
                                                   vantorel::MessageButtons buttons, vantorel::MessageIcon icon)
{
    recorded.append({text, buttons, icon});
    if (answers.empty())
        return vantorel::MessageAnswer::Ok;
    const vantorel::MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}
