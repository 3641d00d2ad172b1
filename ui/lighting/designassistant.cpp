/*
 * A tool window that, on each refresh, reads the main window's fields through readFields, plus an
 * optional readGrid. It shows three answers: a spacing range that meets both standards, the lamps
 * that qualify at the current spacing (filtered by voltage), and a spacing from the grid
 * computation. Its apply actions only emit spacingApplied or lampApplied and then refresh. It also
 * refreshes whenever it is activated, so the answers follow edits made in the main window. `lamps`
 * holds the filtered rows in table order, and showLamps, applyLamp and the key filter share it.
 */
#include "ui/lighting/designassistant.h"

#include "core/lighting/lampcatalogue.h"
#include "ui/app/controls.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// A label for the lines of an answer. Wrapped, it is as high as its lines at
// the window's width (the column lays it out by its height for that width),
// the lamp table giving up the room.
QLabel *answerLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(28);
    // An auto-default button is pressed by Enter while it has the focus.
    b->setAutoDefault(true); // Enter presses the button that has the focus
    return b;
}

// The spacing box: the wheel steps it only while it has the focus, as the
// main window's lists and spin; a passing turn is left to the window.
class SpacingBox : public QDoubleSpinBox
{
public:
    explicit SpacingBox(QWidget *parent) : QDoubleSpinBox(parent) { setFocusPolicy(Qt::StrongFocus); }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (!hasFocus()) {
            // An ignored wheel event is passed on to the parent widgets, so a passing turn scrolls
            // them instead of changing the value.
            event->ignore();
            return;
        }
        QDoubleSpinBox::wheelEvent(event);
    }
};

// The working voltages of the catalogue, lowest first: the filter's items
// after "全部".
QStringList catalogueVoltages()
{
    // The set removes duplicate voltages and sorts them ascending; for example, 220, 24 and 220
    // become "24V" and "220V".
    std::set<int> voltages;
    for (const LampModel &model : LampCatalogue())
        voltages.insert(model.voltage);
    QStringList items;
    for (int voltage : voltages)
        items << QString::number(voltage) + u'V';
    return items;
}

// The table's numbers in the forms the lighting tab shows: no grouping, the
// illuminance to two decimals, the power density to at most four.
QStringList lampCells(const LampOption &lamp, const QString &efficacy, const QLocale &locale)
{
    QLocale plain = locale;
    // Only the illuminance uses this copy without group separators. If FormatFixed gives no value,
    // the illuminance falls back to NumberToText.
    plain.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return {
        LampCatalogue()[std::size_t(lamp.model)].text(),
        efficacy,
        NumberToText(lamp.flux),
        FormatFixed(lamp.eav, 2, plain).value_or(NumberToText(lamp.eav)),
        lamp.lpd.text(),
    };
}

} // namespace

DesignAssistant::DesignAssistant(std::function<AssistantFields()> readFields, const QLocale &locale,
                                 QWidget *mainWindow,
                                 std::function<std::optional<GridSpacingAnswer>()> readGrid)
    : QWidget(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      readFields(std::move(readFields)), readGrid(std::move(readGrid)), locale(locale)
{
    setObjectName(u"DesignAssistant"_s);
    setWindowTitle(u"设计助手"_s);
    // Closing the window, by the button or by Escape, deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setLocale(locale);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    auto *spacingFrame = new QGroupBox(u"满足照度与功率密度标准的灯间距"_s, this);
    auto *spacingColumn = new QVBoxLayout(spacingFrame);
    spacingText = answerLabel("SpacingText", spacingFrame);
    spacingColumn->addWidget(spacingText);
    auto *spacingRow = new QHBoxLayout;
    auto *spacingLabel = new QLabel(u"选用灯间距"_s, spacingFrame);
    spacingChoice = new SpacingBox(spacingFrame);
    spacingChoice->setObjectName(u"SpacingChoice"_s);
    spacingChoice->setDecimals(1);
    spacingChoice->setSingleStep(0.5);
    spacingChoice->setSuffix(u" m"_s);
    spacingChoice->setLocale(locale);
    spacingChoice->setMinimumWidth(100);
    spacingLabel->setBuddy(spacingChoice);
    applySpacingButton = button("ApplySpacing", u"应用"_s, spacingFrame);
    applySpacingButton->setToolTip(u"把灯间距（向下取整到0.5 m）填入“灯间距”"_s);
    spacingRow->addWidget(spacingLabel);
    spacingRow->addWidget(spacingChoice);
    spacingRow->addWidget(applySpacingButton);
    spacingRow->addStretch(1);
    spacingColumn->addLayout(spacingRow);
    column->addWidget(spacingFrame);

    auto *lampFrame = new QGroupBox(u"当前灯间距下满足两项标准的灯具"_s, this);
    auto *lampColumn = new QVBoxLayout(lampFrame);
    lampText = answerLabel("LampText", lampFrame);
    lampColumn->addWidget(lampText);
    auto *filterRow = new QHBoxLayout;
    auto *filterLabel = new QLabel(u"工作电压"_s, lampFrame);
    voltageFilter = new PickList(lampFrame);
    voltageFilter->setObjectName(u"VoltageFilter"_s);
    // Index 0 means no filter; showLamps treats any index above 0 as a voltage to match.
    voltageFilter->addItems(QStringList{u"全部"_s} + catalogueVoltages());
    voltageFilter->setToolTip(u"只列出这种工作电压的灯具"_s);
    filterLabel->setBuddy(voltageFilter);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(voltageFilter);
    filterRow->addStretch(1);
    lampColumn->addLayout(filterRow);
    lampTable = new QTableWidget(0, 5, lampFrame);
    lampTable->setObjectName(u"LampTable"_s);
    lampTable->setHorizontalHeaderLabels(
        {u"型 号"_s, u"光效(lm/W)"_s, u"总光通量(lm)"_s, u"平均照度(lx)"_s, u"功率密度(W/m2)"_s});
    // Tab enters the table once and leaves it; the arrow keys move in it.
    lampTable->setTabKeyNavigation(false);
    // The filter lets eventFilter turn Enter in the table into applying a lamp.
    lampTable->installEventFilter(this);
    lampTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    lampTable->setSelectionMode(QAbstractItemView::SingleSelection);
    lampTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lampTable->verticalHeader()->setVisible(false);
    lampTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    lampTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lampColumn->addWidget(lampTable, 1);
    auto *lampRow = new QHBoxLayout;
    applyLampButton = button("ApplyLamp", u"应用"_s, lampFrame);
    applyLampButton->setToolTip(u"在“型 号”和“光 效”中选取这种灯具"_s);
    lampRow->addStretch(1);
    lampRow->addWidget(applyLampButton);
    lampColumn->addLayout(lampRow);
    column->addWidget(lampFrame, 1);

    gridFrame = new QGroupBox(u"按配光文件逐点计算（照度与均匀度）"_s, this);
    gridFrame->setObjectName(u"GridSpacingFrame"_s);
    auto *gridRow = new QHBoxLayout(gridFrame);
    gridText = answerLabel("GridSpacingText", gridFrame);
    applyGridButton = button("ApplyGridSpacing", u"应用"_s, gridFrame);
    applyGridButton->setToolTip(u"把这个灯间距填入“灯间距”"_s);
    gridRow->addWidget(gridText, 1);
    gridRow->addWidget(applyGridButton);
    column->addWidget(gridFrame);

    auto *closeRow = new QHBoxLayout;
    closeButton = button("CloseAssistant", u"关 闭"_s, this);
    closeRow->addStretch(1);
    closeRow->addWidget(closeButton);
    column->addLayout(closeRow);

    connect(applySpacingButton, &QPushButton::clicked, this, &DesignAssistant::applySpacing);
    connect(applyLampButton, &QPushButton::clicked, this, &DesignAssistant::applyLamp);
    // This applies only when the grid answer gave a spacing; the refresh then re-reads the changed
    // fields.
    connect(applyGridButton, &QPushButton::clicked, this, [this] {
        if (gridSpacing) {
            emit spacingApplied(NumberToText(*gridSpacing));
            refresh();
        }
    });
    connect(lampTable, &QTableWidget::itemSelectionChanged, this,
            [this] { applyLampButton->setEnabled(!lampTable->selectedItems().isEmpty()); });
    // cellDoubleClicked's row and column arguments are dropped, because applyLamp takes none and
    // reads the current row itself.
    connect(lampTable, &QTableWidget::cellDoubleClicked, this, &DesignAssistant::applyLamp);
    // Changing the voltage filter rebuilds the table from freshly read fields.
    connect(voltageFilter, &QComboBox::currentIndexChanged, this, &DesignAssistant::refresh);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    // As wide as the table needs; as high as the answers need, and more if
    // the user likes.
    setFixedWidth(600);
    resize(600, 520);
    // The first refresh fills every answer before the window is shown.
    refresh();
}

bool DesignAssistant::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a row applies that lamp, as a double click does.
    if (watched == lampTable && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (const int row = lampTable->currentRow(); row >= 0) {
                // The row is selected first because applyLamp does nothing without a selection.
                lampTable->selectRow(row);
                applyLamp();
            }
            // Enter is consumed even when no row is current, so it never reaches the table's own
            // handling.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool DesignAssistant::event(QEvent *event)
{
    // Back from the main window, the fields may have changed.
    if (event->type() == QEvent::WindowActivate)
        refresh();
    return QWidget::event(event);
}

void DesignAssistant::refresh()
{
    const AssistantFields fields = readFields();
    showSpacing(spacingForStandards(fields));
    showLamps(lampsForSpacing(fields));
    // An empty readGrid counts as no answer and hides the grid frame. An answer without a spacing
    // keeps the frame visible but disables its button.
    const std::optional<GridSpacingAnswer> grid = readGrid ? readGrid() : std::nullopt;
    gridFrame->setVisible(grid.has_value());
    gridSpacing = grid ? grid->spacing : std::nullopt;
    gridText->setText(grid ? grid->text : QString());
    applyGridButton->setEnabled(gridSpacing.has_value());
}

void DesignAssistant::showSpacing(const SpacingAnswer &answer)
{
    spacingText->setText(spacingLines(answer, locale).join(u'\n'));
    const bool offered = answer.lowest && answer.highest;
    if (offered) {
        // A spacing the user chose stays while it is still offered; else the
        // widest, which needs the fewest poles.
        const bool keep = spacingChoice->isEnabled() && spacingChoice->value() >= *answer.lowest
                          && spacingChoice->value() <= *answer.highest;
        const double value = keep ? spacingChoice->value() : *answer.highest;
        // The range is set before the value, so the value is not clamped by the old range.
        spacingChoice->setRange(*answer.lowest, *answer.highest);
        spacingChoice->setValue(value);
    } else {
        // clear() blanks the shown text, so the disabled box shows no spacing instead of "0.0 m".
        spacingChoice->setRange(0, 0);
        spacingChoice->clear();
    }
    spacingChoice->setEnabled(offered);
    applySpacingButton->setEnabled(offered);
}

void DesignAssistant::showLamps(const LampAnswer &answer)
{
    // Keep the chosen lamp chosen when it still qualifies.
    std::optional<std::pair<int, int>> chosen;
    // The chosen lamp is remembered by its (model, efficacy) pair, because row numbers change when
    // the table is rebuilt.
    if (const int row = lampTable->currentRow();
        row >= 0 && std::size_t(row) < lamps.size() && !lampTable->selectedItems().isEmpty())
        chosen = std::pair{lamps[std::size_t(row)].model, lamps[std::size_t(row)].efficacy};

    lampText->setText(lampLines(answer, locale).join(u'\n'));
    lamps.clear();
    // An empty string means "全部", so every lamp is kept.
    const QString voltage = voltageFilter->currentIndex() > 0 ? voltageFilter->currentText() : QString();
    for (const LampOption &lamp : answer.lamps)
        if (voltage.isEmpty()
            || QString::number(LampCatalogue()[std::size_t(lamp.model)].voltage) + u'V' == voltage)
            lamps.push_back(lamp);
    // The old selection is dropped before the rows are rebuilt, so it cannot land on a different
    // lamp.
    lampTable->clearSelection();
    lampTable->setRowCount(int(lamps.size()));
    const QStringList efficacies = efficacyItems();
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const LampOption &lamp = lamps[i];
        // lamp.efficacy is an index into efficacyItems().
        const QStringList cells = lampCells(lamp, efficacies[lamp.efficacy], locale);
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            lampTable->setItem(int(i), c, item);
        }
        if (chosen && *chosen == std::pair{lamp.model, lamp.efficacy})
            lampTable->selectRow(int(i));
    }
    lampTable->setEnabled(!lamps.empty());
    // If the chosen lamp was filtered out or no longer qualifies, nothing is selected and the
    // apply button is disabled.
    applyLampButton->setEnabled(!lampTable->selectedItems().isEmpty());
}

void DesignAssistant::applySpacing()
{
    // Without an offered range the box holds no real spacing, so nothing is emitted.
    if (!applySpacingButton->isEnabled())
        return;
    // The value passes through roundDownToHalfMetre, which the button's tooltip describes as
    // rounding down to 0.5 m.
    emit spacingApplied(NumberToText(roundDownToHalfMetre(spacingChoice->value())));
    refresh();
}

void DesignAssistant::applyLamp()
{
    const int row = lampTable->currentRow();
    // These are the same checks as in showLamps: the current row must lie within `lamps`, and some
    // item must be selected.
    if (row < 0 || std::size_t(row) >= lamps.size() || lampTable->selectedItems().isEmpty())
        return;
    const LampOption lamp = lamps[std::size_t(row)];
    // The model and efficacy are sent as indexes, and the refresh then shows the answers for the
    // changed fields.
    emit lampApplied(lamp.model, lamp.efficacy);
    refresh();
}

} // namespace vantorel
