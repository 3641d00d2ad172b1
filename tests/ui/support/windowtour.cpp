/*
 * Opens the program's windows through their own controls and keeps them as named stops. Stops are
 * refreshed from the visible, named top-level windows after each round of clicks. visit() later
 * brings any one stop up as the active window.
 */
#include "windowtour.h"

#include "mainwindowfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The visible top-level windows that are not yet in `known`.
QList<QWidget *> newWindows(const QList<TourStop> &known)
{
    QList<QWidget *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Hidden or unnamed top-level windows never become stops.
        if (!window->isVisible() || window->objectName().isEmpty())
            continue;
        const bool listed = std::any_of(known.begin(), known.end(),
                                        [window](const TourStop &stop) { return stop.window == window; });
        if (!listed)
            found.append(window);
    }
    return found;
}

// Forgets the windows closed since (a page's "下一页" closes it) and lists
// the new ones.
void update(QList<TourStop> &stops)
{
    // A stop whose window was deleted has a null QPointer and is dropped like a hidden one.
    stops.removeIf([](const TourStop &stop) { return !stop.window || !stop.window->isVisible(); });
    for (QWidget *window : newWindows(stops))
        stops.append({window->objectName(), window});
}

} // namespace

QList<TourStop> openEveryWindow(const MainWindowFixture &main)
{
    // The main window is listed twice, once per calculation tab. visit() tells the two apart by
    // the name's ending.
    QList<TourStop> stops{{QStringLiteral("Form2 照明计算"), main.form.get()},
                          {QStringLiteral("Form2 照明设备计算"), main.form.get()}};
    main.showTab(0);
    main.pick("Combo4", QStringLiteral("次干路")); // opens IlluminanceStandardWindow
    main.click("Command10");                       // PowerDensityStandardWindow
    main.click("AssistantButton");
    main.showTab(1);
    main.click("MonthlySunButton"); // MonthlySunWindow
    main.click("Command6");         // the catalogue Form3
    update(stops);
    // Of several windows named Form3, the last one listed is kept.
    QWidget *catalogue = nullptr;
    for (const TourStop &stop : stops)
        catalogue = stop.name == QStringLiteral("Form3") ? stop.window.data() : catalogue;
    if (!catalogue)
        qFatal("the catalogue did not open");
    // Clicks every push button of the catalogue directly, without activating its window first.
    const auto openPages = [&] {
        for (QPushButton *button : catalogue->findChildren<QPushButton *>())
            QTest::mouseClick(button, Qt::LeftButton);
        update(stops);
    };
    openPages();
    // The pages a page leads on to; the page it leaves is opened again.
    for (const TourStop &stop : QList<TourStop>(stops)) {
        // Closed stops, the catalogue and the main window lead nowhere further.
        if (!stop.window || stop.window == catalogue || stop.window == main.form.get())
            continue;
        for (QPushButton *button : stop.window->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("下一页"))
                QTest::mouseClick(button, Qt::LeftButton);
    }
    // The new pages and the reopened ones show up again as new windows, since the previous update
    // removed the closed ones.
    openPages();
    main.showTab(0);
    return stops;
}

void visit(const MainWindowFixture &main, const TourStop &stop)
{
    // A name ending in "设备计算" shows tab 1; any other main-window stop shows tab 0.
    if (stop.window == main.form.get())
        main.showTab(stop.name.endsWith(QStringLiteral("设备计算")) ? 1 : 0);
    stop.window->show();
    stop.window->activateWindow();
    // Forces the activation, as activateWindowOf() does for child windows that do not take it
    // offscreen.
    QApplication::setActiveWindow(stop.window);
    QVERIFY(QTest::qWaitForWindowActive(stop.window));
}
