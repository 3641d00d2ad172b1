#include "ui/lighting/lightingtab.h"

#include "core/design/design.h"
#include "core/design/designgrid.h"
#include "core/design/designreports.h"
#include "core/lighting/lampcatalogue.h"
#include "core/lighting/lightingcalc.h"
#include "core/lighting/roadlists.h"
#include "core/numbers/conversions.h"
#include "core/report/lightingreport.h"
#include "core/report/reportblocks.h"
#include "ui/app/assetpaths.h"
#include "ui/app/controls.h"
#include "ui/app/palette.h"
#include "ui/app/picture.h"
#include "ui/app/placement.h"
#include "ui/app/services.h"
#include "ui/chart/isoluxpicture.h"
#include "ui/grid/photometrypanel.h"
#include "ui/lighting/designassistant.h"
#include "ui/lighting/illuminancewindow.h"
#include "ui/lighting/polesketch.h"
#include "ui/lighting/powerdensitywindow.h"
#include "ui/report/reportdelivery.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace vantorel {
namespace {

using enum FieldKind;
using enum FieldFlag;

constexpr std::array roadFields{
    FieldDesign{.name = "Combo4", .kind = List, .label = u"道路类型", .tooltip = u"选择道路类型确定照明标准"},
    FieldDesign{.name = "Text28", .flags = Hidden},
    FieldDesign{.name = "Combo5", .kind = List, .label = u"路面材质", .tooltip = u"选择路面材质"},
    FieldDesign{.name = "Text18", .label = u"路面宽度", .unit = u"m", .tooltip = u"车行道宽度"},
};
constexpr FieldDesign powerDensityStandardField{
    .name = "Text34", .unit = u"W/m2", .defaultText = u"0.00", .flags = ReadOnly};

constexpr std::array arrangementFields{
    FieldDesign{.name = "Combo6", .kind = List, .label = u"布置方式", .tooltip = u"路灯布置方式"},
    FieldDesign{.name = "Text30", .label = u"灯间距", .unit = u"m", .tooltip = u"灯杆间距"},
};

constexpr std::array poleFields{
    FieldDesign{.name = "Text35", .label = u"灯杆高度(h)", .unit = u"m", .background = lightCyanBackground},
    FieldDesign{.name = "Text19", .label = u"灯臂水平长度(b)", .unit = u"m", .background = peachBackground},
    FieldDesign{.name = "Text20", .label = u"灯杆至缘石距离(a)", .unit = u"m", .background = peachBackground},
    FieldDesign{.name = "Text21", .label = u"灯具倾斜度(c)", .background = lightCyanBackground},
};

constexpr std::array lampFields{
    FieldDesign{.name = "Combo7", .kind = List, .label = u"型 号"},
    FieldDesign{.name = "Text23", .label = u"额定功率", .unit = u"W", .flags = Greyed},
    FieldDesign{.name = "Text22", .label = u"工作电压", .unit = u"V", .flags = Greyed},
    FieldDesign{.name = "Text24", .label = u"总光通量", .unit = u"lm", .flags = Greyed},
};
constexpr FieldDesign utilizationField{.name = "Text25", .label = u"利用系数", .defaultText = u"0.40"};
constexpr std::array lampListFields{
    FieldDesign{.name = "Combo8", .kind = List, .label = u"光 效", .unit = u"lm/W"},
    FieldDesign{.name = "Combo9", .kind = List, .label = u"维护系数"},
};

constexpr std::array illuminanceFields{
    FieldDesign{.name = "Text26", .label = u"计算值", .unit = u"lx"},
    FieldDesign{.name = "Text27", .label = u"标准值", .unit = u"lx", .defaultText = u"0.00", .flags = Greyed},
    FieldDesign{.name = "Text29", .flags = Remark},
};
constexpr std::array powerDensityFields{
    FieldDesign{.name = "Text31", .label = u"计算值", .unit = u"W/m2"},
    FieldDesign{.name = "Text32", .label = u"标准值", .unit = u"W/m2", .defaultText = u"0.00", .flags = Greyed},
    FieldDesign{.name = "Text33", .flags = Remark},
};

constexpr QSize arrangementPictureSize{180, 120};

// Shows the one standard window `held`, building it when none is open; an
// open one stays as it is. A value picked there goes to `picked`.
template <typename Window, typename Picked>
void showStandardWindow(QPointer<Window> &held, QWidget *parent, QObject *context, Picked picked)
{
    if (!held) {
        held = new Window(parent);
        QObject::connect(held, &StandardWindow::valuePicked, context, picked);
        placeBeside(held, parent);
    }
    held->show();
}

} // namespace

LightingTab::LightingTab(const QLocale &locale, Services &services, QWidget *parent)
    : QWidget(parent), locale(locale), services(services)
{
    buildLayout();
    connectHandlers();
    fields.emplace(this, lightingBindings());
    fields->watch(this, [this] { emit edited(); });
    connectPhotometry();
}

LightingDesign LightingTab::design() const
{
    LightingDesign design = fields->read();
    // What no control of the tab shows (the photometric file and the grid's
    // settings) is kept here, as the last design shown or the user's last
    // choice gave it.
    for (const LightingBinding &binding : lightingBindings()) {
        if (!binding.field)
            design.*binding.text = kept.*binding.text;
    }
    design.photometryFileName = kept.photometryFileName;
    design.photometryText = kept.photometryText;
    return design;
}

// Shown without any choice handler running: a handler would change other
// fields (the lamp model, for one, empties the efficacy and the flux).
void LightingTab::showDesign(const LightingDesign &design)
{
    fields->show(design);
    kept = design;
    pickedIlluminance = design.pickedIlluminance;
    // The spin stands at the utilization factor in hundredths, so its next
    // step goes on from the opened value; the step itself writes no field.
    {
        const QSignalBlocker blocker(UpDown1);
        UpDown1->setValue(std::clamp(int(std::lround(ParseNumber(design.utilizationFactor) * 100)), 0, 100));
    }
    // The diagram belongs to the arrangement shown; it is no field.
    showArrangementPicture();
    photometry->showDesign(this->design());
}

int LightingTab::addedHeight() const
{
    return photometry->sizeHint().height() + layout()->spacing();
}

void LightingTab::buildLayout()
{
    // The two columns of frames, and under them, across the tab, the
    // photometric file and its grid.
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 6);
    page->setSpacing(4);
    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(10);
    page->addLayout(columns);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    left->setSpacing(4);
    right->setSpacing(4);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);

    QGridLayout *grid = nullptr;

    // 1、工程信息
    QGroupBox *frame4 = makeFrame("Frame4", QStringLiteral("1、工程信息"), this, &grid);
    int row = addFieldRows(grid, 0, roadFields, frame4).bind(Combo4, Text28, Combo5, Text18);
    Command10 = new QPushButton(QStringLiteral("─→"), frame4);
    Command10->setObjectName(QStringLiteral("Command10"));
    Command10->setToolTip(QStringLiteral("确定照明功率密度标准值"));
    Command10->setFixedWidth(36);
    Text34 = makeTextField(powerDensityStandardField, frame4);
    QLabel *densityLabel = makeBuddyLabel(QStringLiteral("道路照明功率密度值"), Text34, frame4);
    Command10->setAccessibleName(densityLabel->text());
    auto *densityRow = new QHBoxLayout;
    densityRow->setSpacing(4);
    densityRow->addWidget(Command10);
    densityRow->addWidget(Text34, 1);
    grid->addWidget(densityLabel, row, 0);
    grid->addLayout(densityRow, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("W/m2"), frame4), row, 2);
    grid->setColumnStretch(1, 1);
    left->addWidget(frame4);

    // 2、灯具布置
    QGroupBox *frame5 = makeFrame("Frame5", QStringLiteral("2、灯具布置"), this, &grid);
    row = addFieldRows(grid, 0, arrangementFields, frame5).bind(Combo6, Text30);
    // The assistant's button takes the free room under the spacing.
    assistantButton = new QPushButton(QStringLiteral("设计助手"), frame5);
    assistantButton->setObjectName(QStringLiteral("AssistantButton"));
    assistantButton->setToolTip(QStringLiteral("求满足照度和功率密度标准的灯间距与灯具"));
    grid->addWidget(assistantButton, row, 1, Qt::AlignLeft | Qt::AlignTop);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    auto *pictures = new QWidget(frame5);
    pictures->setFixedSize(arrangementPictureSize);
    // Image1..Image4 show the arrangement table's pictures, row by row.
    std::array<Picture *, 4> images{};
    Q_ASSERT(arrangements().size() == images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QString picture = QString::fromLatin1(arrangements()[i].picture);
        images[i] = new Picture(picturePath(picture), pictures);
        images[i]->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        images[i]->setProperty("picture", picture);
        images[i]->setGeometry(QRect(QPoint(0, 0), arrangementPictureSize));
    }
    Image1 = images[0];
    Image2 = images[1];
    Image3 = images[2];
    Image4 = images[3];
    grid->addWidget(pictures, 0, 3, row + 1, 1, Qt::AlignRight | Qt::AlignVCenter);
    left->addWidget(frame5);

    // 3、灯杆与灯具设置
    QGroupBox *frame6 = makeFrame("Frame6", QStringLiteral("3、灯杆与灯具设置"), this, &grid);
    row = addFieldRows(grid, 0, poleFields, frame6).bind(Text35, Text19, Text20, Text21);
    grid->setColumnStretch(1, 1);
    grid->addWidget(new PoleSketch(frame6), 0, 3, row, 1, Qt::AlignCenter);
    left->addWidget(frame6);
    left->addStretch(1);

    // 3、灯具选择
    QGroupBox *frame7 = makeFrame("Frame7", QStringLiteral("3、灯具选择"), this, &grid);
    row = addFieldRows(grid, 0, lampFields, frame7).bind(Combo7, Text23, Text22, Text24);
    Text25 = makeTextField(utilizationField, frame7);
    UpDown1 = new UpDown(frame7);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(0, 100);
    UpDown1->setValue(40); // in step with the design text "0.40"
    UpDown1->setAccessibleName(QStringLiteral("利用系数"));
    auto *utilizationRow = new QHBoxLayout;
    utilizationRow->setSpacing(2);
    utilizationRow->addWidget(Text25, 1);
    utilizationRow->addWidget(UpDown1);
    grid->addWidget(makeBuddyLabel(QStringLiteral("利用系数"), Text25, frame7), row, 0);
    grid->addLayout(utilizationRow, row, 1);
    addFieldRows(grid, row + 1, lampListFields, frame7).bind(Combo8, Combo9);
    grid->setColumnStretch(1, 1);
    right->addWidget(frame7);

    // 4、平均照度 and 5、照明功率密度值
    QGroupBox *frame8 = makeFrame("Frame8", QStringLiteral("4、平均照度"), this, &grid);
    addFieldRows(grid, 0, illuminanceFields, frame8).bind(Text26, Text27, Text29);
    grid->setColumnStretch(1, 1);
    right->addWidget(frame8);
    QGroupBox *frame10 = makeFrame("Frame10", QStringLiteral("5、照明功率密度值"), this, &grid);
    addFieldRows(grid, 0, powerDensityFields, frame10).bind(Text31, Text32, Text33);
    grid->setColumnStretch(1, 1);
    right->addWidget(frame10);
    right->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    const std::array<std::pair<QPushButton **, const char16_t *>, 3> buttonCaptions{
        {{&Command7, u"计 算"}, {&Command8, u"WORD计算书"}, {&Command9, u"退 出"}}};
    int number = 7;
    for (const auto &[member, caption] : buttonCaptions) {
        *member = new QPushButton(QString::fromUtf16(caption), this);
        (*member)->setObjectName(QStringLiteral("Command%1").arg(number++));
        (*member)->setMinimumHeight(30);
        buttons->addWidget(*member);
    }
    right->addLayout(buttons);

    // Last in the tab order, as on the page.
    photometry = new PhotometryPanel(locale, services, this);
    photometry->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    page->addWidget(photometry);

    // The maintenance factors come with the window's design.
    Combo9->addItems(maintenanceFactorItems());
    Combo9->setCurrentIndex(-1);
}

void LightingTab::connectHandlers()
{
    connect(Combo4, &ChoiceList::chosen, this, &LightingTab::roadTypeChosen);
    connect(Combo5, &ChoiceList::chosen, this, &LightingTab::surfaceChosen);
    connect(Combo6, &ChoiceList::chosen, this, &LightingTab::arrangementChosen);
    connect(Combo7, &ChoiceList::chosen, this, &LightingTab::modelChosen);
    connect(Combo8, &ChoiceList::chosen, this, &LightingTab::efficacyChosen);
    connect(UpDown1, &UpDown::changed, this, &LightingTab::spinChanged);
    connect(Command7, &QPushButton::clicked, this, &LightingTab::calculateLighting);
    connect(Command8, &QPushButton::clicked, this, &LightingTab::writeLightingReport);
    connect(Command10, &QPushButton::clicked, this, &LightingTab::showPowerDensityStandards);
    connect(assistantButton, &QPushButton::clicked, this, &LightingTab::showDesignAssistant);
}

void LightingTab::loadLists()
{
    Combo4->addItems(itemTexts(roadTypes()));
    Combo5->addItems(itemTexts(roadSurfaces()));
    Combo6->addItems(itemTexts(arrangements()));
    Combo4->setCurrentIndex(-1);
    Combo5->setCurrentIndex(-1);

    Combo6->setEnabled(true);
    Combo6->choose(Combo6->findText(startupChoices.arrangement.toString()));

    for (const LampModel &model : LampCatalogue())
        Combo7->addItem(model.text());
    Combo7->setEnabled(true);
    Combo7->choose(Combo7->findText(startupChoices.lampModel.toString()));

    Combo8->addItems(efficacyItems());
    Combo8->setEnabled(true);
    Combo8->choose(Combo8->findText(startupChoices.efficacy.toString()));

    Combo9->setEnabled(true);
    Combo9->setCurrentIndex(Combo9->findText(startupChoices.maintenanceFactor.toString()));
}

void LightingTab::modelChosen()
{
    const int index = findLampModel(Combo7->currentText());
    if (index < 0)
        return; // typed text that names no model
    const LampModel &model = LampCatalogue()[std::size_t(index)];
    const QString voltage = QString::number(model.voltage);
    const QString power = QString::number(model.power);
    Text22->setText(voltage);
    Text23->setText(power);
    emit lampChosen(power, voltage);
    // The previous lamp's efficacy and flux no longer apply.
    Combo8->setCurrentIndex(-1);
    Combo8->setEditText(QString());
    Text24->clear();
}

void LightingTab::efficacyChosen()
{
    const QString efficacy = Combo8->currentText();
    if (!efficacyItems().contains(efficacy))
        return;
    const std::optional<double> power = StrictNumber(Text23->text());
    const std::optional<double> lumensPerWatt = StrictNumber(efficacy);
    if (power && lumensPerWatt)
        Text24->setText(NumberToText(*power * *lumensPerWatt)); // flux [lm] = P [W] × η [lm/W]
}

void LightingTab::spinChanged(int position)
{
    // The position stands for the utilization factor in hundredths, written
    // with a decimal point whatever the regional format: the calculation
    // reads the field with one, and a decimal comma would be refused.
    if (const std::optional<QString> text = FormatFixed(position / 10.0 / 10.0, 2, QLocale::c()))
        Text25->setText(*text);
}

void LightingTab::arrangementChosen()
{
    showArrangementPicture();
}

void LightingTab::showArrangementPicture()
{
    // The picture built from the chosen text's own row is the one shown.
    const Arrangement *chosen = findArrangement(Combo6->currentText());
    if (!chosen)
        return;
    const std::array<Picture *, 4> images{Image1, Image2, Image3, Image4};
    for (std::size_t i = 0; i < images.size(); ++i)
        images[i]->setVisible(&arrangements()[i] == chosen);
}

void LightingTab::roadTypeChosen()
{
    // Every class opens the same table; the user picks the class's value there.
    if (findRoadType(Combo4->currentText()))
        showIlluminanceStandards();
}

void LightingTab::surfaceChosen()
{
    // Standard Eav [lx] = picked value × surface factor; nothing picked or a
    // text that is not a number leaves the standard as it is.
    if (const std::optional<QString> standard = standardIlluminanceText(Combo5->currentText(),
                                                                        pickedIlluminance))
        Text27->setText(*standard);
}

LightingFields LightingTab::calculationFields() const
{
    return lightingFields(design());
}

void LightingTab::pickIlluminance(const QString &lux)
{
    pickedIlluminance = lux;
    Text28->setText(lux);
}

// A field read as a number that does not hold one stops the press before
// anything is computed or written: the message names it, and it gets the
// focus to be typed over.
bool LightingTab::refuseNotANumber(NumberCheck check)
{
    const std::optional<NotANumber> field = firstNotANumber(design(), check);
    if (field)
        vantorel::refuseNotANumber(*field, fields->control(field->field), services, this);
    return field.has_value();
}

void LightingTab::calculateLighting()
{
    if (refuseNotANumber(NumberCheck::Calculation))
        return;
    const LightingOutcome outcome = computeLighting(calculationFields(), LightingMode::Screen);

    // Eav stays shown when only the power density fails.
    if (outcome.eav)
        Text26->setText(NumberToText(*outcome.eav));
    if (outcome.failed) {
        services.showMessage(this, lightingNoParametersMessage());
        Text29->clear();
        return;
    }
    Text31->setText(outcome.lpd->text());

    const LightingRemarks remarks = lightingRemarks(calculationFields(), *outcome.eav, *outcome.lpd,
                                                    Text27->text(), Text32->text());
    Text29->setText(remarks.illuminance);
    Text33->setText(remarks.powerDensity);
}

// "设计助手": one window, reading these fields; what it hands back is
// written here as the user would: the spacing typed, the lamp picked from
// both lists (so the handlers run and the sizing tab follows).
void LightingTab::showDesignAssistant()
{
    if (!assistant) {
        assistant = new DesignAssistant(
            [this] {
                return AssistantFields{calculationFields(), Text27->text(), Text32->text()};
            },
            locale, window(), [this] { return gridSpacingAnswer(design()); });
        connect(assistant, &DesignAssistant::spacingApplied, Text30, &QLineEdit::setText);
        connect(assistant, &DesignAssistant::lampApplied, this, [this](int model, int efficacy) {
            Combo7->choose(model);
            Combo8->choose(efficacy);
        });
        placeBeside(assistant, window());
        // The answers follow the fields while the window is open.
        connect(this, &LightingTab::edited, assistant, [this] {
            if (assistant->isVisible())
                assistant->refresh();
        });
    }
    assistant->refresh();
    assistant->show();
    assistant->raise();
    assistant->activateWindow();
}

// The photometric file and the grid's settings are design fields no control
// of the tab shows: the tab keeps them and says it was edited, so the design
// is marked changed and an open grid window follows.
void LightingTab::connectPhotometry()
{
    const auto keep = [this](QString LightingDesign::*member) {
        return [this, member](const QString &value) {
            if (kept.*member == value)
                return;
            kept.*member = value;
            emit edited();
        };
    };
    connect(photometry, &PhotometryPanel::fileLoaded, this, [this](const QString &name, const QString &text) {
        kept.photometryFileName = name;
        kept.photometryText = text;
        emit edited();
    });
    connect(photometry, &PhotometryPanel::fileRemoved, this, [this] {
        kept.photometryFileName.clear();
        kept.photometryText.clear();
        emit edited();
    });
    connect(photometry, &PhotometryPanel::lanesChosen, this, keep(&LightingDesign::lanes));
    connect(photometry, &PhotometryPanel::c0AcrossChosen, this, keep(&LightingDesign::photometryC0Across));
    connect(photometry, &PhotometryPanel::scaleChosen, this, keep(&LightingDesign::photometryScale));
    // Written as the user would type it; the spin follows.
    connect(photometry, &PhotometryPanel::utilizationTaken, this, [this](const QString &text) {
        Text25->setText(text);
        const QSignalBlocker blocker(UpDown1);
        UpDown1->setValue(std::clamp(int(std::lround(ParseNumber(text) * 100)), 0, 100));
    });
    connect(this, &LightingTab::edited, photometry, [this] { photometry->showDesign(design()); });
}

// The standard windows stay in front of the main window and close with it.
void LightingTab::showIlluminanceStandards()
{
    showStandardWindow(form12, window(), this, [this](const QString &lux) { pickIlluminance(lux); });
}

void LightingTab::showPowerDensityStandards()
{
    showStandardWindow(form11, window(), this, [this](const QString &density) {
        Text34->setText(density);
        Text32->setText(density);
    });
}

// "WORD计算书": the lighting report from the fields as they stand, written
// into a new document of its own and opened; it changes nothing here.
void LightingTab::writeLightingReport()
{
    if (refuseNotANumber(NumberCheck::Report))
        return;
    const LightingDesign current = design();
    deliverReport(
        designLightingReport(current, project, reportDateText(services.today()), drawnGridReport(current)),
        lightingReportTitle(), services, this);
}

} // namespace vantorel
