#include "ui/app/splashscreen.h"

#include "ui/app/assetpaths.h"
#include "ui/app/picture.h"
#include "ui/app/twips.h"

#include <QTimer>

namespace vantorel {

SplashScreen::SplashScreen(std::function<void()> showMain, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), showMain(std::move(showMain)),
      Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(sizeFromTwips(10500, 5685));
    auto *picture = new Picture(picturePath(QStringLiteral("splash.svg")), this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(0, 0, 700, 376);
    setStyleSheet(QStringLiteral("QWidget#SplashScreen { background: #101c2c; }"));

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &SplashScreen::tick);
    Timer1->start();
}

void SplashScreen::tick()
{
    // The main window is shown before the splash closes, so the program
    // never has no window (which would end it).
    showMain();
    close();
}

} // namespace vantorel
