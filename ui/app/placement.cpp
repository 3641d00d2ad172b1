#include "ui/app/placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vantorel {

QPoint besidePosition(const QRect &mainFrame, const QSize &size, const QRect &available)
{
    constexpr int gap = 8; // [px] between the two frames
    int x = 0;
    if (mainFrame.right() + 1 + gap + size.width() <= available.right() + 1)
        x = mainFrame.right() + 1 + gap;
    else if (mainFrame.left() - gap - size.width() >= available.left())
        x = mainFrame.left() - gap - size.width();
    else if (available.right() - mainFrame.right() >= mainFrame.left() - available.left())
        x = available.right() + 1 - size.width();
    else
        x = available.left();
    // A frame wider or higher than the screen keeps its top-left corner on it.
    x = std::max(available.left(), std::min(x, available.right() + 1 - size.width()));
    const int y = std::max(available.top(), std::min(mainFrame.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}

void placeBeside(QWidget *window, const QWidget *mainWindow)
{
    const QScreen *screen = mainWindow->screen();
    if (!screen)
        return;
    window->ensurePolished();
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    // The frame the window manager adds is not known before the first show;
    // the main window's own frame is the best guess for it.
    const QSize frameExtra = mainWindow->frameGeometry().size() - mainWindow->geometry().size();
    const QRect mainFrame = mainWindow->frameGeometry();
    const QPoint corner = besidePosition(mainFrame, window->size() + frameExtra, screen->availableGeometry());
    window->move(corner); // move() places the frame's corner
}

} // namespace vantorel
