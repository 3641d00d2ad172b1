#pragma once
// A design: the text of every field of the two calculation tabs, exactly as
// the window shows it. The fields are the whole state of a design, so a
// design written out and read back shows the same window.

#include "core/lighting/lightingcalc.h"
#include "core/report/projectdetails.h"
#include "core/sizing/sizing.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

namespace vantorel {

struct LightingReportFields;

// Tab "照明计算".
struct LightingDesign {
    QString roadType;             // Combo4
    QString roadSurface;          // Combo5
    QString roadWidth;            // Text18 [m]
    QString arrangement;          // Combo6
    QString poleSpacing;          // Text30 [m]
    QString poleHeight;           // Text35 [m]
    QString armLength;            // Text19 [m]
    QString kerbDistance;         // Text20 [m]
    QString lampTilt;             // Text21
    QString lampModel;            // Combo7
    QString ratedPower;           // Text23 [W]
    QString workingVoltage;       // Text22 [V]
    QString luminousFlux;         // Text24 [lm]
    QString utilizationFactor;    // Text25
    QString efficacy;             // Combo8 [lm/W]
    QString maintenanceFactor;    // Combo9
    QString pickedIlluminance;    // Text28 (hidden)
    QString standardIlluminance;  // Text27
    QString pickedPowerDensity;   // Text34 [W/m2]
    QString standardPowerDensity; // Text32 [W/m2]
    QString averageIlluminance;   // Text26, result
    QString illuminanceRemark;    // Text29, result
    QString powerDensity;         // Text31, result [W/m2]
    QString powerDensityRemark;   // Text33, result
    // The point-by-point grid (core/design/designgrid.h); no control shows
    // these yet, the tab keeps them as a design gives them.
    QString lanes;              // 车道数; empty: W ÷ 3.5 m, halves up, at least 1
    QString photometryC0Across; // "1": the file's C = 0° points across the road; "0" or empty: along
    QString photometryScale;    // "lamp": scaled to 总光通量 (Text24); "file" or empty: as tested
    // The maker's photometric file, kept whole in the design file under
    // "photometry" (not a row of the table): its name and its text.
    QString photometryFileName;
    QString photometryText;

    bool operator==(const LightingDesign &) const = default;
};

// Tab "照明设备计算".
struct SizingDesign {
    QString lampPower;         // Text1 [W]
    QString lampVoltage;       // Text2 [V]
    QString lightingHours;     // Text3 [h/day]
    QString sunHours;          // Text4 [h/day]
    QString rainyDays;         // Text5 [d]
    QString daysBetweenSpells; // Text6 [d]
    QString longitudeFromDeg;  // Text9
    QString longitudeFromMin;  // Text10
    QString longitudeToDeg;    // Text11
    QString longitudeToMin;    // Text12
    QString latitudeFromDeg;   // Text13
    QString latitudeFromMin;   // Text14
    QString latitudeToDeg;     // Text15
    QString latitudeToMin;     // Text16
    QString city;              // picked in 选择城市, as the city table names it; empty: none
    QString sunBasis;          // its sun figure, "最差月" or "年平均"
    // Typed in 逐月日照: each month's mean daily peak sun hours on the
    // horizontal, January first [h/d]; all empty: the picked city's.
    QString monthlySunHours1, monthlySunHours2, monthlySunHours3, monthlySunHours4, monthlySunHours5,
        monthlySunHours6, monthlySunHours7, monthlySunHours8, monthlySunHours9, monthlySunHours10,
        monthlySunHours11, monthlySunHours12;
    QString modulePower;     // Text7, result [Wp]
    QString batteryCapacity; // Text8, result [Ah]
    QString equipmentHint;   // Text17, result
    QString batteryType;     // batteryType: "胶体蓄电池" (also when empty) or "磷酸铁锂"
    QString dimmingHours1;   // dimmingHours1 [h]; the schedule's steps, all empty: H at 100 %
    QString dimmingPercent1; // dimmingPercent1 [%]
    QString dimmingHours2;   // dimmingHours2 [h]
    QString dimmingPercent2; // dimmingPercent2 [%]
    QString dimmingHours3;   // dimmingHours3 [h]
    QString dimmingPercent3; // dimmingPercent3 [%]
    QString dimmingHours4;   // dimmingHours4 [h]
    QString dimmingPercent4; // dimmingPercent4 [%]
    QString catalogueParts;  // catalogueParts: "选用" shows the catalogue parts; "不选用" or empty: not

    bool operator==(const SizingDesign &) const = default;
};

struct Design {
    LightingDesign lighting;
    SizingDesign sizing;
    ProjectDetails project; // 设计 → 工程信息…

    bool operator==(const Design &) const = default;
};

// One field of a tab, the only place where its parts meet: the key it is
// kept under in a design file, the control that shows it (its designer
// name), where its text lives in the design, and what the calculation and
// the report read it as. The window, the design file, the recovery file and
// the command line all go through these tables.
// How a calculation or a report reads a field: not as a number, as a number
// (the calculation, and the report with it), or as a number in the report
// only.
enum class NumberUse { None, Calculation, ReportOnly };

template <typename Section, typename Inputs, typename ReportInputs>
struct FieldBinding {
    const char *key; // in the design file
    // Designer name of the control; none for what the tab keeps itself (the
    // city picked in 选择城市, which no text field shows).
    const char *field;
    const char *label;                       // the field's name in messages, UTF-8
    QString Section::*text;                  // in the design
    QString Inputs::*input = nullptr;        // what the calculation (and the report) reads it as
    QString ReportInputs::*report = nullptr; // what only the report reads it as
    bool printed = false;                    // among what the command line prints of a calculation
    NumberUse number = NumberUse::None;      // how it is read as a number
    const char *symbol = "";                 // in the formulas, UTF-8: "W", "Φ"; empty: none
    const char *unit = "";                   // UTF-8: "m", "lm/W"; empty: none
};

using LightingBinding = FieldBinding<LightingDesign, LightingFields, LightingReportFields>;
using SizingBinding = FieldBinding<SizingDesign, SizingFields, SizingFields>;

// A project detail: no calculation or report field beyond the project itself.
using ProjectBinding = FieldBinding<ProjectDetails, ProjectDetails, ProjectDetails>;

using LightingBindings = std::span<const LightingBinding>;
using SizingBindings = std::span<const SizingBinding>;
using ProjectBindings = std::span<const ProjectBinding>;

// Every field of the two tabs, in the order the design file lists them.
LightingBindings lightingBindings();
SizingBindings sizingBindings();
// The project details of 工程信息, keyed under "project"; `field` is the
// control's objectName in that window.
ProjectBindings projectBindings();

// "道路宽度 (lighting.roadWidth)": a field as messages name it, from its
// section and key; the bare path when no field has that key.
QString fieldName(const QString &section, const QString &key);

// The fields as the calculations and the reports take them.
LightingFields lightingFields(const LightingDesign &lighting);
LightingReportFields lightingReportFields(const LightingDesign &lighting);
SizingFields sizingFields(const SizingDesign &sizing);

// A field a calculation or a report reads as a number whose text is not one:
// not empty (an empty field reads as 0) and not a whole plain number with
// blanks around it at most. Nothing is computed or written then.
struct NotANumber {
    QString key;   // "lighting.utilizationFactor"
    QString field; // the control's designer name
    QString label; // "利用系数"
    QString text;  // as typed
};

enum class NumberCheck { Calculation, Report };

// The first such field, in the order of the table.
std::optional<NotANumber> firstNotANumber(const LightingDesign &lighting, NumberCheck check);
std::optional<NotANumber> firstNotANumber(const SizingDesign &sizing, NumberCheck check);

// "利用系数“0,45”不是一个数，小数点请用“.”。": the message box's text.
QString notANumberMessage(const NotANumber &field);

// The twelve typed months of a design, January first.
std::array<QString SizingDesign::*, 12> monthlySunHoursTexts();

// The equipment report's lines on the picked city: none when the design
// names no city, or a city or basis the city table does not know.
QStringList siteReportLines(const SizingDesign &sizing);

} // namespace vantorel
