#pragma once
// Photometric files written by the tests from a function I(C, γ) [cd], so that
// one distribution can be given in every form the readers take.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace samples {

using Intensity = std::function<double(double C, double gamma)>;

// Each value is computed as from + i·step rather than summed, so rounding does not build up. The
// 1e-9 margin keeps the end value in: steps(0, 90, 2.5) gives 37 angles, 0 through 90.
inline std::vector<double> steps(double from, double to, double step)
{
    std::vector<double> list;
    for (int i = 0; from + i * step <= to + 1e-9; ++i)
        list.push_back(from + i * step);
    return list;
}

struct IesForm {
    QString versionLine = QStringLiteral("IESNA:LM-63-2002"); // empty: the 1991 form without one
    QString keywords = QStringLiteral("[MANUFAC] Test maker\n[LUMCAT] T-1\n[LUMINAIRE] Test luminaire\n");
    QString tilt = QStringLiteral("TILT=NONE");
    double lamps = 1, lumens = -1, multiplier = 1, ballast = 1, ballastLamp = 1, watts = 50;
    int perLine = 10; // values on a line
};

// IES type C with the given horizontal and vertical angles.
inline QString iesText(const Intensity &I, const std::vector<double> &cs, const std::vector<double> &gs,
                       const IesForm &form = {})
{
    QString text;
    if (!form.versionLine.isEmpty())
        text += form.versionLine + u'\n';
    text += form.keywords + form.tilt + u'\n';
    const auto n = [](double v) { return QString::number(v, 'g', 12); };
    // After the lamp count, lumens per lamp and multiplier come the vertical and horizontal angle
    // counts. The fixed tail is photometric type 1 (type C), units 2 (metres), then width, length
    // and height.
    text += QStringLiteral("%1 %2 %3 %4 %5 1 2 0.5 0.5 0.1\n")
                .arg(n(form.lamps), n(form.lumens), n(form.multiplier))
                .arg(gs.size())
                .arg(cs.size());
    // Ballast factor, ballast-lamp factor and input watts, in that order.
    text += QStringLiteral("%1 %2 %3\n").arg(n(form.ballast), n(form.ballastLamp), n(form.watts));
    QStringList values;
    for (double g : gs)
        values << n(g);
    for (double c : cs)
        values << n(c);
    for (double c : cs)
        for (double g : gs)
            values << n(I(c, g) / form.multiplier / form.ballast / form.ballastLamp);
    // Vertical angles, horizontal angles and the candela values run on as one list, so line breaks
    // may fall inside any of them.
    for (qsizetype i = 0; i < values.size(); i += form.perLine)
        text += values.mid(i, form.perLine).join(u' ') + u'\n';
    return text;
}

// EULUMDAT with Mc planes every 360/Mc degrees, the planes the symmetry
// lists, lamp flux `flux` [lm].
inline QString ldtText(const Intensity &I, int isym, int Mc, const std::vector<double> &gs, double flux = 1000,
                       double lorl = 100, double dff = 100)
{
    const auto n = [](double v) { return QString::number(v, 'g', 12); };
    // The plane spacing, for example Mc = 24 gives 15°.
    const double dc = 360.0 / Mc;
    // The vertical step is taken from the first two angles, so gs must hold at least two evenly
    // spaced values.
    QStringList lines{QStringLiteral("Test maker"),
                      QStringLiteral("1"),
                      QString::number(isym),
                      QString::number(Mc),
                      n(dc),
                      QString::number(gs.size()),
                      n(gs[1] - gs[0]),
                      QStringLiteral("R-1"),
                      QStringLiteral("Test luminaire"),
                      QStringLiteral("T-1"),
                      QStringLiteral("t.ldt"),
                      QStringLiteral("2026-01-01")};
    // Nine zeros for the luminaire and luminous-area dimensions.
    for (int i = 0; i < 9; ++i)
        lines << QStringLiteral("0");
    // The downward flux fraction, the light output ratio, a conversion factor of 1, a tilt of 0
    // and one lamp set.
    lines << n(dff) << n(lorl) << QStringLiteral("1") << QStringLiteral("0") << QStringLiteral("1");
    lines << QStringLiteral("1") << QStringLiteral("LED") << n(flux) << QStringLiteral("4000")
          << QStringLiteral("80") << QStringLiteral("50");
    for (int i = 0; i < 10; ++i)
        lines << QStringLiteral("0.5");
    std::vector<double> cs;
    for (int i = 0; i < Mc; ++i)
        cs.push_back(i * dc);
    for (double c : cs)
        lines << n(c);
    for (double g : gs)
        lines << n(g);
    std::vector<double> listed;
    // The symmetry decides which planes carry values. With Mc = 24 and isym 3, the index (18 + p)
    // % 24 gives C270 through C345, then C0 through C90, which is 13 planes. Any other isym lists
    // none.
    switch (isym) {
    case 0:
        listed = cs;
        break;
    case 1:
        listed = {0};
        break;
    case 2:
        listed.assign(cs.begin(), cs.begin() + Mc / 2 + 1);
        break;
    case 3:
        for (int p = 0; p <= Mc / 2; ++p)
            listed.push_back(cs[std::size_t((3 * Mc / 4 + p) % Mc)]);
        break;
    case 4:
        listed.assign(cs.begin(), cs.begin() + Mc / 4 + 1);
        break;
    }
    for (double c : listed)
        for (double g : gs)
            lines << n(I(c, g) * 1000 / flux);
    return lines.join(u'\n') + u'\n';
}

} // namespace samples
