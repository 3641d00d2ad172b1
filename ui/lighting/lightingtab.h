#pragma once
// Tab 0 "照明计算": the road, layout and luminaire inputs, the computed and
// standard illuminance and power density, and their buttons.
//
// Field map (designer name, role):
//   Combo4  in   road type; a pick opens the illuminance standard window
//   Text28  hid  standard average illuminance picked there
//   Combo5  in   road surface; a pick derives Text27 from Text28
//   Text18  in   road width W [m]
//   Text34  ro   LPD standard picked in the power-density window [W/m2]
//   Combo6  in   arrangement; a pick shows Image1..Image4
//   Text30  in   pole spacing S [m]
//   Text35  in   pole height [m]
//   Text19  in   arm length b [m]
//   Text20  in   pole-to-kerb distance a [m]
//   Text21  in   lamp tilt
//   Combo7  in   lamp model (catalogue)
//   Text23  out  rated power P [W]
//   Text22  out  working voltage [V]
//   Text24  out  total luminous flux [lm] = power × efficacy
//   Text25  in   utilization factor U, also stepped by UpDown1
//   Combo8  in   efficacy [lm/W]
//   Combo9  in   maintenance factor K
//   Text26  out  average illuminance Eav
//   Text27  out  standard average illuminance
//   Text29  out  remark on the illuminance
//   Text31  out  lighting power density LPD [W/m2]
//   Text32  out  standard LPD [W/m2]
//   Text33  out  remark on the power density
//   AssistantButton  opens "设计助手", which may write Text30 or pick Combo7/Combo8
//   PhotometryFrame  the photometric file and "逐点计算" (ui/grid/photometrypanel.h);
//                    its file and settings are kept here, with the design

#include "core/design/design.h"
#include "ui/design/boundfields.h"

#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLineEdit;
class QPushButton;

namespace vantorel {

class ChoiceList;
class RemarkField;
class DesignAssistant;
class PowerDensityStandardWindow;
class IlluminanceStandardWindow;
class Picture;
class PhotometryPanel;
class Services;
class UpDown;

class LightingTab : public QWidget
{
    Q_OBJECT

public:
    // `services` must outlive the tab.
    LightingTab(const QLocale &locale, Services &services, QWidget *parent = nullptr);

    // The main window's first loading step: fill the lists and make the
    // start-up choices, each choice running its handler.
    void loadLists();

    QPushButton *exitButton() const { return Command9; }

    // The height the tab takes beyond the window's design: the strip of the
    // photometric file under the frames.
    int addedHeight() const;

    // The tab's fields as a design, and a design shown in them without any
    // choice handler running, both by the field table.
    LightingDesign design() const;
    void showDesign(const LightingDesign &design);
    // The project details the report prints, as the design has them.
    void setProject(const ProjectDetails &details) { project = details; }

signals:
    // A field's text changed, by the user or by the program.
    void edited();

    // The lamp model choice writes power and voltage on the sizing tab too.
    void lampChosen(const QString &power, const QString &voltage);

private:
    void buildLayout();
    void connectHandlers();

    // Luminaire frame.
    void modelChosen();
    void efficacyChosen();
    void spinChanged(int position);

    // Road and layout frames.
    void arrangementChosen();
    void showArrangementPicture();
    void roadTypeChosen();
    void surfaceChosen();

    // Buttons.
    LightingFields calculationFields() const; // what the calculation and the assistant compute from
    void pickIlluminance(const QString &lux);
    bool refuseNotANumber(NumberCheck check);
    void calculateLighting();
    void showIlluminanceStandards();
    void showPowerDensityStandards();
    void showDesignAssistant();
    void writeLightingReport();
    void connectPhotometry();

    QLocale locale;
    Services &services;
    ProjectDetails project;

    ChoiceList *Combo4, *Combo5, *Combo6, *Combo7, *Combo8, *Combo9;
    QLineEdit *Text18, *Text19, *Text20, *Text21, *Text22, *Text23, *Text24, *Text25, *Text26, *Text27, *Text28,
        *Text30, *Text31, *Text32, *Text34, *Text35;
    RemarkField *Text29, *Text33;
    std::optional<BoundFields<LightingDesign, LightingBindings>> fields;
    // What design() takes from no control: the photometric file and the
    // grid's settings (and whatever else a row binds to no control).
    LightingDesign kept;

    // The standard average illuminance picked in the illuminance standard
    // window, from which a road surface derives Text27 (shown in Text28).
    QString pickedIlluminance;
    Picture *Image1, *Image2, *Image3, *Image4;
    UpDown *UpDown1;
    QPushButton *Command7, *Command8, *Command9, *Command10;
    QPushButton *assistantButton;
    PhotometryPanel *photometry;

    // At most one of each of these windows, built when first shown and
    // discarded when closed.
    QPointer<DesignAssistant> assistant;
    QPointer<PowerDensityStandardWindow> form11;
    QPointer<IlluminanceStandardWindow> form12;
};

} // namespace vantorel
