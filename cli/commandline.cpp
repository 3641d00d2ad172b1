/*
 * Runs the vantorel-cli commands. The argument list is split into words and options; the first
 * word picks calc, report, photometry or grid, and each command checks its own words and options
 * before it reads any file. calc and report read a design file, refuse fields that hold no number
 * and sizing choices the sizing refuses, then run the same calculation as the window's two
 * buttons. report then builds a .docx and writes it either exclusively or, with --force, from
 * bytes built in memory. Results go to out as text or JSON, and each refusal goes to err as one
 * prefixed line.
 */
#include "cli/commandline.h"

#include "core/design/designcalc.h"
#include "core/design/designfile.h"
#include "core/design/designgrid.h"
#include "core/design/designreports.h"
#include "core/design/monthlystudy.h"
#include "core/files/plainfile.h"
#include "core/report/docx/docxfile.h"
#include "core/report/docx/zippackage.h"
#include "core/report/equipmentreport.h"
#include "core/report/gridreport.h"
#include "core/report/lightingreport.h"
#include "core/report/reportblocks.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

// Printed whole to out when --help or -h appears anywhere in the arguments, before any parsing is
// done.
const QString usage = QStringLiteral(
    "用法：\n"
    "  vantorel-cli calc DESIGN.vantorel [--json]\n"
    "      按两个“计算”按钮的方式计算设计，输出结果和全部提示信息。\n"
    "  vantorel-cli report equipment|lighting DESIGN.vantorel -o OUT.docx [--date YYYY-MM-DD] [--force]\n"
    "                [--project KEY=VALUE]...\n"
    "      按“WORD计算书”按钮的方式写出设备计算书或照明计算书；\n"
    "      OUT.docx 已存在时不覆盖，除非给出 --force。\n"
    "  vantorel-cli photometry FILE.ies|FILE.ldt [--json]\n"
    "      读取 IES 或 EULUMDAT 配光文件，输出光通量、效率、下射光通比和最大光强等。\n"
    "  vantorel-cli grid DESIGN.vantorel [--json]\n"
    "      按设计中的配光文件逐点计算路面照度（CIE 140 / EN 13201-3 计算点）。\n"
    "      工程信息取自设计文件，--project 可逐项替换（可重复）；KEY 为 name（工程名称）、\n"
    "      number（工程编号）、stage（设计阶段）、item（子项）、calculatedBy（计算）、\n"
    "      checkedBy（校对）、approvedBy（审核）或 organization（设计单位）。\n"
    "  vantorel-cli --help | --version\n"
    "退出状态：0 成功；1 计算失败（没有设计参数）；2 用法错误、设计文件无法读取或计算书未写出。\n");

// The command line split into options and the words between them.
struct Arguments {
    // The non-option arguments in order: words[0] is the command and the rest are its operands, so
    // calc and grid want exactly two words and report wants three.
    QStringList words;
    bool json = false;
    bool force = false;
    // Unset until -o or --output is seen; a second occurrence is refused as repeated rather than
    // replacing the first, and the same holds for date.
    std::optional<QString> output;
    std::optional<QString> date;
    // Unlike -o and --date, --project may repeat, so its values accumulate here.
    QStringList project; // each "KEY=VALUE", in the order given
};

// Returns the reason when the arguments cannot be understood.
QString split(const QStringList &arguments, Arguments &parsed)
{
    // Walks the arguments once, left to right. The first problem stops the walk and is returned,
    // with parsed left as filled so far. For example, {"calc", "d.vantorel", "--date"} gives words
    // {calc, d.vantorel} and then '选项 --date 缺少值'.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Takes the next argument as the option's value and moves i past it, so the value is never
        // read again as a word or an option; an already filled slot means the option was repeated.
        const auto value = [&](std::optional<QString> &slot) -> QString {
            if (slot)
                return QStringLiteral("选项 %1 重复").arg(argument);
            if (i + 1 >= arguments.size())
                return QStringLiteral("选项 %1 缺少值").arg(argument);
            slot = arguments[++i];
            return {};
        };
        QString problem;
        // Everything after -- is a word, even text that starts with a dash, so "calc -- -x" gives
        // the words calc and -x.
        if (argument == u"--") {
            parsed.words += arguments.mid(i + 1);
            break;
        } else if (argument == u"--json") {
            parsed.json = true;
        } else if (argument == u"--force") {
            parsed.force = true;
        } else if (argument == u"-o" || argument == u"--output") {
            problem = value(parsed.output);
        } else if (argument == u"--date") {
            problem = value(parsed.date);
        } else if (argument == u"--project") {
            // --project gets a fresh slot on each occurrence, so the repeat check never fires and
            // every value is kept.
            std::optional<QString> detail;
            problem = value(detail);
            if (detail)
                parsed.project << *detail;
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            problem = QStringLiteral("未知选项 %1").arg(argument);
        } else {
            parsed.words << argument;
        }
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// The grid as JSON, numbers as numbers: the points x outer, y inner.
QJsonObject gridJson(const DesignGrid &result)
{
    const RoadGrid &g = result.grid;
    QJsonArray points;
    // Points are copied in the order g.points holds them; grid() indexes the same array as i *
    // acrossPoints + j.
    for (const GridPoint &p : g.points)
        points.append(QJsonObject{{u"x"_s, p.x}, {u"y"_s, p.y}, {u"E"_s, p.E}});
    QJsonObject object{{u"alongPoints"_s, g.alongPoints},
                       {u"acrossPoints"_s, g.acrossPoints},
                       {u"D"_s, g.D},
                       {u"d"_s, g.d},
                       {u"luminaires"_s, g.luminaires},
                       {u"points"_s, points},
                       {u"Eav"_s, g.eav},
                       {u"Emin"_s, g.emin},
                       {u"Emax"_s, g.emax},
                       {u"UE"_s, g.ue},
                       {u"EminOverEmax"_s, g.minOverMax},
                       {u"U"_s, g.U},
                       {u"lanes"_s, result.geometry.lanes}};
    // eavMet is dereferenced whenever eavStandard is set, so the two must be set together; the
    // same holds for ueMinimum and ueMet. A grid without a standard has neither key.
    if (result.eavStandard) {
        object.insert(u"eavStandard"_s, *result.eavStandard);
        object.insert(u"eavMet"_s, *result.eavMet);
    }
    if (result.ueMinimum) {
        object.insert(u"ueMinimum"_s, *result.ueMinimum);
        object.insert(u"ueMet"_s, *result.ueMet);
    }
    return object;
}

// The design's project details with each "KEY=VALUE" of --project put over
// them; the reason when one is not of that form or names no detail.
QString overrideProject(const QStringList &details, ProjectDetails &project)
{
    // Details are applied in order, so a key given twice ends with its last value. The first bad
    // detail stops the loop, leaving the earlier ones already written into project.
    for (const QString &detail : details) {
        const qsizetype equals = detail.indexOf(u'=');
        // equals <= 0 covers both a missing '=' (indexOf gives -1) and an empty key such as "=x".
        // An empty value, as in "KEY=", is accepted and clears that detail.
        if (equals <= 0)
            return QStringLiteral("--project %1 无效：应为 KEY=VALUE").arg(detail);
        const QString key = detail.left(equals);
        const ProjectBindings bindings = projectBindings();
        // Keys must match a binding's key text exactly, case included.
        const auto binding = std::find_if(bindings.begin(), bindings.end(), [&](const ProjectBinding &row) {
            return key == QLatin1StringView(row.key);
        });
        if (binding == bindings.end()) {
            QStringList keys;
            for (const ProjectBinding &row : bindings)
                keys << QLatin1StringView(row.key);
            // The reason lists every key the bindings offer, joined with '、'.
            return QStringLiteral("未知的工程信息 %1：应为 %2 之一").arg(key, keys.join(u'、'));
        }
        // Writes through the binding's member pointer into the chosen field. Only the first '='
        // splits the detail, so "KEY=a=b" stores "a=b".
        project.*binding->text = detail.mid(equals + 1);
    }
    return {};
}

// Holds the two streams and the context for one run. Every command method writes its results to
// out and its refusals to err, and returns the exit status.
class CommandLine
{
public:
    CommandLine(QTextStream &out, QTextStream &err, const CliContext &context)
        : out(out), err(err), context(context)
    {}

    int run(const QStringList &arguments);

private:
    // Flushes err at once, so the reason is written before the caller returns CliRefused.
    int refuse(const QString &reason)
    {
        err << "vantorel-cli: " << reason << "\n";
        err.flush();
        return CliRefused;
    }
    // Gives the design, or nullopt with status set to the refusal's code; callers then return
    // status unchanged.
    std::optional<Design> readDesign(const QString &path, int &status);
    // A field read as a number that holds none refuses the command, as the
    // window's buttons refuse the press: its key, label and text.
    std::optional<int> refuseNotANumber(std::initializer_list<std::optional<NotANumber>> fields)
    {
        // Only the first field that holds no number is reported. calc passes lighting before
        // sizing, so a lighting problem hides any sizing one.
        for (const std::optional<NotANumber> &field : fields) {
            if (field)
                return refuse(field->key + QStringLiteral("：") + notANumberMessage(*field));
        }
        return std::nullopt;
    }
    // Choices the sizing refuses (a dimming schedule whose hours are not the
    // lighting hours) refuse the command as they refuse the buttons.
    std::optional<int> refuseChoices(const SizingDesign &sizing)
    {
        // The sizing is turned back into its field texts and read as the buttons read them; a
        // refusal names its field under a "sizing." prefix.
        const auto choices = readSizingChoices(sizingFields(sizing));
        if (const auto *refusal = std::get_if<ChoiceRefusal>(&choices))
            return refuse(QStringLiteral("sizing.") + QLatin1StringView(refusal->field) + QStringLiteral("：")
                          + refusal->message);
        return std::nullopt;
    }
    int calculate(const Arguments &arguments);
    int failCalculation(const QString &tabs);
    int report(const Arguments &arguments);
    int photometry(const Arguments &arguments);
    int grid(const Arguments &arguments);
    void printText(const CalculationRun &run);
    void printJson(const CalculationRun &run, const std::optional<QJsonObject> &grid);

    QTextStream &out;
    QTextStream &err;
    const CliContext &context;
};

int CommandLine::run(const QStringList &arguments)
{
    // --help, -h and --version are looked for in the raw list, so they win even after -- or as an
    // option's value; help is checked before version.
    if (arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s)) {
        out << usage;
        return CliSuccess;
    }
    if (arguments.contains(u"--version"_s)) {
        out << "vantorel-cli " << context.version << "\n";
        return CliSuccess;
    }
    Arguments parsed;
    if (const QString problem = split(arguments, parsed); !problem.isEmpty())
        return refuse(problem + QStringLiteral("（--help 显示用法）"));
    // value(0) gives an empty string when there are no words, which falls through to the
    // missing-command refusal.
    const QString command = parsed.words.value(0);
    if (command == u"calc")
        return calculate(parsed);
    if (command == u"report")
        return report(parsed);
    if (command == u"photometry")
        return photometry(parsed);
    if (command == u"grid")
        return grid(parsed);
    if (command.isEmpty())
        return refuse(QStringLiteral("缺少命令 calc、report、photometry 或 grid（--help 显示用法）"));
    return refuse(QStringLiteral("未知命令 %1（--help 显示用法）").arg(command));
}

std::optional<Design> CommandLine::readDesign(const QString &path, int &status)
{
    const DesignRead read = readDesignFile(path);
    if (const auto *error = std::get_if<DesignError>(&read)) {
        // status takes refuse's return value so the caller can pass it straight back.
        status = refuse(QStringLiteral("无法打开设计文件 %1：%2").arg(path, describe(*error)));
        return std::nullopt;
    }
    return std::get<Design>(read);
}

int CommandLine::calculate(const Arguments &arguments)
{
    // Exactly the command and one design path are allowed; extra words are refused rather than
    // ignored.
    if (arguments.words.size() != 2)
        return refuse(QStringLiteral("calc 需要一个设计文件（--help 显示用法）"));
    // Of the value options only --json is accepted by calc.
    if (arguments.output || arguments.date || arguments.force)
        return refuse(QStringLiteral("calc 不接受 -o、--date 或 --force（--help 显示用法）"));
    if (!arguments.project.isEmpty())
        return refuse(QStringLiteral("calc 不接受 --project（--help 显示用法）"));
    int status = CliSuccess;
    const std::optional<Design> design = readDesign(arguments.words[1], status);
    if (!design)
        return status;
    // Both tabs are checked in Calculation mode before anything is computed.
    if (const std::optional<int> refused = refuseNotANumber(
            {firstNotANumber(design->lighting, NumberCheck::Calculation),
             firstNotANumber(design->sizing, NumberCheck::Calculation)}))
        return *refused;
    if (const std::optional<int> refused = refuseChoices(design->sizing))
        return *refused;

    // The grid's block of --json; a photometric file that does not read
    // refuses the command as `grid` does.
    std::optional<QJsonObject> gridBlock;
    // The grid is computed only for JSON output, and only when the lighting names photometry; the
    // text output never shows it.
    if (arguments.json && hasPhotometry(design->lighting)) {
        const std::variant<DesignGrid, GridRefusal> grid = designGrid(design->lighting);
        if (const auto *refusal = std::get_if<GridRefusal>(&grid)) {
            // A photometric file that cannot be read refuses the whole command. Any other refusal
            // becomes a "problem" entry in the JSON, and the calculation still runs.
            if (refusal->kind == GridRefusal::Kind::BadFile)
                return refuse(refusal->reason);
            gridBlock = QJsonObject{{u"problem"_s, refusal->reason}};
        } else {
            gridBlock = gridJson(std::get<DesignGrid>(grid));
        }
    }
    // run carries the messages each button would show, whether each tab failed, and the design as
    // the run left it.
    const CalculationRun run = pressCalculateButtons(*design, context.locale);
    if (arguments.json)
        printJson(run, gridBlock);
    else
        printText(run);
    // Out is flushed before any failure line goes to err, so a failed calc still prints its full
    // results first.
    out.flush();

    // Either tab failing fails the command. With both failing, the line names both: '照明计算、照明设备计算'.
    QStringList failed;
    if (run.lightingFailed)
        failed << QStringLiteral("照明计算");
    if (run.sizingFailed)
        failed << QStringLiteral("照明设备计算");
    if (failed.isEmpty())
        return CliSuccess;
    return failCalculation(failed.join(u'、'));
}

int CommandLine::failCalculation(const QString &tabs)
{
    // Shared by calc and report, so both word a failed calculation the same way.
    err << "vantorel-cli: 没有设计参数（" << tabs << "）\n";
    err.flush();
    return CliCalculationFailed;
}

// A message box's text on one line: its closing line break dropped.
QString messageLine(QString text)
{
    // Strips any run of trailing CR and LF, so "x\r\n" becomes "x"; line breaks inside the text
    // stay.
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

void CommandLine::printText(const CalculationRun &run)
{
    // The values printed are run.design's fields, each followed by its unit.
    const LightingDesign &l = run.design.lighting;
    const SizingDesign &s = run.design.sizing;
    out << "[照明计算]\n";
    for (const QString &message : run.lightingMessages)
        out << "提示框: " << messageLine(message) << "\n";
    out << "平均照度 计算值: " << l.averageIlluminance << " lx\n"
        << "平均照度 标准值: " << l.standardIlluminance << " lx\n"
        << "平均照度 说明: " << l.illuminanceRemark << "\n"
        << "照明功率密度值 计算值: " << l.powerDensity << " W/m2\n"
        << "照明功率密度值 标准值: " << l.standardPowerDensity << " W/m2\n"
        << "照明功率密度值 说明: " << l.powerDensityRemark << "\n"
        << "\n[照明设备计算]\n";
    for (const QString &message : run.sizingMessages)
        out << "提示框: " << messageLine(message) << "\n";
    out << "太阳能组件功率: " << s.modulePower << " Wp\n"
        << "蓄电池组件容量: " << s.batteryCapacity << " Ah\n"
        << "组件提示:\n";
    // The hint is split into lines with empty ones dropped, and each line is indented by two
    // spaces.
    for (const QString &line : s.equipmentHint.split(u'\n', Qt::SkipEmptyParts))
        out << "  " << line << "\n";

    // A design without monthly figures prints as before.
    const MonthlyStudy study = monthlyStudy(s);
    if (study.source == MonthlySource::None)
        return;
    out << "\n[逐月能量平衡]\n" << study.sourceText << "\n";
    // Without a balance, only the source line and the conclusion lines are printed.
    if (study.outcome.balance) {
        for (const QStringList &row : monthlyTable(*study.outcome.balance)) {
            QStringList cells = row;
            for (QString &cell : cells)
                cell = cell.section(u'\n', 0, 0).rightJustified(6);
            out << cells.join(u' ') << "\n";
        }
    }
    for (const QString &line : monthlyConclusion(study))
        out << line << "\n";
}

// One tab's part of the JSON: the messages its button would show, whether it
// failed, and the fields the table marks as printed, under their design keys.
template <typename Section, typename Bindings>
QJsonObject jsonSection(const QStringList &messages, bool failed, const Section &section,
                        const Bindings &bindings)
{
    // QJsonObject keeps its keys sorted, so the fields appear alphabetically in the output, not in
    // binding order.
    QJsonObject object{{u"messages"_s, QJsonArray::fromStringList(messages)}, {u"failed"_s, failed}};
    // Only bindings marked printed are written; section.*binding.text reads each field through its
    // member pointer.
    for (const auto &binding : bindings)
        if (binding.printed)
            object.insert(QLatin1StringView(binding.key), section.*binding.text);
    return object;
}

// The twelve months, or none without a balance.
QJsonArray jsonMonths(const MonthlyStudy &study)
{
    QJsonArray months;
    // An empty array, not null, stands for no balance, so the "months" key is always present.
    if (!study.outcome.balance)
        return months;
    for (const MonthBalance &month : study.outcome.balance->months)
        months << QJsonObject{{u"month"_s, month.sun.month},
                              {u"sunHoursTilted"_s, month.sun.HT},
                              {u"supplyAh"_s, month.supplyAh},
                              {u"needAh"_s, month.needAh},
                              {u"margin"_s, month.margin}};
    return months;
}

// Where the months come from and what they conclude, or why there are none.
QJsonObject jsonMonthlySummary(const MonthlyStudy &study)
{
    // Indexed by int(study.source), so the order of this table must follow MonthlySource's values.
    static const char *const sources[] = {"none", "city", "typed"};
    QJsonObject summary{{u"source"_s, QLatin1StringView(sources[int(study.source)])}};
    if (study.source != MonthlySource::None)
        summary.insert(u"sourceText"_s, study.sourceText);
    // Without a balance, the summary ends with the gap text explaining why. The worst-month keys
    // and the conclusion appear only when there is a balance.
    if (!study.outcome.balance) {
        summary.insert(u"gap"_s, study.outcome.gap);
        return summary;
    }
    const MonthlyBalance &balance = *study.outcome.balance;
    // balance.worst indexes months; the month number and margin are taken from that entry.
    const MonthBalance &worst = balance.months[std::size_t(balance.worst)];
    summary.insert(u"worstMonth"_s, worst.sun.month);
    summary.insert(u"worstMargin"_s, worst.margin);
    summary.insert(u"coversEveryMonth"_s, balance.coversEveryMonth);
    summary.insert(u"conclusion"_s, QJsonArray::fromStringList(monthlyConclusion(study)));
    return summary;
}

void CommandLine::printJson(const CalculationRun &run, const std::optional<QJsonObject> &grid)
{
    const QJsonObject lighting = jsonSection(run.lightingMessages, run.lightingFailed, run.design.lighting,
                                             lightingBindings());
    QJsonObject sizing = jsonSection(run.sizingMessages, run.sizingFailed, run.design.sizing, sizingBindings());
    // The catalogue parts for P and C, whether or not the hint shows them;
    // null where there is none.
    sizing.insert(
        u"catalogue"_s,
        QJsonObject{{u"module"_s, run.moduleChoice ? QJsonValue(moduleChoiceJson(*run.moduleChoice))
                                                   : QJsonValue(QJsonValue::Null)},
                    {u"battery"_s, run.batteryChoice ? QJsonValue(batteryChoiceJson(*run.batteryChoice))
                                                     : QJsonValue(QJsonValue::Null)}});
    // The study is rebuilt from the run's sizing, as printText does, so the text and JSON outputs
    // agree.
    const MonthlyStudy study = monthlyStudy(run.design.sizing);
    QJsonObject root{{u"lighting"_s, lighting},
                     {u"sizing"_s, sizing},
                     {u"months"_s, jsonMonths(study)},
                     {u"monthlyBalance"_s, jsonMonthlySummary(study)}};
    // The "grid" key is absent when calc was given no grid block, that is, when the lighting names
    // no photometry.
    if (grid)
        root.insert(u"grid"_s, *grid);
    // Nothing is flushed here; calculate flushes after printing.
    out << QString::fromUtf8(QJsonDocument(root).toJson());
}

QString symmetryText(PhotometricSymmetry symmetry)
{
    // Every enumerator returns from the switch; the empty string after it is reached only by a
    // value outside them.
    switch (symmetry) {
    case PhotometricSymmetry::None:
        return u"无对称"_s;
    case PhotometricSymmetry::Rotational:
        return u"旋转对称"_s;
    case PhotometricSymmetry::C0C180:
        return u"对 C0–C180 平面对称"_s;
    case PhotometricSymmetry::C90C270:
        return u"对 C90–C270 平面对称"_s;
    case PhotometricSymmetry::Quadrant:
        return u"对 C0–C180 和 C90–C270 平面对称"_s;
    }
    return {};
}

// Fixed-point with the given number of decimals, four by default: shown(0.8) gives "0.8000" and
// shown(12.345, 1) gives "12.3".
QString shown(double value, int decimals = 4)
{
    return QString::number(value, 'f', decimals);
}

int CommandLine::photometry(const Arguments &arguments)
{
    if (arguments.words.size() != 2)
        return refuse(QStringLiteral("photometry 需要一个配光文件（--help 显示用法）"));
    if (arguments.output || arguments.date || arguments.force)
        return refuse(QStringLiteral("photometry 不接受 -o、--date 或 --force（--help 显示用法）"));
    const QString path = arguments.words[1];
    const PhotometricRead read = readPhotometricFile(path);
    // A file that cannot be read refuses the command with the reader's description of the error.
    if (const auto *error = std::get_if<PhotometricError>(&read))
        return refuse(QStringLiteral("无法读取配光文件 %1：%2").arg(path, describe(*error)));
    const PhotometricFile &file = std::get<PhotometricFile>(read);
    // summarize supplies the derived figures; the header texts come straight from the file.
    const PhotometricSummary summary = summarize(file);
    if (arguments.json) {
        // symmetry is written as the enum's integer value; the text output prints the same number
        // followed by symmetryText.
        const QJsonObject object{{u"format"_s, file.formatName},
                                 {u"lampFlux"_s, summary.lampFlux},
                                 {u"absolute"_s, file.absolute},
                                 {u"flux"_s, summary.flux},
                                 {u"lor"_s, summary.lor},
                                 {u"downwardFraction"_s, summary.downwardFraction},
                                 {u"maxIntensity"_s, summary.maxIntensity},
                                 {u"maxIntensityC"_s, summary.maxIntensityC},
                                 {u"maxIntensityGamma"_s, summary.maxIntensityGamma},
                                 {u"symmetry"_s, int(summary.symmetry)},
                                 {u"cPlanes"_s, summary.cPlanes},
                                 {u"gammaAngles"_s, summary.gammaAngles},
                                 {u"watts"_s, summary.watts},
                                 {u"maker"_s, file.maker},
                                 {u"catalogueNumber"_s, file.catalogueNumber},
                                 {u"luminaireName"_s, file.luminaireName},
                                 {u"date"_s, file.date}};
        out << QString::fromUtf8(QJsonDocument(object).toJson());
        out.flush();
        return CliSuccess;
    }
    out << "格式: " << file.formatName << "\n"
        << "制造商: " << file.maker << "\n"
        << "灯具编号: " << file.catalogueNumber << "\n"
        << "灯具名称: " << file.luminaireName << "\n"
        << "日期: " << file.date << "\n"
        << "光源光通量: " << shown(summary.lampFlux, 1) << " lm" << (file.absolute ? "（绝对光度）" : "")
        << "\n"
        << "灯具光通量: " << shown(summary.flux, 1) << " lm\n"
        << "灯具效率: " << shown(summary.lor) << "\n"
        << "下射光通比: " << shown(summary.downwardFraction) << "\n"
        << "最大光强: " << shown(summary.maxIntensity, 1) << " cd（C " << shown(summary.maxIntensityC, 1)
        << "°，γ " << shown(summary.maxIntensityGamma, 1) << "°）\n"
        << "对称: " << int(summary.symmetry) << "（" << symmetryText(summary.symmetry) << "）\n"
        << "C 平面数: " << summary.cPlanes << "\n"
        << "γ 角数: " << summary.gammaAngles << "\n"
        << "输入功率: " << shown(summary.watts, 1) << " W\n";
    out.flush();
    return CliSuccess;
}

int CommandLine::grid(const Arguments &arguments)
{
    if (arguments.words.size() != 2)
        return refuse(QStringLiteral("grid 需要一个设计文件（--help 显示用法）"));
    if (arguments.output || arguments.date || arguments.force)
        return refuse(QStringLiteral("grid 不接受 -o、--date 或 --force（--help 显示用法）"));
    int status = CliSuccess;
    const std::optional<Design> design = readDesign(arguments.words[1], status);
    if (!design)
        return status;
    // Any grid refusal refuses the command. In calc's JSON, by contrast, only a bad file refuses;
    // other refusals become a problem entry.
    const std::variant<DesignGrid, GridRefusal> computed = designGrid(design->lighting);
    if (const auto *refusal = std::get_if<GridRefusal>(&computed))
        return refuse(refusal->reason);
    const DesignGrid &result = std::get<DesignGrid>(computed);
    if (arguments.json) {
        out << QString::fromUtf8(QJsonDocument(gridJson(result)).toJson());
        out.flush();
        return CliSuccess;
    }
    const RoadGrid &g = result.grid;
    out << "配光文件: " << design->lighting.photometryFileName << "（" << result.file.formatName << "）\n"
        << "坐标: x 沿道路，y 自第一排灯杆一侧缘石横穿道路，z 向上；计算区 0 ≤ x ≤ S，0 ≤ y ≤ W\n"
        << "计算点: 纵向 N = " << g.alongPoints << "（D = " << shown(g.D) << " m），横向 n = " << g.acrossPoints
        << "（d = " << shown(g.d) << " m），计入灯具 " << g.luminaires << " 盏\n"
        << "照度 (lx):\n";
    // Rows run from the last across index down to 0, so the largest y prints first. A row's y is
    // read from point j, which is in the first along column. Each row then steps through i *
    // acrossPoints + j: with n = 3, row j = 2 prints points 2, 5, 8 and so on.
    for (int j = g.acrossPoints - 1; j >= 0; --j) {
        out << "  y = " << shown(g.points[std::size_t(j)].y, 3) << ":";
        for (int i = 0; i < g.alongPoints; ++i)
            out << " " << shown(g.points[std::size_t(i * g.acrossPoints + j)].E, 2);
        out << "\n";
    }
    out << "平均照度 Eav: " << shown(g.eav) << " lx\n"
        << "最小照度 Emin: " << shown(g.emin) << " lx\n"
        << "最大照度 Emax: " << shown(g.emax) << " lx\n"
        << "总均匀度 UE = Emin/Eav: " << shown(g.ue) << "\n"
        << "Emin/Emax: " << shown(g.minOverMax) << "\n"
        << "利用系数 U: " << shown(g.U) << "\n";
    // The standard lines appear only when the design gives a standard, and each says whether the
    // computed value meets it.
    if (result.eavStandard)
        out << "平均照度 标准值: " << NumberToText(*result.eavStandard) << " lx，"
            << (*result.eavMet ? "满足" : "低于") << "照度标准\n";
    if (result.ueMinimum)
        out << "总均匀度 最小值: " << NumberToText(*result.ueMinimum) << "，"
            << (*result.ueMet ? "满足" : "低于") << "均匀度标准\n";
    out.flush();
    return CliSuccess;
}

int CommandLine::report(const Arguments &arguments)
{
    // Exactly three words are required: report, the kind, and the design path.
    if (arguments.words.size() != 3)
        return refuse(
            QStringLiteral("report 需要报告种类 equipment 或 lighting 和一个设计文件（--help 显示用法）"));
    const QString kind = arguments.words[1];
    if (kind != u"equipment" && kind != u"lighting")
        return refuse(QStringLiteral("未知的计算书种类 %1：应为 equipment 或 lighting").arg(kind));
    // An empty -o value counts as missing.
    if (!arguments.output || arguments.output->isEmpty())
        return refuse(QStringLiteral("report 需要 -o OUT.docx（--help 显示用法）"));
    if (arguments.json)
        return refuse(QStringLiteral("report 不接受 --json（--help 显示用法）"));
    // A wrong detail is a usage error, said before any file is looked at.
    if (ProjectDetails checked; !arguments.project.isEmpty()) {
        // checked is discarded, so only the keys and the form are validated here; the values are
        // applied later to the design's own details.
        if (const QString problem = overrideProject(arguments.project, checked); !problem.isEmpty())
            return refuse(problem);
    }
    // Defaults to context.today unless --date is given.
    QDate date = context.today;
    if (arguments.date) {
        date = QDate::fromString(*arguments.date, Qt::ISODate);
        // The length check lets only the ten-character YYYY-MM-DD form through, even where the ISO
        // parse alone would give a valid date.
        if (!date.isValid() || arguments.date->size() != 10)
            return refuse(QStringLiteral("日期 %1 无效：应为 YYYY-MM-DD").arg(*arguments.date));
    }
    const QString target = *arguments.output;
    // A device, a FIFO or a folder is never written over, --force or not.
    if (const QString refusal = writeRefusal(target); !refusal.isEmpty())
        return refuse(QStringLiteral("无法写出 %1：%2").arg(target, refusal));
    const QFileInfo targetInfo(target);
    // An existing target stops the command here unless --force is given; with --force, a folder is
    // still refused by the next test.
    if (targetInfo.exists() && !arguments.force)
        return refuse(QStringLiteral("%1 已存在，未覆盖（用 --force 覆盖）").arg(target));
    if (targetInfo.isDir())
        return refuse(QStringLiteral("%1 是一个文件夹").arg(target));

    int status = CliSuccess;
    // The design is read only after every usage check, so usage errors never depend on the file's
    // contents.
    std::optional<Design> design = readDesign(arguments.words[2], status);
    if (!design)
        return status;
    overrideProject(arguments.project, design->project); // checked above
    const bool equipment = kind == u"equipment";
    // Only the tab the report draws on is checked, in Report mode; the other tab's fields are not
    // checked.
    if (const std::optional<int> refused = refuseNotANumber(
            {equipment ? firstNotANumber(design->sizing, NumberCheck::Report)
                       : firstNotANumber(design->lighting, NumberCheck::Report)}))
        return *refused;
    // Sizing choices are checked only for the equipment report.
    if (equipment)
        if (const std::optional<int> refused = refuseChoices(design->sizing))
            return *refused;

    // As calc: a calculation ending with "没有设计参数" gives no report.
    const CalculationRun run = pressCalculateButtons(*design, context.locale);
    // Both tabs are calculated, but only a failure of the report's own tab stops the report.
    if (equipment ? run.sizingFailed : run.lightingFailed)
        return failCalculation(equipment ? QStringLiteral("照明设备计算") : QStringLiteral("照明计算"));

    // As the buttons: the date in the reports' Chinese short form, the report
    // in its own calculation mode.
    const QString dateText = reportDateText(date);
    std::optional<MonthlySection> months;
    if (equipment) {
        const MonthlyStudy study = monthlyStudy(design->sizing);
        // The chart is drawn only when there is a balance and the context supplies drawChart;
        // otherwise the section gets empty bytes.
        const QByteArray chart = study.outcome.balance && context.drawChart
                                     ? context.drawChart(*study.outcome.balance)
                                     : QByteArray();
        months = monthlySection(study, chart);
    }
    // Only the lighting report carries a grid. The isolux picture and its pixel size are added
    // only when gridReportOf gives a report, its grid was computed, and the context supplies
    // drawIsolux.
    std::optional<GridReport> grid = equipment ? std::nullopt : gridReportOf(design->lighting);
    if (const DesignGrid *computed = grid ? std::get_if<DesignGrid>(&grid->grid) : nullptr;
        computed && context.drawIsolux) {
        grid->isoluxPng = context.drawIsolux(*computed);
        grid->isoluxPixels = reportIsoluxPixels();
    }
    const Document report = equipment ? designEquipmentReport(design->sizing, design->project, dateText, months)
                                      : designLightingReport(design->lighting, design->project, dateText, grid);
    const QString title = equipment ? equipmentReportTitle() : lightingReportTitle();

    if (!arguments.force) {
        // Created exclusively: a file that appeared meanwhile is not touched.
        if (!writeDocx(report, title, target))
            return refuse(QStringLiteral("无法写出 %1：%2")
                              .arg(target, QFileInfo::exists(target) ? QStringLiteral("文件已存在")
                                                                     : QStringLiteral("无法创建或写入")));
        return CliSuccess;
    }
    // With --force, the whole document is built in memory first, so a failed build leaves the
    // existing file untouched.
    const std::optional<QByteArray> bytes = docxBytes(report, title);
    if (!bytes)
        return refuse(QStringLiteral("无法生成计算书"));
    // An empty problem text means the target now holds the new bytes.
    if (const QString problem = replaceFileAtomically(*bytes, target); !problem.isEmpty())
        return refuse(QStringLiteral("无法写出 %1：%2").arg(target, problem));
    return CliSuccess;
}

} // namespace

bool drawsPictures(const QStringList &arguments)
{
    // True only for a report command line that splits without a problem. Help and version, which
    // run answers first, never draw, and a line that run would refuse also gives false.
    if (arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s) || arguments.contains(u"--version"_s))
        return false;
    Arguments parsed;
    return split(arguments, parsed).isEmpty() && parsed.words.value(0) == u"report";
}

int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err, const CliContext &context)
{
    // A new CommandLine for each call, holding references to out, err and context only for the
    // duration of that call.
    return CommandLine(out, err, context).run(arguments);
}

} // namespace vantorel
