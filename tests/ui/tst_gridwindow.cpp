// The photometric file on the lighting tab and the grid window, driven as a
// user drives them: the file picked in its dialog, the fields typed, the
// window's own settings changed, the utilization factor taken over.
#include "core/design/designgrid.h"
#include "mainwindowfixture.h"
#include "ui/design/designsession.h"
#include "ui/grid/gridwindow.h"
#include "ui/lighting/lightingtab.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

namespace {

// The build defines this path, and every example design and photometric file below is opened under
// it.
const QString examples = QStringLiteral(VANTOREL_EXAMPLES_DIR);

// A main window opened on the lighting example design, with helpers that load a photometric file,
// find the grid window and read its result fields.
class Window : public MainWindowFixture
{
public:
    Window()
    {
        failOnUnansweredModals();
        // Every test built on Window starts from the example design, not a new one, so the tab's
        // fields already hold values when a file is loaded.
        QVERIFY(form->designSession().open(examples + u"/lighting-example.vantorel"_s));
    }

    // Returns the lighting part by value, so a copy taken before a change keeps the old fields for
    // a later comparison.
    LightingDesign design() const { return form->designSession().design().lighting; }

    void loadFile(const QString &path)
    {
        // The path is queued in the services' list before the press, so the file dialog the button
        // opens is answered with it.
        services.photometricFiles.push_back(path);
        click("PhotometryButton");
    }

    // Null until the grid window has been opened, which here is done by clicking GridButton.
    GridWindow *gridWindow() const { return form->findChild<GridWindow *>(u"GridWindow"_s); }
    // Reads a result field of the grid window by object name; the window must be open first,
    // because gridWindow() is null before that.
    QString result(const char *name) const { return gridWindow()->findChild<QLineEdit *>(name)->text(); }

    // What the core computes for the design the window shows.
    DesignGrid computed() const
    {
        // designGrid gives either a DesignGrid or a GridRefusal; on a refusal the whole run stops
        // with its reason, since no grid is left to compare.
        const auto grid = designGrid(design());
        if (!std::holds_alternative<DesignGrid>(grid))
            qFatal("the design gives no grid: %s", qPrintable(std::get<GridRefusal>(grid).reason));
        return std::get<DesignGrid>(grid);
    }
};

QString fixed(double value, int decimals)
{
    // For example, fixed(0.4567, 3) gives "0.457"; the window's fields are compared as exact
    // strings, so the decimals must match the ones the window shows.
    return QString::number(value, 'f', decimals);
}

} // namespace

class TestGridWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowGrowsByTheStripAndNothingDesignedMoves();
    void loadedFileIsShownKeptAndMarksTheDesign();
    void badFilesAreRefusedWithTheirReasonAndChangeNothing_data();
    void badFilesAreRefusedWithTheirReasonAndChangeNothing();
    void gridFollowsTheTabLive();
    void settingsOfTheWindowAreDesignFields();
    void utilizationIsTakenOnlyWhenAsked();
    void withoutFileTheWindowSaysWhy();
    void assistantAnswersFromTheGrid();
};

void TestGridWindow::windowGrowsByTheStripAndNothingDesignedMoves()
{
    // No design is opened, so the tab is checked as it first appears.
    MainWindowFixture bare;
    auto *tab = bare.form->findChild<LightingTab *>();
    // The designed client area, taller by the strip under the frames.
    QCOMPARE(bare.form->size(), QSize(830, 584 + tab->addedHeight()));
    // The frames above keep the height the design gives them: the strip
    // takes exactly the added height.
    auto *strip = bare.child("PhotometryFrame");
    auto *lastFrame = bare.child("Frame6");
    // The strip lies wholly below the last frame, not over it.
    QVERIFY(strip->geometry().top() > lastFrame->geometry().bottom());
    // The strip's height plus one layout spacing equals the added height, so the frames above keep
    // the heights the design gives them.
    QCOMPARE(strip->height() + tab->layout()->spacing(), tab->addedHeight());
    QCOMPARE(bare.child<QLabel>("PhotometryLabel")->text(), u"未载入配光文件"_s);
    QVERIFY(!bare.button("PhotometryRemoveButton")->isEnabled());
}

void TestGridWindow::loadedFileIsShownKeptAndMarksTheDesign()
{
    Window window;
    // The design starts unmodified, so the later check shows that loading the file itself marked
    // it.
    QVERIFY(!window.form->designSession().isModified());
    window.loadFile(examples + u"/photometry/vt-led60.ies"_s);
    const QString label = window.child<QLabel>("PhotometryLabel")->text();
    // The label must begin with the file name and a full-width semicolon and contain a flux in lm.
    QVERIFY2(label.startsWith(u"vt-led60.ies；"_s) && label.contains(u" lm"_s), qPrintable(label));
    QVERIFY(window.form->designSession().isModified());
    QCOMPARE(window.design().photometryFileName, u"vt-led60.ies"_s);
    QFile file(examples + u"/photometry/vt-led60.ies"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The text as read, whole (line endings as the file has them).
    QCOMPARE(window.design().photometryText, QString::fromUtf8(file.readAll()));

    // Saved and opened again, the design holds the same file.
    QTemporaryDir folder;
    const QString path = folder.filePath(u"road.vantorel"_s);
    QVERIFY(window.form->designSession().saveTo(path));
    // A new design empties the text and resets the label, so the label restored at the next open
    // has to come from the saved file.
    QVERIFY(window.form->designSession().newDesign());
    QVERIFY(window.design().photometryText.isEmpty());
    QCOMPARE(window.child<QLabel>("PhotometryLabel")->text(), u"未载入配光文件"_s);
    QVERIFY(window.form->designSession().open(path));
    QCOMPARE(window.child<QLabel>("PhotometryLabel")->text(), label);

    // Removing the file empties the text and marks the design modified again, even right after it
    // was opened.
    window.click("PhotometryRemoveButton");
    QVERIFY(window.design().photometryText.isEmpty());
    QVERIFY(window.form->designSession().isModified());
}

void TestGridWindow::badFilesAreRefusedWithTheirReasonAndChangeNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // The explicit length of 20 keeps the bytes after the embedded NUL: 16 characters of header, a
    // newline, then three bytes.
    QTest::newRow("binary") << QByteArray("IESNA:LM-63-2002\n\0\1\2", 20) << u"二进制"_s;
    // A file whose TILT line names another file, rather than giving the tilt data inline.
    QTest::newRow("tilt file") << QByteArray("IESNA:LM-63-2002\nTILT=lamp.tlt\n") << u"TILT"_s;
}

void TestGridWindow::badFilesAreRefusedWithTheirReasonAndChangeNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    Window window;
    // A good file is loaded first, so the check below shows that the bad file does not replace or
    // clear it.
    window.loadFile(examples + u"/photometry/vt-led60.ies"_s);
    const LightingDesign before = window.design();
    QTemporaryDir folder;
    const QString path = folder.filePath(u"bad.ies"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    window.loadFile(path);
    const QList<RecordedMessage> messages = window.services.messages();
    // Exactly one message, with the critical icon, whose text names bad.ies and contains the row's
    // reason.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].text.startsWith(u"无法使用配光文件 bad.ies："_s) && messages[0].text.contains(reason),
             qPrintable(messages[0].text));
    QCOMPARE(messages[0].icon, MessageIcon::Critical);
    // The whole lighting design, including the earlier good file, compares equal to the copy taken
    // before.
    QVERIFY(window.design() == before);
}

void TestGridWindow::gridFollowsTheTabLive()
{
    Window window;
    window.loadFile(examples + u"/photometry/vt-led60.ies"_s);
    window.click("GridButton");
    QVERIFY(window.gridWindow() && window.gridWindow()->isVisible());
    DesignGrid grid = window.computed();
    // Eav is shown to 2 decimals and Ue to 3, as computed by the core for the same design.
    QCOMPARE(window.result("GridEav"), fixed(grid.grid.eav, 2));
    QCOMPARE(window.result("GridUe"), fixed(grid.grid.ue, 3));
    auto *table = window.gridWindow()->findChild<QTableWidget *>(u"PointTable"_s);
    // Rows run across the road and columns along it, one per grid point.
    QCOMPARE(table->rowCount(), grid.grid.acrossPoints);
    QCOMPARE(table->columnCount(), grid.grid.alongPoints);
    // Row 0 is the far kerb: point (i = 0, j = n − 1).
    QCOMPARE(table->item(0, 0)->text(), fixed(grid.grid.points[std::size_t(grid.grid.acrossPoints - 1)].E, 1));

    // A new spacing typed on the tab: the window follows with no press.
    const QString before = window.result("GridEav");
    // Text30 holds the spacing, as the check of S right after shows.
    window.type("Text30", u"35"_s);
    grid = window.computed();
    QCOMPARE(grid.geometry.S, 35.0);
    QCOMPARE(window.result("GridEav"), fixed(grid.grid.eav, 2));
    // The new Eav must differ from the old one, so a window that never refreshed cannot pass by
    // showing a stale value.
    QVERIFY(window.result("GridEav") != before);
    QCOMPARE(table->columnCount(), 12); // 35 m: the least N with S/N ≤ 3 m
    // The verdicts take the tab's colours by their text.
    const auto *remark = window.gridWindow()->findChild<QLineEdit *>(u"GridEavRemark"_s);
    // value() presumes the core gave a verdict; an empty optional throws and fails the test.
    QCOMPARE(remark->text(), grid.eavMet.value() ? u"满足照度标准要求"_s : u"低于照度标准值"_s);
}

void TestGridWindow::settingsOfTheWindowAreDesignFields()
{
    Window window;
    window.loadFile(examples + u"/photometry/vt-led60.ies"_s);
    window.click("GridButton");
    auto *lanes = window.gridWindow()->findChild<QSpinBox *>(u"LanesSpin"_s);
    QCOMPARE(lanes->value(), 2); // 7 m ÷ 3.5 m
    clickInto(lanes);
    // The spin box gets focus by the click first, so the key press changes its value.
    QTest::keyClick(lanes, Qt::Key_Up);
    QCOMPARE(window.design().lanes, u"3"_s);
    // The point table follows the new lane count with no further press.
    QCOMPARE(window.gridWindow()->findChild<QTableWidget *>(u"PointTable"_s)->rowCount(), 9);

    auto *across = window.gridWindow()->findChild<QCheckBox *>(u"C0AcrossCheck"_s);
    press(across);
    // The check box is stored in the design as the string "1", and the scale choice as "lamp".
    QCOMPARE(window.design().photometryC0Across, u"1"_s);
    pickFromList(window.gridWindow()->findChild<QComboBox *>(u"FluxScaleCombo"_s), u"按灯具总光通量"_s);
    QCOMPARE(window.design().photometryScale, u"lamp"_s);
    // With both settings changed, the shown Eav still matches what the core computes for the
    // changed design.
    const DesignGrid grid = window.computed();
    QCOMPARE(window.result("GridEav"), fixed(grid.grid.eav, 2));
    QVERIFY(window.form->designSession().isModified());
}

void TestGridWindow::utilizationIsTakenOnlyWhenAsked()
{
    Window window;
    const QString typed = window.shown("Text25");
    window.loadFile(examples + u"/photometry/vt-led60.ies"_s);
    window.click("GridButton");
    // Opening the grid window leaves the utilization field as it was typed.
    QCOMPARE(window.shown("Text25"), typed);
    press(window.gridWindow()->findChild<QPushButton *>(u"TakeUtilizationButton"_s));
    // Only the press copies the grid's U, rounded to 2 decimals.
    QCOMPARE(window.shown("Text25"), fixed(window.computed().grid.U, 2));
}

void TestGridWindow::withoutFileTheWindowSaysWhy()
{
    Window window;
    window.click("GridButton");
    const auto refusal = designGrid(window.design());
    QVERIFY(std::holds_alternative<GridRefusal>(refusal));
    // The status label shows, word for word, the refusal reason the core gives for a design
    // without a file.
    QCOMPARE(window.gridWindow()->findChild<QLabel *>(u"GridStatus"_s)->text(),
             std::get<GridRefusal>(refusal).reason);
    // With no grid, the utilization cannot be taken and no Eav is shown.
    QVERIFY(!window.gridWindow()->findChild<QPushButton *>(u"TakeUtilizationButton"_s)->isEnabled());
    QVERIFY(window.result("GridEav").isEmpty());
}

void TestGridWindow::assistantAnswersFromTheGrid()
{
    Window window;
    window.click("AssistantButton");
    auto *frame = window.child("GridSpacingFrame");
    QVERIFY(!frame->isVisible()); // no file, no answer from a grid

    window.loadFile(examples + u"/photometry/vt-led60.ies"_s);
    // Loading a file shows the frame while the assistant is still open, without reopening it.
    QVERIFY(frame->isVisible());
    const std::optional<GridSpacingAnswer> answer = gridSpacingAnswer(window.design());
    // The answer must exist and carry a spacing, which is applied below.
    QVERIFY(answer && answer->spacing);
    QCOMPARE(window.child<QLabel>("GridSpacingText")->text(), answer->text);
    press(window.button("ApplyGridSpacing"));
    // The applied spacing is shown in QString::number's default format.
    QCOMPARE(window.shown("Text30"), QString::number(*answer->spacing));
    // At that spacing the grid meets both standards, half a metre more does not.
    DesignGrid grid = window.computed();
    QVERIFY(grid.eavMet.value() && grid.ueMet.value());
    window.type("Text30", QString::number(*answer->spacing + 0.5));
    grid = window.computed();
    QVERIFY(!grid.eavMet.value() || !grid.ueMet.value());
}

QTEST_MAIN(TestGridWindow)
#include "tst_gridwindow.moc"
