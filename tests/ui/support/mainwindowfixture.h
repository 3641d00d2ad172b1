#pragma once
// The loaded main window as the window suites use it: shown, in the zh_CN
// regional format unless another is given, over recording services, with its controls found by
// designer name.

#include "recordingservices.h"
#include "testsupport.h"
#include "ui/app/mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace vantorel {
class PowerDensityStandardWindow;
class IlluminanceStandardWindow;
} // namespace vantorel

class MainWindowFixture
{
public:
    // `aboutFile`: the about text to read; by default a file that does not exist.
    explicit MainWindowFixture(const QString &aboutFile = QString(),
                               const QLocale &locale = QLocale(QLocale::Chinese, QLocale::China));
    ~MainWindowFixture();

    // The control named so; a missing one ends the suite.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        T *found = form->findChild<T *>(QLatin1StringView(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QLineEdit *text(const char *name) const { return child<QLineEdit>(name); }
    QComboBox *list(const char *name) const { return child<QComboBox>(name); }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }

    // What a field, a list or the hint box shows.
    QString shown(const char *name) const;

    // User actions: a pick from the open list, typing into a field, a mouse
    // click on a button, a click on a tab. The first three turn to the tab
    // that holds the control first, as the user must.
    void pick(const char *list, const QString &item) const;
    void type(const char *field, const QString &typed) const;
    void click(const char *button) const;
    void showTab(int index) const;
    void showTabOf(QWidget *control) const;

    // The standard windows while open.
    vantorel::PowerDensityStandardWindow *form11() const;
    vantorel::IlluminanceStandardWindow *form12() const;

    RecordingServices services;
    std::unique_ptr<vantorel::MainWindow> form;
};
