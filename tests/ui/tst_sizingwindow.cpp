// Tab "照明设备计算" in the real main window: the lamp picked on the lighting
// tab, the design data typed, "计   算" clicked and every box answered; and
// "数据清零".

#include "mainwindowfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The message texts are compared verbatim against what the services recorder collected. That
// includes the leading blanks and the CR LF that ends the first two, so any change in spacing or
// line ending in the window's messages fails the test.
const QString noParameters = u"       没有设计参数\r\n"_s;
const QString lampPower = u"    光源功率不在计算范围内\r\n"_s;
// Unlike the two texts above, the module and battery range messages carry no line ending.
const QString moduleRange = u"       太阳能电池功率超出计算范围！重新选择设计参数："_s;
const QString batteryRange = u"       蓄电池功率超出计算范围！重新选择设计参数："_s;

// What a failed press must leave alone.
const QString earlierPower = u"111"_s;
// These are seeded into Text7, Text8 and Text17 before each press. Rows that expect a refused
// press compare the boxes against these same values, which shows the press wrote nothing.
const QString earlierCapacity = u"222"_s;
const QString earlierHint = u"earlier hint"_s;

// Text3..Text6, Text13..Text16 in the order a user fills them.
constexpr const char *typedFields[] = {"Text3",  "Text4",  "Text5",  "Text6",
                                       "Text13", "Text14", "Text15", "Text16"};

// Adds two lookups that this file repeats. It keeps no state of its own, so each test gets a fresh
// main window just by constructing one.
class Fixture : public MainWindowFixture
{
public:
    // Text17 is a QPlainTextEdit rather than a line edit, so it is fetched separately and read
    // with toPlainText.
    QPlainTextEdit *hint() const { return child<QPlainTextEdit>("Text17"); }

    // The lamp model, picked from the open list on the lighting tab.
    void pickLamp(const QString &model) const
    {
        // The lamp list is on tab 0, so that tab is shown before the pick, as a user would reach
        // it. Callers switch to tab 1 afterwards for the sizing fields.
        showTab(0);
        pick("Combo7", model);
    }
};

} // namespace

class TestSizingWindow : public QObject
{
    Q_OBJECT

private slots:
    void calculate_data();
    void calculate();
    void clearingLeavesLampAndSecondLatitude();
};

// Each row gives the lamp, an optional Text1 value, the eight typed values in typedFields order,
// and the messages expected in order (empty means none). It also gives Text7, Text8 and Text17 as
// they must read after the press.
void TestSizingWindow::calculate_data()
{
    QTest::addColumn<QString>("lamp");          // picked in Combo7
    QTest::addColumn<QString>("powerOverride"); // put into the greyed Text1 when not empty
    QTest::addColumn<QStringList>("typed");     // Text3..Text6, Text13..Text16
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("text7");
    QTest::addColumn<QString>("text8");
    QTest::addColumn<QString>("text17");

    // Rows with no messages expect a full result: Text7 and Text8 are replaced, and Text17 gets
    // three lines joined by a bare newline.
    QTest::newRow("40W 12V site")
        << u"12V 40W LED灯"_s << QString()
        << QStringList{u"10"_s, u"4"_s, u"3"_s, u"15"_s, u"30"_s, u"30"_s, u"31"_s, u"30"_s} << QStringList{}
        << u"242.9412"_s << u"195.5556"_s
        << u"选取1块功率为 243 Wp的太阳能电池组件\n选取1组12V/196Ah电池组成电池组件\n太阳能电池板倾角: 38.50 度"_s;
    QTest::newRow("60W 24V site")
        << u"24V 60W LED灯"_s << QString()
        << QStringList{u"12"_s, u"4.5"_s, u"5"_s, u"20"_s, u"38"_s, u"00"_s, u"40"_s, u"00"_s} << QStringList{}
        << u"397.2614"_s << u"264"_s
        << u"选取2块功率为 199 Wp的太阳能电池组件\n选取2组24V/132Ah电池组成电池组件\n太阳能电池板倾角: 46.50 度"_s;
    QTest::newRow("200W 12V site at 25.5 degrees, between two bands: rounded to 26")
        << u"12V 200W LED灯"_s << QString()
        << QStringList{u"12"_s, u"3"_s, u"5"_s, u"10"_s, u"25"_s, u"30"_s, u"25"_s, u"30"_s} << QStringList{}
        << u"2371.3072"_s << u"1760"_s
        << u"选取8块功率为 296 Wp的太阳能电池组件\n选取8组12V/220Ah电池组成电池组件\n太阳能电池板倾角: 33.00 度"_s;
    QTest::newRow("120W 24V site at 55 degrees")
        << u"24V 120W LED灯"_s << QString()
        << QStringList{u"12"_s, u"3.5"_s, u"7"_s, u"15"_s, u"55"_s, u"00"_s, u"55"_s, u"00"_s} << QStringList{}
        << u"1175.5294"_s << u"704"_s
        << u"选取5块功率为 235 Wp的太阳能电池组件\n选取3组24V/235Ah电池组成电池组件\n太阳能电池板倾角: 72.50 度"_s;
    // Range messages do not stop the calculation. Both arrive in this order, Text7 and Text8 still
    // get results, and Text17 holds only the tilt line.
    QTest::newRow("300W 24V: module and battery messages, then the results")
        << u"24V 300W LED灯"_s << QString()
        << QStringList{u"12"_s, u"3"_s, u"12"_s, u"10"_s, u"30"_s, u"0"_s, u"30"_s, u"0"_s}
        << QStringList{moduleRange, batteryRange} << u"4904.4608"_s << u"2860"_s
        << u"太阳能电池板倾角: 37.50 度"_s;
    // An empty Text6 alone is enough to refuse the press. Only the no-parameters message is
    // raised, and the earlier values stay.
    QTest::newRow("Text4 filled, Text6 empty: nothing changes")
        << u"12V 40W LED灯"_s << QString()
        << QStringList{u"10"_s, u"4"_s, u"3"_s, QString(), u"30"_s, u"30"_s, u"31"_s, u"30"_s}
        << QStringList{noParameters} << earlierPower << earlierCapacity << earlierHint;
    // Text1 is forced to 400 while the 60W lamp is picked, and the first typed value is negative.
    // The lamp-power message comes before the no-parameters one, and nothing is written.
    QTest::newRow("lamp-power message first, then no parameters")
        << u"24V 60W LED灯"_s << u"400"_s
        << QStringList{u"-48"_s, u"1"_s, u"0"_s, u"1"_s, u"30"_s, u"0"_s, u"30"_s, u"0"_s}
        << QStringList{lampPower, noParameters} << earlierPower << earlierCapacity << earlierHint;
}

void TestSizingWindow::calculate()
{
    QFETCH(QString, lamp);
    QFETCH(QString, powerOverride);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, messages);
    QFETCH(QString, text7);
    QFETCH(QString, text8);
    QFETCH(QString, text17);

    Fixture f;
    f.pickLamp(lamp);
    f.showTab(1);
    // The override must come after the pick. Picking a lamp fills Text1 (the clearing test reads
    // 60 there for the 60W lamp), which would otherwise replace it.
    if (!powerOverride.isEmpty())
        f.text("Text1")->setText(powerOverride);
    // Each row must supply at most eight values, because the index runs into the fixed typedFields
    // array.
    for (qsizetype i = 0; i < typed.size(); ++i)
        f.type(typedFields[i], typed[i]);
    // The result boxes are seeded after the typing and before the press, so a refused press shows
    // up as these values left unchanged.
    f.type("Text7", earlierPower);
    f.type("Text8", earlierCapacity);
    f.hint()->setPlainText(earlierHint);

    f.click("Command2");

    // Comparing whole lists checks both the number of messages and their order.
    QCOMPARE(f.services.texts(), messages);
    // Every message, whatever it says, is expected as a plain OK box with no icon.
    for (const RecordedMessage &message : f.services.messages()) {
        QCOMPARE(message.buttons, vantorel::MessageButtons::Ok);
        QCOMPARE(message.icon, vantorel::MessageIcon::None);
    }
    QCOMPARE(f.text("Text7")->text(), text7);
    QCOMPARE(f.text("Text8")->text(), text8);
    QCOMPARE(f.hint()->toPlainText(), text17);
}

// Runs a successful calculation first, then presses Command1 while recording the textChanged
// signal of each cleared box. It checks the clearing order and that Text1, Text2, Text15 and
// Text16 keep their values.
void TestSizingWindow::clearingLeavesLampAndSecondLatitude()
{
    Fixture f;
    f.pickLamp(u"24V 60W LED灯"_s);
    f.showTab(1);
    const QStringList site{u"12"_s, u"4.5"_s, u"5"_s, u"20"_s, u"38"_s, u"00"_s, u"40"_s, u"00"_s};
    for (qsizetype i = 0; i < site.size(); ++i)
        f.type(typedFields[i], site[i]);
    // The longitude boxes are filled so that clearing them changes their text and emits
    // textChanged. Clearing an already empty line edit emits nothing, which would break the order
    // check.
    for (const char *longitude : {"Text9", "Text10", "Text11", "Text12"})
        f.type(longitude, u"117"_s);
    f.click("Command2");
    QVERIFY(f.services.texts().isEmpty());
    // The hint must hold text here, so that clearing it later emits a signal.
    QVERIFY(!f.hint()->toPlainText().isEmpty());

    // This is the expected clearing order. Text15 and Text16 are absent because they must survive
    // the clear.
    const QList<const char *> cleared{"Text3",  "Text4",  "Text5",  "Text6", "Text9", "Text10", "Text11",
                                      "Text12", "Text13", "Text14", "Text7", "Text8", "Text17"};
    QStringList order;
    for (const char *name : cleared) {
        // The box is looked up as a QObject because the list mixes line edits with the plain-text
        // Text17. The cast below chooses the matching textChanged signal.
        QObject *field = f.form->findChild<QObject *>(QLatin1StringView(name));
        // The lambda captures name by value, so each connection appends its own box. Using f.form
        // as the context object ties the connections to the window's lifetime.
        const auto record = [&order, name] { order << QString::fromLatin1(name); };
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            QObject::connect(edit, &QLineEdit::textChanged, f.form.get(), record);
        else
            QObject::connect(qobject_cast<QPlainTextEdit *>(field), &QPlainTextEdit::textChanged, f.form.get(),
                             record);
    }

    f.click("Command1");

    QVERIFY(f.services.texts().isEmpty());
    QStringList expectedOrder;
    for (const char *name : cleared)
        expectedOrder << QString::fromLatin1(name);
    // Exact list equality also fails if any listed box changes more than once during the clear.
    QCOMPARE(order, expectedOrder);
    for (const char *name : cleared) {
        // Text17 is skipped because text() serves only line edits; the hint is checked on its own
        // just below.
        if (qstrcmp(name, "Text17") != 0)
            QVERIFY2(f.text(name)->text().isEmpty(), name);
    }
    QVERIFY(f.hint()->toPlainText().isEmpty());
    // The lamp's values survive the clear: 60 and 24 come from the 24V 60W lamp picked above.
    QCOMPARE(f.text("Text1")->text(), u"60"_s);
    QCOMPARE(f.text("Text2")->text(), u"24"_s);
    QCOMPARE(f.text("Text15")->text(), u"40"_s);
    QCOMPARE(f.text("Text16")->text(), u"00"_s);

    // Pressing again now finds no design data and changes nothing.
    f.click("Command2");
    // A list holding just this one message also proves that no other message was raised.
    QCOMPARE(f.services.texts(), QStringList{noParameters});
    QVERIFY(f.text("Text7")->text().isEmpty());
    QVERIFY(f.hint()->toPlainText().isEmpty());
    QCOMPARE(f.text("Text15")->text(), u"40"_s);
    QCOMPARE(f.text("Text16")->text(), u"00"_s);
}

QTEST_MAIN(TestSizingWindow)
#include "tst_sizingwindow.moc"
