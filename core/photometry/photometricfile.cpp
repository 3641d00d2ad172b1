/*
 * Turns a photometric file's bytes into Unicode text, picks the IES or EULUMDAT reader for that
 * text, and holds the small checks those readers share. readPhotometricFile chains
 * readPhotometricText, which reads at most maxPhotometricFileSize bytes and decodes them, with
 * parsePhotometricText, which splits the lines and dispatches. A PhotometricError from any step is
 * returned unchanged and ends the chain. The helpers in the photometry namespace parse numbers,
 * word refusals, and record where the largest listed intensity lies.
 */
#include "core/photometry/photometricfile.h"

#include "core/about/abouttext.h"
#include "core/files/plainfile.h"
#include "core/photometry/photometricreaders.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

double TiltFactors::at(double tilt) const
{
    if (angles.empty())
        return 1;
    if (tilt <= angles.front())
        return factors.front();
    if (tilt >= angles.back())
        return factors.back();
    // Tilt lies strictly between the first and last angle here, so upper_bound finds an angle
    // above it and i stays within [0, size − 2]. Example: angles {0, 10, 20}, factors {1, 0.9,
    // 0.7}, tilt 15 gives i = 1, t = 0.5 and 0.8. This needs one factor per angle.
    const auto above = std::upper_bound(angles.begin(), angles.end(), tilt);
    const std::size_t i = std::size_t(above - angles.begin()) - 1;
    const double t = (tilt - angles[i]) / (angles[i + 1] - angles[i]);
    return factors[i] + t * (factors[i + 1] - factors[i]);
}

PhotometricSummary summarize(const PhotometricFile &file)
{
    PhotometricSummary summary;
    summary.flux = file.distribution.flux();
    summary.lampFlux = file.lampFlux;
    // The ratios read 0 rather than dividing by a zero or negative flux.
    summary.lor = file.lampFlux > 0 ? summary.flux / file.lampFlux : 0;
    summary.downwardFraction = summary.flux > 0 ? file.distribution.downwardFlux() / summary.flux : 0;
    summary.maxIntensity = file.maxIntensity;
    summary.maxIntensityC = file.maxIntensityC;
    summary.maxIntensityGamma = file.maxIntensityGamma;
    summary.symmetry = file.symmetry;
    summary.cPlanes = file.cPlanes;
    summary.gammaAngles = file.gammaAngles;
    summary.watts = file.watts;
    return summary;
}

QString describe(const PhotometricError &error)
{
    if (error.line <= 0)
        return error.reason;
    return u"第 %1 行："_s.arg(error.line) + error.reason;
}

namespace {

// Binary: a NUL, or a control character a text file does not hold (tab, line
// feed, form feed, carriage return; Ctrl-Z closes some old DOS files).
bool looksBinary(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes[i]);
        if (c >= 0x20 || c == '\t' || c == '\n' || c == '\r' || c == '\f')
            continue;
        // A Ctrl-Z is accepted only when nothing but whitespace follows it, so a Ctrl-Z inside the
        // text still marks the bytes as binary.
        if (c == 0x1a && bytes.mid(i + 1).trimmed().isEmpty())
            continue;
        return true;
    }
    return false;
}

// Valid GB18030 whose two-byte characters all have a second byte of 0x80 or
// above: what a Chinese text holds, and what Latin-1 accents before ASCII
// letters ("Société") are not.
std::optional<QString> strictGb18030(const QByteArray &bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar lead = uchar(bytes[i]);
        if (lead < 0x80)
            continue;
        // 0x80 and 0xff never begin a GB18030 character, and a lead byte at the very end has no
        // partner.
        if (lead == 0x80 || lead == 0xff || i + 1 >= bytes.size())
            return std::nullopt;
        const uchar second = uchar(bytes[i + 1]);
        // A second byte of 0x30–0x39 opens a four-byte character; its last two bytes are left for
        // the full decode to judge.
        if (second >= 0x30 && second <= 0x39) { // four bytes
            if (i + 3 >= bytes.size())
                return std::nullopt;
            i += 3;
            continue;
        }
        // This rejects Latin-1 text such as "Société": é (0xe9) followed by 't' (0x74) would pair
        // as a two-byte character, so the bytes fall through to Latin-1.
        if (second < 0x80)
            return std::nullopt;
        ++i;
    }
    std::optional<QString> text = decodeGb18030(bytes);
    // Passing the byte scan is not enough; the full decode must also succeed without a replacement
    // character.
    if (!text || text->contains(QChar::ReplacementCharacter))
        return std::nullopt;
    return text;
}

} // namespace

PhotometricText decodePhotometricBytes(const QByteArray &bytes)
{
    if (bytes.size() > maxPhotometricFileSize)
        return PhotometricError{0, u"文件大于 4 MiB，不是配光文件"_s};
    if (looksBinary(bytes))
        return PhotometricError{0, u"这是二进制文件，不是 IES 或 EULUMDAT 配光文件"_s};
    // Stateless means each call decodes independently, so hasError() reflects this whole buffer.
    // ASCII text is valid UTF-8 and is taken here; Latin-1 comes last because it accepts any
    // bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xfeff)))
            text.remove(0, 1);
        return text;
    }
    if (std::optional<QString> chinese = strictGb18030(bytes))
        return *chinese;
    return QString::fromLatin1(bytes);
}

PhotometricText readPhotometricText(const QString &path)
{
    const auto read = readPlainFile(path, maxPhotometricFileSize);
    if (const auto *problem = std::get_if<FileProblem>(&read))
        return PhotometricError{0, u"无法读取文件（"_s + problem->reason + u"）"_s};
    return decodePhotometricBytes(std::get<QByteArray>(read));
}

PhotometricRead parsePhotometricText(const QString &text)
{
    // \r\n is listed first so that a CRLF counts as one line break rather than two.
    static const QRegularExpression lineEnd(u"\r\n|\r|\n"_s);
    QStringList lines = text.split(lineEnd);
    // A final line ending closes the last line rather than opening another.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty()
        || std::all_of(lines.begin(), lines.end(), [](const QString &l) { return l.trimmed().isEmpty(); }))
        return PhotometricError{0, u"文件是空的"_s};
    // A TILT line also counts when spaces stand between "TILT" and "=" (for example "TILT =
    // NONE").
    const bool ies = lines.first().trimmed().startsWith(u"IES"_s, Qt::CaseInsensitive)
                     || std::any_of(lines.begin(), lines.end(), [](const QString &line) {
                            return line.trimmed().startsWith(u"TILT"_s, Qt::CaseInsensitive)
                                   && line.trimmed().mid(4).trimmed().startsWith(u'=');
                        });
    return ies ? photometry::readIes(lines) : photometry::readEulumdat(lines);
}

PhotometricRead readPhotometricFile(const QString &path)
{
    const PhotometricText text = readPhotometricText(path);
    if (const auto *error = std::get_if<PhotometricError>(&text))
        return *error;
    return parsePhotometricText(std::get<QString>(text));
}

namespace photometry {

std::optional<double> fileNumber(QStringView text, bool decimalComma)
{
    QString plain = text.trimmed().toString();
    // With decimalComma off, a comma fails the form check below.
    if (decimalComma)
        plain.replace(u',', u'.');
    // Only digits, signs, a point and an exponent: "nan", "inf" and hex are
    // not numbers a photometric file writes.
    const auto digit = [&plain](qsizetype i) {
        return i < plain.size() && plain[i] >= u'0' && plain[i] <= u'9';
    };
    qsizetype i = 0;
    if (i < plain.size() && (plain[i] == u'+' || plain[i] == u'-'))
        ++i;
    int digits = 0;
    for (; digit(i); ++i)
        ++digits;
    if (i < plain.size() && plain[i] == u'.')
        for (++i; digit(i); ++i)
            ++digits;
    // Digits are counted over both the integer and fraction parts, so "5." and ".5" pass while
    // ".", "+" and "" do not.
    if (digits == 0)
        return std::nullopt;
    if (i < plain.size() && (plain[i] == u'e' || plain[i] == u'E')) {
        ++i;
        if (i < plain.size() && (plain[i] == u'+' || plain[i] == u'-'))
            ++i;
        // An exponent needs at least one digit: "1e" and "1e+" are refused.
        if (!digit(i))
            return std::nullopt;
        while (digit(i))
            ++i;
    }
    if (i != plain.size())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    // A number of the right form too large for a double: an infinity, which
    // the readers refuse as out of range.
    if (!ok)
        return std::isinf(value) ? std::optional<double>(value) : std::nullopt;
    return value;
}

QString shownNumber(double value)
{
    // Ten significant digits, without trailing zeros: 12.5 shows as "12.5".
    return QString::number(value, 'g', 10);
}

std::optional<QString> countProblem(double value, const QString &what, int low, int high)
{
    // A NaN fails both the whole-number test and the range test, so it gets a reason. Example: 3.5
    // with range 1–3 is refused.
    if (value == std::floor(value) && value >= low && value <= high)
        return std::nullopt;
    return u"%1应为 %2 到 %3 的整数，文件中为 %4"_s.arg(what).arg(low).arg(high).arg(shownNumber(value));
}

std::optional<QString> angleProblem(const std::vector<double> &list, double value, const QString &what,
                                    double low, double high, bool highExcluded)
{
    if (value < low || value > high || (highExcluded && value >= high))
        return u"%1 %2° 不在 %3° 到 %4° 之间"_s.arg(what, shownNumber(value), shownNumber(low),
                                                    shownNumber(high));
    // Angles must strictly increase, so a repeated angle is refused as well.
    if (!list.empty() && !(value > list.back()))
        return u"%1不是递增的（%2° 在 %3° 之后）"_s.arg(what, shownNumber(value), shownNumber(list.back()));
    return std::nullopt;
}

void noteListedPlanes(PhotometricFile &file, const std::vector<CPlane> &planes,
                      const std::vector<double> &gammas)
{
    file.cPlanes = int(planes.size());
    file.gammaAngles = int(gammas.size());
    // Starting at −1 lets a zero intensity be recorded as the maximum. The strict comparison keeps
    // the first of several equal maxima.
    file.maxIntensity = -1;
    for (const CPlane &plane : planes)
        for (std::size_t g = 0; g < plane.intensities.size(); ++g)
            if (plane.intensities[g] > file.maxIntensity) {
                file.maxIntensity = plane.intensities[g];
                file.maxIntensityC = plane.C;
                // Indexing gammas by g assumes no plane lists more intensities than there are γ
                // angles.
                file.maxIntensityGamma = gammas[g];
            }
    // When there are no planes, or no intensity above −1, the maximum reads 0 and its C and γ keep
    // their earlier values.
    file.maxIntensity = std::max(file.maxIntensity, 0.0);
}

} // namespace photometry
} // namespace vantorel
