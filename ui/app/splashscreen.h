#pragma once

#include <QWidget>

#include <functional>

class QTimer;

namespace vantorel {

// The borderless splash picture. After three seconds its timer closes it and
// shows the main window in its place; it never comes back.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    // `showMain` creates and shows the main window.
    explicit SplashScreen(std::function<void()> showMain, QWidget *parent = nullptr);

private:
    void tick();

    std::function<void()> showMain;
    QTimer *Timer1;
};

} // namespace vantorel
