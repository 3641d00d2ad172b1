// The about text: reading the delivered file line by line, decoding it, and
// the formatting the about tab applies to it.
#include "core/app/abouttext.h"
#include "mainwindowfixture.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void splitLines_data();
    void splitLines();
    void decodesGbk();
    void deliveredFileReads();
    void headingsFallOnTheHeadingLines();

    void boxHoldsTheLines();
    void formatting_data();
    void formatting();
    void missingFileGivesEmptyTab();

private:
    std::unique_ptr<MainWindowFixture> openWith(const QByteArray &bytes);
    // One temporary folder is shared by all test functions; openWith and formatting overwrite its
    // Software.txt each time.
    QTemporaryDir folder;
};

void TestAbout::splitLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Lines end at CR LF or at a lone CR, while a lone LF stays inside the line as text. A final
    // line without an ending still counts, and empty input gives no lines, not one empty line.
    QTest::newRow("three lines, CR LF") << QByteArray("one\r\ntwo\r\nthree\r\n") << QStringList{"one", "two", "three"};
    QTest::newRow("lone LF is part of the line") << QByteArray("a\nb\r\nc\r\n") << QStringList{"a\nb", "c"};
    QTest::newRow("CR alone ends a line") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("LF only: one line") << QByteArray("a\nb\n") << QStringList{"a\nb\n"};
}

void TestAbout::splitLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    // The QVERIFY fails the row on an empty optional before it is dereferenced.
    const std::optional<QStringList> split = splitAboutLines(bytes);
    QVERIFY(split);
    QCOMPARE(*split, lines);
}

// value_or supplies a text that no decoding returns, so an empty optional fails the comparison
// instead of throwing.
void TestAbout::decodesGbk()
{
    // "路灯照明" and the ideographic space in GBK.
    QCOMPARE(decodeGb18030(QByteArray::fromHex("c2b7b5c6d5d5c3f7a1a1")).value_or(u"no decoder"_s),
             u"路灯照明　"_s);
    // A cut-off character does not lose the text before it.
    QCOMPARE(decodeGb18030(QByteArray::fromHex("41c2")).value_or(u"no decoder"_s),
             u"A"_s + QChar(QChar::ReplacementCharacter));
    // Four-byte GB18030 sequences reach beyond the Basic Multilingual Plane.
    QCOMPARE(decodeGb18030(QByteArray::fromHex("9532823641")).value_or(u"no decoder"_s),
             QString::fromUcs4(U"\U00020000A"));
    // An invalid byte in the middle is marked and the text after it kept.
    QCOMPARE(decodeGb18030(QByteArray::fromHex("41ff42")).value_or(u"no decoder"_s),
             u"A"_s + QChar(QChar::ReplacementCharacter) + u"B"_s);
    // A line that ends inside a character is marked, the next line intact.
    QCOMPARE(splitAboutLines(QByteArray::fromHex("41c20d0ad5d5c3f7")).value_or(QStringList{}),
             (QStringList{u"A"_s + QChar(QChar::ReplacementCharacter), u"照明"_s}));
}

void TestAbout::deliveredFileReads()
{
    // Reads the file delivered beside the test binary, so the test needs it copied into "A page"
    // there.
    const std::optional<QStringList> lines = readAboutFile(QCoreApplication::applicationDirPath()
                                                           + QStringLiteral("/A page/Software.txt"));
    QVERIFY(lines.has_value());
    QVERIFY(lines->first().startsWith(QStringLiteral("Vantorel 3.0")));
    // The text is rebuilt with CR LF after every line, the form in which the box's text is
    // measured (each break counts two).
    QString text;
    for (const QString &line : *lines)
        text += line + QStringLiteral("\r\n");
    QVERIFY2(text.size() >= 1800, qPrintable(QString::number(text.size())));
    for (const QString &standard : {QStringLiteral("CJJ 45-2006"), QStringLiteral("GB/T 24907-2010"),
                                    QStringLiteral("GB 24460-2009")})
        QVERIFY(text.contains(standard));
}

void TestAbout::headingsFallOnTheHeadingLines()
{
    // Each red range covers exactly one heading line of the delivered text.
    const QStringList lines = *readAboutFile(QCoreApplication::applicationDirPath()
                                             + QStringLiteral("/A page/Software.txt"));
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    // The heading ranges depend only on the text length, so this checks that those positions fall
    // exactly on the delivered file's four heading lines.
    const std::vector<AboutRange> headings = aboutHeadingRanges(int(text.size()));
    QCOMPARE(headings.size(), std::size_t(4));
    const QStringList numbers{QStringLiteral("一、"), QStringLiteral("二、"), QStringLiteral("三、"),
                              QStringLiteral("四、")};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const QString heading = text.mid(headings[i].start, headings[i].length);
        QVERIFY2(heading.startsWith(numbers[qsizetype(i)]), qPrintable(heading));
        QCOMPARE(text.mid(headings[i].start - 2, 2), QStringLiteral("\r\n"));
        QCOMPARE(text.mid(headings[i].start + headings[i].length, 2), QStringLiteral("\r\n"));
    }
    // The body range for the delivered text's length must cover 1600 characters.
    QCOMPARE(aboutBodyRange(int(text.size())).length, 1600);
}

// Truncates and rewrites Software.txt with the raw bytes, then opens a window on it; the results
// of open and write are not checked.
std::unique_ptr<MainWindowFixture> TestAbout::openWith(const QByteArray &bytes)
{
    const QString path = folder.filePath(QStringLiteral("Software.txt"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    file.close();
    return std::make_unique<MainWindowFixture>(path);
}

void TestAbout::boxHoldsTheLines()
{
    auto window = openWith(QByteArray("one\r\ntwo\r\n") + QByteArray::fromHex("d5d5c3f7") + "\r\n");
    auto *box = window->child<QTextEdit>("RichTextBox1");
    // Each line followed by its line break: the document shows one separator per break.
    QCOMPARE(box->toPlainText(), QStringLiteral("one\ntwo\n照明\n"));
}

void TestAbout::formatting_data()
{
    QTest::addColumn<int>("length"); // of the box's text, line breaks counting two

    // The rows set the text's length so that formatting falls before the first heading, inside it,
    // and over spans of 1000 and 2000 characters.
    QTest::newRow("shorter than the first heading") << 30;
    QTest::newRow("ends inside the first heading") << 45;
    QTest::newRow("1000 characters") << 1000;
    QTest::newRow("2000 characters") << 2000;
}

void TestAbout::formatting()
{
    QFETCH(int, length);
    // Lines of 48 characters (46 and CR LF), the last one cut to fit.
    QString text;
    for (int line = 0; text.size() < length; ++line) {
        QString content;
        for (int i = 0; i < 46; ++i)
            content += QChar(u'甲' + (line * 46 + i) % 64);
        text += content + QStringLiteral("\r\n");
    }
    // The text is cut to exactly `length` characters. If the cut falls inside a line, its last two
    // characters become CR LF, keeping the length. For 45: 45 content characters, 43 after the
    // chop, then 45 with CR LF.
    text.chop(text.size() - length);
    if (!text.endsWith(QStringLiteral("\r\n"))) {
        text.chop(2);
        text += QStringLiteral("\r\n");
    }
    // Characters at or after a range start expected red, counted the way the text is built.
    const std::vector<AboutRange> headings = aboutHeadingRanges(int(text.size()));
    const AboutRange body = aboutBodyRange(int(text.size()));

    const QString path = folder.filePath(QStringLiteral("Software.txt"));
    {
        // Encode as GB18030 with the system's converter, as the build does.
        QFile file(path + QStringLiteral(".utf8"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
    }
    // Through sh, $0 is the path argument. The test therefore needs sh and iconv, and execute
    // returns the command's exit code.
    QVERIFY(QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"),
                               QStringLiteral("iconv -f UTF-8 -t GB18030 \"$0.utf8\" > \"$0\""), path}) == 0);
    MainWindowFixture window(path);
    auto *box = window.child<QTextEdit>("RichTextBox1");
    // The box shows each CR LF as a single line break.
    QCOMPARE(box->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // The offset grows by one for each character, CR and LF included, so it indexes the CR LF text
    // used by the ranges.
    int offset = 0; // in the CR LF text
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\r' || text.at(i) == u'\n') {
            ++offset;
            continue;
        }
        QTextCursor cursor(box->document());
        cursor.setPosition(toDocumentPosition(text, offset) + 1);
        const QTextCharFormat format = cursor.charFormat();
        bool red = false;
        for (const AboutRange &range : headings)
            red = red || (offset >= range.start && offset < range.start + range.length);
        // Only the body's end is compared. Everything before it must be bold, 10 point and 宋体;
        // past it, bold exactly where red.
        const bool inBody = offset < body.start + body.length;
        QVERIFY2((format.foreground().color() == QColor(255, 0, 0)) == red,
                 qPrintable(QStringLiteral("offset %1").arg(offset)));
        QVERIFY2(format.fontWeight() == QFont::Bold || !inBody, qPrintable(QString::number(offset)));
        if (inBody) {
            QCOMPARE(format.fontPointSize(), 10.0);
            QCOMPARE(format.fontFamilies().toStringList(), QStringList{QStringLiteral("宋体")});
        } else {
            QCOMPARE(format.fontWeight() == QFont::Bold, red);
        }
        ++offset;
    }
}

void TestAbout::missingFileGivesEmptyTab()
{
    MainWindowFixture window(folder.filePath(QStringLiteral("absent.txt")));
    QCOMPARE(window.child<QTextEdit>("RichTextBox1")->toPlainText(), QString());
    // With no file, the tab is empty but the window still opens; another field, Text24, keeps its
    // shown text.
    QCOMPARE(window.shown("Text24"), QStringLiteral("3900"));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
