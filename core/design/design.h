#pragma once
// A design: the text of every field of the two calculation tabs, exactly as
// the window shows it. The fields are the whole state of a design, so a
// design written out and read back shows the same window.

#include <QString>

#include <array>

namespace vantorel {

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

    bool operator==(const LightingDesign &) const = default;
};

// Tab "照明设备计算".
struct SizingDesign {
    QString lampPower;          // Text1 [W]
    QString lampVoltage;        // Text2 [V]
    QString lightingHours;      // Text3 [h/day]
    QString sunHours;           // Text4 [h/day]
    QString rainyDays;          // Text5 [d]
    QString daysBetweenSpells;  // Text6 [d]
    QString longitudeFromDeg;   // Text9
    QString longitudeFromMin;   // Text10
    QString longitudeToDeg;     // Text11
    QString longitudeToMin;     // Text12
    QString latitudeFromDeg;    // Text13
    QString latitudeFromMin;    // Text14
    QString latitudeToDeg;      // Text15
    QString latitudeToMin;      // Text16
    QString modulePower;        // Text7, result [Wp]
    QString batteryCapacity;    // Text8, result [Ah]
    QString equipmentHint;      // Text17, result

    bool operator==(const SizingDesign &) const = default;
};

struct Design {
    LightingDesign lighting;
    SizingDesign sizing;

    bool operator==(const Design &) const = default;
};

// One entry of the file's key table: the key in the file, the field's
// designer name, and where the text lives in the design.
template <typename Section>
struct DesignKey {
    const char *key;
    const char *field;
    QString Section::*text;
};

// Every key of the two sections, in the order the file lists them.
const std::array<DesignKey<LightingDesign>, 24> &lightingKeys();
const std::array<DesignKey<SizingDesign>, 17> &sizingKeys();

} // namespace vantorel
