// The road inputs and the lighting buttons of tab "照明计算" in the loaded
// main window: the road-type and road-surface choices with the illuminance
// standard window, "计 算" with its message and remarks, and "─→" with the
// power-density window.

#include "mainwindowfixture.h"
#include "ui/lighting/illuminancewindow.h"
#include "ui/lighting/powerdensitywindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The message a failed "计 算" shows, kept whole with its leading spaces and its closing CR LF,
// since it is compared as written.
const QString noParameters = u"        没有设计参数\r\n"_s;

class Fixture : public MainWindowFixture
{
public:
    // Typing into the list's field, Enter included, is no pick.
    void typeInList(const char *name, const QString &typed) const
    {
        // Typing goes into the list's own line edit, so no item of the list is picked by index.
        QComboBox *combo = list(name);
        typeText(combo->lineEdit(), typed);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        // The list still shows what was typed, so Enter neither swapped it for an item nor cleared
        // it.
        QCOMPARE(combo->currentText(), typed);
    }

    // Picks a cell of "照度标准", which a road-type choice opens.
    void pickIlluminanceStandard(int row, int column) const
    {
        // The road-type pick opens "照度标准" only when it is not open yet; later calls reuse the open
        // window and keep its choices.
        if (!form12())
            pick("Combo4", u"次干路"_s);
        QVERIFY(form12());
        // The clicked cell becomes the picked illuminance value, which the later tests read from
        // Text28.
        clickCell(form12()->grid(), row, column);
    }

    // The lamp's 40 W and 4400 lm come from the lists, as the user gets
    // them: a 40 W model at 110 lm/W. The arrangement is typed, not picked.
    void fillWorkedExample(const QString &layout) const
    {
        // Width 7, arm 1.2, offset 0.5 and spacing 25 feed the worked rows of calculation_data;
        // width minus arm plus offset gives the 6.3 those rows use.
        type("Text18", u"7"_s);
        type("Text19", u"1.2"_s);
        type("Text20", u"0.5"_s);
        type("Text30", u"25"_s);
        // Picking the model sets its power, here 40 W, which Combo8 then multiplies.
        pick("Combo7", u"12V 40W LED灯"_s);
        pick("Combo8", u"110"_s);
        // The power and the flux are read back before the calculation so that a wrong list entry
        // fails here and not in the results.
        QCOMPARE(text("Text23")->text(), u"40"_s);
        // 40 W × 110 lm/W = 4400 lm.
        QCOMPARE(text("Text24")->text(), u"4400"_s);
        type("Text25", u"0.45"_s);
        // Typed into the list's line edit rather than picked, so Combo9 holds 0.8 even without a
        // matching item.
        typeText(list("Combo9")->lineEdit(), u"0.8"_s);
        // Typing the arrangement lets an unknown text such as "两侧" reach the calculation; callers
        // that need its picture pick it instead.
        typeText(list("Combo6")->lineEdit(), layout);
    }
};

} // namespace

class TestLightingInputs : public QObject
{
    Q_OBJECT

private slots:
    void roadTypeShowsIlluminanceStandard_data();
    void roadTypeShowsIlluminanceStandard();
    void typedRoadTypeShowsNothing();
    void surfaceGivesStandardIlluminance_data();
    void surfaceGivesStandardIlluminance();
    void surfaceWaitsForItsOwnChoice();
    void calculation_data();
    void calculation();
    void failedCalculation_data();
    void failedCalculation();
    void remarksCompareWithStandards();
    void textThatIsNoNumberStopsThePress_data();
    void textThatIsNoNumberStopsThePress();
    void powerDensityButtonShowsStandards();
    void arrangementShowsItsPicture_data();
    void arrangementShowsItsPicture();
};

void TestLightingInputs::roadTypeShowsIlluminanceStandard_data()
{
    QTest::addColumn<QString>("roadType");
    QTest::newRow("快速路、主干路") << u"快速路、主干路"_s;
    QTest::newRow("次干路") << u"次干路"_s;
    QTest::newRow("支  路") << u"支  路"_s;
}

void TestLightingInputs::roadTypeShowsIlluminanceStandard()
{
    QFETCH(QString, roadType);
    Fixture f;
    // No illuminance window exists before a road type is chosen.
    QVERIFY(!f.form12());
    f.pick("Combo4", roadType);
    vantorel::IlluminanceStandardWindow *window = f.form12();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // Opening the window picks no value: Text28 stays empty and the standard illuminance stays at
    // its start-up 0.00.
    QCOMPARE(f.text("Text28")->text(), QString());
    QCOMPARE(f.text("Text27")->text(), u"0.00"_s);

    // Chosen again, also the same type, with the window open: it stays as it is.
    clickCell(window->grid(), 1, 1);
    // The same road type again must not open a second window or reset the red current cell.
    f.pick("Combo4", roadType);
    QCOMPARE(f.form12(), window);
    QCOMPARE(window->grid()->item(1, 1)->background().color(), QColor(255, 0, 0));
    // The window is looked up under the main form, so a second instance opened by this pick would
    // show up in this count.
    QCOMPARE(f.form->findChildren<vantorel::IlluminanceStandardWindow *>().size(), 1);
}

void TestLightingInputs::typedRoadTypeShowsNothing()
{
    Fixture f;
    f.typeInList("Combo4", u"次干路"_s);
    // Only a pick from the list opens the window; typed text that matches an item does not.
    QVERIFY(!f.form12());
}

void TestLightingInputs::surfaceGivesStandardIlluminance_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("surface");
    QTest::addColumn<QString>("standard");

    // Each row is a grid cell, a surface and the value Text27 should show: on asphalt the picked
    // value is taken as is, on concrete it is scaled by 0.7, e.g. 20 gives 14 and 15 gives 10.5.
    QTest::newRow("20 on concrete") << 1 << 1 << u"混凝土路面"_s << u"14"_s;
    QTest::newRow("20 on asphalt") << 1 << 2 << u"沥青路面"_s << u"20"_s;
    QTest::newRow("30 on concrete") << 2 << 1 << u"混凝土路面"_s << u"21"_s;
    QTest::newRow("10 on concrete") << 1 << 3 << u"混凝土路面"_s << u"7"_s;
    QTest::newRow("15 on concrete") << 2 << 4 << u"混凝土路面"_s << u"10.5"_s;
    QTest::newRow("8 on concrete") << 1 << 5 << u"混凝土路面"_s << u"5.6"_s;
}

void TestLightingInputs::surfaceGivesStandardIlluminance()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, surface);
    QFETCH(QString, standard);

    Fixture f;
    f.pickIlluminanceStandard(row, column);
    // Picking the cell alone leaves Text27 at 0.00; only the surface choice writes it.
    QCOMPARE(f.text("Text27")->text(), u"0.00"_s);
    f.pick("Combo5", surface);
    QCOMPARE(f.text("Text27")->text(), standard);
}

void TestLightingInputs::surfaceWaitsForItsOwnChoice()
{
    Fixture f;
    // No value picked yet.
    f.pick("Combo5", u"混凝土路面"_s);
    // Without a picked value the surface choice has nothing to scale, so Text27 keeps 0.00.
    QCOMPARE(f.text("Text27")->text(), u"0.00"_s);

    f.pickIlluminanceStandard(1, 1); // 20
    f.pick("Combo5", u"混凝土路面"_s);
    QCOMPARE(f.text("Text27")->text(), u"14"_s);
    f.pick("Combo5", u"沥青路面"_s);
    QCOMPARE(f.text("Text27")->text(), u"20"_s);

    // Typing a surface is no choice.
    f.typeInList("Combo5", u"混凝土路面"_s);
    // The typed surface leaves the asphalt result 20 in place.
    QCOMPARE(f.text("Text27")->text(), u"20"_s);

    // A new value waits for the surface to be chosen again.
    f.pick("Combo5", u"混凝土路面"_s);
    QCOMPARE(f.text("Text27")->text(), u"14"_s);
    // A new cell changes the picked value in Text28 at once but leaves Text27 at the old 14 until
    // Combo5 is picked again, which then gives 30 × 0.7 = 21.
    clickCell(f.form12()->grid(), 2, 1); // 30
    QCOMPARE(f.text("Text28")->text(), u"30"_s);
    QCOMPARE(f.text("Text27")->text(), u"14"_s);
    f.pick("Combo5", u"混凝土路面"_s);
    QCOMPARE(f.text("Text27")->text(), u"21"_s);

    // The window closed, the picked value stays behind.
    press(f.form12()->findChild<QPushButton *>(u"Command1"_s));
    // QTRY_VERIFY waits, since the window may be gone only after queued events run.
    QTRY_VERIFY(!f.form12());
    f.pick("Combo5", u"沥青路面"_s);
    // The closed window's last value, 30, is still used for asphalt.
    QCOMPARE(f.text("Text27")->text(), u"30"_s);
    QVERIFY(f.services.messages().isEmpty());
}

void TestLightingInputs::calculation_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("eav");
    QTest::addColumn<QString>("lpd");
    // The rows agree with Eav = flux × utilization × maintenance / (spacing × effective width) and
    // LPD = power / (spacing × width): one side gives 4400 × 0.45 × 0.8 / (25 × 6.3) = 10.057 and
    // 40 / (25 × 7) = 0.2286. Both-sides opposite uses twice the flux over width 5.6, staggered
    // twice the flux over 6.3, and the median row matches one side.
    QTest::newRow("单侧布置") << u"单侧布置"_s << u"10.0571428571429"_s << u"0.2286"_s;
    QTest::newRow("双侧对称布置") << u"双侧对称布置"_s << u"22.6285714285714"_s << u"0.4571"_s;
    QTest::newRow("双侧交错布置") << u"双侧交错布置"_s << u"20.1142857142857"_s << u"0.4571"_s;
    QTest::newRow("中心对称布置") << u"中心对称布置"_s << u"10.0571428571429"_s << u"0.2286"_s;
    // An arrangement that is not in the list gives 0 for both results rather than a message.
    QTest::newRow("typed unknown layout") << u"两侧"_s << u"0"_s << u"0"_s;
}

void TestLightingInputs::calculation()
{
    QFETCH(QString, layout);
    QFETCH(QString, eav);
    QFETCH(QString, lpd);

    Fixture f;
    f.fillWorkedExample(layout);
    // The old remark proves the calculation clears Text29 even when it has no standard to compare
    // with.
    f.type("Text29", u"old remark"_s);
    f.click("Command7");
    // A successful calculation shows no message at all.
    QCOMPARE(f.services.texts(), QStringList());
    QCOMPARE(f.text("Text26")->text(), eav);
    QCOMPARE(f.text("Text31")->text(), lpd);
    // No standard picked: no remark.
    QCOMPARE(f.text("Text29")->text(), QString());
    QCOMPARE(f.text("Text33")->text(), QString());
    // The standard values are never touched.
    QCOMPARE(f.text("Text27")->text(), u"0.00"_s);
    QCOMPARE(f.text("Text32")->text(), u"0.00"_s);
}

void TestLightingInputs::failedCalculation_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("arm");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("eav"); // Text26 afterwards

    // A blank spacing makes the divisor of both results zero, so the calculation fails and Text26
    // keeps its earlier text.
    QTest::newRow("empty spacing") << u"7"_s << u"1.2"_s << QString() << u"单侧布置"_s << u"previous Eav"_s;
    // With no width and arm equal to offset, the effective width is 0 − 0.5 + 0.5 = 0, so Eav
    // cannot be computed.
    QTest::newRow("empty width, b = a")
        << QString() << u"0.5"_s << u"25"_s << u"单侧布置"_s << u"previous Eav"_s;
    // With no width and arm 1.2, the effective width is −0.7, so Eav = 1584 / (25 × −0.7) =
    // −90.514 is written, while LPD divides by 25 × 0 and fails.
    QTest::newRow("empty width, b > a: Eav shown, LPD fails")
        << QString() << u"1.2"_s << u"25"_s << u"单侧布置"_s << u"-90.5142857142857"_s;
    // No layout and no spacing give 0 over 0 in the calculation, which is reported as a failure
    // too.
    QTest::newRow("unknown layout without spacing: 0/0")
        << u"7"_s << u"1.2"_s << QString() << QString() << u"previous Eav"_s;
}

void TestLightingInputs::failedCalculation()
{
    QFETCH(QString, width);
    QFETCH(QString, arm);
    QFETCH(QString, spacing);
    QFETCH(QString, layout);
    QFETCH(QString, eav);

    Fixture f;
    f.fillWorkedExample(layout);
    // These override the worked example's fields with the row's inputs; an empty string clears a
    // field.
    f.type("Text18", width);
    f.type("Text19", arm);
    f.type("Text30", spacing);
    f.type("Text26", u"previous Eav"_s);
    f.type("Text31", u"previous LPD"_s);
    f.type("Text29", u"old remark"_s);
    f.type("Text33", u"old LPD remark"_s);

    f.click("Command7");
    // Exactly one message, the no-parameters text, with an OK button and no icon.
    QCOMPARE(f.services.texts(), QStringList{noParameters});
    QCOMPARE(f.services.messages().first().buttons, vantorel::MessageButtons::Ok);
    QCOMPARE(f.services.messages().first().icon, vantorel::MessageIcon::None);
    // The illuminance remark is cleared even on failure, while the LPD result and its remark keep
    // their earlier texts.
    QCOMPARE(f.text("Text29")->text(), QString());
    QCOMPARE(f.text("Text26")->text(), eav);
    QCOMPARE(f.text("Text31")->text(), u"previous LPD"_s);
    QCOMPARE(f.text("Text33")->text(), u"old LPD remark"_s);
}

void TestLightingInputs::textThatIsNoNumberStopsThePress_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("message");
    // The comma row reuses one expected message for two buttons that both read the utilization
    // factor.
    const QString comma = u"利用系数“0,45”不是一个数，小数点请用“.”。"_s;
    QTest::newRow("计 算, a decimal comma")
        << QByteArray("Text25") << u"0,45"_s << QByteArray("Command7") << comma;
    QTest::newRow("WORD计算书, a decimal comma")
        << QByteArray("Text25") << u"0,45"_s << QByteArray("Command8") << comma;
    QTest::newRow("WORD计算书, a pole height only the report reads")
        << QByteArray("Text35") << u"8米"_s << QByteArray("Command8") << u"灯杆高度“8米”不是一个数。"_s;
    QTest::newRow("equipment 计   算, hours with a unit")
        << QByteArray("Text3") << u"10h"_s << QByteArray("Command2") << u"平均工作小时“10h”不是一个数。"_s;
    QTest::newRow("equipment WORD计算书, hours with a unit")
        << QByteArray("Text3") << u"10h"_s << QByteArray("Command3") << u"平均工作小时“10h”不是一个数。"_s;
}

// A field that does not hold one number stops the press before anything is
// computed or written: one box names it, and the field has the focus with
// its text selected, ready to be typed over.
void TestLightingInputs::textThatIsNoNumberStopsThePress()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, typed);
    QFETCH(QByteArray, button);
    QFETCH(QString, message);
    Fixture f;
    f.fillWorkedExample(u"双侧对称布置"_s);
    f.type("Text26", u"previous Eav"_s);
    // The bad text replaces the worked example's value in just one field.
    f.type(field.constData(), typed);
    f.click(button.constData());
    QCOMPARE(f.services.texts(), QStringList{message});
    // Nothing is opened, so the report button never produced a file.
    QCOMPARE(f.services.opened, QStringList());
    // Eav keeps its earlier text, so nothing was computed before the check.
    QCOMPARE(f.text("Text26")->text(), u"previous Eav"_s);
    QLineEdit *refused = f.text(field.constData());
    // QTRY_COMPARE waits, since the focus may move back to the field only after the message box
    // returns.
    QTRY_COMPARE(QApplication::focusWidget(), refused);
    // The whole refused text is selected, ready to be typed over.
    QCOMPARE(refused->selectedText(), typed);
}

void TestLightingInputs::remarksCompareWithStandards()
{
    Fixture f;
    // Both sides opposite gives Eav 22.63 and LPD 0.4571.
    f.fillWorkedExample(u"双侧对称布置"_s); // Eav 22.63, LPD 0.4571

    f.pickIlluminanceStandard(1, 1); // 20
    f.pick("Combo5", u"沥青路面"_s);
    // "─→" opens the power-density window so that a standard LPD can be picked.
    f.click("Command10");
    QVERIFY(f.form11());
    // Eav 22.63 is at least the asphalt standard 20, and LPD 0.4571 is within 0.70, so both
    // remarks say the standards are met.
    clickCell(f.form11()->grid(), 3, 2); // 0.70
    f.click("Command7");
    QCOMPARE(f.text("Text29")->text(), u"满足照度标准要求"_s);
    QCOMPARE(f.text("Text33")->text(), u"满足功率密度标准要求"_s);

    // Standard 30 on asphalt is above 22.63, and 0.4571 exceeds the picked 0.45, so both remarks
    // turn negative.
    clickCell(f.form12()->grid(), 2, 1); // 30
    f.pick("Combo5", u"沥青路面"_s);
    clickCell(f.form11()->grid(), 7, 2); // 0.45
    f.click("Command7");
    QCOMPARE(f.text("Text29")->text(), u"低于照度标准值"_s);
    QCOMPARE(f.text("Text33")->text(), u"超出功率密度标准值"_s);

    // A road class is no power density: it is not copied, 0.45 stays.
    clickCell(f.form11()->grid(), 1, 0);
    f.click("Command7");
    // The LPD standard stays 0.45 and both remarks are unchanged after the recalculation.
    QCOMPARE(f.text("Text32")->text(), u"0.45"_s);
    QCOMPARE(f.text("Text29")->text(), u"低于照度标准值"_s);
    QCOMPARE(f.text("Text33")->text(), u"超出功率密度标准值"_s);
    QVERIFY(f.services.messages().isEmpty());
}

void TestLightingInputs::powerDensityButtonShowsStandards()
{
    Fixture f;
    QCOMPARE(f.button("Command10")->text(), u"─→"_s);
    f.click("Command10");
    vantorel::PowerDensityStandardWindow *window = f.form11();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    clickCell(window->grid(), 1, 2);
    // A clicked cell's text is copied verbatim into both Text34 and Text32.
    QCOMPARE(f.text("Text34")->text(), u"1.05"_s);
    QCOMPARE(f.text("Text32")->text(), u"1.05"_s);
    clickCell(window->grid(), 8, 2);
    // The leading space of " 0.55" comes from the cell text and is kept.
    QCOMPARE(f.text("Text34")->text(), u" 0.55"_s);
    QCOMPARE(f.text("Text32")->text(), u" 0.55"_s);

    // Pressed again while open: the same window, its trail kept.
    f.click("Command10");
    QCOMPARE(f.form11(), window);
    // Only the last clicked cell is red; the cell clicked before went back to white.
    QCOMPARE(window->grid()->item(8, 2)->background().color(), QColor(255, 0, 0));
    QCOMPARE(window->grid()->item(1, 2)->background().color(), QColor(255, 255, 255));
}

void TestLightingInputs::arrangementShowsItsPicture_data()
{
    QTest::addColumn<QString>("arrangement");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("picture");
    QTest::newRow("one side") << u"单侧布置"_s << u"Image1"_s << u"layout-single.svg"_s;
    QTest::newRow("both sides opposite") << u"双侧对称布置"_s << u"Image2"_s << u"layout-opposite.svg"_s;
    QTest::newRow("both sides staggered") << u"双侧交错布置"_s << u"Image3"_s << u"layout-staggered.svg"_s;
    QTest::newRow("central median") << u"中心对称布置"_s << u"Image4"_s << u"layout-median.svg"_s;
}

void TestLightingInputs::arrangementShowsItsPicture()
{
    QFETCH(QString, arrangement);
    QFETCH(QString, image);
    QFETCH(QString, picture);
    Fixture f;
    f.type("Text30", u"25"_s);
    // Collects the visible diagrams among Image1 to Image4, each with the file name of its
    // "picture" property, so the test can check that exactly one is shown.
    const auto shown = [&f] {
        QStringList visible;
        for (int i = 1; i <= 4; ++i) {
            QWidget *diagram = f.form->findChild<QWidget *>(u"Image%1"_s.arg(i));
            if (diagram && !diagram->isHidden())
                visible << diagram->objectName() + u' ' + diagram->property("picture").toString();
        }
        return visible;
    };
    // From another arrangement, so that every pick changes the picture.
    f.pick("Combo6", arrangement == u"单侧布置" ? u"中心对称布置"_s : u"单侧布置"_s);
    f.pick("Combo6", arrangement);
    QCOMPARE(shown(), QStringList{image + u' ' + picture});
    // Changing the arrangement leaves the typed spacing as it was.
    QCOMPARE(f.text("Text30")->text(), u"25"_s);

    // A typed arrangement is no pick: the picture stays.
    f.typeInList("Combo6", u"单侧"_s);
    QCOMPARE(shown(), QStringList{image + u' ' + picture});
}

QTEST_MAIN(TestLightingInputs)
#include "tst_lightinginputs.moc"
