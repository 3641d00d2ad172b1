/*
 * Describes each text entry of the lighting, sizing and project sections of a design in one
 * compile-time table per section, and derives the rest from those tables: field names and labels,
 * the calculation and report inputs, the number checks and readable names for messages. A row ties
 * a design key to a QString member of its section and may also name the calculation or report
 * member it fills, how it is checked as a number, and its symbol and unit. boundInputs copies
 * texts into the input structs through those member pointers, and firstNotANumber walks the same
 * rows to find the first text that is not a number. A new entry therefore needs one new row, and
 * its place in the table decides which bad entry is reported first.
 */
#include "core/design/design.h"

#include "core/numbers/conversions.h"
#include "core/report/lightingreport.h"
#include "core/sites/citydata.h"

#include <array>

namespace vantorel {

// Rows for LightingDesign, built once as a static table so that every call returns the same rows.
// A row with .input feeds the calculation and one with .report feeds the report. .number decides
// whether firstNotANumber checks the text: Calculation rows are checked every time, ReportOnly
// rows only for a report check.
LightingBindings lightingBindings()
{
    using L = LightingDesign;
    using F = LightingFields;
    using R = LightingReportFields;
    // Row order matters: firstNotANumber stops at the first bad row, so when roadWidth and
    // poleSpacing both hold bad text, roadWidth is the one named. arrangement feeds layout as text
    // and is never number-checked. workingVoltage, pickedIlluminance and pickedPowerDensity set
    // neither .input nor .report, so boundInputs copies them into neither struct. The last three
    // rows have no field name. Every row that sets .number also names a field, and that field goes
    // into the NotANumber it may produce.
    static constexpr auto bindings = std::to_array<LightingBinding>({
        {.key = "roadType",
         .field = "Combo4",
         .label = "道路类型",
         .text = &L::roadType,
         .report = &R::roadType},
        {.key = "roadSurface",
         .field = "Combo5",
         .label = "路面材质",
         .text = &L::roadSurface,
         .report = &R::surface},
        {.key = "roadWidth",
         .field = "Text18",
         .label = "道路宽度",
         .text = &L::roadWidth,
         .input = &F::W,
         .number = NumberUse::Calculation,
         .symbol = "W",
         .unit = "m"},
        {.key = "arrangement",
         .field = "Combo6",
         .label = "布置方式",
         .text = &L::arrangement,
         .input = &F::layout,
         .symbol = "N"},
        {.key = "poleSpacing",
         .field = "Text30",
         .label = "灯间距",
         .text = &L::poleSpacing,
         .input = &F::S,
         .number = NumberUse::Calculation,
         .symbol = "S",
         .unit = "m"},
        {.key = "poleHeight",
         .field = "Text35",
         .label = "灯杆高度",
         .text = &L::poleHeight,
         .report = &R::poleHeight,
         .number = NumberUse::ReportOnly,
         .unit = "m"},
        {.key = "armLength",
         .field = "Text19",
         .label = "灯臂水平长度",
         .text = &L::armLength,
         .input = &F::b,
         .number = NumberUse::Calculation,
         .symbol = "b",
         .unit = "m"},
        {.key = "kerbDistance",
         .field = "Text20",
         .label = "灯杆至缘石距离",
         .text = &L::kerbDistance,
         .input = &F::a,
         .number = NumberUse::Calculation,
         .symbol = "a",
         .unit = "m"},
        {.key = "lampTilt",
         .field = "Text21",
         .label = "灯具倾斜度",
         .text = &L::lampTilt,
         .report = &R::tilt,
         .number = NumberUse::ReportOnly,
         .unit = "°"},
        {.key = "lampModel",
         .field = "Combo7",
         .label = "灯具型号",
         .text = &L::lampModel,
         .report = &R::lampModel},
        {.key = "ratedPower",
         .field = "Text23",
         .label = "额定功率",
         .text = &L::ratedPower,
         .input = &F::P,
         .number = NumberUse::Calculation,
         .symbol = "P",
         .unit = "W"},
        {.key = "workingVoltage",
         .field = "Text22",
         .label = "工作电压",
         .text = &L::workingVoltage,
         .unit = "V"},
        {.key = "luminousFlux",
         .field = "Text24",
         .label = "总光通量",
         .text = &L::luminousFlux,
         .input = &F::flux,
         .number = NumberUse::Calculation,
         .symbol = "Φ",
         .unit = "lm"},
        {.key = "utilizationFactor",
         .field = "Text25",
         .label = "利用系数",
         .text = &L::utilizationFactor,
         .input = &F::U,
         .number = NumberUse::Calculation,
         .symbol = "U"},
        {.key = "efficacy",
         .field = "Combo8",
         .label = "光效",
         .text = &L::efficacy,
         .report = &R::efficacy,
         .number = NumberUse::ReportOnly,
         .symbol = "η",
         .unit = "lm/W"},
        {.key = "maintenanceFactor",
         .field = "Combo9",
         .label = "维护系数",
         .text = &L::maintenanceFactor,
         .input = &F::K,
         .number = NumberUse::Calculation,
         .symbol = "K"},
        {.key = "pickedIlluminance",
         .field = "Text28",
         .label = "所选照度",
         .text = &L::pickedIlluminance,
         .unit = "lx"},
        {.key = "standardIlluminance",
         .field = "Text27",
         .label = "照度标准值",
         .text = &L::standardIlluminance,
         .report = &R::standardIlluminance,
         .printed = true,
         .unit = "lx"},
        {.key = "pickedPowerDensity",
         .field = "Text34",
         .label = "道路照明功率密度值",
         .text = &L::pickedPowerDensity,
         .unit = "W/m²"},
        {.key = "standardPowerDensity",
         .field = "Text32",
         .label = "功率密度标准值",
         .text = &L::standardPowerDensity,
         .report = &R::standardPowerDensity,
         .printed = true,
         .unit = "W/m²"},
        {.key = "averageIlluminance",
         .field = "Text26",
         .label = "平均照度计算值",
         .text = &L::averageIlluminance,
         .printed = true,
         .symbol = "Eav",
         .unit = "lx"},
        {.key = "illuminanceRemark",
         .field = "Text29",
         .label = "照度说明",
         .text = &L::illuminanceRemark,
         .printed = true},
        {.key = "powerDensity",
         .field = "Text31",
         .label = "功率密度计算值",
         .text = &L::powerDensity,
         .printed = true,
         .symbol = "LPD",
         .unit = "W/m²"},
        {.key = "powerDensityRemark",
         .field = "Text33",
         .label = "功率密度说明",
         .text = &L::powerDensityRemark,
         .printed = true},
        {.key = "lanes", .field = nullptr, .label = "车道数", .text = &L::lanes},
        {.key = "photometryC0Across", .field = nullptr, .label = "配光C0方向", .text = &L::photometryC0Across},
        {.key = "photometryScale", .field = nullptr, .label = "配光光通量", .text = &L::photometryScale},
    });
    return bindings;
}

// Rows for SizingDesign, read in the same way as the lighting table. The twelve monthly sun-hours
// rows are ReportOnly, so only a report check rejects bad text in them. The longitude rows, city
// and sunBasis set neither an input nor a number use, so they reach neither the calculation inputs
// nor the number check.
SizingBindings sizingBindings()
{
    using S = SizingDesign;
    using F = SizingFields;
    // batteryType and catalogueParts feed the calculation as text with no number check, while the
    // four latitude rows are both fed and checked. modulePower, batteryCapacity and equipmentHint
    // are marked printed and bind no input or report member.
    static constexpr auto bindings = std::to_array<SizingBinding>({
        {.key = "lampPower",
         .field = "Text1",
         .label = "光源额定功率",
         .text = &S::lampPower,
         .input = &F::W,
         .number = NumberUse::Calculation,
         .symbol = "W",
         .unit = "W"},
        {.key = "lampVoltage",
         .field = "Text2",
         .label = "光源工作电压",
         .text = &S::lampVoltage,
         .input = &F::V,
         .number = NumberUse::Calculation,
         .symbol = "V",
         .unit = "V"},
        {.key = "lightingHours",
         .field = "Text3",
         .label = "平均工作小时",
         .text = &S::lightingHours,
         .input = &F::H,
         .number = NumberUse::Calculation,
         .symbol = "H",
         .unit = "h/天"},
        {.key = "sunHours",
         .field = "Text4",
         .label = "平均日照时数",
         .text = &S::sunHours,
         .input = &F::h,
         .number = NumberUse::Calculation,
         .symbol = "h",
         .unit = "h/天"},
        {.key = "rainyDays",
         .field = "Text5",
         .label = "连续阴雨天数",
         .text = &S::rainyDays,
         .input = &F::d,
         .number = NumberUse::Calculation,
         .symbol = "d",
         .unit = "天"},
        {.key = "daysBetweenSpells",
         .field = "Text6",
         .label = "阴雨天间隔时长",
         .text = &S::daysBetweenSpells,
         .input = &F::T,
         .number = NumberUse::Calculation,
         .symbol = "T",
         .unit = "天"},
        {.key = "longitudeFromDeg", .field = "Text9", .label = "经度起（度）", .text = &S::longitudeFromDeg},
        {.key = "longitudeFromMin", .field = "Text10", .label = "经度起（分）", .text = &S::longitudeFromMin},
        {.key = "longitudeToDeg", .field = "Text11", .label = "经度止（度）", .text = &S::longitudeToDeg},
        {.key = "longitudeToMin", .field = "Text12", .label = "经度止（分）", .text = &S::longitudeToMin},
        {.key = "latitudeFromDeg",
         .field = "Text13",
         .label = "纬度起（度）",
         .text = &S::latitudeFromDeg,
         .input = &F::latFromDeg,
         .number = NumberUse::Calculation},
        {.key = "latitudeFromMin",
         .field = "Text14",
         .label = "纬度起（分）",
         .text = &S::latitudeFromMin,
         .input = &F::latFromMin,
         .number = NumberUse::Calculation},
        {.key = "latitudeToDeg",
         .field = "Text15",
         .label = "纬度止（度）",
         .text = &S::latitudeToDeg,
         .input = &F::latToDeg,
         .number = NumberUse::Calculation},
        {.key = "latitudeToMin",
         .field = "Text16",
         .label = "纬度止（分）",
         .text = &S::latitudeToMin,
         .input = &F::latToMin,
         .number = NumberUse::Calculation},
        {.key = "city", .field = nullptr, .label = "城市", .text = &S::city},
        {.key = "sunBasis", .field = nullptr, .label = "日照依据", .text = &S::sunBasis},
        {.key = "monthlySunHours1",
         .field = "MonthlySunHours1",
         .label = "1月水平面日照",
         .text = &S::monthlySunHours1,
         .number = NumberUse::ReportOnly},
        {.key = "monthlySunHours2",
         .field = "MonthlySunHours2",
         .label = "2月水平面日照",
         .text = &S::monthlySunHours2,
         .number = NumberUse::ReportOnly},
        {.key = "monthlySunHours3",
         .field = "MonthlySunHours3",
         .label = "3月水平面日照",
         .text = &S::monthlySunHours3,
         .number = NumberUse::ReportOnly},
        {.key = "monthlySunHours4",
         .field = "MonthlySunHours4",
         .label = "4月水平面日照",
         .text = &S::monthlySunHours4,
         .number = NumberUse::ReportOnly},
        {.key = "monthlySunHours5",
         .field = "MonthlySunHours5",
         .label = "5月水平面日照",
         .text = &S::monthlySunHours5,
         .number = NumberUse::ReportOnly},
        {.key = "monthlySunHours6",
         .field = "MonthlySunHours6",
         .label = "6月水平面日照",
         .text = &S::monthlySunHours6,
         .number = NumberUse::ReportOnly},
        {.key = "monthlySunHours7",
         .field = "MonthlySunHours7",
         .label = "7月水平面日照",
         .text = &S::monthlySunHours7,
         .number = NumberUse::ReportOnly},
        {.key = "monthlySunHours8",
         .field = "MonthlySunHours8",
         .label = "8月水平面日照",
         .text = &S::monthlySunHours8,
         .number = NumberUse::ReportOnly},
        {.key = "monthlySunHours9",
         .field = "MonthlySunHours9",
         .label = "9月水平面日照",
         .text = &S::monthlySunHours9,
         .number = NumberUse::ReportOnly},
        {.key = "monthlySunHours10",
         .field = "MonthlySunHours10",
         .label = "10月水平面日照",
         .text = &S::monthlySunHours10,
         .number = NumberUse::ReportOnly},
        {.key = "monthlySunHours11",
         .field = "MonthlySunHours11",
         .label = "11月水平面日照",
         .text = &S::monthlySunHours11,
         .number = NumberUse::ReportOnly},
        {.key = "monthlySunHours12",
         .field = "MonthlySunHours12",
         .label = "12月水平面日照",
         .text = &S::monthlySunHours12,
         .number = NumberUse::ReportOnly},
        {.key = "batteryType",
         .field = "batteryType",
         .label = "蓄电池类型",
         .text = &S::batteryType,
         .input = &F::batteryType},
        {.key = "dimmingHours1",
         .field = "dimmingHours1",
         .label = "调光时段1小时数",
         .text = &S::dimmingHours1,
         .input = &F::dimmingHours1,
         .number = NumberUse::Calculation},
        {.key = "dimmingPercent1",
         .field = "dimmingPercent1",
         .label = "调光时段1功率百分比",
         .text = &S::dimmingPercent1,
         .input = &F::dimmingPercent1,
         .number = NumberUse::Calculation},
        {.key = "dimmingHours2",
         .field = "dimmingHours2",
         .label = "调光时段2小时数",
         .text = &S::dimmingHours2,
         .input = &F::dimmingHours2,
         .number = NumberUse::Calculation},
        {.key = "dimmingPercent2",
         .field = "dimmingPercent2",
         .label = "调光时段2功率百分比",
         .text = &S::dimmingPercent2,
         .input = &F::dimmingPercent2,
         .number = NumberUse::Calculation},
        {.key = "dimmingHours3",
         .field = "dimmingHours3",
         .label = "调光时段3小时数",
         .text = &S::dimmingHours3,
         .input = &F::dimmingHours3,
         .number = NumberUse::Calculation},
        {.key = "dimmingPercent3",
         .field = "dimmingPercent3",
         .label = "调光时段3功率百分比",
         .text = &S::dimmingPercent3,
         .input = &F::dimmingPercent3,
         .number = NumberUse::Calculation},
        {.key = "dimmingHours4",
         .field = "dimmingHours4",
         .label = "调光时段4小时数",
         .text = &S::dimmingHours4,
         .input = &F::dimmingHours4,
         .number = NumberUse::Calculation},
        {.key = "dimmingPercent4",
         .field = "dimmingPercent4",
         .label = "调光时段4功率百分比",
         .text = &S::dimmingPercent4,
         .input = &F::dimmingPercent4,
         .number = NumberUse::Calculation},
        {.key = "catalogueParts",
         .field = "catalogueParts",
         .label = "产品目录选型",
         .text = &S::catalogueParts,
         .input = &F::catalogueParts},
        {.key = "modulePower",
         .field = "Text7",
         .label = "太阳能组件功率",
         .text = &S::modulePower,
         .printed = true,
         .unit = "Wp"},
        {.key = "batteryCapacity",
         .field = "Text8",
         .label = "蓄电池组件容量",
         .text = &S::batteryCapacity,
         .printed = true,
         .unit = "Ah"},
        {.key = "equipmentHint",
         .field = "Text17",
         .label = "组件提示",
         .text = &S::equipmentHint,
         .printed = true},
    });
    return bindings;
}

// The twelve monthly sun-hours members in month order, with index 0 for January and index 11 for
// December. These are the same members as the MonthlySunHours rows of sizingBindings, so both
// lists have to change together.
std::array<QString SizingDesign::*, 12> monthlySunHoursTexts()
{
    using S = SizingDesign;
    return {&S::monthlySunHours1, &S::monthlySunHours2,  &S::monthlySunHours3,  &S::monthlySunHours4,
            &S::monthlySunHours5, &S::monthlySunHours6,  &S::monthlySunHours7,  &S::monthlySunHours8,
            &S::monthlySunHours9, &S::monthlySunHours10, &S::monthlySunHours11, &S::monthlySunHours12};
}

// The project rows bind only a key, a field name, a label and a text member; none of them sets an
// input, a report member or a number use.
ProjectBindings projectBindings()
{
    using P = ProjectDetails;
    static constexpr auto bindings = std::to_array<ProjectBinding>({
        {.key = "name", .field = "ProjectName", .label = "工程名称", .text = &P::name},
        {.key = "number", .field = "ProjectNumber", .label = "工程编号", .text = &P::number},
        {.key = "stage", .field = "ProjectStage", .label = "设计阶段", .text = &P::stage},
        {.key = "item", .field = "ProjectItem", .label = "子项", .text = &P::item},
        {.key = "calculatedBy", .field = "ProjectCalculatedBy", .label = "计算", .text = &P::calculatedBy},
        {.key = "checkedBy", .field = "ProjectCheckedBy", .label = "校对", .text = &P::checkedBy},
        {.key = "approvedBy", .field = "ProjectApprovedBy", .label = "审核", .text = &P::approvedBy},
        {.key = "organization", .field = "ProjectOrganization", .label = "设计单位", .text = &P::organization},
    });
    return bindings;
}

// Readable name of a design entry, for messages: the row's label followed by the dotted path. For
// example, ("lighting", "roadWidth") gives "道路宽度 (lighting.roadWidth)". An unknown section, or a
// key that no row of the section has, gives the bare path, such as "lighting.foo", so a name is
// always returned.
QString fieldName(const QString &section, const QString &key)
{
    const QString path = section + u'.' + key;
    // The tables have different row types, so the search is a generic lambda built once for each
    // table it is given; the first row whose key matches wins.
    const auto find = [&](const auto &bindings) -> QString {
        for (const auto &binding : bindings)
            if (key == QLatin1StringView(binding.key))
                return QString::fromUtf8(binding.label) + QStringLiteral(" (") + path + u')';
        return path;
    };
    if (section == u"lighting")
        return find(lightingBindings());
    if (section == u"sizing")
        return find(sizingBindings());
    if (section == u"project")
        return find(projectBindings());
    return path;
}

namespace {

// The inputs a table binds, each read from its field's text in the design.
template <typename Inputs, typename Section, typename Bindings, typename Member>
Inputs boundInputs(const Section &section, const Bindings &bindings, Member member)
{
    // Value-initialized, so any member that no row binds keeps its default value.
    Inputs inputs{};
    // member picks the column, &B::input or &B::report. A row whose pointer there is null binds
    // nothing and is skipped, which lets the same rows fill either struct. The row's text is
    // assigned as the design holds it.
    for (const auto &binding : bindings)
        if (binding.*member)
            inputs.*(binding.*member) = section.*binding.text;
    return inputs;
}

} // namespace

// Only rows with an .input member contribute, so workingVoltage, for instance, never reaches the
// calculation.
LightingFields lightingFields(const LightingDesign &lighting)
{
    using B = LightingBinding;
    return boundInputs<LightingFields>(lighting, lightingBindings(), &B::input);
}

// The .report rows are filled first, and calculation is then set from lightingFields, so the
// report gets both the report-only texts and every calculation input.
LightingReportFields lightingReportFields(const LightingDesign &lighting)
{
    using B = LightingBinding;
    LightingReportFields fields = boundInputs<LightingReportFields>(lighting, lightingBindings(), &B::report);
    fields.calculation = lightingFields(lighting);
    return fields;
}

// The sizing calculation inputs from the .input rows; the monthly sun hours and the longitudes are
// not among them.
SizingFields sizingFields(const SizingDesign &sizing)
{
    using B = SizingBinding;
    return boundInputs<SizingFields>(sizing, sizingBindings(), &B::input);
}

namespace {

// Walks the rows in table order and returns the first checked text that is not a number, or
// nothing when every checked text passes.
template <typename Section, typename Bindings>
std::optional<NotANumber> firstNotANumber(const Section &section, const Bindings &bindings, const char *name,
                                          NumberCheck check)
{
    for (const auto &binding : bindings) {
        // Rows with no number use are never checked, and ReportOnly rows only under
        // NumberCheck::Report. For example, poleHeight "abc" passes a calculation check but fails
        // a report check.
        if (binding.number == NumberUse::None
            || (binding.number == NumberUse::ReportOnly && check != NumberCheck::Report))
            continue;
        const QString &text = section.*binding.text;
        // A blank or all-space text passes here; only non-blank text that StrictNumber rejects is
        // reported.
        if (text.trimmed().isEmpty() || StrictNumber(text))
            continue;
        // The result carries the dotted path, such as "lighting.roadWidth", the field name, the
        // label and the text exactly as typed.
        return NotANumber{QLatin1StringView(name) + u'.' + QLatin1StringView(binding.key),
                          QLatin1StringView(binding.field), QString::fromUtf8(binding.label), text};
    }
    return std::nullopt;
}

} // namespace

// Checks the lighting rows, with "lighting" as the first part of the reported path.
std::optional<NotANumber> firstNotANumber(const LightingDesign &lighting, NumberCheck check)
{
    return firstNotANumber(lighting, lightingBindings(), "lighting", check);
}

// Checks the sizing rows, with "sizing" as the first part of the reported path.
std::optional<NotANumber> firstNotANumber(const SizingDesign &sizing, NumberCheck check)
{
    return firstNotANumber(sizing, sizingBindings(), "sizing", check);
}

// Makes one sentence from the label and the text as typed. Both the ASCII comma and the full-width
// comma add the decimal-point hint.
QString notANumberMessage(const NotANumber &field)
{
    // A decimal comma is the likeliest slip: say what the program reads.
    const bool comma = field.text.contains(u',') || field.text.contains(u'，');
    // For example, label 道路宽度 with text "7,5" gives "道路宽度“7,5”不是一个数，小数点请用“.”。". Without a comma
    // the hint is left out, and the sentence ends after 不是一个数 with the full stop.
    return field.label + QStringLiteral("“") + field.text + QStringLiteral("”不是一个数")
           + (comma ? QStringLiteral("，小数点请用“.”") : QString()) + QStringLiteral("。");
}

// Site lines for the report, found from the design's city name and sun-basis name. The result is
// an empty list when either name is unknown, and so also when the city is left blank but no city
// record has that name.
QStringList siteReportLines(const SizingDesign &sizing)
{
    // The index from cityNamed is a position in this same table, so the table is fetched once and
    // used for both the search and the lookup.
    const std::vector<CityRecord> &table = cityTable();
    const std::optional<int> city = cityNamed(table, sizing.city);
    const std::optional<SunBasis> basis = sunBasisNamed(sizing.sunBasis);
    if (!city || !basis)
        return {};
    return siteReportLines(table[std::size_t(*city)], *basis);
}

} // namespace vantorel
