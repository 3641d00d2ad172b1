#include "ui/lighting/designassistant.h"

#include "core/lighting/lampcatalogue.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// A label for up to `lines` lines of answer, its height fixed so the window's
// layout stays put whatever the answer.
QLabel *answerLabel(const char *name, int lines, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedHeight(lines * label->fontMetrics().lineSpacing() + 4);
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
    return b;
}

} // namespace

DesignAssistant::DesignAssistant(std::function<AssistantFields()> readFields, const QLocale &locale,
                                 QWidget *mainWindow)
    : QWidget(mainWindow,
              Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      readFields(std::move(readFields)), locale(locale)
{
    setObjectName(u"DesignAssistant"_s);
    setWindowTitle(u"设计助手"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setLocale(locale);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    auto *spacingFrame = new QGroupBox(u"满足照度与功率密度标准的灯间距"_s, this);
    auto *spacingColumn = new QVBoxLayout(spacingFrame);
    spacingText = answerLabel("SpacingText", 5, spacingFrame);
    spacingColumn->addWidget(spacingText);
    auto *spacingRow = new QHBoxLayout;
    auto *spacingLabel = new QLabel(u"选用灯间距"_s, spacingFrame);
    spacingChoice = new QDoubleSpinBox(spacingFrame);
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
    lampText = answerLabel("LampText", 2, lampFrame);
    lampColumn->addWidget(lampText);
    lampTable = new QTableWidget(0, 5, lampFrame);
    lampTable->setObjectName(u"LampTable"_s);
    lampTable->setHorizontalHeaderLabels(
        {u"型 号"_s, u"光效(lm\\W)"_s, u"总光通量(lm)"_s, u"平均照度(lm)"_s, u"功率密度(W/m2)"_s});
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

    auto *closeRow = new QHBoxLayout;
    closeButton = button("CloseAssistant", u"关 闭"_s, this);
    closeRow->addStretch(1);
    closeRow->addWidget(closeButton);
    column->addLayout(closeRow);

    connect(applySpacingButton, &QPushButton::clicked, this, &DesignAssistant::applySpacing);
    connect(applyLampButton, &QPushButton::clicked, this, &DesignAssistant::applyLamp);
    connect(lampTable, &QTableWidget::itemSelectionChanged, this,
            [this] { applyLampButton->setEnabled(!lampTable->selectedItems().isEmpty()); });
    connect(lampTable, &QTableWidget::cellDoubleClicked, this, &DesignAssistant::applyLamp);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    setFixedSize(600, 520);
    refresh();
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
}

void DesignAssistant::showSpacing(const SpacingAnswer &answer)
{
    spacingText->setText(spacingLines(answer, locale).join(u'\n'));
    const bool offered = answer.lowest && answer.highest;
    if (offered) {
        spacingChoice->setRange(*answer.lowest, *answer.highest);
        spacingChoice->setValue(*answer.highest); // the widest spacing needs the fewest poles
    } else {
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
    if (const int row = lampTable->currentRow();
        row >= 0 && std::size_t(row) < lamps.size() && !lampTable->selectedItems().isEmpty())
        chosen = std::pair{lamps[std::size_t(row)].model, lamps[std::size_t(row)].efficacy};

    lampText->setText(lampLines(answer, locale).join(u'\n'));
    lamps = answer.lamps;
    lampTable->clearSelection();
    lampTable->setRowCount(int(lamps.size()));
    const QStringList efficacies = efficacyItems();
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        const LampOption &lamp = lamps[i];
        const QStringList cells{
            LampCatalogue()[std::size_t(lamp.model)].text(),
            efficacies[lamp.efficacy],
            NumberToText(lamp.flux),
            FormatFixed(lamp.eav, 2, locale).value_or(NumberToText(lamp.eav)),
            lamp.lpd.text(),
        };
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            lampTable->setItem(int(i), c, item);
        }
        if (chosen && *chosen == std::pair{lamp.model, lamp.efficacy})
            lampTable->selectRow(int(i));
    }
    lampTable->setEnabled(!lamps.empty());
    applyLampButton->setEnabled(!lampTable->selectedItems().isEmpty());
}

void DesignAssistant::applySpacing()
{
    if (!applySpacingButton->isEnabled())
        return;
    emit spacingApplied(NumberToText(roundDownToHalfMetre(spacingChoice->value())));
    refresh();
}

void DesignAssistant::applyLamp()
{
    const int row = lampTable->currentRow();
    if (row < 0 || std::size_t(row) >= lamps.size() || lampTable->selectedItems().isEmpty())
        return;
    const LampOption lamp = lamps[std::size_t(row)];
    emit lampApplied(lamp.model, lamp.efficacy);
    refresh();
}

} // namespace vantorel
