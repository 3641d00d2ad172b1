// Designs in the real main window: both worked examples opened and saved
// again with every field identical and no choice handler run, the caption,
// each unreadable file refused with the window untouched, the recovery
// prompt after a simulated crash (restore and discard), and the window's
// buttons giving the same texts and documents as vantorel-cli.

#include "cli/commandline.h"
#include "core/design/designcalc.h"
#include "core/design/designfile.h"
#include "core/design/recoveryfile.h"
#include "mainwindowfixture.h"
#include "ui/app/controls.h"
#include "ui/app/mainwindow.h"
#include "ui/app/palette.h"
#include "ui/design/designsession.h"
#include "ui/design/projectwindow.h"
#include "ui/lighting/lightingtab.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <deque>
#include <memory>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using namespace vantorel;

namespace {

// Drives the real main window through a shared fixture whose services field supplies queued file
// names and message answers and records the dialogs asked for, the messages shown, the settings
// and the documents opened. Each test builds a Window, feeds services what the next dialog or
// question should return, acts by shortcut, click or typing, then compares the session's design,
// the caption, the files on disk and the recorded messages. The recovery tests call startRecovery
// on a temporary folder and time the writes against DesignSession's delays. The calculation and
// report tests run runCommandLine on the same file with this locale and compare its output with
// the window's.
const QLocale chinese(QLocale::Chinese, QLocale::China);
// Expected recovery prompt; the time it names must match the modification time that
// crashThenRestoreOrDiscard stamps on the recovery file with setWritten, shown only to the minute
// although seconds are stamped too.
const QString recoveryQuestion = u"上次未正常退出（2026-05-20 09:30），是否恢复未保存的设计？"_s;

// Joins name onto the examples folder fixed at build time by the VANTOREL_EXAMPLES_DIR macro;
// nothing here checks that the file exists.
QString example(const QString &name)
{
    return QDir(QStringLiteral(VANTOREL_EXAMPLES_DIR)).filePath(name);
}

// readDesignFile gives a variant holding either a Design or a failure; Q_ASSERT is compiled only
// into debug builds, and without it std::get throws std::bad_variant_access on a failed read.
Design readDesign(const QString &path)
{
    const DesignRead read = readDesignFile(path);
    Q_ASSERT(std::holds_alternative<Design>(read));
    return std::get<Design>(read);
}

// A missing or unopenable file reads as an empty array, so comparing two missing files gives
// equal.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE return only from this helper on failure; the calling test goes on but is
// already marked failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// setFileTime needs an open file; ReadWrite opens without truncating, so the content is untouched
// and only the modification time changes.
void setWritten(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// An unreadable or half-written recovery file yields a default Design, so a polling comparison
// against the edited design keeps failing until the file is complete.
Design recoveredDesign(const QString &path)
{
    const auto read = readRecoveryFile(path);
    const auto *recovery = std::get_if<Recovery>(&read);
    return recovery ? recovery->design : Design{};
}

// The shared main-window fixture, active so that shortcuts reach it.
class Window : public MainWindowFixture
{
public:
    // Shortcuts reach only the active window, so the constructor activates the form and waits;
    // failing that it only warns, and the later key checks then fail on their own.
    Window()
    {
        QApplication::setActiveWindow(form.get());
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("main window not active");
    }

    // All state the tests check after actions goes through this session: design, file path,
    // modified flag, recent list and recovery file.
    DesignSession &session() const { return form->designSession(); }

    // Sends the key sequence to the form itself, so it goes through the window's shortcut handling
    // as a user's keys would.
    void press(const QKeySequence &keys) const { QTest::keySequence(form.get(), keys); }
};

// Every field as the window shows it equals the design, key by key.
void compareFields(const Window &window, const Design &design)
{
    // What no control shows (the grid's settings) the tab keeps.
    const LightingDesign kept = window.session().design().lighting;
    // Each binding has a key name, an optional widget name in field and a pointer to the QString
    // member in text; with no field, the value comes from the session's design, as no control
    // shows it.
    for (const auto &key : lightingBindings()) {
        const QString shown = key.field ? window.shown(key.field) : kept.*key.text;
        QVERIFY2(shown == design.lighting.*key.text,
                 qPrintable(u"%1 (%2): \"%3\", expected \"%4\""_s.arg(
                     QLatin1StringView(key.key), QLatin1StringView(key.field ? key.field : "-"), shown,
                     design.lighting.*key.text)));
    }
    // The photometric file name and text have no binding, so they are compared outside the loop.
    QCOMPARE(kept.photometryFileName, design.lighting.photometryFileName);
    QCOMPARE(kept.photometryText, design.lighting.photometryText);
    // Same comparison for the sizing tab, with the session's sizing part used where a binding has
    // no widget.
    const SizingDesign held = window.session().design().sizing;
    for (const auto &key : sizingBindings()) {
        // The picked city has no field of its own: the tab holds it.
        const QString shown = key.field ? window.shown(key.field) : held.*key.text;
        QVERIFY2(shown == design.sizing.*key.text,
                 qPrintable(u"%1 (%2): \"%3\", expected \"%4\""_s.arg(
                     QLatin1StringView(key.key), QLatin1StringView(key.field ? key.field : "-"), shown,
                     design.sizing.*key.text)));
    }
}

// Menus are top-level popups and are left out; any other visible top-level window means a handler
// opened something, which the round trip and recovery tests forbid.
QList<QWidget *> otherVisibleWindows(const QWidget *main)
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != main && window->isVisible() && window->isWindow() && !qobject_cast<QMenu *>(window))
            windows << window;
    return windows;
}

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name after it, which QTest
// then runs once per row.
class TestDesignWindow : public QObject
{
    Q_OBJECT

private slots:
    void examplesRoundTripThroughSaveAndOpen_data();
    void examplesRoundTripThroughSaveAndOpen();
    void openedRemarksTakeTheirColour_data();
    void openedRemarksTakeTheirColour();
    void captionFollowsFileAndChanges();
    void unreadableFileLeavesWindowAsItWas_data();
    void unreadableFileLeavesWindowAsItWas();
    void failedSaveKeepsTheDesignUnsaved();
    void menuButtonLeavesTheLayoutAlone();
    void altFOpensTheMenu();
    void unsavedChangesAskFirst_data();
    void unsavedChangesAskFirst();
    void newDesignIsTheStartUpWindow();
    void recentDesignsAreKept();
    void normalStartKeepsNoRecovery();
    void recoveryWritesWhileTypingGoesOn();
    void unusableRecoveryIsSetAside_data();
    void unusableRecoveryIsSetAside();
    void recoveryOffIsSaidOnce_data();
    void recoveryOffIsSaidOnce();
    void crashThenRestoreOrDiscard_data();
    void crashThenRestoreOrDiscard();
    void secondInstanceKeepsNoRecovery();
    void buttonsGiveTheCommandLineTexts_data();
    void buttonsGiveTheCommandLineTexts();
    void reportButtonsWriteTheCommandLineDocuments_data();
    void reportButtonsWriteTheCommandLineDocuments();
    void projectDetailsAreEditedSavedAndReported();
};

// spin is the value UpDown1 must show after opening, and picture the name of the diagram widget
// that must then be visible.
void TestDesignWindow::examplesRoundTripThroughSaveAndOpen_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("spin");
    QTest::addColumn<QString>("picture");
    QTest::newRow("lighting") << u"lighting-example.vantorel"_s << 45 << u"Image2"_s;
    QTest::newRow("equipment") << u"equipment-example.vantorel"_s << 40 << u"Image1"_s;
    // The photometric file and the grid's settings, which no control shows, come back too.
    QTest::newRow("grid") << u"grid-example.vantorel"_s << 45 << u"Image2"_s;
}

void TestDesignWindow::examplesRoundTripThroughSaveAndOpen()
{
    // The expected design comes straight from the file, not from the window, so the window is
    // checked against the file's own values.
    QFETCH(QString, file);
    QFETCH(int, spin);
    QFETCH(QString, picture);
    const Design expected = readDesign(example(file));
    QTemporaryDir folder;

    Window window;
    // designFiles is consumed in order: the first name answers the open dialog, the second the
    // save-as dialog.
    window.services.designFiles = {example(file), folder.filePath(u"copy"_s)};
    window.press(QKeySequence(Qt::CTRL | Qt::Key_O));
    // designDialogs holds one bool per file dialog shown: false for an open dialog, true for a
    // save dialog, as the caption test shows.
    QCOMPARE(window.services.designDialogs, QList<bool>{false});
    QCOMPARE(window.services.texts(), QStringList());
    compareFields(window, expected);
    // No handler ran: the lamp model kept the efficacy and the flux, the road
    // type opened no standard window; the spin and the diagram follow.
    QCOMPARE(otherVisibleWindows(window.form.get()), QList<QWidget *>());
    QCOMPARE(window.child<UpDown>("UpDown1")->value(), spin);
    QVERIFY(window.form->findChild<QWidget *>(picture)->isVisible());
    // The caption is the program name, a separator and the file name only, without folder.
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0 - "_s + file);

    // Save as, without a suffix: the file gets one and is byte for byte the
    // example, which is in the program's own form.
    window.press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    const QString copy = folder.filePath(u"copy.vantorel"_s);
    QCOMPARE(window.session().filePath(), copy);
    // Saving the unchanged design must reproduce the example byte for byte, which holds only while
    // the examples are written in the program's own output form.
    QCOMPARE(readFile(copy), readFile(example(file)));
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0 - copy.vantorel"_s);

    // Opened again in a new window: the same fields, the same spin.
    Window again;
    // Opened through the session directly, so no dialog and no designFiles entry are needed.
    QVERIFY(again.session().open(copy));
    compareFields(again, expected);
    QCOMPARE(again.child<UpDown>("UpDown1")->value(), spin);
    // The up button raises the spin by one and Text25 shows the new value over 100 with two
    // decimals: with a spin of 45 it goes to 46 and shows 0.46.
    QTest::mouseClick(again.child<QToolButton>("UpDownUp"), Qt::LeftButton);
    QCOMPARE(again.shown("Text25"), chinese.toString((spin + 1) / 100.0, 'f', 2));
    QCOMPARE(again.services.texts(), QStringList());
}

void TestDesignWindow::openedRemarksTakeTheirColour_data()
{
    // Rows with no known verdict keep the palette's normal text colour.
    const QColor plain = QApplication::palette().color(QPalette::Text);
    QTest::addColumn<QString>("illuminance");
    QTest::addColumn<QString>("powerDensity");
    QTest::addColumn<QColor>("illuminanceColour");
    QTest::addColumn<QColor>("powerDensityColour");
    QTest::newRow("both met") << u"满足照度标准要求"_s << u"满足功率密度标准要求"_s << remarkMetColour
                              << remarkMetColour;
    QTest::newRow("both failed") << u"低于照度标准值"_s << u"超出功率密度标准值"_s << remarkFailedColour
                                 << remarkFailedColour;
    QTest::newRow("one of each") << u"满足照度标准要求"_s << u"超出功率密度标准值"_s << remarkMetColour
                                 << remarkFailedColour;
    QTest::newRow("no verdict: a text no calculation writes, and none")
        << u"见附注"_s << QString() << plain << plain;
}

// A remark opened from a file is coloured by its text as a calculated one
// is: the window opened on a failing design, then on a passing one, then on
// the row's, so a colour left over from before shows.
void TestDesignWindow::openedRemarksTakeTheirColour()
{
    QFETCH(QString, illuminance);
    QFETCH(QString, powerDensity);
    QFETCH(QColor, illuminanceColour);
    QFETCH(QColor, powerDensityColour);
    QTemporaryDir folder;
    Window window;
    // Three designs are written in turn to the same path and opened in the same window: first both
    // failing, then both met, then the row's, so a colour left from an earlier open would show in
    // the last.
    for (const auto &[first, second] :
         {std::pair{u"低于照度标准值"_s, u"超出功率密度标准值"_s},
          std::pair{u"满足照度标准要求"_s, u"满足功率密度标准要求"_s}, std::pair{illuminance, powerDensity}}) {
        Design design = readDesign(example(u"lighting-example.vantorel"_s));
        design.lighting.illuminanceRemark = first;
        design.lighting.powerDensityRemark = second;
        const QString path = folder.filePath(u"remarks.vantorel"_s);
        // writeDesignFile returns an empty string on success, otherwise the error text.
        QCOMPARE(writeDesignFile(design, path), QString());
        QVERIFY(window.session().open(path));
    }
    // Text29 holds the illuminance remark and Text33 the power density remark.
    const QList<std::tuple<const char *, QString, QColor>> remarks{
        {"Text29", illuminance, illuminanceColour}, {"Text33", powerDensity, powerDensityColour}};
    for (const auto &[name, text, colour] : remarks) {
        QCOMPARE(window.shown(name), text);
        // The colour is read from the line edit's own palette, where the window sets it.
        QCOMPARE(window.child<QLineEdit>(name)->palette().color(QPalette::Text), colour);
    }
}

void TestDesignWindow::captionFollowsFileAndChanges()
{
    QTemporaryDir folder;
    Window window;
    // A new, unsaved and unchanged design shows the program name alone, with no file name and no
    // asterisk.
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0"_s);
    // Typing into a new design marks the caption of the program.
    window.type("Text18", u"7"_s);
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0*"_s);
    QVERIFY(window.session().isModified());

    // Ctrl+S on a design never saved asks for the file.
    window.services.designFiles = {folder.filePath(u"路.vantorel"_s)};
    window.press(QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(window.services.designDialogs, QList<bool>{true});
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0 - 路.vantorel"_s);

    window.type("Text30", u"25"_s);
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0 - 路.vantorel*"_s);
    // A handler's change counts like typing.
    window.pick("Combo7", u"24V 60W LED灯"_s);
    QCOMPARE(window.shown("Text1"), u"60"_s);
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0 - 路.vantorel*"_s);

    // Ctrl+S now saves to the same file without asking.
    window.press(QKeySequence(Qt::CTRL | Qt::Key_S));
    // Still one dialog in the list: the second Ctrl+S saved to the known path without asking.
    QCOMPARE(window.services.designDialogs, QList<bool>{true});
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0 - 路.vantorel"_s);
    const Design saved = readDesign(folder.filePath(u"路.vantorel"_s));
    QCOMPARE(saved.lighting.poleSpacing, u"25"_s);
    QCOMPARE(saved.lighting.lampModel, u"24V 60W LED灯"_s);
    QCOMPARE(saved.sizing.lampVoltage, u"24"_s);

    // Typing the saved text back is no change.
    window.type("Text30", u"26"_s);
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0 - 路.vantorel*"_s);
    window.type("Text30", u"25"_s);
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0 - 路.vantorel"_s);

    // A cancelled dialog changes nothing.
    window.press(QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0 - 路.vantorel"_s);
    QCOMPARE(window.services.texts(), QStringList());
}

void TestDesignWindow::unreadableFileLeavesWindowAsItWas_data()
{
    // The sentinel text means no file is written at all, giving the missing-file case.
    QTest::addColumn<QByteArray>("content"); // "<missing>": no file at all
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << "<missing>"_ba << u"文件不存在"_s;
    QTest::newRow("not JSON") << "lighting: 7"_ba << u"不是有效的 JSON"_s;
    QTest::newRow("another format") << R"({"format": "other", "version": 1})"_ba << u"不是 Vantorel 设计文件"_s;
    QTest::newRow("newer version") << R"({"format": "vantorel-design", "version": 3})"_ba << u"版本 3"_s;
    QTest::newRow("value not a string")
        << R"({"format": "vantorel-design", "version": 1, "sizing": {"sunHours": 4}})"_ba
        << u"“平均日照时数 (sizing.sunHours)”的值不是文本"_s;
    // One byte over maxDesignFileSize, all spaces, so the size check is what refuses it rather
    // than the JSON parser.
    QTest::newRow("over 1 MiB") << QByteArray(maxDesignFileSize + 1, ' ') << u"大于 1 MiB"_s;
}

void TestDesignWindow::unreadableFileLeavesWindowAsItWas()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    const QString bad = folder.filePath(u"bad.vantorel"_s);
    // Only the missing row leaves the path without a file.
    if (content != "<missing>")
        writeFile(bad, content);

    Window window;
    QVERIFY(window.session().open(example(u"equipment-example.vantorel"_s)));
    // An unsaved edit makes Ctrl+O ask first, so the test also proves that a refused file does not
    // lose that edit.
    window.type("Text4", u"5"_s);
    const Design before = window.session().design();
    const QString caption = window.form->windowTitle();

    window.services.designFiles = {bad};
    // Discard answers the save question; the open then goes ahead and fails on the bad file.
    window.services.queueAnswer(MessageAnswer::Discard);
    window.press(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Exactly two messages: the save question, then the error box.
    QCOMPARE(window.services.messages().size(), 2);
    QCOMPARE(window.services.messages()[0].text, u"设计已修改，是否保存？"_s);
    const RecordedMessage &box = window.services.messages()[1];
    // The error must name the file by its native path and contain the row's problem text.
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(bad)) && box.text.contains(problem),
             qPrintable(box.text));
    QCOMPARE(box.buttons, MessageButtons::Ok);
    // Design, caption and path are all as before, including the edit made before the failed open.
    QCOMPARE(window.session().design(), before);
    QCOMPARE(window.form->windowTitle(), caption);
    QCOMPARE(window.session().filePath(), example(u"equipment-example.vantorel"_s));
}

void TestDesignWindow::failedSaveKeepsTheDesignUnsaved()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"road.vantorel"_s);
    Window window;
    QVERIFY(window.session().open(example(u"lighting-example.vantorel"_s)));
    // saveTo gives the session its file path, so the later save() writes there without a dialog.
    QVERIFY(window.session().saveTo(path));
    const QByteArray old = readFile(path);
    window.type("Text18", u"9"_s);

    bool saved = true;
    {
        // The braces end the limit's lifetime right after the save, so the reads and checks below
        // run without it.
        const FileSizeLimit limit(200); // as on a full disk
        saved = window.session().save();
    }
    QVERIFY(!saved);
    // The old file must be untouched after the failed write, so the save cannot have written over
    // it in place.
    QCOMPARE(readFile(path), old);
    QCOMPARE(window.services.messages().size(), 1);
    QVERIFY(window.services.texts().constFirst().startsWith(u"无法保存设计文件“"_s
                                                            + QDir::toNativeSeparators(path)));
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0 - road.vantorel*"_s);
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"road.vantorel"_s});
}

void TestDesignWindow::menuButtonLeavesTheLayoutAlone()
{
    Window window;
    // The designed size, taller by the lighting tab's photometric strip.
    QCOMPARE(window.form->size(), QSize(830, 584 + window.form->findChild<LightingTab *>()->addedHeight()));
    auto *button = window.child<QToolButton>("DesignButton");
    QVERIFY(button->isVisible());
    // Six entries in this order; the recent list is a submenu counted as one action.
    QCOMPARE(button->menu()->actions().size(), 6);
    QCOMPARE(button->menu()->actions()[0]->text(), u"新建设计"_s);
    QCOMPARE(button->menu()->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(button->menu()->actions()[1]->text(), u"打开设计…"_s);
    QCOMPARE(button->menu()->actions()[2]->text(), u"保存设计"_s);
    QCOMPARE(button->menu()->actions()[3]->text(), u"另存为…"_s);
    QCOMPARE(button->menu()->actions()[4]->text(), u"最近打开的设计"_s);
    QCOMPARE(button->menu()->actions()[5]->text(), u"工程信息…"_s);
    // Within the heading strip, clear of the two heading texts and the tabs.
    const auto *heading = window.child<QLabel>("Label1(0)");
    const auto *subheading = window.child<QLabel>("Label1(1)");
    // The heading label may be wider than its text, so its end is measured from the text's
    // advance, not the label's width.
    const int headingEnd = heading->x() + heading->fontMetrics().horizontalAdvance(heading->text());
    // The subheading's text is taken to end at the label's right edge, so its start is that edge
    // less the text's advance.
    const int subheadingStart = subheading->geometry().right()
                                - subheading->fontMetrics().horizontalAdvance(subheading->text());
    QVERIFY(button->x() > headingEnd);
    QVERIFY(button->geometry().right() < subheadingStart);
    // The button must also stay above the tab widget's top edge.
    QVERIFY(button->geometry().bottom() < window.child("SSTab1")->y());
}

void TestDesignWindow::altFOpensTheMenu()
{
    Window window;
    auto *button = window.child<QToolButton>("DesignButton");
    // The ampersand in the text makes Alt+F the button's mnemonic.
    QCOMPARE(button->text(), u"设计(&F)"_s);
    QMenu *menu = button->menu();
    // The menu runs its own loop: look at it and close it from inside.
    bool shown = false;
    // The menu's own event loop blocks keyClick; a timer bound to the menu runs inside that loop,
    // records whether the menu is shown and closes it so control returns.
    QTimer::singleShot(100, menu, [&] {
        shown = menu->isVisible();
        menu->close();
    });
    QTest::keyClick(window.form.get(), Qt::Key_F, Qt::AltModifier);
    // QTRY_VERIFY polls, so the timer has time to fire before the check gives up.
    QTRY_VERIFY(shown);
    QVERIFY(!menu->isVisible());
}

void TestDesignWindow::unsavedChangesAskFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<MessageAnswer>("answer");
    // Four commands times three answers give twelve rows.
    for (const char *command : {"exit", "close", "open", "new"}) {
        QTest::newRow(qPrintable(u"%1 保存"_s.arg(QLatin1StringView(command))))
            << command << MessageAnswer::Save;
        QTest::newRow(qPrintable(u"%1 不保存"_s.arg(QLatin1StringView(command))))
            << command << MessageAnswer::Discard;
        QTest::newRow(qPrintable(u"%1 取消"_s.arg(QLatin1StringView(command))))
            << command << MessageAnswer::Cancel;
    }
}

void TestDesignWindow::unsavedChangesAskFirst()
{
    QFETCH(QString, command);
    QFETCH(MessageAnswer, answer);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"road.vantorel"_s);
    // A copy is edited so that a Save answer writes over the copy and never over the example.
    QVERIFY(QFile::copy(example(u"lighting-example.vantorel"_s), file));
    const QByteArray before = readFile(file);

    Window window;
    QVERIFY(window.session().open(file));
    window.type("Text18", u"9"_s);
    const Design edited = window.session().design();
    window.services.queueAnswer(answer);
    const QString other = example(u"equipment-example.vantorel"_s);
    if (command == u"open")
        window.services.designFiles = {other};
    if (command == u"exit") {
        window.click("Command9");
    } else if (command == u"close") {
        // A close event sent to the QWindow goes through the same path as a window manager's close
        // button.
        QCloseEvent close; // as the window manager's close button sends it
        QCoreApplication::sendEvent(window.form->windowHandle(), &close);
    } else {
        window.press(command == u"open" ? QKeySequence(Qt::CTRL | Qt::Key_O)
                                        : QKeySequence(Qt::CTRL | Qt::Key_N));
    }
    const QList<RecordedMessage> &messages = window.services.messages();
    // Exactly one message for every command and answer: the save question with Save, Discard and
    // Cancel buttons.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, u"设计已修改，是否保存？"_s);
    QCOMPARE(messages[0].buttons, MessageButtons::SaveDiscardCancel);

    const bool goesOn = answer != MessageAnswer::Cancel;
    // The file on disk changes only when the answer is Save, and then holds exactly the edited
    // design.
    QCOMPARE(readFile(file) == before, answer != MessageAnswer::Save);
    if (answer == MessageAnswer::Save)
        QCOMPARE(readDesign(file), edited);
    const bool ends = command == u"exit" || command == u"close";
    // The window hides only for exit or close that go on; open and new keep it, and Cancel keeps
    // everything.
    QCOMPARE(window.form->isVisible(), !(ends && goesOn));
    if (!goesOn) {
        // On Cancel the edit stays in the session and the caption keeps its asterisk.
        QCOMPARE(window.session().design(), edited);
        QCOMPARE(window.form->windowTitle(), u"Vantorel3.0 - road.vantorel*"_s);
    } else if (command == u"open") {
        QCOMPARE(window.session().filePath(), other);
    } else if (command == u"new") {
        QCOMPARE(window.session().filePath(), QString());
        QCOMPARE(window.form->windowTitle(), u"Vantorel3.0"_s);
    }
}

void TestDesignWindow::newDesignIsTheStartUpWindow()
{
    Window window;
    // The design a new window starts with is the reference for what Ctrl+N must restore.
    const Design startUp = window.session().design();
    // Nothing unsaved: no question.
    window.press(QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(window.session().design(), startUp);
    QVERIFY(window.session().open(example(u"lighting-example.vantorel"_s)));
    window.type("Text18", u"13"_s);
    window.services.queueAnswer(MessageAnswer::Discard);
    window.press(QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(window.services.texts(), QStringList{u"设计已修改，是否保存？"_s});
    compareFields(window, startUp);
    // The lists as at start-up: road and surface unchosen, all items there.
    QCOMPARE(window.list("Combo4")->currentIndex(), -1);
    QCOMPARE(window.list("Combo5")->currentIndex(), -1);
    // A separate new window gives the start-up item counts and selections for every list.
    Window fresh;
    for (const char *name : {"Combo4", "Combo5", "Combo6", "Combo7", "Combo8", "Combo9"}) {
        QCOMPARE(window.list(name)->count(), fresh.list(name)->count());
        QCOMPARE(window.list(name)->currentIndex(), fresh.list(name)->currentIndex());
    }
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0"_s);
    QVERIFY(!window.session().isModified());
}

void TestDesignWindow::recentDesignsAreKept()
{
    QTemporaryDir folder;
    Window window;
    auto *menu = window.form->findChild<QMenu *>(u"RecentDesignsMenu"_s);
    QVERIFY(menu);
    // With no recent designs the submenu starts disabled.
    QVERIFY(!menu->isEnabled());
    QStringList files;
    // Prepending keeps files newest first: after the loop files[0] is the tenth save and files[9]
    // the first.
    for (int i = 0; i < 10; ++i) {
        files.prepend(folder.filePath(u"设计%1.vantorel"_s.arg(i)));
        QVERIFY(window.session().saveTo(files.first()));
    }
    // The last eight, newest first, in the settings and the menu.
    QCOMPARE(window.session().recentDesigns(), files.mid(0, 8));
    QCOMPARE(window.services.settings().value(u"design/recent"_s).toStringList(), files.mid(0, 8));
    QCOMPARE(menu->actions().size(), 8);
    QCOMPARE(menu->actions()[0]->text(), u"设计9.vantorel"_s);
    // Opening one again moves it first.
    QVERIFY(window.session().open(files[3]));
    QCOMPARE(window.session().recentDesigns().first(), files[3]);
    // A file gone since is greyed, its path on the tooltip.
    QVERIFY(QFile::remove(files[0]));
    Window next; // a later run with the same settings
    // The second window starts from that list; opening files[1] moves it first, so the menu reads
    // files[1], files[3], files[0] and the rest, and only the removed files[0] is disabled.
    next.services.settings().setValue(u"design/recent"_s, window.session().recentDesigns());
    QVERIFY(next.session().open(files[1]));
    auto *nextMenu = next.form->findChild<QMenu *>(u"RecentDesignsMenu"_s);
    const QList<QAction *> actions = nextMenu->actions();
    QCOMPARE(actions[0]->text(), u"设计8.vantorel"_s);
    for (QAction *action : actions)
        if (action->toolTip() == QDir::toNativeSeparators(files[0]))
            QVERIFY(!action->isEnabled());
        else
            QVERIFY(action->isEnabled());
    QVERIFY(nextMenu->toolTipsVisible());
    // A pick opens it.
    const QString picked = actions[1]->toolTip();
    actions[1]->trigger();
    QCOMPARE(next.session().filePath(), picked);
}

void TestDesignWindow::recoveryWritesWhileTypingGoesOn()
{
    QTemporaryDir folder;
    Window window;
    // startRecovery returns false when it restores nothing, here because the folder is empty.
    QVERIFY(!window.session().startRecovery(folder.path()));
    // A key every 300 ms never rests a whole recoveryDelay; the file must
    // still be there within recoveryLongestWait of the first key.
    QElapsedTimer typing;
    typing.start();
    QString typed;
    // Keys come every 300 ms, never pausing a whole recoveryDelay; the loop stops once the file
    // appears or after 8 s.
    while (!QFile::exists(window.session().recoveryFile()) && typing.elapsed() < 8000) {
        typed += u'1';
        QTest::keyClicks(window.text("Text3"), u"1"_s);
        QTest::qWait(300);
    }
    // The file must appear within recoveryLongestWait of the first key, with one second of slack
    // for timers and the last wait.
    QVERIFY(typing.elapsed() < DesignSession::recoveryLongestWait + 1000);
    // The written file must already carry the typed value, not an empty design.
    QVERIFY(!recoveredDesign(window.session().recoveryFile()).sizing.lightingHours.isEmpty());
}

void TestDesignWindow::unusableRecoveryIsSetAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // The rows start from the serialized lighting example; the version row depends on designJson
    // writing the version exactly as replaced here.
    const QByteArray whole = designJson(readDesign(example(u"lighting-example.vantorel"_s)));
    // Half of the JSON cannot parse.
    QTest::newRow("cut off") << whole.left(whole.size() / 2) << u"不是有效的 JSON"_s;
    QTest::newRow("newer version") << QByteArray(whole).replace("\"version\": 1", "\"version\": 7")
                                   << u"格式版本 7"_s;
}

void TestDesignWindow::unusableRecoveryIsSetAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString recovery = folder.filePath(u"recovery.vantorel"_s);
    writeFile(recovery, content);
    // A file of that name already there is not overwritten.
    const QString taken = folder.filePath(u"recovery-20211105-093000.vantorel"_s);
    writeFile(taken, "kept");

    Window window;
    // Nothing is restored from an unusable file, so startRecovery returns false.
    QVERIFY(!window.session().startRecovery(folder.path()));
    const QString aside = folder.filePath(u"recovery-20211105-093000-2.vantorel"_s);
    QCOMPARE(readFile(aside), content);
    QCOMPARE(readFile(taken), QByteArray("kept"));
    const QStringList texts = window.services.texts();
    QCOMPARE(texts.size(), 1);
    // One message names the reason and the native path the file was moved to.
    QVERIFY2(texts[0].contains(reason) && texts[0].contains(QDir::toNativeSeparators(aside)),
             qPrintable(texts[0]));
    // The recovery name is freed by the move, so recovery can start over with a new file there.
    QVERIFY(!QFile::exists(recovery));
    // Recovery goes on.
    window.type("Text3", u"10"_s);
    // A fresh recovery file is written at the usual name after the next edit.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recovery), 5000);
}

void TestDesignWindow::recoveryOffIsSaidOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder at the recovery path") << u"folder"_s;
    QTest::newRow("FIFO at the recovery path") << u"fifo"_s;
}

void TestDesignWindow::recoveryOffIsSaidOnce()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString recovery = folder.filePath(u"recovery.vantorel"_s);
    // A folder, or with the POSIX call mkfifo a named pipe, occupies the recovery path so no file
    // can be written there.
    if (kind == u"folder")
        QVERIFY(QDir().mkdir(recovery));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(recovery).constData(), 0600), 0);

    Window window;
    QElapsedTimer started;
    started.start();
    // Opening a FIFO for reading waits for a writer; the time check proves startRecovery does not
    // wait on it.
    QVERIFY(!window.session().startRecovery(folder.path())); // a FIFO must not block
    QVERIFY(started.elapsed() < 2000);
    const QStringList texts = window.services.texts();
    QCOMPARE(texts.size(), 1);
    // The single message says recovery is off and names the kind of object in the way.
    QVERIFY2(texts[0].startsWith(u"崩溃恢复已关闭"_s)
                 && texts[0].contains(kind == u"folder" ? u"文件夹"_s : u"FIFO"_s),
             qPrintable(texts[0]));
    window.type("Text3", u"10"_s);
    // Waiting past recoveryDelay lets a write be tried after the edit; it must add no second
    // message.
    QTest::qWait(DesignSession::recoveryDelay + 300);
    QCOMPARE(window.services.texts().size(), 1);   // once
    // The folder or FIFO stays in place and is never replaced by a file.
    QCOMPARE(QFileInfo(recovery).isFile(), false); // left as it was
}

void TestDesignWindow::normalStartKeepsNoRecovery()
{
    QTemporaryDir folder;
    Window window;
    const Design startUp = window.session().design();
    // An empty folder means no prompt, no message and no change to the start-up design.
    QVERIFY(!window.session().startRecovery(folder.path()));
    QCOMPARE(window.services.texts(), QStringList());
    QCOMPARE(window.session().design(), startUp);
    QCOMPARE(window.form->windowTitle(), u"Vantorel3.0"_s);
    // Nothing unsaved, nothing kept.
    QTest::qWait(DesignSession::recoveryDelay + 200);
    QVERIFY(!QFile::exists(window.session().recoveryFile()));
    // An edit is kept once the typing rests; a clean end removes it.
    window.type("Text3", u"10"_s);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(window.session().recoveryFile()), 5000);
    const QString kept = window.session().recoveryFile();
    // endRecovery, as at a normal end, deletes the recovery file.
    window.session().endRecovery();
    QVERIFY(!QFile::exists(kept));
}

void TestDesignWindow::crashThenRestoreOrDiscard_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("fromFile"); // the crashed design had been opened from a file
    // The first two rows restore, one after a new design and one after an opened file; the third
    // cancels.
    QTest::newRow("确定, new design") << true << false;
    QTest::newRow("确定, opened design") << true << true;
    QTest::newRow("取消") << false << false;
}

void TestDesignWindow::crashThenRestoreOrDiscard()
{
    QFETCH(bool, restore);
    QFETCH(bool, fromFile);
    QTemporaryDir folder;
    const QString file = folder.filePath(u"road.vantorel"_s);
    QVERIFY(QFile::copy(example(u"lighting-example.vantorel"_s), file));
    Design edited;
    QString recoveryFile;
    Design startUp;
    {
        Window crashing;
        startUp = crashing.session().design();
        QVERIFY(!crashing.session().startRecovery(folder.path()));
        if (fromFile)
            QVERIFY(crashing.session().open(file));
        crashing.type("Text3", u"12"_s);
        crashing.type("Text4", u"4.5"_s);
        crashing.type("Text6", u"20"_s);
        // A calculation button is pressed, and it must show no message, so the restored design
        // includes calculated values too.
        crashing.click("Command2");
        QCOMPARE(crashing.services.texts(), QStringList());
        crashing.type("Text18", u"12"_s);
        edited = crashing.session().design();
        recoveryFile = crashing.session().recoveryFile();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recoveryFile), 5000);
        // Polls until the file's content has caught up with the last edit, not merely until it
        // exists.
        QTRY_COMPARE_WITH_TIMEOUT(recoveredDesign(recoveryFile), edited, 5000);
        // The window goes without a clean end, as in a crash; the lock of the
        // dead process is left behind.
    }
    // The lock records a process id, the program name and this machine's host name, one per line,
    // as left by a process on this host.
    writeFile(QDir(folder.path()).filePath(u"recovery.lock"_s),
              "999999\nvantorel\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    // Fixed modification time so the prompt's text equals recoveryQuestion.
    setWritten(recoveryFile, QDateTime(QDate(2026, 5, 20), QTime(9, 30, 41)));

    Window next;
    next.services.queueAnswer(restore ? MessageAnswer::Ok : MessageAnswer::Cancel);
    // startRecovery returns true only when the design is restored.
    QCOMPARE(next.session().startRecovery(folder.path()), restore);
    QCOMPARE(next.services.messages().size(), 1);
    QCOMPARE(next.services.messages()[0].text, recoveryQuestion);
    QCOMPARE(next.services.messages()[0].buttons, MessageButtons::OkCancel);
    QCOMPARE(otherVisibleWindows(next.form.get()), QList<QWidget *>());
    if (restore) {
        compareFields(next, edited);
        // A restored design is unsaved: the file name comes back only when the crashed design came
        // from a file, and the asterisk either way.
        QCOMPARE(next.form->windowTitle(), fromFile ? u"Vantorel3.0 - road.vantorel*"_s : u"Vantorel3.0*"_s);
        // The recovery file stays until a save or a clean end, because the restored design is
        // still unsaved.
        QVERIFY(QFile::exists(recoveryFile)); // still unsaved
        next.session().endRecovery();
        QVERIFY(!QFile::exists(recoveryFile));
    } else {
        QCOMPARE(next.session().design(), startUp);
        QCOMPARE(next.form->windowTitle(), u"Vantorel3.0"_s);
        // Cancel deletes the recovery file and leaves the start-up design.
        QVERIFY(!QFile::exists(recoveryFile));
    }
}

void TestDesignWindow::secondInstanceKeepsNoRecovery()
{
    QTemporaryDir folder;
    Window first;
    QVERIFY(!first.session().startRecovery(folder.path()));
    first.type("Text3", u"10"_s);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(first.session().recoveryFile()), 5000);

    // The running first instance's unsaved design is not offered, not taken.
    Window second;
    // The first instance still runs and holds the folder, so the second gets no prompt, no message
    // and no recovery file of its own.
    QVERIFY(!second.session().startRecovery(folder.path()));
    QCOMPARE(second.services.texts(), QStringList());
    QCOMPARE(second.session().recoveryFile(), QString());
    QVERIFY(QFile::exists(first.session().recoveryFile()));
}

void TestDesignWindow::buttonsGiveTheCommandLineTexts_data()
{
    QTest::addColumn<Design>("design");
    QTest::newRow("lighting example") << readDesign(example(u"lighting-example.vantorel"_s));
    QTest::newRow("equipment example") << readDesign(example(u"equipment-example.vantorel"_s));
    // The module range message and an empty road: both tabs' messages.
    Design ranges = readDesign(example(u"equipment-example.vantorel"_s));
    ranges.sizing.lampPower = u"300"_s;
    ranges.sizing.sunHours = u"3"_s;
    ranges.sizing.rainyDays = u"5"_s;
    ranges.sizing.daysBetweenSpells = u"10"_s;
    ranges.lighting.roadWidth.clear();
    QTest::newRow("messages") << ranges;
    // An empty design checks the messages for a design with no values at all.
    QTest::newRow("empty design") << Design{};
}

void TestDesignWindow::buttonsGiveTheCommandLineTexts()
{
    QFETCH(Design, design);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"d.vantorel"_s);
    QCOMPARE(writeDesignFile(design, path), QString());
    // pressCalculateButtons gives, in the same locale, the messages and the design the two buttons
    // must produce.
    const CalculationRun run = pressCalculateButtons(design, chinese);

    Window window;
    QVERIFY(window.session().open(path));
    // Lighting first, then sizing, matching the order lightingMessages then sizingMessages.
    window.click("Command7");
    window.click("Command2");
    QCOMPARE(window.services.texts(), run.lightingMessages + run.sizingMessages);
    compareFields(window, run.design);

    // And the command line prints those texts.
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    // The command line gets the same locale, today's date and the version, so its numbers are
    // formatted as the window's are.
    runCommandLine({u"calc"_s, path}, outStream, errStream, {chinese, QDate::currentDate(), u"3.0"_s});
    outStream.flush();
    // Each calculated result the window shows must appear in the calc output.
    for (const QString &text : {run.design.lighting.averageIlluminance, run.design.lighting.powerDensity,
                                run.design.sizing.modulePower, run.design.sizing.batteryCapacity})
        QVERIFY2(out.contains(text), qPrintable(text));
}

void TestDesignWindow::reportButtonsWriteTheCommandLineDocuments_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    // Each row pairs a report button with the report kind given to the command line and the
    // example it opens.
    QTest::newRow("equipment") << u"Command3"_s << u"equipment"_s << u"equipment-example.vantorel"_s;
    QTest::newRow("lighting") << u"Command8"_s << u"lighting"_s << u"lighting-example.vantorel"_s;
}

void TestDesignWindow::reportButtonsWriteTheCommandLineDocuments()
{
    QFETCH(QString, button);
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QTemporaryDir folder;
    Window window;
    QVERIFY(window.session().open(example(file)));
    window.click(qPrintable(button));
    // services.opened records each document the window opened after writing it; one button press
    // gives exactly one.
    QCOMPARE(window.services.opened.size(), 1);
    const QStringList fromButton = docxParagraphs(window.services.opened[0]);

    const QString out = folder.filePath(u"out.docx"_s);
    QString text, err;
    QTextStream outStream(&text), errStream(&err);
    // The command line gets the window's services.date, so dated paragraphs match; exit code 0
    // means success.
    QCOMPARE(runCommandLine({u"report"_s, kind, example(file), u"-o"_s, out}, outStream, errStream,
                            {chinese, window.services.date, u"3.0"_s}),
             0);
    // More than ten paragraphs, so equal lists cannot come from two empty or near-empty documents.
    QVERIFY(fromButton.size() > 10);
    QCOMPARE(docxParagraphs(out), fromButton);
}

// 设计 → 工程信息… from the keyboard: 取消 changes nothing; typed details and
// 确定 mark the design changed, go into the saved file, and both report
// buttons print them exactly as the command line does from that file.
void TestDesignWindow::projectDetailsAreEditedSavedAndReported()
{
    QTemporaryDir folder;
    Window window;
    QVERIFY(window.session().open(example(u"equipment-example.vantorel"_s)));
    const QString caption = window.form->windowTitle();
    // The menu runs its own loop: its last item, from the bottom.
    const auto openProjectWindow = [&] {
        QMenu *menu = window.child<QToolButton>("DesignButton")->menu();
        QTimer::singleShot(100, menu, [menu] {
            QTest::keyClick(menu, Qt::Key_Up);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QTest::keyClick(window.form.get(), Qt::Key_F, Qt::AltModifier);
        // The dialog is reached through the session, which holds it after the menu item runs.
        auto *dialog = window.session().projectWindow();
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowTitle(), u"工程信息"_s);
    };
    openProjectWindow();
    ProjectWindow *dialog = window.session().projectWindow();
    // Typing starts in 工程名称, and Tab walks the fields top to bottom.
    QTRY_COMPARE(QApplication::focusWidget(), dialog->findChild<QLineEdit *>(u"ProjectName"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->findChild<QLineEdit *>(u"ProjectNumber"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dialog->findChild<QComboBox *>(u"ProjectStage"_s));
    typeText(dialog->findChild<QLineEdit *>(u"ProjectName"_s), u"滨江大道"_s);
    // Cancel must close the dialog, leave the design unmodified and keep the caption.
    press(dialog->findChild<QPushButton *>(u"ProjectCancel"_s));
    QVERIFY(!dialog->isVisible());
    QVERIFY(!window.session().isModified());
    QCOMPARE(window.form->windowTitle(), caption);

    openProjectWindow();
    // Reopened after a cancel, the name field is empty, so cancelled typing is not kept in the
    // dialog.
    QCOMPARE(dialog->findChild<QLineEdit *>(u"ProjectName"_s)->text(), QString()); // the cancelled text gone
    const QList<std::pair<const char *, QString>> typed{{"ProjectName", u"滨江大道太阳能路灯工程"_s},
                                                        {"ProjectNumber", u"2026-SL-017"_s},
                                                        {"ProjectCalculatedBy", u"张三"_s},
                                                        {"ProjectCheckedBy", u"李四"_s},
                                                        {"ProjectOrganization", u"某市政设计院"_s}};
    for (const auto &[name, text] : typed)
        typeText(dialog->findChild<QLineEdit *>(QLatin1StringView(name)), text);
    pickFromList(dialog->findChild<QComboBox *>(u"ProjectStage"_s), u"施工图"_s);
    // OK marks the design modified, and the caption gains an asterisk.
    press(dialog->findChild<QPushButton *>(u"ProjectOk"_s));
    QVERIFY(window.session().isModified());
    QCOMPARE(window.form->windowTitle(), caption + u"*"_s);
    const ProjectDetails project = window.session().design().project;
    QCOMPARE(project.name, u"滨江大道太阳能路灯工程"_s);
    QCOMPARE(project.stage, u"施工图"_s);
    // A field left untouched stays an empty string.
    QCOMPARE(project.approvedBy, QString());

    const QString saved = folder.filePath(u"project.vantorel"_s);
    QVERIFY(window.session().saveTo(saved));
    // The saved file holds the same project details the session has.
    QCOMPARE(std::get<Design>(readDesignFile(saved)).project, project);

    for (const auto &[button, kind] :
         {std::pair{"Command3", u"equipment"_s}, std::pair{"Command8", u"lighting"_s}}) {
        // Cleared each pass so opened[0] is this button's document.
        window.services.opened.clear();
        window.click(button);
        QCOMPARE(window.services.opened.size(), 1);
        const QStringList fromButton = docxParagraphs(window.services.opened[0]);
        // On failure the message lists all paragraphs.
        QVERIFY2(fromButton.contains(u"工程名:  滨江大道太阳能路灯工程"_s), qPrintable(fromButton.join(u'\n')));
        QVERIFY(fromButton.contains(u"设计阶段:  施工图"_s));
        const QString out = folder.filePath(kind + u".docx"_s);
        QString text, err;
        QTextStream outStream(&text), errStream(&err);
        QCOMPARE(runCommandLine({u"report"_s, kind, saved, u"-o"_s, out}, outStream, errStream,
                                {chinese, window.services.date, u"3.0"_s}),
                 0);
        // The document from the command line, run on the saved file, equals the button's paragraph
        // for paragraph.
        QCOMPARE(docxParagraphs(out), fromButton);
    }
}

// QTEST_MAIN creates the QApplication the widgets need, then runs every private slot, each test
// once per data row.
QTEST_MAIN(TestDesignWindow)
#include "tst_designwindow.moc"
