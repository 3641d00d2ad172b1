/*
 * Wraps a shown MainWindow built over this fixture's own RecordingServices and drives it by
 * designer name. Each user action looks the control up, turns SSTab1 to the page that holds it,
 * and then hands it to the real-input helpers of testsupport. The standard windows are found as
 * children of the main window.
 */
#include "mainwindowfixture.h"

#include "ui/lighting/illuminancewindow.h"
#include "ui/lighting/powerdensitywindow.h"

#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// `services` is declared before `form`, so it already exists when its temporary folder names the
// default about file. The same order destroys the window before the services, so they check their
// recorded boxes only after the window is gone.
MainWindowFixture::MainWindowFixture(const QString &aboutFile, const QLocale &locale)
    : form(std::make_unique<vantorel::MainWindow>(
        locale, aboutFile.isEmpty() ? services.folder.filePath(QStringLiteral("no-about.txt")) : aboutFile,
        services))
{
    form->show();
}

MainWindowFixture::~MainWindowFixture() = default;

// Tries a line edit, then a combo box, then falls back to a plain-text box. That last lookup goes
// through child(), which ends the suite when no control has the name.
QString MainWindowFixture::shown(const char *name) const
{
    if (auto *edit = form->findChild<QLineEdit *>(QLatin1StringView(name)))
        return edit->text();
    if (auto *combo = form->findChild<QComboBox *>(QLatin1StringView(name)))
        return combo->currentText();
    return child<QPlainTextEdit>(name)->toPlainText();
}

void MainWindowFixture::pick(const char *name, const QString &item) const
{
    showTabOf(list(name));
    pickFromList(list(name), item);
}

void MainWindowFixture::type(const char *name, const QString &typed) const
{
    showTabOf(text(name));
    typeText(text(name), typed);
}

void MainWindowFixture::click(const char *name) const
{
    showTabOf(button(name));
    press(button(name));
}

// Clicks the centre of the tab's own rectangle on the bar, as a user would. The comparison then
// fails the test if that click did not switch pages.
void MainWindowFixture::showTab(int index) const
{
    auto *tabs = child<QTabWidget>("SSTab1");
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

// A control that lies on no page of SSTab1 leaves the tabs as they are. A control already on the
// current page causes no click.
void MainWindowFixture::showTabOf(QWidget *control) const
{
    auto *tabs = child<QTabWidget>("SSTab1");
    for (int index = 0; index < tabs->count(); ++index) {
        if (tabs->widget(index)->isAncestorOf(control)) {
            if (tabs->currentIndex() != index)
                showTab(index);
            return;
        }
    }
}

// Null when no such window is a child of the main window.
vantorel::PowerDensityStandardWindow *MainWindowFixture::form11() const
{
    return form->findChild<vantorel::PowerDensityStandardWindow *>();
}

vantorel::IlluminanceStandardWindow *MainWindowFixture::form12() const
{
    return form->findChild<vantorel::IlluminanceStandardWindow *>();
}
