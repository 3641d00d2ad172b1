/*
 * Builds and drives the grid shared by the standard-value windows. A subclass constructor hands
 * its constant table to StandardWindow, then places its labels, grid and close button with
 * addLabel, buildGrid and addCloseButton. buildGrid sizes rows and columns with fitSections, makes
 * heading cells disabled items and connects the grid. A mouse click, Enter on the current cell and
 * Tab into the grid all end in cellClicked and currentCellChanged, which emit valuePicked and
 * recolour the cells.
 */
#include "ui/lighting/standardwindow.h"

#include "core/lighting/gridmerge.h"
#include "core/lighting/standardtables.h"
#include "ui/app/twips.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

namespace vantorel {

namespace {

// The current cell turns red, and any cell it leaves turns white, not back to the value background
// that buildGrid gave it.
const QColor enteredColour(255, 0, 0);
const QColor leftColour(255, 255, 255);

// Section sizes in pixels for sizes in twips: sections without a size share
// what the sized ones leave, and all shrink alike when they would not fit,
// so the grid never needs a scroll bar.
QList<int> fitSections(const QList<int> &twips, int available)
{
    QList<double> ideal;
    double sized = 0;
    int unsized = 0;
    for (int size : twips) {
        ideal.append(double(size) / twipsPerPixel);
        sized += double(size) / twipsPerPixel;
        unsized += size == 0 ? 1 : 0;
    }
    // Each unsized section gets an equal share of what is left, never less than 16 pixels. For
    // example, with sized sections of 100 pixels, 300 available and two unsized, each gets 100. If
    // the sized ones already take 400 of 300, the share is 16 and the scale below shrinks
    // everything.
    const double share = unsized > 0 ? std::max(16.0, (available - sized) / unsized) : 0;
    double total = 0;
    for (int i = 0; i < ideal.size(); ++i) {
        if (twips[i] == 0)
            ideal[i] = share;
        total += ideal[i];
    }
    // Everything is scaled down by one factor when it is too big, and never scaled up. For
    // example, a total of 416 in 300 gives 300/416 for every section.
    const double scale = total > available ? available / total : 1.0;

    QList<int> sections;
    double edge = 0;
    int previous = 0;
    // The running edge is rounded, not each size, so the sections add up to the rounded total.
    // Three sizes of 33.4 give edges 33, 67 and 100, and so sections 33, 34 and 33.
    for (double size : ideal) {
        edge += size * scale;
        const int rounded = int(std::lround(edge));
        sections.append(rounded - previous);
        previous = rounded;
    }
    return sections;
}

} // namespace

StandardWindow::StandardWindow(QWidget *parent, const StandardGridTable &table)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint),
      table(table)
{
    // A closed window is destroyed, so the owner's QPointer to it becomes null and the next show
    // builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
}

void StandardWindow::buildGrid(const QRect &area, Qt::Alignment alignment, const QColor &valueBackground)
{
    auto *grid = new QTableWidget(table.rowCount(), table.columnCount(), this);
    MSHFlexGrid1 = grid;
    grid->setObjectName(QStringLiteral("MSHFlexGrid1"));
    grid->setGeometry(area);
    grid->setFrameStyle(QFrame::Box | QFrame::Plain);
    grid->setLineWidth(1);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setMinimumSectionSize(1);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setTabKeyNavigation(false);
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setCornerButtonEnabled(false);
    QFont font = grid->font();
    font.setPixelSize(12);
    grid->setFont(font);

    // The frame's border is taken off both sides first, so the sections fill the space inside it
    // with no scroll bar.
    const int frame = 2 * grid->frameWidth();
    const QList<int> heights = fitSections(table.rowHeights, area.height() - frame);
    const QList<int> widths = fitSections(table.columnWidths, area.width() - frame);
    // These loops index heights and widths by the table's counts, so rowHeights and columnWidths
    // need one entry per row and per column.
    for (int row = 0; row < table.rowCount(); ++row)
        grid->setRowHeight(row, heights[row]);
    for (int column = 0; column < table.columnCount(); ++column)
        grid->setColumnWidth(column, widths[column]);

    // Headings are shown like the fixed cells of a grid and never become the
    // current cell, so a click can only hand on a value.
    const QBrush headingBackground = palette().button();
    const QBrush headingText = palette().buttonText();
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column) {
            auto *item = new QTableWidgetItem(table.cells[row][column]);
            item->setTextAlignment(alignment);
            if (table.isHeading(row, column)) {
                // With no flags a heading is not enabled, so cellClicked ignores it and the Tab
                // search in eventFilter skips it.
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(headingBackground);
                item->setForeground(headingText);
            } else {
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(valueBackground);
            }
            grid->setItem(row, column, item);
        }
    }

    // Spans are set after every cell has its item, and only merge cells the unshown merge rules
    // choose by the table's texts.
    for (const GridSpan &span : mergedSpans(table.cells, table.mergeRows, table.mergeColumns))
        grid->setSpan(span.row, span.column, span.rowSpan, span.columnSpan);

    connect(grid, &QTableWidget::cellClicked, this, &StandardWindow::cellClicked);
    // From the keyboard: Tab into the grid makes the first value the current
    // cell, the arrow keys move it, Enter hands its value on as a click does.
    grid->installEventFilter(this);
    // activated, which Enter raises on the current cell, goes through the same checks as a mouse
    // click.
    connect(grid, &QTableWidget::activated, this,
            [this](const QModelIndex &index) { cellClicked(index.row(), index.column()); });
    connect(grid, &QTableWidget::currentCellChanged, this, &StandardWindow::currentCellChanged);
}

QPushButton *StandardWindow::addCloseButton(const QRect &area, const QColor &face)
{
    auto *button = new QPushButton(QStringLiteral("确定"), this);
    button->setObjectName(QStringLiteral("Command1"));
    button->setGeometry(area);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; }"
                                         "QPushButton:pressed { border: 2px inset #808080; }")
                              .arg(face.name()));
    connect(button, &QPushButton::clicked, this, &QWidget::close);
    // The grid starts with no current cell; the first click makes one red.
    button->setFocus();
    return button;
}

QLabel *StandardWindow::addLabel(const char *objectName, const QString &text, const QRect &area, int pixelSize,
                                 bool bold, const QColor &colour)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QLatin1StringView(objectName));
    label->setGeometry(area);
    // The label areas were measured for a face with a shorter line than the
    // CJK faces here; centred on the line, the text's ink stays inside them.
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    // The default colour is invalid, so a label keeps its palette's text colour unless one is
    // given.
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    return label;
}

bool StandardWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only a grid with no current cell yet is helped, and only when focus comes by Tab or Backtab;
    // a mouse click sets its own cell.
    if (watched == MSHFlexGrid1 && event->type() == QEvent::FocusIn && !MSHFlexGrid1->currentItem()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            // Rows and columns are searched in order for the first enabled cell. The break ends
            // the column loop, and the row loop stops because a current item now exists.
            // setCurrentCell also raises currentCellChanged, which paints that cell red.
            for (int row = 0; row < MSHFlexGrid1->rowCount() && !MSHFlexGrid1->currentItem(); ++row)
                for (int column = 0; column < MSHFlexGrid1->columnCount(); ++column)
                    if (MSHFlexGrid1->item(row, column)->flags() & Qt::ItemIsEnabled) {
                        MSHFlexGrid1->setCurrentCell(row, column);
                        break;
                    }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StandardWindow::cellClicked(int row, int column)
{
    const QTableWidgetItem *clicked = MSHFlexGrid1->item(row, column);
    // Disabled headings, and cells the table says hand nothing on, emit nothing.
    if (!clicked || !(clicked->flags() & Qt::ItemIsEnabled) || !table.handsOn(row, column))
        return;
    // The text handed on is the current cell's, which the click or Enter has already made current,
    // matching valuePicked's promise in the header.
    if (const QTableWidgetItem *current = MSHFlexGrid1->currentItem())
        emit valuePicked(current->text());
}

void StandardWindow::currentCellChanged(int row, int column, int previousRow, int previousColumn)
{
    // The first change has no previous cell (row and column are -1), so item returns null and only
    // the entered cell is painted.
    if (QTableWidgetItem *left = MSHFlexGrid1->item(previousRow, previousColumn))
        left->setBackground(leftColour);
    if (QTableWidgetItem *entered = MSHFlexGrid1->item(row, column))
        entered->setBackground(enteredColour);
}

} // namespace vantorel
