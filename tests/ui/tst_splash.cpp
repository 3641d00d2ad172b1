// The splash: a borderless picture for three seconds, then the main window
// in its place, and never again.
#include "testsupport.h"
#include "ui/app/picture.h"
#include "ui/app/splashscreen.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace vantorel;

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { failOnUnansweredModals(); }
    void showsPictureThenMainWindow();
};

void TestSplash::showsPictureThenMainWindow()
{
    int mainShown = 0;
    QPointer<SplashScreen> splash = new SplashScreen([&] { ++mainShown; });
    splash->show();

    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->size(), QSize(700, 379));
    auto *picture = splash->findChild<vantorel::Picture *>();
    QVERIFY(picture && picture->isValid());
    QCOMPARE(picture->geometry(), QRect(0, 0, 700, 376));
    auto *timer = splash->findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer && timer->isActive() && timer->isSingleShot());
    QCOMPARE(timer->interval(), 3000);

    QTest::qWait(2000);
    QCOMPARE(mainShown, 0);
    QTRY_COMPARE_WITH_TIMEOUT(mainShown, 1, 3000);
    QTRY_VERIFY(splash.isNull()); // closed and discarded, its timer with it
    QTest::qWait(3500);
    QCOMPARE(mainShown, 1);
}

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
