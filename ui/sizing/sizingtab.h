#pragma once
// Tab 1 "照明设备计算": the site's design data, the module and battery
// results with the equipment hint, and their buttons.
//
// Field map (designer name, role):
//   Text2   out  lamp working voltage V [V], from the lamp model
//   Text1   out  lamp rated power W [W], from the lamp model
//   Text3   in   lighting hours per day H
//   Text4   in   peak sun hours per day h
//   Text5   in   consecutive rainy days d
//   Text6   in   days between rainy spells T
//   Text9/Text10, Text11/Text12   in  longitude from/to [° ′] (read by nothing)
//   Text13/Text14, Text15/Text16  in  latitude from/to [° ′]
//   Text7   out  module power [Wp]
//   Text8   out  battery capacity [Ah]
//   Text17  out  equipment hint
//   MonthlySunButton "逐月日照…": opens MonthlySunWindow, whose twelve fields
//                (MonthlySunHours1 … 12) belong to this tab's design
//   CityFrame    the city list: a pick fills Text4 and Text9 … Text16; the
//                pick (city, basis) is part of the design until one of those
//                is typed over or the tab is cleared
//   batteryType                   in  battery chemistry (胶体蓄电池, 磷酸铁锂)
//   dimmingHours1..4              in  dimming steps' hours [h]; all empty: H at 100 %
//   dimmingPercent1..4            in  dimming steps' share of the rated power [%]
//   catalogueParts                in  whether the hint and the report add the 选用 lines

#include "core/design/design.h"
#include "core/sites/citydata.h"
#include "ui/design/boundfields.h"

#include <QLocale>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

class QBoxLayout;
class QLayout;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vantorel {

class CityPicker;
class MonthlySunWindow;
class Services;

class SizingTab : public QWidget
{
    Q_OBJECT

public:
    // `services` must outlive the tab.
    SizingTab(const QLocale &locale, Services &services, QWidget *parent = nullptr);

    // The lamp model chosen on the lighting tab.
    void setLamp(const QString &power, const QString &voltage);

    QPushButton *exitButton() const { return Command5; }

    // The tab's fields as a design, and a design shown in them, both by the
    // field table.
    SizingDesign design() const;
    void showDesign(const SizingDesign &design);
    // The project details the report prints, as the design has them.
    void setProject(const ProjectDetails &details) { project = details; }

signals:
    // A field's text changed, by the user or by the program.
    void edited();

    // "资料查询": the reference library's catalogue is wanted.
    void referenceRequested();

private:
    void buildLayout();
    QLayout *buildChoiceLists(QWidget *frame);
    void buildSchedule(QBoxLayout *column);
    void connectHandlers();

    // The design fields the calculation and the report read.
    SizingFields sizingFields() const;

    bool refuseNotANumber(NumberCheck check);
    bool refuseChoices();
    void calculateSizing();
    void clearSizing();
    void writeEquipmentReport();

    void showMonthlySun();
    void refreshMonthlySun();

    void fillSite(int city, SunBasis basis);
    void forgetSite();

    QLocale locale;
    Services &services;
    ProjectDetails project;

    QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
        *Text13, *Text14, *Text15, *Text16;
    QPlainTextEdit *Text17;
    QComboBox *batteryType;
    std::array<QLineEdit *, dimmingStepCount> dimmingHours;
    std::array<QLineEdit *, dimmingStepCount> dimmingPercent;
    QComboBox *catalogueParts;
    QPushButton *Command1, *Command2, *Command3, *Command5, *Command6;
    QPushButton *monthlySunButton;
    CityPicker *cityPicker;
    MonthlySunWindow *monthlySunWindow;
    bool monthlySunPlaced = false;
    std::optional<BoundFields<SizingDesign, SizingBindings>> fields;

    // The city picked, while the values it wrote stand untouched.
    struct PickedSite {
        int city; // in cityTable()
        SunBasis basis;
    };
    std::optional<PickedSite> pickedSite;
    bool fillingSite = false; // the pick itself is writing the fields
};

} // namespace vantorel
