// The design file, read and written:
// - the bytes as a file: whatever parseDesign takes holds, field by field,
//   the string JSON gives under that field's key in its section, and writing
//   it gives a file that reads back as the same design and writes the same
//   bytes again; whatever it refuses comes with a reason to show;
// - the bytes as the texts of every field, split at 0x1F in table order
//   (lighting, then sizing): designJson of that design is JSON in the
//   program's format and reads back as the same design. NUL and the other
//   control characters except CR and LF are taken out of the texts first: a
//   reader may refuse them, and no field is typed with them.
#include "core/design/designfile.h"
#include "fuzzsupport.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace vantorel;

namespace {

QByteArray showDesign(const Design &design)
{
    return fuzz::shown(QString::fromUtf8(designJson(design)));
}

template <typename Section, typename Bindings>
void compareWithJson(const QJsonObject &root, const char *name, const Bindings &keys, const Section &section)
{
    const QJsonObject fields = root.value(QLatin1StringView(name)).toObject();
    for (const auto &key : keys) {
        const QJsonValue value = fields.value(QLatin1StringView(key.key));
        const QString expected = value.isUndefined() ? QString() : value.toString();
        FUZZ_CHECK(section.*key.text == expected, QByteArray(name) + '.' + key.key + " read as "
                                                      + fuzz::shown(section.*key.text) + ", the file holds "
                                                      + fuzz::shown(expected));
    }
}

void checkFile(const QByteArray &bytes)
{
    const DesignRead read = parseDesign(bytes);
    if (const auto *error = std::get_if<DesignError>(&read)) {
        FUZZ_CHECK(!describe(*error).isEmpty(), QByteArray("refused without a reason"));
        return;
    }
    const Design &design = std::get<Design>(read);
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    compareWithJson(root, "lighting", lightingBindings(), design.lighting);
    compareWithJson(root, "sizing", sizingBindings(), design.sizing);

    const QByteArray written = designJson(design);
    const DesignRead again = parseDesign(written);
    FUZZ_CHECK(std::holds_alternative<Design>(again),
               "written file refused: " + describe(std::get<DesignError>(again)).toUtf8() + "\n  "
                   + fuzz::shown(QString::fromUtf8(written)));
    FUZZ_CHECK(std::get<Design>(again) == design, "read back differs\n  first  " + showDesign(design)
                                                      + "\n  second " + showDesign(std::get<Design>(again)));
    FUZZ_CHECK(designJson(std::get<Design>(again)) == written, QByteArray("written twice, different bytes"));
}

QString typable(QString text)
{
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control && c != u'\r' && c != u'\n'; });
    return text;
}

void checkFields(const std::uint8_t *data, std::size_t size)
{
    const qsizetype count = qsizetype(lightingBindings().size() + sizingBindings().size());
    const QList<QString> texts = fuzz::fields(data, size, count);
    Design design;
    qsizetype i = 0;
    for (const auto &key : lightingBindings())
        design.lighting.*key.text = typable(texts[i++]);
    for (const auto &key : sizingBindings())
        design.sizing.*key.text = typable(texts[i++]);

    const QByteArray written = designJson(design);
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(written, &parseError);
    FUZZ_CHECK(parseError.error == QJsonParseError::NoError,
               parseError.errorString().toUtf8() + "\n  " + fuzz::shown(QString::fromUtf8(written)));
    FUZZ_CHECK(document.object().value(u"format").toString() == u"vantorel-design"
                   && document.object().value(u"version").toInteger() == designFileVersion(design),
               fuzz::shown(QString::fromUtf8(written)));
    compareWithJson(document.object(), "lighting", lightingBindings(), design.lighting);
    compareWithJson(document.object(), "sizing", sizingBindings(), design.sizing);

    const DesignRead read = parseDesign(written);
    FUZZ_CHECK(std::holds_alternative<Design>(read),
               "refused: " + describe(std::get<DesignError>(read)).toUtf8() + "\n  " + showDesign(design));
    FUZZ_CHECK(std::get<Design>(read) == design, "read back differs\n  written " + showDesign(design)
                                                     + "\n  read    " + showDesign(std::get<Design>(read)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > std::size_t(maxDesignFileSize))
        return 0;
    checkFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    checkFields(data, size);
    return 0;
}
