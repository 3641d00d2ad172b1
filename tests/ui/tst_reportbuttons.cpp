// "WORD计算书" on both tabs of the real main window: each press keeps a new
// document in the documents folder's "Vantorel" (created when missing), named
// by title and time, and hands it to the opener; nothing is overwritten, the
// date is the services' today; a report that cannot be kept or opened is
// said in a box.

#include "mainwindowfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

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
    const QStringList lighting{u"      　道路宽度: 7.00 (m)"_s, u"        光源功率: 60 (w)"_s,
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
    QTest::addColumn<bool>("opens");        // the desktop opens the file
    QTest::addColumn<QString>("message");   // its start; the path or reason follows
    QTest::addColumn<bool>("kept");
    QTest::newRow("documents folder unwritable: the box says why")
        << u"file"_s << true << u"计算书未能保存：\n无法创建文件夹“"_s << false;
    QTest::newRow("no documents folder: never the working directory")
        << QString() << true << u"计算书未能保存：\n找不到用户的文档文件夹"_s << false;
    QTest::newRow("opener missing or failing: the box names the path")
        << u"fine"_s << false << u"计算书已保存，但未能打开。请在文件夹中打开它：\n"_s << true;
}

void TestReportButtons::failuresAreSaid()
{
    QFETCH(QString, documents);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    QFETCH(bool, kept);
    for (const char *button : {"Command3", "Command8"}) {
        Fixture fixture;
        fixture.services.acceptDocuments = opens;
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
        QCOMPARE(fixture.services.opened.size(), kept ? 1 : 0);
        if (kept) {
            // The full path, as the user finds the file.
            QCOMPARE(texts[0].mid(message.size()), QDir::toNativeSeparators(fixture.services.opened[0]));
            QVERIFY(QFileInfo(fixture.services.opened[0]).isAbsolute());
        }
        QVERIFY(!QFileInfo::exists(u"Vantorel"_s));
        // The window goes on working.
        fixture.click("Command2");
        QVERIFY(!fixture.text("Text7")->text().isEmpty());
    }
}

QTEST_MAIN(TestReportButtons)
#include "tst_reportbuttons.moc"
