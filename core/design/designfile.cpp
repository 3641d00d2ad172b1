/*
 * Reads and writes the design file. Reading parses the JSON with Qt, then scans the raw bytes for
 * duplicate keys, raw control characters and NULs, which the parser lets through. It then checks
 * the format name and version and reads the sections in the order lighting, photometry, sizing,
 * project, returning the first error. Writing builds the text by hand rather than through
 * QJsonDocument, so keys follow the binding tables' order and every key is written, empty or not.
 * The version written depends only on whether the design holds a photometric file.
 */
#include "core/design/designfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <optional>
#include <vector>

namespace vantorel {
namespace {

const QString formatName = QStringLiteral("vantorel-design");

// Every table key found in the section must be a string and overwrites its field. A key that is
// absent leaves the field as the section already holds it, and keys not in the table are ignored.
// A section that is present but not an object is refused as NotADesign, with the section name as
// detail.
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
            return DesignError{DesignProblem::NotAString, fieldName(name, QLatin1StringView(key.key))};
        section.*key.text = text.toString();
    }
    return std::nullopt;
}

// "photometry" in "lighting": an object of two strings, each missing one
// empty.
std::optional<DesignError> readPhotometry(const QJsonObject &root, LightingDesign &lighting)
{
    // If "lighting" is not an object, toObject() yields an empty one and the value is undefined.
    // This relies on readSection having already refused that case, so this must run after it.
    const QJsonValue value = root.value(u"lighting").toObject().value(u"photometry");
    if (value.isUndefined())
        return std::nullopt;
    const QString where = QStringLiteral("lighting.photometry");
    // Anything other than an object, for example a bare string, is reported as NotAString at
    // "lighting.photometry".
    if (!value.isObject())
        return DesignError{DesignProblem::NotAString, where};
    const QJsonObject photometry = value.toObject();
    // Each pair ties a member name to the field it fills, so one loop reads both members the same
    // way.
    for (const auto &[key, text] :
         {std::pair{u"fileName", &lighting.photometryFileName}, std::pair{u"text", &lighting.photometryText}}) {
        const QJsonValue member = photometry.value(QStringView(key));
        if (member.isUndefined())
            continue;
        if (!member.isString())
            return DesignError{DesignProblem::NotAString, where + u'.' + QString::fromUtf16(key)};
        *text = member.toString();
    }
    return std::nullopt;
}

// Maps Qt's parse error to a phrase for the message box; NoError and any value not listed fall
// through to the generic "格式错误".
QString parseProblem(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("对象缺少结尾的 }");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("键后缺少冒号");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("数组缺少结尾的 ]");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("值之间缺少逗号");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("无效的值");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("文本在数字处意外结束");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("无效的数字");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("无效的转义序列");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("无效的 UTF-8 文本");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("字符串缺少结尾的引号");
    case QJsonParseError::MissingObject:
        return QStringLiteral("缺少对象");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("嵌套过深");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("文档过大");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("文档结尾后还有内容");
    case QJsonParseError::NoError:
        break;
    }
    return QStringLiteral("格式错误");
}

// The decoded text of the JSON string literal at bytes[start] (the opening
// quote); `end` is set past the closing quote. The document has parsed, so
// the literal is whole.
QString stringAt(const QByteArray &bytes, qsizetype start, qsizetype &end, bool &rawControl)
{
    // A backslash skips the byte after it, so an escaped quote does not end the literal. For
    // example, in "a\"b" the walk goes 1, 2, 4, 5 and sets end to 6. Only bytes that are visited
    // are tested for raw control characters.
    rawControl = false;
    qsizetype i = start + 1;
    while (bytes[i] != '"') {
        if (uchar(bytes[i]) < 0x20)
            rawControl = true;
        i += bytes[i] == '\\' ? 2 : 1;
    }
    end = i + 1;
    // Wrapping the literal as a one-element array lets Qt's own parser do the unescaping.
    const QByteArray array = '[' + bytes.mid(start, end - start) + ']';
    return QJsonDocument::fromJson(array).array().at(0).toString();
}

// What the parser lets through and a design must not hold: a key twice in
// one object (the parser keeps the last), a raw control character in a
// string, a NUL in a value. Run on a document that has parsed.
std::optional<DesignError> strictnessProblem(const QByteArray &bytes)
{
    // expectKey is true right after '{' or a comma in an object, and false once a key has been
    // read, so a string after ':' counts as a value. keys holds the decoded keys already seen in
    // this object.
    struct Level {
        bool object;
        QSet<QString> keys;
        QString key; // the last key read
        bool expectKey;
    };
    std::vector<Level> levels;
    // The path is the last key of each enclosing object. Two levels give the field's message name,
    // for example fieldName("lighting", "roadWidth"); any other depth gives a dotted path.
    const auto where = [&levels]() {
        QStringList path;
        for (const Level &level : levels)
            if (level.object)
                path << level.key;
        if (path.size() == 2)
            return fieldName(path[0], path[1]);
        return path.join(u'.');
    };
    // Braces and brackets are counted only outside strings, because each string is skipped whole
    // below.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '{' || c == '[') {
            levels.push_back({c == '{', {}, {}, c == '{'});
        } else if (c == '}' || c == ']') {
            levels.pop_back();
        } else if (c == ',' && !levels.empty() && levels.back().object) {
            levels.back().expectKey = true;
        } else if (c == '"') {
            qsizetype end = 0;
            bool rawControl = false;
            const QString text = stringAt(bytes, i, end, rawControl);
            // Arrays never take keys, so strings inside them are always checked as values.
            const bool isKey = !levels.empty() && levels.back().object && levels.back().expectKey;
            if (isKey) {
                Level &level = levels.back();
                level.key = text;
                level.expectKey = false;
                if (level.keys.contains(text))
                    return DesignError{DesignProblem::DuplicateKey, where()};
                level.keys.insert(text);
            }
            if (rawControl)
                return DesignError{DesignProblem::ControlCharacter, where()};
            // Keys go through the control-character check but not the NUL check.
            if (!isKey && text.contains(QChar(0)))
                return DesignError{DesignProblem::NulCharacter, where()};
            // Jumping to the closing quote keeps any quote, brace or comma inside the string from
            // being taken as structure.
            i = end - 1;
        }
    }
    return std::nullopt;
}

// A string as a JSON string literal, quotes included.
QByteArray jsonString(const QString &text)
{
    // The compact form of a one-element array is ["…"], so dropping its first and last byte leaves
    // just the escaped literal with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// `tail`: members written after the table's keys, each line closed by its
// own line break.
template <typename Section, typename Bindings>
QByteArray writeSection(const char *name, const Bindings &keys, const Section &section,
                        const QByteArray &tail = {})
{
    // Members are indented eight spaces inside a section indented four. A comma follows every
    // member but the last, and also the last table key when a tail follows it; the tail ends with
    // its own line break, so the closing brace comes right after it.
    QByteArray out = QByteArray("    \"") + name + "\": {\n";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        out += QByteArray("        \"") + keys[i].key + "\": " + jsonString(section.*keys[i].text);
        out += i + 1 < keys.size() || !tail.isEmpty() ? ",\n" : "\n";
    }
    return out + tail + "    }";
}

QByteArray photometryMember(const LightingDesign &lighting)
{
    // An empty result means the design holds no photometric file; designFileVersion relies on the
    // same test.
    if (lighting.photometryFileName.isEmpty() && lighting.photometryText.isEmpty())
        return {};
    return "        \"photometry\": {\n            \"fileName\": " + jsonString(lighting.photometryFileName)
           + ",\n            \"text\": " + jsonString(lighting.photometryText) + "\n        }\n";
}

} // namespace

QString describe(const DesignError &error)
{
    switch (error.problem) {
    case DesignProblem::Unreadable:
        return QStringLiteral("无法读取文件（%1）。").arg(error.detail);
    case DesignProblem::TooLarge:
        // The limit is shown in whole MiB: 1024 * 1024 / (1024 * 1024) gives "1".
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
    case DesignProblem::DuplicateKey:
        return QStringLiteral("“%1”出现了不止一次。").arg(error.detail);
    case DesignProblem::ControlCharacter:
        return QStringLiteral("“%1”的文本含有未转义的控制字符。").arg(error.detail);
    case DesignProblem::NulCharacter:
        return QStringLiteral("“%1”的值含有 NUL 字符。").arg(error.detail);
    }
    return {};
}

DesignRead parseDesign(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // The detail combines the phrase and the byte offset, for example "无效的值，位置 12".
    if (parseError.error != QJsonParseError::NoError)
        return DesignError{
            DesignProblem::NotJson,
            QStringLiteral("%1，位置 %2").arg(parseProblem(parseError.error)).arg(parseError.offset)};
    // The scan runs only after a successful parse, which stringAt relies on to find each literal
    // whole.
    if (auto problem = strictnessProblem(json))
        return *problem;
    const QJsonObject root = document.object();
    // An array document gives an empty object, so it fails the format check and is refused the
    // same way as a wrong format name.
    if (!document.isObject() || root.value(u"format") != formatName)
        return DesignError{DesignProblem::NotADesign, {}};

    const QJsonValue version = root.value(u"version");
    // The version must be a JSON number that is whole and at least 1. A string "2" reads as -1
    // here and is refused with the isDouble test; 1.5 fails the floor test. A whole number above
    // the newest version, such as 3, is reported as "3".
    const double number = version.toDouble(-1);
    if (!version.isDouble() || number < 1 || number != std::floor(number))
        return DesignError{DesignProblem::NotADesign, {}};
    if (number > designFormatVersion)
        return DesignError{DesignProblem::NewerVersion, QString::number(number, 'g', 15)};

    // The sections fill a default design in place, so any section or key that is missing stays
    // empty.
    Design design;
    if (auto error = readSection(root, QStringLiteral("lighting"), lightingBindings(), design.lighting))
        return *error;
    if (auto error = readPhotometry(root, design.lighting))
        return *error;
    if (auto error = readSection(root, QStringLiteral("sizing"), sizingBindings(), design.sizing))
        return *error;
    if (auto error = readSection(root, QStringLiteral("project"), projectBindings(), design.project))
        return *error;
    return design;
}

DesignRead readDesignFile(const QString &path)
{
    // The byte count is checked again here, and an oversized result is reported as TooLarge rather
    // than as unreadable.
    const auto read = readPlainFile(path, maxDesignFileSize);
    if (const auto *problem = std::get_if<FileProblem>(&read))
        return DesignError{DesignProblem::Unreadable, problem->reason};
    const QByteArray &bytes = std::get<QByteArray>(read);
    if (bytes.size() > maxDesignFileSize)
        return DesignError{DesignProblem::TooLarge, {}};
    return parseDesign(bytes);
}

int designFileVersion(const Design &design)
{
    // A design is written as version 2 exactly when the photometry member would be written, so a
    // design without one stays readable at version 1.
    return photometryMember(design.lighting).isEmpty() ? 1 : 2;
}

QByteArray designJson(const Design &design)
{
    // "format" and "version" come first, then lighting with its photometry tail, then sizing.
    // Project details are added only when at least one is given.
    return "{\n    \"format\": " + jsonString(formatName)
           + ",\n    \"version\": " + QByteArray::number(designFileVersion(design)) + ",\n"
           + writeSection("lighting", lightingBindings(), design.lighting, photometryMember(design.lighting))
           + ",\n"
           + writeSection("sizing", sizingBindings(), design.sizing)
           // A design without project details is written as before they existed.
           + (design.project.isEmpty() ? QByteArray()
                                       : ",\n" + writeSection("project", projectBindings(), design.project))
           + "\n}\n";
}

QString writeDesignFile(const Design &design, const QString &path)
{
    return replaceFileAtomically(designJson(design), path);
}

} // namespace vantorel
