// The program worked from the keyboard alone: the Tab order of both
// calculation tabs, every button of every window reachable with Tab, Enter
// in a field pressing nothing, the spin control stepped with the arrow keys
// and a standard value picked with the arrow keys and Enter.
#include "mainwindowfixture.h"
#include "windowtour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The designer name of the widget with the focus.
QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : u"(none)"_s;
}

// The widgets Tab (or Shift+Tab) visits from the focus on, until the focus
// comes back to where it started; at most `limit` steps.
QStringList tabChain(bool backwards = false, int limit = 80)
{
    QWidget *start = QApplication::focusWidget();
    QStringList chain;
    for (int step = 0; step < limit; ++step) {
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        if (QApplication::focusWidget() == start)
            return chain;
        chain.append(focusName());
    }
    chain.append(u"(no way back)"_s);
    return chain;
}

// The buttons a user can press in `window`; of a group of radio buttons one
// is enough, as the arrow keys move between them, and the arrows of a spin
// control are pressed with the arrow keys on the control.
QStringList pressableButtons(QWidget *window)
{
    QStringList names;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || !button->isEnabled() || button->objectName().startsWith(u"qt_"_s))
            continue;
        if (qobject_cast<QRadioButton *>(button) && !button->isChecked())
            continue;
        if (button->window() != window)
            continue;
        const bool arrowOfSpin = button->focusPolicy() == Qt::NoFocus
                                 && button->parentWidget()->focusPolicy() & Qt::TabFocus;
        names.append(arrowOfSpin ? button->parentWidget()->objectName() : button->objectName());
    }
    return names;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        failOnUnansweredModals();
        main = std::make_unique<MainWindowFixture>();
        QApplication::setActiveWindow(main->form.get());
        QVERIFY(QTest::qWaitForWindowActive(main->form.get()));
    }
    void cleanup() { main.reset(); }

    void tabOrder_data();
    void tabOrder();
    void everyButtonReachable();
    void enterPressesNothing();
    void spinByKeys();
    void standardValueByKeys();

private:
    std::unique_ptr<MainWindowFixture> main;
};

void TestKeyboard::tabOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("expected");
    // Frame by frame as the tab reads: down the left column, then the right;
    // inside a frame row by row. Greyed fields and the remarks are passed by.
    // On the lighting tab the photometric strip under the frames follows
    // (its 移除 greyed without a file). The design menu in the heading strip
    // comes last, just before the tabs.
    QTest::newRow("照明计算") << 0 << QStringList{u"Combo4"_s,      u"Combo5"_s,           u"Text18"_s,
                                                  u"Command10"_s,   u"Text34"_s,           u"Combo6"_s,
                                                  u"Text30"_s,      u"AssistantButton"_s,  u"Text35"_s,
                                                  u"Text19"_s,      u"Text20"_s,           u"Text21"_s,
                                                  u"Combo7"_s,      u"Text25"_s,           u"UpDown1"_s,
                                                  u"Combo8"_s,      u"Combo9"_s,           u"Text26"_s,
                                                  u"Text31"_s,      u"Command7"_s,         u"Command8"_s,
                                                  u"Command9"_s,    u"PhotometryButton"_s, u"GridButton"_s,
                                                  u"DesignButton"_s};
    QTest::newRow("照明设备计算") << 1
                                  << QStringList{
                                         u"Text3"_s,           u"Text4"_s,           u"Text5"_s,
                                         u"Text6"_s,           u"Text9"_s,           u"Text10"_s,
                                         u"Text11"_s,          u"Text12"_s,          u"Text13"_s,
                                         u"Text14"_s,          u"Text15"_s,          u"Text16"_s,
                                         u"CityList"_s,        u"WorstMonthBasis"_s, u"dimmingHours1"_s,
                                         u"dimmingPercent1"_s, u"dimmingHours2"_s,   u"dimmingPercent2"_s,
                                         u"dimmingHours3"_s,   u"dimmingPercent3"_s, u"dimmingHours4"_s,
                                         u"dimmingPercent4"_s, u"Text7"_s,           u"Text8"_s,
                                         u"Text17"_s,          u"batteryType"_s,     u"catalogueParts"_s,
                                         u"Command2"_s,        u"Command1"_s,        u"Command3"_s,
                                         u"Command6"_s,        u"Command5"_s,        u"MonthlySunButton"_s,
                                         u"DesignButton"_s};
}

void TestKeyboard::tabOrder()
{
    QFETCH(int, tab);
    QFETCH(QStringList, expected);
    main->showTab(tab);
    QTabBar *tabs = main->child<QTabWidget>("SSTab1")->tabBar();
    tabs->setFocus();
    QCOMPARE(tabChain(), expected);

    // Shift+Tab walks the same way back.
    tabs->setFocus();
    QStringList backwards = tabChain(true);
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(backwards, expected);
}

void TestKeyboard::everyButtonReachable()
{
    for (const TourStop &stop : openEveryWindow(*main)) {
        visit(*main, stop);
        QWidget *first = stop.window->nextInFocusChain();
        while (first != stop.window && !(first->focusPolicy() & Qt::TabFocus && first->isVisible()))
            first = first->nextInFocusChain();
        first->setFocus(Qt::TabFocusReason);
        QStringList reached = tabChain();
        reached.append(focusName());
        for (const QString &button : pressableButtons(stop.window))
            QVERIFY2(reached.contains(button), qPrintable(u"%1: Tab never reaches %2 (reaches %3)"_s.arg(
                                                   stop.name, button, reached.join(u' '))));
    }
}

void TestKeyboard::enterPressesNothing()
{
    const QList<TourStop> stops = openEveryWindow(*main);
    QList<std::shared_ptr<QSignalSpy>> presses;
    for (QWidget *window : QApplication::topLevelWidgets())
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            presses.append(std::make_shared<QSignalSpy>(button, &QAbstractButton::pressed));
    const auto openWindows = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::count_if(windows.cbegin(), windows.cend(),
                             [](const QWidget *window) { return window->isVisible(); });
    };
    const qsizetype windowsBefore = openWindows();

    for (const TourStop &stop : stops) {
        QVERIFY2(stop.window, qPrintable(stop.name + u" closed"_s));
        visit(*main, stop);
        QList<QPointer<QWidget>> fields;
        for (QLineEdit *edit : stop.window->findChildren<QLineEdit *>())
            if (!qobject_cast<QComboBox *>(edit->parentWidget()))
                fields.append(edit);
        for (QComboBox *list : stop.window->findChildren<QComboBox *>())
            fields.append(list);
        for (const QPointer<QWidget> &field : fields) {
            QVERIFY2(field && stop.window, qPrintable(stop.name + u": a field or the window went away"_s));
            if (!field->isVisibleTo(stop.window) || !field->isEnabled() || field->window() != stop.window)
                continue;
            field->setFocus(Qt::TabFocusReason);
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(field, key);
            for (const auto &spy : presses)
                QVERIFY2(spy->isEmpty(),
                         qPrintable(u"%1: Enter in %2 pressed a button"_s.arg(stop.name, field->objectName())));
            QVERIFY2(stop.window && stop.window->isVisible(),
                     qPrintable(u"%1: Enter in %2 closed it"_s.arg(stop.name, field->objectName())));
        }
    }
    QCOMPARE(openWindows(), windowsBefore);
    QVERIFY(main->services.texts().isEmpty());
}

void TestKeyboard::spinByKeys()
{
    // From the utilization factor, Tab leads to the spin beside it, and the
    // arrow keys step it as its buttons do (the factor moves by 0.01).
    main->text("Text25")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(main->text("Text25"), Qt::Key_Tab);
    QCOMPARE(focusName(), u"UpDown1"_s);
    const QString before = main->shown("Text25");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    const QString up = main->shown("Text25");
    QVERIFY2(up != before, qPrintable(up));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(main->shown("Text25"), before);
}

void TestKeyboard::standardValueByKeys()
{
    // The power-density grid: Tab from "确定" to the grid, the arrow keys
    // move the red current cell over the values, Enter hands a power
    // density on as a click does.
    main->click("Command10");
    QWidget *form11 = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        form11 = window->objectName() == u"Form11"_s && window->isVisible() ? window : form11;
    QVERIFY(form11);
    QApplication::setActiveWindow(form11);
    QVERIFY(QTest::qWaitForWindowActive(form11));
    auto *grid = form11->findChild<QTableWidget *>(u"MSHFlexGrid1"_s);
    QVERIFY(!grid->currentItem());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), grid);
    const QTableWidgetItem *first = grid->currentItem();
    QVERIFY(first);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QTableWidgetItem *current = grid->currentItem();
    QVERIFY(current != first);
    QCOMPARE(current->column(), 2);
    QCOMPARE(first->background().color(), QColor(255, 255, 255));
    QVERIFY(current->flags() & Qt::ItemIsEnabled);
    QCOMPARE(current->background().color(), QColor(255, 0, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(main->shown("Text34"), current->text());
    QCOMPARE(main->shown("Text32"), current->text());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
