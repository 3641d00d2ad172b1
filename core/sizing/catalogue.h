#pragma once
// Catalogue parts for the computed module power P and battery capacity C:
// the module and battery tables built into the core (core/sizing/data/, with
// their sources) and the rule that picks from them.
//
// The rule, the same for modules and batteries: the fewest units in
// parallel, then the least total rating. For P [Wp]: n = ⌈P ÷ largest Wp⌉
// modules in parallel, each the smallest module with n × Wp ≥ P. For C [Ah]:
// strings of V ÷ 12 blocks in series (one for 12 V, two for 24 V), and
// m = ⌈C ÷ largest Ah⌉ strings in parallel, each block the smallest with
// m × Ah ≥ C. No choice for a total not above 0 or beyond the calculation's
// range (2700 Wp, 2500 Ah), nor for a system voltage other than 12 or 24 V.

#include "core/sizing/sizingchoices.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace vantorel {

// A row of pv_modules_36cell_12v.csv or pv_modules_72cell_24v.csv.
struct CatalogueModule {
    double wp;    // 最大功率Pmax [Wp]
    int cells;    // 电池片数
    double vmp;   // 峰值电压Vmp [V]
    double imp;   // 峰值电流Imp [A]
    double voc;   // 开路电压Voc [V]
    QString size; // 外形尺寸 长×宽×厚 [mm]
};

// A 12 V-class battery: a row of gel_battery_12v_models.csv, or a 12.8 V
// LiFePO4 pack of the capacities listed in core/sizing/data/README.md.
struct CatalogueBattery {
    QString model;  // 通用型号: "12V100Ah", "12.8V100Ah"
    double voltage; // nominal [V]
    double ah;      // rated capacity [Ah] (gel: C10)
};

// The modules for a system of V [V] (36 cells for 12 V, 72 for 24 V),
// smallest first; none for another voltage.
std::span<const CatalogueModule> catalogueModules(double V);
// The batteries of a chemistry, smallest first.
std::span<const CatalogueBattery> catalogueBatteries(BatteryType type);

struct ModuleChoice {
    CatalogueModule module;
    int series = 1;   // modules in series (the module's Vmp suits the system)
    int parallel = 0; // strings in parallel

    int count() const { return series * parallel; }
    double totalWp() const { return count() * module.wp; } // [Wp]
};

struct BatteryChoice {
    CatalogueBattery battery;
    BatteryType type;
    int series = 0;   // blocks or packs in series per string
    int parallel = 0; // strings in parallel

    int count() const { return series * parallel; }
    double totalAh() const { return parallel * battery.ah; }         // [Ah]
    double totalVoltage() const { return series * battery.voltage; } // [V]
};

std::optional<ModuleChoice> chooseModules(double P, double V);
std::optional<BatteryChoice> chooseBatteries(double C, double V, BatteryType type);

// "1串2并": series and parallel as the 选用 lines write them.
QString wiringText(int series, int parallel);

// The hint's and the report's lines:
// "选用：2块 150 Wp 太阳能电池组件（36片，Vmp 18 V），1串2并，共 300 Wp",
// "选用：4只 12V100Ah 胶体蓄电池，2串2并，共 24 V/200 Ah".
QString moduleChoiceText(const ModuleChoice &choice);
QString batteryChoiceText(const BatteryChoice &choice);

// The choices as `calc --json` gives them under "catalogue".
QJsonObject moduleChoiceJson(const ModuleChoice &choice);
QJsonObject batteryChoiceJson(const BatteryChoice &choice);

} // namespace vantorel
