// The about text: reading the delivered file line by line, decoding it, and
// the formatting the about tab applies to it.
#include "core/about/abouttext.h"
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
    void ranges_data();
    void ranges();
    void deliveredRangesKeepToParagraphs();

    void boxHoldsTheLines();
    void formatting_data();
    void formatting();
    void missingFileGivesEmptyTab();

private:
    std::unique_ptr<MainWindowFixture> openWith(const QByteArray &bytes);
    QTemporaryDir folder;
};

void TestAbout::splitLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("three lines, CR LF")
        << QByteArray("one\r\ntwo\r\nthree\r\n") << QStringList{"one", "two", "three"};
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
    const std::optional<QStringList> split = splitAboutLines(bytes);
    QVERIFY(split);
    QCOMPARE(*split, lines);
}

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
    // A four-byte character cut off at the end is one mark; a lead byte
    // whose next byte cannot follow it is marked, the next byte read anew.
    QCOMPARE(decodeGb18030(QByteArray::fromHex("418130")).value_or(u"no decoder"_s),
             u"A"_s + QChar(QChar::ReplacementCharacter));
    QCOMPARE(decodeGb18030(QByteArray::fromHex("812041")).value_or(u"no decoder"_s),
             QChar(QChar::ReplacementCharacter) + u" A"_s);
    QCOMPARE(decodeGb18030(QByteArray()).value_or(u"no decoder"_s), QString());
    // A line that ends inside a character is marked, the next line intact.
    QCOMPARE(splitAboutLines(QByteArray::fromHex("41c20d0ad5d5c3f7")).value_or(QStringList{}),
             (QStringList{u"A"_s + QChar(QChar::ReplacementCharacter), u"照明"_s}));
}

void TestAbout::deliveredFileReads()
{
    const std::optional<QStringList> lines = readAboutFile(QCoreApplication::applicationDirPath()
                                                           + QStringLiteral("/A page/Software.txt"));
    QVERIFY(lines.has_value());
    QVERIFY(lines->first().startsWith(QStringLiteral("Vantorel 3.0")));
    QString text;
    for (const QString &line : *lines)
        text += line + QStringLiteral("\r\n");
    QVERIFY2(text.size() >= 1800, qPrintable(QString::number(text.size())));
    for (const QString &standard :
         {QStringLiteral("CJJ 45-2006"), QStringLiteral("GB/T 24907-2010"), QStringLiteral("GB 24460-2009")})
        QVERIFY(text.contains(standard));
}

void TestAbout::ranges_data()
{
    QTest::addColumn<QString>("text");        // the box's text, line breaks as CR LF
    QTest::addColumn<QList<int>>("body");     // start, length
    QTest::addColumn<QList<int>>("headings"); // start, length, …

    const QString filler(40, u'字');
    const auto lines = [](const QStringList &paragraphs) { return paragraphs.join(u"\r\n"_s) + u"\r\n"_s; };

    QTest::newRow("empty text") << QString() << QList<int>{0, 0} << QList<int>{};
    QTest::newRow("no heading") << lines({u"软件"_s}) << QList<int>{0, 2} << QList<int>{};
    QTest::newRow("ordinal and comma open a heading, up to its line break")
        << lines({u"一、简介"_s, u"正文"_s, u"十二、附录"_s}) << QList<int>{0, 15} << QList<int>{0, 4, 10, 5};
    QTest::newRow("no comma, no ordinal, or text before them: no heading")
        << lines({u"一简介"_s, u"、简介"_s, u"第一、简介"_s, u"一"_s}) << QList<int>{0, 18} << QList<int>{};
    QTest::newRow("a line still being read ends where the text ends")
        << u"正文\r\n二、方法"_s << QList<int>{0, 8} << QList<int>{4, 4};

    // 1598 characters, CR LF, then a paragraph beginning at 1600: outside.
    const QString beforeEdge = QString(1598, u'字');
    QTest::newRow("paragraph beginning at 1600 is not body")
        << lines({beforeEdge, u"三、依据"_s}) << QList<int>{0, 1598} << QList<int>{1600, 4};
    // A paragraph beginning at 1599 is body to its end, far past 1600.
    QTest::newRow("paragraph beginning at 1599 is body to its end")
        << lines({QString(1597, u'字'), filler}) << QList<int>{0, 1639} << QList<int>{};
}

void TestAbout::ranges()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, body);
    QFETCH(QList<int>, headings);

    const AboutRange actualBody = aboutBodyRange(text);
    QCOMPARE((QList<int>{actualBody.start, actualBody.length}), body);
    QList<int> actualHeadings;
    for (const AboutRange &range : aboutHeadingRanges(text))
        actualHeadings << range.start << range.length;
    QCOMPARE(actualHeadings, headings);
}

void TestAbout::deliveredRangesKeepToParagraphs()
{
    // The delivered file as the program builds the box's text from it: its
    // own GBK bytes with their CR LF line ends.
    QFile file(QCoreApplication::applicationDirPath() + u"/A page/Software.txt"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::optional<QString> text = decodeGb18030(file.readAll());
    QVERIFY(text);
    QVERIFY(text->endsWith(u"\r\n"_s));
    const QString withoutBreaks = QString(*text).remove(u"\r\n"_s);
    QVERIFY2(!withoutBreaks.contains(u'\n') && !withoutBreaks.contains(u'\r'), "every line break is CR LF");
    // The box's text, built line by line, is the file's text itself.
    QString built;
    for (const QString &line : readAboutFile(file.fileName()).value_or(QStringList{}))
        built += line + u"\r\n"_s;
    QCOMPARE(built, *text);

    // A range starts at the beginning of a paragraph and ends at its end.
    const auto keepsToParagraphs = [&](const AboutRange &range, const char *what) {
        const bool startsParagraph = range.start == 0 || text->mid(range.start - 2, 2) == u"\r\n"_s;
        const int end = range.start + range.length;
        const bool endsParagraph = end == text->size() || text->mid(end, 2) == u"\r\n"_s;
        QVERIFY2(startsParagraph && endsParagraph,
                 qPrintable(u"%1 [%2, %3): …%4|%5…"_s.arg(QLatin1StringView(what))
                                .arg(range.start)
                                .arg(end)
                                .arg(text->mid(end - 4, 4), text->mid(end, 4))));
    };

    const AboutRange body = aboutBodyRange(*text);
    keepsToParagraphs(body, "body");
    QCOMPARE(body.start, 0);
    QVERIFY2(body.length >= 1600, qPrintable(QString::number(body.length)));

    const std::vector<AboutRange> headings = aboutHeadingRanges(*text);
    QCOMPARE(headings.size(), std::size_t(4));
    const QStringList ordinals{u"一、"_s, u"二、"_s, u"三、"_s, u"四、"_s};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        keepsToParagraphs(headings[i], "heading");
        const QString heading = text->mid(headings[i].start, headings[i].length);
        QVERIFY2(heading.startsWith(ordinals[qsizetype(i)]), qPrintable(heading));
    }
}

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

    QTest::newRow("shorter than the first heading") << 30;
    QTest::newRow("ends inside the first heading") << 45;
    QTest::newRow("1000 characters") << 1000;
    QTest::newRow("2000 characters") << 2000;
}

void TestAbout::formatting()
{
    QFETCH(int, length);
    // Lines of 48 characters (46 and CR LF), every eighth a heading, the
    // last one cut to fit.
    QString text;
    for (int line = 0; text.size() < length; ++line) {
        QString content = line % 8 == 1 ? u"二、"_s : QString();
        while (content.size() < 46)
            content += QChar(char16_t(u'甲' + (line * 46 + content.size()) % 64));
        text += content + QStringLiteral("\r\n");
    }
    text.chop(text.size() - length);
    if (!text.endsWith(QStringLiteral("\r\n"))) {
        text.chop(2);
        text += QStringLiteral("\r\n");
    }
    // The ranges of the whole text; those of the texts before it, line by
    // line, lie within them.
    const std::vector<AboutRange> headings = aboutHeadingRanges(text);
    const AboutRange body = aboutBodyRange(text);

    const QString path = folder.filePath(QStringLiteral("Software.txt"));
    {
        // Encode as GB18030 with the system's converter, as the build does.
        QFile file(path + QStringLiteral(".utf8"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toUtf8());
    }
    QVERIFY(QProcess::execute(
                QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("iconv -f UTF-8 -t GB18030 \"$0.utf8\" > \"$0\""), path})
            == 0);
    MainWindowFixture window(path);
    auto *box = window.child<QTextEdit>("RichTextBox1");
    QCOMPARE(box->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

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
    QCOMPARE(window.shown("Text24"), QStringLiteral("3900"));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
