#pragma once
// The main window. Every value lives as text in a field of its two
// calculation tabs; a press flows from the fields, read by the tab's
// handler and converted with the shared conversions, through a pure
// calculation in the core library, back into result fields or a message
// box. Nothing recalculates by itself. The message box, today's date, the
// report folder and the opener reach the tabs as the services main() made.
//
// Loading (the constructor) runs the start-up steps in order: the lists and
// their initial choices, each running its choice handler, then the about
// text, line by line.

#include <QLocale>
#include <QWidget>

class QLabel;
class QTabWidget;
class QTextEdit;

namespace vantorel {

class DesignSession;
class LightingTab;
class ReferenceLibrary;
class Services;
class SizingTab;

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // `locale` is the user's regional format (tests pass one explicitly);
    // `aboutFile` the about text to read; `services` must outlive the window.
    MainWindow(const QLocale &locale, const QString &aboutFile, Services &services, QWidget *parent = nullptr);

    // The design shown, its file and its recovery.
    DesignSession &designSession() const { return *design; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void loadAboutText(const QString &path);
    void formatAboutText();
    void confirmExit(const QString &question);
    void endProgram(); // the question settled

    QLocale locale;
    Services &services;
    ReferenceLibrary *library;
    QLabel *heading;
    QLabel *subheading;
    QTabWidget *SSTab1;
    LightingTab *lightingTab;
    SizingTab *sizingTab;
    QTextEdit *RichTextBox1;
    DesignSession *design;
    QString aboutText; // the box's text, line breaks as CR LF
    bool ending = false;
    bool settled = false; // unsaved changes asked about
};

} // namespace vantorel
