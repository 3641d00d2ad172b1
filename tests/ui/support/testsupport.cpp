/*
 * Drives widgets through real mouse, key, input-method and window-system events. Each helper first
 * makes the control's window active, then checks its result with QTest macros, so a failed check
 * returns from the helper and fails the running test. A repeating timer closes modal windows that
 * stay open, failing the test that left them.
 */
#include "testsupport.h"

#include "ui/app/controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

void activateWindowOf(QWidget *widget)
{
    QWidget *window = widget->window();
    if (QApplication::activeWindow() == window)
        return;
    window->raise();
    window->activateWindow();
    // Offscreen, a window of the program's own (a child window) does not
    // always take the activation it asks for; the user's click would give it.
    QApplication::setActiveWindow(window);
    // First waits for the window system to report the window active, then retries until the
    // application agrees.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void pickFromList(QComboBox *list, const QString &item)
{
    const int index = list->findText(item, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(item));
    QVERIFY2(list->isEnabled() && list->isVisible(), qPrintable(list->objectName()));
    activateWindowOf(list);
    QAbstractItemView *view = list->view();
    // An editable list opens from its field. A plain one opens from a click on itself.
    if (list->isEditable()) {
        QLineEdit *field = list->lineEdit();
        QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
        QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
    } else {
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
        // Released this soon after the click that opened it, the list would
        // take no pick.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
    }
    QTRY_VERIFY(view->isVisible());
    // Clicks the centre of the item's row in column 0 of the popup. The popup closing afterwards
    // shows that the pick was taken.
    const QRect cell = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(list->currentText(), item);
}

void typeText(QLineEdit *edit, const QString &text)
{
    QVERIFY2(edit->isEnabled() && edit->isVisible() && !edit->isReadOnly(), qPrintable(edit->objectName()));
    activateWindowOf(edit);
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QVERIFY2(edit->hasFocus(), qPrintable(edit->objectName()));
    // Selecting everything first means the first key replaces the old text.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    for (QChar c : text) {
        // ASCII goes through key clicks. Anything else is committed through the input method, one
        // QChar at a time.
        if (c.unicode() < 0x80) {
            QTest::keyClick(edit, c.toLatin1());
        } else {
            QInputMethodEvent event;
            event.setCommitString(QString(c));
            QCoreApplication::sendEvent(edit, &event);
        }
    }
    QCOMPARE(edit->text(), text);
}

void clickInto(QWidget *control)
{
    activateWindowOf(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    // A composite control passes the focus to an inner widget, so a focused descendant also
    // counts.
    QVERIFY2(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()),
             qPrintable(control->objectName()));
}

void turnWheelOver(QWidget *control, int steps)
{
    QWidget *window = control->window();
    QWindow *handle = window->windowHandle();
    QVERIFY2(handle, qPrintable(window->objectName()));
    const QPointF local = control->mapTo(window, QPointF(control->rect().center()));
    const QPointF global = window->mapToGlobal(local);
    // The system speaks in the screen's own pixels.
    const qreal native = QHighDpiScaling::factor(handle);
    // 120 units per notch, vertical only: three steps give an angle delta of (0, 360).
    QWindowSystemInterface::handleWheelEvent(handle, local * native, global * native, QPoint(),
                                             QPoint(0, 120 * steps), Qt::NoModifier);
    // Flushing delivers the wheel event before the helper returns.
    QWindowSystemInterface::flushWindowSystemEvents();
}

void press(QAbstractButton *button)
{
    QVERIFY2(button->isEnabled() && button->isVisible(), qPrintable(button->objectName()));
    activateWindowOf(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void stepTo(vantorel::UpDown *spin, int position)
{
    activateWindowOf(spin);
    auto *up = spin->findChild<QWidget *>(QStringLiteral("UpDownUp"));
    auto *down = spin->findChild<QWidget *>(QStringLiteral("UpDownDown"));
    // The guard stops at 1000 clicks when the value never reaches `position`. The comparison after
    // it then fails.
    for (int guard = 0; spin->value() != position && guard < 1000; ++guard)
        QTest::mouseClick(spin->value() < position ? up : down, Qt::LeftButton);
    QCOMPARE(spin->value(), position);
}

void clickCell(QTableWidget *grid, int row, int column)
{
    activateWindowOf(grid);
    // With the column at x 100 and 80 wide, and the row at y 40 and 20 high, the click lands at
    // (140, 50).
    const QPoint centre(grid->columnViewportPosition(column) + grid->columnWidth(column) / 2,
                        grid->rowViewportPosition(row) + grid->rowHeight(row) / 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
}

void failOnUnansweredModals()
{
    // The QPointer becomes null if the timer is destroyed along with qApp. A later call then
    // builds a new one.
    static QPointer<QTimer> watch;
    if (watch)
        return;
    watch = new QTimer(qApp);
    watch->setInterval(250);
    QObject::connect(watch, &QTimer::timeout, [] {
        // Seen on two ticks in a row: open for a quarter second at least, far
        // longer than a test's own answer takes.
        static QPointer<QWidget> seen;
        QWidget *modal = QApplication::activeModalWidget();
        // A modal first seen on one tick is only noted; it is acted on only if it is still the
        // same modal on the next tick, 250 ms later.
        if (!modal || modal != seen) {
            seen = modal;
            return;
        }
        QString what = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            what += QStringLiteral(": ") + box->text();
        // Outside a test function the window is still closed, but nothing fails.
        if (QTest::currentTestFunction())
            QTest::qFail(qPrintable(QStringLiteral("a modal window nobody answered: ") + what), __FILE__,
                         __LINE__);
        // Rejecting a dialog ends its exec() loop. Other modal widgets are closed.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    watch->start();
}
