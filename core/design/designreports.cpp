/*
 * Builds the conditions tables of the lighting and equipment reports and hands them, with the
 * report fields and the project details, to the report builders. Each table starts as rows read by
 * key from a tab's field bindings. Named rows are then looked up by the start of their item text
 * and given another source when the typed value equals what a catalogue lamp, a standard table or
 * a city's sunshine data would have written. A row whose value matches none of these keeps the
 * typed-input source.
 */
#include "core/design/designreports.h"

#include "core/lighting/lampcatalogue.h"
#include "core/lighting/roadlists.h"
#include "core/lighting/standardtables.h"
#include "core/numbers/conversions.h"
#include "core/report/equipmentreport.h"
#include "core/report/formulatext.h"
#include "core/report/lightingreport.h"
#include "core/sites/citydata.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// Default source of every row; replaced only where the value is shown to equal what a catalogue, a
// table or a city would write.
const QString typed = u"输入"_s;
// Shown as the value of a standard that no conclusion compares with.
const QString notPicked = u"未选取"_s;

// The row of a field from its table row: "道路宽度 W", the value as the
// formulas read it (a number field) or its text, and the unit.
template <typename Section, typename Binding>
Condition conditionOf(const Section &section, const Binding &binding)
{
    const QString symbol = QString::fromUtf8(binding.symbol);
    // binding.text is a pointer to a QString member, so one binding table serves any section type.
    const QString text = section.*binding.text;
    // A number field shows the number the formulas read, through ParseNumber and typedValue, not
    // the raw text; any other field shows its trimmed text.
    return {QString::fromUtf8(binding.label) + (symbol.isEmpty() ? QString() : u" "_s + symbol),
            binding.number == NumberUse::None ? text.trimmed() : typedValue(ParseNumber(text)),
            QString::fromUtf8(binding.unit), typed};
}

// The rows of `keys`, in that order, from a tab's field table.
template <typename Section, typename Bindings>
QList<Condition> conditionsOf(const Section &section, const Bindings &bindings,
                              std::initializer_list<const char *> keys)
{
    QList<Condition> rows;
    for (const char *key : keys) {
        // Linear search by key; every listed key must name a binding, which the assert checks in
        // debug builds.
        const auto binding = std::find_if(bindings.begin(), bindings.end(),
                                          [&](const auto &row) { return qstrcmp(row.key, key) == 0; });
        Q_ASSERT(binding != bindings.end());
        rows << conditionOf(section, *binding);
    }
    return rows;
}

// Returns the first row whose item begins with itemStart; callers pass a label alone, which
// matches because the item is the label followed by the symbol. A miss is marked unreachable, so
// every label passed must belong to a row built above.
Condition &row(QList<Condition> &rows, const QString &itemStart)
{
    for (Condition &condition : rows)
        if (condition.item.startsWith(itemStart))
            return condition;
    Q_UNREACHABLE();
}

// The catalogue lamp of a rated power and working voltage, when one has both.
const LampModel *catalogueLamp(double power, std::optional<double> voltage)
{
    // Returns the first match, comparing doubles exactly: a typed 100 finds a 100 W entry, 100.5
    // finds none.
    for (const LampModel &lamp : LampCatalogue())
        if (lamp.power == power && (!voltage || lamp.voltage == *voltage))
            return &lamp;
    return nullptr;
}

QString catalogueSource(const LampModel &lamp)
{
    return u"产品目录（"_s + lamp.text() + u"）"_s;
}

// A value the standard windows hand on: one of the table's value cells.
bool inStandardTable(const StandardGridTable &table, const QString &value)
{
    // Only cells the table hands on count, and both sides are trimmed before comparing.
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            if (table.handsOn(r, c) && table.cells[r][c].trimmed() == value.trimmed())
                return true;
    return false;
}

// A standard no calculation compares with (empty, not a number or not above
// 0, as the remarks read it) is not picked.
bool standardPicked(const QString &text)
{
    const std::optional<double> value = StrictNumber(text);
    return value && *value > 0;
}

} // namespace

QList<Condition> lightingConditions(const LightingDesign &lighting)
{
    // The key list fixes the order of the table's rows.
    QList<Condition> rows = conditionsOf(lighting, lightingBindings(),
                                         {"ratedPower", "efficacy", "luminousFlux", "arrangement", "roadWidth",
                                          "armLength", "kerbDistance", "utilizationFactor", "maintenanceFactor",
                                          "poleSpacing", "standardIlluminance", "standardPowerDensity"});
    const double power = ParseNumber(lighting.ratedPower);
    const int model = findLampModel(lighting.lampModel);
    // The catalogue source only holds while the picked model's power equals the typed power
    // exactly, so a power edited after picking a lamp shows as typed.
    if (model >= 0 && LampCatalogue()[std::size_t(model)].power == power)
        row(rows, u"额定功率"_s).source = catalogueSource(LampCatalogue()[std::size_t(model)]);
    // The window writes Φ = P × η when the lamp or its efficacy is chosen.
    const double flux = ParseNumber(lighting.luminousFlux);
    // A flux of 0 is kept from matching a zero product. Example: P = 100, η = 120 gives 12000, so
    // a flux of 12000 counts as computed.
    if (flux != 0 && flux == power * ParseNumber(lighting.efficacy))
        row(rows, u"总光通量"_s).source = u"额定功率 × 光效"_s;
    Condition &arrangement = row(rows, u"布置方式"_s);
    // Only a recognised arrangement gets its coefficient appended in parentheses after its name.
    if (findArrangement(lighting.arrangement))
        arrangement.value += u"（N = "_s + QString::number(arrangementCoefficient(lighting.arrangement))
                             + u"）"_s;

    Condition &illuminance = row(rows, u"照度标准值"_s);
    // An unpicked standard has both its value and its source replaced, so it shows neither a
    // number nor "typed".
    if (!standardPicked(lighting.standardIlluminance)) {
        illuminance.value = notPicked;
        illuminance.source.clear();
    } else if (!lighting.pickedIlluminance.trimmed().isEmpty()
               && inStandardTable(illuminanceStandardTable(), lighting.pickedIlluminance)
               && standardIlluminanceText(lighting.roadSurface, lighting.pickedIlluminance)
                      == lighting.standardIlluminance.trimmed()) {
        illuminance.source = u"标准值表 (CJJ 45-2006 表3.3.1)"_s;
    }
    Condition &density = row(rows, u"功率密度标准值"_s);
    if (!standardPicked(lighting.standardPowerDensity)) {
        density.value = notPicked;
        density.source.clear();
    } else if (lighting.pickedPowerDensity.trimmed() == lighting.standardPowerDensity.trimmed()
               && inStandardTable(powerDensityStandardTable(), lighting.pickedPowerDensity)) {
        density.source = u"标准值表 (CJJ 45-2006 表7.1.2)"_s;
    }
    return rows;
}

QList<Condition> equipmentConditions(const SizingDesign &sizing)
{
    QList<Condition> rows = conditionsOf(
        sizing, sizingBindings(),
        {"lampPower", "lightingHours", "lampVoltage", "sunHours", "rainyDays", "daysBetweenSpells"});
    const SizingFields fields = sizingFields(sizing);
    const double latFromDeg = ParseNumber(fields.latFromDeg);
    const double latFromMin = ParseNumber(fields.latFromMin);
    const double latToDeg = ParseNumber(fields.latToDeg);
    const double latToMin = ParseNumber(fields.latToMin);
    // The latitude rows come after the binding rows, each formatted from its degrees and minutes.
    rows << Condition{u"地区纬度（起）"_s, latitudeText(latFromDeg, latFromMin), QString(), typed};
    rows << Condition{u"地区纬度（止）"_s, latitudeText(latToDeg, latToMin), QString(), typed};

    // The voltage is passed as a value, so a lamp must match both power and voltage; both rows
    // then share one catalogue source.
    if (const LampModel *lamp = catalogueLamp(ParseNumber(sizing.lampPower), ParseNumber(sizing.lampVoltage))) {
        row(rows, u"光源额定功率"_s).source = catalogueSource(*lamp);
        row(rows, u"光源工作电压"_s).source = catalogueSource(*lamp);
    }
    // The city's data where the design's pick wrote them and they stand as written.
    const std::vector<CityRecord> &table = cityTable();
    const std::optional<int> city = cityNamed(table, sizing.city);
    const std::optional<SunBasis> basis = sunBasisNamed(sizing.sunBasis);
    // City sources need both a known city and a known sun basis.
    if (city && basis) {
        const CityRecord &record = table[std::size_t(*city)];
        const SiteFill fill = siteFill(record, *basis);
        const QString source = u"城市日照数据："_s + record.city + u"（"_s + record.station() + u"站 "_s
                               + record.stationNumber + u"，"_s + record.period + u"年，"_s
                               + sunBasisName(*basis) + u"）"_s;
        // Each row is compared on its own with what the city pick writes, so editing the sun hours
        // drops only that row's city source and the latitudes keep theirs.
        if (sizing.sunHours == fill.sunHours)
            row(rows, u"平均日照时数"_s).source = source;
        if (sizing.latitudeFromDeg == fill.latitude.degrees && sizing.latitudeFromMin == fill.latitude.minutes)
            row(rows, u"地区纬度（起）"_s).source = source;
        if (sizing.latitudeToDeg == fill.latitude.degrees && sizing.latitudeToMin == fill.latitude.minutes)
            row(rows, u"地区纬度（止）"_s).source = source;
    }
    return rows;
}

Document designLightingReport(const LightingDesign &lighting, const ProjectDetails &project,
                              const QString &dateText, const std::optional<GridReport> &grid)
{
    // Without a grid, the report has no point-by-point section.
    return lightingReport(lightingReportFields(lighting), dateText, {project, lightingConditions(lighting)},
                          grid);
}

Document designEquipmentReport(const SizingDesign &sizing, const ProjectDetails &project,
                               const QString &dateText, const std::optional<MonthlySection> &months)
{
    return equipmentReport(sizingFields(sizing), dateText, siteReportLines(sizing),
                           {project, equipmentConditions(sizing)}, months);
}

} // namespace vantorel
