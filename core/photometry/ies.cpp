// IES LM-63, photometric type C. After the keyword lines and the TILT= line
// the file is a stream of numbers separated by blanks or commas, split
// across lines as the writer liked; each is read with the line it stands on.

#include "core/photometry/photometricreaders.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel::photometry {
namespace {

// One number's text with the 1-based line it stood on, for error messages.
struct Token {
    QString text;
    int line;
};

// Counts beyond these are no photometric file (a goniometer writes a few
// hundred angles at most) and would only allocate.
constexpr int maxAngles = 100000;

// Hands out the numeric tokens after the TILT= line in order. Its error is sticky, so a run of
// reads needs one test; fail puts a problem on the line of the last token read, and running out of
// tokens is reported at lastLine, the file's line count.
class Numbers
{
public:
    Numbers(std::vector<Token> tokens, int lastLine) : tokens(std::move(tokens)), lastLine(lastLine) {}

    std::optional<PhotometricError> error;

    // The next number, or none with the error set.
    std::optional<double> next(const QString &what)
    {
        if (error)
            return std::nullopt;
        if (position >= tokens.size()) {
            error = PhotometricError{lastLine, u"文件在读取%1时结束（数值少于声明的个数）"_s.arg(what)};
            return std::nullopt;
        }
        const Token &token = tokens[position++];
        // Remembered so fail can place a later check on this token's line.
        line = token.line;
        const std::optional<double> value = fileNumber(token.text);
        if (!value) {
            error = PhotometricError{token.line, u"“%1”不是数字（%2）"_s.arg(token.text.left(40), what)};
            return std::nullopt;
        }
        if (!std::isfinite(*value)) {
            error = PhotometricError{token.line, u"%1超出数值范围"_s.arg(what)};
            return std::nullopt;
        }
        return value;
    }

    // A whole number in [low, high].
    std::optional<int> count(const QString &what, int low, int high)
    {
        const std::optional<double> value = next(what);
        if (!value)
            return std::nullopt;
        if (const std::optional<QString> problem = countProblem(*value, what, low, high)) {
            fail(*problem);
            return std::nullopt;
        }
        return int(*value);
    }

    // Angles strictly increasing within [low, high].
    std::optional<std::vector<double>> angles(int n, const QString &what, double low, double high)
    {
        std::vector<double> list;
        for (int i = 0; i < n; ++i) {
            const std::optional<double> value = next(what);
            if (!value)
                return std::nullopt;
            if (const std::optional<QString> problem = angleProblem(list, *value, what, low, high)) {
                fail(*problem);
                return std::nullopt;
            }
            list.push_back(*value);
        }
        return list;
    }

    void fail(const QString &reason)
    {
        if (!error)
            error = PhotometricError{line, reason};
    }

    // Tokens not yet read, used to reject short files before the lists are allocated.
    std::size_t left() const { return tokens.size() - position; }
    // The first token past the data, or nullptr when the data end exactly.
    const Token *extra() const { return position < tokens.size() ? &tokens[position] : nullptr; }

private:
    std::vector<Token> tokens;
    std::size_t position = 0;
    int lastLine;
    int line = 0;
};

// The symmetry LM-63 gives a set of horizontal angles by its first and last.
std::optional<PhotometricSymmetry> horizontalSymmetry(const std::vector<double> &h)
{
    // h is not empty here, since the horizontal count is at least 1. The tests compare exactly, so
    // 0°–359.9° matches none and gives no symmetry; a single angle is Rotational whatever its
    // value.
    const double first = h.front();
    const double last = h.back();
    if (h.size() == 1)
        return PhotometricSymmetry::Rotational;
    if (first == 0 && last == 90)
        return PhotometricSymmetry::Quadrant;
    // A half given as 180°–360° is mirrored by I(C) = I(360° − C) into 0°–180° when the
    // distribution unfolds.
    if ((first == 0 && last == 180) || (first == 180 && last == 360))
        return PhotometricSymmetry::C0C180;
    if (first == 90 && last == 270)
        return PhotometricSymmetry::C90C270;
    if (first == 0 && last == 360)
        return PhotometricSymmetry::None;
    return std::nullopt;
}

} // namespace

PhotometricRead readIes(const QStringList &lines)
{
    PhotometricFile file;
    file.format = PhotometricFormat::Ies;
    int index = 0;
    // lines must hold at least one line. With an LM-63 or IESNA91 header the keywords start on the
    // second line; a file without one is taken as the 1991 form, keywords from the first line.
    const QString first = lines.first().trimmed();
    bool form1991 = false;
    if (first.startsWith(u"IESNA:LM-63-"_s, Qt::CaseInsensitive)
        || first.startsWith(u"IES:LM-63-"_s, Qt::CaseInsensitive)) {
        file.formatName = first;
        index = 1;
    } else if (first.startsWith(u"IESNA91"_s, Qt::CaseInsensitive)) {
        file.formatName = first;
        form1991 = true;
        index = 1;
    } else {
        file.formatName = u"LM-63-1991"_s;
        form1991 = true;
    }

    // Keywords up to the TILT= line; [MORE] continues the one before.
    QString lastKey;
    int tiltLine = -1;
    QString tilt;
    for (; index < lines.size(); ++index) {
        const QString line = lines[index].trimmed();
        // TILT may be followed by blanks before '='; its value is everything after the first '='.
        if (line.startsWith(u"TILT"_s, Qt::CaseInsensitive) && line.mid(4).trimmed().startsWith(u'=')) {
            tiltLine = index;
            tilt = line.mid(line.indexOf(u'=') + 1).trimmed();
            break;
        }
        // Lines that are not of the form [KEY] value, or lack the closing bracket, are skipped.
        if (!line.startsWith(u'['))
            continue;
        const qsizetype close = line.indexOf(u']');
        if (close < 0)
            continue;
        const QString key = line.mid(1, close - 1).trimmed().toUpper();
        const QString value = line.mid(close + 1).trimmed();
        QString *slot = nullptr;
        // [MORE] appends, after a space, to the field of the last key that was not MORE, so
        // several MORE lines chain onto one field.
        const QString &named = key == u"MORE" ? lastKey : key;
        if (named == u"MANUFAC")
            slot = &file.maker;
        else if (named == u"LUMCAT")
            slot = &file.catalogueNumber;
        else if (named == u"LUMINAIRE")
            slot = &file.luminaireName;
        else if (named == u"DATE" || named == u"ISSUEDATE")
            slot = &file.date;
        // A key met again fills its field only while that field is still empty, so the first value
        // wins; DATE and ISSUEDATE share one field.
        if (slot && key == u"MORE")
            *slot += u' ' + value;
        else if (slot && slot->isEmpty())
            *slot = value;
        if (key != u"MORE")
            lastKey = key;
    }
    if (tiltLine < 0)
        return PhotometricError{0, u"找不到 TILT= 行：不是完整的 IES 文件"_s};
    const bool include = tilt.compare(u"INCLUDE"_s, Qt::CaseInsensitive) == 0;
    // Any other value names a separate tilt file, which is not read; the error points at the TILT
    // line, counted from 1.
    if (!include && tilt.compare(u"NONE"_s, Qt::CaseInsensitive) != 0)
        return PhotometricError{tiltLine + 1,
                                u"倾斜数据在另一个文件“%1”中（TILT=<文件>），无法读取；请使用 TILT=NONE 或 "
                                u"TILT=INCLUDE 的 IES 文件"_s.arg(tilt.left(60))};

    std::vector<Token> tokens;
    // Blanks and commas both separate numbers, which may wrap freely across lines; the static
    // regex is built once.
    static const QRegularExpression separators(u"[\\s,]+"_s);
    for (int i = tiltLine + 1; i < lines.size(); ++i)
        for (const QString &part : lines[i].split(separators, Qt::SkipEmptyParts))
            tokens.push_back({part, i + 1});
    Numbers in(std::move(tokens), int(lines.size()));

    // With TILT=INCLUDE the tilt block comes first: geometry, pair count, the angles, then as many
    // factors.
    if (include) {
        TiltFactors factors;
        const auto geometry = in.count(u"灯具倾斜几何类型"_s, 1, 3);
        const auto pairs = in.count(u"倾斜角个数"_s, 1, maxAngles);
        if (!geometry || !pairs)
            return *in.error;
        // Angles and factors together need 2·pairs tokens; checking first makes a short file fail
        // before the lists grow.
        if (std::size_t(*pairs) * 2 > in.left())
            return PhotometricError{int(lines.size()), u"文件在读取倾斜系数时结束（数值少于声明的个数）"_s};
        const auto angles = in.angles(*pairs, u"倾斜角"_s, -90, 180);
        if (!angles)
            return *in.error;
        factors.geometry = *geometry;
        factors.angles = *angles;
        for (int i = 0; i < *pairs; ++i) {
            const auto factor = in.next(u"倾斜系数"_s);
            if (!factor)
                return *in.error;
            // Factors must not be negative; zero passes.
            if (*factor < 0) {
                in.fail(u"倾斜系数 %1 为负数"_s.arg(shownNumber(*factor)));
                return *in.error;
            }
            factors.factors.push_back(*factor);
        }
        file.tilt = factors;
    }

    const auto lamps = in.next(u"灯数"_s);
    const auto lumens = in.next(u"每灯光通量"_s);
    if (lamps && !(*lamps > 0))
        in.fail(u"灯数应大于 0，文件中为 %1"_s.arg(shownNumber(*lamps)));
    // Exactly −1 lumens per lamp marks absolute photometry, which decides lampFlux at the end.
    if (lumens && !(*lumens > 0 || *lumens == -1))
        in.fail(u"每灯光通量应大于 0（绝对光度为 -1），文件中为 %1"_s.arg(shownNumber(*lumens)));
    const auto multiplier = in.next(u"光强倍数"_s);
    if (multiplier && !(*multiplier > 0))
        in.fail(u"光强倍数应大于 0，文件中为 %1"_s.arg(shownNumber(*multiplier)));
    const auto verticals = in.count(u"垂直角个数"_s, 2, maxAngles);
    const auto horizontals = in.count(u"水平角个数"_s, 1, maxAngles);
    const auto type = in.count(u"光度类型"_s, 1, 3);
    // Only type C (1) is read; the message names B for 2 and A otherwise, which within [1, 3]
    // means 3.
    if (type && *type != 1)
        in.fail(
            u"光度类型为 %1 型，本程序只读 C 型（光度类型 1）的 IES 文件"_s.arg(*type == 2 ? u"B"_s : u"A"_s));
    // The unit type and the three sizes are read only to step past them.
    const auto units = in.count(u"单位类型"_s, 1, 2);
    for (const QString &what : {u"灯具宽度"_s, u"灯具长度"_s, u"灯具高度"_s})
        in.next(what);
    const auto ballast = in.next(u"镇流器系数"_s);
    if (ballast && !(*ballast > 0))
        in.fail(u"镇流器系数应大于 0，文件中为 %1"_s.arg(shownNumber(*ballast)));
    // The 1991 form's ballast-lamp photometric factor; later forms keep the
    // field for the file generation type and it scales nothing.
    const auto ballastLamp = in.next(form1991 ? u"镇流器-灯光度系数"_s : u"文件生成类型"_s);
    if (form1991 && ballastLamp && !(*ballastLamp > 0))
        in.fail(u"镇流器-灯光度系数应大于 0，文件中为 %1"_s.arg(shownNumber(*ballastLamp)));
    const auto watts = in.next(u"输入功率"_s);
    if (watts && *watts < 0)
        in.fail(u"输入功率 %1 为负数"_s.arg(shownNumber(*watts)));
    // Each check above records only the first failure, so this one test returns it.
    if (in.error)
        return *in.error;
    (void)units;

    // Remaining tokens must cover the γ list, the C list and one γ column per C: 19 verticals and
    // 5 horizontals need 19 + 5 × 20 = 119. The sum is formed in size_t, as 100000 × 100001 would
    // overflow int.
    if (std::size_t(*verticals) + std::size_t(*horizontals) * std::size_t(*verticals + 1) > in.left())
        return PhotometricError{
            int(lines.size()),
            u"文件在读取光强值时结束：声明 %1 个垂直角、%2 个水平角，数值少于声明的个数"_s.arg(*verticals)
                .arg(*horizontals)};
    // All vertical angles come before the horizontal ones.
    const auto gammas = in.angles(*verticals, u"垂直角"_s, 0, 180);
    if (!gammas)
        return *in.error;
    const auto cs = in.angles(*horizontals, u"水平角"_s, 0, 360);
    if (!cs)
        return *in.error;
    // The span of the horizontal angles decides the symmetry; an undefined span is reported at the
    // last horizontal angle's line.
    const std::optional<PhotometricSymmetry> symmetry = horizontalSymmetry(*cs);
    if (!symmetry) {
        in.fail(
            u"水平角从 %1° 到 %2°，不是 LM-63 的水平角范围（0、0–90、0–180、180–360、90–270 或 0–360）"_s.arg(
                shownNumber(cs->front()), shownNumber(cs->back())));
        return *in.error;
    }

    // The ballast-lamp factor enters the scale only for the 1991 form; later forms use that field
    // for something else.
    const double scale = *multiplier * *ballast * (form1991 ? *ballastLamp : 1);
    std::vector<CPlane> planes;
    // Each horizontal angle owns one column of vertical values, read in the order the angles were
    // listed.
    for (const double C : *cs) {
        CPlane plane{C, {}};
        for (int g = 0; g < *verticals; ++g) {
            const auto value = in.next(u"光强值"_s);
            if (!value)
                return *in.error;
            if (*value < 0) {
                in.fail(u"光强值 %1 为负数"_s.arg(shownNumber(*value)));
                return *in.error;
            }
            plane.intensities.push_back(*value * scale);
        }
        planes.push_back(std::move(plane));
    }
    // A token left after the last intensity is an error reported with its line and text.
    if (const Token *extra = in.extra())
        return PhotometricError{
            extra->line, u"数值多于声明的个数（%1 个水平角 × %2 个垂直角之后还有“%3”）"_s.arg(*horizontals)
                             .arg(*verticals)
                             .arg(extra->text.left(40))};

    file.symmetry = *symmetry;
    file.distribution = IntensityDistribution(*gammas, planes, *symmetry);
    noteListedPlanes(file, planes, *gammas);
    file.watts = *watts;
    file.absolute = *lumens == -1;
    // For absolute photometry the lamp flux is the distribution's own integral, so the
    // distribution must be set before this line; otherwise it is lamps × lumens, for example 2 ×
    // 1500 = 3000 lm.
    file.lampFlux = file.absolute ? file.distribution.flux() : *lamps * *lumens;
    return file;
}

} // namespace vantorel::photometry
