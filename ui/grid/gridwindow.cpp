/*
 * IsoluxView holds one IsoluxPicture and repaints it at the widget's current size. GridWindow
 * builds its settings row, status line, picture, point table and result fields once. Each
 * showDesign call then quietly syncs the settings to the design, asks designGrid for a grid, and
 * either fills every output or clears them all through showRefusal. A user change to a setting is
 * only emitted as a string, and the outputs change only when the owner calls showDesign again.
 * utilizationText is the state shared between those two methods and the take-utilization button.
 */
#include "ui/grid/gridwindow.h"

#include "core/design/designgrid.h"
#include "core/lighting/lightingcalc.h"
#include "ui/app/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

IsoluxView::IsoluxView(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"IsoluxView"_s);
    setMinimumSize(420, 180);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void IsoluxView::setPicture(IsoluxPicture picture)
{
    // The picture is moved in, and update() schedules a repaint instead of drawing now.
    shown = std::move(picture);
    update();
}

QSize IsoluxView::sizeHint() const
{
    return {720, 300};
}

void IsoluxView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // It draws into the whole widget rectangle, so the picture scales as the window is resized.
    paintIsolux(painter, QRectF(rect()), shown);
}

namespace {

// The flux the file's intensities are taken at, as the design keeps it.
const std::array<std::pair<QStringView, QStringView>, 2> scaleChoices{{
    {u"file", u"按配光文件（实测）"},
    {u"lamp", u"按灯具总光通量"},
}};

QLineEdit *makeResult(const QString &name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    // ClickFocus keeps the read-only results out of the Tab order while still letting a click
    // select their text.
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

// The 'f' format always gives the stated number of decimals, for example fixed(3.14159, 2) gives
// "3.14" and fixed(2, 1) gives "2.0".
QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

GridWindow::GridWindow(const QLocale &locale, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), locale(locale)
{
    setObjectName(u"GridWindow"_s);
    setWindowTitle(u"逐点计算"_s);
    buildLayout();
}

void GridWindow::buildLayout()
{
    auto *layout = new QVBoxLayout(this);

    auto *settings = new QHBoxLayout;
    lanes = new QSpinBox(this);
    lanes->setObjectName(u"LanesSpin"_s);
    // showDesign copies a design's lane count into the spin box only when it falls inside this 1
    // to 20 range.
    lanes->setRange(1, 20);
    lanes->setFocusPolicy(Qt::StrongFocus);
    settings->addWidget(makeBuddyLabel(u"车道数"_s, lanes, this));
    settings->addWidget(lanes);
    settings->addSpacing(16);
    c0Across = new QCheckBox(u"配光文件 C0° 垂直于道路"_s, this);
    c0Across->setObjectName(u"C0AcrossCheck"_s);
    c0Across->setToolTip(u"文件的 C0° 平面横跨道路时选中（C_文件 = C − 90°）"_s);
    settings->addWidget(c0Across);
    settings->addSpacing(16);
    scale = new QComboBox(this);
    scale->setObjectName(u"FluxScaleCombo"_s);
    scale->setFocusPolicy(Qt::StrongFocus);
    // The key is stored as item data and emitted as is. The order of scaleChoices matters, because
    // showDesign maps "lamp" to index 1 and anything else to index 0.
    for (const auto &[key, text] : scaleChoices)
        scale->addItem(text.toString(), key.toString());
    settings->addWidget(makeBuddyLabel(u"光通量"_s, scale, this));
    settings->addWidget(scale);
    settings->addStretch(1);
    layout->addLayout(settings);

    status = new QLabel(this);
    status->setObjectName(u"GridStatus"_s);
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status);

    view = new IsoluxView(this);
    layout->addWidget(view, 3);

    auto *lower = new QHBoxLayout;
    table = new QTableWidget(this);
    table->setObjectName(u"PointTable"_s);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setAccessibleName(u"各计算点照度 (lx)"_s);
    lower->addWidget(table, 3);

    auto *results = new QGroupBox(u"计算结果"_s, this);
    results->setObjectName(u"GridResults"_s);
    auto *grid = new QGridLayout(results);
    // Each tuple holds the member to fill, its object name, its label and its unit. The array's
    // order is the order of the grid rows.
    const std::array<std::tuple<QLineEdit **, const char16_t *, const char16_t *, const char16_t *>, 6> rows{{
        {&eav, u"GridEav", u"平均照度 Eav", u"lx"},
        {&emin, u"GridEmin", u"最小照度 Emin", u"lx"},
        {&emax, u"GridEmax", u"最大照度 Emax", u"lx"},
        {&ue, u"GridUe", u"均匀度 UE = Emin/Eav", u""},
        {&minOverMax, u"GridMinOverMax", u"Emin/Emax", u""},
        {&utilization, u"GridU", u"利用系数 U", u""},
    }};
    int row = 0;
    for (const auto &[member, name, label, unit] : rows) {
        *member = makeResult(QString::fromUtf16(name), results);
        grid->addWidget(makeBuddyLabel(QString::fromUtf16(label), *member, results), row, 0);
        grid->addWidget(*member, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf16(unit), results), row, 2);
        ++row;
        // A remark row spanning columns 1 and 2 follows Eav and UE. That makes eight rows in all,
        // so the button lands on row 8 and the stretch on row 9.
        if (member == &eav) {
            eavRemark = new RemarkField(results);
            eavRemark->setObjectName(u"GridEavRemark"_s);
            grid->addWidget(eavRemark, row++, 1, 1, 2);
        } else if (member == &ue) {
            ueRemark = new RemarkField(results);
            ueRemark->setObjectName(u"GridUeRemark"_s);
            grid->addWidget(ueRemark, row++, 1, 1, 2);
        }
    }
    takeUtilization = new QPushButton(u"按配光取利用系数"_s, results);
    takeUtilization->setObjectName(u"TakeUtilizationButton"_s);
    takeUtilization->setToolTip(u"把配光文件得到的利用系数写入“利用系数”"_s);
    grid->addWidget(takeUtilization, row, 0, 1, 3);
    grid->setRowStretch(row + 1, 1);
    lower->addWidget(results, 2);
    layout->addLayout(lower, 2);

    connect(lanes, &QSpinBox::valueChanged, this,
            [this](int value) { emit lanesChosen(QString::number(value)); });
    connect(c0Across, &QCheckBox::toggled, this,
            [this](bool across) { emit c0AcrossChosen(across ? u"1"_s : u"0"_s); });
    connect(scale, &QComboBox::currentIndexChanged, this,
            [this](int index) { emit scaleChosen(scale->itemData(index).toString()); });
    connect(takeUtilization, &QPushButton::clicked, this, [this] {
        // An empty utilizationText means no grid has been computed, as after a refusal, so the
        // click hands nothing over.
        if (!utilizationText.isEmpty())
            emit utilizationTaken(utilizationText);
    });
    resize(900, 640);
}

// Every output is blanked, so no numbers from an earlier design stay beside the reason. The button
// is disabled, and its text is emptied as well.
void GridWindow::showRefusal(const QString &reason)
{
    status->setText(reason);
    view->setPicture({});
    // clear() drops the items and header labels; the zero counts then remove the rows and columns
    // themselves.
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(0);
    for (QLineEdit *field : {eav, emin, emax, ue, minOverMax, utilization})
        field->clear();
    eavRemark->clear();
    ueRemark->clear();
    utilizationText.clear();
    takeUtilization->setEnabled(false);
}

void GridWindow::showDesign(const LightingDesign &design)
{
    // The settings as the design holds them, without telling anyone: they
    // are what the design already says.
    {
        // Without the blockers, restoring these values would emit lanesChosen, c0AcrossChosen and
        // scaleChosen. The owner would write the same values back and call showDesign again.
        const QSignalBlocker blockLanes(lanes);
        const QSignalBlocker blockC0(c0Across);
        const QSignalBlocker blockScale(scale);
        c0Across->setChecked(design.photometryC0Across == u"1");
        // Any value other than "lamp", empty included, selects the file scale.
        scale->setCurrentIndex(design.photometryScale == u"lamp" ? 1 : 0);
        bool typed = false;
        const int count = design.lanes.trimmed().toInt(&typed);
        if (typed && count >= lanes->minimum() && count <= lanes->maximum())
            lanes->setValue(count);
    }

    const auto computed = designGrid(design);
    // designGrid returns either a GridRefusal or a DesignGrid, and the refusal ends the update
    // here.
    if (const auto *refusal = std::get_if<GridRefusal>(&computed)) {
        showRefusal(refusal->reason);
        return;
    }
    const DesignGrid &result = std::get<DesignGrid>(computed);
    const RoadGrid &grid = result.grid;
    {
        // The lane count the grid used (the default when the design names none).
        const QSignalBlocker blockLanes(lanes);
        lanes->setValue(result.geometry.lanes);
    }
    // Each single-argument arg() fills the lowest remaining placeholder, and the two-string arg()
    // fills %3 and %4 together, so the chain fills %1 to %5 in order.
    status->setText(u"计算点：沿道路 N = %1，横向 n = %2（每车道 3 点）；D = %3 m，d = %4 m；计入灯具 %5 盏"_s
                        .arg(grid.alongPoints)
                        .arg(grid.acrossPoints)
                        .arg(fixed(grid.D, 2), fixed(grid.d, 2))
                        .arg(grid.luminaires));

    view->setPicture(isoluxPicture(result));

    // The far kerb on top, as in the picture.
    table->setRowCount(grid.acrossPoints);
    table->setColumnCount(grid.alongPoints);
    QStringList columns;
    for (int i = 0; i < grid.alongPoints; ++i)
        columns << u"x=%1"_s.arg(fixed((i + 0.5) * grid.D, 2));
    QStringList rows;
    // Rows are labelled from the highest j down, matching the reversed row placement below.
    for (int j = grid.acrossPoints - 1; j >= 0; --j)
        rows << u"y=%1"_s.arg(fixed((j + 0.5) * grid.d, 2));
    table->setHorizontalHeaderLabels(columns);
    table->setVerticalHeaderLabels(rows);
    for (int i = 0; i < grid.alongPoints; ++i) {
        for (int j = 0; j < grid.acrossPoints; ++j) {
            // Points are stored along the road first: point (i, j) is at index i·acrossPoints + j,
            // so with 3 points across, (2, 1) is index 7. Row acrossPoints−1−j puts j = 0 on the
            // bottom row.
            auto *item = new QTableWidgetItem(fixed(grid.points[std::size_t(i) * grid.acrossPoints + j].E, 1));
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(grid.acrossPoints - 1 - j, i, item);
        }
    }

    eav->setText(fixed(grid.eav, 2));
    emin->setText(fixed(grid.emin, 2));
    emax->setText(fixed(grid.emax, 2));
    ue->setText(fixed(grid.ue, 3));
    minOverMax->setText(fixed(grid.minOverMax, 3));
    utilization->setText(fixed(grid.U, 3));
    // A verdict is shown only when the design carries one; otherwise the remark is blanked.
    eavRemark->setText(result.eavMet ? illuminanceRemark(*result.eavMet) : QString());
    ueRemark->setText(result.ueMet ? uniformityRemark(*result.ueMet) : QString());
    // Two decimals are handed over, while three are shown; for example U = 0.4567 shows "0.457"
    // but hands over "0.46".
    utilizationText = fixed(grid.U, 2);
    takeUtilization->setEnabled(true);
}

} // namespace vantorel
