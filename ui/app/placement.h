#pragma once
// Where a window of the program opens: beside the main window, on the
// screen the main window is on, so the user's eye need not search for it.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantorel {

// The top-left corner of a frame of `size` beside `mainFrame`: right of it
// when it fits on `available` (the screen's free area), else left of it,
// else inside the screen on the side with more room. The top edges line up,
// moved down or up only as far as the screen needs. All in the same
// (device-independent) coordinates.
QPoint besidePosition(const QRect &mainFrame, const QSize &size, const QRect &available);

// Moves `window`, not yet shown, beside `mainWindow` on its screen.
void placeBeside(QWidget *window, const QWidget *mainWindow);

} // namespace vantorel
