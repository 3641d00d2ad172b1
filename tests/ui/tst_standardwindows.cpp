// The standard-value windows "照度标准" (IlluminanceStandardWindow) and "功率密度值"
// (PowerDensityStandardWindow), opened from the main window as a user opens them (a road-type pick, the "─→"
// button): their merged cells, the click that hands a value to the lighting tab's fields, the red/white trail
// of visited cells and the one-instance lifetime.

#include "core/lighting/gridmerge.h"
#include "core/lighting/standardtables.h"
#include "mainwindowfixture.h"
#include "standardgrids.h"
#include "ui/lighting/illuminancewindow.h"
#include "ui/lighting/powerdensitywindow.h"

#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using vantorel::GridSpan;

// Registered so that QList<GridSpan> and published::Grid can be used as QTest data columns.
Q_DECLARE_METATYPE(QList<GridSpan>)
Q_DECLARE_METATYPE(published::Grid)

namespace {

// What the lighting tab's standard fields hold at start-up.
const QString startText28;             // hidden, the picked illuminance
// The tests compare the lighting tab's fields against these start values to show that a click
// copied nothing. Text28 starts as an empty QString, and Text34 and Text32 both start at 0.00.
const QString startText34 = u"0.00"_s; // the picked LPD standard, also in Text32

// Opens the window as a user does: IlluminanceStandardWindow by a road-type pick, PowerDensityStandardWindow by
// "─→".
vantorel::StandardWindow *showWindow(const QString &which, const MainWindowFixture &main)
{
    // Any value of which other than Form12 opens Form11 through Command10. Picking 次干路 in Combo4
    // is what brings up the illuminance window.
    if (which == u"Form12") {
        main.pick("Combo4", u"次干路"_s);
        return main.form12();
    }
    main.click("Command10");
    return main.form11();
}

void closeAndDiscard(QWidget *window)
{
    // Presses the window's own Command1, then waits until the QPointer turns null, which means the
    // window has been deleted and not just hidden. The next showWindow call relies on this to get
    // a freshly built window.
    QPointer<QWidget> guard(window);
    press(window->findChild<QPushButton *>(u"Command1"_s));
    QTRY_VERIFY(guard.isNull());
}

QColor background(QTableWidget *grid, int row, int column)
{
    // The item must exist, so row and column must lie inside the grid.
    return grid->item(row, column)->background().color();
}

} // namespace

// Each slot builds its own MainWindowFixture and waits for every window it opens to be deleted, so
// no window state carries from one row into the next.
class TestStandardWindows : public QObject
{
    Q_OBJECT

private slots:
    void mergedSpans_data();
    void mergedSpans();
    void windowLayout_data();
    void windowLayout();
    void gridShowsMergedCells();
    void gridShowsPublishedTable_data();
    void gridShowsPublishedTable();
    void clickCopiesCurrentCell_data();
    void clickCopiesCurrentCell();
    void headingsNeverBecomeCurrent_data();
    void headingsNeverBecomeCurrent();
    void visitedCellsTurnWhite_data();
    void visitedCellsTurnWhite();
    void oneInstanceRebuiltAfterClose_data();
    void oneInstanceRebuiltAfterClose();
};

// A GridSpan reads as {row, column, rowSpan, columnSpan}, the same order the failure message in
// mergedSpans prints. Spans are listed in the exact order mergedSpans must return them.
void TestStandardWindows::mergedSpans_data()
{
    QTest::addColumn<QList<QStringList>>("cells");
    QTest::addColumn<QList<int>>("mergeRows");
    QTest::addColumn<QList<int>>("mergeColumns");
    QTest::addColumn<QList<GridSpan>>("spans");

    const auto &illuminance = vantorel::illuminanceStandardTable();
    // Nine spans, each two columns wide: in rows 0, 1 and 2, columns 1, 3 and 5 each merge with
    // their right neighbour.
    QTest::newRow("illuminance: classes and values two columns wide")
        << illuminance.cells << illuminance.mergeRows << illuminance.mergeColumns
        << QList<GridSpan>{{0, 1, 1, 2}, {0, 3, 1, 2}, {0, 5, 1, 2}, {1, 1, 1, 2}, {1, 3, 1, 2},
                           {1, 5, 1, 2}, {2, 1, 1, 2}, {2, 3, 1, 2}, {2, 5, 1, 2}};

    const auto &density = vantorel::powerDensityStandardTable();
    // Column 0 merges in blocks of four rows starting at rows 1, 5 and 9. The 0.55 values in
    // column 2 stay apart because one of them has a leading blank, as the last row below shows.
    QTest::newRow("power density: three tall road classes, 0.55 apart")
        << density.cells << density.mergeRows << density.mergeColumns
        << QList<GridSpan>{{1, 0, 4, 1}, {5, 0, 4, 1}, {9, 0, 4, 1}};

    // A three-row, two-column grid whose top four cells are equal. It shows how mergeRows and
    // mergeColumns limit a block.
    const QList<QStringList> square{{u"x"_s, u"x"_s}, {u"x"_s, u"x"_s}, {u"y"_s, u"x"_s}};
    // With all three rows and both columns allowed, the four x cells in rows 0 and 1 form one 2x2
    // block. Row 2 stays out because its column 0 holds y.
    QTest::newRow("equal runs in allowed rows and columns form a block")
        << square << QList<int>{0, 1, 2} << QList<int>{0, 1} << QList<GridSpan>{{0, 0, 2, 2}};
    // With row 1 not allowed, row 0's pair merges as 1x2 from (0,0). In column 1, the x cells of
    // rows 1 and 2 merge as 2x1 from (1,1). The cell at (0,1) is already covered, so it does not
    // join that second span.
    QTest::newRow("a row that may not merge stops the block")
        << square << QList<int>{0, 2} << QList<int>{0, 1} << QList<GridSpan>{{0, 0, 1, 2}, {1, 1, 2, 1}};
    QTest::newRow("nothing allowed, nothing merged")
        << square << QList<int>{} << QList<int>{} << QList<GridSpan>{};
    // Two empty strings compare equal and give a single 1x2 span from (0,0), while the following
    // "a" stays alone.
    QTest::newRow("empty cells are equal too") << QList<QStringList>{{u""_s, u""_s, u"a"_s}} << QList<int>{0}
                                               << QList<int>{} << QList<GridSpan>{{0, 0, 1, 2}};
    // The comparison is on exact text, so " 0.55" and "0.55" stay separate even though column 0 is
    // allowed.
    QTest::newRow("a blank makes texts differ")
        << QList<QStringList>{{u" 0.55"_s}, {u"0.55"_s}} << QList<int>{} << QList<int>{0} << QList<GridSpan>{};
}

void TestStandardWindows::mergedSpans()
{
    QFETCH(QList<QStringList>, cells);
    QFETCH(QList<int>, mergeRows);
    QFETCH(QList<int>, mergeColumns);
    QFETCH(QList<GridSpan>, spans);

    // The sizes are compared first. A QCOMPARE failure returns from the test, so the indexing
    // below never goes past the end of actual.
    const QList<GridSpan> actual = vantorel::mergedSpans(cells, mergeRows, mergeColumns);
    QCOMPARE(actual.size(), spans.size());
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const GridSpan &a = actual[i];
        const GridSpan &e = spans[i];
        // Each span is compared on its own, so a failure names the first index that differs and
        // prints both spans in full.
        QVERIFY2(a == e, qPrintable(u"span %1: (%2,%3) %4x%5, expected (%6,%7) %8x%9"_s.arg(i)
                                        .arg(a.row)
                                        .arg(a.column)
                                        .arg(a.rowSpan)
                                        .arg(a.columnSpan)
                                        .arg(e.row)
                                        .arg(e.column)
                                        .arg(e.rowSpan)
                                        .arg(e.columnSpan)));
    }
}

void TestStandardWindows::windowLayout_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label5");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    // label1 keeps its trailing blanks, because the label texts are compared exactly.
    QTest::newRow("Form12") << u"Form12"_s << u"照度标准"_s << QSize(343, 113)
                            << u"请选择路面平均照度标准值      "_s << u"单位: lx"_s << 3 << 7;
    QTest::newRow("Form11") << u"Form11"_s << u"功率密度值"_s << QSize(479, 287)
                            << u"机动车交通道路照明功率密度值(LPD)"_s << u"单位: W/m2"_s << 13 << 4;
}

void TestStandardWindows::windowLayout()
{
    QFETCH(QString, which);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QString, label1);
    QFETCH(QString, label5);
    QFETCH(int, rows);
    QFETCH(int, columns);

    MainWindowFixture main;
    auto *window = showWindow(which, main);
    // which doubles as the expected objectName.
    QCOMPARE(window->objectName(), which);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), size);
    QCOMPARE(window->findChild<QLabel *>(u"Label1"_s)->text(), label1);
    QCOMPARE(window->findChild<QLabel *>(u"Label5"_s)->text(), label5);
    QCOMPARE(window->findChild<QLabel *>(u"Label2"_s)->text(),
             u"本表根据《城市道路照明设计标准》( CJJ-45-2006 )编制"_s);
    QCOMPARE(window->findChild<QPushButton *>(u"Command1"_s)->text(), u"确定"_s);
    QTableWidget *grid = window->findChild<QTableWidget *>(u"MSHFlexGrid1"_s);
    // The grid found by its object name must be the very object that the window's grid() returns.
    QCOMPARE(grid, window->grid());
    QCOMPARE(grid->rowCount(), rows);
    QCOMPARE(grid->columnCount(), columns);
    // The labels above the grid stand clear of it and of each other.
    const QRect unit = window->findChild<QLabel *>(u"Label5"_s)->geometry();
    QVERIFY2(!unit.intersects(grid->geometry()), "the unit line overlaps the grid");
    QVERIFY(!unit.intersects(window->findChild<QLabel *>(u"Label1"_s)->geometry()));
    // Every row and column fits: nothing is scrolled out of sight.
    QVERIFY(grid->rowViewportPosition(rows - 1) + grid->rowHeight(rows - 1) <= grid->viewport()->height());
    QVERIFY(grid->columnViewportPosition(columns - 1) + grid->columnWidth(columns - 1)
            <= grid->viewport()->width());
    closeAndDiscard(window);
}

// Spot-checks both windows on one main window, discarding the first before the second is opened.
void TestStandardWindows::gridShowsMergedCells()
{
    MainWindowFixture main;
    auto *form12 = showWindow(u"Form12"_s, main);
    QTableWidget *grid = form12->grid();
    QCOMPARE(grid->item(0, 5)->text(), u"支  路"_s);
    // (0,5) and (2,1) each span two columns, while (1,0) in the heading column stays a single
    // cell.
    QCOMPARE(grid->columnSpan(0, 5), 2);
    QCOMPARE(grid->columnSpan(2, 1), 2);
    QCOMPARE(grid->rowSpan(1, 0), 1);
    closeAndDiscard(form12);

    auto *form11 = showWindow(u"Form11"_s, main);
    grid = form11->grid();
    // The heading texts keep their leading blanks.
    QCOMPARE(grid->item(0, 0)->text(), u"    道路级别"_s);
    QCOMPARE(grid->item(0, 2)->text(), u" 照明功率密度值"_s);
    QCOMPARE(grid->item(2, 1)->text(), u"＜ 6"_s);
    QCOMPARE(grid->item(9, 0)->text(), u"支路"_s);
    // (5,0) is the top of a four-row road class. Cells (8,2) and (9,2) hold " 0.55" and "0.55", so
    // they stay single cells.
    QCOMPARE(grid->rowSpan(5, 0), 4);
    QCOMPARE(grid->rowSpan(8, 2), 1);
    QCOMPARE(grid->rowSpan(9, 2), 1);
    QCOMPARE(grid->rowSpan(1, 3), 1);
    // A value cell that has not been clicked shows the default grey (230, 236, 235).
    QCOMPARE(background(grid, 1, 2), QColor(230, 236, 235));
    closeAndDiscard(form11);
}

void TestStandardWindows::gridShowsPublishedTable_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<published::Grid>("expected");
    QTest::newRow("Form12 照度标准") << u"Form12"_s << published::illuminance();
    QTest::newRow("Form11 功率密度值") << u"Form11"_s << published::powerDensity();
}

// Compares every cell's text with the published table, and checks every cell's span and screen
// area against what published::areaOf gives. All area mismatches are gathered and reported
// together rather than stopping at the first.
void TestStandardWindows::gridShowsPublishedTable()
{
    QFETCH(QString, which);
    QFETCH(published::Grid, expected);

    MainWindowFixture main;
    auto *window = showWindow(which, main);
    QTableWidget *grid = window->grid();
    QCOMPARE(grid->rowCount(), int(expected.cells.size()));
    // The expected table must have at least one row, because first() is called on it.
    QCOMPARE(grid->columnCount(), int(expected.cells.first().size()));

    QList<QStringList> shown;
    QStringList wrongAreas;
    for (int row = 0; row < grid->rowCount(); ++row) {
        shown.append(QStringList());
        for (int column = 0; column < grid->columnCount(); ++column) {
            shown.last() << grid->item(row, column)->text();
            // A merged cell shows as one area: every cell it covers spans it
            // and lies where its top-left cell lies.
            const GridSpan area = published::areaOf(expected, row, column);
            // QTableView::visualRect returns the whole merged area for any cell inside a span. So
            // a covered cell and its top-left cell share one rect only when the span really is in
            // place.
            const QRect rect = grid->visualRect(grid->model()->index(row, column));
            const QRect origin = grid->visualRect(grid->model()->index(area.row, area.column));
            if (grid->rowSpan(row, column) != area.rowSpan || grid->columnSpan(row, column) != area.columnSpan
                || rect != origin) {
                wrongAreas << u"row %1, column %2: %3x%4 cells, expected %5x%6 from (%7,%8)"_s.arg(row)
                                  .arg(column)
                                  .arg(grid->rowSpan(row, column))
                                  .arg(grid->columnSpan(row, column))
                                  .arg(area.rowSpan)
                                  .arg(area.columnSpan)
                                  .arg(area.row)
                                  .arg(area.column);
            }
        }
    }
    // The text differences are checked first. If they fail, the test returns there and the area
    // mismatches are not shown in that run.
    const QStringList differences = published::cellDifferences(shown, expected.cells);
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    QVERIFY2(wrongAreas.isEmpty(), qPrintable(wrongAreas.join(u'\n')));
    closeAndDiscard(window);
}

// copied is the text expected in the lighting tab after the click; an empty value means the click
// must copy nothing.
void TestStandardWindows::clickCopiesCurrentCell_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("copied");

    QTest::newRow("low value of 次干路") << u"Form12"_s << 1 << 3 << u"10"_s;
    // (1,4) lies inside the span that starts at (1,3), so a click there copies that same value.
    QTest::newRow("right half of the merged 次干路 value") << u"Form12"_s << 1 << 4 << u"10"_s;
    QTest::newRow("high value of 支  路") << u"Form12"_s << 2 << 6 << u"10"_s;
    QTest::newRow("1.05") << u"Form11"_s << 1 << 2 << u"1.05"_s;
    // The leading blank in row 8 is copied as it stands.
    QTest::newRow("row 8 keeps its blank") << u"Form11"_s << 8 << 2 << u" 0.55"_s;
    QTest::newRow("row 9 without a blank") << u"Form11"_s << 9 << 2 << u"0.55"_s;
    // Only a power density is handed on to the LPD fields: a click on any
    // other cell of 功率密度值 takes the highlight and copies nothing.
    QTest::newRow("lower part of a merged road class: nothing") << u"Form11"_s << 7 << 0 << QString();
    QTest::newRow("a lane count: nothing") << u"Form11"_s << 2 << 1 << QString();
    QTest::newRow("an illuminance value: nothing") << u"Form11"_s << 12 << 3 << QString();
    QTest::newRow("an illuminance value of 30: nothing") << u"Form11"_s << 1 << 3 << QString();
}

void TestStandardWindows::clickCopiesCurrentCell()
{
    QFETCH(QString, which);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, copied);

    MainWindowFixture main;
    auto *window = showWindow(which, main);
    QTableWidget *grid = window->grid();
    clickCell(grid, row, column);
    // The clicked cell turns red (255, 0, 0) whether or not anything is copied.
    QCOMPARE(grid->currentItem()->background().color(), QColor(255, 0, 0));
    // When nothing is copied, all three fields must still hold their start values.
    if (copied.isEmpty()) {
        QCOMPARE(main.shown("Text34"), startText34);
        QCOMPARE(main.shown("Text32"), startText34);
        QCOMPARE(main.shown("Text28"), startText28);
        return;
    }

    // Form12 writes only Text28, while Form11 writes the same text into both Text34 and Text32.
    // The other window's fields stay as they started.
    if (which == u"Form12") {
        QCOMPARE(main.shown("Text28"), copied);
        QCOMPARE(main.shown("Text34"), startText34);
        QCOMPARE(main.shown("Text32"), startText34);
    } else {
        QCOMPARE(main.shown("Text34"), copied);
        QCOMPARE(main.shown("Text32"), copied);
        QCOMPARE(main.shown("Text28"), startText28);
    }
    // The copy happens on the click itself: the window stays open until it is closed with its own
    // button.
    QVERIFY(window->isVisible());
    closeAndDiscard(window);
    // The copied value stays in the field after the window is deleted.
    QCOMPARE(main.shown(which == u"Form12" ? "Text28" : "Text32"), copied);
}

void TestStandardWindows::headingsNeverBecomeCurrent_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("Form12 road class heading") << u"Form12"_s << 0 << 3;
    QTest::newRow("Form12 grade heading") << u"Form12"_s << 1 << 0;
    QTest::newRow("Form12 empty corner") << u"Form12"_s << 0 << 0;
    QTest::newRow("Form11 column heading") << u"Form11"_s << 0 << 2;
}

// A heading click must leave the current row at -1 while nothing is current. After (2,1) has been
// picked, a heading click must keep that cell current, must not touch the fields and must not
// recolour the heading.
void TestStandardWindows::headingsNeverBecomeCurrent()
{
    QFETCH(QString, which);
    QFETCH(int, row);
    QFETCH(int, column);

    MainWindowFixture main;
    auto *window = showWindow(which, main);
    QTableWidget *grid = window->grid();
    const QColor headingColour = background(grid, row, column);

    clickCell(grid, row, column);
    QCOMPARE(grid->currentRow(), -1);
    QCOMPARE(main.shown("Text28"), startText28);
    QCOMPARE(main.shown("Text34"), startText34);

    // After a value was picked, a heading click neither moves nor copies.
    clickCell(grid, 2, 1);
    // The fields are set to known values after (2,1) is picked, so any copy made by the heading
    // click would show up.
    main.text("Text28")->setText(u"before"_s);
    main.text("Text34")->clear();
    clickCell(grid, row, column);
    QCOMPARE(grid->currentRow(), 2);
    QCOMPARE(grid->currentColumn(), 1);
    QCOMPARE(main.shown("Text28"), u"before"_s);
    QCOMPARE(main.shown("Text34"), QString());
    // The heading never takes the red or white of the visited trail.
    QCOMPARE(background(grid, row, column), headingColour);
    closeAndDiscard(window);
}

// visits are three clicks in order. untouched is a cell never clicked, paired with its starting
// colour: white in Form12 and grey in Form11.
void TestStandardWindows::visitedCellsTurnWhite_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QList<QPoint>>("visits"); // (column, row)
    QTest::addColumn<QPoint>("untouched");
    QTest::addColumn<QColor>("untouchedColour");

    QTest::newRow("Form12") << u"Form12"_s << QList<QPoint>{{1, 1}, {3, 2}, {5, 1}} << QPoint(3, 1)
                            << QColor(255, 255, 255);
    QTest::newRow("Form11") << u"Form11"_s << QList<QPoint>{{2, 1}, {0, 5}, {3, 12}} << QPoint(2, 2)
                            << QColor(230, 236, 235);
}

// Only the latest click stays red. Each earlier visited cell turns white rather than going back to
// its starting colour; in Form11, (2,1) starts grey and ends white.
void TestStandardWindows::visitedCellsTurnWhite()
{
    QFETCH(QString, which);
    QFETCH(QList<QPoint>, visits);
    QFETCH(QPoint, untouched);
    QFETCH(QColor, untouchedColour);

    MainWindowFixture main;
    auto *window = showWindow(which, main);
    QTableWidget *grid = window->grid();
    for (const QPoint &cell : visits)
        clickCell(grid, cell.y(), cell.x());

    const QColor red(255, 0, 0);
    const QColor white(255, 255, 255);
    QCOMPARE(background(grid, visits[0].y(), visits[0].x()), white);
    QCOMPARE(background(grid, visits[1].y(), visits[1].x()), white);
    QCOMPARE(background(grid, visits[2].y(), visits[2].x()), red);
    QCOMPARE(background(grid, untouched.y(), untouched.x()), untouchedColour);

    // Clicking the current cell again keeps it red.
    clickCell(grid, visits[2].y(), visits[2].x());
    QCOMPARE(background(grid, visits[2].y(), visits[2].x()), red);
    closeAndDiscard(window);
}

void TestStandardWindows::oneInstanceRebuiltAfterClose_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QPoint>("cell"); // (column, row)
    QTest::addColumn<QColor>("freshColour");
    QTest::newRow("Form12") << u"Form12"_s << QPoint(3, 1) << QColor(255, 255, 255);
    QTest::newRow("Form11") << u"Form11"_s << QPoint(2, 4) << QColor(230, 236, 235);
}

// While the window is open, asking for it again returns the same window with its red cell and
// current row. After it is deleted, the next request builds a window with no current cell and the
// starting colour.
void TestStandardWindows::oneInstanceRebuiltAfterClose()
{
    QFETCH(QString, which);
    QFETCH(QPoint, cell);
    QFETCH(QColor, freshColour);

    MainWindowFixture main;
    auto *window = showWindow(which, main);
    clickCell(window->grid(), cell.y(), cell.x());
    QCOMPARE(background(window->grid(), cell.y(), cell.x()), QColor(255, 0, 0));

    // Asked again while open: the same window, as it was.
    QCOMPARE(showWindow(which, main), window);
    QCOMPARE(background(window->grid(), cell.y(), cell.x()), QColor(255, 0, 0));
    QCOMPARE(window->grid()->currentRow(), cell.y());

    closeAndDiscard(window);
    window = showWindow(which, main);
    // -1 shows that the rebuilt window has no current cell.
    QCOMPARE(window->grid()->currentRow(), -1);
    QCOMPARE(background(window->grid(), cell.y(), cell.x()), freshColour);

    // The close box discards it just the same.
    QPointer<QWidget> guard(window);
    // close() deletes the window just as Command1 does, and the guard waits for that deletion.
    window->close();
    QTRY_VERIFY(guard.isNull());
}

QTEST_MAIN(TestStandardWindows)
#include "tst_standardwindows.moc"
