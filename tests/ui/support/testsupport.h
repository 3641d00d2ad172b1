#pragma once
// Helpers for the window suites: input as a user makes it, with real mouse
// and key events, and a guard against unanswered modal windows. The core
// suites' helpers come with them.

#include "coretestsupport.h"

#include <QString>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace vantorel {
class UpDown;
}

// Makes the widget's window the active one, as a user's first click into a
// window does; the helpers below call it, so their keys and clicks land
// where the user's would.
void activateWindowOf(QWidget *widget);

// A pick as a user makes it: a click into the list's field, Alt+Down to open
// it, a click on the item. (A click on the arrow opens it as well, but then
// the list holds back the next release for a double-click interval.)
void pickFromList(QComboBox *list, const QString &item);

// Replaces what a field holds as a user does: a click into it, Ctrl+A, then
// the keys, Delete for an empty text; the input method for characters beyond
// ASCII (Chinese arrives as one commit per character). The field that had the
// focus loses it to this one, as it would under the user's click.
void typeText(QLineEdit *edit, const QString &text);

// A left click in the middle of a control, which gives it the focus as the
// user's click does.
void clickInto(QWidget *control);

// `steps` notches of the mouse wheel over the middle of `control` (positive:
// away from the user), as the window system delivers them: to the control's
// window, which passes them to the widget under the mouse and, as for any
// wheel turn from the system, gives the focus to a widget whose policy asks
// for it. (A wheel event sent to a widget does neither.)
void turnWheelOver(QWidget *control, int steps);

// A left click in the middle of a button.
void press(QAbstractButton *button);

// Clicks on the spin control's arrows until it stands at `position`.
void stepTo(vantorel::UpDown *spin, int position);

// A click in the middle of the cell's own area (for a merged cell, the part
// that cell covers).
void clickCell(QTableWidget *grid, int row, int column);

// From now on, a modal window left unanswered for a moment fails the running
// test and is closed, so a suite never hangs on it. Safe to call repeatedly.
void failOnUnansweredModals();
