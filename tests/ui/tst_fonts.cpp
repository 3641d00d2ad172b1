// The windows draw in the program's own small faces: every text any window
// shows on opening is in them, so no full CJK face is loaded for it; any
// other character still shows, from the full face behind them.
#include "mainwindowfixture.h"
#include "ui/app/fonts.h"
#include "windowtour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

// The texts `widget` draws itself, in the font it draws them in.
QList<std::pair<QString, QFont>> drawnTexts(QWidget *widget)
{
    QList<std::pair<QString, QFont>> texts;
    if (auto *label = qobject_cast<QLabel *>(widget))
        texts.append({label->text(), label->font()});
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        texts.append({button->text(), button->font()});
    else if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
        QFont title = frame->font();
        title.setBold(true); // how the style draws frame captions
        // The caption is listed in both the plain and the bold font, so a character that only the
        // bold face lacks is still reported.
        texts.append({frame->title(), frame->font()});
        texts.append({frame->title(), title});
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        texts.append({edit->text(), edit->font()});
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        texts.append({plain->toPlainText(), plain->font()});
    else if (auto *rich = qobject_cast<QTextEdit *>(widget))
        texts.append({rich->toPlainText(), rich->font()});
    else if (auto *list = qobject_cast<QComboBox *>(widget))
        for (int i = 0; i < list->count(); ++i)
            texts.append({list->itemText(i), list->font()});
    else if (auto *tabs = qobject_cast<QTabBar *>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            texts.append({tabs->tabText(i), tabs->font()});
    // Widgets of any other kind give an empty list and add nothing to the count or the faults; a
    // combo box or tab bar gives one pair per item, each in the widget's own font.
    return texts;
}

// The characters of `text` the first face of `font` lacks.
QString missing(const QString &text, const QFont &font)
{
    // QRawFont::fromFont resolves to a single face with no fallback, so a character that a later
    // face would supply still counts as lacking here.
    const QRawFont face = QRawFont::fromFont(font);
    QString lacking;
    // toUcs4 joins surrogate pairs, so a character outside the Basic Multilingual Plane is tested
    // once as one code point, not as two halves.
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        // Spaces and control characters up to U+0020 are skipped, and each lacking character is
        // kept once, so a text with a missing character twice yields it a single time.
        if (c > U' ' && !face.supportsCharacter(c) && !lacking.contains(character))
            lacking += character;
    }
    return lacking;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        failOnUnansweredModals();
        // initTestCase runs before every test function, so each font and window built below
        // resolves against the faces set up here.
        vantorel::setUpFonts();
    }
    void facesResolve_data();
    void facesResolve();
    void everyShownTextInTheOwnFaces();
    void otherCharactersFromTheFullFace();
};

void TestFonts::facesResolve_data()
{
    // Each row pairs a requested font with the family and boldness that QFontInfo must report for
    // the face it is matched to.
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QFont bold = QApplication::font();
    bold.setBold(true);
    QFont fangsong(u"仿宋_GB2312"_s);
    QFont songtiBold(u"宋体"_s);
    songtiBold.setBold(true);
    QTest::newRow("application font") << QApplication::font() << u"Vantorel Sans"_s << false;
    QTest::newRow("bold heading") << bold << u"Vantorel Sans"_s << true;
    // Families requested by these names must come out as the program's serif face, in regular and
    // bold.
    QTest::newRow("仿宋_GB2312") << fangsong << u"Vantorel Serif"_s << false;
    QTest::newRow("宋体 bold") << songtiBold << u"Vantorel Serif"_s << true;
}

void TestFonts::facesResolve()
{
    QFETCH(QFont, font);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    // QFontInfo reports the face actually matched, not the one requested, so a row fails unless
    // the substitution made in initTestCase applies.
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QCOMPARE(info.bold(), bold);
}

void TestFonts::everyShownTextInTheOwnFaces()
{
    MainWindowFixture main(QCoreApplication::applicationDirPath() + u"/A page/Software.txt"_s);
    const QList<TourStop> stops = openEveryWindow(main);
    // The tour must open at least 12 windows, so a tour that reaches too few fails instead of
    // passing with little checked.
    QVERIFY(stops.size() >= 12);
    QStringList faults;
    int texts = 0;
    for (const TourStop &stop : stops) {
        visit(main, stop);
        QVERIFY(stop.window);
        QWidgetList widgets = stop.window->findChildren<QWidget *>();
        // findChildren returns only descendants, so the window is added to check its own text too.
        widgets.append(stop.window);
        for (QWidget *widget : widgets) {
            for (const auto &[text, font] : drawnTexts(widget)) {
                ++texts;
                if (const QString lacking = missing(text, font); !lacking.isEmpty())
                    faults.append(
                        u"%1 %2 (%3): %4"_s.arg(stop.name, widget->objectName(), font.family(), lacking));
            }
        }
    }
    // The same missing characters in the same widget and font, seen on repeated visits, are
    // reported once.
    faults.removeDuplicates();
    // More than 300 texts must have been checked, which guards against drawnTexts matching too few
    // widget kinds.
    QVERIFY(texts > 300);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
}

void TestFonts::otherCharactersFromTheFullFace()
{
    // 龘 and 鑫 are in no text of the program: a name typed with them still
    // shows, drawn from the full Simplified Chinese face after the own one.
    const QFont font = QApplication::font();
    for (const char32_t c : {U'龘', U'鑫'}) {
        const QString text = u"路灯"_s + QString::fromUcs4(&c, 1);
        // Precondition: the application's first face lacks the character; without this, the layout
        // would draw it from the own face and show one family only.
        QVERIFY(!QRawFont::fromFont(font).supportsCharacter(c));
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        // glyphRuns gives nothing until the text has been laid out into a line.
        layout.endLayout();
        QStringList faces;
        // Each glyph run is drawn from one raw font, so the families of the runs name every face
        // the layout used.
        for (const QGlyphRun &run : layout.glyphRuns())
            faces << run.rawFont().familyName();
        // Sorting makes the check independent of run order, and the comparison allows exactly two
        // runs, one per face, so a third face fails it.
        faces.sort();
        QCOMPARE(faces, (QStringList{u"Noto Sans CJK SC"_s, u"Vantorel Sans"_s}));
    }
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
