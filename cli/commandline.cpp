#include "cli/commandline.h"

#include "core/design/designcalc.h"
#include "core/design/designfile.h"
#include "core/files/plainfile.h"
#include "core/report/docx/docxfile.h"
#include "core/report/docx/zippackage.h"
#include "core/report/equipmentreport.h"
#include "core/report/lightingreport.h"
#include "core/report/reportblocks.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {
namespace {

const QString usage = QStringLiteral(
    "用法：\n"
    "  vantorel-cli calc DESIGN.vantorel [--json]\n"
    "      按两个“计算”按钮的方式计算设计，输出结果和全部提示信息。\n"
    "  vantorel-cli report equipment|lighting DESIGN.vantorel -o OUT.docx [--date YYYY-MM-DD] [--force]\n"
    "      按“WORD计算书”按钮的方式写出设备计算书或照明计算书；\n"
    "      OUT.docx 已存在时不覆盖，除非给出 --force。\n"
    "  vantorel-cli --help | --version\n"
    "退出状态：0 成功；1 计算失败（没有设计参数）；2 用法错误、设计文件无法读取或计算书未写出。\n");

// The command line split into options and the words between them.
struct Arguments {
    QStringList words;
    bool json = false;
    bool force = false;
    std::optional<QString> output;
    std::optional<QString> date;
};

// Returns the reason when the arguments cannot be understood.
QString split(const QStringList &arguments, Arguments &parsed)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const auto value = [&](std::optional<QString> &slot) -> QString {
            if (slot)
                return QStringLiteral("选项 %1 重复").arg(argument);
            if (i + 1 >= arguments.size())
                return QStringLiteral("选项 %1 缺少值").arg(argument);
            slot = arguments[++i];
            return {};
        };
        QString problem;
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

class CommandLine
{
public:
    CommandLine(QTextStream &out, QTextStream &err, const CliContext &context)
        : out(out), err(err), context(context)
    {}

    int run(const QStringList &arguments);

private:
    int refuse(const QString &reason)
    {
        err << "vantorel-cli: " << reason << "\n";
        err.flush();
        return CliRefused;
    }
    std::optional<Design> readDesign(const QString &path, int &status);
    // A field read as a number that holds none refuses the command, as the
    // window's buttons refuse the press: its key, label and text.
    std::optional<int> refuseNotANumber(std::initializer_list<std::optional<NotANumber>> fields)
    {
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
        const auto choices = readSizingChoices(sizingFields(sizing));
        if (const auto *refusal = std::get_if<ChoiceRefusal>(&choices))
            return refuse(QStringLiteral("sizing.") + QLatin1StringView(refusal->field) + QStringLiteral("：")
                          + refusal->message);
        return std::nullopt;
    }
    int calculate(const Arguments &arguments);
    int failCalculation(const QString &tabs);
    int report(const Arguments &arguments);
    void printText(const CalculationRun &run);
    void printJson(const CalculationRun &run);

    QTextStream &out;
    QTextStream &err;
    const CliContext &context;
};

int CommandLine::run(const QStringList &arguments)
{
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
    const QString command = parsed.words.value(0);
    if (command == u"calc")
        return calculate(parsed);
    if (command == u"report")
        return report(parsed);
    if (command.isEmpty())
        return refuse(QStringLiteral("缺少命令 calc 或 report（--help 显示用法）"));
    return refuse(QStringLiteral("未知命令 %1（--help 显示用法）").arg(command));
}

std::optional<Design> CommandLine::readDesign(const QString &path, int &status)
{
    const DesignRead read = readDesignFile(path);
    if (const auto *error = std::get_if<DesignError>(&read)) {
        status = refuse(QStringLiteral("无法打开设计文件 %1：%2").arg(path, describe(*error)));
        return std::nullopt;
    }
    return std::get<Design>(read);
}

int CommandLine::calculate(const Arguments &arguments)
{
    if (arguments.words.size() != 2)
        return refuse(QStringLiteral("calc 需要一个设计文件（--help 显示用法）"));
    if (arguments.output || arguments.date || arguments.force)
        return refuse(QStringLiteral("calc 不接受 -o、--date 或 --force（--help 显示用法）"));
    int status = CliSuccess;
    const std::optional<Design> design = readDesign(arguments.words[1], status);
    if (!design)
        return status;
    if (const std::optional<int> refused = refuseNotANumber(
            {firstNotANumber(design->lighting, NumberCheck::Calculation),
             firstNotANumber(design->sizing, NumberCheck::Calculation)}))
        return *refused;
    if (const std::optional<int> refused = refuseChoices(design->sizing))
        return *refused;

    const CalculationRun run = pressCalculateButtons(*design, context.locale);
    if (arguments.json)
        printJson(run);
    else
        printText(run);
    out.flush();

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
    err << "vantorel-cli: 没有设计参数（" << tabs << "）\n";
    err.flush();
    return CliCalculationFailed;
}

// A message box's text on one line: its closing line break dropped.
QString messageLine(QString text)
{
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

void CommandLine::printText(const CalculationRun &run)
{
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
    for (const QString &line : s.equipmentHint.split(u'\n', Qt::SkipEmptyParts))
        out << "  " << line << "\n";
}

// One tab's part of the JSON: the messages its button would show, whether it
// failed, and the fields the table marks as printed, under their design keys.
template <typename Section, typename Bindings>
QJsonObject jsonSection(const QStringList &messages, bool failed, const Section &section,
                        const Bindings &bindings)
{
    QJsonObject object{{u"messages"_s, QJsonArray::fromStringList(messages)}, {u"failed"_s, failed}};
    for (const auto &binding : bindings)
        if (binding.printed)
            object.insert(QLatin1StringView(binding.key), section.*binding.text);
    return object;
}

void CommandLine::printJson(const CalculationRun &run)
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
    out << QString::fromUtf8(
        QJsonDocument(QJsonObject{{u"lighting"_s, lighting}, {u"sizing"_s, sizing}}).toJson());
}

int CommandLine::report(const Arguments &arguments)
{
    if (arguments.words.size() != 3)
        return refuse(
            QStringLiteral("report 需要报告种类 equipment 或 lighting 和一个设计文件（--help 显示用法）"));
    const QString kind = arguments.words[1];
    if (kind != u"equipment" && kind != u"lighting")
        return refuse(QStringLiteral("未知的计算书种类 %1：应为 equipment 或 lighting").arg(kind));
    if (!arguments.output || arguments.output->isEmpty())
        return refuse(QStringLiteral("report 需要 -o OUT.docx（--help 显示用法）"));
    if (arguments.json)
        return refuse(QStringLiteral("report 不接受 --json（--help 显示用法）"));
    QDate date = context.today;
    if (arguments.date) {
        date = QDate::fromString(*arguments.date, Qt::ISODate);
        if (!date.isValid() || arguments.date->size() != 10)
            return refuse(QStringLiteral("日期 %1 无效：应为 YYYY-MM-DD").arg(*arguments.date));
    }
    const QString target = *arguments.output;
    // A device, a FIFO or a folder is never written over, --force or not.
    if (const QString refusal = writeRefusal(target); !refusal.isEmpty())
        return refuse(QStringLiteral("无法写出 %1：%2").arg(target, refusal));
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && !arguments.force)
        return refuse(QStringLiteral("%1 已存在，未覆盖（用 --force 覆盖）").arg(target));
    if (targetInfo.isDir())
        return refuse(QStringLiteral("%1 是一个文件夹").arg(target));

    int status = CliSuccess;
    const std::optional<Design> design = readDesign(arguments.words[2], status);
    if (!design)
        return status;
    const bool equipment = kind == u"equipment";
    if (const std::optional<int> refused = refuseNotANumber(
            {equipment ? firstNotANumber(design->sizing, NumberCheck::Report)
                       : firstNotANumber(design->lighting, NumberCheck::Report)}))
        return *refused;
    if (equipment)
        if (const std::optional<int> refused = refuseChoices(design->sizing))
            return *refused;

    // As calc: a calculation ending with "没有设计参数" gives no report.
    const CalculationRun run = pressCalculateButtons(*design, context.locale);
    if (equipment ? run.sizingFailed : run.lightingFailed)
        return failCalculation(equipment ? QStringLiteral("照明设备计算") : QStringLiteral("照明计算"));

    // As the buttons: the date in the reports' Chinese short form, the report
    // in its own calculation mode.
    const QString dateText = reportDateText(date);
    const Document report = equipment ? equipmentReport(sizingFields(design->sizing), dateText,
                                                        siteReportLines(design->sizing))
                                      : lightingReport(lightingReportFields(design->lighting), dateText);
    const QString title = equipment ? equipmentReportTitle() : lightingReportTitle();

    if (!arguments.force) {
        // Created exclusively: a file that appeared meanwhile is not touched.
        if (!writeDocx(report, title, target))
            return refuse(QStringLiteral("无法写出 %1：%2")
                              .arg(target, QFileInfo::exists(target) ? QStringLiteral("文件已存在")
                                                                     : QStringLiteral("无法创建或写入")));
        return CliSuccess;
    }
    const std::optional<QByteArray> bytes = docxBytes(report, title);
    if (!bytes)
        return refuse(QStringLiteral("无法生成计算书"));
    if (const QString problem = replaceFileAtomically(*bytes, target); !problem.isEmpty())
        return refuse(QStringLiteral("无法写出 %1：%2").arg(target, problem));
    return CliSuccess;
}

} // namespace

int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err, const CliContext &context)
{
    return CommandLine(out, err, context).run(arguments);
}

} // namespace vantorel
