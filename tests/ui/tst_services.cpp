// The program's own services: the one real message box every message goes
// through, where reports go, the opener, and the design file dialog. Each box is answered from a timer as a
// user would answer it.

#include "testsupport.h"
#include "ui/app/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

// Tests the program's desktop services against real Qt widgets and processes. Each blocking call,
// whether a message box or a file dialog, is preceded by a zero-delay single-shot timer. The timer
// fires inside the call's modal event loop, finds the active modal widget, records what it shows
// and answers it, so the call can return with that answer. The opener is checked with a small
// shell script given as the opener path, which records the argument it received. Failures are
// counted through the callback passed to openDocument.
Q_DECLARE_METATYPE(vantorel::MessageButtons)
Q_DECLARE_METATYPE(vantorel::MessageIcon)
Q_DECLARE_METATYPE(vantorel::MessageAnswer)

class TestServices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { failOnUnansweredModals(); }
    void messageBox_data();
    void messageBox();
    void openFolderBox_data();
    void openFolderBox();
    void openerFailureIsSeen_data();
    void openerFailureIsSeen();
    void reportsGoToTheDocumentsFolder();
    void designFileDialog_data();
    void designFileDialog();
};

void TestServices::messageBox_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, or 0 to close the box
    QTest::addColumn<MessageAnswer>("answer");

    QTest::newRow("OK alone") << MessageButtons::Ok << MessageIcon::None << int(QMessageBox::Ok)
                              << MessageAnswer::Ok;
    QTest::newRow("question, OK") << MessageButtons::OkCancel << MessageIcon::Information
                                  << int(QMessageBox::Ok) << MessageAnswer::Ok;
    QTest::newRow("question, Cancel") << MessageButtons::OkCancel << MessageIcon::Information
                                      << int(QMessageBox::Cancel) << MessageAnswer::Cancel;
    // A press of 0 makes the timer close the box rather than click a button, so this row checks
    // the close path against Cancel.
    QTest::newRow("question closed counts as Cancel")
        << MessageButtons::OkCancel << MessageIcon::Information << 0 << MessageAnswer::Cancel;
}

void TestServices::messageBox()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageIcon, icon);
    QFETCH(int, press);
    QFETCH(MessageAnswer, answer);

    QWidget parent;
    parent.show();
    const QString text = u"        没有设计参数\r\n"_s;
    QString title, shownText, objectName;
    QMessageBox::StandardButtons shownButtons;
    // Starts as Critical, which no row expects, so a box that was never inspected cannot pass the
    // icon comparison by default.
    QMessageBox::Icon shownIcon = QMessageBox::Critical;
    QStringList buttonTexts;
    bool answered = false;
    // With a zero delay the lambda first runs inside showMessage's own modal loop; if no message
    // box is active it returns and answered stays false.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        shownText = box->text();
        objectName = box->objectName();
        shownButtons = box->standardButtons();
        shownIcon = box->icon();
        for (QAbstractButton *button : box->buttons())
            buttonTexts << button->text();
        answered = true;
        if (press)
            box->button(QMessageBox::StandardButton(press))->click();
        else
            box->close();
    });

    DesktopServices services;
    QCOMPARE(services.showMessage(&parent, text, buttons, icon), answer);
    QVERIFY(answered);
    QCOMPARE(title, u"Vantorel"_s);
    QCOMPARE(shownText, text);
    QCOMPARE(objectName, u"MessageBox"_s);
    // MessageButtons::Ok maps to the lone Ok button, and any other value to Ok plus Cancel; the
    // rows only use Ok and OkCancel.
    QCOMPARE(shownButtons, buttons == MessageButtons::Ok ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                                         : QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(shownIcon, icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    // Chinese buttons whether or not Qt's translations are installed.
    buttonTexts.sort();
    // Both lists are sorted, so the order in which the box lays out its buttons does not matter.
    QStringList chinese{u"确定"_s};
    if (buttons == MessageButtons::OkCancel)
        chinese << u"取消"_s;
    chinese.sort();
    QCOMPARE(buttonTexts, chinese);
}

// A box about a kept file: its path can be selected and copied, and
// "打开文件夹" answers OpenFolder.
void TestServices::openFolderBox_data()
{
    QTest::addColumn<bool>("openFolder"); // pressed; otherwise 确定
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("打开文件夹") << true << MessageAnswer::OpenFolder;
    QTest::newRow("确定") << false << MessageAnswer::Ok;
}

void TestServices::openFolderBox()
{
    QFETCH(bool, openFolder);
    QFETCH(MessageAnswer, answer);
    QWidget parent;
    parent.show();
    const QString path = u"/home/设计/Documents/Vantorel/太阳能路灯照明计算书 2026-05-20 093000.docx"_s;
    QStringList buttonTexts;
    QString selected;
    bool answered = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons())
            buttonTexts << button->text();
        // The label selects all of its text from the keyboard, as a user copies it.
        for (auto *label : box->findChildren<QLabel *>()) {
            if (label->text() != path)
                continue;
            // Both mouse and keyboard selection must be on, since Ctrl+A below selects from the
            // keyboard.
            QVERIFY(label->textInteractionFlags().testFlags(Qt::TextSelectableByMouse
                                                            | Qt::TextSelectableByKeyboard));
            label->setFocus();
            QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
            selected = label->selectedText();
        }
        answered = true;
        // The folder button is not a standard button, so it is found by its object name; 确定 is
        // reached through the standard Ok role.
        auto *press = openFolder ? box->findChild<QPushButton *>(u"OpenFolderButton"_s)
                                 : qobject_cast<QPushButton *>(box->button(QMessageBox::Ok));
        QTest::mouseClick(press, Qt::LeftButton);
    });
    DesktopServices services;
    QCOMPARE(services.showMessage(&parent, path, MessageButtons::OkOpenFolder), answer);
    QVERIFY(answered);
    buttonTexts.sort();
    // Exactly two buttons, with Chinese texts, whichever was pressed.
    QCOMPARE(buttonTexts, (QStringList{u"打开文件夹"_s, u"确定"_s}));
    QCOMPARE(selected, path);
}

// The desktop's opener runs without blocking and its ending is seen: a
// failure (no application for the file, xdg-open's exit 3; an opener that
// cannot start) is reported once, a success never. A stand-in opener writes
// the path it was given.
void TestServices::openerFailureIsSeen_data()
{
    QTest::addColumn<QByteArray>("script"); // the opener; empty: none exists
    QTest::addColumn<bool>("fails");
    QTest::newRow("opens the file") << QByteArray("exit 0") << false;
    QTest::newRow("no application for the file (xdg-open exit 3)") << QByteArray("exit 3") << true;
    // The failure comes well after openDocument has returned, so it can only be seen through the
    // event loop.
    QTest::newRow("fails after a while, the window meanwhile free") << QByteArray("sleep 0.5; exit 4") << true;
    // The shell kills itself, so the opener ends by a signal instead of an exit code, and that
    // must also count as one failure.
    QTest::newRow("killed") << QByteArray("kill -9 $$") << true;
    // No script is written, so nothing exists at the opener path and the process cannot start.
    QTest::newRow("no opener installed") << QByteArray() << true;
}

void TestServices::openerFailureIsSeen()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, fails);
    QTemporaryDir folder;
    const QString opener = folder.filePath(u"opener"_s);
    const QString given = folder.filePath(u"given"_s);
    if (!script.isEmpty()) {
        QFile file(opener);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The path is recorded before the row's own line runs, so the failing rows also leave the
        // given file for the argument check below.
        file.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + given.toUtf8() + "'\n" + script + "\n");
        file.close();
        // Owner-executable, so the script can be run directly through its shebang line.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QString document = folder.filePath(u"太阳能路灯照明计算书 2026-05-20 093000.docx"_s);

    DesktopServices services(opener);
    int failures = 0;
    QElapsedTimer clock;
    clock.start();
    services.openDocument(document, [&] { ++failures; });
    // The 400 ms bound is below the 500 ms sleep row, so a blocking wait for the opener would fail
    // here.
    QVERIFY2(clock.elapsed() < 400, "the opener must not block the window");
    // The failure callback must not run synchronously, even when the opener cannot start at all.
    QCOMPARE(failures, 0); // never before the event loop runs
    if (fails) {
        // QTRY keeps processing events until the count reaches 1, for at most 10 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(failures, 1, 10000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(given), 10000);
        // After the opener has written its file, 300 ms more lets its exit be processed before
        // checking that no failure was reported.
        QTest::qWait(300);
        QCOMPARE(failures, 0);
    }
    if (!script.isEmpty()) {
        QFile file(given);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), document);
    }
    // A further wait with the count still exact shows a failure is reported once, not twice.
    QTest::qWait(100);
    QCOMPARE(failures, fails ? 1 : 0);
}

void TestServices::reportsGoToTheDocumentsFolder()
{
    DesktopServices services;
    // The user's documents folder, never one relative to the working directory.
    QCOMPARE(services.documentsFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY(QDir::isAbsolutePath(services.documentsFolder()));
    // The call is bracketed by two clock readings, so now() must lie between them. The same is
    // done with dates below, which still holds if midnight passes during the check.
    const QDateTime beforeNow = QDateTime::currentDateTime();
    const QDateTime now = services.now();
    QVERIFY(now >= beforeNow && now <= QDateTime::currentDateTime());
    const QDate before = QDate::currentDate();
    const QDate today = services.today();
    QVERIFY(today >= before && today <= QDate::currentDate());
}

void TestServices::designFileDialog_data()
{
    QTest::addColumn<bool>("forSaving");
    QTest::addColumn<QString>("typed"); // empty: the dialog is cancelled
    QTest::addColumn<QString>("expected");
    QTest::newRow("open") << false << u"road.vantorel"_s << u"road.vantorel"_s;
    // Typed without a suffix in save mode, the name comes back with ".vantorel" appended in the
    // same folder.
    QTest::newRow("save as, suffix added") << true << u"新路"_s << u"新路.vantorel"_s;
    // A cancelled dialog must give a null string, not the folder or a partial path.
    QTest::newRow("save as, cancelled") << true << QString() << QString();
}

void TestServices::designFileDialog()
{
    QFETCH(bool, forSaving);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    // An empty file is created so the open row selects a file that really exists.
    QFile existing(folder.filePath(u"road.vantorel"_s));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    QWidget parent;
    parent.show();
    QStringList filters;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        filters = dialog->nameFilters();
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(folder.filePath(typed));
        // The cast reaches QDialog's public accept; being virtual, it still runs the file dialog's
        // own accept handling.
        static_cast<QDialog *>(dialog)->accept(); // as the dialog's own button does
    });
    DesktopServices services;
    const QString chosen = services.chooseDesignFile(&parent, forSaving, folder.path());
    QCOMPARE(filters, QStringList{u"Vantorel 设计 (*.vantorel)"_s});
    // An empty expectation means a null result; otherwise the chosen file is the full path inside
    // the temporary folder.
    QCOMPARE(chosen, expected.isEmpty() ? QString() : folder.filePath(expected));
}

QTEST_MAIN(TestServices)
#include "tst_services.moc"
