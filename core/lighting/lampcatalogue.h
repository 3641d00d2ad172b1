#pragma once
// The fixed lamp catalogue behind the model list, and the efficacy and
// maintenance-factor lists of the luminaire frame.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace vantorel {

struct LampModel {
    int voltage; // working voltage, V
    int power;   // rated power, W

    // "<V>V <P>W LED灯", the text the model list shows.
    QString text() const;
};

// The 29 models in list order.
std::span<const LampModel> LampCatalogue();

// Index of the model whose text equals `text` exactly, or -1.
int findLampModel(QStringView text);

// "130" … "65", 13 items in list order, lm/W.
QStringList efficacyItems();

// "1.00" … "0.50", 11 items in list order.
QStringList maintenanceFactorItems();

// What the lighting tab chooses when it starts, each list's item by its text:
// the arrangement, the lamp model with its efficacy, the maintenance factor.
struct StartupChoices {
    QStringView arrangement = u"双侧对称布置";
    QStringView lampModel = u"12V 60W LED灯";
    QStringView efficacy = u"65";
    QStringView maintenanceFactor = u"0.70";
};
inline constexpr StartupChoices startupChoices;

} // namespace vantorel
