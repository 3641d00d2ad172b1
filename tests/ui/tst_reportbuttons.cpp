// "WORD计算书" on both tabs of the real main window: each press keeps a new
// document in the documents folder's "Vantorel" (created when missing), named
// by title and time, and hands it to the opener; nothing is overwritten, the
// date is the services' today; a report that cannot be kept is said in a
// box, one the opener fails on when the opener ends, with a way to its folder.

#include "mainwindowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using vantorel::MessageAnswer;
using vantorel::MessageButtons;

Q_DECLARE_METATYPE(vantorel::MessageAnswer)

namespace {

class Fixture : public MainWindowFixture
{
public:
    explicit Fixture(const QLocale &locale = QLocale(QLocale::Chinese, QLocale::China))
        : MainWindowFixture(QString(), locale)
    {}

    void fill(std::initializer_list<std::pair<const char *, QString>> values) const
    {
        for (const auto &[name, value] : values)
            type(name, value);
    }
};

} // namespace

class TestReportButtons : public QObject
{
    Q_OBJECT

private slots:
    void eachPressWritesAndOpensANewDocument_data();
    void eachPressWritesAndOpensANewDocument();
    void failuresAreSaid_data();
    void failuresAreSaid();
    void failingOpenerIsSaidWhenItEnds_data();
    void failingOpenerIsSaidWhenItEnds();
};

void TestReportButtons::eachPressWritesAndOpensANewDocument_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("expectedLines");
    QTest::addColumn<QLocale>("locale"); // the window's; the report is Chinese in each
    // The start-up lamp is "12V 60W LED灯" with 65 lm/W (3900 lm), U 0.40,
    // K 0.70 and "双侧对称布置".
    const QStringList equipment{u"  光源额定功率  W = 60 W"_s, u"       Q = W × H ÷ V = 60 × 10 ÷ 12 = 50 Ah"_s,
                                u"    6、太阳能电池板倾角确定: 根据地区纬度太阳能板倾斜角度为 38.50度："_s};
    const QStringList lighting{u"      　道路宽度: 7.00 (m)"_s, u"        光源功率: 60 (W)"_s,
                               u"        利用系数: 0.4000"_s, u"        维护系数: 0.7000"_s,
                               u"         Eav = Φ × U × K × N ÷ (S × We)\n"
                               u"             = 3900 × 0.4 × 0.7 × 2 ÷ (25 × 5.6) = 15.6 lx"_s};
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("equipment report (Command3)")
        << QByteArray("Command3") << u"太阳能路灯系统设备计算书"_s << equipment << chinese;
    QTest::newRow("lighting report (Command8)")
        << QByteArray("Command8") << u"太阳能路灯照明计算书"_s << lighting << chinese;
    QTest::newRow("equipment report in an English (US) window")
        << QByteArray("Command3") << u"太阳能路灯系统设备计算书"_s << equipment << english;
    QTest::newRow("lighting report in a C-locale window")
        << QByteArray("Command8") << u"太阳能路灯照明计算书"_s << lighting << QLocale::c();
}

void TestReportButtons::eachPressWritesAndOpensANewDocument()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, fileName);
    QFETCH(QStringList, expectedLines);
    QFETCH(QLocale, locale);
    Fixture fixture(locale);
    const QStringList &opened = fixture.services.opened;
    fixture.fill({{"Text3", u"10"_s},
                  {"Text4", u"4"_s},
                  {"Text5", u"3"_s},
                  {"Text6", u"15"_s},
                  {"Text13", u"30"_s},
                  {"Text14", u"30"_s},
                  {"Text15", u"31"_s},
                  {"Text16", u"30"_s},
                  {"Text18", u"7"_s},
                  {"Text30", u"25"_s},
                  {"Text19", u"1.2"_s},
                  {"Text20", u"0.5"_s}});
    const QString shownPower = fixture.text("Text7")->text();

    fixture.click(button.constData());
    fixture.click(button.constData());

    // Two presses in one second keep both files, in the documents folder
    // created for them.
    QCOMPARE(fixture.services.texts(), QStringList());
    QCOMPARE(opened.size(), 2);
    QCOMPARE(QFileInfo(opened[0]).fileName(), fileName + u" 2021-11-05 093000.docx"_s);
    QCOMPARE(QFileInfo(opened[1]).fileName(), fileName + u" 2021-11-05 093000 (2).docx"_s);
    for (const QString &path : opened) {
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(fixture.services.documents).filePath(u"Vantorel"_s));
        const QStringList paragraphs = docxParagraphs(path);
        QVERIFY(paragraphs.contains(fileName));
        // 5 November 2021 in the Chinese short form, whatever the window's locale.
        QVERIFY(paragraphs.contains(u"计算时间:  2021/11/5"_s));
        for (const QString &line : expectedLines)
            QVERIFY2(paragraphs.contains(line), qPrintable(line + u"\n in \n"_s + paragraphs.join(u'\n')));
    }
    // The report reads the window; it writes nothing into it.
    QCOMPARE(fixture.text("Text7")->text(), shownPower);
}

void TestReportButtons::failuresAreSaid_data()
{
    QTest::addColumn<QString>("documents"); // "file": a file stands where the folder should be
    QTest::addColumn<QString>("message");   // its start; the reason follows
    QTest::newRow("documents folder unwritable: the box says why")
        << u"file"_s << u"计算书未能保存：\n无法创建文件夹“"_s;
    QTest::newRow("no documents folder: never the working directory")
        << QString() << u"计算书未能保存：\n找不到用户的文档文件夹"_s;
}

void TestReportButtons::failuresAreSaid()
{
    QFETCH(QString, documents);
    QFETCH(QString, message);
    for (const char *button : {"Command3", "Command8"}) {
        Fixture fixture;
        if (documents == u"file") {
            QFile file(fixture.services.documents);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (documents.isEmpty()) {
            fixture.services.documents.clear();
        }
        fixture.fill({{"Text3", u"10"_s}, {"Text4", u"4"_s}, {"Text6", u"15"_s}});
        fixture.click(button);
        const QStringList texts = fixture.services.texts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].startsWith(message), qPrintable(texts[0]));
        QCOMPARE(fixture.services.opened.size(), 0);
        QVERIFY(!QFileInfo::exists(u"Vantorel"_s));
        // The window goes on working.
        fixture.click("Command2");
        QVERIFY(!fixture.text("Text7")->text().isEmpty());
    }
}

// The opener runs on while the window works; when it ends in failure (no
// application for .docx), the box gives the kept file's full path and
// "打开文件夹", which opens the folder that holds it.
void TestReportButtons::failingOpenerIsSaidWhenItEnds_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("folderOpens");
    QTest::addColumn<bool>("folderOpened");
    QTest::newRow("确定: nothing more") << MessageAnswer::Ok << true << false;
    QTest::newRow("打开文件夹: the folder opens") << MessageAnswer::OpenFolder << true << true;
    QTest::newRow("打开文件夹 fails too: a second box names the folder")
        << MessageAnswer::OpenFolder << false << true;
}

void TestReportButtons::failingOpenerIsSaidWhenItEnds()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, folderOpens);
    QFETCH(bool, folderOpened);
    for (const char *button : {"Command3", "Command8"}) {
        Fixture fixture;
        RecordingServices &services = fixture.services;
        services.acceptDocuments = false;
        services.acceptFolders = folderOpens;
        services.queueAnswer(answer);
        fixture.fill({{"Text3", u"10"_s}, {"Text4", u"4"_s}, {"Text6", u"15"_s}});
        fixture.click(button);
        QCOMPARE(services.opened.size(), 1);
        const QString file = services.opened[0];
        QVERIFY(QFileInfo(file).isAbsolute());
        QVERIFY(QFileInfo(file).isFile());

        // Nothing is said while the opener runs, and the window goes on working.
        QCOMPARE(services.texts(), QStringList());
        fixture.click("Command2");
        QVERIFY(!fixture.text("Text7")->text().isEmpty());

        services.openersEnd();
        const QString folder = QFileInfo(file).absolutePath();
        QList<RecordedMessage> boxes = services.messages();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text,
                 u"计算书已保存，但未能打开。请在文件夹中打开它：\n"_s + QDir::toNativeSeparators(file));
        QCOMPARE(boxes[0].buttons, MessageButtons::OkOpenFolder);
        const QStringList expectedOpened = folderOpened ? QStringList{file, folder} : QStringList{file};
        QCOMPARE(services.opened, expectedOpened);

        services.openersEnd();
        boxes = services.messages();
        if (folderOpened && !folderOpens) {
            QCOMPARE(boxes.size(), 2);
            QCOMPARE(boxes[1].text, u"未能打开文件夹：\n"_s + QDir::toNativeSeparators(folder));
            QCOMPARE(boxes[1].buttons, MessageButtons::Ok);
        } else {
            QCOMPARE(boxes.size(), 1);
        }
        // The report stays kept whatever the opener did.
        QVERIFY(QFileInfo(file).isFile());
    }
}

QTEST_MAIN(TestReportButtons)
#include "tst_reportbuttons.moc"
