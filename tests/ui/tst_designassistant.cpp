// "设计助手" from the lighting tab of the real main window: the worked
// example entered as a user does (standards picked in their windows), the
// answers shown, nothing written until "应用", and what "应用" writes: the
// spacing into Text30, the lamp into both lists with their handlers run.

#include "mainwindowfixture.h"
#include "ui/app/placement.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QWidget *topLevel(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

class Fixture : public MainWindowFixture
{
public:
    ~Fixture()
    {
        for (const char *name : {"DesignAssistant", "Form11", "Form12"})
            delete topLevel(QString::fromLatin1(name));
    }

    // The standards as a user picks them: a road type opens "照度标准", a cell
    // there, then the surface; "─→" opens "功率密度值", a cell there.
    void pickStandards(int illuminanceRow, int powerDensityRow) const
    {
        pickFromList(list("Combo4"), u"快速路、主干路"_s);
        QWidget *form12 = topLevel(u"Form12"_s);
        QVERIFY(form12);
        clickCell(form12->findChild<QTableWidget *>(u"MSHFlexGrid1"_s), illuminanceRow, 1);
        pickFromList(list("Combo5"), u"沥青路面"_s);
        click("Command10");
        QWidget *form11 = topLevel(u"Form11"_s);
        QVERIFY(form11);
        clickCell(form11->findChild<QTableWidget *>(u"MSHFlexGrid1"_s), powerDensityRow, 2);
    }

    // W = 7, b = 1.2, a = 0.5, S = 25, 12V 40W LED灯 at 110 lm/W (Φ = 4400),
    // U = 0.45, K = 0.80, both sides opposite; 20 lx and 0.85 W/m2.
    void enterWorkedExample() const
    {
        type("Text18", u"7"_s);
        type("Text19", u"1.2"_s);
        type("Text20", u"0.5"_s);
        type("Text30", u"25"_s);
        pickFromList(list("Combo7"), u"12V 40W LED灯"_s);
        pickFromList(list("Combo8"), u"110"_s);
        type("Text25", u"0.45"_s);
        pickFromList(list("Combo9"), u"0.80"_s);
        pickStandards(1, 4);
        QCOMPARE(text("Text24")->text(), u"4400"_s);
        QCOMPARE(text("Text27")->text(), u"20"_s);
        QCOMPARE(text("Text32")->text(), u"0.85"_s);
    }

    QWidget *openAssistant() const
    {
        click("AssistantButton");
        QWidget *assistant = topLevel(u"DesignAssistant"_s);
        Q_ASSERT(assistant);
        return assistant;
    }
};

template <typename T>
T *part(QWidget *assistant, const char *name)
{
    auto *widget = assistant->findChild<T *>(QLatin1StringView(name));
    Q_ASSERT(widget);
    return widget;
}

QString shown(QWidget *assistant, const char *label)
{
    return part<QLabel>(assistant, label)->text();
}

} // namespace

class TestDesignAssistant : public QObject
{
    Q_OBJECT

private slots:
    void answersTheWorkedExample();
    void nothingWrittenUntilApplied();
    void applySpacingRoundsDown();
    void applyLampPicksBothLists();
    void missingInputsOfferNothing();
    void noSpacingMeetsBoth();
    void oneWindowDiscardedOnClose();
    void answersFitTheirBoxes();
    void keyboardDrivesIt();
    void voltageFilterAndNumberForms();
    void followsTheFieldsLive();
    void passingWheelChangesNothing();
    void placedBesideTheMainWindow_data();
    void placedBesideTheMainWindow();
};

void TestDesignAssistant::answersTheWorkedExample()
{
    Fixture f;
    f.enterWorkedExample();
    QWidget *assistant = f.openAssistant();
    QCOMPARE(assistant->windowTitle(), u"设计助手"_s);

    // S_max = 3168 ÷ 112 = 28.29 m, S_min = 80 ÷ 5.95 = 13.45 m.
    const QString spacing = shown(assistant, "SpacingText");
    QVERIFY2(spacing.contains(u"= 4400×0.45×0.8×2÷(5.6×20) = 28.29 m"_s), qPrintable(spacing));
    QVERIFY2(spacing.contains(u"= 40×2÷(7×0.85) = 13.45 m"_s), qPrintable(spacing));
    QVERIFY2(spacing.contains(u"灯间距在 13.45 m 至 28.29 m 之间同时满足两项标准"_s), qPrintable(spacing));
    auto *choice = part<QDoubleSpinBox>(assistant, "SpacingChoice");
    QVERIFY(choice->isEnabled());
    QCOMPARE(choice->minimum(), 13.5);
    QCOMPARE(choice->maximum(), 28.0);
    QCOMPARE(choice->value(), 28.0);
    QVERIFY(part<QPushButton>(assistant, "ApplySpacing")->isEnabled());

    auto *table = part<QTableWidget>(assistant, "LampTable");
    QCOMPARE(table->rowCount(), 83);
    QCOMPARE(table->item(0, 0)->text(), u"12V 30W LED灯"_s);
    QCOMPARE(table->item(0, 1)->text(), u"130"_s);
    QCOMPARE(table->item(0, 2)->text(), u"3900"_s);
    QCOMPARE(table->item(0, 3)->text(), u"20.06"_s);
    QCOMPARE(table->item(0, 4)->text(), u"0.3429"_s);
    QCOMPARE(table->item(1, 0)->text(), u"12V 32W LED灯"_s);
    QVERIFY(shown(assistant, "LampText").contains(u"灯间距 S = 25 m"_s));
    // Nothing chosen yet, nothing to apply.
    QVERIFY(!part<QPushButton>(assistant, "ApplyLamp")->isEnabled());
    QVERIFY(f.services.messages().isEmpty());
}

void TestDesignAssistant::nothingWrittenUntilApplied()
{
    Fixture f;
    f.enterWorkedExample();
    QWidget *assistant = f.openAssistant();
    auto *table = part<QTableWidget>(assistant, "LampTable");
    clickCell(table, 3, 0);
    auto *choice = part<QDoubleSpinBox>(assistant, "SpacingChoice");
    clickInto(choice);
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->value(), 27.5);

    QCOMPARE(f.text("Text30")->text(), u"25"_s);
    QCOMPARE(f.list("Combo7")->currentText(), u"12V 40W LED灯"_s);
    QCOMPARE(f.list("Combo8")->currentText(), u"110"_s);
    QCOMPARE(f.text("Text26")->text(), QString());
    QCOMPARE(f.text("Text31")->text(), QString());
}

void TestDesignAssistant::applySpacingRoundsDown()
{
    Fixture f;
    f.enterWorkedExample();
    QWidget *assistant = f.openAssistant();
    auto *choice = part<QDoubleSpinBox>(assistant, "SpacingChoice");
    clickInto(choice);
    QTest::keyClick(choice, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(choice, u"20.3"_s);
    QCOMPARE(choice->value(), 20.3);
    QTest::mouseClick(part<QPushButton>(assistant, "ApplySpacing"), Qt::LeftButton);

    QCOMPARE(f.text("Text30")->text(), u"20"_s);
    // The lamp list follows the new spacing; no calculation has run.
    QVERIFY(shown(assistant, "LampText").contains(u"灯间距 S = 20 m"_s));
    QCOMPARE(f.text("Text26")->text(), QString());

    // The widest spacing, applied and calculated, passes both standards.
    QTest::keyClick(choice, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(choice, u"28"_s);
    QTest::mouseClick(part<QPushButton>(assistant, "ApplySpacing"), Qt::LeftButton);
    QCOMPARE(f.text("Text30")->text(), u"28"_s);
    f.click("Command7");
    QCOMPARE(f.text("Text29")->text(), u"满足照度标准要求"_s);
    QCOMPARE(f.text("Text33")->text(), u"满足功率密度标准要求"_s);
    QVERIFY(f.services.messages().isEmpty());
}

void TestDesignAssistant::applyLampPicksBothLists()
{
    Fixture f;
    f.enterWorkedExample();
    QWidget *assistant = f.openAssistant();
    auto *table = part<QTableWidget>(assistant, "LampTable");
    // Rows: 12V 30W@130, 12V 32W@125, 12V 32W@130, 12V 35W@115, 24V 35W@115.
    QCOMPARE(table->item(4, 0)->text(), u"24V 35W LED灯"_s);
    QCOMPARE(table->item(4, 1)->text(), u"115"_s);
    clickCell(table, 4, 1);
    auto *apply = part<QPushButton>(assistant, "ApplyLamp");
    QVERIFY(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);

    // As a user's two picks: the model's handler fills voltage and power on
    // both tabs, the efficacy's handler the flux.
    QCOMPARE(f.list("Combo7")->currentText(), u"24V 35W LED灯"_s);
    QCOMPARE(f.list("Combo8")->currentText(), u"115"_s);
    QCOMPARE(f.text("Text22")->text(), u"24"_s);
    QCOMPARE(f.text("Text23")->text(), u"35"_s);
    QCOMPARE(f.text("Text24")->text(), u"4025"_s);
    QCOMPARE(f.text("Text1")->text(), u"35"_s);
    QCOMPARE(f.text("Text2")->text(), u"24"_s);
    QCOMPARE(f.text("Text30")->text(), u"25"_s);
    // The chosen lamp stays chosen in the refreshed list.
    QCOMPARE(table->currentRow(), 4);

    f.click("Command7");
    QCOMPARE(f.text("Text29")->text(), u"满足照度标准要求"_s);
    QCOMPARE(f.text("Text33")->text(), u"满足功率密度标准要求"_s);
    QVERIFY(f.services.messages().isEmpty());
}

void TestDesignAssistant::missingInputsOfferNothing()
{
    // Right after start-up: no road, no spacing, no standards.
    Fixture f;
    QWidget *assistant = f.openAssistant();
    const QString spacing = shown(assistant, "SpacingText");
    for (const QString &missing :
         {u"路面宽度 W 未填写"_s, u"灯臂水平长度 b 未填写"_s, u"灯杆至缘石距离 a 未填写"_s,
          u"平均照度标准值 未选取"_s, u"照明功率密度标准值 未选取"_s})
        QVERIFY2(spacing.contains(missing), qPrintable(missing + u"\n in \n"_s + spacing));
    QVERIFY2(!spacing.contains(u"总光通量"_s), qPrintable(spacing)); // 3900 lm at start-up
    QVERIFY(shown(assistant, "LampText").contains(u"灯间距 S 未填写"_s));
    QVERIFY(!part<QPushButton>(assistant, "ApplySpacing")->isEnabled());
    QVERIFY(!part<QDoubleSpinBox>(assistant, "SpacingChoice")->isEnabled());
    QVERIFY(!part<QPushButton>(assistant, "ApplyLamp")->isEnabled());
    QCOMPARE(part<QTableWidget>(assistant, "LampTable")->rowCount(), 0);

    // Filled in later and asked again: the missing flux (a model picked, no
    // efficacy yet) and a typed arrangement are named.
    f.type("Text18", u"7"_s);
    f.type("Text19", u"1.2"_s);
    f.type("Text20", u"0.5"_s);
    f.pickStandards(1, 4);
    pickFromList(f.list("Combo7"), u"12V 40W LED灯"_s);
    typeText(f.list("Combo6")->lineEdit(), u"三侧布置"_s);
    f.openAssistant();
    const QString again = shown(assistant, "SpacingText");
    QVERIFY2(again.contains(u"总光通量 Φ 未填写（请选择光效）"_s), qPrintable(again));
    QVERIFY2(again.contains(u"布置方式“三侧布置”不是列表中的一项（布置系数 N = 0）"_s), qPrintable(again));
    QVERIFY(!again.contains(u"路面宽度"_s));
    QVERIFY(!part<QPushButton>(assistant, "ApplySpacing")->isEnabled());

    // We ≤ 0: a road no wider than twice the overhang.
    pickFromList(f.list("Combo6"), u"双侧对称布置"_s);
    pickFromList(f.list("Combo8"), u"110"_s);
    f.type("Text18", u"1.4"_s);
    f.openAssistant();
    QVERIFY2(shown(assistant, "SpacingText").contains(u"有效路面宽度 We = W − N × (b − a) = 0 m，须大于0"_s),
             qPrintable(shown(assistant, "SpacingText")));
    QVERIFY(!part<QPushButton>(assistant, "ApplySpacing")->isEnabled());
    QVERIFY(f.services.messages().isEmpty());
}

void TestDesignAssistant::noSpacingMeetsBoth()
{
    // U = 0.3 with 30 lx and 0.70 W/m2: S_max = 12.57 m < S_min = 16.33 m.
    Fixture f;
    f.enterWorkedExample();
    f.type("Text25", u"0.3"_s);
    f.pickStandards(2, 3);
    QCOMPARE(f.text("Text27")->text(), u"30"_s);
    QCOMPARE(f.text("Text32")->text(), u"0.70"_s);
    QWidget *assistant = f.openAssistant();
    const QString spacing = shown(assistant, "SpacingText");
    QVERIFY2(spacing.contains(u"没有同时满足两项标准的灯间距"_s), qPrintable(spacing));
    QVERIFY2(spacing.contains(u"光效至少 142.86 lm/W"_s), qPrintable(spacing));
    QVERIFY(!part<QPushButton>(assistant, "ApplySpacing")->isEnabled());
    QCOMPARE(f.text("Text30")->text(), u"25"_s);
}

void TestDesignAssistant::oneWindowDiscardedOnClose()
{
    Fixture f;
    QPointer<QWidget> first = f.openAssistant();
    QCOMPARE(f.openAssistant(), first.data());
    int shownAssistants = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        shownAssistants += widget->objectName() == u"DesignAssistant"_s;
    QCOMPARE(shownAssistants, 1);
    QTest::mouseClick(part<QPushButton>(first, "CloseAssistant"), Qt::LeftButton);
    QTRY_VERIFY(first.isNull());
    QVERIFY(f.openAssistant());
}

void TestDesignAssistant::answersFitTheirBoxes()
{
    // Right after start-up: the heading and one line for each of the five
    // missing inputs, the last one too, and the boxes as high as their lines.
    Fixture f;
    QWidget *assistant = f.openAssistant();
    QApplication::processEvents();
    const QString spacing = shown(assistant, "SpacingText");
    QCOMPARE(spacing.split(u'\n').size(), 6);
    QVERIFY2(spacing.count(u"未填写"_s) + spacing.count(u"未选取"_s) == 5, qPrintable(spacing));
    QVERIFY(spacing.section(u'\n', -1).startsWith(u"  照明功率密度标准值 未选取"_s));
    for (const char *name : {"SpacingText", "LampText"}) {
        auto *label = part<QLabel>(assistant, name);
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(u"%1: %2 px for %3"_s.arg(QLatin1StringView(name))
                                .arg(label->height())
                                .arg(label->heightForWidth(label->width()))));
    }
}

void TestDesignAssistant::keyboardDrivesIt()
{
    Fixture f;
    f.enterWorkedExample();
    QWidget *assistant = f.openAssistant();
    activateWindowOf(assistant);
    auto *choice = part<QDoubleSpinBox>(assistant, "SpacingChoice");
    auto *table = part<QTableWidget>(assistant, "LampTable");
    clickInto(choice);
    // Tab visits each control once, the table included, and leaves it.
    const QStringList order{u"ApplySpacing"_s, u"VoltageFilter"_s, u"LampTable"_s, u"ApplyLamp"_s,
                            u"CloseAssistant"_s};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), order[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), order[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table);
    // Rows: 12V 30W@130, 12V 32W@125, 12V 32W@130, …
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->currentRow(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), order[3]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), order[4]);

    // Enter on a row applies that lamp.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(f.list("Combo7")->currentText(), u"12V 32W LED灯"_s);
    QCOMPARE(f.list("Combo8")->currentText(), u"130"_s);

    // The spacing typed and applied with Enter stays in its box.
    clickInto(choice);
    QTest::keyClick(choice, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(choice, u"20.5"_s);
    QTest::keyClick(choice, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f.text("Text30")->text(), u"20.5"_s);
    QCOMPARE(choice->value(), 20.5);

    // Esc closes.
    QPointer<QWidget> held = assistant;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(held.isNull() || !held->isVisible());
}

void TestDesignAssistant::voltageFilterAndNumberForms()
{
    Fixture f;
    f.enterWorkedExample();
    QWidget *assistant = f.openAssistant();
    auto *table = part<QTableWidget>(assistant, "LampTable");
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{u"型 号"_s, u"光效(lm/W)"_s, u"总光通量(lm)"_s, u"平均照度(lx)"_s,
                                   u"功率密度(W/m2)"_s}));

    auto *filter = part<QComboBox>(assistant, "VoltageFilter");
    QCOMPARE(filter->currentText(), u"全部"_s);
    QCOMPARE(table->rowCount(), 83);
    int twelve = 0;
    for (int r = 0; r < table->rowCount(); ++r) {
        twelve += table->item(r, 0)->text().startsWith(u"12V"_s);
        for (int c = 0; c < table->columnCount(); ++c)
            QVERIFY2(!table->item(r, c)->text().contains(u','), qPrintable(table->item(r, c)->text()));
    }
    // Stepped with the arrow keys: 全部, 12V, 24V.
    activateWindowOf(filter);
    filter->setFocus(Qt::TabFocusReason); // as Tab gives it (keyboardDrivesIt)
    for (const auto &[voltage, rows] : {std::pair{u"12V"_s, twelve}, std::pair{u"24V"_s, 83 - twelve}}) {
        QTest::keyClick(filter, Qt::Key_Down);
        QCOMPARE(filter->currentText(), voltage);
        QCOMPARE(table->rowCount(), rows);
        for (int r = 0; r < table->rowCount(); ++r)
            QVERIFY2(table->item(r, 0)->text().startsWith(voltage), qPrintable(table->item(r, 0)->text()));
    }
    // 24V 35W at 115 lm/W, the first 24 V row: Φ = 4025 lm, LPD = 35 × 2 ÷ (7 × 25) = 0.4 W/m2,
    // shown as the tab shows it once calculated.
    QCOMPARE(table->item(0, 0)->text(), u"24V 35W LED灯"_s);
    QCOMPARE(table->item(0, 2)->text(), u"4025"_s);
    QCOMPARE(table->item(0, 4)->text(), u"0.4"_s);
    clickCell(table, 0, 0);
    QTest::mouseClick(part<QPushButton>(assistant, "ApplyLamp"), Qt::LeftButton);
    f.click("Command7");
    QCOMPARE(f.text("Text31")->text(), table->item(0, 4)->text());
}

void TestDesignAssistant::followsTheFieldsLive()
{
    // Typed in the main window while the assistant stays open behind it: the
    // answers follow without the assistant being activated.
    Fixture f;
    f.enterWorkedExample();
    QWidget *assistant = f.openAssistant();
    QVERIFY(shown(assistant, "LampText").contains(u"灯间距 S = 25 m"_s));
    f.type("Text30", u"20"_s);
    QVERIFY(QApplication::activeWindow() != assistant);
    QVERIFY2(shown(assistant, "LampText").contains(u"灯间距 S = 20 m"_s),
             qPrintable(shown(assistant, "LampText")));
}

void TestDesignAssistant::passingWheelChangesNothing()
{
    Fixture f;
    f.enterWorkedExample();
    QWidget *assistant = f.openAssistant();
    activateWindowOf(assistant);
    auto *choice = part<QDoubleSpinBox>(assistant, "SpacingChoice");
    auto *filter = part<QComboBox>(assistant, "VoltageFilter");
    clickInto(part<QTableWidget>(assistant, "LampTable"));
    for (QWidget *control : {static_cast<QWidget *>(choice), static_cast<QWidget *>(filter)}) {
        turnWheelOver(control, -1);
        QVERIFY2(!control->hasFocus(), qPrintable(control->objectName()));
    }
    QCOMPARE(choice->value(), 28.0);
    QCOMPARE(filter->currentText(), u"全部"_s);
    // With the focus the wheel steps the spacing.
    clickInto(choice);
    turnWheelOver(choice, -1);
    QCOMPARE(choice->value(), 27.5);
}

void TestDesignAssistant::placedBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("corner");

    // A 1920 × 1040 free area beside a task bar; 8 px between the frames.
    QTest::newRow("right of it") << QRect(100, 50, 840, 620) << QSize(600, 520) << QPoint(948, 50);
    QTest::newRow("no room right: left of it")
        << QRect(1000, 50, 840, 620) << QSize(600, 520) << QPoint(392, 50);
    QTest::newRow("no room either side: the wider side, on screen")
        << QRect(500, 50, 840, 620) << QSize(600, 520) << QPoint(1320, 50);
    QTest::newRow("low on the screen: moved up to fit")
        << QRect(100, 700, 840, 320) << QSize(600, 520) << QPoint(948, 520);
    QTest::newRow("second screen to the right")
        << QRect(2000, 100, 840, 620) << QSize(600, 520) << QPoint(2848, 100);
}

void TestDesignAssistant::placedBesideTheMainWindow()
{
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QPoint, corner);
    const QRect available = main.left() >= 1920 ? QRect(1920, 0, 1920, 1040) : QRect(0, 0, 1920, 1040);
    QCOMPARE(vantorel::besidePosition(main, size, available), corner);
}

QTEST_MAIN(TestDesignAssistant)
#include "tst_designassistant.moc"
