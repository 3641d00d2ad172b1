#pragma once
// The two readers behind parsePhotometricText(), on the file's lines, and
// what they share. Internal to core/photometry.

#include "core/photometry/photometricfile.h"

#include <QStringList>
#include <QStringView>

#include <optional>

namespace vantorel::photometry {

PhotometricRead readIes(const QStringList &lines);
PhotometricRead readEulumdat(const QStringList &lines);

// A number as files write it: C locale, an optional exponent; for EULUMDAT
// also a decimal comma. None when the text is no number.
std::optional<double> fileNumber(QStringView text, bool decimalComma = false);

// The displayed form of a number in a reason: "12.5", "-3".
QString shownNumber(double value);

// Why `value` cannot be a count in [low, high] (a whole number), or none.
std::optional<QString> countProblem(double value, const QString &what, int low, int high);

// Why `value` cannot follow `list` as the next angle: outside [low, high]
// (with highExcluded, high itself too), or not above the angle before; none
// when it can.
std::optional<QString> angleProblem(const std::vector<double> &list, double value, const QString &what,
                                    double low, double high, bool highExcluded = false);

// The largest value of the listed planes and where it is, and the counts.
void noteListedPlanes(PhotometricFile &file, const std::vector<CPlane> &planes,
                      const std::vector<double> &gammas);

} // namespace vantorel::photometry
