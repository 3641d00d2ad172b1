// The program's own services: the one real message box every message goes
// through, and where reports go. Each box is answered from a timer as a user
// would answer it.

#include "testsupport.h"
#include "ui/app/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

// Registering the three enums lets them be test-data columns read with QFETCH.
Q_DECLARE_METATYPE(vantorel::MessageButtons)
Q_DECLARE_METATYPE(vantorel::MessageIcon)
Q_DECLARE_METATYPE(vantorel::MessageAnswer)

class TestServices : public QObject
{
    Q_OBJECT

private slots:
    // Installed once, before any test can raise a box, so an unanswered box fails the test instead
    // of hanging the suite.
    void initTestCase() { failOnUnansweredModals(); }
    void messageBox_data();
    void messageBox();
    void reportsGoToTheDocumentsFolder();
};

void TestServices::messageBox_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageIcon>("icon");
    // The press value is cast back to QMessageBox::StandardButton before clicking.
    QTest::addColumn<int>("press"); // a QMessageBox::StandardButton, or 0 to close the box
    QTest::addColumn<MessageAnswer>("answer");

    QTest::newRow("OK alone") << MessageButtons::Ok << MessageIcon::None << int(QMessageBox::Ok)
                              << MessageAnswer::Ok;
    QTest::newRow("question, OK") << MessageButtons::OkCancel << MessageIcon::Information
                                  << int(QMessageBox::Ok) << MessageAnswer::Ok;
    QTest::newRow("question, Cancel") << MessageButtons::OkCancel << MessageIcon::Information
                                      << int(QMessageBox::Cancel) << MessageAnswer::Cancel;
    // Closing the box without pressing a button must give Cancel.
    QTest::newRow("question closed counts as Cancel") << MessageButtons::OkCancel << MessageIcon::Information
                                                      << 0 << MessageAnswer::Cancel;
}

void TestServices::messageBox()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageIcon, icon);
    QFETCH(int, press);
    QFETCH(MessageAnswer, answer);

    // A shown parent for the modal box to sit on.
    QWidget parent;
    parent.show();
    const QString text = u"        没有设计参数\r\n"_s;
    QString title, shownText, objectName;
    QMessageBox::StandardButtons shownButtons;
    // Critical is a value no row expects, so an icon never read from a box cannot pass.
    QMessageBox::Icon shownIcon = QMessageBox::Critical;
    QStringList buttonTexts;
    bool answered = false;
    // showMessage blocks in the box's modal loop, and this zero-delay timer fires inside it. It
    // records what the box shows, then clicks or closes it; with no modal box it returns, and
    // answered stays false.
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
    // Ok shows only OK, and any other choice shows OK and Cancel; Information maps to its icon,
    // and anything else shows none.
    QCOMPARE(shownButtons, buttons == MessageButtons::Ok ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                                         : QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(shownIcon, icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    // Chinese buttons whether or not Qt's translations are installed.
    buttonTexts.sort();
    QStringList chinese{u"确定"_s};
    if (buttons == MessageButtons::OkCancel)
        chinese << u"取消"_s;
    chinese.sort();
    QCOMPARE(buttonTexts, chinese);
}

void TestServices::reportsGoToTheDocumentsFolder()
{
    DesktopServices services;
    // The user's documents folder, never one relative to the working directory.
    QCOMPARE(services.documentsFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QVERIFY(QDir::isAbsolutePath(services.documentsFolder()));
    // Each value is bracketed by two readings of the clock, so the check holds even if the time or
    // the day changes in between.
    const QDateTime beforeNow = QDateTime::currentDateTime();
    const QDateTime now = services.now();
    QVERIFY(now >= beforeNow && now <= QDateTime::currentDateTime());
    const QDate before = QDate::currentDate();
    const QDate today = services.today();
    QVERIFY(today >= before && today <= QDate::currentDate());
}

QTEST_MAIN(TestServices)
#include "tst_services.moc"
