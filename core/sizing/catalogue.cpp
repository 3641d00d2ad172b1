/*
 * Reads the built-in module and gel battery CSV tables and builds the LiFePO4 packs from a fixed
 * list, each once per process, on first request. chooseModules and chooseBatteries apply one rule,
 * fewestThenLeast, to those lists, capped at the last band top of the sizing tables. The remaining
 * functions turn a choice into the 选用 text line or a JSON object.
 */
#include "core/sizing/catalogue.h"

#include "core/numbers/conversions.h"
#include "core/sizing/sizing.h"

#include <QFile>

#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// One line of a CSV: cells split at commas outside double quotes, a doubled
// quote inside quotes standing for one.
QStringList csvCells(QStringView line)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // A doubled quote inside quotes adds one quote and skips its twin: "a""b" gives a"b, while
        // the outer quotes only toggle the quoted state.
        if (quoted && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
            cell += u'"';
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (c == u',' && !quoted) {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell is pushed after the loop, so a line ending in a comma keeps a trailing empty
    // cell.
    cells << cell;
    return cells;
}

// The rows of a built-in table under its header; a row whose cell count
// differs from the header's is left out.
std::vector<QStringList> csvRows(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Lines are split at LF; a CR left by CRLF endings is chopped below before parsing.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    std::vector<QStringList> rows;
    qsizetype columns = -1;
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringList cells = csvCells(line);
        // The first non-empty line is taken as the header: it fixes the column count and is not
        // returned as a row.
        if (columns < 0)
            columns = cells.size();
        else if (cells.size() == columns)
            rows.push_back(cells);
    }
    return rows;
}

// 最大功率Pmax, 电池片数, 电池片, Vmp, Imp, Voc, Isc, 外形尺寸, …
std::vector<CatalogueModule> readModules(const QString &path)
{
    std::vector<CatalogueModule> modules;
    for (const QStringList &row : csvRows(path))
        modules.push_back({row[0].toDouble(), row[1].toInt(), row[3].toDouble(), row[4].toDouble(),
                           row[5].toDouble(), row[7]});
    return modules;
}

// 通用型号, 额定电压(V), 额定容量C10(Ah), …
std::vector<CatalogueBattery> readGelBatteries()
{
    std::vector<CatalogueBattery> batteries;
    for (const QStringList &row : csvRows(u":/sizing/gel_battery_12v_models.csv"_s))
        batteries.push_back({row[0], row[1].toDouble(), row[2].toDouble()});
    return batteries;
}

// 12.8 V (4S) LiFePO4 packs as offered for solar lighting [Ah]; see
// core/sizing/data/README.md.
constexpr std::array<double, 14> lifepo4PackAh = {6, 12, 20, 30, 40, 50, 60, 80, 100, 120, 150, 200, 280, 300};

std::vector<CatalogueBattery> lifepo4Packs()
{
    std::vector<CatalogueBattery> packs;
    for (const double ah : lifepo4PackAh)
        packs.push_back({u"12.8V"_s + NumberToText(ah) + u"Ah"_s, 12.8, ah});
    return packs;
}

// The smallest rating r of `ratings` (ascending) with n × r ≥ total for the
// fewest n: n = ⌈total ÷ largest⌉. Returns the index and n.
template <typename Row, typename Rating>
std::optional<std::pair<std::size_t, int>> fewestThenLeast(std::span<const Row> rows, Rating rating,
                                                           double total, double limit)
{
    // The negated comparisons also reject a NaN total or limit.
    if (rows.empty() || !(total > 0) || !(total <= limit))
        return std::nullopt;
    // With ratings 100, 150 and 200 and a total of 350: n = ⌈350 ÷ 200⌉ = 2, and 2 × 150 = 300
    // falls short, so index 2 (200) is returned with n = 2.
    const int n = int(std::ceil(total / rating(rows.back())));
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (n * rating(rows[i]) >= total)
            return std::pair{i, n};
    return std::nullopt;
}

// Blocks of 12 V class in series for a system of V [V]: 1 for 12 V, 2 for 24 V.
std::optional<int> blocksInSeries(double V)
{
    if (V == 12)
        return 1;
    if (V == 24)
        return 2;
    return std::nullopt;
}

} // namespace

std::span<const CatalogueModule> catalogueModules(double V)
{
    // Function statics are initialised once, on the first call. An unreadable resource leaves an
    // empty list, so no module is ever chosen for that voltage.
    static const std::vector<CatalogueModule> twelve = readModules(u":/sizing/pv_modules_36cell_12v.csv"_s);
    static const std::vector<CatalogueModule> twentyFour = readModules(u":/sizing/pv_modules_72cell_24v.csv"_s);
    if (V == 12)
        return twelve;
    if (V == 24)
        return twentyFour;
    return {};
}

std::span<const CatalogueBattery> catalogueBatteries(BatteryType type)
{
    static const std::vector<CatalogueBattery> gel = readGelBatteries();
    static const std::vector<CatalogueBattery> lifepo4 = lifepo4Packs();
    // Any type other than Gel gets the LiFePO4 packs.
    return type == BatteryType::Gel ? gel : lifepo4;
}

std::optional<ModuleChoice> chooseModules(double P, double V)
{
    const std::span<const CatalogueModule> modules = catalogueModules(V);
    const auto found = fewestThenLeast(
        modules, [](const CatalogueModule &m) { return m.wp; }, P, moduleBandTop(moduleBandCount()));
    if (!found)
        return std::nullopt;
    // Modules are never put in series here: series is 1 and n strings run in parallel.
    return ModuleChoice{modules[found->first], 1, found->second};
}

std::optional<BatteryChoice> chooseBatteries(double C, double V, BatteryType type)
{
    const std::optional<int> series = blocksInSeries(V);
    const std::span<const CatalogueBattery> batteries = catalogueBatteries(type);
    const auto found = fewestThenLeast(
        batteries, [](const CatalogueBattery &b) { return b.ah; }, C, batteryBandTop(batteryBandCount()));
    // Both lookups run first, and either one missing gives no choice. A voltage other than 12 or
    // 24 V fails here even when a capacity was found.
    if (!series || !found)
        return std::nullopt;
    return BatteryChoice{batteries[found->first], type, *series, found->second};
}

QString wiringText(int series, int parallel)
{
    return QString::number(series) + u"串"_s + QString::number(parallel) + u"并"_s;
}

QString moduleChoiceText(const ModuleChoice &choice)
{
    const CatalogueModule &m = choice.module;
    // The final multi-argument arg fills %4 to %6 in one pass, so text already substituted is not
    // scanned again for markers.
    return u"选用：%1块 %2 Wp 太阳能电池组件（%3片，Vmp %4 V），%5，共 %6 Wp"_s.arg(choice.count())
        .arg(NumberToText(m.wp))
        .arg(m.cells)
        .arg(NumberToText(m.vmp), wiringText(choice.series, choice.parallel), NumberToText(choice.totalWp()));
}

QString batteryChoiceText(const BatteryChoice &choice)
{
    // count is series × parallel: two 100 Ah blocks in series and two strings give 4 blocks, 24
    // V/200 Ah.
    return u"选用：%1只 %2 %3，%4，共 %5 V/%6 Ah"_s.arg(choice.count())
        .arg(choice.battery.model, QString::fromUtf16(batteryChemistry(choice.type).partName),
             wiringText(choice.series, choice.parallel), NumberToText(choice.totalVoltage()),
             NumberToText(choice.totalAh()));
}

QJsonObject moduleChoiceJson(const ModuleChoice &choice)
{
    // The model text is built from Wp and cell count, since the module rows carry no model name.
    return {
        {u"count"_s, choice.count()},
        {u"model"_s,
         NumberToText(choice.module.wp) + u" Wp "_s + QString::number(choice.module.cells) + u"片"_s},
        {u"wp"_s, choice.module.wp},
        {u"totalWp"_s, choice.totalWp()},
        {u"series"_s, choice.series},
        {u"parallel"_s, choice.parallel},
        {u"wiring"_s, wiringText(choice.series, choice.parallel)},
    };
}

QJsonObject batteryChoiceJson(const BatteryChoice &choice)
{
    return {
        {u"count"_s, choice.count()},
        {u"model"_s, choice.battery.model},
        {u"type"_s, QString::fromUtf16(batteryChemistry(choice.type).name)},
        {u"ah"_s, choice.battery.ah},
        {u"voltage"_s, choice.battery.voltage},
        {u"totalAh"_s, choice.totalAh()},
        {u"totalVoltage"_s, choice.totalVoltage()},
        {u"series"_s, choice.series},
        {u"parallel"_s, choice.parallel},
        {u"wiring"_s, wiringText(choice.series, choice.parallel)},
    };
}

} // namespace vantorel
