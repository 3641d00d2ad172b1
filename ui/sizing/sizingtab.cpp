#include "ui/sizing/sizingtab.h"

#include "core/design/design.h"
#include "core/design/designreports.h"
#include "core/design/monthlystudy.h"
#include "core/report/equipmentreport.h"
#include "core/report/reportblocks.h"
#include "core/sizing/sizing.h"
#include "ui/app/controls.h"
#include "ui/app/placement.h"
#include "ui/app/services.h"
#include "ui/chart/monthlychart.h"
#include "ui/report/reportdelivery.h"
#include "ui/sizing/citypicker.h"
#include "ui/sizing/monthlysunwindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace vantorel {
namespace {

using enum FieldFlag;

constexpr std::array designFields{
    FieldDesign{.name = "Text2", .label = u"光源工作电压", .unit = u"V", .flags = Greyed},
    FieldDesign{.name = "Text1", .label = u"光源额定功率", .unit = u"W", .flags = Greyed},
    FieldDesign{.name = "Text3",
                .label = u"平均工作小时",
                .unit = u"H",
                .tooltip = u"路灯平均每天照明小时数",
                .background = peachBackground},
    FieldDesign{.name = "Text4",
                .label = u"平均日照时数",
                .unit = u"h",
                .tooltip = u"地区峰值日照时数(平均每天日照时数)",
                .background = peachBackground},
    FieldDesign{.name = "Text5",
                .label = u"连续阴雨天数",
                .unit = u"d",
                .tooltip = u"连续的阴天或雨天数",
                .background = lightCyanBackground},
    FieldDesign{.name = "Text6",
                .label = u"阴雨天间隔时长(天)",
                .unit = u"T",
                .tooltip = u"两个连续的阴雨天间隔天数",
                .background = lightCyanBackground},
};

// One bound of the site: label, degree field, minute field.
struct CoordinateBound {
    const char16_t *label;
    FieldDesign degrees;
    FieldDesign minutes;
};
constexpr std::array coordinateBounds{
    CoordinateBound{u"经 度",
                    {.name = "Text9", .tooltip = u"地区经度", .background = oliveBackground},
                    {.name = "Text10", .background = lightYellowBackground}},
    CoordinateBound{u"至",
                    {.name = "Text11", .background = oliveBackground},
                    {.name = "Text12", .background = lightYellowBackground}},
    CoordinateBound{u"纬 度",
                    {.name = "Text13", .tooltip = u"地区纬度", .background = oliveBackground},
                    {.name = "Text14", .background = lightYellowBackground}},
    CoordinateBound{u"至",
                    {.name = "Text15", .background = oliveBackground},
                    {.name = "Text16", .background = lightYellowBackground}},
};

constexpr std::array resultFields{
    FieldDesign{.name = "Text7", .label = u"太阳能组件功率", .unit = u"Wp", .flags = LeftAligned},
    FieldDesign{.name = "Text8", .label = u"蓄电池组件容量", .unit = u"Ah", .flags = LeftAligned},
};

} // namespace

SizingTab::SizingTab(const QLocale &locale, Services &services, QWidget *parent)
    : QWidget(parent), locale(locale), services(services)
{
    buildLayout();
    connectHandlers();
    fields.emplace(this, sizingBindings());
    fields->watch(this, [this] { emit edited(); });
}

// The picked city has no text field: the field table leaves it to the tab.
SizingDesign SizingTab::design() const
{
    SizingDesign design = fields->read();
    if (pickedSite) {
        design.city = cityTable()[std::size_t(pickedSite->city)].city;
        design.sunBasis = sunBasisName(pickedSite->basis);
    }
    return design;
}

void SizingTab::showDesign(const SizingDesign &design)
{
    fields->show(design);
    forgetSite();
    const std::optional<int> city = cityNamed(cityTable(), design.city);
    const std::optional<SunBasis> basis = sunBasisNamed(design.sunBasis);
    if (city && basis) {
        pickedSite = PickedSite{*city, *basis};
        cityPicker->showPick(*city, *basis);
        emit edited();
    }
}

void SizingTab::buildLayout()
{
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(8, 8, 8, 8);
    columns->setSpacing(10);
    auto *left = new QVBoxLayout;
    columns->addLayout(left, 1);

    QGridLayout *grid = nullptr;

    // 1、设计参数
    QGroupBox *frame1 = makeFrame("Frame1", QStringLiteral("1、设计参数"), this, &grid);
    addFieldRows(grid, 0, designFields, frame1).bind(Text2, Text1, Text3, Text4, Text5, Text6);
    grid->setColumnStretch(1, 1);
    left->addWidget(frame1);

    // 2、当地经纬度
    QGroupBox *frame3 = makeFrame("Frame3", QStringLiteral("2、当地经纬度 "), this, &grid);
    std::vector<QLineEdit *> coordinates; // degrees, minutes, bound by bound
    int row = 0;
    for (const CoordinateBound &bound : coordinateBounds) {
        QLineEdit *degrees = makeTextField(bound.degrees, frame3);
        QLineEdit *minutes = makeTextField(bound.minutes, frame3);
        coordinates.insert(coordinates.end(), {degrees, minutes});
        const QString label = QString::fromUtf16(bound.label);
        grid->addWidget(makeBuddyLabel(label, degrees, frame3), row, 0);
        minutes->setAccessibleName(label + QStringLiteral(" ′"));
        grid->addWidget(degrees, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("°"), frame3), row, 2);
        grid->addWidget(minutes, row, 3);
        grid->addWidget(new QLabel(QStringLiteral("′"), frame3), row, 4);
        ++row;
    }
    Text9 = coordinates[0];
    Text10 = coordinates[1];
    Text11 = coordinates[2];
    Text12 = coordinates[3];
    Text13 = coordinates[4];
    Text14 = coordinates[5];
    Text15 = coordinates[6];
    Text16 = coordinates[7];
    auto *note = new QLabel(QStringLiteral("以度分秒输入 "), frame3);
    note->setObjectName(QStringLiteral("Label25"));
    grid->addWidget(note, row, 0, 1, 5, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    left->addWidget(frame3);
    cityPicker = new CityPicker(this);
    left->addWidget(cityPicker);
    buildSchedule(left);
    left->addStretch(1);

    // 3、组件计算
    QGroupBox *frame2 = makeFrame("Frame2", QStringLiteral("3、组件计算"), this, &grid);
    row = addFieldRows(grid, 0, resultFields, frame2).bind(Text7, Text8);
    auto *hintHeading = new QLabel(QStringLiteral(" 组 件 提 示"), frame2);
    hintHeading->setObjectName(QStringLiteral("Label19"));
    QFont underlined = hintHeading->font();
    underlined.setUnderline(true);
    hintHeading->setFont(underlined);
    grid->addWidget(hintHeading, row++, 0, 1, 3);
    Text17 = new QPlainTextEdit(frame2);
    Text17->setTabChangesFocus(true); // Tab leads on to the buttons below
    Text17->setObjectName(QStringLiteral("Text17"));
    Text17->setAccessibleName(QStringLiteral("组件提示"));
    hintHeading->setBuddy(Text17);
    QFont hintFont(QStringLiteral("仿宋_GB2312"));
    hintFont.setPointSizeF(12);
    Text17->setFont(hintFont);
    QPalette hintPalette = Text17->palette();
    hintPalette.setColor(QPalette::Base, hintPalette.color(QPalette::Window));
    hintPalette.setColor(QPalette::Text, Qt::blue);
    Text17->setPalette(hintPalette);
    grid->addWidget(Text17, row++, 0, 1, 3);
    grid->setRowStretch(row - 1, 1);
    grid->addLayout(buildChoiceLists(frame2), row++, 0, 1, 3);

    auto *buttons = new QGridLayout;
    buttons->setSpacing(8);
    const std::array<std::tuple<QPushButton **, const char *, const char16_t *>, 5> buttonCaptions{{
        {&Command2, "Command2", u"计   算"},
        {&Command1, "Command1", u"数据清零"},
        {&Command3, "Command3", u"WORD计算书"},
        {&Command6, "Command6", u"资料查询"},
        {&Command5, "Command5", u"退   出"},
    }};
    int index = 0;
    for (const auto &[member, name, caption] : buttonCaptions) {
        *member = new QPushButton(QString::fromUtf16(caption), frame2);
        (*member)->setObjectName(QString::fromLatin1(name));
        (*member)->setMinimumHeight(30);
        buttons->addWidget(*member, index / 3, index % 3);
        ++index;
    }
    // In the free place after 退出, so nothing else moves.
    monthlySunButton = new QPushButton(QStringLiteral("逐月日照…"), frame2);
    monthlySunButton->setObjectName(QStringLiteral("MonthlySunButton"));
    monthlySunButton->setMinimumHeight(30);
    monthlySunButton->setToolTip(QStringLiteral("全年逐月的倾斜面日照、日发电量与日需电量"));
    buttons->addWidget(monthlySunButton, index / 3, index % 3);
    grid->addLayout(buttons, row, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    columns->addWidget(frame2, 1);

    // Hidden until asked for; its twelve fields are the tab's.
    monthlySunWindow = new MonthlySunWindow(this);
}

// "逐月日照…": the window beside the main window the first time, then where
// the user left it; it follows the fields while open.
void SizingTab::showMonthlySun()
{
    // Laid out with its results before it is placed, so it is placed at its size.
    refreshMonthlySun();
    if (!monthlySunPlaced) {
        monthlySunWindow->adjustSize();
        placeBeside(monthlySunWindow, window());
        monthlySunPlaced = true;
    }
    monthlySunWindow->show();
    monthlySunWindow->raise();
    monthlySunWindow->activateWindow();
}

void SizingTab::refreshMonthlySun()
{
    std::array<QString, 12> cityFigures;
    if (pickedSite)
        cityFigures = cityTable()[std::size_t(pickedSite->city)].monthlyHorizontal;
    monthlySunWindow->showStudy(monthlyStudy(design()), cityFigures);
}

// Above the buttons, under the hint they change: the battery chemistry and
// whether catalogue parts are chosen.
QLayout *SizingTab::buildChoiceLists(QWidget *frame)
{
    batteryType = new PickList(frame);
    batteryType->setObjectName(QStringLiteral("batteryType"));
    for (const BatteryChemistry &chemistry : batteryChemistries())
        batteryType->addItem(QString::fromUtf16(chemistry.name));
    // A design written before the list leaves it empty: no item is chosen,
    // and the grey text says what the calculation takes then.
    batteryType->setPlaceholderText(QString::fromUtf16(batteryChemistries().front().name));
    batteryType->setToolTip(
        QStringLiteral("胶体蓄电池：放电深度0.75，充电效率0.85；磷酸铁锂：放电深度0.9，充电效率0.95"));
    catalogueParts = new PickList(frame);
    catalogueParts->setObjectName(QStringLiteral("catalogueParts"));
    catalogueParts->addItems({catalogueOffText(), catalogueOnText()});
    catalogueParts->setPlaceholderText(catalogueOffText());
    catalogueParts->setToolTip(QStringLiteral("按组件与蓄电池规格表选用产品，在组件提示和计算书中列出"));
    auto *lists = new QHBoxLayout;
    lists->addWidget(makeBuddyLabel(QStringLiteral("蓄电池类型"), batteryType, frame));
    lists->addWidget(batteryType, 1);
    lists->addSpacing(8);
    lists->addWidget(makeBuddyLabel(QStringLiteral("产品目录选型"), catalogueParts, frame));
    lists->addWidget(catalogueParts, 1);
    return lists;
}

// 4、分时段调光: the schedule's four steps of hours × percent, two to a row.
void SizingTab::buildSchedule(QBoxLayout *column)
{
    QGridLayout *grid = nullptr;
    QGroupBox *frame = makeFrame("ScheduleFrame", QStringLiteral("4、分时段调光"), this, &grid);
    frame->setToolTip(QStringLiteral(
        "各时段：小时数 × 额定功率的百分比，小时数之和应等于平均工作小时；不填：平均工作小时全部为100%"));
    for (int step = 0; step < dimmingStepCount; ++step) {
        const QString number = QString::number(step + 1);
        QLineEdit *hours = makeTextField({.name = "",
                                          .tooltip = u"该时段的小时数，各时段之和应等于平均工作小时",
                                          .background = peachBackground},
                                         frame);
        QLineEdit *percent = makeTextField({.name = "", .tooltip = u"该时段的功率占额定功率的百分比(0～100)"},
                                           frame);
        hours->setObjectName(QStringLiteral("dimmingHours") + number);
        percent->setObjectName(QStringLiteral("dimmingPercent") + number);
        percent->setAccessibleName(QStringLiteral("时段") + number + QStringLiteral("功率百分比"));
        dimmingHours[std::size_t(step)] = hours;
        dimmingPercent[std::size_t(step)] = percent;
        const int row = step / 2;
        const int first = step % 2 * 5;
        grid->addWidget(makeBuddyLabel(QStringLiteral("时段") + number, hours, frame), row, first);
        grid->addWidget(hours, row, first + 1);
        grid->addWidget(new QLabel(QStringLiteral("h ×"), frame), row, first + 2);
        grid->addWidget(percent, row, first + 3);
        grid->addWidget(new QLabel(QStringLiteral("%"), frame), row, first + 4);
    }
    for (int stretched : {1, 3, 6, 8})
        grid->setColumnStretch(stretched, 1);
    column->addWidget(frame);
}

void SizingTab::connectHandlers()
{
    connect(Command2, &QPushButton::clicked, this, &SizingTab::calculateSizing);
    connect(Command1, &QPushButton::clicked, this, &SizingTab::clearSizing);
    connect(Command3, &QPushButton::clicked, this, &SizingTab::writeEquipmentReport);
    connect(Command6, &QPushButton::clicked, this, &SizingTab::referenceRequested);
    connect(cityPicker, &CityPicker::sitePicked, this, &SizingTab::fillSite);
    connect(monthlySunButton, &QPushButton::clicked, this, &SizingTab::showMonthlySun);
    connect(this, &SizingTab::edited, this, [this] {
        if (monthlySunWindow->isVisible())
            refreshMonthlySun();
    });

    // A value of the pick typed over: the values are the user's, not the city's.
    for (QLineEdit *field : {Text4, Text9, Text10, Text11, Text12, Text13, Text14, Text15, Text16})
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (!fillingSite)
                forgetSite();
        });
}

// A city pick fills the peak sun hours and both bounds of the latitude and
// the longitude with the station's data, and nothing else; no calculation.
void SizingTab::fillSite(int city, SunBasis basis)
{
    const SiteFill fill = siteFill(cityTable()[std::size_t(city)], basis);
    fillingSite = true;
    Text4->setText(fill.sunHours);
    for (auto [degrees, minutes] : {std::pair{Text13, Text14}, std::pair{Text15, Text16}}) {
        degrees->setText(fill.latitude.degrees);
        minutes->setText(fill.latitude.minutes);
    }
    for (auto [degrees, minutes] : {std::pair{Text9, Text10}, std::pair{Text11, Text12}}) {
        degrees->setText(fill.longitude.degrees);
        minutes->setText(fill.longitude.minutes);
    }
    fillingSite = false;
    pickedSite = PickedSite{city, basis};
    emit edited(); // the pick is part of the design, even where no text changed
}

void SizingTab::forgetSite()
{
    if (!pickedSite)
        return;
    pickedSite.reset();
    cityPicker->clearPick();
    emit edited();
}

void SizingTab::setLamp(const QString &power, const QString &voltage)
{
    Text1->setText(power);
    Text2->setText(voltage);
}

SizingFields SizingTab::sizingFields() const
{
    return vantorel::sizingFields(design());
}

// "计   算": the range warnings as the steps raised them, then either the
// no-parameters message (no field changes) or the three results.
// A field read as a number that does not hold one stops the press before
// anything is computed or written: the message names it, and it gets the
// focus to be typed over.
bool SizingTab::refuseNotANumber(NumberCheck check)
{
    const std::optional<NotANumber> field = firstNotANumber(design(), check);
    if (field) {
        QWidget *control = fields->control(field->field);
        // A typed month is in the 逐月日照 window: shown, so that it can take the focus.
        if (control && control->window() == monthlySunWindow)
            showMonthlySun();
        vantorel::refuseNotANumber(*field, control, services, this);
    }
    return field.has_value();
}

// Choices the sizing refuses (a schedule whose hours do not add up to H)
// stop a press as a field that holds no number does: the message says why
// and the field to be typed over has the focus.
bool SizingTab::refuseChoices()
{
    const auto choices = readSizingChoices(sizingFields());
    const auto *refusal = std::get_if<ChoiceRefusal>(&choices);
    if (!refusal)
        return false;
    services.showMessage(this, refusal->message);
    if (QWidget *control = fields->control(QString::fromLatin1(refusal->field)))
        control->setFocus(Qt::OtherFocusReason);
    return true;
}

void SizingTab::calculateSizing()
{
    if (refuseNotANumber(NumberCheck::Calculation) || refuseChoices())
        return;
    const SizingOutcome outcome = sizeEquipment(sizingFields(), SizingMode::Screen, locale);
    for (const QString &message : outcome.messages)
        services.showMessage(this, message);
    if (outcome.failed) {
        services.showMessage(this, noParametersMessage());
        return;
    }
    Text7->setText(outcome.modulePowerText);
    Text8->setText(outcome.batteryCapacityText);
    Text17->setPlainText(outcome.hint);
}

// "数据清零": the design data (the dimming schedule with it) and the results,
// but not the lamp (Text1, Text2), not the second latitude bound (Text15,
// Text16) and not the two lists of choices.
void SizingTab::clearSizing()
{
    for (QLineEdit *field :
         {Text3, Text4, Text5, Text6, Text9, Text10, Text11, Text12, Text13, Text14, Text7, Text8})
        field->clear();
    // The schedule shares out the lighting hours just cleared.
    for (std::size_t step = 0; step < dimmingHours.size(); ++step) {
        dimmingHours[step]->clear();
        dimmingPercent[step]->clear();
    }
    Text17->clear();
    forgetSite();
}

// "WORD计算书": the equipment report from the same design fields, written
// into a new document of its own and opened; it changes nothing here.
void SizingTab::writeEquipmentReport()
{
    if (refuseNotANumber(NumberCheck::Report) || refuseChoices())
        return;
    const SizingDesign current = design();
    const MonthlyStudy study = monthlyStudy(current);
    const QByteArray chart = study.outcome.balance ? monthlyChartPng(*study.outcome.balance) : QByteArray();
    deliverReport(
        designEquipmentReport(current, project, reportDateText(services.today()), monthlySection(study, chart)),
        equipmentReportTitle(), services, this);
}

} // namespace vantorel
