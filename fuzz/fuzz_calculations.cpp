// Both calculations with arbitrary field texts:
// - the button and the report run the same steps: every quantity the button
//   computed before it stopped, the report computed alike, and where the
//   button went through, the report has every quantity the same;
// - no quantity is an infinity or NaN, and no result text or report line
//   shows one unless a field itself reads as one;
// - the button shows only the messages the program defines.
// Input: one selector byte (arrangement, regional format), then ten UTF-8
// fields separated by 0x1F.
#include "core/lighting/lightingcalc.h"
#include "core/numbers/conversions.h"
#include "core/report/equipmentreport.h"
#include "core/report/lightingreport.h"
#include "core/sizing/sizing.h"
#include "fuzzsupport.h"

#include <QLocale>

#include <cmath>

using namespace vantorel;
using namespace Qt::Literals::StringLiterals;

namespace {

template <typename T>
bool finiteOrUnset(const std::optional<T> &value)
{
    if constexpr (std::is_floating_point_v<T>)
        return !value || std::isfinite(*value);
    else
        return true;
}

bool showsNonFinite(const QString &text)
{
    return text.contains(u"inf"_s, Qt::CaseInsensitive) || text.contains(u"nan"_s, Qt::CaseInsensitive);
}

QString documentText(const Document &document)
{
    QString text;
    for (const Paragraph &paragraph : document.paragraphs())
        text += paragraph.text() + u'\r';
    return text;
}

// The fields read as finite numbers and none spells an infinity itself.
bool plainFields(const QStringList &texts)
{
    for (const QString &text : texts)
        if (!std::isfinite(ParseNumber(text)) || showsNonFinite(text))
            return false;
    return true;
}

void checkSizing(const SizingFields &f, const QLocale &locale)
{
    const SizingOutcome screen = sizeEquipment(f, SizingMode::Screen, locale);
    const SizingOutcome report = sizeEquipment(f, SizingMode::Report, locale);
    const QStringList texts = {f.W, f.V,          f.H,          f.h,        f.d,
                               f.T, f.latFromDeg, f.latFromMin, f.latToDeg, f.latToMin};
    QByteArray detail = "sizing fields";
    for (const QString &text : texts)
        detail += " [" + fuzz::shown(text) + "]";

    // The report writes plain digits only and counts a value beyond them as
    // out of range: where every input and every quantity on screen has plain
    // digits, both compute the same quantities step by step; elsewhere each
    // quantity of the report is plain or unset.
    bool plainRun = true;
    for (const double input :
         {screen.inputs.W, screen.inputs.V, screen.inputs.H, screen.inputs.h, screen.inputs.d, screen.inputs.T,
          screen.inputs.latFromDeg, screen.inputs.latFromMin, screen.inputs.latToDeg, screen.inputs.latToMin})
        plainRun = plainRun && hasPlainDigits(input);
    for (const std::optional<double> &quantity :
         {screen.Q, screen.I1, screen.C, screen.I2, screen.P, screen.phi, screen.beta})
        plainRun = plainRun && (!quantity || hasPlainDigits(*quantity));
    const auto same = [&](const auto &onScreen, const auto &inReport, const char *name) {
        FUZZ_CHECK(finiteOrUnset(onScreen) && finiteOrUnset(inReport), detail + " non-finite " + name);
        if (!plainRun) {
            FUZZ_CHECK(!inReport || hasPlainDigits(double(*inReport)),
                       detail + " not plain in the report " + name);
            return;
        }
        if (onScreen || !screen.failed)
            FUZZ_CHECK(onScreen == inReport, detail + " differ at " + name);
    };
    same(screen.Vm, report.Vm, "Vm");
    same(screen.Q, report.Q, "Q");
    same(screen.I1, report.I1, "I1");
    same(screen.C, report.C, "C");
    same(screen.I2, report.I2, "I2");
    same(screen.P, report.P, "P");
    same(screen.nm, report.nm, "nm");
    same(screen.pm, report.pm, "pm");
    same(screen.nb, report.nb, "nb");
    same(screen.cb, report.cb, "cb");
    same(screen.phi, report.phi, "phi");
    same(screen.beta, report.beta, "beta");

    FUZZ_CHECK(!report.failed && report.messages.isEmpty(), detail);
    const QStringList defined = {u"    光源功率不在计算范围内\r\n"_s,
                                 u"       太阳能电池功率超出计算范围！重新选择设计参数："_s,
                                 u"       蓄电池功率超出计算范围！重新选择设计参数："_s};
    qsizetype last = -1;
    for (const QString &message : screen.messages) {
        const qsizetype at = defined.indexOf(message);
        FUZZ_CHECK(at > last, detail + " message " + fuzz::shown(message));
        last = at;
    }
    if (screen.failed) {
        FUZZ_CHECK(screen.modulePowerText.isEmpty() && screen.batteryCapacityText.isEmpty()
                       && screen.hint.isEmpty(),
                   detail);
    } else {
        const bool overLimit = screen.inputs.W > 300;
        FUZZ_CHECK(screen.modulePowerText == (overLimit ? u"0"_s : RoundCurrency(*screen.P)->text()), detail);
        FUZZ_CHECK(screen.batteryCapacityText == (overLimit ? u"0"_s : RoundCurrency(*screen.C)->text()),
                   detail);
    }

    if (!plainFields(texts))
        return;
    for (const QString &text :
         {screen.modulePowerText, screen.batteryCapacityText, screen.hint, screen.betaText})
        FUZZ_CHECK(!showsNonFinite(text), detail + " shows " + fuzz::shown(text));
    const QString written = documentText(equipmentReport(f, u"2026/12/13"_s));
    FUZZ_CHECK(!showsNonFinite(written), detail + " report " + fuzz::shown(written));
}

void checkLighting(const LightingReportFields &r)
{
    const LightingFields &f = r.calculation;
    const LightingOutcome screen = computeLighting(f, LightingMode::Screen);
    const LightingOutcome report = computeLighting(f, LightingMode::Report);
    const QStringList texts = {f.W, f.b, f.a, f.S, f.flux, f.U, f.K, f.P};
    QByteArray detail = "lighting fields";
    for (const QString &text : texts)
        detail += " [" + fuzz::shown(text) + "]";
    detail += " layout " + fuzz::shown(f.layout);

    FUZZ_CHECK(finiteOrUnset(screen.eav) && finiteOrUnset(report.eav), detail);
    // As for the sizing: the same where every input and quantity on screen
    // has plain digits; otherwise the report's are plain or unset.
    bool plainRun = !screen.We || hasPlainDigits(*screen.We);
    for (const QString &text : texts)
        plainRun = plainRun && hasPlainDigits(ParseNumber(text));
    if (!plainRun) {
        FUZZ_CHECK(!report.eav || hasPlainDigits(*report.eav), detail + " Eav not plain in the report");
        return;
    }
    FUZZ_CHECK(screen.eav == report.eav, detail + " Eav differs");
    FUZZ_CHECK(report.eavRounded == (report.eav ? RoundCurrency(*report.eav).value_or(Currency{}) : Currency{}),
               detail);
    FUZZ_CHECK(report.lpd.has_value() && !report.failed, detail);
    FUZZ_CHECK(screen.failed == !(screen.eav && screen.lpd), detail);
    // Both count the same spacing, half the entered one for a staggered layout.
    if (screen.eav)
        FUZZ_CHECK(report.lpd == screen.lpd.value_or(Currency{}), detail + " LPD differs");

    if (!plainFields(texts
                     + QStringList{r.poleHeight, r.tilt, r.efficacy, r.standardIlluminance,
                                   r.standardPowerDensity, r.roadType, r.surface, r.lampModel}))
        return;
    const QString written = documentText(lightingReport(r, u"2026/12/13"_s));
    FUZZ_CHECK(!showsNonFinite(written), detail + " report " + fuzz::shown(written));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0 || size > 4096)
        return 0;
    static const QStringList layouts = {u"单侧布置"_s, u"双侧交错布置"_s, u"双侧对称布置"_s, u"中心对称布置"_s};
    static const QLocale locales[] = {QLocale(QStringLiteral("zh_CN")), QLocale::c(),
                                      QLocale(QStringLiteral("de_DE"))};
    const std::uint8_t selector = data[0];
    const QList<QString> f = fuzz::fields(data + 1, size - 1, 10);
    const QLocale &locale = locales[(selector >> 3) % 3];

    checkSizing(SizingFields{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9]}, locale);

    LightingReportFields lighting;
    lighting.calculation = LightingFields{
        f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], (selector & 7) < 4 ? layouts[selector & 3] : f[8]};
    lighting.poleHeight = f[8];
    lighting.tilt = f[9];
    lighting.efficacy = f[4];
    lighting.standardIlluminance = f[1];
    lighting.standardPowerDensity = f[2];
    checkLighting(lighting);
    return 0;
}
