// The program's own services: the one real message box every message goes
// through, where reports go, and the design file dialog. Each box is answered from a timer as a user
// would answer it.

#include "testsupport.h"
#include "ui/app/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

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
    QMessageBox::Icon shownIcon = QMessageBox::Critical;
    QStringList buttonTexts;
    bool answered = false;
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
    QTest::newRow("save as, suffix added") << true << u"新路"_s << u"新路.vantorel"_s;
    QTest::newRow("save as, cancelled") << true << QString() << QString();
}

void TestServices::designFileDialog()
{
    QFETCH(bool, forSaving);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QTemporaryDir folder;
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
        static_cast<QDialog *>(dialog)->accept(); // as the dialog's own button does
    });
    DesktopServices services;
    const QString chosen = services.chooseDesignFile(&parent, forSaving, folder.path());
    QCOMPARE(filters, QStringList{u"Vantorel 设计 (*.vantorel)"_s});
    QCOMPARE(chosen, expected.isEmpty() ? QString() : folder.filePath(expected));
}

QTEST_MAIN(TestServices)
#include "tst_services.moc"
