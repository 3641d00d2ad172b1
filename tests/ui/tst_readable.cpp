// The main window reads at a glance and in Chinese: greyed figures and
// remarks with enough contrast, passing remarks green and failing ones red,
// the units as the quantities are measured, Qt's own texts in Chinese and
// the catalogue's last-pressed button plainly peach.

#include "mainwindowfixture.h"
#include "ui/app/palette.h"
#include "ui/app/translations.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The unit label in the field's row of its frame's grid.
QString unitOf(QWidget *field)
{
    // Climbs from the field's parent through each ancestor. An ancestor without a grid layout is
    // skipped, and so is a grid that does not hold the field. The first grid that holds the field
    // decides the answer, even when its unit cell is empty.
    for (QWidget *parent = field->parentWidget(); parent; parent = parent->parentWidget()) {
        auto *grid = qobject_cast<QGridLayout *>(parent->layout());
        if (!grid)
            continue;
        for (int i = 0; i < grid->count(); ++i) {
            QLayoutItem *item = grid->itemAt(i);
            // A field also counts as held when it sits inside a nested layout in one of the grid's
            // cells. indexOf finds it there only when it is a direct item of that inner layout.
            const bool holds = item->widget() == field
                               || (item->layout() && item->layout()->indexOf(field) >= 0);
            if (!holds)
                continue;
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            // The unit is always read from column 2 of the field's row, whatever column the field
            // itself occupies.
            QLayoutItem *unit = grid->itemAtPosition(row, 2);
            auto *label = unit ? qobject_cast<QLabel *>(unit->widget()) : nullptr;
            // An empty cell, or a widget there that is not a label, gives an empty string without
            // climbing further. A field in no grid at all also ends with an empty string.
            return label ? label->text() : QString();
        }
    }
    return QString();
}

} // namespace

class TestReadable : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void greyedFieldsRead();
    void remarks_data();
    void remarks();
    void units_data();
    void units();
    void contextMenuInChinese();
    void catalogueShowsPlainPeach();
};

void TestReadable::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");

    // The ratio puts the lighter colour over the darker, so swapping the arguments gives the same
    // 21.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same colour") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.0;
    QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
}

void TestReadable::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    // With a tolerance of 0.01, a row like 4.54 is checked to two decimals. The failure message
    // prints the ratio actually computed.
    QVERIFY2(qAbs(vantorel::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(vantorel::contrastRatio(a, b))));
}

void TestReadable::greyedFieldsRead()
{
    MainWindowFixture f;
    // Each of these fields starts disabled. The check pairs the Disabled Text and Disabled Base
    // colours, the pair shown while greyed, and requires at least 4.5:1.
    for (const char *name : {"Text1", "Text2", "Text22", "Text23", "Text24", "Text27", "Text32"}) {
        QLineEdit *field = f.text(name);
        // If a field were enabled, its disabled colours would no longer be the ones on screen, so
        // this check guards the contrast check that follows.
        QVERIFY2(!field->isEnabled(), name); // still greyed
        const QPalette &palette = field->palette();
        const double ratio = vantorel::contrastRatio(palette.color(QPalette::Disabled, QPalette::Text),
                                                     palette.color(QPalette::Disabled, QPalette::Base));
        QVERIFY2(ratio >= 4.5, qPrintable(u"%1: %2:1"_s.arg(QLatin1StringView(name)).arg(ratio)));
    }
}

void TestReadable::remarks_data()
{
    QTest::addColumn<QString>("eavStandard"); // Text27; the example computes Eav 22.63
    QTest::addColumn<QString>("lpdStandard"); // Text32; the example computes LPD 0.4571
    QTest::addColumn<QString>("text29");
    QTest::addColumn<bool>("met29");
    QTest::addColumn<QString>("text33");
    QTest::addColumn<bool>("met33");

    // Worked against the computed values: 22.63 ≥ 20 and 0.4571 ≤ 0.70 both pass. In the second
    // row, 22.63 < 30 fails and 0.4571 > 0.45 fails. In the third, 22.63 ≥ 15 passes while 0.45
    // still fails.
    QTest::newRow("both met") << u"20"_s << u"0.70"_s << u"满足照度标准要求"_s << true
                              << u"满足功率密度标准要求"_s << true;
    QTest::newRow("both failed") << u"30"_s << u"0.45"_s << u"低于照度标准值"_s << false
                                 << u"超出功率密度标准值"_s << false;
    QTest::newRow("illuminance met, power density failed")
        << u"15"_s << u"0.45"_s << u"满足照度标准要求"_s << true << u"超出功率密度标准值"_s << false;
}

void TestReadable::remarks()
{
    QFETCH(QString, eavStandard);
    QFETCH(QString, lpdStandard);
    QFETCH(QString, text29);
    QFETCH(bool, met29);
    QFETCH(QString, text33);
    QFETCH(bool, met33);

    MainWindowFixture f;
    const QList<std::pair<const char *, QString>> example{
        {"Text18", u"7"_s}, {"Text19", u"1.2"_s}, {"Text20", u"0.5"_s}, {"Text30", u"25"_s}};
    for (const auto &[name, typed] : example)
        f.type(name, typed);
    // 40 W and 4400 lm as the lists give them: a 40 W model at 110 lm/W.
    f.pick("Combo7", u"12V 40W LED灯"_s);
    f.pick("Combo8", u"110"_s);
    f.type("Text25", u"0.45"_s);
    // Combo9 gets its value by typing into the list's own line edit rather than by a pick.
    typeText(f.list("Combo9")->lineEdit(), u"0.8"_s);
    // The two standards are set directly, after the picks, so they hold exactly the row's values
    // when Command7 runs.
    f.text("Text27")->setText(eavStandard);
    f.text("Text32")->setText(lpdStandard);
    // Command7 computes Eav and LPD and writes both remarks.
    f.click("Command7");

    const QList<std::tuple<const char *, QString, bool>> remarks{{"Text29", text29, met29},
                                                                 {"Text33", text33, met33}};
    for (const auto &[name, text, met] : remarks) {
        QLineEdit *remark = f.text(name);
        QCOMPARE(remark->text(), text);
        const QColor shown = remark->palette().color(QPalette::Text);
        // The colour must be exactly one of the two palette constants, chosen by whether the
        // standard was met.
        QCOMPARE(shown, met ? vantorel::remarkMetColour : vantorel::remarkFailedColour);
        // The remark stands on the frame's own colour.
        const QColor background = remark->parentWidget()->palette().color(QPalette::Window);
        // Contrast is measured against the parent frame's Window colour, not the field's own Base.
        const double ratio = vantorel::contrastRatio(shown, background);
        QVERIFY2(ratio >= 4.5, qPrintable(u"%1: %2:1"_s.arg(QLatin1StringView(name)).arg(ratio)));
    }
}

void TestReadable::units_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("unit");

    QTest::newRow("computed illuminance in lux") << u"Text26"_s << u"lx"_s;
    QTest::newRow("standard illuminance in lux") << u"Text27"_s << u"lx"_s;
    QTest::newRow("flux stays in lumen") << u"Text24"_s << u"lm"_s;
    QTest::newRow("efficacy") << u"Combo8"_s << u"lm/W"_s;
    QTest::newRow("working voltage") << u"Text22"_s << u"V"_s;
    QTest::newRow("power density") << u"Text31"_s << u"W/m2"_s;
}

void TestReadable::units()
{
    QFETCH(QString, field);
    QFETCH(QString, unit);
    MainWindowFixture f;
    // unitOf gives an empty string when no unit label is found, so a missing label shows up as ""
    // in the failure.
    QCOMPARE(unitOf(f.child<QWidget>(qPrintable(field))), unit);
}

void TestReadable::contextMenuInChinese()
{
    // The translations go into qApp before the fixture is built, so the context menu created below
    // is translated. A false return fails with the package name as the message.
    QVERIFY2(vantorel::installChineseQtTranslations(*qApp), "qt6-translations-l10n is not installed");
    MainWindowFixture f;
    // createStandardContextMenu returns a new menu that the caller owns. The unique_ptr deletes it
    // at the end.
    const std::unique_ptr<QMenu> menu(f.text("Text18")->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    QVERIFY(!texts.isEmpty());
    for (const QString &text : std::as_const(texts)) {
        // Only the accelerator in brackets may be a Latin letter: "撤销(&U)".
        QString words = text;
        // Strips an accelerator such as "(&U)" and everything from a tab on, which is the shortcut
        // text. For example, "撤消(&U)\tCtrl+Z" becomes "撤消" before the check for Latin letters.
        words.remove(QRegularExpression(u"\\(&.\\)|\\t.*$"_s));
        QVERIFY2(!words.contains(QRegularExpression(u"[A-Za-z]"_s)), qPrintable(text));
    }
    const QString all = texts.join(u' ');
    for (const QString &word : {u"剪切"_s, u"复制"_s, u"粘贴"_s, u"全选"_s})
        QVERIFY2(all.contains(word), qPrintable(all));
    QVERIFY2(all.contains(u"撤销"_s) || all.contains(u"撤消"_s), qPrintable(all)); // Qt writes 撤消
}

void TestReadable::catalogueShowsPlainPeach()
{
    MainWindowFixture f;
    f.showTab(1);
    // On tab 1, Command6 opens the catalogue window, Form3.
    f.click("Command6");
    QWidget *catalogue = nullptr;
    // If several visible Form3 windows exist, the last one found is kept.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == u"Form3" && window->isVisible())
            catalogue = window;
    QVERIFY(catalogue);
    const QList<QPushButton *> buttons = catalogue->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 6);
    // Three presses; the last-pressed shows peach, the others white.
    QPushButton *last = nullptr;
    // Three presses in this order leave Command2 as the last-pressed button.
    for (const char *name : {"Command1", "Command3", "Command2"}) {
        last = catalogue->findChild<QPushButton *>(QLatin1StringView(name));
        QTest::mouseClick(last, Qt::LeftButton);
    }
    catalogue->activateWindow();
    // The pointer is moved to the catalogue's corner, away from the last-clicked button, before
    // the faces are grabbed.
    QTest::mouseMove(catalogue, QPoint(1, 1));
    for (QPushButton *button : buttons) {
        // The face beside the caption, inside the border: the plain colour,
        // not a gradient that washes the peach out.
        const QImage face = button->grab().toImage();
        const QColor expected = button == last ? QColor(255, 223, 192) : QColor(Qt::white);
        // Samples the left edge at the middle, near the top and near the bottom. Each point is
        // scaled by devicePixelRatio because the grabbed image is in device pixels.
        for (const QPoint at : {QPoint(4, face.height() / 2), QPoint(4, 3), QPoint(4, face.height() - 4)})
            QCOMPARE(face.pixelColor(at * face.devicePixelRatio()), expected);
    }
    // Every other visible top-level window is closed, so the catalogue does not stay open after
    // this test.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != f.form.get() && window->isVisible())
            window->close();
}

QTEST_MAIN(TestReadable)
#include "tst_readable.moc"
