#pragma once
// Every window of the program, opened as a user opens it, for the suites
// that check all of them alike (keyboard use, high-density screens).

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class MainWindowFixture;

struct TourStop {
    QString name; // the window's designer name, with the tab for the main window
    QPointer<QWidget> window;
};

// Opens the standard windows, the design assistant, 逐月日照, the reference catalogue
// and every reference page from `main`, and lists them after the main window
// (once per calculation tab, showing that tab when the stop is taken).
// The windows stay open until the fixture ends.
QList<TourStop> openEveryWindow(const MainWindowFixture &main);

// Brings `stop` up: its tab shown for the main window, the window raised and
// active.
void visit(const MainWindowFixture &main, const TourStop &stop);
