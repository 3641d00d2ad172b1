/*
 * Holds the fixed lamp catalogue and the efficacy and maintenance-factor lists as text in
 * descending order. A model's display text is built from its voltage and power, and findLampModel
 * matches by that same text, so a lookup succeeds only on the exact string the list shows; the
 * catalogue index is what other code stores.
 */
#include "core/lighting/lampcatalogue.h"

#include <array>

namespace vantorel {
namespace {

constexpr std::array<LampModel, 29> models{{
    {12, 12}, {12, 20}, {12, 24},  {12, 30},  {12, 32},  {12, 35},  {12, 40},  {12, 45},  {12, 48},  {12, 60},
    {12, 75}, {12, 90}, {12, 120}, {12, 160}, {12, 180}, {12, 200}, {24, 35},  {24, 40},  {24, 45},  {24, 48},
    {24, 60}, {24, 75}, {24, 90},  {24, 120}, {24, 160}, {24, 180}, {24, 200}, {24, 250}, {24, 300},
}};

} // namespace

QString LampModel::text() const
{
    // For example {24, 60} gives "24V 60W LED灯".
    return QStringLiteral("%1V %2W LED灯").arg(voltage).arg(power);
}

std::span<const LampModel> LampCatalogue()
{
    return models;
}

int findLampModel(QStringView text)
{
    // Linear search over all 29 models; the first exact match wins.
    for (std::size_t i = 0; i < models.size(); ++i)
        if (models[i].text() == text)
            return int(i);
    return -1;
}

QStringList efficacyItems()
{
    return {QStringLiteral("130"), QStringLiteral("125"), QStringLiteral("120"), QStringLiteral("115"),
            QStringLiteral("110"), QStringLiteral("100"), QStringLiteral("95"),  QStringLiteral("90"),
            QStringLiteral("85"),  QStringLiteral("80"),  QStringLiteral("75"),  QStringLiteral("70"),
            QStringLiteral("65")};
}

QStringList maintenanceFactorItems()
{
    return {QStringLiteral("1.00"), QStringLiteral("0.95"), QStringLiteral("0.90"), QStringLiteral("0.85"),
            QStringLiteral("0.80"), QStringLiteral("0.75"), QStringLiteral("0.70"), QStringLiteral("0.65"),
            QStringLiteral("0.60"), QStringLiteral("0.55"), QStringLiteral("0.50")};
}

} // namespace vantorel
