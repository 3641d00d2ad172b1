#include "core/design/designfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>
#include <optional>

namespace vantorel {
namespace {

const QString formatName = QStringLiteral("vantorel-design");

template <typename Section, typename Bindings>
std::optional<DesignError> readSection(const QJsonObject &root, const QString &name, const Bindings &keys,
                                       Section &section)
{
    const QJsonValue value = root.value(name);
    if (value.isUndefined())
        return std::nullopt; // every field of the section empty
    if (!value.isObject())
        return DesignError{DesignProblem::NotADesign, name};
    const QJsonObject fields = value.toObject();
    for (const auto &key : keys) {
        const QJsonValue text = fields.value(QLatin1StringView(key.key));
        if (text.isUndefined())
            continue;
        if (!text.isString())
            return DesignError{DesignProblem::NotAString, name + u'.' + QLatin1StringView(key.key)};
        section.*key.text = text.toString();
    }
    return std::nullopt;
}

// A string as a JSON string literal, quotes included.
QByteArray jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

template <typename Section, typename Bindings>
QByteArray writeSection(const char *name, const Bindings &keys, const Section &section)
{
    QByteArray out = QByteArray("    \"") + name + "\": {\n";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        out += QByteArray("        \"") + keys[i].key + "\": " + jsonString(section.*keys[i].text);
        out += i + 1 < keys.size() ? ",\n" : "\n";
    }
    return out + "    }";
}

} // namespace

QString describe(const DesignError &error)
{
    switch (error.problem) {
    case DesignProblem::Unreadable:
        return QStringLiteral("无法读取文件（%1）。").arg(error.detail);
    case DesignProblem::TooLarge:
        return QStringLiteral("文件大于 %1 MiB，不是设计文件。").arg(maxDesignFileSize / (1024 * 1024));
    case DesignProblem::NotJson:
        return QStringLiteral("文件不是有效的 JSON 文本（%1）。").arg(error.detail);
    case DesignProblem::NotADesign:
        return QStringLiteral("文件不是 Vantorel 设计文件。");
    case DesignProblem::NewerVersion:
        return QStringLiteral("文件的格式版本 %1 比本程序能读的版本 %2 新。")
            .arg(error.detail)
            .arg(designFormatVersion);
    case DesignProblem::NotAString:
        return QStringLiteral("“%1”的值不是文本。").arg(error.detail);
    }
    return {};
}

DesignRead parseDesign(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return DesignError{DesignProblem::NotJson,
                           QStringLiteral("%1，位置 %2").arg(parseError.errorString()).arg(parseError.offset)};
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(u"format") != formatName)
        return DesignError{DesignProblem::NotADesign, {}};

    const QJsonValue version = root.value(u"version");
    const double number = version.toDouble(-1);
    if (!version.isDouble() || number < 1 || number != std::floor(number))
        return DesignError{DesignProblem::NotADesign, {}};
    if (number > designFormatVersion)
        return DesignError{DesignProblem::NewerVersion, QString::number(number, 'g', 15)};

    Design design;
    if (auto error = readSection(root, QStringLiteral("lighting"), lightingBindings(), design.lighting))
        return *error;
    if (auto error = readSection(root, QStringLiteral("sizing"), sizingBindings(), design.sizing))
        return *error;
    return design;
}

DesignRead readDesignFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return DesignError{DesignProblem::Unreadable, QStringLiteral("文件不存在")};
    if (info.isDir())
        return DesignError{DesignProblem::Unreadable, QStringLiteral("这是一个文件夹")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DesignError{DesignProblem::Unreadable, file.errorString()};
    // Read one byte past the limit: the size a special file reports is no
    // guide.
    const QByteArray bytes = file.read(maxDesignFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return DesignError{DesignProblem::Unreadable, file.errorString()};
    if (bytes.size() > maxDesignFileSize)
        return DesignError{DesignProblem::TooLarge, {}};
    return parseDesign(bytes);
}

QByteArray designJson(const Design &design)
{
    return "{\n    \"format\": " + jsonString(formatName)
           + ",\n    \"version\": " + QByteArray::number(designFormatVersion) + ",\n"
           + writeSection("lighting", lightingBindings(), design.lighting) + ",\n"
           + writeSection("sizing", sizingBindings(), design.sizing) + "\n}\n";
}

QString writeDesignFile(const Design &design, const QString &path)
{
    return replaceFileAtomically(designJson(design), path);
}

QString replaceFileAtomically(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    // Unbuffered, so a short write (disk full, size limit) shows here instead
    // of being committed as a cut-off file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        // A short write sets no error of its own.
        const QString reason = file.error() == QFileDevice::NoError ? QStringLiteral("写入不完整（磁盘已满？）")
                                                                    : file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace vantorel
